#pragma once

#include <string>
#include <vector>

namespace engine::sdl {

// Decodes a JPEG at 1/2, 1/4 or 1/8 of its size, the smallest that still leaves its shorter side
// at least `shortSide` pixels, into 4-byte R, G, B, A pixels: a 24-megapixel photo never lies
// whole in memory. False, with `out` empty, when the file is not a JPEG this can read (the
// caller then tries SDL_image). Safe on any thread.
bool DecodeJpegReduced(const std::string& path, int shortSide, std::vector<unsigned char>& out, int& w, int& h);

}  // namespace engine::sdl
