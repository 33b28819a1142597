/*
 * Keeps the two data folders in function-local statics and wraps file operations so that failures
 * come back as false or nullopt. The file operations use error codes or stream state instead of
 * exceptions. A FileRequest builds on these: it resolves its address with LocalPath, loads the
 * content with ReadBytes and then raises a flag that the owner polls.
 */
#include "engine/data/Files.h"

#include <fstream>

namespace fs = std::filesystem;

namespace engine {
namespace {

fs::path& AssetsRootSlot() {
  static fs::path root = "assets";
  return root;
}

fs::path& PersistentSlot() {
  static fs::path folder;
  return folder;
}

}  // namespace

void Files::SetAssetsRoot(fs::path root) { AssetsRootSlot() = std::move(root); }
const fs::path& Files::assetsRoot() { return AssetsRootSlot(); }
void Files::SetPersistentDataPath(fs::path folder) { PersistentSlot() = std::move(folder); }
const fs::path& Files::persistentDataPath() { return PersistentSlot(); }

bool Files::CreateFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // The folder's presence decides the result, because create_directories returns false when the
  // folder was already there.
  return fs::is_directory(folder, ec);
}

bool Files::WriteBytes(const fs::path& file, std::span<const uint8_t> bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings out a write error that would otherwise surface only when the stream
  // closes, after the result was given.
  return static_cast<bool>(out.flush());
}

bool Files::Exists(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec);
}

bool Files::Delete(const fs::path& file) {
  // Keeps folders out: fs::remove would also delete an empty one.
  if (!Exists(file)) return false;
  std::error_code ec;
  return fs::remove(file, ec);
}

bool Files::CopyNoOverwrite(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!Exists(from) || fs::exists(to, ec)) return false;
  // With no copy options an existing target is an error, so a file that appears after the check
  // above is still not overwritten.
  return fs::copy_file(from, to, fs::copy_options::none, ec);
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const fs::path& file) {
  if (!Exists(file)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<fs::path> Files::LocalPath(std::string_view pathOrUrl) {
  constexpr std::string_view kFileScheme = "file://";
  if (pathOrUrl.starts_with(kFileScheme)) {
    std::string_view rest = pathOrUrl.substr(kFileScheme.size());
    // "file:///a" and "file:////a" both name "/a".
    size_t slashes = rest.find_first_not_of('/');
    // Nothing but slashes, or nothing at all, after the scheme names no file.
    if (slashes == std::string_view::npos) return std::nullopt;
    if (slashes > 1) rest.remove_prefix(slashes - 1);
    return fs::path(rest);
  }
  size_t colon = pathOrUrl.find("://");
  if (colon != std::string_view::npos) return std::nullopt;
  if (pathOrUrl.empty()) return std::nullopt;
  return fs::path(pathOrUrl);
}

FileRequest::FileRequest(std::string pathOrUrl) : url_(std::move(pathOrUrl)) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  Read();  // a browser without threads: the files are in memory already, read at once
#else
  // Started in the constructor body, when all members are initialised, since Read uses them from
  // the other thread.
  worker_ = std::thread([this] { Read(); });
#endif
}

// The thread writes into this object, and destroying a joinable std::thread would end the program,
// so it is joined first.
FileRequest::~FileRequest() { Wait(); }

void FileRequest::Wait() {
  // Not joinable after the first join or when no thread was started, so repeated calls return at
  // once.
  if (worker_.joinable()) worker_.join();
}

void FileRequest::Read() {
  if (auto local = Files::LocalPath(url_)) {
    path_ = *local;
    if (auto bytes = Files::ReadBytes(path_))
      bytes_ = std::move(*bytes);
    else
      error_ = "Cannot read file: " + path_.string();
  } else {
    error_ = "Only local files can be requested: " + url_;
  }
  // Must stay last: the release store pairs with the acquire load in done(), making the path,
  // bytes and error visible to whoever sees true.
  done_.store(true, std::memory_order_release);
}

}  // namespace engine
