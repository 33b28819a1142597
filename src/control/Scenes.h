#pragma once

// Registers the two scenes (0: start-up, 1: the game) and the templates they use.
void RegisterScenes();
