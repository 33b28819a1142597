#pragma once

#include "engine/backend/Backend.h"

namespace engine {
class Engine;
}

// What differs when the game runs in a web page: the browser drives the frames, the player's
// folder lives in the browser's storage, and a phone's touch is one pointer. Built only for the
// browser; everything else in the engine is the same code as on the desktop.
namespace engine::web {

// The folder the page mounts on the browser's storage before the program starts.
inline constexpr const char* kDataFolder = "/persistent/";

// The page's visible size in CSS pixels: the window the game opens.
Size Viewport();

// Whether the browser's storage answered when the page loaded it; false in a private window or
// when the browser refuses storage, and then nothing outlives the page.
bool StorageKept();

// After every committed write of a store file, the folder is copied to the browser's storage
// (one copy at a time; a write during a copy is copied again after it). Call before opening
// the store.
void KeepStoreSynced();

// A phone's touch is the pointer: while one finger is down, other fingers are ignored.
void IgnoreOtherFingers();

// Pauses the game at once, in a frame of its own (the page is being hidden or left).
void PauseNow();

// Runs `engine` from the browser's frame callback and returns at once; the engine and
// everything it uses must outlive main (main's frame is never unwound).
void RunInBrowser(Engine& engine);

}  // namespace engine::web
