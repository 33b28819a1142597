// The twelve sound effects the sound manager plays by name: each must be a file the engine's
// audio loader takes (16-bit mono 44.1 kHz PCM WAV), short, below full scale and free of
// clicks at its ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Wav {
  int format = 0;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> samples;
};

// Assembles a little-endian value from four bytes. Each char goes through uint8_t first, because a
// signed char of 0x80 or more would otherwise sign-extend and fill the higher bytes with ones.
// Bytes 44 AC 00 00 give 0xAC44, which is 44100. Indexing is unchecked, so the caller has to know
// that at + 3 lies inside the string.
std::uint32_t U32(const std::string& b, std::size_t at) {
  return std::uint32_t(std::uint8_t(b[at])) | std::uint32_t(std::uint8_t(b[at + 1])) << 8 |
         std::uint32_t(std::uint8_t(b[at + 2])) << 16 | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t U16(const std::string& b, std::size_t at) {
  return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

// Walks the RIFF chunks; any other chunk before "data" is skipped, as a player would.
std::optional<Wav> ReadWav(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The length test comes first so that the two tags are compared only in a header that is really
  // there. The size stored at offset 4 is not looked at.
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
  Wav wav;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::string id = b.substr(at, 4);
    const std::size_t size = U32(b, at + 4);
    const std::size_t body = at + 8;
    // Rejects a chunk that claims more bytes than the file holds, which keeps the reads of its
    // body below within the string.
    if (body + size > b.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      wav.format = U16(b, body);
      wav.channels = U16(b, body + 2);
      wav.sampleRate = static_cast<int>(U32(b, body + 4));
      wav.bitsPerSample = U16(b, body + 14);
      haveFormat = true;
    } else if (id == "data") {
      // The samples mean nothing without a format, so "fmt " must come first, and an odd size
      // cannot be whole 16-bit samples. The loop reads 16-bit values whatever bitsPerSample says;
      // the test checks that field afterwards.
      if (!haveFormat || size % 2 != 0) return std::nullopt;
      for (std::size_t i = 0; i < size; i += 2) wav.samples.push_back(static_cast<std::int16_t>(U16(b, body + i)));
      return wav;
    }
    // RIFF pads odd chunks to an even length without counting the pad byte: a 5-byte chunk at 12
    // has its body at 20, and the next chunk starts at 26.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

// Widening to int before abs matters for -32768, whose magnitude does not fit in 16 bits. An empty
// range gives 0.
int PeakOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int peak = 0;
  for (std::size_t i = from; i < to && i < s.size(); ++i) peak = std::max(peak, std::abs(int(s[i])));
  return peak;
}

const char* const kEffects[] = {
    "Achievement",   "card_error-wav", "cardbacksite-wav", "draw_card1-wav",
    "draw_card3-wav", "main_menu_slide_in-wav", "main_menu_slide_out-wav", "new_deal-wav",
    "new_record",    "place_card-wav", "undo",            "victory-wav",
};

class SoundFile : public testing::TestWithParam<const char*> {};

TEST_P(SoundFile, IsAShortQuietClickFreeMonoWav) {
  const std::string path =
      std::string(TOLVAREN_SOURCE_DIR) + "/assets/StreamingAssets/Sound/" + GetParam() + ".wav";
  const std::optional<Wav> wav = ReadWav(path);
  ASSERT_TRUE(wav.has_value()) << path << " is missing or not a RIFF WAVE file with a data chunk";
  EXPECT_EQ(wav->format, 1) << "not PCM";
  EXPECT_EQ(wav->channels, 1);
  EXPECT_EQ(wav->sampleRate, 44100);
  EXPECT_EQ(wav->bitsPerSample, 16);

  const double seconds = double(wav->samples.size()) / 44100.0;
  // At 44.1 kHz the two limits are 2205 and 110250 samples.
  EXPECT_GE(seconds, 0.05);
  EXPECT_LE(seconds, 2.5);

  const std::vector<std::int16_t>& s = wav->samples;
  const int peak = PeakOf(s, 0, s.size());
  EXPECT_LT(peak, 32000) << "touches full scale and would clip when effects overlap";
  EXPECT_GT(peak, 3300) << "quieter than -20 dBFS: the player would hardly hear it";

  // A sound that starts or stops away from zero clicks; the ends must fade.
  constexpr std::size_t kEdge = 8;
  constexpr int kNearSilence = 328;  // 1 % of full scale
  EXPECT_LT(PeakOf(s, 0, kEdge), kNearSilence) << "starts with a click";
  EXPECT_LT(PeakOf(s, s.size() - kEdge, s.size()), kNearSilence) << "ends with a click";
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundFile, testing::ValuesIn(kEffects),
                         [](const testing::TestParamInfo<const char*>& info) {
                           // A gtest parameter name may hold only letters, digits and underscores,
                           // so "card_error-wav" becomes "card_error_wav".
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

}  // namespace
