#pragma once
#include "platform/GameHost.h"

// A stand-in game for the harness while the program installs none: passes
// at the tick rate, one black room (the number of the setting "Room"), and
// the quit question.
VGameHost* MakeBareGame();
