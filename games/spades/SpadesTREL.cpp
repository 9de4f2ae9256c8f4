#include "games/spades/SpadesTREL.h"

namespace {
GameTREL* MakeSpadesTREL(TREL* session) { return new SpadesTREL(session); }
}  // namespace

SpadesTREL* CurrentSpadesTREL() { return static_cast<SpadesTREL*>(SpadesTREL::Current()); }

void InstallSpadesNetwork() { RegisterNetworkGame("Spades", MakeSpadesTREL); }
