/*
 * Runs the engine without a window, speakers or real time, for scripted use. Input calls queue
 * batches of events, and each poll delivers one batch, so a script decides what arrives together.
 * Time is a number that moves only when the engine sleeps or waits, and sounds end by that clock.
 * Images and text become table entries with a path or label and a size, while frames, sounds and
 * opened links are recorded instead of being shown, played or followed.
 */
#include "engine/headless/HeadlessBackend.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/ui/ImageInfo.h"

namespace engine {
namespace {

bool EndsWith(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// A PNG's or JPEG's pixel size from its header; {} when the file is neither.
Size PictureSize(const std::string& path) {
  auto info = ReadImageInfo(path);
  if (!info || info->svg) return {};
  return {int(info->size.x), int(info->size.y)};
}

// The width and height attributes of an SVG's root element, in pixels; {} when absent.
Size SvgSize(const std::string& path) {
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t start = text.find("<svg");
  if (start == std::string::npos) return {};
  // Only the root tag is searched, so sizes of inner elements do not count.
  const std::string tag = text.substr(start, text.find('>', start) - start);
  auto attribute = [&](const char* name) {
    // The leading space keeps "width" from matching inside "stroke-width". atof stops at the unit,
    // so "24px" reads as 24.
    const std::string key = std::string(" ") + name + "=\"";
    const size_t at = tag.find(key);
    return at == std::string::npos ? 0 : static_cast<int>(std::lround(std::atof(tag.c_str() + at + key.size())));
  };
  return {attribute("width"), attribute("height")};
}

InputEvent Event(InputEvent::Kind kind, Vec2 at = {}, int pointer = 0) {
  InputEvent event;
  event.kind = kind;
  event.position = at;
  event.pointer = pointer;
  return event;
}

int CodePoints(std::string_view utf8) {
  int n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "é", two bytes, counts once.
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

HeadlessBackend::HeadlessBackend(Size screen) : screen_(screen) {}

// --- scripted input ---

void HeadlessBackend::Tap(Vec2 at, int pointer) {
  // Press and release share a batch and arrive in the same poll.
  Queue({Event(InputEvent::Kind::PointerDown, at, pointer), Event(InputEvent::Kind::PointerUp, at, pointer)});
}

void HeadlessBackend::Drag(const std::vector<Vec2>& path, int pointer) {
  if (path.empty()) return;
  // Three points take three polls: down, move, then the last move together with up. A single point
  // takes two, down and then up; an empty path queues nothing.
  Queue({Event(InputEvent::Kind::PointerDown, path.front(), pointer)});
  for (size_t i = 1; i < path.size(); ++i) {
    std::vector<InputEvent> batch{Event(InputEvent::Kind::PointerMove, path[i], pointer)};
    if (i + 1 == path.size()) batch.push_back(Event(InputEvent::Kind::PointerUp, path[i], pointer));
    Queue(std::move(batch));
  }
  if (path.size() == 1) Queue({Event(InputEvent::Kind::PointerUp, path.front(), pointer)});
}

void HeadlessBackend::PressBack() { Queue({Event(InputEvent::Kind::BackKey)}); }

void HeadlessBackend::PressKey(int key, bool ctrl, bool shift) {
  InputEvent event = Event(InputEvent::Kind::Key);
  event.key = key;
  event.ctrl = ctrl;
  event.shift = shift;
  Queue({event});
}

void HeadlessBackend::Resize(Size size) {
  // The new size rides in the event's position until the event is delivered.
  Queue({Event(InputEvent::Kind::Resized, Vec2{static_cast<float>(size.w), static_cast<float>(size.h)})});
}

void HeadlessBackend::Pause() { Queue({Event(InputEvent::Kind::Paused)}); }
void HeadlessBackend::ResumeApp() { Queue({Event(InputEvent::Kind::Resumed)}); }
void HeadlessBackend::SendQuit() { Queue({Event(InputEvent::Kind::Quit)}); }

void HeadlessBackend::Queue(std::vector<InputEvent> batch) { batches_.push_back(std::move(batch)); }

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
  // At most one batch per call. A queued size reaches screen_ here, so it changes together with
  // the delivery of its event.
  if (batches_.empty()) return;
  for (InputEvent& event : batches_.front()) {
    // A queued resize without a size keeps the size set by SetScreenSize.
    if (event.kind == InputEvent::Kind::Resized && event.position.x > 0 && event.position.y > 0)
      screen_ = {static_cast<int>(event.position.x), static_cast<int>(event.position.y)};
    out.push_back(event);
  }
  batches_.pop_front();
}

// --- window and time ---

void HeadlessBackend::SetWindowShape(bool portrait) {
  shapeRequests_.push_back(portrait);
  // A square screen counts as portrait. At 1920 x 1080 a portrait request queues a resize to 1080
  // x 1920, which takes effect when polled.
  const bool isPortrait = screen_.h >= screen_.w;
  if (isPortrait != portrait) Resize({screen_.h, screen_.w});
}

void HeadlessBackend::MoveToBackground() {
  ++backgroundRequests_;
  Pause();
}

// Returns at once with the clock moved forward; a moment already past leaves it unchanged.
void HeadlessBackend::SleepUntil(double seconds) { now_ = std::max(now_, seconds); }

void HeadlessBackend::WaitForEventsUntil(double seconds) {
  // With input waiting, no time passes.
  if (batches_.empty()) SleepUntil(seconds);
}

// --- images and text ---

TextureId HeadlessBackend::AddTexture(std::string path, Size size) {
  // Ids count upward, so a freed id is not handed out again by the next load.
  const TextureId id = nextTexture_++;
  textures_[id] = {std::move(path), size};
  return id;
}

TextureId HeadlessBackend::LoadImage(const std::string& path, int w, int h) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return 0;
  Size size;
  if (EndsWith(path, ".svg")) {
    // An SVG can take the requested size without its own being read. A picture must have a
    // readable header first, even when the caller gives both sides.
    size = w > 0 && h > 0 ? Size{w, h} : SvgSize(path);
  } else {
    size = PictureSize(path);
    if (size.w > 0 && w > 0 && h > 0) size = {w, h};
  }
  if (size.w <= 0 || size.h <= 0) return 0;
  ++imageLoads_;
  return AddTexture(path, size);
}

std::optional<Pixels> HeadlessBackend::DecodeImage(const std::string& path, int shortSide) {
  // The header stands for the picture: a fixture may declare a size it never stores.
  const Size own = PictureSize(path);
  if (own.w <= 0 || own.h <= 0) return std::nullopt;
  const Size scaled = ScaledToShortSide(own, shortSide);
  Pixels pixels;
  pixels.w = scaled.w;
  pixels.h = scaled.h;
  // Every pixel gets the same value. The cast makes the multiplication run in size_t, so a large
  // picture does not overflow int.
  pixels.rgba.assign(size_t(scaled.w) * scaled.h, 0x808080FFu);
  return pixels;
}

TextureId HeadlessBackend::CreateTexture(int w, int h, const uint32_t* rgba) {
  // Only the size is kept; the pixel data is not copied.
  if (w <= 0 || h <= 0 || !rgba) return 0;
  return AddTexture("pixels", {w, h});
}

const HeadlessBackend::Texture* HeadlessBackend::texture(TextureId id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : &it->second;
}

Size HeadlessBackend::TextureSize(TextureId id) const {
  const Texture* t = texture(id);
  return t ? t->size : Size{};
}

void HeadlessBackend::FreeTexture(TextureId id) { textures_.erase(id); }

TextureId HeadlessBackend::RenderText(const TextStyle& style, const std::string& utf8) {
  if (utf8.empty()) return 0;
  return AddTexture("text:" + utf8, MeasureText(style, utf8));
}

Size HeadlessBackend::MeasureText(const TextStyle& style, const std::string& utf8) {
  // Every code point has the same width, so results do not depend on fonts. At pixelSize 10,
  // "hello" is 5 * 5.5 = 27.5, rounded up to 28, and a line is 12 high.
  const double advance = 0.55 * style.pixelSize;
  auto width = [&](std::string_view s) { return static_cast<int>(std::ceil(CodePoints(s) * advance)); };
  int lines = 0, widest = 0;
  std::string_view rest = utf8;
  for (;;) {
    const size_t newline = rest.find('\n');
    std::string_view paragraph = rest.substr(0, newline);
    // Greedy wrap at spaces; a word wider than the box keeps a line of its own. Each turn
    // moves `pos` past one more space, so any text ends.
    size_t lineStart = 0, lineEnd = std::string_view::npos, pos = 0;
    for (;;) {
      const size_t space = paragraph.find(' ', pos);
      const size_t wordEnd = space == std::string_view::npos ? paragraph.size() : space;
      // lineEnd is npos until the paragraph has a first word, which therefore never breaks. At
      // pixelSize 10 and wrapWidth 30, "aa bb" is 28 and fits, but adding "cc" gives 44, so "cc"
      // starts line two and the size is 28 x 24.
      if (lineEnd != std::string_view::npos && style.wrapWidth > 0 &&
          width(paragraph.substr(lineStart, wordEnd - lineStart)) > style.wrapWidth) {
        widest = std::max(widest, width(paragraph.substr(lineStart, lineEnd - lineStart)));
        ++lines;
        lineStart = pos;
      }
      lineEnd = wordEnd;
      if (space == std::string_view::npos) break;
      pos = space + 1;
    }
    // Closes the paragraph's last line. An empty paragraph counts too, so "a\n" is two lines high.
    widest = std::max(widest, width(paragraph.substr(lineStart, lineEnd - lineStart)));
    ++lines;
    if (newline == std::string_view::npos) break;
    rest.remove_prefix(newline + 1);
  }
  const int lineHeight = static_cast<int>(std::ceil(1.2 * style.pixelSize));
  return {widest, lines * lineHeight};
}

void HeadlessBackend::Present(const DrawList& list) {
  lastDrawList_ = list;
  ++presentCount_;
}

// --- sound ---

SoundId HeadlessBackend::LoadSound(const std::string& path) {
  std::error_code error;
  // Only the file's presence is checked; its content is never read.
  if (!std::filesystem::is_regular_file(path, error)) return 0;
  const SoundId id = nextSound_++;
  sounds_[id] = path;
  return id;
}

int HeadlessBackend::OpenChannel() {
  if (static_cast<int>(channelBusyUntil_.size()) >= channelLimit_) return -1;
  // Minus infinity makes a new channel idle whatever the clock says.
  channelBusyUntil_.push_back(-std::numeric_limits<double>::infinity());
  return static_cast<int>(channelBusyUntil_.size()) - 1;
}

void HeadlessBackend::Play(int channel, SoundId sound, float volume) {
  auto it = sounds_.find(sound);
  if (channel < 0 || channel >= static_cast<int>(channelBusyUntil_.size()) || it == sounds_.end()) return;
  // Playing on a busy channel replaces its end time. With soundDuration_ at 0.5, a sound started
  // at 2.0 is playing until the clock reaches 2.5.
  channelBusyUntil_[channel] = now_ + soundDuration_;
  played_.push_back({channel, it->second, volume, now_});
}

bool HeadlessBackend::IsPlaying(int channel) const {
  return channel >= 0 && channel < static_cast<int>(channelBusyUntil_.size()) &&
         now_ < channelBusyUntil_[channel];
}

bool HeadlessBackend::OpenUrl(const std::string& url) {
  openedUrls_.push_back(url);
  return true;
}

}  // namespace engine
