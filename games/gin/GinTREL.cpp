/*
 * Registers Gin Rummy's network glue by name and hands out the running one.
 */
#include "games/gin/GinTREL.h"

namespace {
GameTREL* MakeGinTREL(TREL* session) { return new GinTREL(session); }
}  // namespace

GinTREL* CurrentGinTREL() { return static_cast<GinTREL*>(GinTREL::Current()); }

void InstallGinNetwork() { RegisterNetworkGame("Gin Rummy", MakeGinTREL); }
