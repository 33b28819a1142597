#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/Backend.h"

namespace engine {

// A machine without window or sound device, for tests and tools: a manual clock, scripted
// input and records of what was loaded, drawn and played.
class HeadlessBackend : public Backend {
 public:
  struct Texture {
    std::string path;  // the file, or "text:" + the text for rendered text
    Size size;
  };
  struct Played {
    int channel;
    std::string path;
    float volume;
    double at;  // clock time
  };

  explicit HeadlessBackend(Size screen = {720, 1280});

  // --- settings ---
  void SetScreenSize(Size size) { screen_ = size; }  // silently; Resize() also sends the event
  void SetSoundDuration(double seconds) { soundDuration_ = seconds; }
  void SetChannelLimit(int channels) { channelLimit_ = channels; }
  void SetPreferredLocale(std::string locale) { locale_ = std::move(locale); }

  // --- clock ---
  void Advance(double seconds) { now_ += seconds; }

  // --- scripted input: each call queues one batch, delivered by one PollEvents ---
  void Tap(Vec2 at, int pointer = 0);                         // down and up
  void Drag(const std::vector<Vec2>& path, int pointer = 0);  // down; a move per point; up
  void PressBack();
  void PressKey(int key, bool ctrl = false, bool shift = false);
  void Resize(Size size);  // takes the new size when delivered
  void Pause();
  void ResumeApp();
  void SendQuit();
  // Any events; a Resized event carrying a size in `position` (w, h) takes that size.
  void Queue(std::vector<InputEvent> batch);
  size_t pendingBatches() const { return batches_.size(); }

  // --- inspection ---
  const DrawList& lastDrawList() const { return lastDrawList_; }
  int presentCount() const { return presentCount_; }
  const Texture* texture(TextureId id) const;
  int liveTextures() const { return static_cast<int>(textures_.size()); }
  int imageLoads() const { return imageLoads_; }  // LoadImage calls that made a texture
  const std::vector<Played>& played() const { return played_; }
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  const std::vector<bool>& windowShapeRequests() const { return shapeRequests_; }  // portrait?
  int backgroundRequests() const { return backgroundRequests_; }

  // --- Backend ---
  const char* name() const override { return "headless"; }
  Size screenSize() const override { return screen_; }
  void SetWindowShape(bool portrait) override;
  void MoveToBackground() override;
  void PollEvents(std::vector<InputEvent>& out) override;
  double Now() const override { return now_; }
  void SleepUntil(double seconds) override;
  void WaitForEventsUntil(double seconds) override;  // queued input ends the wait at once
  std::string userDataFolder() const override { return {}; }
  float pixelDensity() const override { return 96; }
  TextureId LoadImage(const std::string& path, int w, int h) override;
  TextureId CreateTexture(int w, int h, const uint32_t* rgba) override;
  std::optional<Pixels> DecodeImage(const std::string& path, int shortSide) override;
  Size TextureSize(TextureId texture) const override;
  void FreeTexture(TextureId texture) override;
  TextureId RenderText(const TextStyle& style, const std::string& utf8) override;
  // 0.55 × pixel size per code point; lines of 1.2 × pixel size; greedy wrap at spaces.
  Size MeasureText(const TextStyle& style, const std::string& utf8) override;
  void Present(const DrawList& list) override;
  SoundId LoadSound(const std::string& path) override;  // 0 for a missing file
  int OpenChannel() override;
  void Play(int channel, SoundId sound, float volume) override;
  bool IsPlaying(int channel) const override;
  bool OpenUrl(const std::string& url) override;
  std::string PreferredLocale() const override { return locale_; }

 private:
  TextureId AddTexture(std::string path, Size size);

  Size screen_;
  double now_ = 0;
  double soundDuration_ = 0.5;
  int channelLimit_ = 32;
  std::string locale_ = "en_US";
  std::deque<std::vector<InputEvent>> batches_;
  std::map<TextureId, Texture> textures_;
  TextureId nextTexture_ = 1;
  int imageLoads_ = 0;
  DrawList lastDrawList_;
  int presentCount_ = 0;
  std::map<SoundId, std::string> sounds_;
  SoundId nextSound_ = 1;
  std::vector<double> channelBusyUntil_;
  std::vector<Played> played_;
  std::vector<std::string> openedUrls_;
  std::vector<bool> shapeRequests_;
  int backgroundRequests_ = 0;
};

}  // namespace engine
