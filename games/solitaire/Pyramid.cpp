/*
 * Runs a pyramid game in which exposed cards whose ranks add up to 13 leave in pairs and kings
 * leave alone. The pyramid is one list whose order matches the layout only just after the deal, so
 * AfterDeal records for each card the two that cover it, and exposure is judged from those links
 * afterwards. Drop takes cards off their piles and adds them to the home pile, whose Add calls
 * LandedHome to decide whether the end test is due. Undo returns cards through a separate branch
 * of Add, and a multi-card turn is undone as one by means of undoAgain.
 */
#include "games/solitaire/Pyramid.h"

#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolMarker.h"
#include "games/solitaire/SolSave.h"
#include "games/solitaire/SolStock.h"
#include "platform/Debug.h"
#include "table/BoardRoom.h"

using namespace sol;

namespace {
const int kRowY[7] = {26, 61, 91, 121, 151, 181, 211};
constexpr int kEmptyX = 251, kEmptyY = 31;
constexpr int kWasteStep = 12;
constexpr int kDownStep = 15;

// Row (from 1) and place in the row (from 0) of pyramid card n.
void RowOf(int n, int* row, int* place) {
    // Finds the smallest row whose triangular total exceeds n: card 4 gives row 3, place 1, since
    // 3 <= 4 < 6. Card 27 is the last of row 7, and 28 falls in row 8, which Spot treats as off
    // the pyramid.
    int r = 1;
    while (r * (r + 1) / 2 <= n)
        ++r;
    *row = r;
    *place = n - (r - 1) * r / 2;
}

int IndexOf(int row, int place) { return (row - 1) * row / 2 + place; }
}  // namespace

void PyramidHand::Spot(int n, int* x, int* y) {
    int row, place;
    RowOf(n, &row, &place);
    if (row > 7) {
        *x = kEmptyX;
        *y = kEmptyY;
        return;
    }
    *x = 251 - 30 * (row - 1) + 60 * place;
    *y = kRowY[row - 1];
}

void PyramidHand::Init(int i) {
    SolPileSpec s;
    s.build = BUILD_NOTHING;
    s.empty = EMPTY_NOTHING;
    if (i == Pyramid::kPyramid) {
        s.x = 251;
        s.y = 26;
        s.capacity = Pyramid::kCards;
        s.faceUp = Pyramid::kCards;
        s.outline = false;
    } else if (i < Pyramid::kTalon) {
        s.type = RESERVE_CELL;
        s.x = 65 + 62 * (i - 1);
        s.y = 310;
        s.spreadStep = kDownStep;
        s.capacity = 1;
        s.faceUp = 1;
        s.outline = false;
    } else if (i == Pyramid::kTalon) {
        s.type = RESERVE_PILE;
        s.x = 527;
        s.y = 11;
        s.spread = SPREAD_NONE;
        // Turned cards all lie on one spot; Add and Remove leave the next position alone when this
        // is off.
        s.spreadOnAdd = 0;
        s.capacity = 24;
    } else if (i == Pyramid::kWaste) {
        s.type = WASTE;
        s.x = 527;
        s.y = 101;
        s.spreadStep = kWasteStep;
        s.capacity = 23;
    } else {
        s = DiscardSpec(58, 54);
        s.build = BUILD_NOTHING;
        s.empty = EMPTY_NOTHING;
        s.take = TAKE_FREE;
    }
    Apply(i, s);
}

void PyramidHand::AdvanceSpread() {
    if (GetId() != Pyramid::kPyramid) {
        SolHand::AdvanceSpread();
        return;
    }
    int x, y;
    // Add appends before it calls this, so Count() is already the index of the next card's place.
    Spot(Count(), &x, &y);
    SetNext(x, y);
}

void PyramidHand::RetreatSpread() {
    if (GetId() != Pyramid::kPyramid) {
        SolHand::RetreatSpread();
        return;
    }
    int x = kEmptyX, y = kEmptyY;
    if (Count() > 0)
        Spot(Count(), &x, &y);
    SetNext(x, y);
}

void PyramidHand::Add(SolCard* card) {
    Pyramid* game = static_cast<Pyramid*>(GetGame());
    if (!card || !game)
        return;
    card->SetPlaced(true);
    // Undo appends the card to the list, which need not be its old index. A pyramid card therefore
    // takes its saved position and priority rather than the next spot.
    if (game->undoing) {
        SolHand* current = card->GetPile();
        AddToEnd(card);
        card->SetHand(GetId());
        if (GetId() == Pyramid::kPyramid) {
            card->SetPosition(card->GetSavedX(), card->GetSavedY());
            card->SetPriority(card->GetSavedPriority());
        } else {
            card->SetPosition(GetNextX(), GetNextY());
            card->SetPriority(Count() + 5);
        }
        card->ShowFace();
        AdvanceSpread();
        // Only this branch takes the card off its old pile; in ordinary play the caller does that,
        // before or after the Add.
        if (current) {
            if (current->IsFoundation())
                game->AddFoundationCount(-1);
            current->Remove(card);
        }
        card->SetPile(this);
        DebugPrintf("Undoing into hand number %d.\n", GetId());
        RedrawStack(-1);
        return;
    }
    bool dealing = game->dealing != 0;
    // The card already on the talon must move to the waste before this one is recorded, so that it
    // gets the earlier move number UndoToStock looks for.
    if (!dealing && GetId() == Pyramid::kTalon)
        game->MakeRoomOnTalon();
    if (!dealing) {
        // The move is recorded before the card's hand and pile are changed, while it still reports
        // where it came from.
        card->RecordMove();
        Solitaire_Game::EnableUndoMenu(true);
    }
    card->SavePriority();
    AddToEnd(card);
    card->SetHand(GetId());
    card->SetPile(this);
    card->SetPriority(Count() + 5);
    // During a deal neither the card's position nor the next spot is set here.
    if (!dealing) {
        card->SavePosition();
        card->SetPosition(GetNextX(), GetNextY());
        if (SpreadsOnAdd())
            AdvanceSpread();
        card->ShowFace();
    }
    RedrawStack(-1);
    // The count must include this card before LandedHome runs.
    if (IsFoundation() && !dealing) {
        game->AddFoundationCount(1);
        game->LandedHome();
    }
}

void PyramidHand::Remove(SolCard* card) {
    if (!card)
        return;
    kelList::Remove(card);
    if (SpreadsOnAdd())
        RetreatSpread();
    // This turns up the last card in the list, even a covered pyramid card, so Drop calls
    // RefreshFaces after its removals.
    if (SolCard* top = Top())
        top->ShowFace();
    RedrawStack(-1);
}

Pyramid::~Pyramid() { delete marker_; }

void Pyramid::ReadOptions() {
    coveredFaceDown_ = ReadOptionBit(0);
    playAllCards_ = ReadOptionBit(1);
    noReserve_ = ReadOptionBit(2);
    noWastePile_ = ReadOptionBit(kNoWasteBit);
    stockTurnCount = 1;
    // The 28 pyramid cards leave 24; the seven reserve cards bring that down to 17.
    stockSize = noReserve_ ? 24 : 17;
}

int Pyramid::GetOption(int n) {
    switch (n) {
    case 0: return coveredFaceDown_;
    case 1: return playAllCards_;
    case 2: return noReserve_;
    default: return noWastePile_;
    }
}

void Pyramid::ApplyOptions() {
    // Without a waste the turned cards pile up on the talon, which then gets the stack view, and
    // the waste loses its outline.
    if (SolHand* talon = Pile(kTalon))
        talon->UseStackView(noWastePile_ != 0);
    if (SolHand* waste = Pile(kWaste))
        waste->ShowOutline(!noWastePile_);
}

void Pyramid::CreatePiles() { CreatePilesOf<PyramidHand>(); }

void Pyramid::UpdateMenus() {
    selected_ = nullptr;
    if (!marker_)
        marker_ = new SolMarker(kMarkerPriority);
    if (marker_)
        marker_->Clear();
}

bool Pyramid::DealsFaceUp(SolHand* pile, SolCard* card) {
    if (!pile || pile->GetId() != kPyramid)
        return true;
    // With covered cards face down, only indexes from 21 up, the bottom row, are dealt face up.
    return !coveredFaceDown_ || pile->PositionOf(card) >= IndexOf(7, 0);
}

int Pyramid::NextDealPile(int i) {
    // The reserve piles get one card each in turn; from any other pile the deal goes on to the
    // pyramid.
    if (i >= kFirstReserve && i < kTalon - 1)
        return i + 1;
    return kPyramid;
}

void Pyramid::AfterDeal() {
    if (GetStock())
        GetStock()->Redraw();
    SolHand* pyramid = Pile(kPyramid);
    for (int row = 1; row < 7; ++row)
        for (int place = 0; place < row; ++place) {
            SolCard* c = pyramid->CardAt(IndexOf(row, place));
            // The list is still in layout order here, so indexes can be used: card 2 (row 2, place
            // 1) is covered by cards 4 and 5. Uncover later clears coveredBy but leaves
            // layoutCovers as dealt.
            for (int k = 0; k < 2; ++k)
                c->coveredBy[k] = c->layoutCovers[k] = pyramid->CardAt(IndexOf(row + 1, place + k));
        }
}

void Pyramid::Select(SolCard* card) {
    selected_ = card;
    if (marker_)
        marker_->Mark(card);
}

void Pyramid::Uncover(const SolCard* card) {
    SolHand* pyramid = Pile(kPyramid);
    // A card can cover two others, so the scan goes on after a match.
    for (int i = 0; i < pyramid->Count(); ++i)
        for (SolCard*& link : pyramid->CardAt(i)->coveredBy)
            if (link == card)
                link = nullptr;
}

void Pyramid::RefreshFaces() {
    if (!coveredFaceDown_)
        return;
    SolHand* pyramid = Pile(kPyramid);
    for (int i = 0; i < pyramid->Count(); ++i) {
        SolCard* c = pyramid->CardAt(i);
        if (c->coveredBy[0] || c->coveredBy[1])
            c->ShowBack();
        else
            c->ShowFace();
    }
}

bool Pyramid::Exposed(const SolCard* card) {
    SolHand* pile = card ? card->GetPile() : nullptr;
    if (!pile || pile->IsFoundation())
        return false;
    if (pile->GetId() == kPyramid)
        return !card->coveredBy[0] && !card->coveredBy[1];
    // These two can hold several cards, of which only the top one may be played; a reserve cell
    // holds one, so its card always passes.
    if (pile->GetId() == kWaste || pile->GetId() == kTalon)
        return pile->Top() == card;
    return true;
}

// Every card is let through here, as Drop tests exposure when the click ends.
SolCard* Pyramid::PickUp(SolCard* card, int, int) { return HoldForClick(card); }

void Pyramid::SendHome(SolCard* card) {
    SolHand* from = card->GetPile();
    if (from && from->GetId() == kPyramid)
        Uncover(card);
    if (from)
        from->Remove(card);
}

void Pyramid::Drop(SolCard* card) {
    if (!Exposed(card))
        return;
    SolHand* home = Pile(kFoundation);
    if (!selected_) {
        // A king selected here goes home in the block at the end, so it needs a single click.
        Select(card);
    } else if (selected_->GetRank() + card->GetRank() == 13) {
        // Select(nullptr) clears selected_, so the first card is kept in a local.
        SolCard* first = selected_;
        Select(nullptr);
        // Both cards leave their piles before either is added, because Add may start the end test.
        SendHome(first);
        SendHome(card);
        PlaySound(kSoundMove);
        home->Add(first);
        home->Add(card);
        // Faces are refreshed only after both links are cleared, so a card freed by the pair turns
        // up.
        RefreshFaces();
    } else if (card == selected_) {
        Select(nullptr);
    } else {
        Select(card);
    }
    // A king clicked while another card was selected also arrives here, through the switch above.
    if (selected_ && selected_->GetRank() == 13) {
        SolCard* king = selected_;
        Select(nullptr);
        SendHome(king);
        PlaySound(kSoundMove);
        home->Add(king);
        RefreshFaces();
    }
}

void Pyramid::MakeRoomOnTalon() {
    SolHand* talon = Pile(kTalon);
    SolHand* waste = Pile(kWaste);
    if (talon->Count() == 0)
        return;
    // With no waste the new card simply covers the old top, which can then no longer stay
    // selected.
    if (noWastePile_) {
        if (selected_ == talon->Top())
            Select(nullptr);
        return;
    }
    SolCard* bottom = talon->CardAt(0);
    // Both the talon's card and the waste's top are about to change place or be covered, so
    // neither may remain selected.
    if (selected_ && (selected_ == bottom || selected_ == waste->Top()))
        Select(nullptr);
    waste->Add(bottom);
    talon->Remove(bottom);
}

void Pyramid::LandedHome() {
    if (IsWon()) {
        GoTo(SOL_PLAY);
        return;
    }
    SolHand* home = Pile(kFoundation);
    int others = 0;
    // An odd number of cards other than kings means that half a pair has landed. After the 5 of a
    // 5 and 8 the end test waits; after the 8 it may run. Kings are left out because they come
    // singly.
    for (int i = 0; i < home->Count(); ++i)
        others += home->CardAt(i)->GetRank() != 13 ? 1 : 0;
    if (GetStock() && GetStock()->GetCount() == 0 && others % 2 == 0)
        GoTo(SOL_PLAY);
}

void Pyramid::CheckEnd() {
    BoardRoom::EnableSaveMenu(1);
    if (clockStart_ == 0)
        ClockMark(1);
    if (IsWon()) {
        ClockMark(0);
        gameOver = 1;
        GoTo(SOL_WON);
        return;
    }
    if (MovesAvailable())
        return;
    ClockMark(0);
    gameOver = 1;
    ShowStandings(false);
}

bool Pyramid::IsWon() {
    // Clearing the pyramid is enough unless the option asks for all 52 cards.
    return Pile(kFoundation)->Count() == 52 || (!playAllCards_ && Pile(kPyramid)->Count() == 0);
}

// The caller's array needs room for the exposed pyramid cards plus one top card from each other
// pile; both callers pass 52 entries.
int Pyramid::Candidates(SolCard** out) {
    int n = 0;
    SolHand* pyramid = Pile(kPyramid);
    for (int i = 0; i < pyramid->Count(); ++i)
        if (Exposed(pyramid->CardAt(i)))
            out[n++] = pyramid->CardAt(i);
    for (int p = kFirstReserve; p <= kWaste; ++p)
        if (SolCard* top = Pile(p)->Top())
            out[n++] = top;
    return n;
}

bool Pyramid::MovesAvailable() {
    // A stock card still to be turned counts as a move, so pairs are searched only once the stock
    // is empty.
    if (GetStock() && GetStock()->GetCount() > 0)
        return true;
    SolCard* c[52];
    int n = Candidates(c);
    for (int i = 0; i < n; ++i) {
        if (c[i]->GetRank() == 13)
            return true;
        for (int j = i + 1; j < n; ++j)
            if (c[i]->GetRank() + c[j]->GetRank() == 13)
                return true;
    }
    return false;
}

void Pyramid::Undo() {
    // With nothing to undo the selection stays.
    if (GetDeck()->GetMoveCounter() != 0)
        Select(nullptr);
    Solitaire_Game::Undo();
    for (int i = 0; i < PileCount(); ++i)
        if (Pile(i)->GetStackView())
            Pile(i)->RedrawStack(-1);
    // Add turns each returning card face up, and its return may cover others, so faces are set
    // again from the links.
    RefreshFaces();
}

void Pyramid::UndoFromPile(SolCard* card) {
    bool fromHome = card->GetPile() && card->GetPile()->IsFoundation();
    // The first card of a pair asks for one more undo and the second clears the request; a king
    // went home alone and asks for none.
    undoAgain = fromHome && card->GetRank() != 13 ? !undoAgain : 0;
}

void Pyramid::UndoToStock() {
    int counter = GetDeck()->GetMoveCounter();
    // A request already pending is cleared, so a turn asks for at most one extra undo.
    if (counter < 2 || undoAgain) {
        undoAgain = 0;
        return;
    }
    // The talon's card that this turn moved down to the waste list goes
    // back up with it (only that move: a talon card played home before is
    // not part of the turn).
    for (int i = 0; i < GetDeck()->Count(); ++i) {
        SolCard* c = Card(i);
        // With the counter at 9, the search is for a waste card whose newest move is number 7 and
        // came from the talon.
        if (c->HistoryCount() > 0 && c->Newest().moveNumber == counter - 2 && c->Newest().sourcePile == kTalon &&
            c->GetPile() == Pile(kWaste))
            undoAgain = 1;
    }
}


void Pyramid::PackState() {
    Solitaire_Game::PackState();
    uint8_t* b = SaveBuffer();
    for (int c = 0; c < kDeckSize; ++c) {
        SolCard* card = Card(c);
        const SolCard* links[4] = {card->coveredBy[0], card->coveredBy[1], card->layoutCovers[0],
                                   card->layoutCovers[1]};
        // Pointers mean nothing after a reload, so links are stored as deck positions in four
        // tables of kDeckSize bytes, one table per link; link 2 of card 5 lies at kLinks + 2 *
        // kDeckSize + 5.
        for (int j = 0; j < 4; ++j)
            b[kLinks + kDeckSize * j + c] = links[j] ? static_cast<uint8_t>(DeckPositionOf(links[j])) : kNoCard;
    }
}


void Pyramid::AfterUnpack() {
    Select(nullptr);
    const uint8_t* b = SaveBuffer();
    for (int c = 0; c < kDeckSize; ++c) {
        SolCard* card = Card(c);
        SolCard** links[4] = {&card->coveredBy[0], &card->coveredBy[1], &card->layoutCovers[0],
                              &card->layoutCovers[1]};
        // Table order must match PackState. Positions become cards through Card, so the deck must
        // already be in its saved order.
        for (int j = 0; j < 4; ++j) {
            uint8_t v = b[kLinks + kDeckSize * j + c];
            *links[j] = v == kNoCard ? nullptr : Card(v);
        }
    }
}

int Pyramid::PlanPlay(SolPlay* plays, int max) {
    // A pair can take three clicks: one to deselect and two to play.
    if (max < 3)
        return 0;
    SolCard* c[52];
    int n = Candidates(c);
    for (int i = 0; i < n; ++i)
        if (c[i]->GetRank() == 13) {
            // No deselecting click is needed, since Drop sends a king home whatever is selected.
            plays[0] = PlayClick(c[i]);
            return 1;
        }
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (c[i]->GetRank() + c[j]->GetRank() == 13) {
                int k = 0;
                // A stray selection could spoil the pair: with one 8 selected, clicking the 5
                // meant for another 8 would send the wrong 8 home.
                if (selected_ && selected_ != c[i] && selected_ != c[j])
                    plays[k++] = PlayClick(selected_);
                if (selected_ != c[i])
                    plays[k++] = PlayClick(c[i]);
                if (selected_ != c[j])
                    plays[k++] = PlayClick(c[j]);
                return k;
            }
    // The stock is turned only when no king or pair is ready.
    if (GetStock() && GetStock()->CanTurn()) {
        plays[0] = PlayClick(GetStock());
        return 1;
    }
    return 0;
}
