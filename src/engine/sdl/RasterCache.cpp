/*
 * Keeps rasterised pictures on disk, one file for each source path and asked size, and gives them
 * back only while the source file is unchanged. Find and Store meet in two helpers: EntryPath
 * turns path and size into a file name, and StampOf reads the whole source to describe its present
 * state. Store writes an entry and then lets Trim remove old ones, while Find changes nothing on
 * disk. The object itself holds only the folder and the limit.
 */
#include "engine/sdl/RasterCache.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

constexpr char kMagic[4] = {'T', 'V', 'R', 'C'};
// Must be raised whenever Header's layout or the bytes after it change; otherwise an entry in the
// old form would be read as if it had the new one.
constexpr uint32_t kVersion = 1;
constexpr const char* kSuffix = ".raster";

uint64_t Fnv1a(const void* data, size_t size, uint64_t hash = 14695981039346656037ull) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
  return hash;
}

// The fixed part of an entry's header; the source path and the pixels follow it.
struct Header {
  // Written and read as raw memory, in the machine's own byte order. The fields fall on their
  // natural alignment without gaps, 56 bytes in all; another order could let padding in.
  char magic[4];
  uint32_t version;
  int32_t askedW, askedH, w, h;
  uint32_t format;
  uint32_t pathLength;
  uint64_t sourceSize;
  int64_t sourceModified;
  uint64_t sourceHash;
};

template <class T>
void Put(std::string& out, const T& value) {
  out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

RasterCache::RasterCache(std::filesystem::path folder, uint64_t byteLimit)
    : folder_(std::move(folder)), byteLimit_(byteLimit) {}

std::filesystem::path RasterCache::EntryPath(const std::string& source, int askedW, int askedH) const {
  // The size is part of the key, so one source at 800x600 and at 400x300 has two entries. The hash
  // only names the file: two keys can share one, which is why Find compares the stored path too.
  const std::string key = fmt::format("{}|{}x{}", source, askedW, askedH);
  return folder_ / fmt::format("{:016x}{}", Fnv1a(key.data(), key.size()), kSuffix);
}

std::optional<RasterCache::Stamp> RasterCache::StampOf(const std::string& source) {
  // A source that cannot be read gives no stamp, which makes Find miss and Store refuse.
  std::error_code ec;
  const auto modified = std::filesystem::last_write_time(source, ec);
  if (ec) return std::nullopt;
  std::ifstream in(source, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return Stamp{bytes.size(), static_cast<int64_t>(modified.time_since_epoch().count()),
               Fnv1a(bytes.data(), bytes.size())};
}

std::optional<RasterCache::Picture> RasterCache::Find(const std::string& source, int askedW, int askedH) const {
  const std::filesystem::path entry = EntryPath(source, askedW, askedH);
  std::ifstream in(entry, std::ios::binary);
  if (!in) return std::nullopt;  // never made: nothing to say
  const std::optional<Stamp> stamp = StampOf(source);
  if (!stamp) return std::nullopt;
  Header header{};
  std::string path;
  in.read(reinterpret_cast<char*>(&header), sizeof header);
  // Checked before anything is allocated from the header: with these limits a damaged one can ask
  // for 16384 x 16384 x 4 bytes, 1 GiB, at the most.
  const bool headerRead = in.gcount() == sizeof header && std::memcmp(header.magic, kMagic, 4) == 0 &&
                          header.version == kVersion && header.pathLength < 4096 && header.w > 0 &&
                          header.h > 0 && header.w <= 16384 && header.h <= 16384;
  if (headerRead) {
    path.resize(header.pathLength);
    in.read(path.data(), header.pathLength);
  }
  Picture picture;
  if (headerRead && in.gcount() == header.pathLength) {
    picture.w = header.w;
    picture.h = header.h;
    picture.format = header.format;
    picture.bytes.resize(size_t(header.w) * header.h * 4);
    in.read(reinterpret_cast<char*>(picture.bytes.data()), std::streamsize(picture.bytes.size()));
  }
  // An entry with bytes left over is refused just like a short one.
  const bool whole = headerRead && in.gcount() == std::streamsize(picture.bytes.size()) &&
                     in.peek() == std::char_traits<char>::eof();
  if (!whole) {
    LogWarning(fmt::format("The rasterised copy {} cannot be read; it is made again", entry.string()));
    return std::nullopt;
  }
  // Another picture under the same name, an edited source or another size: simply absent.
  if (path != source || header.askedW != askedW || header.askedH != askedH ||
      Stamp{header.sourceSize, header.sourceModified, header.sourceHash} != *stamp)
    return std::nullopt;
  return picture;
}

bool RasterCache::Store(const std::string& source, int askedW, int askedH, const Picture& picture) const {
  const std::optional<Stamp> stamp = StampOf(source);
  if (!stamp || picture.w <= 0 || picture.h <= 0 || picture.bytes.size() != size_t(picture.w) * picture.h * 4)
    return false;
  std::string out;
  Header header{{kMagic[0], kMagic[1], kMagic[2], kMagic[3]}, kVersion, askedW, askedH, picture.w, picture.h,
                picture.format, static_cast<uint32_t>(source.size()), stamp->size, stamp->modified,
                stamp->hash};
  Put(out, header);
  out += source;
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const std::filesystem::path entry = EntryPath(source, askedW, askedH);
  // Written aside and renamed, so that a reader (another copy of the game) never sees half of it.
  const std::filesystem::path part = entry.string() + fmt::format(".part-{}", ::getpid());
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    file.write(out.data(), std::streamsize(out.size()));
    file.write(reinterpret_cast<const char*>(picture.bytes.data()), std::streamsize(picture.bytes.size()));
    // The stream remembers an earlier failure to open or write, so this one test covers them all.
    if (!file.flush()) {
      file.close();
      std::filesystem::remove(part, ec);
      return false;
    }
  }
  std::filesystem::rename(part, entry, ec);
  if (ec) {
    std::filesystem::remove(part, ec);
    return false;
  }
  Trim(entry);
  return true;
}

// Age counts from when an entry was written, as Find does not touch its time. The entry just
// stored is spared even when it alone exceeds the limit. At the default of 100663296 bytes, twelve
// 1920x1080 pictures of 8294400 bytes fit and a thirteenth drives out the oldest.
void RasterCache::Trim(const std::filesystem::path& kept) const {
  struct Entry {
    std::filesystem::path path;
    std::filesystem::file_time_type modified;
    uint64_t size;
  };
  std::vector<Entry> entries;
  uint64_t total = 0;
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(folder_, ec)) {
    // A file still being written ends in .part- and a process number, so it is neither counted nor
    // removed here.
    if (item.path().extension() != kSuffix) continue;
    std::error_code itemError;
    const uint64_t size = item.file_size(itemError);
    const auto modified = item.last_write_time(itemError);
    if (itemError) continue;
    entries.push_back({item.path(), modified, size});
    total += size;
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& l, const Entry& r) { return l.modified < r.modified; });
  for (const Entry& entry : entries) {
    if (total <= byteLimit_) break;
    if (entry.path == kept) continue;
    if (std::filesystem::remove(entry.path, ec)) total -= entry.size;
  }
}

}  // namespace engine::sdl
