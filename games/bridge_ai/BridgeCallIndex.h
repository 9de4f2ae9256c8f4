#pragma once
// The numbering of the 38 calls that the computer bidder rates, and of the
// four suits in its tables.
//
//   call index  0 pass; 1..35 the bids, (level - 1) * 5 + strain with strain
//               1 clubs .. 5 no trump (1 = 1C, 5 = 1NT, 6 = 2C, 35 = 7NT);
//               36 double; 37 redouble
//   suit index  0 clubs, 1 diamonds, 2 hearts, 3 spades
#include "games/bridge/BridgeCalls.h"

inline constexpr int kCallCount = 38;

inline constexpr int kPass = 0;
inline constexpr int kDouble = 36;
inline constexpr int kRedouble = 37;

// The index of the bid of a level 1..7 and a strain number 1..5.
constexpr int BidIndex(int level, int strain) { return (level - 1) * 5 + strain; }
constexpr int BidIndex(int level, BridgeStrain strain) { return BidIndex(level, strain.Number()); }

inline constexpr int k1C = 1, k1D = 2, k1H = 3, k1S = 4, k1N = 5;
inline constexpr int k2C = 6, k2D = 7, k2H = 8, k2S = 9, k2N = 10;
inline constexpr int k3C = 11, k3D = 12, k3H = 13, k3S = 14, k3N = 15;
inline constexpr int k4C = 16, k4D = 17, k4H = 18, k4S = 19, k4N = 20;
inline constexpr int k5C = 21, k5D = 22, k5H = 23, k5S = 24, k5N = 25;
inline constexpr int k6C = 26, k6D = 27, k6H = 28, k6S = 29, k6N = 30;
inline constexpr int k7C = 31, k7D = 32, k7H = 33, k7S = 34, k7N = 35;

// The index of a call; a value that is no call gives pass.
int CallIndexOf(BridgeCall call);
// The call of an index; pass for anything outside 1..37.
BridgeCall CallAtIndex(int index);
// Level 1..7 and strain number 1..5 of a bid index 1..35.
constexpr int LevelOfIndex(int index) { return (index - 1) / 5 + 1; }
constexpr int StrainOfIndex(int index) { return (index - 1) % 5 + 1; }
constexpr bool IsBidIndex(int index) { return index >= 1 && index <= 35; }

int SuitIndexOf(BridgeSuit suit);
// Diamonds for 1, hearts for 2, spades for 3, clubs for anything else.
BridgeSuit SuitAtIndex(int index);

inline constexpr int kClubsIndex = 0, kDiamondsIndex = 1, kHeartsIndex = 2, kSpadesIndex = 3;
