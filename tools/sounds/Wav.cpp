/*
 * Serialises float samples into a canonical 44-byte RIFF header followed by 16-bit data. WriteWav
 * emits the fields in file order through two helpers that split integers into little-endian bytes
 * by shifting, so the result doesn't depend on the host's byte order.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sounds {
namespace {

void PutU32(std::ofstream& out, std::uint32_t v) {
  const char b[4] = {char(v & 255), char((v >> 8) & 255), char((v >> 16) & 255), char((v >> 24) & 255)};
  out.write(b, 4);
}

void PutU16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {char(v & 255), char((v >> 8) & 255)};
  out.write(b, 2);
}

}  // namespace

bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size omits its own first 8 bytes: 4 for "WAVE", 24 for the fmt chunk and 8 for the
  // data header make 36.
  PutU32(out, 36 + dataBytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second: one channel of 2 bytes, so 44100 Hz gives 88200.
  PutU32(out, static_cast<std::uint32_t>(sampleRate) * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  out.write("data", 4);
  PutU32(out, dataBytes);
  for (float s : samples) {
    const float clipped = std::clamp(s, -1.0f, 1.0f);
    // Scaling by 32767 keeps +1 inside int16; -1 becomes -32767, so -32768 is not produced.
    PutU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32767.0f))));
  }
  // Flushing first lets errors from buffered writes reach the result.
  return static_cast<bool>(out.flush());
}

}  // namespace sounds
