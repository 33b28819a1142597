#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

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

}  // namespace

void LogLine(LogLevel level, std::string_view line) {
  std::lock_guard lock(logMutex);
  if (capture) {
    capture->entries_.push_back({level, std::string(line)});
    return;
  }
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
