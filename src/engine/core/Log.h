#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// One line each, to stderr (or to the innermost LogCapture).
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
void LogLine(LogLevel level, std::string_view line);

// A value from outside the program (stored text, a file) made fit for a log line: at most
// `limit` bytes of it, whole UTF-8 characters kept, every other byte, control character and
// backslash escaped ("\x07", "\\"), and the full length said when it was cut.
std::string LoggedValue(std::string_view value, size_t limit = 64);

// Records every line logged during its lifetime instead of printing it (tests).
class LogCapture {
 public:
  struct Entry {
    LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& entries() const { return entries_; }
  int Count(LogLevel level) const;
  bool Contains(std::string_view fragment) const;  // any line containing it
  void Clear() { entries_.clear(); }

 private:
  friend void LogLine(LogLevel, std::string_view);
  std::vector<Entry> entries_;
  LogCapture* outer_ = nullptr;
};

}  // namespace engine
