/*
 * Lays out two banks of rows and the foundations, then lets the options replace the rule for empty
 * piles on the piles already created.
 */
#include "games/solitaire/Fortress.h"

#include "games/solitaire/SolCard.h"

using namespace sol;

void FortressHand::Init(int i) {
    static const int kY[5] = {9, 88, 167, 246, 325};
    static const int kFoundationY[4] = {23, 117, 213, 307};
    SolPileSpec s;
    if (i < Fortress::kRows) {
        // Rows 0 to 4 form the left bank and 5 to 9 the right. Rows 0 and 5 are the long ones: 2 *
        // 6 + 8 * 5 = 52.
        s.x = i == 0 ? 122 : i < 5 ? 134 : 408;
        s.y = kY[i % 5];
        s.spread = SPREAD_RIGHT_20;
        s.spreadStep = 12;
        s.capacity = 13;
        s.build = BUILD_UP_OR_DOWN;
        s.wrap = 1;
        s.empty = EMPTY_ANY;
        s.faceUp = i % 5 == 0 ? 6 : 5;
    } else {
        s = SuitFoundationSpec(340, kFoundationY[i - Fortress::kFirstFoundation], SPREAD_NONE);
        s.wrap = 1;
        s.empty = EMPTY_RANK;
        s.firstCardSetsBase = true;
    }
    Apply(i, s);
}

void Fortress::ReadOptions() {
    acesOnly_ = ReadOptionBit(0);
    kingsOnly_ = ReadOptionBit(1);
}

void Fortress::CreatePiles() {
    CreatePilesOf<FortressHand>();
    SetFoundationBaseRank(0);
}

// Overwrites the empty rule set by Init, so it has an effect only once the piles exist; a missing
// pile is skipped.
void Fortress::ApplyOptions() {
    for (int i = 0; i < kFirstFoundation + 4; ++i)
        if (SolHand* pile = Pile(i))
            pile->Rules().empty = i < kRows ? (kingsOnly_ ? EMPTY_KING : EMPTY_ANY) : acesOnly_ ? EMPTY_ACE : EMPTY_RANK;
}


bool Fortress::MovesAvailable() {
    return TopGoesTo(0, kRows, kFirstFoundation, 4) || TopGoesTo(0, kRows, 0, kRows);
}
