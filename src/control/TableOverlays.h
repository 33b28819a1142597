#pragma once

namespace engine {
class Object;
}
class GameControl;

// The hint frame (in the cards' space, above every card) and the auto-complete prompt (on the
// UI root, anchored to the bottom edge), both hidden, handed to the controller.
void BuildTableOverlays(GameControl& control, engine::Object* uiRoot, engine::Object* cards);
