#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Size {
  int w = 0, h = 0;
  friend bool operator==(Size, Size) = default;
};

// What the machine tells the engine between frames. Positions are screen pixels, origin top-left.
struct InputEvent {
  enum class Kind {
    PointerDown, PointerMove, PointerUp,  // mouse button 1 or a finger; pointer 0 is the mouse
    BackKey,                              // Escape, or the Android back key
    Key,                                  // any other key press: `key` is an SDL-style keycode
    Resized,                              // the window's drawable size changed
    Paused, Resumed,                      // minimised or focus lost / restored
    Quit,
  };
  Kind kind = Kind::PointerMove;
  Vec2 position;
  int pointer = 0;
  int key = 0;
  bool ctrl = false;
  bool shift = false;
};

using TextureId = uint32_t;  // 0: none
using SoundId = uint32_t;    // 0: none

// One textured quad. `src` in texture pixels (w == 0: the whole texture), `dst` in screen pixels;
// rotation in degrees about the centre of `dst`; `clip` in screen pixels (w == 0: none).
struct DrawItem {
  TextureId texture = 0;
  Rect src;
  Rect dst;
  Color color;
  float rotation = 0;
  Rect clip;
  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

struct DrawList {
  Color clear{0, 0, 0, 1};
  std::vector<DrawItem> items;
};

// Decoded pixels, row-major, each 0xRRGGBBAA.
struct Pixels {
  int w = 0, h = 0;
  std::vector<uint32_t> rgba;
};

struct TextStyle {
  std::string fontPath;
  int pixelSize = 16;
  int wrapWidth = 0;  // pixels; 0: one line
};

// The whole contract between the engine and a machine. `sdl` and `headless` implement it;
// nothing else asks which one runs.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* name() const = 0;

  // --- window and time ---
  virtual Size screenSize() const = 0;  // drawable pixels
  virtual void SetWindowShape(bool portrait) = 0;  // portrait or landscape within the display
  virtual void MoveToBackground() = 0;             // minimise
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  virtual double Now() const = 0;  // monotonic seconds
  virtual void SleepUntil(double seconds) = 0;
  // Sleeps like SleepUntil, but returns as soon as an event is waiting (left for PollEvents).
  virtual void WaitForEventsUntil(double seconds) { SleepUntil(seconds); }
  virtual std::string userDataFolder() const = 0;  // writable, ends with '/'; empty: none
  virtual float pixelDensity() const = 0;          // the display's dots per inch

  // --- images and text ---
  // An SVG is rasterised at the given pixel size; a PNG loads at its own size when w, h are 0.
  virtual TextureId LoadImage(const std::string& path, int w, int h) = 0;
  // Row-major pixels, each 0xRRGGBBAA.
  virtual TextureId CreateTexture(int w, int h, const uint32_t* rgba) = 0;
  // Safe on any thread: decodes a PNG or JPEG file and scales it down, keeping its shape, so
  // its shorter side is at most `shortSide` pixels (`ScaledToShortSide`). Nothing when the
  // file cannot be read.
  virtual std::optional<Pixels> DecodeImage(const std::string& path, int shortSide) = 0;
  virtual Size TextureSize(TextureId texture) const = 0;
  virtual void FreeTexture(TextureId texture) = 0;
  // White text on transparent, tinted by the draw item's colour.
  virtual TextureId RenderText(const TextStyle& style, const std::string& utf8) = 0;
  virtual Size MeasureText(const TextStyle& style, const std::string& utf8) = 0;
  virtual void Present(const DrawList& list) = 0;

  // --- sound ---
  virtual SoundId LoadSound(const std::string& path) = 0;
  virtual int OpenChannel() = 0;  // -1 when the device has no room
  virtual void Play(int channel, SoundId sound, float volume) = 0;
  virtual bool IsPlaying(int channel) const = 0;

  // --- outside ---
  virtual bool OpenUrl(const std::string& url) = 0;  // already checked by the caller
  virtual std::string PreferredLocale() const = 0;   // "fr_FR", "zh-Hans" …; empty when unknown
};

}  // namespace engine
