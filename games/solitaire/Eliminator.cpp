/*
 * Lays out four columns, an optional one-card reserve and eight foundations, and scores the
 * result. Init gives the piles the rules for both options off; ApplyOptions then sets the
 * foundations' build rule and opens or closes the reserve. The reserve also has its own accept
 * rule, which asks the game whether it is in use.
 */
#include "games/solitaire/Eliminator.h"

#include "games/solitaire/SolCard.h"

using namespace sol;

void EliminatorHand::Init(int i) {
    static const int kColumnX[Eliminator::kColumns] = {86, 157, 228, 299};
    SolPileSpec s;
    if (i < Eliminator::kColumns) {
        s.x = kColumnX[i];
        s.y = 40;
        s.capacity = 13;
        s.take = TAKE_TO_FOUNDATION;
        s.faceUp = 13;
        s.outline = false;
    } else if (i == Eliminator::kReserve) {
        s = CellSpec(191, 320);
        s.spread = SPREAD_NONE;
        s.spreadOnAdd = 0;
        s.empty = EMPTY_NOTHING;
        s.take = TAKE_TO_FOUNDATION;
    } else {
        int f = i - Eliminator::kFirstFoundation;
        // Foundations fill two columns from left to right: f = 5 lands at x 495, y 40 + 85 * 2 =
        // 210. As ranks wrap and may turn back, one pile has room for the whole deck.
        s = StackedSpec(FOUNDATION, f % 2 ? 495 : 419, 40 + 85 * (f / 2), 52);
        s.build = BUILD_UP_OR_DOWN;
        s.wrap = 1;
        s.empty = EMPTY_ANY;
    }
    Apply(i, s);
}

bool EliminatorHand::CanAccept(SolCard* card) {
    if (GetId() != Eliminator::kReserve)
        return SolHand::CanAccept(card);
    if (!card || !static_cast<Eliminator*>(game_)->UsesReserve())
        return false;
    // The empty reserve takes a card from anywhere, a column's included.
    return Count() == 0 ? !card->HasGroup() : SolHand::CanAccept(card);
}

void Eliminator::ReadOptions() {
    alternateColours_ = ReadOptionBit(0);
    useReserve_ = ReadOptionBit(1);
}

void Eliminator::ApplyOptions() {
    for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f)
        if (SolHand* pile = Pile(f))
            pile->Rules().build = alternateColours_ ? BUILD_UP_OR_DOWN_OTHER_COLOUR : BUILD_UP_OR_DOWN;
    if (SolHand* reserve = Pile(kReserve)) {
        reserve->ShowOutline(useReserve_ != 0);
        reserve->Rules().empty = useReserve_ ? EMPTY_ANY : EMPTY_NOTHING;
    }
}


bool Eliminator::MovesAvailable() {
    SolHand* reserve = Pile(kReserve);
    // An empty reserve in use can take a column's exposed card, so the game is not yet stuck.
    if (useReserve_ && reserve && reserve->Count() == 0)
        return true;
    return TopGoesTo(0, kColumns + 1, kFirstFoundation, kFoundations);
}

int Eliminator::Score() {
    int score = GetFoundationCount();
    if (!IsWon())
        return score;
    // The bonus waits for the win, since foundations not yet started would otherwise earn points
    // during play. A win on five foundations scores 52 + 3 * 10 = 82.
    for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f)
        if (Pile(f) && Pile(f)->Count() == 0)
            score += 10;
    return score;
}
