#pragma once

namespace engine {
class Object;
}
class GameControl;

// Builds the game scene's dialogs under the UI root, hidden, and hands them to the controller:
// the message box, the two yes/no boxes, the game menu, the leaderboard and the win screen.
void BuildDialogs(engine::Object* uiRoot, GameControl& control);
