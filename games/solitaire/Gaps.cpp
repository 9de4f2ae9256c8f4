/*
 * Plays by clicks: one click selects a card and a click on a gap exchanges the two, so the rows
 * keep their length and a gap is a real card that moves about. Fits is the one rule for a legal
 * move, shared by the clicks, the end test and the automatic player. FixedRun measures the
 * finished start of a row, which Redeal leaves in place and Score counts. The number of redeals
 * made is part of the game's state and is saved with it.
 */
#include "games/solitaire/Gaps.h"

#include "games/solitaire/SolButtons.h"
#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolMarker.h"
#include "games/solitaire/SolSave.h"

using namespace sol;

void GapsHand::Init(int i) {
    static const int kRowY[Gaps::kRows] = {34, 119, 204, 287};
    SolPileSpec s;
    s.x = 61;
    s.y = kRowY[i];
    s.spread = SPREAD_RIGHT_20;
    s.capacity = Gaps::kRowLength;
    s.build = BUILD_ANY;
    s.empty = EMPTY_ANY;
    s.spreadStep = Gaps::kCardStep;
    s.faceUp = Gaps::kRowLength;
    s.outline = false;
    Apply(i, s);
}

Gaps::~Gaps() { delete marker_; }

// Both 1 and 14 are taken as the ace's rank.
bool Gaps::IsGap(const SolCard* card) { return card && (card->GetRank() == 1 || card->GetRank() == 14); }

void Gaps::ReadOptions() {
    higherThanLeftOnly_ = ReadOptionBit(0);
    twoRedeals_ = ReadOptionBit(1);
}

// Resets the state of one game; the marker is created once and only cleared for later games.
void Gaps::UpdateMenus() {
    selected_ = nullptr;
    redealsMade_ = 0;
    if (!marker_)
        marker_ = new SolMarker(kMarkerPriority);
    if (marker_)
        marker_->Clear();
    CreateRedealButton();
    ShowRedealButton(twoRedeals_ != 0);
}

// The blank picture is set on every ace, but only visible ones are redrawn.
void Gaps::ShowGaps() {
    for (int i = 0; i < GetDeck()->Count(); ++i) {
        SolCard* c = Card(i);
        if (!IsGap(c))
            continue;
        c->SetFacePicture(kGapPicture);
        if (c->IsVisible()) {
            c->ShowFace();
            c->SetCel(0);
        }
    }
}

void Gaps::PrepareDeck() {
    ShowGaps();
    Solitaire_Deck* deck = GetDeck();
    // The twos are collected first and moved afterwards, because removing a card while scanning
    // would shift the indexes still to be read.
    SolCard* twos[4] = {};
    int n = 0;
    for (int i = 0; i < deck->Count(); ++i)
        if (Card(i)->GetRank() == 2 && n < 4)
            twos[n++] = Card(i);
    for (int k = 0; k < n; ++k) {
        deck->Remove(twos[k]);
        // The deal takes cards from the end of the deck and goes round the rows, so the last four
        // cards become the first card of each row.
        deck->AddToEnd(twos[k]);
    }
}

SolCard* Gaps::PickUp(SolCard* card, int, int) { return HoldForClick(card); }

void Gaps::Select(SolCard* card) {
    selected_ = card;
    if (marker_)
        marker_->Mark(card);
}

bool Gaps::Fits(const SolCard* card, const SolCard* gap) {
    SolHand* row = gap ? gap->GetPile() : nullptr;
    // A two never moves. Since the twos start the rows and Redeal keeps every run from a two,
    // position 0 of each row holds a two for the whole game.
    if (!card || !row || IsGap(card) || card->GetRank() == 2)
        return false;
    int p = row->PositionOf(gap);
    SolCard* left = row->CardAt(p - 1);
    // For a gap at the end of a row this asks for position 13, so CardAt must give null there.
    SolCard* right = row->CardAt(p + 1);
    // With the 6 of hearts left of the gap, the 7 of hearts fits. A king or another gap on the
    // left lets nothing in from this side.
    if (left && !IsGap(left) && left->GetSuit() == card->GetSuit() && left->GetRank() + 1 == card->GetRank())
        return true;
    return !higherThanLeftOnly_ && right && !IsGap(right) && right->GetSuit() == card->GetSuit() &&
           right->GetRank() == card->GetRank() + 1;
}

void Gaps::SwapPlaces(SolCard* a, SolCard* b) {
    SolHand* rowA = a->GetPile();
    SolHand* rowB = b->GetPile();
    // Both positions are read before either slot is written, so the exchange also works within one
    // row, where rowA and rowB are the same.
    int pa = rowA->PositionOf(a), pb = rowB->PositionOf(b);
    rowA->SetAt(pa, b);
    rowB->SetAt(pb, a);
    // The place of a is kept here because the next lines overwrite it before b can take it over.
    int ax = a->GetX(), ay = a->GetY(), ap = a->GetPriority();
    a->SetPosition(b->GetX(), b->GetY());
    a->SetPriority(b->GetPriority());
    b->SetPosition(ax, ay);
    b->SetPriority(ap);
    a->SetPile(rowB);
    a->SetHand(rowB->GetId());
    b->SetPile(rowA);
    b->SetHand(rowA->GetId());
}

void Gaps::Exchange(SolCard* card, SolCard* gap) {
    Solitaire_Deck* deck = GetDeck();
    // The flag is up while both cards record, which joins the two records into one move; the
    // counter therefore rises by one only. Recording comes before the swap, while both cards are
    // still in their old places.
    compoundMove = 1;
    card->RecordMove();
    gap->RecordMove();
    compoundMove = 0;
    deck->SetMoveCounter(deck->GetMoveCounter() + 1);
    EnableUndoMenu(true);
    SwapPlaces(card, gap);
    Select(nullptr);
    if (!MovesAvailable() || IsWon())
        GoTo(SOL_PLAY);
}

void Gaps::Drop(SolCard* card) {
    if (!card || !card->GetPile() || gameOver)
        return;
    if (IsGap(card)) {
        // A click on a gap the selected card does not fit changes nothing, and the card stays
        // selected.
        if (selected_ && Fits(selected_, card))
            Exchange(selected_, card);
        return;
    }
    // A second click on the selected card clears the selection; PlanPlay has to allow for this.
    Select(card == selected_ ? nullptr : card);
}

// A move is an exchange of one card and one gap, so exchanging them again takes it back. The pair
// is found by its records in the last move, and nothing is swapped unless both are found.
void Gaps::Undo() {
    Solitaire_Deck* deck = GetDeck();
    undoing = 1;
    if (deck->GetMoveCounter() > 0) {
        Select(nullptr);
        SolCard* moved[2] = {};
        for (int i = 0; i < deck->Count(); ++i) {
            SolCard* c = Card(i);
            if (!InLastMove(c))
                continue;
            if (IsGap(c) && !moved[0])
                moved[0] = c;
            else if (!IsGap(c) && !moved[1])
                moved[1] = c;
        }
        if (moved[0] && moved[1]) {
            SwapPlaces(moved[0], moved[1]);
            moved[0]->DropNewest();
            moved[1]->DropNewest();
        }
    }
    int n = deck->GetMoveCounter() - 1;
    if (n <= 0) {
        n = 0;
        EnableUndoMenu(false);
    }
    deck->SetMoveCounter(n);
    undoing = 0;
}

// Position n must hold rank n + 2 in the suit of the two. A row starting 2, 3, 4 of hearts and
// then the 9 of clubs gives 3. The longest run is 12, from two to king, as the next rank up counts
// as a gap.
int Gaps::FixedRun(int row) {
    SolHand* pile = Pile(row);
    SolCard* first = pile->CardAt(0);
    if (!first || first->GetRank() != 2)
        return 0;
    int n = 1;
    while (n < pile->Count()) {
        SolCard* c = pile->CardAt(n);
        if (IsGap(c) || c->GetSuit() != first->GetSuit() || c->GetRank() != n + 2)
            break;
        ++n;
    }
    return n;
}

void Gaps::Redeal() {
    Solitaire_Deck* deck = GetDeck();
    if (!twoRedeals_ || redealsMade_ >= kRedeals)
        return;
    Select(nullptr);
    deck->Shuffle();
    deck->SetTop(51);
    PlaySound(kSoundDeal);
    int fixed[kRows];
    for (int r = 0; r < kRows; ++r) {
        // The runs are measured before the rows are emptied. Their cards go to the front of the
        // deck, which the deal from the other end does not reach: with runs of 3, 1, 1 and 2, it
        // deals 45 cards and leaves those 7.
        fixed[r] = FixedRun(r);
        for (int j = 0; j < fixed[r]; ++j) {
            SolCard* c = Pile(r)->CardAt(j);
            deck->Remove(c);
            deck->AddToFront(c);
        }
    }
    for (int r = 0; r < kRows; ++r) {
        SolHand* row = Pile(r);
        // Going backwards keeps the positions still to be visited valid while cards are removed.
        for (int j = kRowLength - 1; j >= fixed[r]; --j)
            if (SolCard* c = row->CardAt(j)) {
                c->Hide();
                row->kelList::Remove(c);
            }
    }
    dealing = 1;
    for (int r = 0; r < kRows; ++r) {
        SolHand* row = Pile(r);
        // The next card goes right after the run: a run of 3 puts it 3 * 30 = 90 to the right of
        // the row's outline.
        row->SetNext(row->OutlineX() + kCardStep * fixed[r], row->OutlineY());
        for (int j = fixed[r]; j < kRowLength; ++j) {
            SolCard* c = static_cast<SolCard*>(deck->DealTop());
            if (!c)
                break;
            row->Add(c);
            c->SetPosition(row->GetNextX(), row->GetNextY());
            c->ShowFace();
            row->AdvanceSpread();
        }
    }
    dealing = 0;
    ShowGaps();
    ++redealsMade_;
    // The cards moved: no move before the redeal can be taken back.
    deck->SetMoveCounter(0);
    for (int i = 0; i < deck->Count(); ++i)
        Card(i)->ClearHistory();
    EnableUndoMenu(false);
    if (redealsMade_ >= kRedeals) {
        ShowRedealButton(false);
        // The last redeal may leave no move: the end test runs at once.
        GoTo(SOL_PLAY);
    }
}

bool Gaps::MovesAvailable() {
    // A redeal still to come counts as a move, so the game does not end for lack of moves before
    // both are used.
    if (twoRedeals_ && redealsMade_ < kRedeals)
        return true;
    for (int r = 0; r < kRows; ++r)
        for (int j = 0; j < Pile(r)->Count(); ++j) {
            SolCard* gap = Pile(r)->CardAt(j);
            if (!IsGap(gap))
                continue;
            for (int i = 0; i < GetDeck()->Count(); ++i)
                if (Fits(Card(i), gap))
                    return true;
        }
    return false;
}

bool Gaps::IsWon() {
    for (int r = 0; r < kRows; ++r) {
        SolHand* row = Pile(r);
        SolCard* first = row->CardAt(0);
        // Only the first twelve places are tested; once they hold two to king in all rows, just
        // the four aces are left for the last places.
        for (int j = 0; j < kRowLength - 1; ++j) {
            SolCard* c = row->CardAt(j);
            if (!c || !first || IsGap(c) || c->GetSuit() != first->GetSuit() || c->GetRank() != j + 2)
                return false;
        }
    }
    return true;
}

int Gaps::Score() {
    int score = 0;
    for (int r = 0; r < kRows; ++r)
        score += FixedRun(r);
    return score;
}


void Gaps::PackState() {
    Solitaire_Game::PackState();
    // Written after the base class has packed its part. The offset counts from the end of the
    // save, and AfterUnpack must use the same one.
    SaveBuffer()[SaveSize() - kCommonSize + common::kReserved] = static_cast<uint8_t>(redealsMade_);
}


void Gaps::ApplyOptions() { ShowRedealButton(twoRedeals_ && redealsMade_ < kRedeals); }

void Gaps::AfterUnpack() {
    Select(nullptr);
    ShowGaps();
    redealsMade_ = SaveBuffer()[SaveSize() - kCommonSize + common::kReserved];
    // The redeal count has to be read back first, because ApplyOptions decides by it whether to
    // show the button.
    ApplyOptions();
}

int Gaps::PlanPlay(SolPlay* plays, int max) {
    if (max < 3)
        return 0;
    // The move that lengthens a row's run from its two comes first, then a
    // card put after the card before it, then one put before the next.
    SolCard* bestCard = nullptr;
    SolCard* bestGap = nullptr;
    int bestValue = 0;
    for (int r = 0; r < kRows; ++r)
        for (int j = 0; j < Pile(r)->Count(); ++j) {
            SolCard* gap = Pile(r)->CardAt(j);
            if (!IsGap(gap))
                continue;
            for (int i = 0; i < GetDeck()->Count(); ++i) {
                SolCard* c = Card(i);
                if (!Fits(c, gap))
                    continue;
                SolHand* from = c->GetPile();
                SolCard* before = from->CardAt(from->PositionOf(c) - 1);
                bool placed = before && !IsGap(before) && before->GetSuit() == c->GetSuit() &&
                              before->GetRank() + 1 == c->GetRank();
                // True when the gap lies directly behind the row's run: a run of 3 fills positions
                // 0 to 2, and the gap is at 3.
                bool lengthens = FixedRun(r) == j;
                bool afterItsOwn = j > 0 && !IsGap(Pile(r)->CardAt(j - 1));
                // A card already after the card before it moves only into a
                // run from a two (so no move is ever undone by the next).
                int value = lengthens ? 4 : placed ? 0 : afterItsOwn ? 3 : 2;
                // A value of 0 never beats the starting value, so such a move is not played. Among
                // equal values the first one found stays.
                if (value > bestValue) {
                    bestValue = value;
                    bestCard = c;
                    bestGap = gap;
                }
            }
        }
    if (!bestCard) {
        if (twoRedeals_ && redealsMade_ < kRedeals && GetRedealButton()) {
            plays[0] = PlayClick(GetRedealButton());
            return 1;
        }
        return 0;
    }
    int n = 0;
    // The click on the card is left out if it is already selected, since it would deselect it.
    if (selected_ != bestCard)
        plays[n++] = PlayClick(bestCard);
    plays[n++] = PlayClick(bestGap);
    return n;
}
