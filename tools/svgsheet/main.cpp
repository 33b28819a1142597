// svgsheet: rasterises SVG and PNG art exactly as the game does (SDL2_image) into one contact
// sheet, so that art can be judged as the player will see it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void PrintHelp() {
  std::puts(
      "usage: svgsheet [--scale S] [--columns N] [--background RRGGBB] OUT.png WIDTH HEIGHT FILE...\n"
      "Draws each FILE at WIDTH x HEIGHT units times S pixels per unit (default 1) in a grid of\n"
      "N columns (default 8) and writes the sheet to OUT.png. SVG is rasterised by SDL2_image at\n"
      "the target size; PNG is scaled. Reports how many files loaded.");
}

// Returns a surface the caller must free, or null with the reason left in SDL's error string,
// which IMG_GetError reads for both open and decode failures.
SDL_Surface* Load(const std::string& path, int w, int h) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return nullptr;
  // The length test keeps size() - 4 from wrapping on short names. The match is case-sensitive, so
  // only a lowercase ".svg" takes the sized SVG path.
  bool svg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
  // The 0 tells IMG_Load_RW not to close the stream, leaving the single close below to serve both
  // branches.
  SDL_Surface* s = svg ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  float scale = 1;
  int columns = 8;
  unsigned background = 0x2b5d3a;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") { PrintHelp(); return 0; }
    if (a == "--scale" && i + 1 < argc) { scale = std::strtof(argv[++i], nullptr); continue; }
    if (a == "--columns" && i + 1 < argc) { columns = std::atoi(argv[++i]); continue; }
    if (a == "--background" && i + 1 < argc) { background = std::strtoul(argv[++i], nullptr, 16); continue; }
    // Whatever matches no option is positional, in the order output, width, height, files, so
    // options may stand anywhere among them.
    args.push_back(a);
  }
  if (args.size() < 4 || scale <= 0 || columns <= 0) { PrintHelp(); return 2; }
  const int w = static_cast<int>(std::atoi(args[1].c_str()) * scale);
  const int h = static_cast<int>(std::atoi(args[2].c_str()) * scale);
  const int count = static_cast<int>(args.size()) - 3;
  // The gap scales with the art, and one also borders the sheet on every side.
  const int gap = static_cast<int>(8 * scale);
  // A short list narrows the sheet: 3 files with 8 columns make it 3 cells wide.
  const int cols = count < columns ? count : columns;
  // Rounds up, so 10 files in 8 columns need (10 + 7) / 8 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * (w + gap) + gap, rows * (h + gap) + gap, 32,
                                                      SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, background >> 16, (background >> 8) & 255, background & 255));
  int loaded = 0;
  for (int i = 0; i < count; ++i) {
    SDL_Surface* s = Load(args[3 + i], w, h);
    if (!s) { std::fprintf(stderr, "svgsheet: cannot load %s: %s\n", args[3 + i].c_str(), IMG_GetError()); continue; }
    // The cell follows the file's index, not the loaded count, so a file that fails leaves its
    // cell empty and the others keep their places. With 8 columns, i = 9 lands in column 1 of row
    // 1.
    SDL_Rect dst{gap + (i % columns) * (w + gap), gap + (i / columns) * (h + gap), w, h};
    // Blending lets the background show through transparent parts of the art.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(s, nullptr, sheet, &dst);
    SDL_FreeSurface(s);
    ++loaded;
  }
  // The sheet is saved even when some files failed to load, but the exit code is then 1.
  int rc = IMG_SavePNG(sheet, args[0].c_str());
  SDL_FreeSurface(sheet);
  std::printf("svgsheet: %d of %d files drawn into %s\n", loaded, count, args[0].c_str());
  return rc == 0 && loaded == count ? 0 : 1;
}
