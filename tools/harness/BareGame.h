#pragma once
#include "platform/GameHost.h"

// The game for the harness while the program installs none: the scene
// library's main loop with one empty room for every number; the closing
// room (9004) ends the program.
VGameHost* MakeBareGame();
