/*
 * Runs the table on screen: it keeps the cards, buttons and characters in step with the rules
 * state s_ and drives the hand. The room's flow script calls Step with a state; a step changes s_,
 * then uses Cue to name the state that follows and when. Where a person or another machine must
 * act, the step opens the table to messages and starts no timer; a computer seat run here goes to
 * PlayTurn. Pictures and state must agree: ResetDeck copies the order of the card pictures into
 * s_.deck, and later code finds a picture by its position or code.
 */
#include "games/gin/GinTable.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "games/gin/GinPieces.h"
#include "games/gin/GinScoreDialog.h"
#include "network/TREL.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "platform/Script.h"
#include "scene/SceneServices.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "table/BoardRoom.h"
#include "table/BoardSave.h"
#include "table/CardMotion.h"
#include "table/Character.h"

using namespace gin;

namespace {

GinTable* current = nullptr;

constexpr int kGameNumber = kRoomGinRummy;
constexpr int kSoundLand = 4017;
// The south seat's hand lies in front of its character.
constexpr int kSouthHandPriority = 120;

struct SeatPlace {
    int characterX, characterY, handX, handY, balloonX, balloonY;
};
constexpr SeatPlace kSouth = {245, 325, 205, 300, 320, 265};
constexpr SeatPlace kNorth = {165, 10, 240, 15, 240, -25};

TREL* Session() { return NetworkSessionExists() ? CurrentTREL() : nullptr; }

}  // namespace

GinTable* CurrentGinTable() { return current; }

GinTableView* CurrentGinTableView() { return current; }

// ---- GinPlayer -------------------------------------------------------------------------------

GinPlayer::GinPlayer(GinTable* table, int seat) : hand_(new GinHand(table, seat)), seat_(seat) {}

GinPlayer::~GinPlayer() {
    delete character_;
    delete hand_;
}

// ---- building -------------------------------------------------------------------------------

GinTable::GinTable(BoardRoom* room) : room_(room) { current = this; }

GinTable::~GinTable() {
    if (BoardRoom* room = CurrentBoardRoom()) {
        // The room must let go of the turn character before the players delete their characters
        // below.
        room->SetTurnCharacter(nullptr);
        room->ShowTurnMarker(nullptr);
    }
    // The room's planes go with the room; the dialog only forgets the table.
    scoreDialog_ = nullptr;
    delete knock_;
    delete pass_;
    delete pile_;
    delete stock_;
    for (GinPlayer*& p : players_) {
        delete p;
        p = nullptr;
    }
    delete deck_;
    // A newer table may already have taken this place; it is then left there.
    if (current == this)
        current = nullptr;
}

kelScript* GinTable::Script() const { return room_ ? room_->GetScript() : nullptr; }

GinHand* GinTable::HandOf(int seat) const { return players_[seat & 1] ? players_[seat & 1]->GetHand() : nullptr; }

BoardCharacter* GinTable::CharacterOf(int seat) const {
    return players_[seat & 1] ? players_[seat & 1]->GetCharacter() : nullptr;
}

const char* GinTable::SeatName(int seat) const {
    BoardCharacter* c = CharacterOf(seat);
    return c ? c->GetName() : "";
}

int GinTable::LocalSeat() const {
    TREL* session = Session();
    return session && session->MyPlayerNumber() == 1 ? 1 : 0;
}

bool GinTable::IsNetwork() const { return Session() != nullptr; }

// Called for every match and every hand: existing players and characters are kept, while the hands
// are emptied and put back in place.
void GinTable::CreatePlayers() {
    TREL* session = Session();
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!players_[seat])
            players_[seat] = new GinPlayer(this, seat);
        GinPlayer* p = players_[seat];
        if (!p)
            continue;
        bool south = seat == LocalSeat();
        const SeatPlace& place = south ? kSouth : kNorth;
        if (!p->GetCharacter()) {
            int kind = KIND_HUMAN;
            const char* name = nullptr;
            if (session)
                name = session->PlayerName(seat);
            else if (seat == 1)
                kind = KIND_RANDOM;
            auto* c = new BoardCharacter(place.characterX, place.characterY, seat, kind, 0, 1,
                                         name && *name ? name : nullptr);
            p->SetCharacter(c);
            if (c)
                c->Show();
            // Alone seat 1 is the computer's; in a network game both seats
            // are people's until one leaves.
            Seat& st = s_.seats[seat];
            // Set along with a new character and not again, so a change of these flags in
            // mid-match survives the next hand's call.
            st.computer = !session && seat == 1 ? 1 : 0;
            st.opponent = !south && !session ? 1 : 0;
        }
        if (GinHand* h = p->GetHand()) {
            h->SetHome(place.handX, place.handY);
            h->SetFaceUp(south);
            h->SetPriorityBase(south ? kSouthHandPriority : 0);
            h->RemoveAll();
        }
        if (session)
            session->SetChatBalloon(seat, place.balloonX, place.balloonY, 4);
    }
}

void GinTable::ReadOptions() {
    uint8_t b[block::kSize] = {};
    if (Game* game = TheGame())
        Game::ReadGameBlock(kGameNumber, &game->Record(), b, block::kSize);
    Options o = Options::FromBlock(b);
    // In a network game manual sorting alone is the player's own choice; the rest is fixed so that
    // both sides play the same match.
    s_.options = IsNetwork() ? Options::Network(o.manualSort) : o;
}

void GinTable::StartMatch() {
    ReadOptions();
    TREL* session = Session();
    if (session)
        session->OpenChatLog(5, 5, 5);
    CreatePlayers();
    ResetDeck(false);
    s_.StartMatch(s_.options, session != nullptr);
    // The marker needs the characters made above and the dealer that s_.StartMatch has just
    // chosen.
    ShowDealer();
    if (session)
        SendPlayerInfo();
    if (room_)
        room_->IdleChatter(1);
}

void GinTable::ResetGameScores() { s_.ResetGameScores(); }

void GinTable::ResetDeck(bool shuffle) {
    if (!deck_)
        deck_ = new GinDeck;
    if (!deck_)
        return;
    deck_->HideAll();
    if (pile_)
        pile_->HideLook();
    deck_->SetTop(kDeckSize - 1);
    if (shuffle)
        deck_->Shuffle();
    // The state's deck must match the pictures position by position: DealCardTo takes the picture
    // at s_.top while DealNext hands out the code there.
    for (int i = 0; i < kDeckSize; ++i)
        if (GinCard* c = deck_->At(i))
            s_.deck[i] = c->Code();
}

void GinTable::ShowDealer() {
    // Gives the dealer the turn as well as the marker; PrepareHand relies on this when it asks
    // whether the deal is to be made here.
    s_.current = s_.dealer;
    if (room_)
        room_->ShowTurnMarker(CharacterOf(s_.dealer));
}

void GinTable::StartHand() {
    PrepareHand(true);
    if (knock_)
        knock_->Disable();
    if (room_)
        room_->IdleChatter(1);
    // Does what GinState::StartHand does after its own PrepareHand, because this path prepares the
    // hand through the table. It must follow that call, which leaves the rank at 10.
    s_.upRank = -1;
    for (Seat& st : s_.seats)
        st.ClearHandResult();
    outcome_ = HandOutcome{};
}

void GinTable::PrepareHand(bool deal) {
    // Messages wait while the hand is rebuilt; the side that does not deal opens up again below to
    // receive the deal.
    SetReadyForMessages(0);
    computerStart_ = scene::IniInt("GinComputerStart", 0);
    // Every card face up is a setting of a game at one machine.
    showAllCards_ = IsNetwork() ? 0 : scene::IniInt("GinShowAllCards", 0);
    s_.flow = FLOW_IDLE;
    ShowDealer();
    ResetDeck(true);
    CreatePlayers();
    // The stock, the pile and the buttons are made for the first hand and reused by later ones.
    if (!stock_ && (stock_ = new GinStock)) {
        stock_->InitAt(CurrentCardBack(), kStockX, kStockY, 50);
        stock_->Hide();
    }
    if (!pile_)
        pile_ = new GinDiscard;
    if (!knock_ && (knock_ = new GinKnockButton)) {
        knock_->InitButton(0, 0);
        knock_->kelView::InitAt(kKnockButton, kButtonsX, kKnockY, 50);
        knock_->Hide();
    }
    if (!pass_ && (pass_ = new GinPassButton)) {
        pass_->InitButton(0, 0);
        pass_->kelView::InitAt(kPassButton, kButtonsX, kPassY, 50);
        pass_->Hide();
    }
    if (pass_)
        pass_->Disable();
    // Leaves the deck's order alone, so the shuffled order copied by ResetDeck is what the dealer
    // sends below.
    s_.PrepareHand();
    cardMoving_ = dragging_ = arranging_ = 0;
    movingKind_ = -1;
    movingCard_ = nullptr;
    computerDiscard_ = kNoCard;
    for (GinPlayer* p : players_)
        if (p && p->GetHand()) {
            p->GetHand()->RemoveAll();
            p->GetHand()->CursorToEnd();
            p->GetHand()->Collapse(nullptr, 1, 0);
        }
    if (!deal)
        return;
    if (!IsMyTurn()) {
        SetReadyForMessages(1);
        return;
    }
    SendMove(GinMove::Deal(s_.deck));
}

GinCard* GinTable::DealCardTo(int seat, kelScript* caller) {
    (void)seat;
    // The picture must be fetched first, since DealNext lowers s_.top. DealNext also picks the
    // seat; when it returns -1 the caller's timer is set to 0, so that its script goes on.
    GinCard* card = deck_ ? deck_->At(s_.top) : nullptr;
    int to = s_.DealNext();
    GinHand* hand = to >= 0 ? HandOf(to) : nullptr;
    if (!card || !hand) {
        if (caller)
            caller->SetTimer(0);
        return nullptr;
    }
    BoardCharacter* dealer = CharacterOf(s_.dealer);
    if (dealer)
        card->SetPosition(dealer->AnchorX(), dealer->AnchorY());
    card->SetPriority(kMovingPriority);
    if (hand->IsFaceUp())
        card->ShowFace();
    else
        card->ShowBack();
    // DealNext has added the card already, so a hand's first card gets slot 0. The glide goes to
    // the end of the row; LayOutHands sets the final places after the deal.
    int slot = s_.seats[to].hand.Count() - 1;
    GlideOrPlace(card, hand->SlotX(slot), hand->HomeY(), BoardRoom::SpeedDelay(3), caller);
    hand->CursorToEnd();
    return card;
}

void GinTable::LayOutTable() {
    uint8_t up = s_.TurnUpCard();
    PlaceTable();
    if (GinCard* c = deck_ ? deck_->FindCode(up) : nullptr) {
        c->SetMotion(nullptr);
        c->SetPosition(kPileX, kPileY);
        c->SetPriority(s_.pileCount + 50);
        c->ShowFace();
    }
    if (pile_)
        pile_->UpdateLook();
}

void GinTable::PlaceTable() {
    if (stock_) {
        stock_->SetPosition(kStockX, kStockY);
        stock_->Show();
    }
    for (kelButton* b : {static_cast<kelButton*>(knock_), static_cast<kelButton*>(pass_)})
        if (b) {
            b->SetPriority(50);
            b->Show();
        }
    if (GinHand* local = HandOf(LocalSeat())) {
        // A card dropped anywhere across the table at the height of the local hand counts as
        // dropped on it; without a stock picture to measure, 80 serves as the height.
        dropTop_ = local->HomeY();
        dropBottom_ = local->HomeY() + (stock_ ? stock_->GetHeight() : 80);
    }
}

bool GinTable::InHandDropArea(int left, int top, int right, int bottom) const {
    return RectsOverlap(0, dropTop_, 640, dropBottom_, left, top, right, bottom) != 0;
}

void GinTable::DealDone() {
    LayOutTable();
    LayOutHands();
    // The turn goes from the dealer to the other seat, who gets the first offer.
    s_.NextPlayer();
}

void GinTable::LayOutHands() {
    for (GinPlayer* p : players_)
        if (p && p->GetHand())
            p->GetHand()->LayOut();
}

void GinTable::ShowPile() {
    for (int i = 0; i < s_.pileCount; ++i)
        if (GinCard* c = deck_ ? deck_->FindCode(s_.PileCard(i)) : nullptr) {
            c->SetMotion(nullptr);
            c->SetPosition(kPileX, kPileY);
            // Index 0 is the top card, so it needs the highest priority: three cards get 53, 52
            // and 51.
            c->SetPriority(s_.pileCount - i + 50);
            c->ShowFace();
        }
    if (pile_)
        pile_->UpdateLook();
}

// Ends the glide that the last move began. Steps that follow a move call it first; with no moving
// card it just resets the fields. Kind 1 is a card going to the pile, kind 0 one going into a
// hand.
void GinTable::FinishCardMotion() {
    if (movingCard_) {
        if (movingKind_ == 1) {
            movingCard_->SetPriority(s_.pileCount + 50);
            PlaySound(kSoundLand);
            if (pile_)
                pile_->UpdateLook();
        } else if (movingKind_ == 0) {
            // A card taken into a hand that lies face down shows its back on arrival, even if it
            // was face up on the pile.
            for (int seat = 0; seat < kSeats; ++seat)
                if (s_.seats[seat].hand.IndexOf(movingCard_->Code()) >= 0 && HandOf(seat) && !HandOf(seat)->IsFaceUp())
                    movingCard_->ShowBack();
        }
    }
    cardMoving_ = 0;
    movingKind_ = -1;
    movingCard_ = nullptr;
}

void GinTable::HideTable() {
    if (knock_)
        knock_->Hide();
    if (pass_)
        pass_->Hide();
    if (stock_)
        stock_->Hide();
    if (pile_)
        pile_->HideLook();
    for (int i = 0; i < s_.pileCount; ++i)
        if (GinCard* c = deck_ ? deck_->FindCode(s_.PileCard(i)) : nullptr)
            c->Hide();
}

void GinTable::ClearTable() {
    HideTable();
    if (room_ && room_->GetSave())
        room_->GetSave()->ClearRevert();
}

void GinTable::StopAnimations() {
    kelScript* script = Script();
    if (script)
        script->ClearTimer();
    if (room_) {
        room_->SilenceCharacters();
        if (room_->GetSoundA())
            room_->GetSoundA()->Stop();
        if (room_->GetSoundB())
            room_->GetSoundB()->Stop();
    }
    if (deck_)
        for (int i = 0; i < deck_->Count(); ++i)
            if (GinCard* c = deck_->At(i)) {
                c->SetMotion(nullptr);
                c->SetCycler(nullptr);
            }
    if (script)
        script->SetScript(nullptr);
    // The glide is dropped rather than finished: no landing sound, no update of the pile.
    cardMoving_ = 0;
    movingKind_ = -1;
    movingCard_ = nullptr;
}

void GinTable::EnableSave(bool on) { BoardRoom::EnableSaveMenu(on ? 1 : 0); }

// A next of -1 keeps the state already set. Ticks of 0 or more start the timer, kKeepTimer leaves
// it as it is and any other negative value stops it. Cue(S_DRAW, -1) followed by Cue(-1, 0)
// therefore names the state first and then lets it run.
void GinTable::Cue(int next, int ticks) {
    kelScript* script = Script();
    if (!script)
        return;
    if (next >= 0)
        script->SetNextState(next);
    if (ticks >= 0)
        script->SetTimer(ticks);
    else if (ticks != kKeepTimer)
        script->ClearTimer();
}

int GinTable::SpeedTicks() const {
    int d = BoardRoom::SpeedDelay(1);
    return d > 20 ? d : 20;
}

void GinTable::PlaySound(int number, kelScript* caller) {
    kelSound* sound = room_ ? room_->GetSoundA() : nullptr;
    int ticks = sound ? sound->Play(number, -1, caller) : 0;
    // If nothing plays, no sound will wake the waiting script, so its timer has to.
    if (caller && ticks <= 0)
        caller->SetTimer(0);
}

void GinTable::Say(int seat, int situation, int general, double chance, double importance, kelScript* caller,
                   int minTicks) {
    // Remarks are for computer characters. For a person, or without a character, a waiting script
    // gets a timer of 0 instead.
    BoardCharacter* c = CharacterOf(seat);
    if (c && c->IsComputer()) {
        c->DoLipSyncComplete(situation, general, chance, importance, caller, minTicks);
        return;
    }
    if (caller)
        caller->SetTimer(0);
}

void GinTable::LogLine(const char* text) const {
    ScriptLogAs("gin", text);
}

// ---- the flow script's steps ------------------------------------------------------------------

void GinTable::Step(int state) {
    // Read once before the switch, so a NextPlayer within a case does not alter them. If the seat
    // is a person's or the turn is not this machine's, the step waits for a move; person and mine
    // together mean the local player. What is left is a computer seat played here.
    bool person = s_.IsPerson(s_.current);
    bool mine = IsMyTurn();
    switch (state) {
    case S_HAND:
        s_.flow = FLOW_IDLE;
        EnableSave(false);
        StartHand();
        break;
    case S_DEAL:
        // The room's flow script starts the deal script.
        s_.flow = FLOW_IDLE;
        break;
    case S_OFFER:
        s_.flow = FLOW_OFFER;
        if (person || !mine) {
            if (person && mine) {
                EnableSave(true);
                s_.mayTakeDiscard = 1;
                if (pass_)
                    pass_->Enable();
                LogLine("the person's offer");
            } else if (pass_) {
                pass_->Disable();
            }
            SetReadyForMessages(1);
            // The next state is named before the move is known and no timer is started, so the
            // flow rests here until a move takes it on.
            Cue(S_TOOK_UP_CARD, -1);
        } else {
            int d = BoardRoom::SpeedDelay(1);
            Cue(S_COMPUTER, d > 60 ? d : 60);
        }
        break;
    case S_COMPUTER:
        PlayTurn();
        break;
    case S_TOOK_UP_CARD:
        FinishCardMotion();
        s_.flow = FLOW_TAKEN_UP;
        if (person || !mine) {
            WaitForDiscard(person && mine);
            Cue(S_FIRST_DISCARDED, -1);
        } else {
            PlayTurn();
        }
        break;
    case S_COMPUTER_DISCARD:
    case S_COMPUTER_DISCARD_AGAIN:
        ComputerDiscardStep();
        break;
    case S_FIRST_DISCARDED:
        FinishCardMotion();
        // The stock is not checked as in S_DISCARDED: the first up card came from the pile, so
        // nothing has been drawn from the stock since.
        if (s_.knockPending) {
            Cue(S_KNOCKED, SpeedTicks());
        } else {
            s_.NextPlayer();
            Cue(S_DRAW, SpeedTicks());
        }
        break;
    case S_DRAW:
        s_.flow = FLOW_DRAW;
        if (person || !mine) {
            if (person && mine) {
                EnableSave(true);
                s_.mayTakeDiscard = 1;
                LogLine("the person's draw");
            }
            SetReadyForMessages(1);
            Cue(S_DISCARD, -1);
        } else {
            PlayTurn();
        }
        break;
    case S_DREW:
        FinishCardMotion();
        // A remark is made when the computer took from the pile; the script is passed along so
        // that the flow waits for the speech.
        if (s_.drawnFromStock || person)
            Cue(-1, BoardRoom::SpeedDelay(1));
        else
            Say(s_.current, SAY_TOOK_YOUR_DISCARD, SAY_GOOD_TURN, 0.5, 0.5, Script(), 30);
        break;
    case S_DISCARD:
        FinishCardMotion();
        s_.flow = FLOW_DRAWN;
        // No script is passed, so this remark does not hold up the person's discard.
        if (s_.drawnFromStock == 0 && person && !s_.IsPerson(GinState::OtherSeat(s_.current)))
            Say(GinState::OtherSeat(s_.current), SAY_YOU_TOOK_MY_DISCARD, SAY_NONE, 0.0, 0.5, nullptr, 30);
        if (person || !mine) {
            WaitForDiscard(person && mine);
            Cue(-1, -1);
        } else {
            PlayTurn();
        }
        break;
    case S_DISCARDED: {
        FinishCardMotion();
        DebugPrintf(" >> After discard, stock size is %i.\n", s_.StockCount());
        // A pending knock comes before the stock check, so a knock on the last possible discard
        // still counts. With three cards left in the stock play goes on; with two the hand is
        // drawn and goes straight to S_HAND, past scoring and statistics, with the same dealer.
        if (!s_.knockPending) {
            if (s_.StockCount() > kDrawnStock) {
                s_.NextPlayer();
                Cue(S_DRAW, -1);
            } else {
                DrawnHand();
                Cue(S_HAND, -1);
            }
        } else {
            Cue(S_KNOCKED, -1);
        }
        // Keeps the state chosen above and sets the delay alone.
        Cue(-1, s_.current == 0 || IsNetwork() ? 0 : SpeedTicks());
        break;
    }
    case S_KNOCKED: {
        int deadwood = 0;
        bool stands = s_.knockPending && s_.ResolveKnock(&deadwood);
        if (stands) {
            s_.EvaluateBothHands();
            Cue(S_SCORE, 0);
        } else {
            RefusedKnock(deadwood);
        }
        break;
    }
    case S_SCORE:
        if (room_)
            room_->SetTurnCharacter(nullptr);
        DebugPrintf("Score hand here.\n");
        ScoreHand();
        break;
    case S_GAME_REMARK:
        // gameWinner is -1 unless this hand ended the game, so after other hands the step just
        // goes on.
        if (s_.gameWinner >= 0 && !s_.IsPerson(s_.gameWinner))
            Say(s_.gameWinner, SAY_I_WON_THE_GAME, SAY_NONE, 0.0, 1.0, Script(), 0);
        else if (s_.gameWinner >= 0 && !s_.IsPerson(s_.gameLoser))
            Say(s_.gameLoser, SAY_YOU_WON_THE_GAME, SAY_NONE, 0.0, 1.0, Script(), 0);
        else
            Cue(-1, 0);
        break;
    case S_ANNOUNCE:
        if (s_.gameWinner >= 0 && !s_.options.ByGames() && s_.IsPerson(s_.gameWinner) && room_)
            room_->AnnounceTurn(Script(), SeatName(s_.gameWinner));
        else
            Cue(-1, 0);
        break;
    case S_SCORE_DIALOG:
        // No timer is set here: ScoreDialogClosed moves the flow on.
        ShowScoreDialog(1, 1);
        break;
    case S_NEXT_HAND:
        ShowDealer();
        // The statistics must be taken before S_HAND, because StartHand clears the hand's points.
        // Game scores go back to 0 here once a game has ended.
        if (s_.IsMatchOver()) {
            UpdateStatistics(true);
            ClearTable();
            Cue(S_MATCH, 0);
        } else {
            UpdateStatistics(false);
            if (s_.IsGameOver())
                ResetGameScores();
            Cue(S_HAND, 0);
        }
        break;
    default:
        break;
    }
}

void GinTable::WaitForDiscard(bool local) {
    if (knock_) {
        if (local)
            knock_->Enable();
        else
            knock_->Disable();
    }
    if (local)
        LogLine("the person's discard");
    SetReadyForMessages(1);
}

void GinTable::ComputerDiscardStep() {
    if (computerDiscard_ == kNoCard) {
        Cue(-1, 0);
        return;
    }
    uint8_t code = computerDiscard_;
    // Cleared before the move is sent, so a second run of the step finds no card and goes on
    // instead of discarding twice.
    computerDiscard_ = kNoCard;
    SendMove(GinMove::Discard(code, s_.knockPending != 0));
}

void GinTable::RefusedKnock(int deadwood) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "Invalid knock.\nYour total deadwood must be %i or less.  Your total deadwood is currently %i.",
                  s_.knockLimit, deadwood);
    LogLine("the knock is refused");
    ShowMessageBox(nullptr, text, "Gin Rummy", MB_OK | MB_TASKMODAL);
    // The discard made with the knock stands, so from here the turn passes, or the hand is drawn,
    // as after any other discard.
    s_.ClearKnock();
    if (GinCard* c = deck_ ? deck_->FindCode(s_.UpCard()) : nullptr)
        c->ShowFace();
    EnableSave(false);
    if (s_.StockCount() > kDrawnStock) {
        s_.NextPlayer();
        Cue(S_DRAW, 0);
    } else {
        DrawnHand();
        Cue(S_HAND, 0);
    }
}

void GinTable::DrawnHand() {
    LogLine("drawn hand");
    ShowMessageBox(nullptr,
                   "Draw hand.\nThere are only two cards left in the stock, so no one wins any points in this hand.",
                   "Gin Rummy", MB_OK | MB_TASKMODAL);
    if (room_)
        room_->SetTurnCharacter(nullptr);
    HideTable();
}

void GinTable::ScoreHand() {
    HideTable();
    outcome_ = s_.ScoreHand();
    for (GinPlayer* p : players_)
        if (p && p->GetHand())
            p->GetHand()->ShowMelds();
    if (outcome_.gin)
        DebugPrintf("   Knocker got Gin!  +25!\n");
    else if (outcome_.undercut)
        DebugPrintf("   Non-knocker undercut!  +25!\n");
    if (outcome_.gameOver) {
        DebugPrintf("   Winners bonus!  +100!\n");
        if (outcome_.shutout)
            DebugPrintf("   Shutout bonus!  Score doubled!\n");
    }
    char line[96];
    std::snprintf(line, sizeof line, "hand scored: seat %d wins %d (deadwood %d, %d)", outcome_.winner,
                  outcome_.winner >= 0 ? s_.seats[outcome_.winner].handPoints : 0, s_.seats[0].deadwood,
                  s_.seats[1].deadwood);
    LogLine(line);
    // Seat 1 speaks for the computer; when a person sits there the flow goes on without a remark.
    if (s_.IsPerson(1)) {
        Cue(-1, 0);
        return;
    }
    Remark r = s_.HandRemark(outcome_);
    Say(1, r.situation, r.general, r.chance, r.importance, Script(), 0);
}

void GinTable::UpdateStatistics(bool matchEnded) {
    // Statistics cover games at one machine; they go into the block of seat 0's character.
    if (IsNetwork())
        return;
    BoardCharacter* c = CharacterOf(0);
    uint8_t* b = c ? c->GameBlock() : nullptr;
    if (!b)
        return;
    s_.UpdateStatistics(b, matchEnded);
    c->SaveGameBlock();
}

void GinTable::ShowScoreDialog(int cont, int handResult) {
    if (scoreDialog_ || !room_)
        return;
    scoreDialog_ = new GinScoreDialog(this, cont != 0, handResult != 0);
    if (scoreDialog_)
        scoreDialog_->Open();
}

void GinTable::ScoreDialogClosed(GinScoreDialog* dialog, bool cont) {
    // A dialog that is no longer the table's own must not move the flow. With cont false, as for
    // standings opened by command, the flow is left alone too.
    if (dialog != scoreDialog_)
        return;
    scoreDialog_ = nullptr;
    if (cont)
        Cue(-1, 0);
}

// ---- the card pictures ----------------------------------------------------------------------

void GinTable::RefreshCard(GinCard* c) {
    c->SetFacePicture(FacePicture(CurrentCardFaces(), c->GetSuit(), c->GetRank()));
    c->SetBackPicture(CurrentCardBack());
    // Showing the same side again puts the new picture on the screen; a hidden card must stay
    // hidden.
    if (c->IsVisible()) {
        if (c->IsFaceUp())
            c->ShowFace();
        else
            c->ShowBack();
    }
}

void GinTable::CardBackChanged() {
    if (deck_)
        for (int i = 0; i < deck_->Count(); ++i)
            if (GinCard* c = deck_->At(i))
                RefreshCard(c);
    // An empty stock keeps its view, as there is no card whose back could change.
    if (stock_ && s_.top >= 0) {
        stock_->SetView(CurrentCardBack());
        stock_->UpdateLook();
    }
}

void GinTable::CardFacesChanged() {
    if (deck_)
        for (int i = 0; i < deck_->Count(); ++i)
            if (GinCard* c = deck_->At(i))
                RefreshCard(c);
    if (pile_)
        pile_->UpdateLook();
}

void GinTable::SetManualSort(int on) {
    if (on == s_.options.manualSort)
        return;
    s_.options.manualSort = on;
    // Turning it on moves nothing yet, since KeepsOrder affects cards added later; turning it off
    // sorts the local hand at once.
    if (on)
        return;
    int local = LocalSeat();
    s_.seats[local].hand.Sort();
    if (GinHand* h = HandOf(local))
        h->LayOut();
}
