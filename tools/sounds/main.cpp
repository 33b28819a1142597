// makesounds: synthesises the game's twelve sound effects as 16-bit mono 44.1 kHz WAV files.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Dsp.h"
#include "Effects.h"
#include "Wav.h"

namespace {

void PrintHelp() {
  std::puts(
      "usage: makesounds [--seed N] [--out DIR]\n"
      "Writes the twelve sound effects as DIR/<name>.wav (16-bit PCM, mono, 44100 Hz).\n"
      "  --seed N   seed of the noise behind the card sounds (default 7)\n"
      "  --out DIR  output folder, created if missing (default assets/StreamingAssets/Sound)\n"
      "Reports each file's length, peak and RMS level.");
}

// Converts an amplitude ratio to decibels relative to full scale: 1.0 gives 0 and 0.5 about -6.0.
// Silence has no finite logarithm, so zero reports a floor of -120.
double Decibels(float linear) {
  return linear > 0 ? 20 * std::log10(linear) : -120.0;
}

}  // namespace

// Exit codes: 0 when all effects were written or help was asked for, 1 when the folder or a file
// failed, 2 for a bad command line.
int main(int argc, char** argv) {
  unsigned long seed = 7;
  std::string outDir = "assets/StreamingAssets/Sound";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      PrintHelp();
      return 0;
    }
    // The bound check means an option given last without its value falls through to the usage text
    // and exit code 2.
    if (a == "--seed" && i + 1 < argc) {
      char* end = nullptr;
      seed = std::strtoul(argv[++i], &end, 10);
      // strtoul stops at the first character it can't use, so "12x" leaves end at "x" and is
      // rejected.
      if (*end != '\0') {
        std::fprintf(stderr, "makesounds: --seed needs a whole number\n");
        return 2;
      }
      continue;
    }
    if (a == "--out" && i + 1 < argc) {
      outDir = argv[++i];
      continue;
    }
    PrintHelp();
    return 2;
  }

  std::error_code ec;
  // With an error_code this overload reports failure through ec instead of throwing; a folder that
  // already exists is no error.
  std::filesystem::create_directories(outDir, ec);
  if (ec) {
    std::fprintf(stderr, "makesounds: cannot create %s: %s\n", outDir.c_str(), ec.message().c_str());
    return 1;
  }

  // One noise stream per effect, so changing one recipe leaves the others' files unchanged.
  int written = 0;
  const auto& effects = sounds::Effects();
  for (std::size_t i = 0; i < effects.size(); ++i) {
    const sounds::Effect& effect = effects[i];
    // The stream depends on the effect's position: seed 7 gives 7000, 7001 and so on. Inserting or
    // reordering effects therefore changes the noise seed of those that move. The cast keeps the
    // low 32 bits for large seeds.
    sounds::Noise noise(static_cast<std::uint32_t>(seed * 1000 + i));
    sounds::Buffer samples = effect.make(noise);
    sounds::Finish(samples, effect.peak);
    const std::string path = outDir + "/" + effect.name + ".wav";
    if (!sounds::WriteWav(path, samples, sounds::kSampleRate)) {
      std::fprintf(stderr, "makesounds: cannot write %s\n", path.c_str());
      // One failed file doesn't stop the rest; the shortfall in written turns into exit code 1 at
      // the end.
      continue;
    }
    ++written;
    // Levels are measured on the float buffer after Finish, not read back from the 16-bit file.
    std::printf("%-26s %5.3f s  peak %6.1f dBFS  rms %6.1f dBFS\n", effect.name,
                double(samples.size()) / sounds::kSampleRate, Decibels(sounds::Peak(samples)),
                Decibels(sounds::Rms(samples)));
  }
  std::printf("makesounds: wrote %d of %zu files to %s (seed %lu)\n", written, effects.size(),
              outDir.c_str(), seed);
  return written == static_cast<int>(effects.size()) ? 0 : 1;
}
