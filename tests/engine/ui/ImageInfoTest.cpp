/*
 * Checks two functions that deal with picture sizes: reading the size from a JPEG's header, and
 * scaling a size down to a given short side. Segment, Frame and Join build byte strings just long
 * enough for a header reader to walk through. The read test writes them to one temporary file,
 * case after case, since ReadImageInfo takes a path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/ui/ImageInfo.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// The two length bytes, high one first, count themselves as well as the payload: 300 bytes give
// 302, stored as 0x01 0x2E. Skipping by this length lands on the next marker.
Bytes Segment(unsigned char marker, size_t payload) {
  Bytes b = {0xFF, marker, static_cast<unsigned char>((payload + 2) >> 8), static_cast<unsigned char>((payload + 2) & 0xFF)};
  b.insert(b.end(), payload, 0xAB);
  return b;
}

// Height stands before width in a JPEG frame header. The length of 11 covers everything after the
// marker, including 3 bytes for the single component.
Bytes Frame(unsigned char marker, uint16_t w, uint16_t h) {
  return {0xFF, marker, 0, 11, 8, static_cast<unsigned char>(h >> 8), static_cast<unsigned char>(h & 0xFF),
          static_cast<unsigned char>(w >> 8), static_cast<unsigned char>(w & 0xFF), 1, 1, 0x11, 0};
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(ImageInfoTest, AJpegsSizeIsFoundPastTheSegmentsBeforeItsFrame) {
  const Bytes soi = {0xFF, 0xD8};
  struct Case {
    const char* name;
    Bytes bytes;
    bool readable;
    float w, h;
  };
  const Case cases[] = {
      {"baseline after APP0", Join({soi, Segment(0xE0, 14), Frame(0xC0, 6000, 4000)}), true, 6000, 4000},
      {"progressive after EXIF and tables", Join({soi, Segment(0xE1, 300), Segment(0xDB, 65), Segment(0xC4, 28),
                                                  Frame(0xC2, 640, 480)}),
       true, 640, 480},
      {"fill bytes before a marker", Join({soi, Bytes{0xFF}, Frame(0xC1, 32, 16)}), true, 32, 16},
      {"the scan before any frame", Join({soi, Segment(0xDA, 4)}), false, 0, 0},
      {"cut inside its segments", Join({soi, Bytes{0xFF, 0xE0, 0x10}}), false, 0, 0},
      {"no start marker", Frame(0xC0, 10, 10), false, 0, 0},
  };
  const fs::path file = fs::temp_directory_path() / ("tolvaren-info-" + std::to_string(::getpid()) + ".JPG");
  for (const Case& c : cases) {
    {
      // The inner block closes the stream, so the bytes are flushed before the file is read.
      std::ofstream out(file, std::ios::binary);
      out.write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
    }
    auto info = engine::ReadImageInfo(file.string());
    ASSERT_EQ(info.has_value(), c.readable) << c.name;
    if (!info) continue;
    EXPECT_FALSE(info->svg) << c.name;
    EXPECT_EQ(info->size.x, c.w) << c.name;
    EXPECT_EQ(info->size.y, c.h) << c.name;
  }
  fs::remove(file);
}

TEST(ImageInfoTest, APhotoIsScaledDownToTheShortSideKeepingItsShape) {
  struct Case {
    engine::Size own;
    int shortSide;
    engine::Size out;
  };
  // The factor comes from the shorter side: 1280 / 4000 = 0.32, and 6000 × 0.32 = 1920.
  const Case cases[] = {
      {{6000, 4000}, 1280, {1920, 1280}},  // 24 megapixels: about 2.5 left
      {{4000, 6000}, 1280, {1280, 1920}},
      {{800, 600}, 1280, {800, 600}},      // never enlarged
      {{1280, 1280}, 1280, {1280, 1280}},
      {{3000, 1}, 1280, {3000, 1}},        // already thinner than asked
  };
  for (const Case& c : cases) {
    const engine::Size out = engine::ScaledToShortSide(c.own, c.shortSide);
    EXPECT_EQ(out, c.out) << c.own.w << "x" << c.own.h;
  }
}

}  // namespace
