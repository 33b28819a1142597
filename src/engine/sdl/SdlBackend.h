#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/sdl/Audio.h"
#include "engine/sdl/EventTranslator.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/RasterCache.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine::sdl {

struct Options {
  std::string title = "Solitaire Tolvaren";
  Size windowSize{540, 960};  // points; shrunk to fit the display's usable area
  std::string organisation = "Tolvaren";  // the user data folder is theirs, then the game's
  std::string application = "Solitaire Tolvaren";
};

struct Created;
Created CreateBackend(const Options& options);

// A real window: SDL2's renderer, SDL2_image, SDL2_ttf and SDL2_mixer. One at a time.
class SdlBackend : public Backend {
 public:
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // For measuring against bare SDL and for checking pixels in tests.
  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Texture* sdlTexture(TextureId texture) const;  // null when unknown or freed
  bool soundEnabled() const { return audio_.enabled(); }
  Audio& audio() { return audio_; }
  // Keeps rasterised SVG pictures in `folder` and reads them back instead of rasterising again.
  void SetRasterCache(const std::filesystem::path& folder) { rasterCache_.emplace(folder); }

  // --- Backend ---
  const char* name() const override { return "sdl"; }
  Size screenSize() const override;
  void SetWindowShape(bool portrait) override;
  void MoveToBackground() override;
  void PollEvents(std::vector<InputEvent>& out) override;
  double Now() const override;
  void SleepUntil(double seconds) override;
  void WaitForEventsUntil(double seconds) override;
  std::string userDataFolder() const override { return userDataFolder_; }
  float pixelDensity() const override;
  TextureId LoadImage(const std::string& path, int w, int h) override;
  TextureId CreateTexture(int w, int h, const uint32_t* rgba) override;
  std::optional<Pixels> DecodeImage(const std::string& path, int shortSide) override;
  Size TextureSize(TextureId texture) const override;
  void FreeTexture(TextureId texture) override;
  TextureId RenderText(const TextStyle& style, const std::string& utf8) override;
  Size MeasureText(const TextStyle& style, const std::string& utf8) override;
  void Present(const DrawList& list) override;
  SoundId LoadSound(const std::string& path) override { return audio_.Load(path); }
  int OpenChannel() override { return audio_.OpenChannel(); }
  void Play(int channel, SoundId sound, float volume) override {
    audio_.Play(channel, sound, volume);
  }
  bool IsPlaying(int channel) const override { return audio_.IsPlaying(channel); }
  bool OpenUrl(const std::string& url) override;
  std::string PreferredLocale() const override;

 private:
  friend Created CreateBackend(const Options& options);
  SdlBackend() = default;
  std::string Start(const Options& options);  // empty, or why no window could be opened
  std::string OpenWindow(const Options& options, uint32_t rendererFlags);  // the window and its renderer

  Size windowSize() const;  // points
  Size usableRoom() const;  // points the display leaves for the window's inside
  void Reshape(Size size);
  // What a texture was made from, to make it again when the render device is lost.
  struct Source {
    enum class Kind { Image, Text, Pixels };
    Kind kind = Kind::Image;
    std::string path;  // the image, or the text's font
    int w = 0, h = 0;  // image: the asked size; text: wrap width and pixel size; pixels: size
    std::string text;
    std::vector<uint32_t> pixels;
  };
  struct Texture {
    SDL_Texture* sdl = nullptr;
    Size size;
    Source source;
  };

  SDL_Surface* ReadImage(const std::string& path, int w, int h);  // null: logged
  SDL_Surface* RasteriseSvg(const std::string& path, int w, int h);  // through the cache, if any
  SDL_Texture* Make(const Source& source, Size& size);            // null: logged
  TextureId Add(Source source);
  void RemakeTextures();
  // Draws the items of `list` that touch `area` (screen pixels; all of them when null) into the
  // current target.
  void Draw(const DrawList& list, const SDL_Rect* area);
  bool EnsureCanvas(Size screen);  // false: this renderer draws straight to the window
  void ShowCanvas();
  void Keep(const DrawList& list, Size screen);  // what the window now shows

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool sdlStarted_ = false;
  bool ttfStarted_ = false;
  bool imageStarted_ = false;
  // TextureId - 1; ids are never reused, so a stale id draws nothing.
  std::vector<Texture> textures_;
  FontCache fonts_;
  Audio audio_;
  EventTranslator events_;
  uint64_t counterStart_ = 0;
  double counterSeconds_ = 0;  // seconds per counter tick
  std::string userDataFolder_;
  std::optional<RasterCache> rasterCache_;
  bool presented_ = false;
  // The picture last presented, kept in a texture so that a change redraws only its own area.
  SDL_Texture* canvas_ = nullptr;
  Size canvasSize_;
  bool canvasHolds_ = false;  // the canvas shows `shown_`
  DrawList shown_;
  Size shownSize_;
  // SDL's software renderer draws into the window's own picture, which keeps what it showed.
  bool drawsOnWindowSurface_ = false;
};

struct Created {
  std::unique_ptr<SdlBackend> backend;  // null when no window could be opened
  std::string error;                    // then: the cause, with the DISPLAY value
};

// Opens the window, the renderer, the fonts and the sound device.
Created CreateBackend(const Options& options = {});

}  // namespace engine::sdl
