/*
 * Finds an image's size in UI units from the first part of its file, without decoding any pixels.
 * ReadImageInfo chooses the reader: SVG by the file's suffix, PNG and JPEG by the first byte. The
 * SVG reader parses attributes of the root tag, while the other two read binary header fields and
 * pass them to Sized, which divides by the scale. A failure at any stage comes back as nullopt.
 */
#include "engine/ui/ImageInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

namespace engine {

namespace {

// The value of attribute `name` in the tag `tag`, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // Whitespace must come before the name, or a search for "width" would stop at "stroke-width".
    // A rejected match moves the search on to the next occurrence.
    bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
    size_t eq = at + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (!starts || eq + 1 >= tag.size() || tag[eq] != '=') continue;
    size_t open = eq + 1;
    while (open < tag.size() && tag[open] == ' ') ++open;
    if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) continue;
    // The closing quote must be the same character as the opening one, so the other kind may
    // appear inside the value.
    size_t close = tag.find(tag[open], open + 1);
    if (close == std::string_view::npos) return {};
    return tag.substr(open + 1, close - open - 1);
  }
  return {};
}

// Up to `n` numbers separated by spaces or commas; units such as "px" are ignored.
int Numbers(std::string_view text, float* out, int n) {
  // strtof needs a terminating null, which a string_view does not promise, hence the copy.
  std::string s(text);
  const char* p = s.c_str();
  int count = 0;
  while (count < n && *p) {
    char* end;
    float v = std::strtof(p, &end);
    // No number starts here, so one character, such as a comma, is skipped. After a number the
    // rest of its word is skipped as well: "12px, 8" yields 12 and 8.
    if (end == p) {
      ++p;
      continue;
    }
    out[count++] = v;
    p = end;
    while (*p && *p != ' ' && *p != ',') ++p;
  }
  return count;
}

std::optional<ImageInfo> ReadSvg(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The whole opening tag has to end within the first 4096 bytes. A shorter file makes read fail,
  // but gcount still gives the bytes that arrived.
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  size_t start = head.find("<svg");
  if (start == std::string::npos) return std::nullopt;
  size_t end = head.find('>', start);
  if (end == std::string::npos) return std::nullopt;
  std::string_view tag(head.data() + start, end - start);

  ImageInfo info;
  info.svg = true;
  float w = 0, h = 0;
  bool sized = Numbers(Attribute(tag, "width"), &w, 1) == 1 && Numbers(Attribute(tag, "height"), &h, 1) == 1;
  // Without both width and height, the size comes from the last two viewBox numbers: "0 0 48 32"
  // gives 48 × 32.
  if (!sized) {
    float box[4];
    if (Numbers(Attribute(tag, "viewBox"), box, 4) != 4) return std::nullopt;
    w = box[2], h = box[3];
  }
  if (w <= 0 || h <= 0) return std::nullopt;
  info.size = {w, h};
  float slice[4];
  // All four insets must be present; otherwise the border stays zero.
  if (Numbers(Attribute(tag, "data-slice"), slice, 4) == 4) info.border = {slice[0], slice[1], slice[2], slice[3]};
  return info;
}

std::optional<ImageInfo> Sized(uint32_t w, uint32_t h, float scale) {
  if (w == 0 || h == 0 || scale <= 0) return std::nullopt;
  ImageInfo info;
  // A 200 × 100 pixel image at scale 2 measures 100 × 50 UI units.
  info.size = {w / scale, h / scale};
  return info;
}

std::optional<ImageInfo> ReadPng(std::ifstream& in, float scale) {
  unsigned char header[24];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (header[i] != kSignature[i]) return std::nullopt;
  // Joins four bytes into a number, highest byte first. The width is at offset 16 and the height
  // at 20, which is why 24 bytes are enough.
  auto word = [&](int at) {
    return static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
           static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3];
  };
  return Sized(word(16), word(20), scale);
}

// The size in a JPEG's start-of-frame segment, found by walking the segments from the start.
std::optional<ImageInfo> ReadJpeg(std::ifstream& in, float scale) {
  auto byte = [&]() { return in.get(); };
  if (byte() != 0xFF || byte() != 0xD8) return std::nullopt;
  while (in) {
    int marker = byte();
    if (marker != 0xFF) return std::nullopt;
    while (marker == 0xFF) marker = byte();  // fill bytes
    if (marker < 0 || marker == 0xD9 || marker == 0xDA) return std::nullopt;  // end or scan before any frame
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;     // segments without a length
    const int hi = byte(), lo = byte();
    if (hi < 0 || lo < 0) return std::nullopt;
    const int length = hi << 8 | lo;
    if (length < 2) return std::nullopt;
    // C4, C8 and CC lie in the range of the frame markers but do not start a frame, so they are
    // skipped like other segments.
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      unsigned char f[5];
      if (!in.read(reinterpret_cast<char*>(f), sizeof f)) return std::nullopt;
      // The height is stored before the width, after one byte of sample precision, so f[3] and
      // f[4] are passed first. The bytes 07 80 make 1920.
      return Sized(uint32_t(f[3]) << 8 | f[4], uint32_t(f[1]) << 8 | f[2], scale);
    }
    // The length counts its own two bytes, which are already read. This is also why a length under
    // 2 is refused above: it would seek backwards.
    in.seekg(length - 2, std::ios::cur);
  }
  return std::nullopt;
}

bool EndsWith(const std::string& s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

Size ScaledToShortSide(Size own, int shortSide) {
  const int shorter = std::min(own.w, own.h);
  // Past this line shorter is above zero, so the division holds. For 4000 × 3000 and a short side
  // of 1500 the factor is 0.5, giving 2000 × 1500.
  if (shorter <= shortSide || shortSide <= 0) return own;
  const double factor = double(shortSide) / shorter;
  return {std::max(1, int(std::lround(own.w * factor))), std::max(1, int(std::lround(own.h * factor)))};
}

std::optional<ImageInfo> ReadImageInfo(const std::string& path, float pngScale) {
  if (EndsWith(path, ".svg")) return ReadSvg(path);
  std::ifstream in(path, std::ios::binary);
  // peek leaves the byte in the stream, so each reader still starts at the beginning. A file that
  // did not open yields end-of-file and matches neither value.
  const int first = in.peek();
  if (first == 0x89) return ReadPng(in, pngScale);
  if (first == 0xFF) return ReadJpeg(in, pngScale);
  return std::nullopt;
}

}  // namespace engine
