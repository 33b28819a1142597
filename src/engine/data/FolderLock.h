#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An advisory lock on a file, held for the lock's lifetime: one program at a time keeps a data
// folder. The lock is the system's (flock), so it ends with the program however it ends, and a
// second holder is refused at once instead of waiting.
class FolderLock {
 public:
  enum class State { Held, HeldElsewhere, Unavailable };

  // Creates `file` when needed and takes the lock on it; never blocks.
  static FolderLock Take(const std::filesystem::path& file);

  FolderLock() = default;
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  State state() const { return state_; }
  const std::string& error() const { return error_; }  // why it is Unavailable

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string error_;
};

}  // namespace engine
