#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// The two data folders and the file operations the game needs. Every operation reports by
// result and never throws.
class Files {
 public:
  // --- folders ---
  // The installed, read-only assets; the application sets it at start.
  static void SetAssetsRoot(std::filesystem::path root);
  static const std::filesystem::path& assetsRoot();
  // The game's read-only data folder: the deal tables and Sound/.
  static std::filesystem::path readOnlyDataPath() { return assetsRoot() / "StreamingAssets"; }
  // The player's writable folder: --data-dir, else the backend's user folder (set by the app).
  static void SetPersistentDataPath(std::filesystem::path folder);
  static const std::filesystem::path& persistentDataPath();

  // --- operations ---
  static bool CreateFolder(const std::filesystem::path& folder);  // with parents; true if it exists
  static bool WriteBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes);
  static bool Exists(const std::filesystem::path& file);  // a file, not a folder
  static bool Delete(const std::filesystem::path& file);  // true when a file was removed
  // Copies a file; false when the target exists (it is left untouched) or the copy failed.
  static bool CopyNoOverwrite(const std::filesystem::path& from, const std::filesystem::path& to);
  static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file);
  // A local path from a plain path or a "file://" URL ("file:///a/b" → "/a/b");
  // nullopt for any other scheme.
  static std::optional<std::filesystem::path> LocalPath(std::string_view pathOrUrl);
};

// Reads one local file, addressed by path or "file://" URL, off the main thread. The game starts
// it and checks `done()` frame by frame; then `error()` is empty on success and the content is
// in `bytes()`. Textures and sounds are made from `path()` or the bytes by their own side.
class FileRequest {
 public:
  explicit FileRequest(std::string pathOrUrl);
  ~FileRequest();  // waits for the read to end
  FileRequest(const FileRequest&) = delete;
  FileRequest& operator=(const FileRequest&) = delete;

  bool done() const { return done_.load(std::memory_order_acquire); }
  void Wait();

  // Valid once done.
  const std::string& url() const { return url_; }
  const std::filesystem::path& path() const { return path_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::string text() const { return {bytes_.begin(), bytes_.end()}; }
  const std::string& error() const { return error_; }

 private:
  void Read();

  std::string url_;
  std::filesystem::path path_;
  std::vector<uint8_t> bytes_;
  std::string error_;
  std::atomic<bool> done_{false};
  std::thread worker_;
};

}  // namespace engine
