/*
 * Keeps the shared tables behind the shell: one set of hooks, the room makers by room number and
 * the solitaire kind names. Hooks and makers start out null, so callers test them first. A number
 * outside a table gives null or an empty string.
 */
#include "shell/ShellHooks.h"

namespace {
ShellHooks g_hooks;
RoomMaker g_gameRooms[15] = {};

// The order is fixed by the kind numbers: kind 113 less 100 is index 13, "Four Free".
const char* const kKindNames[kSolitaireKinds] = {
    "Aces Up",         "Baker's Dozen", "Beleaguered Castle", "Bowling",   "Bristol",        "Calculation",
    "Canfield",        "Cribbage Square", "Eagle Wing",       "Eight Off", "Eliminator",     "Flower Garden",
    "Fortress",        "Four Free",     "Gaps",               "Golf",      "Klondike",       "La Belle Lucie",
    "Nestor",          "Penguin",       "Poker Square",       "Pyramid",   "Scorpion",       "Seahaven Towers",
    "Shamrocks",       "Slide",         "Spiderette",         "Strategy",  "Triplets",       "Yukon",
};
}  // namespace

int SolitaireCurrentKind = 113;

ShellHooks& Hooks() { return g_hooks; }

void GettingStartedReturns() {
    if (g_hooks.gettingStartedReturns)
        g_hooks.gettingStartedReturns();
}

void RegisterGameRoom(int room, RoomMaker maker) {
    // Registering a room again replaces its maker.
    if (room >= 0 && room < 15)
        g_gameRooms[room] = maker;
}

RoomMaker GameRoomMaker(int room) { return room >= 0 && room < 15 ? g_gameRooms[room] : nullptr; }

bool GameRoomExists(int room) { return GameRoomMaker(room) != nullptr; }

const char* SolitaireKindName(int kind) {
    int i = kind - kFirstSolitaireKind;
    return i >= 0 && i < kSolitaireKinds ? kKindNames[i] : "";
}
