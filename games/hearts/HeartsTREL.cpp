#include "games/hearts/HeartsTREL.h"

namespace {
GameTREL* MakeHeartsTREL(TREL* session) { return new HeartsTREL(session); }
}  // namespace

HeartsTREL* CurrentHeartsTREL() { return static_cast<HeartsTREL*>(HeartsTREL::Current()); }

void InstallHeartsNetwork() { RegisterNetworkGame("Hearts", MakeHeartsTREL); }
