#pragma once

namespace engine {
class Object;
}
class UIControl;

// Builds the more-games dialog under the UI root, hidden, with one item view per app of the
// catalogue; hands it to the display root, which opens it and closes it when the display turns.
void BuildMoreGames(engine::Object* uiRoot, UIControl& uiControl);
