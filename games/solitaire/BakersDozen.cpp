/*
 * Places the thirteen columns and four foundations, sets how the deal turns its cards and, once
 * the deal ends, sinks the face-up kings. Cards go round the columns until column 12 holds four,
 * and AfterDeal then reorders the columns before it calls ClockMark. Play can go on while a
 * column's top card fits a foundation or a column.
 */
#include "games/solitaire/BakersDozen.h"

#include "games/solitaire/SolCard.h"

using namespace sol;

void BakersHand::Init(int i) {
    static const int kColumnX[BakersDozen::kColumns] = {73, 133, 194, 253, 314, 373, 434, 97, 156, 217, 277, 337, 397};
    SolPileSpec s;
    if (i < BakersDozen::kColumns) {
        s.x = kColumnX[i];
        s.y = i < 7 ? 16 : 213;
        s.capacity = 11;
        s.build = BUILD_DOWN;
        s.faceDown = 1;
        s.outline = false;
    } else {
        static const int kFoundationY[4] = {16, 110, 209, 307};
        s = SuitFoundationSpec(512, kFoundationY[i - BakersDozen::kFirstFoundation], SPREAD_NONE);
    }
    Apply(i, s);
}

void BakersDozen::ApplyOptions() {
    for (int c = 0; c < kColumns; ++c)
        if (SolHand* pile = Pile(c))
            pile->SetDealCounts(twoFaceDown_ ? 2 : 1, twoFaceDown_ ? 2 : 3);
}

void BakersDozen::KingsToTheBottom(int column) {
    SolHand* pile = Pile(column);
    if (!pile)
        return;
    // Moving the king at j to the front shifts only the cards below j, so the next index is still
    // an unvisited card. Column 5, K, 9, K becomes K, 5, 9, K at j = 1, and at j = 3 the second
    // king goes beneath the first.
    for (int j = 0; j < pile->Count(); ++j) {
        SolCard* card = pile->CardAt(j);
        if (!card || !card->IsFaceUp() || card->GetRank() != 13)
            continue;
        pile->kelList::Remove(card);
        pile->AddToFront(card);
        for (int k = 0; k < pile->Count(); ++k) {
            pile->CardAt(k)->SetPriority(k + 5);
            pile->CardAt(k)->SetPosition(pile->OutlineX(), pile->OutlineY() + 17 * k);
        }
    }
    // A card dealt face down that ends on top shows, as an uncovered card.
    if (SolCard* top = pile->Top())
        top->ShowFace();
}

void BakersDozen::AfterDeal() {
    for (int c = 0; c < kColumns; ++c)
        KingsToTheBottom(c);
    ClockMark(1);
}


bool BakersDozen::MovesAvailable() {
    return TopGoesTo(0, kColumns, kFirstFoundation, 4) || TopGoesTo(0, kColumns, 0, kColumns);
}
