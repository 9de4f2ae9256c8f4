/*
 * Lays out seven columns and four foundations, deals the columns unevenly and looks for remaining
 * moves. Init sets the default building rule, which ApplyOptions then replaces to suit the option.
 */
#include "games/solitaire/Yukon.h"

#include "games/solitaire/SolCard.h"

using namespace sol;

void YukonHand::Init(int i) {
    static const int kColumnX[Yukon::kColumns] = {71, 133, 195, 257, 319, 381, 443};
    static const int kFoundationY[4] = {38, 121, 204, 287};
    SolPileSpec s;
    if (i < Yukon::kColumns) {
        s.x = kColumnX[i];
        s.y = 21;
        s.capacity = 22;
        s.build = BUILD_DOWN_OTHER_SUIT;
        s.empty = EMPTY_KING;
        s.pickUp = PICK_ANY_FACE_UP;
        s.faceDown = i;
        // Column 0 has one card and column i has i + 5, so 1 + 6 + 7 + 8 + 9 + 10 + 11 = 52.
        s.faceUp = i == 0 ? 1 : 5;
        s.outline = false;
    } else {
        s = SuitFoundationSpec(531, kFoundationY[i - Yukon::kFirstFoundation], SPREAD_NONE);
    }
    Apply(i, s);
}

void Yukon::ApplyOptions() {
    for (int c = 0; c < kColumns; ++c)
        if (SolHand* pile = Pile(c))
            pile->Rules().build = alternating_ ? BUILD_DOWN_OTHER_COLOUR : BUILD_DOWN_OTHER_SUIT;
}

int Yukon::NextDealPile(int i) {
    if (i < kColumns - 1)
        return i + 1;
    // Columns fill from left to right, so a new round starts at the first short one: round 7
    // begins at column 2, as column 1 is full with six.
    for (int c = 0; c < kColumns; ++c)
        if (SolHand* pile = Pile(c))
            if (pile->Count() < pile->FaceDownCount() + pile->FaceUpCount())
                return c;
    return kColumns - 1;
}


bool Yukon::MovesAvailable() {
    if (TopGoesTo(0, kColumns, kFirstFoundation, 4))
        return true;
    bool emptyColumn = false;
    for (int c = 0; c < kColumns; ++c)
        emptyColumn = emptyColumn || Pile(c)->Count() == 0;
    for (int c = 0; c < kColumns; ++c) {
        SolHand* pile = Pile(c);
        // Cards below the top are tried too, because a face-up card moves together with those on
        // it.
        for (int j = 0; j < pile->Count(); ++j) {
            SolCard* card = pile->CardAt(j);
            if (!card->IsFaceUp())
                continue;
            if (emptyColumn && card->GetRank() == 13)
                return true;
            for (int to = 0; to < kColumns; ++to)
                if (to != c && Pile(to)->Count() > 0 && WouldAccept(Pile(to), card))
                    return true;
        }
    }
    return false;
}
