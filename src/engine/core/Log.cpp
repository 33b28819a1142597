/*
 * Writes log lines to stderr or, while a LogCapture exists, into the innermost one, and makes
 * outside text fit to print. Every level ends in LogLine, which holds one mutex while it picks the
 * destination and writes. Captures form a stack linked through outer_, so they must be destroyed
 * in the reverse order of their construction.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

#include <fmt/format.h>

namespace engine {
namespace {

std::mutex logMutex;
LogCapture* capture = nullptr;

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    case LogLevel::Info: break;
  }
  return "";
}

// The length of the well-formed, printable UTF-8 character at the start of `text`; 0 when its
// first byte must be escaped.
size_t PrintableCharacter(std::string_view text) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  // A backslash is printable but still reported as 0, so that a literal \x07 in the text cannot be
  // mistaken for an escaped byte.
  if (lead >= 0x20 && lead < 0x7f) return lead == '\\' ? 0 : 1;
  // Bytes 0x80 to 0xc1 cannot start a character: they are continuation bytes or leads of overlong
  // forms.
  size_t length = lead >= 0xc2 && lead <= 0xdf ? 2 : lead >= 0xe0 && lead <= 0xef ? 3
                  : lead >= 0xf0 && lead <= 0xf4 ? 4 : 0;
  if (length == 0 || text.size() < length) return 0;
  for (size_t i = 1; i < length; ++i)
    if ((byte(i) & 0xc0) != 0x80) return 0;
  // Overlong forms, surrogates, code points past U+10FFFF and the C1 controls.
  if ((lead == 0xe0 && byte(1) < 0xa0) || (lead == 0xed && byte(1) >= 0xa0) ||
      (lead == 0xf0 && byte(1) < 0x90) || (lead == 0xf4 && byte(1) >= 0x90) ||
      (lead == 0xc2 && byte(1) < 0xa0))
    return 0;
  return length;
}

}  // namespace

std::string LoggedValue(std::string_view value, size_t limit) {
  std::string shown;
  size_t at = 0;
  while (at < value.size()) {
    const size_t length = PrintableCharacter(value.substr(at));
    // The limit counts input bytes, not output: with limit 64, a two-byte character at offset 63
    // is left out whole, while an escaped byte counts as one though it prints as up to four
    // characters.
    if (at + std::max<size_t>(length, 1) > limit) break;
    if (length > 0) {
      shown.append(value.substr(at, length));
      at += length;
    } else {
      const unsigned char byte = static_cast<unsigned char>(value[at++]);
      shown += byte == '\\' ? std::string("\\\\") : fmt::format("\\x{:02x}", byte);
    }
  }
  if (at < value.size()) shown += fmt::format("… ({} bytes)", value.size());
  return shown;
}

void LogLine(LogLevel level, std::string_view line) {
  std::lock_guard lock(logMutex);
  if (capture) {
    capture->entries_.push_back({level, std::string(line)});
    return;
  }
  // A string_view need not end in a null, so the precision bounds the read.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void Log(std::string_view line) { LogLine(LogLevel::Info, line); }
void LogWarning(std::string_view line) { LogLine(LogLevel::Warning, line); }
void LogError(std::string_view line) { LogLine(LogLevel::Error, line); }

LogCapture::LogCapture() {
  std::lock_guard lock(logMutex);
  outer_ = capture;
  capture = this;
}

LogCapture::~LogCapture() {
  std::lock_guard lock(logMutex);
  capture = outer_;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (auto& e : entries_) n += e.level == level;
  return n;
}

bool LogCapture::Contains(std::string_view fragment) const {
  for (auto& e : entries_)
    if (e.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
