// Writing 16-bit PCM mono WAV files.
#pragma once

#include <string>
#include <vector>

namespace sounds {

// Samples in [-1, 1] are written as 16-bit PCM, clipped at full scale. False when the file
// cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace sounds
