#pragma once
// The declarative rules of a solitaire pile, on ranks and suits alone: what a
// pile may hold, how cards build on it, what starts it when empty, what may
// be lifted from it and where its cards may go. The piles on the table and
// the autoplay's search both decide with these functions.
#include <cstdint>

namespace sol {

// Pile types.
enum PileType : int { TABLEAU = 0, FOUNDATION = 1, WASTE = 2, RESERVE_PILE = 3, RESERVE_CELL = 4 };

// Build rules: how a card goes on the pile's top card.
enum BuildRule : int {
    BUILD_NOTHING = 0,
    BUILD_UP = 1,
    BUILD_DOWN = 2,
    BUILD_UP_OR_DOWN = 3,
    BUILD_UP_SUIT = 4,
    BUILD_DOWN_SUIT = 5,
    BUILD_UP_OTHER_COLOUR = 6,
    BUILD_DOWN_OTHER_COLOUR = 7,
    BUILD_DOWN_OTHER_SUIT = 8,
    BUILD_UP_OR_DOWN_OTHER_COLOUR = 9,
    BUILD_ANY = 10,
};

// What an empty pile takes.
enum EmptyRule : int { EMPTY_NOTHING = 0, EMPTY_ACE = 1, EMPTY_KING = 2, EMPTY_RANK = 3, EMPTY_ANY = 4 };

// What may be lifted with the cards on it (the top card alone is always
// governed by the take rule). PICK_ANY_ALONE: any card of the pile, lifted
// without the cards on it (a row whose cards are played from where they
// lie, leaving gaps).
enum PickUpRule : int { PICK_TOP = 0, PICK_RUN_BASE = 1, PICK_RUN = 2, PICK_ANY_FACE_UP = 3, PICK_ANY_ALONE = 4 };

// Where the pile's cards may go.
enum TakeRule : int { TAKE_FREE = 0, TAKE_TO_FOUNDATION = 1, TAKE_NEVER = 2 };

// Spreads of a pile (as the table's hands): down, right, or stacked.
enum Spread : int { SPREAD_DOWN_17 = 0, SPREAD_RIGHT_20 = 1, SPREAD_NONE = -1 };

struct PileRules {
    int type = TABLEAU;
    int capacity = 0;
    int build = BUILD_NOTHING;
    int step = 1;
    int wrap = 0;
    int empty = EMPTY_NOTHING;
    int emptyRank = 0;   // for EMPTY_RANK; 0 any rank
    int pickUp = PICK_TOP;
    int take = TAKE_FREE;
    int stockOnly = 0;   // takes only the cards the stock turns onto it
};

// Suits 0 and 1 are colour 1, suits 2 and 3 colour 2.
inline int Colour(int suit) { return suit < 2 ? 1 : 2; }

// rank is top + step, or with wrap top + step = rank + 13.
bool IsUp(int step, int wrap, int topRank, int rank);
// rank is top - step, or with wrap top - step + 13 = rank.
bool IsDown(int step, int wrap, int topRank, int rank);
// Whether the card may lie on the top card by the pile's build rule.
bool Follows(const PileRules& rules, int topRank, int topSuit, int rank, int suit);
// Whether an empty pile takes the card (aces rank 1, or 14 when high).
bool AcceptsOnEmpty(const PileRules& rules, int rank);

}  // namespace sol
