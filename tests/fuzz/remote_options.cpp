// Remote option texts (name=value;name=value): any text reads as options, never a crash; every
// name read is a real one, looking it up gives its last value, and numbers read safely.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "services/AdConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture quiet;
  const OptionMap opts = AdConfig::ParserParams2Dict(text);
  for (const auto& [name, value] : opts) {
    if (name.empty() || name.find_first_of(";=") != std::string::npos || value.find(';') != std::string::npos)
      std::abort();
    // The last piece that names it wins.
    const size_t at = text.rfind(";" + name + "=");
    const std::string_view last = text.substr(at == std::string_view::npos ? 0 : at + 1);
    if (!last.starts_with(name + "=") || last.substr(name.size() + 1, value.size()) != value) std::abort();
    if (AdConfig::GetOptAsString(opts, name, "") != value) std::abort();
    (void)AdConfig::GetOptAsInt(opts, name, 0);
  }
  return 0;
}
