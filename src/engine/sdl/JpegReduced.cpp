/*
 * Decodes a JPEG file row by row into RGBA pixels, letting libjpeg shrink it during decoding. A
 * look at the first bytes turns other files away before libjpeg sees them. Errors inside libjpeg
 * come back through a long jump to one cleanup branch.
 */
#include "engine/sdl/JpegReduced.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace engine::sdl {

namespace {

struct ErrorJump {
  // Must stay the first member: JumpOut gets a pointer to the manager and casts it to the whole
  // struct.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void JumpOut(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1); }
void Quiet(j_common_ptr) {}

bool StartsLikeJpeg(std::FILE* file) {
  unsigned char head[3] = {};
  const bool jpeg = std::fread(head, 1, 3, file) == 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
  std::rewind(file);
  return jpeg;
}

}  // namespace

bool DecodeJpegReduced(const std::string& path, int shortSide, std::vector<unsigned char>& out, int& w, int& h) {
  out.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  if (!StartsLikeJpeg(file)) {
    std::fclose(file);
    return false;
  }
  jpeg_decompress_struct info;
  ErrorJump error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = JumpOut;
  error.manager.output_message = Quiet;
  // libjpeg's own error_exit would end the process; JumpOut lands here instead, and a half-filled
  // picture is thrown away.
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    out.clear();
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  const unsigned shorter = info.image_width < info.image_height ? info.image_width : info.image_height;
  // For 4000x3000 and a shortSide of 700, 1500 and 750 are enough but 375 is not, so denom stops
  // at 4.
  unsigned denom = 1;
  while (denom < 8 && shorter / (denom * 2) >= unsigned(shortSide > 0 ? shortSide : 1)) denom *= 2;
  info.scale_num = 1;
  info.scale_denom = denom;
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  w = int(info.output_width);
  h = int(info.output_height);
  out.resize(size_t(w) * h * 4);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.data() + size_t(info.output_scanline) * w * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  return true;
}

}  // namespace engine::sdl
