/*
 * Keeps the current game host and the registered factory in two plain pointers, both null until
 * set.
 */
#include "platform/GameHost.h"

namespace {
VGameHost* g_host = nullptr;
GameFactory g_factory = nullptr;
}  // namespace

VGameHost* CurrentGameHost() { return g_host; }
void SetCurrentGameHost(VGameHost* host) { g_host = host; }
void SetGameFactory(GameFactory factory) { g_factory = factory; }
GameFactory GetGameFactory() { return g_factory; }
