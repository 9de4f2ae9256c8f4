/*
 * Lays out eight rows in two banks of four with the foundations between them, and deals the aces
 * home before the rest. The deal runs from foundation 11 down to 8, then round rows 0 to 7 until
 * row 7 has six cards, so PrepareDeck has to put the aces where the deal begins.
 */
#include "games/solitaire/BelCastle.h"

#include "games/solitaire/SolCard.h"

using namespace sol;

void BelCastleHand::Init(int i) {
    static const int kY[4] = {26, 118, 215, 314};
    SolPileSpec s;
    if (i < BelCastle::kRows) {
        s.x = i < 4 ? 92 : 393;
        s.y = kY[i % 4];
        s.spread = SPREAD_RIGHT_20;
        s.capacity = 13;
        s.build = BUILD_DOWN;
        s.empty = EMPTY_KING;
    } else {
        s = SuitFoundationSpec(319, kY[i - BelCastle::kFirstFoundation], SPREAD_NONE);
        s.build = BUILD_UP;
    }
    Apply(i, s);
}

void BelCastle::ApplyOptions() {
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
        if (SolHand* pile = Pile(f))
            pile->Rules().build = inSuit_ ? BUILD_UP_SUIT : BUILD_UP;
}

void BelCastle::PrepareDeck() {
    // The aces go where the deal starts, the ace of suit 3 dealt first.
    SolCard* aces[4] = {};
    // The aces are collected first and moved in a second pass, since moving one inside this loop
    // would shift the indexes still to be read.
    for (int i = 0; i < GetDeck()->Count(); ++i)
        if (SolCard* c = Card(i); c && c->GetRank() == 1)
            aces[c->GetSuit() & 3] = c;
    for (SolCard* ace : aces)
        if (ace)
            GetDeck()->MoveToEnd(ace);
    // The deal, not the player, brings the four aces home, so they are counted here for the win
    // test to reach 52.
    SetFoundationCount(4);
}

int BelCastle::NextDealPile(int i) {
    if (i > kFirstFoundation)
        return i - 1;
    if (i == kFirstFoundation)
        return 0;
    return (i + 1) % kRows;
}


bool BelCastle::MovesAvailable() {
    return TopGoesTo(0, kRows, kFirstFoundation, 4) || TopGoesTo(0, kRows, 0, kRows);
}
