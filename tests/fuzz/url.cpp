// URLs and the texts read beside them: the opener's check, the redirect's check, the query
// parameter and the number parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/Files.h"
#include "engine/data/Url.h"
#include "services/AdSdk.h"
#include "services/VanteloUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)engine::Url::IsOpenable(text);
  (void)engine::Url::Unescape(engine::Url::Escape(text));
  (void)engine::Files::LocalPath(text);
  (void)Vantelo::Utils::GetUrlParameter(text, "id");
  (void)AdSdk::IsRedirectTarget(engine::Url::Unescape(text));
  (void)Vantelo::Utils::ParserInt(text, 7);
  (void)Vantelo::Utils::SplitStr(text);
  return 0;
}
