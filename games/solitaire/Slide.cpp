/*
 * Plays a grid of one-card slots, where the turned card is dropped into an empty slot or slid into
 * a row from either side. Drop, FinishAutoMove and SlideRow share one pattern: set compoundMove,
 * move the cards, advance the move counter, then let RemoveTriples send three of a rank in a
 * column to the foundations as a further counted step. Taking the turned card makes
 * SlideHand::Remove turn the next one. For the autoplayer, PlanPlay tries the same drops and
 * slides on a copy of the ranks.
 */
#include "games/solitaire/Slide.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolStock.h"

using namespace sol;

namespace {
const int kSlotX[Slide::kColumns] = {78, 137, 197, 257, 317, 377};
const int kSlotY[Slide::kRows] = {6, 86, 166, 245};
constexpr int kAcross = 12;
}  // namespace

void SlideHand::Init(int i) {
    SolPileSpec s;
    s.spread = SPREAD_NONE;
    s.spreadOnAdd = 0;
    s.build = BUILD_ANY;
    s.empty = EMPTY_ANY;
    if (i < Slide::kSlots) {
        // Slots are numbered row by row: slot 8 is column 8 % 6 = 2 and row 8 / 6 = 1, at 197, 86.
        s.x = kSlotX[i % Slide::kColumns];
        s.y = kSlotY[i / Slide::kColumns];
        s.capacity = 1;
        s.take = TAKE_NEVER;
        s.faceUp = 1;
    } else if (i == Slide::kTurned) {
        s.type = RESERVE_PILE;
        s.x = 475;
        s.y = 313;
        s.capacity = 1;
    } else if (i == Slide::kWaste) {
        s.type = WASTE;
        s.x = 67;
        s.y = 325;
        s.spread = SPREAD_RIGHT_20;
        s.spreadStep = kAcross;
        s.spreadOnAdd = 1;
        s.capacity = 52;
        s.take = TAKE_NEVER;
        s.outline = false;
    } else {
        s.type = FOUNDATION;
        s.x = 475;
        s.y = 11 + 20 * (i - Slide::kFirstFoundation);
        s.spread = SPREAD_RIGHT_20;
        s.spreadStep = kAcross;
        s.spreadOnAdd = 1;
        s.capacity = Slide::kFoundationCapacity;
        s.build = BUILD_NOTHING;
        s.empty = EMPTY_NOTHING;
        s.take = TAKE_NEVER;
        s.outline = false;
    }
    Apply(i, s);
}

bool SlideHand::CanAccept(SolCard* card) {
    SolHand* from = card ? card->GetPile() : nullptr;
    // The turned pile is the one RESERVE_PILE here, so a slot takes a dropped card from nowhere
    // else, and the foundations and the waste are filled by the game itself.
    return GetId() < Slide::kSlots && Count() == 0 && from && from->GetType() == RESERVE_PILE;
}

void SlideHand::Remove(SolCard* card) {
    SolHand::Remove(card);
    Solitaire_Game* game = GetGame();
    // Taking the turned card brings up the next one from the stock; while undoing it must not, or
    // a fresh card would be turned in the middle of putting the old ones back.
    if (game && !game->undoing && GetId() == Slide::kTurned && game->GetStock())
        game->GetStock()->Turn();
}

int SlideHand::NextPriority() const {
    Solitaire_Game* game = GetGame();
    return IsFoundation() && game ? game->GetFoundationCount() + 5 : Count() + 5;
}

void SlideButton::Click() {
    SetButtonState(BUTTON_NORMAL);
    if (!game_ || game_->compoundMove || game_->busy || game_->IsBusy())
        return;
    SolHand* turned = game_->Pile(Slide::kTurned);
    if (turned && turned->Count() > 0)
        game_->SlideRow(direction_, row_);
}

Slide::~Slide() {
    for (SlideButton*& b : buttons_) {
        delete b;
        b = nullptr;
    }
}

void Slide::ReadOptions() {
    allToWaste_ = ReadOptionBit(0);
    stockTurnCount = 1;
    // The 52 cards less the 24 dealt to the slots.
    stockSize = 28;
}

void Slide::UpdateMenus() {
    if (buttons_[0])
        return;
    for (int i = 0; i < 8; ++i) {
        // Buttons 0 to 3 push from the left into rows 0 to 3, buttons 4 to 7 from the right;
        // PlanPlay decodes its button number the same way.
        int direction = i / kRows, row = i % kRows;
        SlideButton* b = new SlideButton(this, direction, row);
        buttons_[i] = b;
        if (!b)
            continue;
        b->SetView(SlideButton::kPicture);
        b->SetStateCels(direction, direction, direction, direction);
        b->InitButton(0, 0);
        b->SetPriority(1);
        b->SetPosition(direction == 0 ? kSlotX[0] - 25 : kSlotX[kColumns - 1] + 55, kSlotY[row] - 2);
        b->Show();
    }
}

void Slide::AfterDeal() {
    // The first turn and the deal's triples are part of the deal: nothing
    // recorded, no move counted.
    dealing = 1;
    SolHand* turned = Pile(kTurned);
    if (GetStock())
        GetStock()->Turn();
    if (SolCard* card = turned->Top()) {
        card->SetPosition(turned->GetNextX(), turned->GetNextY());
        card->ShowFace();
    }
    RemoveTriples();
    dealing = 0;
    if (GetStock())
        GetStock()->Redraw();
    ClockMark(1);
}

void Slide::RemoveTriples() {
    bool removed = false;
    // One pass is enough: cards don't fall into the emptied slots, so no new triple can form. With
    // four of a rank in a column, the upper three go and the fourth stays.
    for (int c = 0; c < kColumns; ++c)
        for (int top = 0; top + 2 < kRows; ++top) {
            SolCard* cards[3];
            bool triple = true;
            for (int k = 0; k < 3; ++k) {
                cards[k] = Pile(kColumns * (top + k) + c)->Top();
                // An empty first slot makes triple false at once, so a null cards[0] is not read
                // for its rank.
                triple = triple && cards[k] && cards[k]->GetRank() == cards[0]->GetRank();
            }
            if (!triple)
                continue;
            for (SolCard* card : cards) {
                for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f) {
                    SolHand* home = Pile(f);
                    if (home->Count() >= kFoundationCapacity)
                        continue;
                    SolHand* slot = card->GetPile();
                    home->Add(card);
                    slot->Remove(card);
                    break;
                }
            }
            removed = true;
        }
    if (removed && !dealing)
        GetDeck()->SetMoveCounter(GetDeck()->GetMoveCounter() + 1);
}

void Slide::Drop(SolCard* card) {
    if (busy && card) {
        compoundMove = 1;
        if (DropOnBestPile(card)) {
            // The card already lies on its new pile, so the old one comes from its newest move
            // record; Remove there also turns the next stock card.
            if (SolHand* from = Pile(card->Newest().sourcePile))
                from->Remove(card);
            GetDeck()->SetMoveCounter(GetDeck()->GetMoveCounter() + 1);
            RemoveTriples();
        } else {
            ReturnLifted(card);
        }
        compoundMove = 0;
        busy = 0;
    }
    GoTo(SOL_PLAY, kDropCheckTicks);
}

void Slide::FinishAutoMove() {
    compoundMove = 1;
    Solitaire_Game::FinishAutoMove();
    GetDeck()->SetMoveCounter(GetDeck()->GetMoveCounter() + 1);
    RemoveTriples();
    compoundMove = 0;
}

void Slide::BackToStock(SolCard* card) {
    Solitaire_Deck* deck = GetDeck();
    Stock* stock = GetStock();
    // Recorded before the hand, pile and position change below, so that undo has the state from
    // before them.
    card->RecordMove();
    card->SetHand(-1);
    card->SetPile(nullptr);
    card->SetPlaced(false);
    card->Hide();
    if (stock)
        card->SetPosition(stock->PlaceX(), stock->PlaceY());
    deck->Remove(card);
    deck->AddToFront(card);
    deck->SetTop(51);
    if (!stock)
        return;
    stock->SetCount(stock->GetCount() + 1);
    stock->Redraw();
    // A count of 1 means the stock had run out, so removing the turned card brought up nothing;
    // the returned card is turned now, or play would stop.
    if (Pile(kTurned)->Count() == 0 && stock->GetCount() == 1)
        stock->Turn();
}

void Slide::SlideRow(int direction, int row) {
    SolHand* turned = Pile(kTurned);
    SolCard* in = turned ? turned->Top() : nullptr;
    if (!in || row < 0 || row >= kRows)
        return;
    compoundMove = 1;
    // The row's slots from the end the card enters by.
    SolHand* s[kColumns];
    for (int k = 0; k < kColumns; ++k)
        s[k] = Pile(kColumns * row + (direction == 0 ? k : kColumns - 1 - k));
    int gap = -1;
    // The far slot is left out of the search: if it alone is empty, last becomes 5 and there is no
    // card to push out. With slots A B _ D E F the gap is 2, so A and B move one on, the new card
    // takes slot 0 and D E F stay.
    for (int k = 0; k < kColumns - 1 && gap < 0; ++k)
        if (s[k]->Count() == 0)
            gap = k;
    int last = gap >= 0 ? gap : kColumns - 1;
    SolCard* out = gap < 0 ? s[kColumns - 1]->Top() : nullptr;
    if (out) {
        out->Hide();
        s[kColumns - 1]->Remove(out);
    }
    // Runs from the gap backwards, so that each card moves into a slot that is already empty, as a
    // slot holds one card.
    for (int k = last - 1; k >= 0; --k)
        if (SolCard* c = s[k]->Top()) {
            s[k + 1]->Add(c);
            s[k]->Remove(c);
        }
    s[0]->Add(in);
    turned->Remove(in);
    if (out) {
        // A pushed-out card whose rank is still in the row, the new card included, goes back to
        // the stock, unless option 0 sends it to the waste.
        bool rankStays = out->GetRank() == in->GetRank();
        for (int k = 0; k < kColumns; ++k)
            if (SolCard* c = s[k]->Top())
                rankStays = rankStays || c->GetRank() == out->GetRank();
        if (!allToWaste_ && rankStays)
            BackToStock(out);
        else
            Pile(kWaste)->Add(out);
    }
    GetDeck()->SetMoveCounter(GetDeck()->GetMoveCounter() + 1);
    RemoveTriples();
    compoundMove = 0;
    GoTo(SOL_PLAY);
}


bool Slide::MovesAvailable() {
    // A turned card can be slid into a row even when the grid is full, so a card here or in the
    // stock means a move.
    return (GetStock() && GetStock()->GetCount() > 0) || Pile(kTurned)->Count() > 0;
}

void Slide::Undo() {
    // Set before the cards move so that SlideHand::Remove doesn't turn the stock, and set again
    // for each chained step.
    undoing = 1;
    bool chain = UndoLastMoveCards();
    EndUndo();
    if (chain)
        Undo();
}

int Slide::Score() {
    int k = 0, score = 0;
    for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f) {
        SolHand* home = Pile(f);
        for (int j = 0; j < home->Count(); j += 3) {
            ++k;
            // The k-th triple pays k times its rank, with k stopping at 13: triples of 5, 9 and 2
            // give 5 + 18 + 6 = 29.
            score += (k < 13 ? k : 13) * home->CardAt(j)->GetRank();
        }
    }
    return score;
}

bool Slide::IsWon() {
    // The foundation count carries the score in this game, so this test also refreshes it.
    SetFoundationCount(Score());
    return !MovesAvailable() && Score() >= kWinningScore;
}

void Slide::GridRanks(int* ranks) {
    for (int i = 0; i < kSlots; ++i) {
        SolCard* c = Pile(i)->Top();
        ranks[i] = c ? c->GetRank() : 0;
    }
}

namespace {
// How near the grid is to triples: a triple counts most, then two of a
// rank one above the other, then two a row apart.
int GridValue(const int* ranks) {
    int value = 0;
    for (int c = 0; c < Slide::kColumns; ++c)
        for (int r = 0; r < Slide::kRows; ++r) {
            int a = ranks[Slide::kColumns * r + c];
            if (!a)
                continue;
            // Three equal cards stacked score 3 + 100 + 1 from the upper one and 3 from the middle
            // one, 107 in all; a lone pair gives 3, or 1 with a row between.
            if (r + 1 < Slide::kRows && ranks[Slide::kColumns * (r + 1) + c] == a) {
                value += 3;
                if (r + 2 < Slide::kRows && ranks[Slide::kColumns * (r + 2) + c] == a)
                    value += 100;
            }
            if (r + 2 < Slide::kRows && ranks[Slide::kColumns * (r + 2) + c] == a)
                value += 1;
        }
    return value;
}

// The row after the card slid in from the side (as SlideRow moves it).
void SlideRanks(int* ranks, int direction, int row, int rank) {
    int idx[Slide::kColumns];
    for (int k = 0; k < Slide::kColumns; ++k)
        idx[k] = Slide::kColumns * row + (direction == 0 ? k : Slide::kColumns - 1 - k);
    int gap = -1;
    for (int k = 0; k < Slide::kColumns - 1 && gap < 0; ++k)
        if (!ranks[idx[k]])
            gap = k;
    int last = gap >= 0 ? gap : Slide::kColumns - 1;
    // A card pushed off the far end is simply overwritten, so the trial ignores whether it would
    // go to the stock or the waste.
    for (int k = last - 1; k >= 0; --k)
        ranks[idx[k + 1]] = ranks[idx[k]];
    ranks[idx[0]] = rank;
}
}  // namespace

int Slide::PlanPlay(SolPlay* plays, int max) {
    SolHand* turned = Pile(kTurned);
    SolCard* card = turned ? turned->Top() : nullptr;
    if (max < 1 || !card)
        return 0;
    int ranks[kSlots], trial[kSlots];
    GridRanks(ranks);
    int bestValue = -1, bestSlot = -1, bestButton = -1;
    for (int i = 0; i < kSlots; ++i) {
        if (ranks[i])
            continue;
        for (int k = 0; k < kSlots; ++k)
            trial[k] = ranks[k];
        trial[i] = card->GetRank();
        int v = GridValue(trial);
        // A choice is replaced just by a better value, so on a tie the first empty slot wins, and
        // a drop beats a slide.
        if (v > bestValue) {
            bestValue = v;
            bestSlot = i;
        }
    }
    for (int b = 0; b < 8; ++b) {
        for (int k = 0; k < kSlots; ++k)
            trial[k] = ranks[k];
        SlideRanks(trial, b / kRows, b % kRows, card->GetRank());
        int v = GridValue(trial);
        if (v > bestValue) {
            bestValue = v;
            bestSlot = -1;
            bestButton = b;
        }
    }
    if (bestSlot >= 0)
        plays[0] = PlayDrag(card, Pile(bestSlot));
    else if (bestButton >= 0 && buttons_[bestButton])
        plays[0] = PlayClick(buttons_[bestButton]);
    else
        return 0;
    return 1;
}
