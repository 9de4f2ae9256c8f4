/*
 * Runs one solitaire game with the room's script as its state machine: most steps end by naming
 * the script's next state and the timer or cue that enters it. A played card is added to its new
 * pile first; its newest history entry then names the old pile, which removes it. Those entries
 * and the deck's move counter are all that undo goes by to find the last move's cards. The flags
 * busy, undoing and dealing keep these steps from running into each other. Options and statistics
 * are 32-bit words in the player's solitaire block.
 */
#include "games/solitaire/SolitaireGame.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "games/solitaire/SolButtons.h"
#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolKindTable.h"
#include "games/solitaire/SolStandings.h"
#include "games/solitaire/SolStock.h"
#include "os/Os.h"
#include "platform/Debug.h"
#include "platform/Rect.h"
#include "platform/Util.h"
#include "scene/SceneServices.h"
#include "scene/kelFeature.h"
#include "scene/kelGame.h"
#include "scene/kelMotion.h"
#include "scene/kelScript.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/CardCode.h"
#include "table/Character.h"

namespace {
constexpr int kAutoMovePriority = 100;
constexpr int kSeatX = -100, kSeatY = -100;

// 0, also the answer without a game, means no flights: DealOneCard and AutoMove then put a timer
// of 0 in place of a motion.
int GameSpeedSetting() {
    Game* game = TheGame();
    return game ? game->GameSpeed() : 0;
}

uint8_t* SolitaireBlock() {
    Game* game = TheGame();
    return game ? game->Record().Block(kRoomSolitaire) : nullptr;
}

// Card name for the harness: "10H", "AS"; "##" face down.
void CardName(const SolCard* card, char* out) {
    // out must hold 4 bytes: three characters, as in "10H", and the terminator.
    if (!card->IsFaceUp()) {
        std::snprintf(out, 4, "##");
        return;
    }
    TrickCardName(ToTrickCode(card->GetCode()), out);
}
}  // namespace

Solitaire_Game::Solitaire_Game(int kind) : kind_(kind) {
    deck_ = new Solitaire_Deck(this, kind == sol::kAcesUp);
    for (int i = 0; i < 4; ++i)
        characters_[i] = new BoardCharacter(kSeatX, kSeatY, CHAR_NO_PLATE, nullptr);
    // Seats 1 to 3 are emptied, but in Bowling a human's seat stays. Seat 0 is left alone, as the
    // options and statistics are saved through it.
    for (int i = 1; i < 4; ++i)
        if (characters_[i] && (kind != sol::kBowling || !characters_[i]->IsHuman()))
            characters_[i]->SetKind(KIND_EMPTY, 0);
    preGameFlag = 1;
}

Solitaire_Game::~Solitaire_Game() {
    if (standings_) {
        standings_->Detach();
        standings_->Hide();
        delete standings_;
        standings_ = nullptr;
    }
    // A deleted view leaves its pixels behind: what the game shows is
    // hidden first, so the next kind starts on a clean table.
    for (int i = 0; deck_ && i < deck_->Count(); ++i)
        if (SolCard* c = Card(i))
            c->Hide();
    if (stock_) {
        stock_->Hide();
        if (kelView* under = stock_->GetUnderView())
            under->Hide();
    }
    for (kelButton* b : {static_cast<kelButton*>(undoButton_), static_cast<kelButton*>(resignButton_),
                         static_cast<kelButton*>(resetButton_)})
        if (b)
            b->Hide();
    for (SolHand*& pile : piles_) {
        delete pile;
        pile = nullptr;
    }
    for (BoardCharacter*& c : characters_) {
        delete c;
        c = nullptr;
    }
    delete deck_;
    deck_ = nullptr;
    delete stock_;
    stock_ = nullptr;
    delete undoButton_;
    undoButton_ = nullptr;
    delete resignButton_;
    resignButton_ = nullptr;
    delete resetButton_;
    resetButton_ = nullptr;
    delete redealButton_;
    redealButton_ = nullptr;
}

// Until a script is attached GoTo does nothing and IsBusy answers true.
void Solitaire_Game::Attach(BoardRoom* room, kelScript* roomScript) {
    room_ = room;
    script_ = roomScript;
}

// ---- the parts of the table -----------------------------------------------------------

SolCard* Solitaire_Game::Card(int deckPosition) const { return deck_ ? deck_->Card(deckPosition) : nullptr; }

int Solitaire_Game::DeckPositionOf(const SolCard* card) const {
    return deck_ && card ? deck_->IndexOf(const_cast<SolCard*>(card)) : -1;
}

// Clamped to the size of piles_, so a loop up to this count stays inside the array.
int Solitaire_Game::PileCount() const {
    int n = sol::PileCount(kind_);
    return n < kMaxPiles ? n : kMaxPiles;
}

// Any index out of range gives null, so the -1 of a failed search or a source that is no pile can
// be passed in unchecked.
SolHand* Solitaire_Game::Pile(int i) { return i >= 0 && i < PileCount() ? piles_[i] : nullptr; }

void Solitaire_Game::PlaySound(int number) {
    if (room_)
        if (kelSound* sound = room_->GetSoundA())
            sound->Play(number);
}

void Solitaire_Game::EnableUndoMenu(bool on) {
    if (os::Menu bar = os::GetMenu())
        os::EnableMenuItem(bar, kUndoCommand, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
}

void Solitaire_Game::GoTo(int state, int ticks) {
    if (!script_)
        return;
    script_->SetNextState(state);
    script_->SetTimer(ticks);
}

// The timer is left alone, unlike in GoTo: the caller must see to the cue, as AutoMove does with a
// flight or a timer of 0.
void Solitaire_Game::GoToOnCue(int state) {
    if (script_)
        script_->SetNextState(state);
}

void Solitaire_Game::SkipDeal() {
    if (kelScript* deal = script_ ? script_->GetScript() : nullptr)
        deal->SetNextState(kDealEndState);
}

SolCard* Solitaire_Game::HoldForClick(SolCard* card) {
    if (card)
        card->SetDragging(true);
    return card;
}

// Flights hold a pointer to the script they cue, so NewGame clears them together with the deal
// script before it asks for the start state.
void Solitaire_Game::StopCardMotions() {
    for (int i = 0; deck_ && i < deck_->Count(); ++i)
        if (SolCard* c = Card(i))
            c->SetMotion(nullptr);
}

// stockSize and stockTurnCount must be set before this call, since the stock takes copies of them.
// A stock from an earlier game is reused, and both of its views are left hidden.
void Solitaire_Game::CreateStockView() {
    int x = 0, y = 0;
    if (!sol::StockPosition(kind_, &x, &y))
        return;
    if (!stock_)
        stock_ = new Stock(this);
    if (!stock_)
        return;
    stock_->SetView(CurrentCardBack());
    stock_->Place(x, y);
    stock_->SetPriority(Stock::kPriority);
    stock_->SetCount(stockSize);
    stock_->SetTurnCount(stockTurnCount);
    stock_->Init();
    stock_->Place(x, y);
    stock_->Hide();
    if (kelView* under = stock_->GetUnderView())
        under->Hide();
}

void Solitaire_Game::CreateStockResetButton() {
    int x = 0, y = 0;
    if (!sol::StockPosition(kind_, &x, &y))
        return;
    if (!resetButton_)
        resetButton_ = new StockResetButton(this);
    if (!resetButton_)
        return;
    resetButton_->SetView(StockResetButton::kPicture);
    resetButton_->InitButton(0, 0);
    resetButton_->SetPriority(1);
    // A stock at (100, 200) puts the button at (80, 240).
    resetButton_->SetPosition(x - 20, y + 40);
    resetButton_->Hide();
}

void Solitaire_Game::CreateRedealButton() {
    if (!redealButton_)
        redealButton_ = new ReDealButton(this);
    if (!redealButton_)
        return;
    redealButton_->SetView(ReDealButton::kPicture);
    redealButton_->InitButton(0, 0);
    redealButton_->SetPriority(1);
    redealButton_->SetPosition(ReDealButton::kX, ReDealButton::kY);
    ShowRedealButton(true);
}

void Solitaire_Game::ShowRedealButton(bool on) {
    if (!redealButton_)
        return;
    if (on) {
        redealButton_->Enable();
        redealButton_->Show();
    } else {
        redealButton_->Disable();
        redealButton_->Hide();
    }
}

// The first foundation with a rank speaks for all, because SetFoundationBaseRank writes the same
// rank to each of them.
int Solitaire_Game::FoundationBaseRank() {
    for (int i = 0; i < PileCount(); ++i)
        if (SolHand* pile = Pile(i))
            if (pile->IsFoundation() && pile->Rules().emptyRank > 0)
                return pile->Rules().emptyRank;
    return 0;
}

void Solitaire_Game::SetFoundationBaseRank(int rank) {
    for (int i = 0; i < PileCount(); ++i)
        if (SolHand* pile = Pile(i))
            if (pile->IsFoundation())
                pile->Rules().emptyRank = rank;
}

// Only the rank and suit rules are asked: whether the card can be lifted, or already lies on that
// pile, is not looked at.
bool Solitaire_Game::FitsAFoundation(const SolCard* card) {
    if (!card)
        return false;
    for (int i = 0; i < PileCount(); ++i) {
        SolHand* pile = Pile(i);
        if (!pile || !pile->IsFoundation())
            continue;
        SolCard* top = pile->Top();
        if (top ? pile->Follows(top, card) : pile->AcceptsOnEmpty(card))
            return true;
    }
    return false;
}

// Leaves dealing at 1, so the caller must clear it, as StartWithBaseCard does. A deck that runs
// out ends the deal early with fewer cards.
void Solitaire_Game::DealReserve(SolHand* reserve, int count) {
    if (!reserve || !deck_)
        return;
    dealing = 1;
    for (int k = 0; k < count; ++k) {
        SolCard* card = static_cast<SolCard*>(deck_->DealTop());
        if (!card)
            break;
        card->SetPosition(reserve->GetNextX(), reserve->GetNextY());
        reserve->Add(card);
    }
    // Only the top card shows, face up: the others lie face down, hidden
    // under the stack picture.
    for (int i = 0; i + 1 < reserve->Count(); ++i) {
        // With 13 cards, 0 to 11 are hidden and 12 stays in view; with none or one the loop does
        // not run.
        reserve->CardAt(i)->ShowBack();
        reserve->CardAt(i)->Hide();
    }
    if (SolCard* top = reserve->Top())
        top->ShowFace();
    reserve->RedrawStack(-1);
}

// The first foundation must already hold its card, as its top sets the base. The reserve is dealt
// before dealing is cleared, so those cards are no moves of the player.
void Solitaire_Game::StartWithBaseCard(SolHand* reserve, int reserveCards, SolHand* firstFoundation) {
    DealReserve(reserve, reserveCards);
    dealing = 0;
    SetFoundationCount(1);
    if (firstFoundation)
        firstFoundation->SetFoundationBase(firstFoundation->Top());
    if (stock_)
        stock_->Redraw();
    ClockMark(1);
}

// The undoing test matters: a column emptied by taking a move back would otherwise draw a new card
// from the reserve in the middle of the undo.
void Solitaire_Game::RefillFromReserve(SolHand* column, SolHand* reserve) {
    if (undoing || dealing || !column || !reserve || column->Count() > 0 || column->GetType() != sol::TABLEAU)
        return;
    SolCard* card = reserve->Top();
    if (!card)
        return;
    PlaySound(kSoundMove);
    column->Add(card);
    reserve->Remove(card);
}

bool Solitaire_Game::IsRefill(const SolCard* card, const SolHand* reserve) const {
    if (!card || !reserve || card->Newest().sourcePile != reserve->GetId())
        return false;
    const SolHand* pile = card->GetPile();
    return pile && pile->GetType() == sol::TABLEAU && pile->Count() == 1;
}

// The move counter stays as it is until EndUndo, so InLastMove compares with the same number
// through the whole loop.
void Solitaire_Game::UndoInReverse() {
    undoing = 1;
    if (deck_ && deck_->GetMoveCounter() != 0)
        for (int i = deck_->Count() - 1; i >= 0; --i)
            if (SolCard* c = Card(i))
                if (InLastMove(c))
                    c->UndoLastMove();
    EndUndo();
}

// ---- the flow -------------------------------------------------------------------------

void Solitaire_Game::Start() {
    // The options come first because the stock and the piles created below are set up from them.
    ReadOptions();
    gameOptions_ = ReadOptionByte();
    ResetDeck();
    if (sol::HasStock(kind_))
        CreateStockView();
    CreatePiles();
    UpdateMenus();
    foundationCount_ = 0;
    // A start mark of 0 means the clock has not started; ElapsedTicks then returns only the
    // carried ticks.
    clockStart_ = clockEnd_ = carriedTicks_ = 0;
    preGameFlag = 1;
    busy = batchMove = gameOver = undoing = undoAgain = compoundMove = dealDone = 0;
    autoCard_ = nullptr;
    autoTarget_ = nullptr;
    resultRecorded_ = false;
    // The two buttons are made at the first start and kept for later games of this object.
    if (!undoButton_) {
        undoButton_ = new SolUndoButton(this);
        resignButton_ = new SolResignButton(this);
        kelButton* buttons[2] = {undoButton_, resignButton_};
        int pictures[2] = {kUndoPicture, kResignPicture};
        for (int b = 0; b < 2; ++b) {
            if (!buttons[b])
                continue;
            buttons[b]->SetView(pictures[b]);
            buttons[b]->InitButton(0, 0);
            buttons[b]->SetPriority(1);
            buttons[b]->SetPosition(0, -15);
            buttons[b]->Show();
        }
    }
    if (room_ && room_->GetSave())
        room_->GetSave()->ClearRevert();
    // Saving is off from here until CheckEnd turns it on again, which it does for every kind but
    // Bowling.
    BoardRoom::EnableSaveMenu(0);
    if (os::Menu bar = os::GetMenu()) {
        bool options = SolitaireHasSettings(kind_) && Hooks().showRules;
        os::EnableMenuItem(bar, kSettingsCommand, MF_BYCOMMAND | (options ? MF_ENABLED : MF_GRAYED));
    }
}

void Solitaire_Game::ResetDeck() {
    for (int i = 0; deck_ && i < deck_->Count(); ++i)
        if (SolCard* c = Card(i)) {
            c->ResetCard();
            c->Hide();
        }
    if (deck_) {
        // 51 is the last position of 52 cards counted from 0; dealing takes cards from this index.
        deck_->SetTop(51);
        deck_->SetMoveCounter(0);
        deck_->Shuffle();
    }
}

// Each call may count one card, so call it exactly once per card dealt. With a face-down count of
// 3, the first three calls return false and raise the dealt number to 3; the fourth returns true.
bool Solitaire_Game::DealsFaceUp(SolHand* pile, SolCard*) {
    if (!pile || pile->FaceDownCount() == 0 || pile->FaceDownDealt() >= pile->FaceDownCount())
        return true;
    pile->SetFaceDownDealt(pile->FaceDownDealt() + 1);
    return false;
}

// The card belongs to the pile at once, and only its picture travels from the deal point. The
// script is cued by the flight's end, or by a timer of 0 when there is no flight, so one call
// deals one card per cue.
void Solitaire_Game::DealOneCard(SolHand* pile, kelScript* script) {
    SolCard* card = deck_ ? static_cast<SolCard*>(deck_->DealTop()) : nullptr;
    if (!card || !pile) {
        // Nothing left to deal: the deal ends here.
        dealing = 0;
        if (script)
            script->SetTimer(0);
        return;
    }
    pile->Add(card);
    PlaySound(kSoundDeal);
    card->SetPosition(kDealFromX, kDealFromY);
    // The target is read before AdvanceSpread below, which moves the pile's next position on for
    // the following card.
    int x = pile->GetNextX(), y = pile->GetNextY();
    if (GameSpeedSetting() != 0) {
        card->SetMoveSpeed(0);
        card->SetMotion(new kelMoveTo(script, x, y));
    } else {
        card->SetPosition(x, y);
        if (script)
            script->SetTimer(0);
    }
    if (pile->SpreadsOnAdd())
        pile->AdvanceSpread();
    if (DealsFaceUp(pile, card))
        card->ShowFace();
    else
        card->ShowBack();
    // Asked last, so that the kind's test sees the pile with this card on it.
    if (IsDealComplete(pile))
        dealing = 0;
}

bool Solitaire_Game::IsBusy() { return !script_ || script_->GetState() != SOL_PLAY; }

// The lowest pile index wins, and the card's own pile is skipped. The answer is -1 when no
// foundation takes it.
int Solitaire_Game::FindFoundationFor(SolCard* card) {
    for (int i = 0; i < PileCount(); ++i) {
        SolHand* pile = Pile(i);
        if (pile && pile != card->GetPile() && pile->GetType() == sol::FOUNDATION && pile->CanAccept(card))
            return i;
    }
    return -1;
}

int Solitaire_Game::FindTableauFor(SolCard* card) {
    for (int i = 0; i < PileCount(); ++i) {
        SolHand* pile = Pile(i);
        if (pile && pile != card->GetPile() && pile->GetType() == sol::TABLEAU && pile->CanAccept(card))
            return i;
    }
    return -1;
}

SolCard* Solitaire_Game::PickUp(SolCard* card, int x, int y) {
    if (!card || !card->StartDrag(x, y))
        return nullptr;
    // The stack is drawn for one card fewer: a pile of 5 passes 4, though the lifted card still
    // belongs to it until a drop succeeds.
    if (SolHand* pile = card->GetPile())
        pile->RedrawStack(pile->Count() - 1);
    card->SetDragging(true);
    return card;
}

// A card that was only held for a click comes here with busy at 0 and is not moved, but the play
// state is still entered again, 5 ticks later.
void Solitaire_Game::Drop(SolCard* card) {
    if (busy && card) {
        if (DropOnBestPile(card)) {
            // Add has just recorded the move, so the newest entry names the pile the card left.
            // Looking it up before Add would give the source of an older move.
            if (SolHand* from = Pile(card->Newest().sourcePile))
                from->Remove(card);
        } else {
            ReturnLifted(card);
        }
        busy = 0;
    }
    GoTo(SOL_PLAY, kDropCheckTicks);
}

// Index -1 stands for the lifted card itself and 0 upward for the cards lifted with it. The group
// is emptied at the end, because WouldAccept refuses a card that still has one.
void Solitaire_Game::ReturnLifted(SolCard* card) {
    for (int k = -1; k < card->Group().Count(); ++k) {
        SolCard* c = k < 0 ? card : card->GroupCard(k);
        if (!c)
            continue;
        c->SetPosition(c->GetSavedX(), c->GetSavedY());
        c->SetPriority(c->GetSavedPriority());
    }
    card->Group().RemoveAll();
    if (SolHand* pile = card->GetPile())
        pile->RedrawStack(-1);
}

// The pile that the card covers most gets it. If that pile refuses, the next best is not tried and
// the drop fails. Equal areas go to the lower index, since only a larger area replaces the best.
bool Solitaire_Game::DropOnBestPile(SolCard* card) {
    int w = card->GetWidth(), h = card->GetHeight();
    Rect dragged{card->GetX(), card->GetY(), card->GetX() + w, card->GetY() + h};
    SolHand* best = nullptr;
    int64_t bestArea = 0;
    for (int i = 0; i < PileCount(); ++i) {
        SolHand* pile = Pile(i);
        if (!pile || pile == card->GetPile())
            continue;
        // Each pile is measured as one card of the dragged card's size, at its top card or, when
        // empty, at its outline.
        SolCard* top = pile->Top();
        int x = top ? top->GetX() : pile->OutlineX();
        int y = top ? top->GetY() : pile->OutlineY();
        int64_t area = RectOverlapArea(dragged, Rect{x, y, x + w, y + h});
        if (area > bestArea) {
            bestArea = area;
            best = pile;
        }
    }
    // Rows that touch overlap a card at rest: a card released over the spot
    // it was lifted from (a click, a jiggle) stays, whatever else it touches.
    int homeX = card->GetSavedX(), homeY = card->GetSavedY();
    // Take a 70 by 90 card dragged 60 to the right: it still covers 10 x 90 = 900 of its old spot.
    // A pile 80 to the right is covered by 50 x 90 = 4500 and wins. A tie keeps the card home, as
    // does a release over nothing, where both areas are 0.
    if (RectOverlapArea(dragged, Rect{homeX, homeY, homeX + w, homeY + h}) >= bestArea)
        return false;
    if (!best || !best->CanAccept(card))
        return false;
    best->Add(card);
    return true;
}

// Foundations are tried before tableau piles. In a tableau pile only the top card may go; for
// other pile types that test is not made here.
void Solitaire_Game::AutoMove(SolCard* card) {
    SolHand* pile = card ? card->GetPile() : nullptr;
    if (!pile || busy)
        return;
    if (pile->GetType() == sol::TABLEAU && pile->Top() != card)
        return;
    int target = FindFoundationFor(card);
    if (target < 0)
        target = FindTableauFor(card);
    SolHand* to = Pile(target);
    if (!to)
        return;
    // Held until FinishAutoMove clears it, so no second automatic move or requested undo starts
    // while the card is in flight. The card stays in its old pile's list until then.
    busy = 1;
    autoCard_ = card;
    autoTarget_ = to;
    BoardRoom::EnableSaveMenu(0);
    PlaySound(to->GetType() == sol::FOUNDATION ? kSoundHome : kSoundMove);
    pile->RedrawStack(pile->Count() - 1);
    // The state is set before the motion starts, so that the cue at the end of the flight finds it
    // waiting.
    GoToOnCue(SOL_AUTO_MOVE);
    int speed = GameSpeedSetting();
    if (speed != 0) {
        card->SetPriority(kAutoMovePriority);
        card->SetMoveSpeed(speed);
        card->SetMotion(new kelMoveTo(script_, to->GetNextX(), to->GetNextY()));
    } else if (script_) {
        script_->SetTimer(0);
    }
}

// Both members are cleared before Add, so code that Add reaches no longer sees an automatic move.
// With no card or target the room still returns to play.
void Solitaire_Game::FinishAutoMove() {
    SolCard* card = autoCard_;
    SolHand* target = autoTarget_;
    autoCard_ = nullptr;
    autoTarget_ = nullptr;
    if (card && target) {
        card->SetMotion(nullptr);
        target->Add(card);
        if (SolHand* from = Pile(card->Newest().sourcePile))
            from->Remove(card);
    }
    busy = 0;
    GoTo(SOL_PLAY);
}

// The game goes on while the stock holds a card or a move is left; MovesAvailable is asked only
// once the stock is empty. In Bowling a gameOver already set ends the game whatever is left.
void Solitaire_Game::CheckEnd() {
    if (kind_ != sol::kBowling)
        BoardRoom::EnableSaveMenu(1);
    bool won = IsWon();
    bool stockHolds = stock_ && stock_->GetCount() >= 1;
    if (!won && !(kind_ == sol::kBowling && gameOver) && (stockHolds || MovesAvailable()))
        return;
    ClockMark(0);
    gameOver = 1;
    GoTo(won ? SOL_WON : SOL_OVER);
}

// Moves are numbered from 0 and the counter holds the next number: at counter 5 the last move is
// number 4. A card without history is in no move.
bool Solitaire_Game::InLastMove(const SolCard* card) const {
    return card && deck_ && card->HistoryCount() > 0 && card->Newest().moveNumber + 1 == deck_->GetMoveCounter();
}

// The tests stand here and not in Undo, because EndUndo calls Undo again while undoing is still 1.
void Solitaire_Game::RequestUndo() {
    if (busy || undoing || IsBusy())
        return;
    Undo();
}

void Solitaire_Game::Undo() {
    undoing = 1;
    UndoLastMoveCards();
    EndUndo();
}

bool Solitaire_Game::UndoLastMoveCards() {
    bool chain = false;
    if (deck_ && deck_->GetMoveCounter() != 0)
        for (int i = 0; i < deck_->Count(); ++i)
            if (SolCard* c = Card(i))
                if (InLastMove(c)) {
                    // The mark has to be read before the next line takes that entry back.
                    chain = chain || c->Newest().chainMark != 0;
                    c->UndoLastMove();
                }
    return chain;
}

void Solitaire_Game::EndUndo() {
    if (stock_)
        stock_->Redraw();
    if (deck_) {
        // From counter 1 this gives 0 and grays the menu item; from counter 0 it gives -1, which
        // is raised to 0.
        int n = deck_->GetMoveCounter() - 1;
        if (n <= 0) {
            n = 0;
            EnableUndoMenu(false);
        }
        deck_->SetMoveCounter(n);
    }
    // The kind that asked for one more clears the flag in its UndoToStock or
    // UndoFromPile; with nothing left to take back it is dropped.
    if (undoAgain) {
        // Undo calls EndUndo again, so a chain of moves is taken back by recursion, one counter
        // step at a time. It stops when a kind clears the flag or the counter reaches 0.
        if (deck_ && deck_->GetMoveCounter() > 0)
            Undo();
        else
            undoAgain = 0;
    }
    undoing = 0;
}

// A queen (12) goes on a jack (11) of the same suit; on an empty pile only rank 1 goes.
bool Solitaire_Game::GoesOnFoundation(const SolCard* card, int first, int count) {
    if (!card)
        return false;
    for (int f = first; f < first + count; ++f) {
        SolHand* pile = Pile(f);
        SolCard* top = pile ? pile->Top() : nullptr;
        if (top ? top->GetSuit() == card->GetSuit() && top->GetRank() + 1 == card->GetRank() : card->GetRank() == 1)
            return true;
    }
    return false;
}

// Only top cards are tried, each by itself, without gathering a group. The two ranges may overlap,
// as a pile is not tested against itself.
bool Solitaire_Game::TopGoesTo(int first, int count, int toFirst, int toCount) {
    for (int i = first; i < first + count; ++i) {
        SolCard* top = Pile(i) ? Pile(i)->Top() : nullptr;
        for (int j = toFirst; top && j < toFirst + toCount; ++j)
            if (j != i && Pile(j) && Pile(j)->CanAccept(top))
                return true;
    }
    return false;
}

// The group is gathered just for the test and emptied again, so the card is left as it was. A card
// that already has a group is refused, or that group would be lost.
bool Solitaire_Game::WouldAccept(SolHand* to, SolCard* card) {
    if (!to || !card || to == card->GetPile() || card->HasGroup() || !card->CanLift())
        return false;
    card->GatherGroup();
    bool ok = to->CanAccept(card);
    card->Group().RemoveAll();
    return ok;
}

bool Solitaire_Game::UndoStockReset(int wastePile) {
    if (!deck_ || deck_->GetMoveCounter() == 0)
        return false;
    bool reset = false;
    for (int i = 0; i < deck_->Count(); ++i) {
        SolCard* c = Card(i);
        if (InLastMove(c)) {
            // One card is enough to tell: the first card found from the last move must have come
            // from the waste and now lie in no pile (-1). Otherwise the caller gets false and can
            // run its usual undo.
            reset = c->Newest().sourcePile == wastePile && c->GetHand() == -1;
            break;
        }
    }
    if (!reset)
        return false;
    undoing = 1;
    for (int i = deck_->Count() - 1; i >= 0; --i)
        if (SolCard* c = Card(i))
            if (InLastMove(c))
                c->UndoLastMove();
    EndUndo();
    return true;
}

void Solitaire_Game::NewGame() {
    // The deal script goes first, or it could deal on into the new game.
    if (script_)
        script_->SetScript(nullptr);
    StopCardMotions();
    GoTo(SOL_START);
}

void Solitaire_Game::Relayout() {
    for (int i = 0; i < PileCount(); ++i)
        if (SolHand* pile = Pile(i))
            pile->RedrawStack(-1);
    // Once a move is made the options are not read again: the running game keeps those it started
    // with, and SaveLayout depends on them.
    if (!IsPreGame())
        return;
    int before = gameOptions_;
    ReadOptions();
    gameOptions_ = ReadOptionByte();
    // The exclusive or leaves the bits that changed: from 5 to 4 is bit value 1. If RedealOptions
    // includes 1 a new game starts; if it is 2, only the pile parameters are set again.
    if ((before ^ gameOptions_) & RedealOptions())
        NewGame();
    else
        ApplyOptions();
}

// One history entry on any card is enough to say no; the flag can also say no by itself.
bool Solitaire_Game::IsPreGame() {
    for (int i = 0; deck_ && i < deck_->Count(); ++i)
        if (SolCard* c = Card(i))
            if (c->HistoryCount() > 0)
                return false;
    return preGameFlag != 0;
}

void Solitaire_Game::ScoreText(char* buffer, int size) { std::snprintf(buffer, static_cast<size_t>(size), "%d", Score()); }

void Solitaire_Game::ShowStandings(bool resigned) {
    if (standings_)
        return;
    // Opened in the middle of a game, the standings record nothing. Opened again after the end
    // they add nothing either, because RecordResult counts once per game.
    if (resigned || gameOver) {
        if (kind_ == sol::kBowling)
            foundationCount_ = FinalScore();
        RecordResult(HasWon(), foundationCount_);
    }
    standings_ = new SolStandingsDialog(this, resigned);
    if (!standings_)
        return;
    // One standings dialog at a time.
    if (os::Menu bar = os::GetMenu())
        os::EnableMenuItem(bar, kStandingsCommand, MF_BYCOMMAND | MF_GRAYED);
    standings_->Build();
    standings_->Center();
    standings_->Show();
}

// Only the pointer is dropped, the dialog is not deleted here. A call from a dialog that is not
// the current one is ignored.
void Solitaire_Game::StandingsClosed(SolStandingsDialog* dialog) {
    if (standings_ != dialog)
        return;
    standings_ = nullptr;
    if (os::Menu bar = os::GetMenu())
        os::EnableMenuItem(bar, kStandingsCommand, MF_BYCOMMAND | MF_ENABLED);
}

// ---- the clock ------------------------------------------------------------------------

void Solitaire_Game::ClockMark(int start) {
    if (start)
        clockStart_ = GameTick();
    else
        clockEnd_ = GameTick();
}

// Measures between the two marks and does not read the present tick, so ClockMark(0) has to come
// before a reading of a running game. An end mark older than the start gives at least 0, never a
// negative time.
int32_t Solitaire_Game::ElapsedTicks() const {
    if (clockStart_ == 0)
        return carriedTicks_;
    int32_t elapsed = TickDiff(clockEnd_, clockStart_) + carriedTicks_;
    return elapsed < 0 ? 0 : elapsed;
}

int Solitaire_Game::ClockMinutes() const { return ElapsedTicks() / 3600; }

// At 60 ticks a second, 7500 ticks are 2 minutes (7200) and 300 / 60 = 5 seconds.
int Solitaire_Game::ClockSeconds() const { return (ElapsedTicks() - ClockMinutes() * 3600) / 60; }

// ---- options and statistics -----------------------------------------------------------

namespace {
// Word 3 is read at byte 12. Without a block the answer is 0, the same as a stored 0.
int32_t BlockWord(int word) {
    const uint8_t* block = SolitaireBlock();
    return block ? rec::GetI32(block + 4 * word) : 0;
}
}  // namespace

int Solitaire_Game::ReadOptionByte() {
    if (!sol::IsKind(kind_))
        return 0;
    // The options are the top byte of the word: 0x05000000 gives 5. The unsigned cast keeps a set
    // top bit from filling the result with ones.
    return static_cast<int>(static_cast<uint32_t>(BlockWord(sol::kOptionWords + kind_ - sol::kFirstKind)) >> 24);
}

int Solitaire_Game::ReadOptionBit(int n) { return n >= 0 && n < 8 ? (ReadOptionByte() >> n) & 1 : 0; }

namespace {
// Stores one word of the solitaire block, writes the block back and saves
// the player's record through the seat of the player.
void StoreBlockWord(int word, uint32_t value, BoardCharacter* player) {
    Game* game = TheGame();
    uint8_t* block = SolitaireBlock();
    if (!game || !block)
        return;
    // The change is made in a copy, and WriteGameBlock puts it into the record; the save after it
    // then takes the new value along.
    uint8_t copy[kGameBlockSize];
    std::memcpy(copy, block, sizeof copy);
    rec::SetI32(copy + 4 * word, static_cast<int32_t>(value));
    Game::WriteGameBlock(kRoomSolitaire, &game->Record(), copy, 240);
    if (player && player->IsHuman())
        player->SaveGameBlock();
    else
        game->SaveUserRecord();
}
}  // namespace

void Solitaire_Game::WriteOptionByte(int value) {
    if (!sol::IsKind(kind_))
        return;
    int word = sol::kOptionWords + kind_ - sol::kFirstKind;
    uint32_t old = static_cast<uint32_t>(BlockWord(word));
    // The low 24 bits are kept: 0x01ABCDEF with the value 5 becomes 0x05ABCDEF. Only the low 8
    // bits of value count, so 256 stores 0.
    StoreBlockWord(word, (old & 0x00FFFFFFu) | (static_cast<uint32_t>(value & 0xFF) << 24), characters_[0]);
}

uint32_t Solitaire_Game::ReadStatsWord() {
    return sol::IsKind(kind_) ? static_cast<uint32_t>(BlockWord(sol::kStatsWords + kind_ - sol::kFirstKind)) : 0;
}

void Solitaire_Game::WriteStatsWord(uint32_t value) {
    if (sol::IsKind(kind_))
        StoreBlockWord(sol::kStatsWords + kind_ - sol::kFirstKind, value, characters_[0]);
}

// The statistics word is read, changed and written back, so a second call would count the game
// twice; the flag, cleared by Start, prevents that.
void Solitaire_Game::RecordResult(bool win, int score) {
    if (resultRecorded_)
        return;
    resultRecorded_ = true;
    WriteStatsWord(sol::StatsAfterResult(ReadStatsWord(), kind_, win, score));
}

// ---- the harness ------------------------------------------------------------------------

namespace {
// Where a person presses a card: its top strip, which shows even when the
// next card of a column lies on it.
void PressPoint(kelFeature* f, int* x, int* y) {
    // A card 70 wide and 90 high is pressed 10 from its left and 8 from its top; anything else, or
    // a very small card, at its middle.
    int w = f->GetWidth(), h = f->GetHeight();
    if (dynamic_cast<SolCard*>(f)) {
        *x = f->GetLeft() + (w > 24 ? 10 : w / 2);
        *y = f->GetTop() + (h > 16 ? 8 : h / 2);
    } else {
        *x = f->GetLeft() + w / 2;
        *y = f->GetTop() + h / 2;
    }
}
}  // namespace

SolPlay Solitaire_Game::PlayClick(kelFeature* feature) {
    SolPlay p;
    // Without a feature the step keeps the kind NONE, which PlayRightClick also passes on for a
    // null card.
    if (!feature)
        return p;
    p.kind = SolPlay::CLICK;
    PressPoint(feature, &p.x, &p.y);
    p.toX = p.x;
    p.toY = p.y;
    return p;
}

SolPlay Solitaire_Game::PlayRightClick(SolCard* card) {
    SolPlay p = PlayClick(card);
    if (card)
        p.kind = SolPlay::RIGHT_CLICK;
    return p;
}

// The mouse moves as far as the card's corner must. A card at (100, 200) is pressed at (110, 208);
// for a top card at (300, 50) the release is at (310, 66), which puts the card at (300, 58), 8
// below that top card and mostly over it.
SolPlay Solitaire_Game::PlayDrag(SolCard* card, SolHand* to) {
    SolPlay p;
    if (!card || !to)
        return p;
    p.kind = SolPlay::DRAG;
    PressPoint(card, &p.x, &p.y);
    SolCard* top = to->Top();
    int tx = top ? top->GetX() : to->OutlineX();
    int ty = top ? top->GetY() + 8 : to->OutlineY();
    p.toX = p.x + tx - card->GetX();
    p.toY = p.y + ty - card->GetY();
    return p;
}

// Returns the number of characters written, without the terminator, or -1 when there is no buffer.
int Solitaire_Game::Describe(char* out, int size) {
    if (!out || size <= 0)
        return -1;
    int n = 0;
    auto put = [&](const char* text) {
        int len = static_cast<int>(std::strlen(text));
        // Cuts the text to leave room for the terminator: with size 10 and 7 written, a text of 5
        // is cut to 2. Later texts are then cut to nothing.
        if (n + len >= size)
            len = size - 1 - n;
        if (len > 0) {
            std::memcpy(out + n, text, static_cast<size_t>(len));
            n += len;
        }
        out[n] = 0;
    };
    char line[320];
    std::snprintf(line, sizeof line, "solitaire: %s moves %d score %d stock %d%s\n", SolitaireKindName(kind_),
                  deck_ ? deck_->GetMoveCounter() : 0, Score(), stock_ ? stock_->GetCount() : 0,
                  gameOver ? (IsWon() ? " won" : " over") : "");
    put(line);
    for (int i = 0; i < PileCount(); ++i) {
        SolHand* pile = Pile(i);
        if (!pile)
            continue;
        int len = std::snprintf(line, sizeof line, "pile %d:", i);
        // Stops 8 bytes before the end of the line, so one more name of up to 4 characters with
        // its space, the newline and the terminator still fit. A longer pile is listed only in
        // part.
        for (int j = 0; j < pile->Count() && len < static_cast<int>(sizeof line) - 8; ++j) {
            char name[4];
            CardName(pile->CardAt(j), name);
            len += std::snprintf(line + len, sizeof line - static_cast<size_t>(len), " %s", name);
        }
        std::snprintf(line + len, sizeof line - static_cast<size_t>(len), "\n");
        put(line);
    }
    return n;
}
