#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Backend;

// Link text and the one door to the outside: only http, https, market and mailto links open,
// always through the backend (never a shell).
class Url {
 public:
  static bool IsOpenable(std::string_view url);
  // Checks, then asks the backend; a refused link logs one line and gives false.
  static bool Open(Backend& backend, const std::string& url);

  // Form escape: letters, digits and - _ . ~ stay, a space becomes "+", every other byte %XX.
  static std::string Escape(std::string_view text);
  // Data-string escape: as Escape, but a space becomes %20 (for mailto subjects and bodies).
  static std::string EscapeData(std::string_view text);
  // Undoes both: %XX decodes, "+" becomes a space; a malformed % sequence stays as it is.
  static std::string Unescape(std::string_view text);

  // The query of an absolute URL, without its "?" and its fragment ("" when it has none); none
  // for text that is not an absolute URL. Parsed by a URL library (UrlQuery.cpp; in the
  // browser, the browser's own parser).
  static std::optional<std::string> AbsoluteQuery(std::string_view url);
};

}  // namespace engine
