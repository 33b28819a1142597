/*
 * Holds the screen size, the orientation asked for and the resize listeners. SetOrientation
 * records the request and asks the backend for a matching window shape; Resized takes the actual
 * size, drops a request that the shape contradicts and then notifies the listeners. Without a
 * concrete request the orientation is read off the size.
 */
#include "engine/core/Screen.h"

#include <list>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct Listener {
  // 0 marks a removed listener, which is why ids start at 1.
  int id;
  std::function<void(Size)> call;
};
std::list<Listener> listeners;  // stable while a listener adds or removes listeners
int nextListenerId = 1;
ScreenOrientation requested = ScreenOrientation::Unknown;

bool IsPortrait(ScreenOrientation o) {
  return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}
bool IsLandscape(ScreenOrientation o) {
  return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
// A square counts as portrait.
bool PortraitShape(Size size) { return size.h >= size.w; }

}  // namespace

ScreenOrientation Screen::orientation() {
  if (IsPortrait(requested) || IsLandscape(requested)) return requested;
  return PortraitShape(size_) ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
  requested = orientation;
  Engine* engine = Engine::current();
  if (!engine) return;
  if (IsPortrait(orientation)) engine->backend().SetWindowShape(true);
  if (IsLandscape(orientation)) engine->backend().SetWindowShape(false);
}

DeviceOrientation Screen::deviceOrientation() {
  if (size_.w <= 0 || size_.h <= 0) return DeviceOrientation::Unknown;
  return PortraitShape(size_) ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

int Screen::AddResizeListener(std::function<void(Size)> listener) {
  listeners.push_back({nextListenerId, std::move(listener)});
  return nextListenerId++;
}

void Screen::RemoveResizeListener(int id) {
  // Only the id is cleared here. Resized erases the entry after its loop, so a listener can remove
  // itself while it is being called.
  for (Listener& l : listeners)
    if (l.id == id) l.id = 0;
}

void Screen::Resized(Size size) {
  if (size == size_) return;
  size_ = size;
  // The player turned the window against the orientation asked for: the shape wins.
  if ((IsPortrait(requested) && !PortraitShape(size)) || (IsLandscape(requested) && PortraitShape(size)))
    requested = ScreenOrientation::Unknown;
  // A listener added during this loop joins the end of the list and is called in the same pass.
  for (Listener& l : listeners)
    if (l.id) l.call(size);
  listeners.remove_if([](const Listener& l) { return l.id == 0; });
}

void Screen::Reset(Size size) {
  size_ = size;
  requested = ScreenOrientation::Unknown;
}

}  // namespace engine
