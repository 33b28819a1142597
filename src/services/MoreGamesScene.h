#pragma once

namespace engine {
class Object;
}
class UIControl;

// Builds the more-games dialog under the UI root, one copy per display (portrait, landscape),
// hidden, with one item view per app of the catalogue; hands both to the display root, which
// opens the live one and closes an open one when the display turns.
void BuildMoreGames(engine::Object* uiRoot, UIControl& uiControl);
