#pragma once
// The thirty solitaire kinds (100 "Aces Up" to 129 "Yukon"): how many piles
// each lays out, which have a stock and where it lies and how large a saved
// game of each is. The classes that play them are in SolKinds.h.

namespace sol {

constexpr int kFirstKind = 100;
constexpr int kKindCount = 30;
// More piles than any kind lays out.
constexpr int kMaxPiles = 32;
// The kinds the framework treats apart.
constexpr int kAcesUp = 100;
constexpr int kBowling = 103;
constexpr int kCalculation = 105;
constexpr int kCribbageSquare = 107;
constexpr int kEagle = 108;
constexpr int kFourFree = 113;
constexpr int kGaps = 114;
constexpr int kGolf = 115;
constexpr int kKlondike = 116;
constexpr int kLaBelle = 117;
constexpr int kPyramid = 121;
constexpr int kSlide = 125;
constexpr int kSpiderette = 126;

bool IsKind(int kind);
// Piles of the kind, 0 for another number.
int PileCount(int kind);
bool HasStock(int kind);
// The stock's place; false for a kind without a stock.
bool StockPosition(int kind, int* x, int* y);
// Bytes of the kind's save buffer, its common record included; 0 for
// another number.
int SaveSize(int kind);

}  // namespace sol
