// A player's picture files: the header reader that tells PNG and JPEG apart and reads their
// size, and the reduced JPEG decode, on any bytes at all.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/sdl/JpegReduced.h"
#include "engine/ui/ImageInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string file =
      (std::filesystem::temp_directory_path() / ("tolvaren-fuzz-image-" + std::to_string(::getpid()) + ".jpg"))
          .string();
  if (std::FILE* out = std::fopen(file.c_str(), "wb")) {
    std::fwrite(data, 1, size, out);
    std::fclose(out);
  }
  (void)engine::ReadImageInfo(file);
  std::vector<unsigned char> pixels;
  int w = 0, h = 0;
  // A hostile header may declare a huge picture: ask for a reduced one so a run stays small.
  if (engine::sdl::DecodeJpegReduced(file, 1, pixels, w, h) && pixels.size() != size_t(w) * h * 4) __builtin_trap();
  std::remove(file.c_str());
  return 0;
}
