#include "games/solitaire/PokrSquare.h"

#include <algorithm>

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolStock.h"
#include "table/BoardRoom.h"

using namespace sol;

namespace {
// Cell k of line l: rows 0-4, then columns 0-4.
int LineCell(int line, int k) { return line < 5 ? 5 * line + k : line - 5 + 5 * k; }
}  // namespace

void PokrSquareHand::Init(int i) {
    SolPileSpec s;
    if (i < PokrSquare::kCells) {
        s.x = 70 + 65 * (i % 5);
        s.y = 10 + 79 * (i / 5);
        s.capacity = 1;
        s.build = BUILD_ANY;
        s.empty = EMPTY_ANY;
        s.take = TAKE_NEVER;
    } else if (i == PokrSquare::kCurrent) {
        s.type = RESERVE_PILE;
        s.x = 422;
        s.y = 105;
        s.spread = SPREAD_NONE;
        s.spreadOnAdd = 0;
        s.capacity = 1;
        s.build = BUILD_ANY;
        s.empty = EMPTY_ANY;
    } else {
        s.type = WASTE;
        s.x = 464;
        s.y = 220;
        s.capacity = PokrSquare::kWasteCapacity;
        s.build = BUILD_ANY;
        s.empty = EMPTY_ANY;
        s.take = TAKE_NEVER;
    }
    Apply(i, s);
}

void PokrSquareHand::Remove(SolCard* card) {
    SolHand::Remove(card);
    PokrSquare* game = static_cast<PokrSquare*>(GetGame());
    if (game && !game->undoing && GetId() == PokrSquare::kCurrent && game->CellsLeft() && game->GetStock())
        game->GetStock()->Turn();
}

void PokrSquare::ReadOptions() {
    noWastePile_ = ReadOptionBit(0);
    stockTurnCount = 1;
    stockSize = 52;
}

void PokrSquare::ApplyWasteOption() {
    if (SolHand* waste = Pile(kWaste)) {
        waste->ShowOutline(!noWastePile_);
        waste->Rules().empty = noWastePile_ ? EMPTY_NOTHING : EMPTY_ANY;
    }
}

void PokrSquare::CreatePiles() {
    CreatePilesOf<PokrSquareHand>();
    ApplyWasteOption();
}

void PokrSquare::AfterDeal() {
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

int PokrSquare::FindFoundationFor(SolCard* card) {
    SolHand* waste = Pile(kWaste);
    if (card && card->GetPile() == Pile(kCurrent) && !noWastePile_ && waste && waste->Count() < kWasteCapacity)
        return kWaste;
    return -1;
}

bool PokrSquare::CellsLeft() {
    for (int i = 0; i < kCells; ++i)
        if (Pile(i) && Pile(i)->Count() == 0)
            return true;
    return false;
}

bool PokrSquare::MovesAvailable() { return CellsLeft(); }

void PokrSquare::CheckEnd() {
    BoardRoom::EnableSaveMenu(1);
    if (MovesAvailable())
        return;
    ClockMark(0);
    SetFoundationCount(Score());
    gameOver = 1;
    GoTo(IsWon() ? SOL_WON : SOL_OVER);
}

int PokrSquare::LinePoints(const int* ranks, const int* suits) {
    int r[5];
    std::copy(ranks, ranks + 5, r);
    std::sort(r, r + 5, [](int a, int b) { return a > b; });
    bool flush = true;
    for (int k = 1; k < 5; ++k)
        flush = flush && suits[k] == suits[0];
    bool descending = true;
    for (int k = 1; k < 5; ++k)
        descending = descending && r[k] == r[k - 1] - 1;
    bool broadway = r[0] == 13 && r[1] == 12 && r[2] == 11 && r[3] == 10 && r[4] == 1;
    bool straight = descending || broadway;
    int counts[14] = {};
    for (int v : r)
        ++counts[v];
    int pairs = 0, threes = 0, fours = 0;
    for (int c : counts) {
        pairs += c == 2 ? 1 : 0;
        threes += c == 3 ? 1 : 0;
        fours += c == 4 ? 1 : 0;
    }
    if (flush && straight && r[0] == 13 && r[4] == 1)
        return 100;
    if (flush && straight)
        return 60;
    if (fours)
        return 30;
    if (threes && pairs)
        return 20;
    if (flush)
        return 10;
    if (straight)
        return 25;
    if (threes)
        return 15;
    if (pairs == 2)
        return 5;
    if (pairs == 1)
        return 2;
    return 0;
}

int PokrSquare::LineWith(int line, int cell, const SolCard* card) {
    int ranks[5], suits[5];
    for (int k = 0; k < 5; ++k) {
        int i = LineCell(line, k);
        const SolCard* c = i == cell ? card : Pile(i)->Top();
        if (!c)
            return -1;
        ranks[k] = c->GetRank();
        suits[k] = c->GetSuit();
    }
    return LinePoints(ranks, suits);
}

int PokrSquare::Score() {
    if (IsPreGame())
        return 0;
    int score = 0;
    for (int line = 0; line < 10; ++line)
        score += std::max(0, LineWith(line, -1, nullptr));
    return score;
}

const SaveLayout* PokrSquare::SaveLayout() {
    static const SaveGroup kGroups[3] = {{0, kCells, 0, 1}, {kCurrent, 1, 25, 1}, {kWaste, 1, 26, 5}};
    static const sol::SaveLayout kLayout{kGroups, 3, 27, 32, 140};
    return &kLayout;
}

void PokrSquare::Relayout() {
    Solitaire_Game::Relayout();
    if (IsPreGame())
        ApplyWasteOption();
}

int PokrSquare::PlanPlay(SolPlay* plays, int max) {
    SolHand* current = Pile(kCurrent);
    SolCard* card = current ? current->Top() : nullptr;
    if (max < 1 || !card)
        return 0;
    // Ranks gather in rows, suits in columns; a full line counts its points.
    int best = -1, bestValue = -1;
    for (int i = 0; i < kCells; ++i) {
        if (Pile(i)->Count() > 0)
            continue;
        int row = i / 5, column = 5 + i % 5;
        int value = 0;
        for (int k = 0; k < 5; ++k) {
            SolCard* r = Pile(LineCell(row, k))->Top();
            SolCard* c = Pile(LineCell(column, k))->Top();
            value += r && r->GetRank() == card->GetRank() ? 6 : 0;
            value += c && c->GetSuit() == card->GetSuit() ? 3 : 0;
            value -= c && c->GetSuit() != card->GetSuit() ? 1 : 0;
        }
        value += 4 * std::max(0, LineWith(row, i, card)) + 4 * std::max(0, LineWith(column, i, card));
        if (value > bestValue) {
            bestValue = value;
            best = i;
        }
    }
    if (best < 0)
        return 0;
    if (bestValue <= 0 && FindFoundationFor(card) >= 0) {
        plays[0] = PlayRightClick(card);
        return 1;
    }
    plays[0] = PlayDrag(card, Pile(best));
    return 1;
}
