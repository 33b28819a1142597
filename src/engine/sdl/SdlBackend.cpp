/*
 * Runs a window, its input, pictures and text on SDL2. CreateBackend lets one backend live at a
 * time and calls Start, whose steps the destructor undoes. The caller polls events and presents a
 * DrawList; Present compares it with the list last shown and redraws only the area that differs,
 * on the window's own surface or on a canvas texture. Textures are records in one growing list,
 * each kept with its source so that it can be made again after a device reset. A large SVG can
 * show from a quick raster while a worker thread makes the whole one, which PollEvents puts in
 * place.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/sdl/InputWait.h"
#include "engine/sdl/JpegReduced.h"
#include "engine/sdl/Locale.h"
#include "engine/sdl/OutsideClose.h"
#include "engine/sdl/WindowShape.h"
#include "engine/ui/ImageInfo.h"

namespace engine::sdl {
namespace {

// Empty when SDL cannot tell, so that a comparison with a known name simply fails.
std::string RendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "";
}

// True when the renderer's OpenGL is drawn by the processor (Mesa's llvmpipe and softpipe).
bool IsSoftwareOpenGl(SDL_Renderer* renderer) {
  // SDL's OpenGL renderers (opengl, opengles, opengles2) share this beginning; with any other
  // there is no OpenGL context to question.
  if (RendererName(renderer).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  const std::string_view text(name);
  return text.find("llvmpipe") != text.npos || text.find("softpipe") != text.npos;
}

// Mesa draws on a graphics card through a device under /dev/dri, NVIDIA's own driver through
// /dev/nvidiactl; with neither, any OpenGL is a software one. A page draws through the browser's
// WebGL, whatever its machine has.
bool MayHaveGraphicsCard() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  // With an error code to fill, a look that fails counts as "not there" instead of throwing.
  std::error_code error;
  return std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidiactl", error);
#endif
}

bool alive = false;  // SDL has one video subsystem; one backend owns it

std::string DisplayValue() {
  const char* display = std::getenv("DISPLAY");
  return display && *display ? fmt::format("DISPLAY={}", display) : "DISPLAY is not set";
}

// SDL's drivers that open no visible window; used only when the player names them.
bool IsInvisible(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

// Looks for the name anywhere in the variable, since SDL accepts a list there: "x11,dummy" asks
// for dummy too.
bool Asked(const std::string& driver) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && std::string(asked).find(driver) != std::string::npos;
}

bool EndsWithSvg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  // The unsigned char matters: tolower is undefined for the negative values that a plain char of a
  // UTF-8 path can hold.
  std::transform(end.begin(), end.end(), end.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return end == ".svg";
}

// An SVG picture drawn at this many pixels or more (the backdrop) shows first from a quick raster.
constexpr int64_t kSharpLaterPixels = 512 * 512;
// Half of each side is a quarter of the pixels: a 1920x1080 backdrop first shows from 960x540.
constexpr int kQuickRasterDivisor = 2;  // on each side

// The asked size, a zero side following the image's own aspect.
Size AskedSize(Size own, int w, int h) {
  // For an image of 300x200, asking for 150x0 gives 150x100. A derived side is kept to 1 at least,
  // since a very flat image would otherwise round to a side of 0.
  if (w > 0 && h > 0) return {w, h};
  if (w > 0) return {w, std::max(1, int(std::lround(double(own.h) * w / own.w)))};
  if (h > 0) return {std::max(1, int(std::lround(double(own.w) * h / own.h))), h};
  return own;
}

// Takes `surface`; gives it back at `size` with linear filtering.
SDL_Surface* Stretched(SDL_Surface* surface, Size size) {
  // SDL_SoftStretchLinear takes only 32-bit surfaces of one format, hence the conversion first.
  // The caller's surface is freed on failure as well, so it must not be used after the call.
  SDL_Surface* source = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (!source) return nullptr;
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (out && SDL_SoftStretchLinear(source, nullptr, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  SDL_FreeSurface(source);
  return out;
}

// SDL_image rounds an SVG's size up, so float error can add a pixel to the asked size; the
// extra row or column is trimmed so that the texture has exactly the asked size.
// A surface's pixels, row after row without padding; none for other than four bytes a pixel.
std::optional<RasterCache::Picture> PictureOf(SDL_Surface* surface) {
  if (surface->format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) return std::nullopt;
  RasterCache::Picture picture{surface->w, surface->h, surface->format->format, {}};
  // The surface's pitch may be wider than its row of pixels, so each row is copied by itself and
  // the gap is left behind.
  const size_t row = size_t(surface->w) * 4;
  picture.bytes.resize(row * surface->h);
  for (int y = 0; y < surface->h; ++y)
    std::memcpy(picture.bytes.data() + row * y, static_cast<const uint8_t*>(surface->pixels) + size_t(surface->pitch) * y, row);
  SDL_UnlockSurface(surface);
  return picture;
}

// The way back from PictureOf. The format comes out of a file, so the surface is checked to have
// four bytes a pixel before rows of that width are copied into it. The caller frees the result; on
// nullptr RasteriseSvg makes the picture anew.
SDL_Surface* SurfaceOf(const RasterCache::Picture& picture) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.w, picture.h, 32, picture.format);
  if (!surface) return nullptr;
  if (surface->format->BytesPerPixel != 4 || SDL_LockSurface(surface) != 0) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  const size_t row = size_t(picture.w) * 4;
  for (int y = 0; y < picture.h; ++y)
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t(surface->pitch) * y, picture.bytes.data() + row * y, row);
  SDL_UnlockSurface(surface);
  return surface;
}

// Takes `surface` and returns either the same one or a smaller one in its place. Only an excess of
// exactly one pixel is cut: asked for 1280, a width of 1281 becomes 1280, while 1282 stays. A side
// asked as 0 is left as it came.
SDL_Surface* TrimmedTo(SDL_Surface* surface, int w, int h) {
  Size size{surface->w, surface->h};
  if (w > 0 && size.w == w + 1) size.w = w;
  if (h > 0 && size.h == h + 1) size.h = h;
  if (size == Size{surface->w, surface->h}) return surface;
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, surface->format->format);
  if (out) {
    // Copies colour and alpha as they are; blending would mix them with the empty surface
    // underneath.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface, nullptr, out, nullptr);
  }
  SDL_FreeSurface(surface);
  return out;
}

// Values outside 0 to 1 are clamped first, so that the cast to eight bits cannot wrap; 0.5 becomes
// 128.
Uint8 Channel(float value) { return Uint8(std::lround(std::clamp(value, 0.f, 1.f) * 255)); }

// Text is rendered in white because Draw multiplies each texture by its item's colour: one texture
// then serves for text of any colour.
constexpr SDL_Color kWhite{255, 255, 255, 255};

}  // namespace

// After a failed Start the reset runs the destructor, which closes whatever had been opened and
// clears `alive`, so a later call may try again.
Created CreateBackend(const Options& options) {
  Created created;
  if (alive) {
    created.error = "an SDL window is already open";
    return created;
  }
  created.backend.reset(new SdlBackend());
  if (std::string error = created.backend->Start(options); !error.empty()) {
    created.backend.reset();
    created.error = std::move(error);
  }
  return created;
}

// Returns an empty string on success, otherwise the error. After a failure it leaves window_ and
// renderer_ as they are, for the destructor to close. Start may call it twice.
std::string SdlBackend::OpenWindow(const Options& options, uint32_t rendererFlags) {
  // Untitled until it is the one kept, so that nothing outside finds a window about to go.
  window_ = SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowSize.w,
                             options.windowSize.h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window_)
    return fmt::format("SDL cannot open a window ({}); {}", SDL_GetError(), DisplayValue());
  // Small enough for either shape, large enough that a table still lays out.
  SDL_SetWindowMinimumSize(window_, 240, 240);
  // Done while the window is hidden and before its renderer exists, so neither the player nor the
  // renderer meets the first size.
  Reshape(FitWithin(options.windowSize, usableRoom()));
  // The index -1 takes the first driver that supports the flags; if an accelerated one cannot be
  // made, the software renderer is tried before giving up.
  renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
  if (!renderer_ && rendererFlags != SDL_RENDERER_SOFTWARE)
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_)
    return fmt::format("SDL cannot draw in its window ({}); {}", SDL_GetError(), DisplayValue());
  return {};
}

// Returns an empty string on success. Failures of video, window or renderer end the start; a
// missing image loader, font library or data folder is only logged. The ...Started_ flags record
// how far it came, so that the destructor closes only what was opened.
std::string SdlBackend::Start(const Options& options) {
  alive = true;
  // SDL reads these hints while it starts or makes its renderer and textures, so they come before
  // all of that.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");  // the engine paces its frames
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // a mouse is pointer 0, never also a finger
  // The back button then arrives as a key event instead of leaving the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    return fmt::format("SDL cannot start its video ({}); {}", SDL_GetError(), DisplayValue());
  sdlStarted_ = true;
  // Otherwise a machine without a display would run on with a window that nobody can see, and
  // report no error.
  if (std::string driver = SDL_GetCurrentVideoDriver(); IsInvisible(driver) && !Asked(driver))
    return fmt::format("SDL found no window system and fell back to its {} driver; {}", driver,
                       DisplayValue());
  // Gives uint32_t(-1) when SDL has no event number left, which WakeUp checks for.
  wakeEvent_ = SDL_RegisterEvents(1);
  // The zero point of Now(): the backend's times are seconds since this line.
  counterStart_ = SDL_GetPerformanceCounter();
  counterSeconds_ = 1.0 / double(SDL_GetPerformanceFrequency());

  // Without a graphics card SDL's own renderer is chosen at once: making the OpenGL one only to
  // find it a software one costs a tenth of a second at start and Mesa's libraries stay mapped.
  const bool card = MayHaveGraphicsCard();
  if (!card) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (std::string error = OpenWindow(options, card ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
      !error.empty())
    return error;
  // A software OpenGL redraws and sends the whole window at every present. SDL's own renderer
  // keeps the window's picture, so that a change sends only its own area.
  if (IsSoftwareOpenGl(renderer_)) {
    // The renderer goes before the window it belongs to. Both pointers are cleared because a
    // second OpenWindow that fails leaves the rest to the destructor, which would otherwise
    // destroy them again. The hint must be set before the new window gets its surface.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (std::string error = OpenWindow(options, SDL_RENDERER_SOFTWARE); !error.empty()) return error;
  }
  // Decides Present's path for good: SDL's software renderer draws straight onto the window's
  // surface, which keeps its picture between frames, so no canvas is needed.
  drawsOnWindowSurface_ = RendererName(renderer_) == "software" && !SDL_GetRenderTarget(renderer_);
  SDL_SetWindowTitle(window_, options.title.c_str());
  // Draw counts on this mode and puts it back after filling its background.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_ShowWindow(window_);
  WatchForOutsideClose(window_);

  // Both loaders start here, on the main thread, so that photos may be decoded on another.
  const int loaders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  imageStarted_ = (loaders & IMG_INIT_PNG) != 0;
  if (!imageStarted_) LogWarning(fmt::format("PNG images cannot be read: {}", IMG_GetError()));
  if (!(loaders & IMG_INIT_JPG)) LogWarning(fmt::format("JPEG images cannot be read: {}", IMG_GetError()));
  ttfStarted_ = TTF_Init() == 0;
  if (!ttfStarted_) LogWarning(fmt::format("Text cannot be drawn: {}", TTF_GetError()));
  audio_.Open();

  // SDL allocates this string and makes the folder if need be; the text is copied before it is
  // given back with SDL_free.
  if (char* folder = SDL_GetPrefPath(options.organisation.c_str(), options.application.c_str())) {
    userDataFolder_ = folder;
    SDL_free(folder);
  } else {
    LogWarning(fmt::format("No user data folder: {}", SDL_GetError()));
  }

  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  Size size = screenSize();
  Log(fmt::format("Window {}x{} pixels, renderer {}", size.w, size.h, info.name ? info.name : "?"));
  return {};
}

// The order matters. Workers are joined first, as they still use this object's cache and WakeUp.
// Textures go before the renderer that made them, fonts before SDL_ttf closes, and the window
// before SettleOutsideClose, which needs the connection that SDL_Quit closes. `alive` falls last,
// so that no new backend starts in between.
SdlBackend::~SdlBackend() {
  for (Sharpening& pending : sharpening_) {
    pending.worker.join();
    // A picture that arrived but was never put in place has no other owner.
    if (SDL_Surface* whole = pending.whole.get()) SDL_FreeSurface(whole);
  }
  if (canvas_) SDL_DestroyTexture(canvas_);
  for (Texture& texture : textures_)
    if (texture.sdl) SDL_DestroyTexture(texture.sdl);
  fonts_.Clear();
  if (ttfStarted_) TTF_Quit();
  audio_.Close();
  if (imageStarted_) IMG_Quit();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SettleOutsideClose();
  if (sdlStarted_) SDL_Quit();
  alive = false;
}

// --- window and time ---

Size SdlBackend::screenSize() const {
  // In pixels, the measure Present draws in; 0x0 before there is a renderer.
  Size size;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &size.w, &size.h);
  return size;
}

// In the window system's units, which on a high-density display are fewer than the pixels of
// screenSize(): a window of 800 units may be 1600 pixels wide.
Size SdlBackend::windowSize() const {
  Size size;
  SDL_GetWindowSize(window_, &size.w, &size.h);
  return size;
}

// The largest inner size that fits on the window's display with its borders: 1920x1040 of usable
// space and a title bar of 30 leave 1920x1010. An unknown display index counts as the first
// display, unknown bounds give 0x0, and unknown borders count as zero.
Size SdlBackend::usableRoom() const {
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0)
    return {};
  int top = 0, left = 0, bottom = 0, right = 0;
  SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
  return {bounds.w - left - right, bounds.h - top - bottom};
}

// A maximised window is restored first, since its size is held by the window system. Centring
// follows the resize because SDL works out the position from the size the window has then.
void SdlBackend::Reshape(Size size) {
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(window_);
  SDL_SetWindowSize(window_, size.w, size.h);
  int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                        SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

void SdlBackend::SetWindowShape(bool portrait) {
  Size current = windowSize();
  Size shaped = Shaped(current, portrait);
  // A window that already has the right shape is left alone, and so keeps the place the player
  // gave it.
  if (shaped != current) Reshape(FitWithin(shaped, usableRoom()));
}

void SdlBackend::MoveToBackground() { SDL_MinimizeWindow(window_); }

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
  // Comes before the events, so that the call that WakeUp brought about puts the finished picture
  // in place.
  TakeSharpened();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // A reset device has lost its textures; they are made again from their sources before anything
    // more is drawn.
    if (event.type == SDL_RENDER_DEVICE_RESET) RemakeTextures();
    // The canvas is a target texture: gone with the device or the targets.
    if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) canvasHolds_ = false;
    // The window system has lost part of the window, but the last picture is still held here, so
    // it is sent again without drawing any item. When nothing is held, the next Present draws it
    // whole.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED && canvasHolds_) {
      if (drawsOnWindowSurface_)
        SDL_UpdateWindowSurface(window_);
      else
        ShowCanvas();
    }
    // The translator gets the events handled above as well. Both sizes are asked for anew with
    // each event, since an earlier one may have turned the window.
    if (events_.Translate(event, windowSize(), screenSize(), out) ==
        EventTranslator::Action::TurnWindow)
      Reshape(FitWithin(Turned(windowSize()), usableRoom()));
  }
  audio_.Settle(Now());
  // The quit goes in behind the events of this poll. TakeOutsideClose answers true once, so a dead
  // window gives one quit and not one for each call.
  if (TakeOutsideClose()) {
    InputEvent quit;
    quit.kind = InputEvent::Kind::Quit;
    out.push_back(quit);
  }
}

double SdlBackend::Now() const {
  // The counters are subtracted as integers, before the conversion to double, so a large counter
  // value costs no precision.
  return double(SDL_GetPerformanceCounter() - counterStart_) * counterSeconds_;
}

// Sleeps through events, unlike WaitForEventsUntil. With 16.3 ms left it sleeps 17; a time already
// past returns at once.
void SdlBackend::SleepUntil(double seconds) {
  double left = seconds - Now();
  // Rounding up wakes at most a millisecond late, and never spins.
  if (left > 0) SDL_Delay(Uint32(std::ceil(left * 1000)));
}

// Ends at input, at WakeUp or at the given time, whichever is first. It handles no event itself:
// that is left to PollEvents.
void SdlBackend::WaitForEventsUntil(double seconds) {
  double left = seconds - Now();
  if (left <= 0) return;
  // On the window system's connection, so an idle table costs no wake-ups.
  const int milliseconds = int(std::ceil(left * 1000));
  // SDL's wait is used when the window system's connection cannot be waited on. The nullptr leaves
  // the event in the queue instead of taking it out.
  if (!WaitForWindowInput(window_, milliseconds, wake_)) SDL_WaitEventTimeout(nullptr, milliseconds);
}

// May be called from any thread, as the rasterising workers do: SDL_PushEvent is made for that.
void SdlBackend::WakeUp() {
  wake_.Raise();
  // An event in SDL's queue ends SDL's own wait (another window system) and the next wait.
  if (wakeEvent_ == uint32_t(-1)) return;
  SDL_Event event{};
  event.type = wakeEvent_;
  SDL_PushEvent(&event);
}

// Dots per inch across the display. When SDL does not know them, 96 is scaled by the pixels in a
// window unit: 1600 pixels over 800 units give 192.
float SdlBackend::pixelDensity() const {
  float dpi = 0;
  if (SDL_GetDisplayDPI(std::max(0, SDL_GetWindowDisplayIndex(window_)), &dpi, nullptr, nullptr) ==
          0 &&
      dpi > 0)
    return dpi;
  Size window = windowSize(), drawable = screenSize();
  return window.w > 0 ? 96.f * drawable.w / window.w : 96.f;
}

// --- images and text ---

SDL_Surface* SdlBackend::RasteriseSvg(const std::string& path, int w, int h) {
  // Runs on worker threads as well as on the main one, so it must not touch the renderer or the
  // texture list. The caller frees the surface. An entry that cannot be turned into a surface is
  // treated like a missing one.
  if (rasterCache_) {
    if (auto picture = rasterCache_->Find(path, w, h)) {
      if (SDL_Surface* surface = SurfaceOf(*picture)) return surface;
    }
  }
  SDL_Surface* surface = nullptr;
  if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
    // A side of 0 follows the picture's own aspect. This call does not close the file, hence the
    // SDL_RWclose below.
    surface = IMG_LoadSizedSVG_RW(file, std::max(0, w), std::max(0, h));
    SDL_RWclose(file);
    if (surface) surface = TrimmedTo(surface, w, h);
  }
  // Stored after trimming, so that a later hit already has the asked size. A failed Store is
  // ignored: the picture is good for this run, and the next one rasterises again.
  if (surface && rasterCache_) {
    if (auto picture = PictureOf(surface)) rasterCache_->Store(path, w, h, *picture);
  }
  return surface;
}

// An SVG is rasterised at the asked size; any other image is decoded whole and stretched only if
// its size differs. The caller frees the surface; nullptr means that the failure has been logged.
SDL_Surface* SdlBackend::ReadImage(const std::string& path, int w, int h) {
  SDL_Surface* surface = nullptr;
  if (EndsWithSvg(path)) {
    surface = RasteriseSvg(path, w, h);
  } else {
    surface = IMG_Load(path.c_str());
    if (surface && surface->w > 0 && surface->h > 0) {
      Size own{surface->w, surface->h};
      Size asked = AskedSize(own, w, h);
      if (asked != own) surface = Stretched(surface, asked);
    }
  }
  if (!surface) LogWarning(fmt::format("Image {} cannot be read: {}", path, IMG_GetError()));
  return surface;
}

// Uses neither the renderer nor any field, so it can run off the main thread once Start has
// readied the loaders. One surface at a time is owned, by `picture`, and each way out frees it.
std::optional<Pixels> SdlBackend::DecodeImage(const std::string& path, int shortSide) {
  // A JPEG is decoded at a reduced size straight away; anything else whole, by SDL_image.
  std::vector<unsigned char> reduced;
  int reducedW = 0, reducedH = 0;
  // For a JPEG the surface only borrows the bytes of `reduced`, which must therefore stay
  // untouched until that surface is freed.
  SDL_Surface* decoded =
      DecodeJpegReduced(path, shortSide, reduced, reducedW, reducedH)
          ? SDL_CreateRGBSurfaceWithFormatFrom(reduced.data(), reducedW, reducedH, 32, reducedW * 4,
                                               SDL_PIXELFORMAT_RGBA32)
          : IMG_Load(path.c_str());
  if (!decoded || decoded->w <= 0 || decoded->h <= 0) {
    LogWarning(fmt::format("Image {} cannot be read: {}", path, IMG_GetError()));
    if (decoded) SDL_FreeSurface(decoded);
    return std::nullopt;
  }
  const Size size = ScaledToShortSide({decoded->w, decoded->h}, shortSide);
  SDL_Surface* picture = decoded;
  // Each step hands over to the next surface and frees the last; a failed one ends it all.
  auto step = [&picture](SDL_Surface* next) {
    SDL_FreeSurface(picture);
    picture = next;
    return next != nullptr;
  };
  // Takes the format of the surface it is scaled from, because SDL's stretching needs both sides
  // in the same one.
  auto made = [](Size at, const SDL_Surface* like) {
    return SDL_CreateRGBSurfaceWithFormat(0, at.w, at.h, like->format->BitsPerPixel, like->format->format);
  };
  // A picture far larger than asked first drops to twice the size, nearest pixel, in its own
  // format; the rest is scaled smoothly in a four-byte format, and only the small result is
  // converted: the large picture is never held twice.
  bool ok = true;
  // For a target of 400x300, a 4000x3000 picture first drops to 800x600. Palette images skip this,
  // as `made` does not carry their palette over.
  if (picture->format->BytesPerPixel >= 3 && picture->w > 2 * size.w) {
    SDL_Surface* halfway = made({2 * size.w, 2 * size.h}, picture);
    // A failure here is no loss: `picture` is still whole and goes on to the smooth scaling.
    if (halfway && SDL_SoftStretch(picture, nullptr, halfway, nullptr) == 0) ok = step(halfway);
    else if (halfway) SDL_FreeSurface(halfway);
  }
  if (ok && picture->format->BytesPerPixel != 4) ok = step(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA8888, 0));
  if (ok && Size{picture->w, picture->h} != size) {
    SDL_Surface* scaled = made(size, picture);
    if (scaled && SDL_SoftStretchLinear(picture, nullptr, scaled, nullptr) != 0) {
      SDL_FreeSurface(scaled);
      scaled = nullptr;
    }
    // With a null `scaled` the step frees the picture and leaves `picture` null and `ok` false.
    // The tests below therefore ask for `ok` before they look into `picture`.
    ok = step(scaled);
  }
  if (ok && picture->format->format != SDL_PIXELFORMAT_RGBA8888)
    ok = step(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA8888, 0));
  if (!ok || Size{picture->w, picture->h} != size) {
    LogWarning(fmt::format("Image {} cannot be scaled: {}", path, SDL_GetError()));
    if (picture) SDL_FreeSurface(picture);
    return std::nullopt;
  }
  SDL_Surface* result = picture;
  Pixels pixels;
  pixels.w = size.w;
  pixels.h = size.h;
  // One 32-bit value a pixel, so the count is w × h while the copy below reckons in bytes, row by
  // row because of the surface's pitch.
  pixels.rgba.resize(size_t(size.w) * size.h);
  for (int y = 0; y < size.h; ++y)
    std::memcpy(pixels.rgba.data() + size_t(y) * size.w, static_cast<const uint8_t*>(result->pixels) + y * result->pitch,
                size_t(size.w) * 4);
  SDL_FreeSurface(result);
  return pixels;
}

// Turns a Source into a texture, both for a new one and after a device reset, so it must depend on
// nothing but what the Source holds. `size` receives the size really made. For text, w is the wrap
// width and h the font size. Returns nullptr on failure.
SDL_Texture* SdlBackend::Make(const Source& source, Size& size) {
  SDL_Texture* texture = nullptr;
  if (source.kind == Source::Kind::Pixels) {
    size = {source.w, source.h};
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC,
                                source.w, source.h);
    if (texture && SDL_UpdateTexture(texture, nullptr, source.pixels.data(), source.w * 4) != 0) {
      SDL_DestroyTexture(texture);
      texture = nullptr;
    }
  } else {
    SDL_Surface* surface = nullptr;
    if (source.kind == Source::Kind::Image) {
      surface = ReadImage(source.path, source.w, source.h);
    } else if (TTF_Font* font = fonts_.Get(source.path, source.h)) {
      // A wrap width of 0 breaks only at newlines.
      surface = TTF_RenderUTF8_Blended_Wrapped(font, source.text.c_str(), kWhite,
                                               Uint32(std::max(0, source.w)));
      if (!surface) LogWarning(fmt::format("Text cannot be drawn: {}", TTF_GetError()));
    }
    if (!surface) return nullptr;
    size = {surface->w, surface->h};
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  if (!texture) {
    LogWarning(fmt::format("A {}x{} texture cannot be made: {}", size.w, size.h, SDL_GetError()));
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

// An id is the record's place in the list plus one, which leaves 0 to mean "no texture". Nothing
// is added when the texture cannot be made.
TextureId SdlBackend::Add(Source source) {
  Size size;
  SDL_Texture* texture = Make(source, size);
  if (!texture) return 0;
  textures_.push_back({texture, size, std::move(source), size});
  return TextureId(textures_.size());
}

// Puts up a raster of half the size and starts a thread for the whole one; TakeSharpened later
// swaps it in under the same id. If the quick raster fails, Add makes the whole picture at once.
TextureId SdlBackend::AddSharpLater(Source source) {
  SDL_Surface* quick = nullptr;
  if (SDL_RWops* file = SDL_RWFromFile(source.path.c_str(), "rb")) {
    quick = IMG_LoadSizedSVG_RW(file, std::max(1, source.w / kQuickRasterDivisor),
                                std::max(1, source.h / kQuickRasterDivisor));
    SDL_RWclose(file);
  }
  SDL_Texture* texture = quick ? SDL_CreateTextureFromSurface(renderer_, quick) : nullptr;
  if (!texture) {
    if (quick) SDL_FreeSurface(quick);
    return Add(std::move(source));
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  const Size pixels{quick->w, quick->h};
  SDL_FreeSurface(quick);
  Sharpening& pending = sharpening_.emplace_back();
  pending.path = source.path;
  pending.w = source.w;
  pending.h = source.h;
  // The record claims the asked size while `pixels` holds the quick raster's own. Callers thus lay
  // out as if the whole picture were there, and Draw converts between the two.
  textures_.push_back({texture, {source.w, source.h}, std::move(source), pixels});
  pending.id = TextureId(textures_.size());
  std::promise<SDL_Surface*> whole;
  pending.whole = whole.get_future();
  // The thread gets its own copies of path and size, since entries of sharpening_ move when one
  // before them is erased. It makes only a surface: the texture is left to the main thread, which
  // owns the renderer.
  pending.worker = std::thread([this, whole = std::move(whole), path = pending.path, w = pending.w,
                                h = pending.h]() mutable {
    // The result is set before the wake-up, so that the woken loop finds it ready.
    whole.set_value(RasteriseSvg(path, w, h));
    WakeUp();  // the loop may be waiting for input
  });
  return pending.id;
}

// Swaps in the whole rasters that have arrived. A pending one that matches the given path and size
// is waited for, however long it takes; the others are taken only if ready.
void SdlBackend::TakeSharpened(const std::string& waitedPath, int w, int h) {
  bool arrived = false;
  for (size_t i = 0; i < sharpening_.size();) {
    Sharpening& pending = sharpening_[i];
    const bool waited = pending.path == waitedPath && pending.w == w && pending.h == h;
    if (!waited && pending.whole.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++i;
      continue;
    }
    // The worker's end also means that its cache entry is written, which LoadImage relies on.
    pending.worker.join();
    SDL_Surface* whole = pending.whole.get();
    Texture& texture = textures_[pending.id - 1];
    // The texture may have been freed meanwhile; its slot is then empty and the raster is dropped.
    // Slots are not given out again, so the id cannot mean another picture by now. If no texture
    // can be made, the quick one stays.
    SDL_Texture* sharp = whole && texture.sdl ? SDL_CreateTextureFromSurface(renderer_, whole) : nullptr;
    if (sharp) {
      SDL_SetTextureBlendMode(sharp, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(sharp, SDL_ScaleModeLinear);
      SDL_DestroyTexture(texture.sdl);
      texture.sdl = sharp;
      texture.size = texture.pixels = {whole->w, whole->h};
      arrived = true;
    }
    if (whole) SDL_FreeSurface(whole);
    // The next entry moves into this place, so `i` stays as it is.
    sharpening_.erase(sharpening_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Nothing else may change on screen for a while: the window shows the sharp picture now.
  if (arrived && canvasHolds_) {
    // The list is the same as the one shown, so a comparison would find nothing to redraw;
    // clearing canvasHolds_ forces a whole redraw. It must be a copy, because Present writes into
    // shown_ while reading its argument.
    const DrawList shown = shown_;
    canvasHolds_ = false;
    Present(shown);
  }
}

// Ids stay valid, as each record keeps its place. One that cannot be made again is left without a
// texture, and Draw passes over it. A quick raster is replaced by the whole picture here.
void SdlBackend::RemakeTextures() {
  for (Texture& texture : textures_) {
    if (!texture.sdl) continue;
    SDL_DestroyTexture(texture.sdl);
    texture.sdl = Make(texture.source, texture.size);
    texture.pixels = texture.size;
  }
}

TextureId SdlBackend::LoadImage(const std::string& path, int w, int h) {
  Source source;
  source.path = path;
  source.w = w;
  source.h = h;
  // 640x400 is 256000 pixels, under the limit of 262144, and is made at once; 640x480 is 307200
  // and may come later. A side of 0 gives a product of 0 and is made at once too. The 64-bit
  // product cannot overflow.
  if (!quickRasters_ || !EndsWithSvg(path) || int64_t(w) * h < kSharpLaterPixels) return Add(std::move(source));
  TakeSharpened(path, w, h);  // one worker at a time writes a cache entry
  std::error_code error;
  // Only the file's presence is checked. Find decides whether the entry still holds, and if it
  // does not, Add rasterises the picture on the spot.
  const bool kept = rasterCache_ && std::filesystem::exists(rasterCache_->EntryPath(path, w, h), error);
  return kept ? Add(std::move(source)) : AddSharpLater(std::move(source));
}

TextureId SdlBackend::CreateTexture(int w, int h, const uint32_t* rgba) {
  if (w <= 0 || h <= 0 || !rgba) {
    LogWarning(fmt::format("A {}x{} texture without pixels is not made", w, h));
    return 0;
  }
  Source source;
  source.kind = Source::Kind::Pixels;
  source.w = w;
  source.h = h;
  // The pixels are copied and kept with the record, since after a device reset the caller's buffer
  // may be gone.
  source.pixels.assign(rgba, rgba + size_t(w) * h);
  return Add(std::move(source));
}

// The one check of an id: 0, a number past the end and a freed texture all give nullptr, so the
// methods built on it need no test of their own.
SDL_Texture* SdlBackend::sdlTexture(TextureId texture) const {
  return texture > 0 && texture <= textures_.size() ? textures_[texture - 1].sdl : nullptr;
}

// For a picture still shown from its quick raster this is already the full size.
Size SdlBackend::TextureSize(TextureId texture) const {
  return sdlTexture(texture) ? textures_[texture - 1].size : Size{};
}

void SdlBackend::FreeTexture(TextureId texture) {
  if (!sdlTexture(texture)) return;
  SDL_DestroyTexture(textures_[texture - 1].sdl);
  // The slot is emptied, not removed, so that the ids after it keep their meaning. A second call
  // for the same id finds no texture and does nothing.
  textures_[texture - 1] = {};
}

TextureId SdlBackend::RenderText(const TextStyle& style, const std::string& utf8) {
  // An empty text or a font that cannot be had gives 0, before any record is made.
  if (!ttfStarted_ || utf8.empty() || !fonts_.Get(style.fontPath, style.pixelSize)) return 0;
  Source source;
  source.kind = Source::Kind::Text;
  source.path = style.fontPath;
  source.w = style.wrapWidth;
  source.h = style.pixelSize;
  source.text = utf8;
  return Add(std::move(source));
}

Size SdlBackend::MeasureText(const TextStyle& style, const std::string& utf8) {
  TTF_Font* font = ttfStarted_ ? fonts_.Get(style.fontPath, style.pixelSize) : nullptr;
  if (!font || utf8.empty()) return {};
  Size size;
  // A single line is measured from the font alone; text with a wrap width or a newline has to be
  // rendered in full, which costs far more.
  if (style.wrapWidth <= 0 && utf8.find('\n') == std::string::npos) {
    TTF_SizeUTF8(font, utf8.c_str(), &size.w, &size.h);
    return size;
  }
  // Wrapped text measures exactly as it draws: SDL_ttf has no wrapped measure of its own.
  if (SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), kWhite,
                                                            Uint32(std::max(0, style.wrapWidth)))) {
    size = {surface->w, surface->h};
    SDL_FreeSurface(surface);
  }
  return size;
}

namespace {

// The smallest rectangle of whole pixels around `r`. With x 10.4 and w 5.2 it runs from 10 to 16,
// so w is 6; rounding the width alone could lose the last column.
SDL_Rect Covering(Rect r) {
  const int left = int(std::floor(r.x)), top = int(std::floor(r.y));
  return {left, top, int(std::ceil(r.x + r.w)) - left, int(std::ceil(r.y + r.h)) - top};
}

// The screen pixels an item may touch: a turned item within the circle around its centre.
Rect Touched(const DrawItem& item) {
  // Half the diagonal reaches the corners at any angle: a 30x40 item has radius 25 and so a square
  // of 50x50. The clip is applied afterwards, as it does not turn with the item.
  Rect r = item.dst;
  if (item.rotation != 0) {
    const float radius = std::hypot(r.w, r.h) / 2;
    r = {r.x + r.w / 2 - radius, r.y + r.h / 2 - radius, 2 * radius, 2 * radius};
  }
  if (item.clip.w > 0) {
    // Without overlap the sides come out negative and are set to 0, which Grow then ignores.
    const float x0 = std::max(r.x, item.clip.x), y0 = std::max(r.y, item.clip.y);
    const float x1 = std::min(r.x + r.w, item.clip.x + item.clip.w), y1 = std::min(r.y + r.h, item.clip.y + item.clip.h);
    r = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  }
  return r;
}

// An area without size means "nothing yet", so the first rectangle replaces it and the corner at
// 0,0 is not drawn in.
void Grow(SDL_Rect& area, const SDL_Rect& more) {
  if (more.w <= 0 || more.h <= 0) return;
  if (area.w <= 0 || area.h <= 0) {
    area = more;
    return;
  }
  SDL_UnionRect(&area, &more, &area);
}

// What differs between two pictures: the items between their common beginning and common end,
// as they were and as they are.
SDL_Rect ChangedArea(const DrawList& was, const DrawList& now, Size screen) {
  // Another background colour shows through everywhere, so the whole screen changes.
  if (was.clear != now.clear) return {0, 0, screen.w, screen.h};
  const auto& a = was.items;
  const auto& b = now.items;
  size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) ++head;
  // The end is counted only in what the beginning left over, so that no item counts twice: from
  // [A] to [A, A] the head is 1, the tail 0, and the second A is the change.
  size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
  SDL_Rect area{0, 0, 0, 0};
  // Old and new places both count: a moved item must vanish from the one and appear in the other.
  for (size_t i = head; i < a.size() - tail; ++i) Grow(area, Covering(Touched(a[i])));
  for (size_t i = head; i < b.size() - tail; ++i) Grow(area, Covering(Touched(b[i])));
  const SDL_Rect whole{0, 0, screen.w, screen.h};
  SDL_Rect seen{0, 0, 0, 0};
  // Cut to the screen. A change wholly outside it gives an empty area, and Present then draws
  // nothing.
  if (area.w > 0 && area.h > 0 && !SDL_IntersectRect(&area, &whole, &seen)) return {0, 0, 0, 0};
  return seen;
}

}  // namespace

// Keeps the canvas while the screen size stays the same. A new one has no picture yet, so
// canvasHolds_ falls and the next Present draws everything. False means that there is no canvas;
// the next call tries again.
bool SdlBackend::EnsureCanvas(Size screen) {
  if (canvas_ && canvasSize_ == screen) return true;
  if (canvas_) SDL_DestroyTexture(canvas_);
  canvasHolds_ = false;
  canvasSize_ = screen;
  canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screen.w, screen.h);
  return canvas_ != nullptr;
}

// Copies the whole canvas each time, as SDL does not promise that the window's buffer keeps its
// picture after a present. Without blending the canvas simply replaces what was there.
void SdlBackend::ShowCanvas() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

// Draws the list from back to front. With an `area`, everything outside it stays as it is, and
// each item that reaches into it is drawn again, changed or not, because the background there has
// been wiped.
void SdlBackend::Draw(const DrawList& list, const SDL_Rect* area) {
  SDL_RenderSetClipRect(renderer_, area);
  SDL_SetRenderDrawColor(renderer_, Channel(list.clear.r), Channel(list.clear.g),
                         Channel(list.clear.b), Channel(list.clear.a));
  // SDL_RenderClear ignores the clip rectangle and would wipe the whole target, so an area is
  // filled instead. With blending off, the fill replaces the old pixels even when the clear colour
  // is see-through.
  if (area) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  } else {
    SDL_RenderClear(renderer_);
  }
  // The clip rectangle in force; set again only when an item needs another.
  bool clipped = area != nullptr;
  SDL_Rect current = area ? *area : SDL_Rect{0, 0, 0, 0};
  for (const DrawItem& item : list.items) {
    SDL_Texture* texture = sdlTexture(item.texture);
    if (!texture || item.dst.w <= 0 || item.dst.h <= 0 || item.color.a <= 0) continue;
    SDL_Rect clip{0, 0, 0, 0};
    const bool ownClip = item.clip.w > 0;
    if (ownClip) clip = Covering(item.clip);
    if (area) {
      // Items that cannot reach the area are passed over; this leans on Touched never being too
      // small.
      SDL_Rect touched = Covering(Touched(item)), inside;
      if (!SDL_IntersectRect(&touched, area, &inside)) continue;
      // The item's own clip is narrowed to the area, so it cannot paint beyond what will be sent
      // to the window.
      if (ownClip && !SDL_IntersectRect(&clip, area, &clip)) continue;
      if (!ownClip) clip = *area;
    } else if (ownClip && (clip.w <= 0 || clip.h <= 0)) {
      continue;
    }
    if (ownClip || area) {
      if (!clipped || !SDL_RectEquals(&clip, &current)) SDL_RenderSetClipRect(renderer_, &clip);
      clipped = true;
      current = clip;
    } else if (clipped) {
      // Reached only when the whole list is drawn: with an area, each item has at least the area
      // as its clip.
      SDL_RenderSetClipRect(renderer_, nullptr);
      clipped = false;
    }
    // SDL keeps these with the texture and not with the draw, so they are set for each item; two
    // items may share a texture in different colours.
    SDL_SetTextureColorMod(texture, Channel(item.color.r), Channel(item.color.g),
                           Channel(item.color.b));
    SDL_SetTextureAlphaMod(texture, Channel(item.color.a));
    // A quick raster standing in for a whole one takes the same part of itself.
    const Texture& record = textures_[item.texture - 1];
    // A picture of 1920 wide standing on a raster of 960 gives sx 0.5, so a part at x 400, 200
    // wide, is read from x 200, 100 wide.
    const float sx = record.size.w > 0 ? float(record.pixels.w) / record.size.w : 1;
    const float sy = record.size.h > 0 ? float(record.pixels.h) / record.size.h : 1;
    SDL_Rect src{int(std::lround(item.src.x * sx)), int(std::lround(item.src.y * sy)),
                 int(std::lround(item.src.w * sx)), int(std::lround(item.src.h * sy))};
    SDL_FRect dst{item.dst.x, item.dst.y, item.dst.w, item.dst.h};
    // A source width of 0 means the whole texture. The nullptr turns the item around its own
    // centre, which Touched takes for granted.
    SDL_RenderCopyExF(renderer_, texture, item.src.w > 0 ? &src : nullptr, &dst, item.rotation,
                      nullptr, SDL_FLIP_NONE);
  }
}

// Called only after the list has been drawn, so that shown_ describes what is really in the canvas
// or window surface. `list` must not be shown_ itself, since a vector cannot be assigned from its
// own items.
void SdlBackend::Keep(const DrawList& list, Size screen) {
  shown_.clear = list.clear;
  shown_.items.assign(list.items.begin(), list.items.end());
  shownSize_ = screen;
  canvasHolds_ = true;
}

// Takes one of four ways: another render target, the window's own surface, no canvas to be had, or
// the canvas. Only the second and the last remember the list and redraw just what changed.
void SdlBackend::Present(const DrawList& list) {
  const Size screen = screenSize();
  // Another target (a picture drawn offscreen) takes the whole list as it is.
  if (SDL_GetRenderTarget(renderer_)) {
    Draw(list, nullptr);
    SDL_RenderPresent(renderer_);
  } else if (drawsOnWindowSurface_) {
    // A window of another size has a new surface without the old picture, so the size must match
    // as well.
    const bool holds = canvasHolds_ && shownSize_ == screen;
    const SDL_Rect area = holds ? ChangedArea(shown_, list, screen) : SDL_Rect{0, 0, screen.w, screen.h};
    if (area.w > 0 && area.h > 0) {
      Draw(list, &area);
      // SDL may still hold the drawing commands in a queue; they must reach the surface before its
      // area is sent to the window.
      SDL_RenderFlush(renderer_);
      SDL_UpdateWindowSurfaceRects(window_, &area, 1);
      Keep(list, screen);
    }
  } else if (!EnsureCanvas(screen)) {
    // Nothing is remembered on this way, so canvasHolds_ stays false and each call draws the whole
    // list.
    Draw(list, nullptr);
    SDL_RenderPresent(renderer_);
  } else {
    // No comparison of sizes is needed here: EnsureCanvas has already cleared canvasHolds_ if the
    // size changed.
    const SDL_Rect area = canvasHolds_ ? ChangedArea(shown_, list, screen) : SDL_Rect{0, 0, screen.w, screen.h};
    if (area.w > 0 && area.h > 0) {
      SDL_SetRenderTarget(renderer_, canvas_);
      Draw(list, &area);
      // Back to the window before ShowCanvas, which would otherwise copy the canvas onto itself.
      SDL_SetRenderTarget(renderer_, nullptr);
      Keep(list, screen);
    }
    // The canvas is shown even when nothing changed, so on this way each call presents a frame.
    ShowCanvas();
  }
  if (!presented_) {
    presented_ = true;
    // For scripts that time the start: the wall clock, to set against their own launch time.
    if (std::getenv("TOLVAREN_FIRST_FRAME_STAMP"))
      Log(fmt::format("First frame presented at {:.6f}",
                      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count()));
  }
}

// --- outside ---

bool SdlBackend::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  LogWarning(fmt::format("{} cannot be opened: {}", url, SDL_GetError()));
  return false;
}

std::string SdlBackend::PreferredLocale() const { return SystemLocale(); }

}  // namespace engine::sdl
