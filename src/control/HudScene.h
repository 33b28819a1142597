#pragma once

namespace engine {
class Object;
}
class GameControl;
class UIControl;

// Builds the head-up display under the UI root: a top bar and a bottom bar for each display
// copy (portrait, landscape), registered with the display root, and hands the controller its
// seams to them (the Game button's flashing, the daily marker).
void BuildHud(engine::Object* uiRoot, UIControl& ui, GameControl& control);
