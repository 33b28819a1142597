#pragma once

#include <array>

namespace engine {
class Object;
}
class UIBackdrop;
class UICardBack;
class UICardFront;
class UIControl;
class UIOption;

// Each chooser, hidden, laid out for portrait (0) or landscape (1).
UIBackdrop* BuildBackdropChooser(engine::Object* parent, int orientation);
UICardBack* BuildCardBackChooser(engine::Object* parent, int orientation);
UICardFront* BuildCardFrontChooser(engine::Object* parent, int orientation);
// The three choosers of each options copy (index 0 portrait, 1 landscape), set into its
// chooser fields and handed to the display registry.
void BuildThemeChoosers(engine::Object* parent, UIControl& uiControl, const std::array<UIOption*, 2>& options);
