/*
 * Maps a category byte to its display name.
 */
#include "games/poker/HandValue.h"

const char* HandCategoryName(HandCategory category) {
    static const char* const kNames[15] = {"High Card",   "Pair",     "Four Flush",     "Two Pair",
                                           "3 Of A Kind", "Straight", "Dog",            "Tiger",
                                           "Flush",       "Full House", "4 Of A Kind", "Straight Flush",
                                           "Dog Flush",   "Tiger Flush", "5 Of A Kind"};
    // Codes are multiples of 0x10, so 0x20 gives index 1, "Pair", while 0x00 or 0x25 gives null.
    if ((category & 0x0F) != 0 || category < 0x10)
        return nullptr;
    return kNames[(category >> 4) - 1];
}
