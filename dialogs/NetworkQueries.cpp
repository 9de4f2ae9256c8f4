/*
 * Holds the single table of network callbacks; while a callback is unset, its query answers false
 * or player 0.
 */
#include "dialogs/NetworkQueries.h"

namespace {
DialogNetwork g_network;
}  // namespace

DialogNetwork& DialogNetworkHooks() { return g_network; }

bool NetworkGameObjectExists(int game) { return g_network.gameObjectExists && g_network.gameObjectExists(game); }

int NetworkLocalPlayer() { return g_network.localPlayer ? g_network.localPlayer() : 0; }
