/*
 * Registers Pinochle with the network layer under its name and factory, and hands out the current
 * glue.
 */
#include "games/pinochle/PinochleTREL.h"

namespace {
GameTREL* MakePinochleTREL(TREL* session) { return new PinochleTREL(session); }
}  // namespace

PinochleTREL* CurrentPinochleTREL() { return static_cast<PinochleTREL*>(PinochleTREL::Current()); }

void InstallPinochleNetwork() { RegisterNetworkGame("Pinochle", MakePinochleTREL); }
