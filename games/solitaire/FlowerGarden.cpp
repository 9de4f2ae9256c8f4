/*
 * Lays out the beds, the bouquet and the foundations, steers the deal and looks for a remaining
 * move. The bed size chosen by the option decides both when the deal turns to the bouquet and when
 * it is complete.
 */
#include "games/solitaire/FlowerGarden.h"

#include "games/solitaire/SolCard.h"

using namespace sol;

void FlowerHand::Init(int i) {
    static const int kBedX[Flower::kBeds] = {91, 157, 223, 290, 356, 422};
    static const int kFoundationY[4] = {26, 115, 205, 295};
    SolPileSpec s;
    if (i < Flower::kBeds) {
        s.x = kBedX[i];
        s.y = 26;
        s.capacity = 14;
        s.build = BUILD_DOWN;
        s.wrap = 1;
        s.empty = EMPTY_ANY;
        s.faceUp = 5;
    } else if (i == Flower::kBouquet) {
        s.type = RESERVE_CELL;
        s.x = 5;
        s.y = 300;
        s.spread = SPREAD_RIGHT_20;
        s.capacity = 22;
        s.empty = EMPTY_ANY;
        s.pickUp = PICK_ANY_ALONE;
        s.faceUp = 22;
    } else {
        s = SuitFoundationSpec(496, kFoundationY[i - Flower::kFirstFoundation], SPREAD_NONE);
    }
    Apply(i, s);
}

bool Flower::IsDealComplete(SolHand* pile) {
    return pile && pile->GetId() == kBouquet && pile->Count() == 52 - kBeds * BedCards();
}

// The deal goes round the beds, so once the last bed is full the others are too, and every later
// card goes to the bouquet.
int Flower::NextDealPile(int i) {
    if (i == kBouquet || Pile(kBeds - 1)->Count() == BedCards())
        return kBouquet;
    return (i + 1) % kBeds;
}


bool Flower::MovesAvailable() {
    if (TopGoesTo(0, kBeds, kFirstFoundation, 4) || TopGoesTo(0, kBeds, 0, kBeds))
        return true;
    SolHand* bouquet = Pile(kBouquet);
    // The test above covers the beds' top cards. A bouquet card need not be on top to be played,
    // so each one is tried.
    for (int j = 0; bouquet && j < bouquet->Count(); ++j)
        for (int to = 0; to < kFirstFoundation + 4; ++to)
            if (WouldAccept(Pile(to), bouquet->CardAt(j)))
                return true;
    return false;
}
