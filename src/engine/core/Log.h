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
