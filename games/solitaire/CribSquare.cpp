#include "games/solitaire/CribSquare.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolStock.h"
#include "table/BoardRoom.h"

using namespace sol;

namespace {
int HandCell(int h, int k) { return h < 4 ? 4 * h + k : h - 4 + 4 * k; }
int CountingValue(int rank) { return rank > 10 ? 10 : rank; }
}  // namespace

void CribSquareHand::Init(int i) {
    static const int kCellX[4] = {70, 150, 230, 310};
    static const int kCellY[4] = {14, 105, 196, 287};
    SolPileSpec s;
    if (i < CribSquare::kCells) {
        s.x = kCellX[i % 4];
        s.y = kCellY[i / 4];
        s.spread = SPREAD_NONE;
        s.capacity = 1;
        s.build = BUILD_ANY;
        s.empty = EMPTY_ANY;
        s.take = TAKE_NEVER;
    } else if (i == CribSquare::kCurrent) {
        s.type = RESERVE_PILE;
        s.x = 422;
        s.y = 99;
        s.spread = SPREAD_NONE;
        s.capacity = 1;
        s.build = BUILD_ANY;
        s.empty = EMPTY_ANY;
    } else {
        s.type = WASTE;
        s.x = 464;
        s.y = 224;
        s.capacity = CribSquare::kWasteCapacity;
        s.build = BUILD_ANY;
        s.empty = EMPTY_ANY;
        s.take = TAKE_NEVER;
    }
    Apply(i, s);
}

void CribSquareHand::Remove(SolCard* card) {
    SolHand::Remove(card);
    Solitaire_Game* game = GetGame();
    if (game && !game->undoing && GetId() == CribSquare::kCurrent && game->GetStock()) {
        game->GetStock()->Turn();
        game->GetStock()->Redraw();
    }
}

void CribSquare::ReadOptions() {
    noWastePile_ = ReadOptionBit(0);
    stockTurnCount = 1;
    stockSize = 52;
}

void CribSquare::ApplyWasteOption() {
    if (SolHand* waste = Pile(kWaste)) {
        waste->ShowOutline(!noWastePile_);
        waste->Rules().empty = noWastePile_ ? EMPTY_NOTHING : EMPTY_ANY;
    }
}

void CribSquare::CreatePiles() {
    CreatePilesOf<CribSquareHand>();
    ApplyWasteOption();
}

void CribSquare::AfterDeal() {
    SolHand* current = Pile(kCurrent);
    if (GetStock())
        GetStock()->Turn();
    if (SolCard* card = current ? current->Top() : nullptr) {
        card->SetPosition(current->GetNextX(), current->GetNextY());
        card->ShowFace();
    }
    dealing = 0;
    if (GetStock())
        GetStock()->Redraw();
    ClockMark(1);
}

int CribSquare::FindFoundationFor(SolCard* card) {
    SolHand* waste = Pile(kWaste);
    if (card && card->GetPile() == Pile(kCurrent) && !noWastePile_ && waste && waste->Count() < kWasteCapacity)
        return kWaste;
    return -1;
}

bool CribSquare::MovesAvailable() {
    for (int i = 0; i < kCells; ++i)
        if (Pile(i) && Pile(i)->Count() == 0)
            return true;
    return false;
}

void CribSquare::CheckEnd() {
    BoardRoom::EnableSaveMenu(1);
    if (MovesAvailable())
        return;
    ClockMark(0);
    gameOver = 1;
    GoTo(IsWon() ? SOL_WON : SOL_OVER);
}

bool CribSquare::IsWon() {
    if (!gameOver)
        return false;
    if (GetStock())
        GetStock()->Turn();
    SetFoundationCount(Score());
    return GetFoundationCount() > 74;
}

bool CribSquare::Hand(int h, HandCards* hand, int cell, const SolCard* card) {
    hand->n = 0;
    for (int k = 0; k < 4; ++k) {
        int i = HandCell(h, k);
        const SolCard* c = i == cell ? card : Pile(i)->Top();
        if (!c)
            return false;
        hand->rank[hand->n] = c->GetRank();
        hand->suit[hand->n] = c->GetSuit();
        ++hand->n;
    }
    if (gameOver) {
        SolCard* starter = Pile(kCurrent)->Top();
        if (!starter)
            return false;
        hand->rank[4] = starter->GetRank();
        hand->suit[4] = starter->GetSuit();
        hand->n = 5;
    }
    return true;
}

int CribSquare::ScoreFifteens(const HandCards& h) {
    int score = 0;
    for (int mask = 1; mask < (1 << h.n); ++mask) {
        int cards = 0, sum = 0;
        for (int i = 0; i < h.n; ++i)
            if (mask & (1 << i)) {
                ++cards;
                sum += CountingValue(h.rank[i]);
            }
        if (cards >= 2 && sum == 15)
            score += 2;
    }
    return score;
}

int CribSquare::ScorePairs(const HandCards& h) {
    int counts[14] = {};
    for (int i = 0; i < h.n; ++i)
        ++counts[h.rank[i]];
    int score = 0;
    for (int r = 1; r <= 13; ++r) {
        if (counts[r] >= 4)
            return 12;
        if (counts[r] == 3)
            score += 6;
        else if (counts[r] == 2)
            score += 2;
    }
    return score;
}

bool CribSquare::IsRun(const int* values, int count) {
    int sum = 0, smallest = 99;
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j)
            if (values[i] == values[j])
                return false;
        sum += values[i];
        smallest = values[i] < smallest ? values[i] : smallest;
    }
    int want = count == 3 ? 3 : count == 4 ? 6 : count == 5 ? 10 : -1;
    return sum - count * smallest == want;
}

int CribSquare::ScoreRuns(const HandCards& h) {
    if (h.n == 5 && IsRun(h.rank, 5))
        return 5;
    for (int size = 4; size >= 3; --size) {
        int score = 0;
        for (int mask = 1; mask < (1 << h.n); ++mask) {
            int values[5], n = 0;
            for (int i = 0; i < h.n; ++i)
                if (mask & (1 << i))
                    values[n++] = h.rank[i];
            if (n == size && IsRun(values, n))
                score += size;
        }
        if (score > 0)
            return score;
    }
    return 0;
}

int CribSquare::ScoreFlush(const HandCards& h) {
    bool four = h.suit[1] == h.suit[0] && h.suit[2] == h.suit[0] && h.suit[3] == h.suit[0];
    if (h.n == 5 && four && h.suit[4] == h.suit[0])
        return 5;
    return four ? 4 : 0;
}

int CribSquare::ScoreNobs(const HandCards& h) {
    if (h.n < 5)
        return 0;
    for (int i = 0; i < 4; ++i)
        if (h.rank[i] == 11 && h.suit[i] == h.suit[4])
            return 1;
    return 0;
}

int CribSquare::HandScore(const HandCards& h, bool withNobs) {
    return ScoreFifteens(h) + ScorePairs(h) + ScoreRuns(h) + ScoreFlush(h) + (withNobs ? ScoreNobs(h) : 0);
}

int CribSquare::Score() {
    if (IsPreGame())
        return 0;
    int score = 0;
    HandCards hand;
    for (int h = 0; h < kHands; ++h)
        if (Hand(h, &hand))
            score += HandScore(hand, gameOver != 0);
    return score;
}

const SaveLayout* CribSquare::SaveLayout() {
    static const SaveGroup kGroups[3] = {{0, kCells, 0, 1}, {kCurrent, 1, 16, 1}, {kWaste, 1, 17, 4}};
    static const sol::SaveLayout kLayout{kGroups, 3, 18, 24, 96};
    return &kLayout;
}

void CribSquare::Relayout() {
    Solitaire_Game::Relayout();
    if (IsPreGame())
        ApplyWasteOption();
}

int CribSquare::PlanPlay(SolPlay* plays, int max) {
    SolHand* current = Pile(kCurrent);
    SolCard* card = current ? current->Top() : nullptr;
    if (max < 1 || !card || gameOver)
        return 0;
    // A full hand counts what it scores; a part hand what the card adds to
    // the cards already there (a pair, fifteen, or a near rank).
    int best = -1, bestValue = -1;
    for (int i = 0; i < kCells; ++i) {
        if (Pile(i)->Count() > 0)
            continue;
        int value = 0;
        for (int h : {i / 4, 4 + i % 4}) {
            HandCards hand;
            if (Hand(h, &hand, i, card)) {
                value += 3 * HandScore(hand, false);
                continue;
            }
            for (int k = 0; k < 4; ++k) {
                SolCard* c = Pile(HandCell(h, k))->Top();
                if (!c)
                    continue;
                int d = c->GetRank() - card->GetRank();
                value += d == 0 ? 4 : (d == 1 || d == -1) ? 2 : 0;
                value += CountingValue(c->GetRank()) + CountingValue(card->GetRank()) == 15 ? 3 : 0;
            }
        }
        if (value > bestValue) {
            bestValue = value;
            best = i;
        }
    }
    if (best < 0)
        return 0;
    if (bestValue <= 1 && FindFoundationFor(card) >= 0) {
        plays[0] = PlayRightClick(card);
        return 1;
    }
    plays[0] = PlayDrag(card, Pile(best));
    return 1;
}
