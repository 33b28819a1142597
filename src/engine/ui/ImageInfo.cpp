#include "engine/ui/ImageInfo.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

namespace engine {

namespace {

// The value of attribute `name` in the tag `tag`, or empty.
std::string_view Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
    size_t eq = at + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (!starts || eq + 1 >= tag.size() || tag[eq] != '=') continue;
    size_t open = eq + 1;
    while (open < tag.size() && tag[open] == ' ') ++open;
    if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) continue;
    size_t close = tag.find(tag[open], open + 1);
    if (close == std::string_view::npos) return {};
    return tag.substr(open + 1, close - open - 1);
  }
  return {};
}

// Up to `n` numbers separated by spaces or commas; units such as "px" are ignored.
int Numbers(std::string_view text, float* out, int n) {
  std::string s(text);
  const char* p = s.c_str();
  int count = 0;
  while (count < n && *p) {
    char* end;
    float v = std::strtof(p, &end);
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
  if (!sized) {
    float box[4];
    if (Numbers(Attribute(tag, "viewBox"), box, 4) != 4) return std::nullopt;
    w = box[2], h = box[3];
  }
  if (w <= 0 || h <= 0) return std::nullopt;
  info.size = {w, h};
  float slice[4];
  if (Numbers(Attribute(tag, "data-slice"), slice, 4) == 4) info.border = {slice[0], slice[1], slice[2], slice[3]};
  return info;
}

std::optional<ImageInfo> ReadPng(const std::string& path, float scale) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  for (int i = 0; i < 8; ++i)
    if (header[i] != kSignature[i]) return std::nullopt;
  auto word = [&](int at) {
    return static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
           static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3];
  };
  uint32_t w = word(16), h = word(20);
  if (w == 0 || h == 0 || scale <= 0) return std::nullopt;
  ImageInfo info;
  info.size = {w / scale, h / scale};
  return info;
}

bool EndsWith(const std::string& s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

std::optional<ImageInfo> ReadImageInfo(const std::string& path, float pngScale) {
  if (EndsWith(path, ".svg")) return ReadSvg(path);
  if (EndsWith(path, ".png")) return ReadPng(path, pngScale);
  return std::nullopt;
}

}  // namespace engine
