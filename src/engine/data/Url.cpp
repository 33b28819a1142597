/*
 * Decides which links may leave the program, and converts text to and from percent escapes. Open
 * passes a link to the backend only after IsOpenable accepts its scheme. Both escapes share one
 * routine and differ only in how they write a space.
 */
#include "engine/data/Url.h"

#include <array>
#include <cctype>

#include "engine/backend/Backend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Lower case, because IsOpenable lowers the scheme before comparing.
constexpr std::array<std::string_view, 4> kOpenableSchemes = {"http", "https", "market", "mailto"};

bool Unreserved(unsigned char c) {
  return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
}

std::string EscapeWith(std::string_view text, std::string_view space) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    if (Unreserved(c)) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += space;
    } else {
      out += '%';
      // Works byte by byte: "é" in UTF-8 is C3 A9 and becomes "%C3%A9". A literal "+" becomes
      // "%2B", so Unescape does not mistake it for a space.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool Url::IsOpenable(std::string_view url) {
  size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme;
  for (char c : url.substr(0, colon)) scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (auto allowed : kOpenableSchemes)
    if (scheme == allowed) return colon + 1 < url.size();
  return false;
}

bool Url::Open(Backend& backend, const std::string& url) {
  if (!IsOpenable(url)) {
    LogWarning("Url: refused to open '" + url + "': only http, https, market and mailto links open");
    return false;
  }
  return backend.OpenUrl(url);
}

std::string Url::Escape(std::string_view text) { return EscapeWith(text, "+"); }

std::string Url::EscapeData(std::string_view text) { return EscapeWith(text, "%20"); }

std::string Url::Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      // "%41" gives 4 * 16 + 1 = 65, "A"; in "%4G" the "%" is copied and the rest follows as plain
      // text.
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace engine
