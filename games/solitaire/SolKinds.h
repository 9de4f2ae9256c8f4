#pragma once
// The thirty solitaire kinds (100 "Aces Up" to 129 "Yukon"): how many piles
// each lays out, which have a stock and where it lies, how large a saved
// game of each is, and the class that plays it where one exists.
class Solitaire_Game;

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

// A new game object of the kind, null when the kind has no class yet.
Solitaire_Game* MakeGame(int kind);
bool KindExists(int kind);

}  // namespace sol
