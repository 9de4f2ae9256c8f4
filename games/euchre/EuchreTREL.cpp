/*
 * Registers under the name "Euchre" the factory that makes a session's EuchreTREL.
 */
#include "games/euchre/EuchreTREL.h"

namespace {
GameTREL* MakeEuchreTREL(TREL* session) { return new EuchreTREL(session); }
}  // namespace

EuchreTREL* CurrentEuchreTREL() { return static_cast<EuchreTREL*>(EuchreTREL::Current()); }

void InstallEuchreNetwork() { RegisterNetworkGame("Euchre", MakeEuchreTREL); }
