/*
 * Tests a cache that keeps drawn pictures on disk, looked up by source file and asked size. The
 * fixture writes a small SVG and the tests store hand-made pixels for it, so nothing is rendered:
 * the SVG's text is just content that can change. Two parameterised suites alter the source or the
 * stored entry between Store and Find and expect the picture to be absent.
 */
#include "engine/sdl/RasterCache.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// The temporary stream closes at the end of the statement, so the file is complete on return; an
// existing file is replaced.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class RasterCacheTest : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the cache object exists before its
  // parent folder is emptied. No "cache" folder is left afterwards, and the first Store has to
  // succeed without one.
  RasterCacheTest() {
    fs::remove_all(folder);
    fs::create_directories(folder);
    Write(source, "<svg width='2' height='1'/>");
  }
  ~RasterCacheTest() override { fs::remove_all(folder); }

  // Eight bytes, four for each of the two pixels. The shade is both first and last, so pictures of
  // different shades differ at both ends.
  static RasterCache::Picture TwoPixels(uint8_t shade) {
    return {2, 1, 0x16362004, {shade, 1, 2, 3, 4, 5, 6, shade}};
  }

  // Must stay declared before `source` and `cache`, which are initialised from it.
  fs::path folder = fs::temp_directory_path() / ("tolvaren-raster-" + std::to_string(::getpid()));
  std::string source = (folder / "BG01.svg").string();
  RasterCache cache{folder / "cache"};
};

TEST_F(RasterCacheTest, AStoredPictureComesBackAsItWasMade) {
  EXPECT_FALSE(cache.Find(source, 2, 1)) << "nothing stored yet";
  ASSERT_TRUE(cache.Store(source, 2, 1, TwoPixels(9)));
  // A second cache object on the same folder has nothing in memory, so the answer must come from
  // disk.
  const auto found = RasterCache(folder / "cache").Find(source, 2, 1);
  ASSERT_TRUE(found) << "a later run finds it";
  EXPECT_EQ(found->w, 2);
  EXPECT_EQ(found->h, 1);
  EXPECT_EQ(found->format, 0x16362004u);
  EXPECT_EQ(found->bytes, TwoPixels(9).bytes);
}

struct StaleCase {
  const char* name;
  std::function<void(const std::string& source)> change;
  int askedW = 2, askedH = 1;
};

class StaleEntryTest : public RasterCacheTest, public ::testing::WithParamInterface<StaleCase> {};

// Whatever changed since the picture was made, the old pixels are never shown.
TEST_P(StaleEntryTest, IsAbsent) {
  ASSERT_TRUE(cache.Store(source, 2, 1, TwoPixels(9)));
  const auto modified = fs::last_write_time(source);
  GetParam().change(source);
  EXPECT_FALSE(cache.Find(source, GetParam().askedW, GetParam().askedH));
  if (fs::exists(source)) fs::last_write_time(source, modified);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StaleEntryTest,
    ::testing::Values(
        StaleCase{"SameSizeAndTimeOtherContent",
                  [](const std::string& s) {
                    // Both texts are 27 bytes long and the time is put back after the write, so
                    // only the content can give the change away.
                    const auto modified = fs::last_write_time(s);
                    Write(s, "<svg width='2' height='2'/>");
                    fs::last_write_time(s, modified);
                  }},
        StaleCase{"Longer", [](const std::string& s) { Write(s, "<svg width='2' height='1'><g/></svg>"); }},
        StaleCase{"Touched",
                  [](const std::string& s) { fs::last_write_time(s, fs::last_write_time(s) + std::chrono::seconds(5)); }},
        StaleCase{"SourceGone", [](const std::string& s) { fs::remove(s); }},
        StaleCase{"AnotherSize", [](const std::string&) {}, 4, 2}),
    [](const auto& info) { return std::string(info.param.name); });

struct DamageCase {
  const char* name;
  std::function<void(const fs::path& entry)> damage;
};

class DamagedEntryTest : public RasterCacheTest, public ::testing::WithParamInterface<DamageCase> {};

// A damaged entry is logged, ignored and written afresh by the next store.
TEST_P(DamagedEntryTest, IsIgnoredThenRewritten) {
  ASSERT_TRUE(cache.Store(source, 2, 1, TwoPixels(9)));
  GetParam().damage(cache.EntryPath(source, 2, 1));
  {
    // The capture ends with this block, before the entry is stored again.
    LogCapture log;
    EXPECT_FALSE(cache.Find(source, 2, 1));
    EXPECT_TRUE(log.Contains("cannot be read"));
  }
  ASSERT_TRUE(cache.Store(source, 2, 1, TwoPixels(7)));
  const auto found = cache.Find(source, 2, 1);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->bytes, TwoPixels(7).bytes);
}

// A single byte missing or added is enough to make an entry damaged.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedEntryTest,
    ::testing::Values(
        DamageCase{"CutShort", [](const fs::path& e) { fs::resize_file(e, fs::file_size(e) - 1); }},
        DamageCase{"LongerThanItsPixels", [](const fs::path& e) { std::ofstream(e, std::ios::app) << "x"; }},
        DamageCase{"Garbage", [](const fs::path& e) { Write(e, std::string(200, '\x7f')); }},
        DamageCase{"Empty", [](const fs::path& e) { Write(e, ""); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RasterCacheTest, PastItsLimitTheOldestEntriesGo) {
  ASSERT_TRUE(cache.Store(source, 1, 1, TwoPixels(1)));
  // The size is measured, not assumed. With a limit of two and a half entries, two fit and a third
  // goes over.
  const uint64_t entry = fs::file_size(cache.EntryPath(source, 1, 1));
  RasterCache small(folder / "small", entry * 5 / 2);  // room for two entries
  const auto hoursAgo = [](int hours) { return fs::file_time_type::clock::now() - std::chrono::hours(hours); };
  ASSERT_TRUE(small.Store(source, 1, 1, TwoPixels(1)));
  // The stores happen within moments of each other, so the ages are set by hand to two hours, one
  // hour and new. This leaves no doubt which entry is the oldest when the third store passes the
  // limit.
  fs::last_write_time(small.EntryPath(source, 1, 1), hoursAgo(2));
  ASSERT_TRUE(small.Store(source, 2, 1, TwoPixels(2)));
  fs::last_write_time(small.EntryPath(source, 2, 1), hoursAgo(1));
  ASSERT_TRUE(small.Store(source, 3, 1, TwoPixels(3)));
  EXPECT_FALSE(small.Find(source, 1, 1)) << "the oldest went";
  EXPECT_TRUE(small.Find(source, 2, 1));
  EXPECT_TRUE(small.Find(source, 3, 1)) << "the newest stays";
}

}  // namespace
}  // namespace engine::sdl
