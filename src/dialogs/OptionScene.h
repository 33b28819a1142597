#pragma once

#include <array>

namespace engine {
class Object;
}
class GameControl;
class UIControl;
class UIOption;

// One options screen, with its language chooser, laid out for portrait (0) or landscape (1).
UIOption* BuildOptionScreen(engine::Object* parent, int orientation);
// Both copies of the options screen and their language choosers under `parent`, hidden, handed
// to the display registry; the controller's invitation prompt is their nested one.
std::array<UIOption*, 2> BuildOptionScreens(engine::Object* parent, UIControl& uiControl, GameControl& control);
// The rating box, the rating question and the invitation prompt, hidden, for the controller.
void BuildRatePrompts(engine::Object* parent, GameControl& control);
