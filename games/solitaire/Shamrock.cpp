/*
 * Places the fans and foundations, steers the uneven deal and keeps the foundations' common
 * starting rank in step with undo.
 */
#include "games/solitaire/Shamrock.h"

#include "games/solitaire/SolCard.h"

using namespace sol;

void ShamrockHand::Init(int i) {
    SolPileSpec s;
    if (i < Shamrock::kFans) {
        // Rows of 4, 5, 5 and 4 fans.
        int row = i < 4 ? 0 : i < 9 ? 1 : i < 14 ? 2 : 3;
        int first = row == 0 ? 0 : row == 1 ? 4 : row == 2 ? 9 : 14;
        s.x = 30 + 95 * (i - first);
        s.y = 29 + 82 * row;
        s.spread = SPREAD_RIGHT_20;
        s.spreadStep = 12;
        s.capacity = 3;
        s.build = BUILD_UP_OR_DOWN;
        s.wrap = 1;
        // Seventeen fans of three and this single card make up the 52.
        s.faceUp = i == 13 ? 1 : 3;
        s.outline = false;
    } else {
        s = SuitFoundationSpec(519, 29 + 82 * (i - Shamrock::kFirstFoundation), SPREAD_NONE);
        s.wrap = 1;
        s.empty = EMPTY_RANK;
        s.firstCardSetsBase = true;
    }
    Apply(i, s);
}

void Shamrock::CreatePiles() {
    CreatePilesOf<ShamrockHand>();
    SetFoundationBaseRank(0);
}

void Shamrock::ApplyOptions() {
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
        if (SolHand* pile = Pile(f))
            pile->Rules().empty = acesOnly_ ? EMPTY_ACE : EMPTY_RANK;
}

int Shamrock::NextDealPile(int i) {
    if (i == kFans - 1)
        return 0;
    // Fan 13 is passed over once it has its one card, so the second and third rounds go from 12 to
    // 14.
    if (i == 12)
        return Pile(13)->Count() > 0 ? 14 : 13;
    return i + 1;
}


bool Shamrock::MovesAvailable() {
    return TopGoesTo(0, kFans, kFirstFoundation, 4) || TopGoesTo(0, kFans, 0, kFans);
}

void Shamrock::Undo() {
    Solitaire_Game::Undo();
    // The starting rank holds while a foundation still has a card; once undo has emptied all four
    // it is cleared, so that the next first card sets it anew.
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
        if (Pile(f)->Count() > 0)
            return;
    SetFoundationBaseRank(0);
}
