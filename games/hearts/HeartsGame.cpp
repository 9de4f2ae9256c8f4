/*
 * Runs a Hearts table by keeping the card, seat and dialog objects in step with one HeartsState,
 * which holds the rules and the scores. The flow is a chain of script states: a step does its
 * work, then GoTo names the next state, entered after some ticks or when a moving card, a sound or
 * a remark cues the script. Decisions of the person and of the computer player go through
 * SendMove, which sends a record in a network game and then runs ApplyMove here as well. ApplyMove
 * checks the move against the state before it changes the table. Setup has to come first, since
 * the later steps work on the deck, seats and computer player it creates.
 */
#include "games/hearts/HeartsGame.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "games/hearts/HeartsRules.h"
#include "games/hearts/HeartsSettings.h"
#include "games/hearts/HeartsStandings.h"
#include "games/hearts/HeartsTable.h"
#include "games/hearts/RoomHearts.h"
#include "network/Frame.h"
#include "network/SeatGlue.h"
#include "network/TREL.h"
#include "os/Os.h"
#include "platform/Debug.h"
#include "platform/Script.h"
#include "scene/SceneServices.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "scene/kelSound.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "sound/Sounder.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace hearts;

namespace {

HeartsGame* g_game = nullptr;

constexpr int kSoundGather = 4016;
constexpr int kSoundCard = 4020;
constexpr int kSoundQueen = 4026;
// Priority of a played card on its way to the trick; LayoutTable later puts trick cards at 10.
constexpr int kTrickPriority = 100;

// With no sound object the caller's timer is set to 0 instead, so a script that waits for the
// sound still goes on.
void Effect(BoardRoom* room, int number, kelScript* caller = nullptr) {
    kelSound* sound = room ? room->GetSoundA() : nullptr;
    if (sound)
        sound->Play(number, -1, caller);
    else if (caller)
        caller->SetTimer(0);
}

bool NetworkGame() { return NetworkSessionExists(); }

TREL* Session() { return CurrentTREL(); }


void RestartIdleClock() {
    if (BoardRoom* room = CurrentBoardRoom())
        room->IdleChatter(1);
}

}  // namespace

HeartsGame* CurrentHeartsGame() { return g_game; }

HeartsGame::HeartsGame(RoomHearts* room) : room_(room) { g_game = this; }

HeartsGame::~HeartsGame() {
    CloseSetupDialog();
    // The dialog is detached and not deleted here, unlike the objects below, which this game
    // created and owns.
    if (standings_)
        standings_->Detach();
    standings_ = nullptr;
    delete tray_;
    delete ai_;
    // Taken by reference so that the array slot itself becomes null after the delete.
    for (HeartsPlayer*& p : seats_) {
        delete p;
        p = nullptr;
    }
    delete pile_;
    delete deck_;
    delete waitText_;
    delete waitPicture_;
    // A game constructed later may already have made itself the current one; its pointer has to
    // survive this destructor.
    if (g_game == this)
        g_game = nullptr;
}

kelScript* HeartsGame::Script() const { return room_ ? room_->GetScript() : nullptr; }

// Chooses the next state of the room script and when it is entered. Negative ticks clear the
// timer, so the state waits for a cue from whatever was given the script as its caller; 0 or more
// sets the timer. Without a script nothing happens.
void HeartsGame::GoTo(int state, int ticks) {
    if (kelScript* s = Script()) {
        s->SetNextState(state);
        if (ticks < 0)
            s->ClearTimer();
        else
            s->SetTimer(ticks);
    }
}

// ---- setting up ----------------------------------------------------------------------

void HeartsGame::Setup() {
    // A second call would replace the deck, seats and tray without deleting the first ones.
    if (setUp_)
        return;
    setUp_ = true;
    deck_ = new HeartsDeck;
    tray_ = new HeartsTray(this);
    if (tray_)
        tray_->Setup();
    ai_ = new HeartsAI;
    state_.actingSeat = 0;
    state_.dealer = 0;
    state_.spare = 1;
    state_.handNumber = 1;
    state_.trickNumber = 0;
    state_.humanHasMoved = 0;
    humanMayAct_ = 0;
    BoardRoom::EnableSaveMenu(0);
    for (int i = 0; i < kSeats; ++i) {
        seats_[i] = new HeartsPlayer(this, i);
        if (seats_[i])
            seats_[i]->SetSeatIndex(i, i);
    }
    if (TREL* session = NetworkGame() ? Session() : nullptr) {
        session->OpenChatLog(100, 300, 5);
        for (int i = 0; i < kSeats; ++i)
            if (seats_[i]) {
                // Seat 0 always counts as a person. With two players, seats 0 and 1 are persons (2
                // > 1) and seats 2 and 3 are not (2 > 2 fails).
                bool person = i == 0 || session->PlayerCount() > i;
                seats_[i]->SetupSeat(person ? 0 : 3, KIND_HUMAN, person ? session->PlayerName(i) : nullptr);
            }
        SendPlayerInfo();
    } else {
        for (int i = 0; i < kSeats; ++i)
            if (seats_[i]) {
                if (i == 0)
                    seats_[i]->SetupSeat(0, KIND_HUMAN, nullptr);
                else
                    seats_[i]->SetupSeat(3, KIND_RANDOM, nullptr);
            }
    }
    pile_ = new HeartsHand(nullptr);
    waitPicture_ = new kelView;
    if (waitPicture_) {
        waitPicture_->InitAt(kWaitPicture, 0, 0, 1000);
        waitPicture_->CenterInPlane();
        waitPicture_->Hide();
    }
    waitText_ = new kelText;
    if (waitText_) {
        waitText_->Setup(2, "Waiting for master to start game...", 350, 15, 0, 0, 1001, ALIGN_HCENTER | ALIGN_VCENTER);
        waitText_->CenterInPlane();
        waitText_->Hide();
    }
    SkillsToAI();
}

// Hands each seat's skill to the computer player. It is called again before every computer
// decision and every applied play, so a changed character or autoplay switch counts from the next
// move. A seat without a character gets 1; under autoplay the local seat gets 2.
void HeartsGame::SkillsToAI() {
    if (!ai_)
        return;
    for (int i = 0; i < kSeats; ++i) {
        BoardCharacter* c = seats_[i] ? seats_[i]->GetCharacter() : nullptr;
        int skill = c ? c->GetSkill() : 1;
        if (autoplay_ && IsLocalSeat(i))
            skill = 2;
        ai_->SetSkill(i, skill);
    }
}

void HeartsGame::OptionsFromSettings() {
    BoardCharacter* c = seats_[state_.SeatAtPosition(SOUTH)] ? seats_[state_.SeatAtPosition(SOUTH)]->GetCharacter()
                                                             : nullptr;
    // The block of the person sitting South goes first, then the program's own record. With
    // neither, the options in the state stay as they are.
    const uint8_t* block = nullptr;
    if (c && c->IsHuman())
        block = c->GameBlock();
    else if (Game* game = TheGame())
        block = game->Record().Block(kGameNumber);
    if (block)
        state_.options = ReadOptions(block);
}

// The same order of sources as OptionsFromSettings, but for the local seat instead of South;
// ascending when there is no source at all.
bool HeartsGame::AscendingOrder() const {
    BoardCharacter* c = seats_[LocalSeat()] ? seats_[LocalSeat()]->GetCharacter() : nullptr;
    if (c && c->IsHuman())
        return hearts::AscendingOrder(c->GameBlock());
    if (Game* game = TheGame())
        return hearts::AscendingOrder(game->Record().Block(kGameNumber));
    return true;
}

void HeartsGame::StartGame() {
    DebugPrintf("HEARTS: StartGame()\n");
    if (room_ && room_->GetSave())
        room_->GetSave()->ClearRevert();
    HeartsOptions options = state_.options;
    // Only a local table takes the rules from the person's settings. A network game keeps those
    // already in the state, which arrive as a settings move.
    if (!NetworkGame()) {
        OptionsFromSettings();
        options = state_.options;
    }
    state_.StartGame(options);
    if (pile_)
        pile_->RemoveAll();
    if (deck_)
        for (int i = 0; i < deck_->Count(); ++i)
            if (HeartsCard* c = deck_->CardAt(i)) {
                c->StopMoving();
                c->Hide();
            }
    for (HeartsSeat& s : state_.seats)
        s.ResetForHand();
    for (HeartsPlayer* p : seats_)
        if (p)
            p->SyncFromState();
    ShowTray(false);
    ShowScores();
    moveLogCount_ = 0;
    RestartIdleClock();
    GoTo(HS_BEGIN_HAND, BoardRoom::SpeedDelay(1));
}

// Drops a running script such as the deal, then speech and card movement, so that nothing begun
// for the old game carries on into a new one.
void HeartsGame::StopEverything() {
    if (kelScript* s = Script())
        s->SetScript(nullptr);
    for (HeartsPlayer* p : seats_)
        if (p && p->GetCharacter())
            p->GetCharacter()->StopSpeech();
    if (deck_)
        for (int i = 0; i < deck_->Count(); ++i)
            if (HeartsCard* c = deck_->CardAt(i))
                c->StopMoving();
}

void HeartsGame::NewGame() {
    if (room_ && !room_->IsPreGame()) {
        int answer = scene::MessageBox("Are you sure you want to start\na new game?", "Hearts",
                                       MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO);
        if (answer != IDYES)
            return;
    }
    StopEverything();
    StartGame();
}

// ---- the hand ------------------------------------------------------------------------

void HeartsGame::BeginHand(int shuffle) {
    // Entered between tricks as well as between hands; the trick number decides. 0 starts a new
    // hand, 1 to 13 scores the trick just completed, and above 13 the hand is over.
    state_.UpdateActingSeat();
    if (state_.trickNumber != 0) {
        if (state_.trickNumber > 13) {
            EndHeartsHand(0);
            return;
        }
        int winner = state_.ScoreTrick();
        // Kept until the script speaks it; SayRemark sets it back to -1.
        pendingRemark_ = static_cast<int16_t>(EndOfTrickRemark(state_, winner));
        GoTo(HS_AFTER_TRICK, 0);
        return;
    }
    state_.BeginHand();
    if (pile_)
        pile_->RemoveAll();
    for (HeartsPlayer* p : seats_)
        if (p)
            p->SyncFromState();
    if (deck_) {
        deck_->SetTop(state_.deckTop);
        for (int i = 0; i < deck_->Count(); ++i)
            if (HeartsCard* c = deck_->CardAt(i)) {
                c->StopMoving();
                c->Hide();
            }
    }
    TREL* session = NetworkGame() ? Session() : nullptr;
    // Only the first connected player's machine sets the rules, and only before the first hand.
    // The others receive them as a move, so the whole table plays by one set.
    if (session && state_.handNumber == 1 && FirstConnectedPlayer() == session->MyPlayerNumber()) {
        HeartsOptions fixed = HeartsOptions::Network();
        SendMove(HeartsMove::Settings(fixed));
    }
    // Another machine deals. This one opens itself for messages and returns, since the deal will
    // arrive as a move.
    if (!IsMyTurn()) {
        if (session && state_.handNumber == 1 && session->GetReplacementIndex() == -1)
            ShowWaitText();
        SetReadyForMessages(1);
        return;
    }
    if (session) {
        // Here the deal is put off: the setup dialog opens and this step ends without sending a
        // move.
        if (session->GetReplacementIndex() == -1) {
            SetReadyForMessages(1);
            OpenSetupDialog();
            return;
        }
        CloseSetupDialog();
    }
    if (shuffle && deck_)
        deck_->Shuffle();
    // The order of the cards travels inside the deal move, so each machine lays out the same deck.
    // Without deck objects the order held in the state is used.
    uint8_t codes[kDeckSize];
    if (deck_)
        deck_->Codes(codes);
    else
        std::memcpy(codes, state_.deck, kDeckSize);
    SendMove(HeartsMove::Deal(codes));
}

void HeartsGame::DealDone() {
    int local = LocalSeat();
    if (seats_[local] && seats_[local]->GetHand())
        seats_[local]->GetHand()->Layout(1);
    // In a hand with passing the tray opens for a local person; otherwise the pass phase is closed
    // at once, so that NextTurn asks for a play.
    if (state_.IsPassingHand()) {
        if (IsLocalSeat(local))
            ShowTray(true);
    } else {
        SkipPassing();
    }
    GoTo(HS_NEXT_TURN, 0);
    RestartIdleClock();
    // Ends the deal script, which called this last.
    if (kelScript* s = Script())
        s->SetScript(nullptr);
}

void HeartsGame::SkipPassing() {
    state_.SkipPassing();
    for (HeartsPlayer* p : seats_)
        if (p && p->GetHand())
            p->GetHand()->Layout(1);
}

// Finds the acting seat and asks it for what it still owes: its pass first, then its card. The
// requests are deferred, so a computer seat answers from a later script state and not inside this
// call.
void HeartsGame::NextTurn() {
    SetReadyForMessages(0);
    state_.UpdateActingSeat();
    const HeartsSeat& s = state_.seats[state_.actingSeat & 3];
    // An acting seat that has passed and played owes nothing more to this trick. BeginHand then
    // scores the trick, or starts a hand when the trick number is below 1.
    if ((s.passed && s.played != kNoCard) || state_.trickNumber < 1) {
        RestartIdleClock();
        GoTo(HS_BEGIN_HAND, BoardRoom::SpeedDelay(1));
        return;
    }
    if (!s.passed)
        RequestPass(1);
    else if (s.played == kNoCard)
        RequestPlay(1);
}

void HeartsGame::RequestPass(int deferred) {
    // Set whichever seat is acting, because HumanMayAct lets the person pick cards while others
    // are still choosing theirs.
    humanMayAct_ = 1;
    BoardRoom::EnableSaveMenu(0);
    SetReadyForMessages(1);
    int seat = state_.actingSeat & 3;
    const HeartsSeat& s = state_.seats[seat];
    if (s.passed)
        return;
    if (IsLocalSeat(seat)) {
        // A hidden tray with three cards selected means that OK was pressed before this seat's
        // turn came: TrayOK hid the tray and left the selection in the state, and it is sent now.
        // With fewer cards the tray is shown again.
        if (!TrayShown()) {
            if (s.selected == 3)
                SendMove(HeartsMove::Pass(s.selection));
            else
                ShowTray(true);
        }
        return;
    }
    // The seat belongs to another machine, whose pass comes in as a message.
    if (!IsMyTurn())
        return;
    if (deferred)
        GoTo(HS_PASS, 10);
    else
        ComputerPass();
}

void HeartsGame::ComputerPass() {
    SkillsToAI();
    uint8_t codes[3];
    ai_->ChoosePass(state_, state_.actingSeat, codes);
    SendMove(HeartsMove::Pass(codes));
}

void HeartsGame::RequestPlay(int deferred) {
    int seat = state_.actingSeat & 3;
    if (state_.seats[seat].played != kNoCard)
        return;
    if (IsLocalSeat(seat)) {
        humanMayAct_ = 1;
        // Saving is allowed while a local person is to play; SendMove switches it off again with
        // the move.
        BoardRoom::EnableSaveMenu(1);
        SetReadyForMessages(1);
        return;
    }
    // This machine has no say over the seat, so it only opens itself for the message that brings
    // the play.
    if (!IsMyTurn()) {
        SetReadyForMessages(1);
        return;
    }
    if (deferred)
        GoTo(HS_PLAY, BoardRoom::SpeedDelay(1));
    else
        ComputerPlay();
}

void HeartsGame::ComputerPlay() {
    SkillsToAI();
    int seat = state_.actingSeat & 3;
    uint8_t code = ai_->ChoosePlay(state_, seat);
    int reason;
    // ApplyMove would refuse an illegal card and the game would stop at this seat, so a choice the
    // rules reject is replaced by the first legal card.
    if (!state_.CheckPlay(seat, code, &reason))
        code = state_.FirstLegalCard(seat);
    SendCardMove(MOVE_PLAY, code);
}

void HeartsGame::ExchangePassedCards() {
    // Room for four seats with three passed cards each. The cards are collected before the state
    // exchanges them, while Selected still finds them with their givers.
    HeartsCard* moving[12];
    int n = 0;
    for (HeartsPlayer* p : seats_)
        for (int i = 0; p && i < 3; ++i)
            if (HeartsCard* c = p->Selected(i))
                moving[n++] = c;
    // The waiting state is set before the cards start, because GoTo clears the timer and would
    // wipe out a cue that came earlier.
    GoTo(HS_FINISH_PASSING, -1);
    Effect(room_, kSoundCard);
    state_.ExchangePassedCards();
    for (HeartsPlayer* p : seats_)
        if (p)
            p->SyncFromState();
    int speed = BoardRoom::SpeedDelay(3);
    for (int k = 0; k < n; ++k) {
        HeartsCard* c = moving[k];
        // The players were synchronised above, so the owner is already the receiver and the card
        // flies to its slot in the new hand. A card without a slot keeps its present place as the
        // target.
        HeartsPlayer* to = c->GetOwner();
        HeartsHand* hand = to ? to->GetHand() : nullptr;
        int index = hand ? hand->IndexOf(c) : -1;
        int x = c->GetX(), y = c->GetY();
        if (hand && index >= 0)
            hand->PlaceOf(index, 1, &x, &y);
        // Only cards that come to a local person are turned up; the rest fly face down.
        if (to && IsLocalSeat(to->GetSeat()))
            c->ShowFace();
        else
            c->ShowBack();
        // Each card has the script as its caller, so FinishPassing can be entered while others are
        // still flying.
        c->MoveCard(x, y, speed, Script());
    }
    // With no card moving there is no cue, so the timer has to carry the script on.
    if (n == 0)
        GoTo(HS_FINISH_PASSING, 0);
}

bool HeartsGame::AnyCardMoving() const {
    if (!deck_)
        return false;
    for (int i = 0; i < deck_->Count(); ++i)
        if (HeartsCard* c = deck_->CardAt(i))
            if (c->IsMoving())
                return true;
    return false;
}

void HeartsGame::FinishPassing() {
    // An early cue from one card is not enough: the step waits again until the last one has
    // landed, since laying out the table now would cut the others short.
    if (AnyCardMoving()) {
        GoTo(HS_FINISH_PASSING, -1);
        return;
    }
    LayoutTable();
    state_.FinishPassing();
    GoTo(HS_NEXT_TURN, 0);
}

void HeartsGame::GatherTrick() {
    // Done first, because the state then names the winner as the leader, and the cards fly towards
    // that seat.
    state_.GatherTrick();
    int winner = state_.leader & 3;
    GoTo(HS_COLLECT, -1);
    Effect(room_, kSoundGather);
    BoardCharacter* c = seats_[winner] ? seats_[winner]->GetCharacter() : nullptr;
    // Without a character to aim at, the trick goes to the fixed point 300, 200.
    int x = c ? c->AnchorX() : 300, y = c ? c->AnchorY() : 200;
    // Two seats on from the winner sits the player opposite. Only that seat's card gets the script
    // as caller, so four flying cards give one cue.
    int cuer = state_.NextSeat(state_.NextSeat(winner));
    int speed = BoardRoom::SpeedDelay(3);
    bool cued = false;
    for (int i = 0; i < kSeats; ++i) {
        HeartsCard* card = seats_[i] ? seats_[i]->PlayedCard() : nullptr;
        if (!card)
            continue;
        kelScript* caller = i == cuer ? Script() : nullptr;
        cued = cued || caller;
        card->MoveCard(x, y, speed, caller);
    }
    // The opposite seat had no card to give the cue, so the next step is started by the timer.
    if (!cued)
        GoTo(HS_COLLECT, 0);
}

void HeartsGame::CollectTrick() {
    // The trick cards are hidden and released first, while PlayedCard still names them; the state
    // and the players are updated after that.
    for (HeartsPlayer* p : seats_)
        if (p && p->PlayedCard()) {
            p->PlayedCard()->StopMoving();
            p->PlayedCard()->Hide();
            p->PlayedCard()->SetOwner(nullptr);
        }
    bool over = state_.CollectTrick();
    for (HeartsPlayer* p : seats_)
        if (p)
            p->SyncFromState();
    // The pile is rebuilt from the state's list each time, not added to, so the two can't drift
    // apart.
    if (pile_ && deck_)
        pile_->Fill(state_.pile, state_.pileCount, *deck_);
    RestartIdleClock();
    if (over)
        EndHeartsHand(0);
    else
        GoTo(HS_NEXT_TURN, 0);
}

void HeartsGame::EndHeartsHand(int step) {
    // Step 0 scores the hand and leads either to the game-over remark or to step 2. Step 1 may
    // congratulate South before the standings, step 2 opens them, and step 3 starts the next game
    // or the next hand.
    switch (step) {
    case 0: {
        bool over = state_.EndHand();
        if (pile_)
            pile_->RemoveAll();
        ShowScores();
        // Not the end of a game yet, so this call can only count a hand of 26 points.
        RecordStatistics(0, 0);
        if (room_)
            if (kelPlane* plane = room_->FirstPlane())
                plane->InvalidateAll();
        if (over)
            GameOver();
        else
            EndHeartsHand(2);
        break;
    }
    case 1: {
        int south = state_.SeatAtPosition(SOUTH);
        bool lowest = true;
        // The lowest total wins, and an equal one spoils it: with South at 40 and West at 40 there
        // is no announcement.
        for (int i = 0; i < kSeats; ++i)
            if (i != south && state_.seats[i].total <= state_.seats[south].total)
                lowest = false;
        if (!NetworkGame() && lowest && room_) {
            // Set before the announcement starts, which gets the script as its caller and cues the
            // standings state.
            GoTo(HS_STANDINGS, -1);
            char name[BoardCharacter::kNameWidth] = {};
            if (seats_[south] && seats_[south]->GetCharacter())
                seats_[south]->GetCharacter()->CopyName(name);
            room_->AnnounceTurn(Script(), name);
            return;
        }
        EndHeartsHand(2);
        break;
    }
    case 2:
        OpenStandings();
        break;
    case 3:
        if (state_.GameEnded()) {
            RestartGame();
            return;
        }
        state_.NextHand();
        GoTo(HS_BEGIN_HAND, BoardRoom::SpeedDelay(1));
        break;
    default:
        break;
    }
}

void HeartsGame::GameOver() {
    GameResult r = state_.Result();
    // A tie or a computer's win still counts as a game played, but not as one won.
    bool outright = !r.tie && !state_.seats[r.winner].IsComputer();
    RecordStatistics(1, outright ? 1 : 0);
    // Has to come before SayRemark. When nobody speaks, SayRemark sets the timer at once, and
    // clearing it afterwards would lose that cue and leave the script waiting.
    GoTo(HS_AFTER_GAME_OVER, -1);
    SayRemark(REMARK_GAME_OVER, Script(), 0, r.RemarkIndex());
}

void HeartsGame::RestartGame() {
    TREL* session = NetworkGame() ? Session() : nullptr;
    if (!session) {
        StartGame();
        return;
    }
    // From here the table waits until every seat is ready; PlayerReady reports true once the next
    // game has started.
    waitingForAll_ = 1;
    // A seat whose player was ready before this machine got here stays so.
    for (HeartsSeat& s : state_.seats)
        s.ready = s.ready || s.type != 0 ? 1 : 0;
    // Seats of another type than 0 have no person who could answer, so they are reported ready
    // here. If that already started the game, there is nothing left to announce.
    for (int i = 0; i < kSeats; ++i)
        if (state_.seats[i].type != 0 && PlayerReady(i))
            return;
    SetReadyForMessages(1);
    // The own seat is marked here first, then the other machines are told.
    PlayerReady(session->MyPlayerNumber());
    session->ClearParameters();
    session->SendParameters(net::SM_PLAYAGAIN);
}

// ---- legality ------------------------------------------------------------------------

bool HeartsGame::CheckPlay(HeartsCard* card, int* reason) {
    *reason = PLAY_OK;
    // Returns false with the reason still PLAY_OK, which tells HumanPlay that there was nothing to
    // judge and no message to show.
    if (!card || !card->GetOwner())
        return false;
    return state_.CheckPlay(card->GetOwner()->GetSeat(), card->Code(), reason);
}

void HeartsGame::ShowInvalidPlay(int reason) { scene::MessageBox(RefusalText(reason), "Invalid Play", MB_OK); }

// ---- moves ---------------------------------------------------------------------------

void HeartsGame::SendMove(const HeartsMove& move) {
    // Withdrawn before anything else, so that a further click can't add a second move while this
    // one is carried out.
    humanMayAct_ = 0;
    BoardRoom::EnableSaveMenu(0);
    if (TREL* session = NetworkGame() ? Session() : nullptr) {
        uint8_t record[kRecordSize] = {};
        // The record holds the state before the move, followed by the move itself. It must
        // therefore be built and sent before ApplyMove changes the state.
        BuildStateWithMove(move, record);
        session->SendNewState(record);
    }
    ApplyMove(move);
}

void HeartsGame::BuildStateWithMove(const HeartsMove& move, uint8_t* out) const {
    if (TREL* session = NetworkGame() ? Session() : nullptr) {
        session->FillNextStateRecord(out);
    } else {
        WriteNetState(out);
    }
    // The move replaces whatever the snapshot had in this place: one byte for the type, then its
    // data.
    out[kRecordMove] = move.type;
    std::memcpy(out + kRecordMove + 1, move.data, kMoveDataSize);
}

void HeartsGame::SendCardMove(uint8_t type, uint8_t code) { SendMove(HeartsMove::Of(type, code)); }

void HeartsGame::NoteMove(const HeartsMove& move) {
    char text[128];
    // Runs before the move is applied, so the text is made from the state the move was chosen in.
    DescribeMove(move, state_, text, sizeof text);
    // Each deal restarts the log. A hand with passing takes 1 deal + 4 passes + 52 plays = 57
    // entries, which fits the 80 lines; moves beyond 80 are left out of it.
    if (move.type == MOVE_DEAL)
        moveLogCount_ = 0;
    if (moveLogCount_ < kMoveLog) {
        std::snprintf(moveLog_[moveLogCount_], sizeof moveLog_[0], "%s", text);
        ++moveLogCount_;
    }
    if (ScriptLogActive()) {
        char line[160];
        std::snprintf(line, sizeof line, "hearts move: %s", text);
        ScriptLog(line);
    }
}

bool HeartsGame::ApplyMove(const HeartsMove& move) {
    // The check below judges the move for the acting seat, so that seat has to be current.
    state_.UpdateActingSeat();
    char why[128] = "";
    // A refused move returns before the display, the ready flag or the log is touched.
    if (!CheckMove(state_, move, NetworkGame(), why)) {
        DebugPrintf("HEARTS: move %d refused: %s\n", move.type, why);
        return false;
    }
    // Settings come ahead of the first deal, so the waiting notice stays up for them; any other
    // move takes it down.
    if (move.type != MOVE_SETTINGS) {
        if (waitText_)
            waitText_->Hide();
        if (waitPicture_)
            waitPicture_->Hide();
    }
    // No further message is taken until the steps that follow have dealt with this move and open
    // up again.
    SetReadyForMessages(0);
    NoteMove(move);
    switch (move.type) {
    case MOVE_SEEDAI:
        ApplySeeding(move);
        return true;
    case MOVE_SETTINGS:
        state_.options.queenBreaks = move.data[0];
        state_.options.heartsFirst = move.data[1];
        state_.options.passAlternates = move.data[2];
        state_.options.passLeft = move.data[3];
        state_.options.twoLeads = move.data[4];
        // Settings start no script step that would open the machine again, so a machine that waits
        // for the dealer does it here.
        if (!IsMyTurn())
            SetReadyForMessages(1);
        return true;
    case MOVE_DEAL:
        ApplyDeal(move);
        return true;
    case MOVE_PASS:
        ApplyPass(move);
        return true;
    case MOVE_PLAY:
        ApplyPlay(move);
        return true;
    default:
        return true;
    }
}

void HeartsGame::ApplyDeal(const HeartsMove& move) {
    ShowScores();
    // Each hand is dealt from its origin, where the seating last put it.
    for (HeartsPlayer* p : seats_)
        if (HeartsHand* h = p ? p->GetHand() : nullptr)
            h->SetNext(h->GetX(), h->GetY());
    state_.ApplyDeal(move.data);
    // The card objects take over the order and top that the state now has, so that the dealing
    // script shows the cards the rules count with.
    if (deck_) {
        deck_->TakeCodes(move.data);
        deck_->SetTop(state_.deckTop);
    }
    GoTo(HS_SHUFFLE, 0);
}

void HeartsGame::ApplyPass(const HeartsMove& move) {
    // Noted before the state applies the pass, after which the acting seat may be another one; the
    // display below is for the seat that passed.
    int seat = state_.actingSeat & 3;
    if (!state_.ApplyPass(move.data))
        return;
    if (seats_[seat]) {
        seats_[seat]->SyncFromState();
        if (seats_[seat]->GetHand())
            seats_[seat]->GetHand()->Layout(1);
    }
    RestartIdleClock();
    // The cards change hands only when all four seats have passed; until then the next seat is
    // asked.
    if (state_.AllPassed())
        ExchangePassedCards();
    else
        GoTo(HS_NEXT_TURN, 0);
}

void HeartsGame::ApplyPlay(const HeartsMove& move) {
    int seat = state_.actingSeat & 3;
    uint8_t code = move.data[0];
    int remark = REMARK_NONE;
    // PlayCard consults the computer player for the remark, whoever played, so the skills have to
    // be up to date.
    SkillsToAI();
    if (!PlayCard(state_, *ai_, code, &remark))
        return;
    pendingRemark_ = static_cast<int16_t>(remark);
    HeartsPlayer* p = seats_[seat];
    if (!p)
        return;
    p->SyncFromState();
    if (p->GetHand())
        p->GetHand()->Layout(1);
    HeartsCard* card = p->PlayedCard();
    if (!card)
        return;
    card->ShowFace();
    card->SetPriority(kTrickPriority);
    // Waits for the cue of the flying card, which gets the script as its caller in the last line.
    GoTo(HS_AFTER_PLAY, -1);
    // The queen of spades has a sound of her own, and with sound effects on she stays in place for
    // a second before she flies to the trick.
    if (code == kQueenOfSpades) {
        Effect(room_, kSoundQueen);
        Game* game = TheGame();
        if (game && game->SoundEffectsOn()) {
            // The whole program waits while the sound plays on.
            if (Sounder* sounder = TheSounder())
                sounder->Pause(1000);
            else
                os::SleepMs(1000);
        }
    } else {
        Effect(room_, kSoundCard);
    }
    card->MoveCard(p->TrickX(), p->TrickY(), BoardRoom::SpeedDelay(3), Script());
}

// ---- the person's actions ------------------------------------------------------------

void HeartsGame::HumanPlay(HeartsCard* card) {
    int reason = 0;
    if (!card)
        return;
    if (CheckPlay(card, &reason))
        SendCardMove(MOVE_PLAY, card->Code());
    else if (reason != PLAY_OK)
        ShowInvalidPlay(reason);
}

void HeartsGame::TrayOK() {
    int local = LocalSeat();
    const HeartsSeat& s = state_.seats[local];
    // Exactly three cards are needed, and only from a seat that has not passed yet.
    if (s.selected != 3 || s.passed)
        return;
    ShowTray(false);
    RestartIdleClock();
    // Out of turn, OK only hides the tray; the selection stays in the state and RequestPass sends
    // it when the seat's turn comes.
    if (state_.actingSeat == local && humanMayAct_) {
        uint8_t codes[3];
        std::memcpy(codes, s.selection, 3);
        SendMove(HeartsMove::Pass(codes));
    }
}

bool HeartsGame::HumanMayAct() const {
    kelScript* s = Script();
    // While a script such as the deal is running, clicks on cards have no effect.
    if (s && s->GetScript())
        return false;
    if (!humanMayAct_)
        return false;
    // During passing the person may act out of turn; once all have passed, only when the acting
    // seat is local.
    return !state_.AllPassed() || IsLocalSeat(state_.actingSeat);
}

bool HeartsGame::IsLocalSeat(int seat) const {
    if (seat < 0 || seat >= kSeats)
        return false;
    if (TREL* session = NetworkGame() ? Session() : nullptr)
        // A machine that watches a running game has no seat of its own.
        return seat == session->MyPlayerNumber() && !session->IsJoining() && state_.seats[seat].type == 0;
    // Outside a network game every seat of type 0 is played at this machine.
    return state_.seats[seat].type == 0;
}

int HeartsGame::LocalSeat() const {
    if (TREL* session = NetworkGame() ? Session() : nullptr) {
        int mine = session->MyPlayerNumber();
        return mine >= 0 && mine < kSeats ? mine : 0;
    }
    for (int i = 0; i < kSeats; ++i)
        if (IsLocalSeat(i))
            return i;
    // Always a valid index, even when no seat is local. Callers that need a person there, such as
    // DealDone, ask IsLocalSeat as well.
    return 0;
}

int HeartsGame::ScreenPosition(int position) const {
    TREL* session = NetworkGame() ? Session() : nullptr;
    if (!session)
        return position;
    int mine = session->MyPlayerNumber();
    return seats::ScreenPosition(position, mine >= 0 && mine < kSeats ? state_.seats[mine].position : 0);
}

bool HeartsGame::IsMyTurn() const {
    TREL* session = NetworkGame() ? Session() : nullptr;
    // Without a session this machine moves for all seats, the computer players' included.
    return !session || GetActingPlayer() == session->MyPlayerNumber();
}

int HeartsGame::GetActingPlayer() const {
    TREL* session = NetworkGame() ? Session() : nullptr;
    // Works out the acting seat from the state instead of reading actingSeat, so the answer
    // doesn't depend on UpdateActingSeat having run.
    return session ? seats::ActingPlayer(*session, state_.FindActingSeat()) : 0;
}

int HeartsGame::FirstConnectedPlayer() const {
    TREL* session = NetworkGame() ? Session() : nullptr;
    return session ? seats::FirstActivePlayer(*session) : 0;
}

void HeartsGame::SetReadyForMessages(int flag) {
    // Compared as yes or no, so repeating the same setting writes no debug line.
    if (NetworkGame() && (flag != 0) != (readyForMessages_ != 0))
        DebugPrintf(flag ? "HEARTS: ready for messages\n" : "HEARTS: NOT ready for messages\n");
    readyForMessages_ = flag;
}

// ---- the table -----------------------------------------------------------------------

void HeartsGame::ShowTray(bool show) {
    if (!tray_)
        return;
    if (show)
        tray_->Show();
    else
        tray_->Hide();
    if (HeartsOKButton* ok = tray_->GetButton()) {
        if (show)
            ok->Show();
        else
            ok->Hide();
        // Disabled even when it has just been shown, so an enabled button from an earlier hand
        // doesn't carry over.
        ok->Disable();
    }
}

bool HeartsGame::TrayShown() const { return tray_ && tray_->IsVisible(); }

void HeartsGame::ShowScores() {
    for (int i = 0; i < kSeats; ++i)
        if (seats_[i] && seats_[i]->GetScoreText()) {
            char text[32];
            std::snprintf(text, sizeof text, "Score: %hd", static_cast<short>(state_.seats[i].total));
            seats_[i]->GetScoreText()->SetText(text);
        }
}

void HeartsGame::UpdateTurnCharacter() {
    if (!room_)
        return;
    int seat = state_.actingSeat;
    BoardCharacter* c = nullptr;
    // Only a seat that still owes a card in tricks 1 to 13 is shown as being on turn. During
    // passing, between hands or after its play the room gets null and marks nobody.
    if (seat >= 0 && seat < kSeats && state_.seats[seat].passed && state_.seats[seat].played == kNoCard &&
        state_.trickNumber >= 1 && state_.trickNumber <= 13 && seats_[seat])
        c = seats_[seat]->GetCharacter();
    room_->SetTurnCharacter(c);
}

void HeartsGame::LayoutTable() {
    for (HeartsPlayer* p : seats_) {
        if (!p)
            continue;
        if (p->GetHand())
            p->GetHand()->Layout(1);
        if (HeartsCard* c = p->PlayedCard()) {
            c->StopMoving();
            c->SetPosition(p->TrickX(), p->TrickY());
            // Down from the 100 that a card has during its flight.
            c->SetPriority(10);
            c->ShowFace();
        }
    }
}

void HeartsGame::RefreshCardBacks() {
    if (!deck_)
        return;
    for (int i = 0; i < deck_->Count(); ++i)
        if (HeartsCard* c = deck_->CardAt(i))
            if (c->IsVisible() && !c->IsFaceUp())
                c->ShowBack();
}

void HeartsGame::RefreshCardFaces() {
    if (!deck_)
        return;
    for (int i = 0; i < deck_->Count(); ++i)
        if (HeartsCard* c = deck_->CardAt(i))
            if (c->IsVisible() && c->IsFaceUp())
                c->ShowFace();
}

void HeartsGame::SettingsChanged() {
    // The order of the hand may have changed. During a deal the layout is left alone, since the
    // dealing script is still placing the cards.
    if (!state_.IsDealing() && state_.trickNumber >= 1)
        for (HeartsPlayer* p : seats_)
            if (p && p->GetHand())
                p->GetHand()->Layout(1);
    if (NetworkGame() || !room_ || !room_->IsPreGame())
        return;
    HeartsOptions before = state_.options;
    OptionsFromSettings();
    HeartsOptions now = state_.options;
    // The old pass rules are put back because the hand already begun follows them. If
    // passAlternates goes from 0 to 1, the state keeps 0, the difference calls NewGame, and
    // StartGame reads the 1. The other options apply at once. NewGame asks no question here, as
    // the room is pre-game.
    state_.options.passAlternates = before.passAlternates;
    state_.options.passLeft = before.passLeft;
    if (now.passAlternates != before.passAlternates || now.passLeft != before.passLeft)
        NewGame();
}

void HeartsGame::SayRemark(int situation, kelScript* caller, int minTicks, int index) {
    bool computer[kSeats];
    int skill[kSeats];
    for (int i = 0; i < kSeats; ++i) {
        BoardCharacter* c = seats_[i] ? seats_[i]->GetCharacter() : nullptr;
        computer[i] = c && c->IsComputer();
        skill[i] = c ? c->GetSkill() : 1;
    }
    RemarkPlan plan = PlanRemark(state_, *ai_, situation, index, computer, skill, nullptr);
    pendingRemark_ = -1;
    // The plan may name a speaker whose seat has no character; that is treated like silence.
    BoardCharacter* speaker = plan.Speaks() && seats_[plan.speaker] ? seats_[plan.speaker]->GetCharacter() : nullptr;
    if (speaker) {
        speaker->DoLipSyncComplete(plan.situation, plan.generic, plan.chance, plan.importance, caller, minTicks);
        return;
    }
    // Nobody speaks, so the caller is cued by its timer after the minimum time; otherwise it would
    // wait for a speech that never starts.
    if (caller)
        caller->SetTimer(minTicks);
}

void HeartsGame::RecordStatistics(int gameEnded, int outrightWin) {
    // Only local games count in the person's record.
    if (NetworkGame())
        return;
    int south = state_.SeatAtPosition(SOUTH);
    BoardCharacter* c = seats_[south] ? seats_[south]->GetCharacter() : nullptr;
    if (!c || !c->IsHuman())
        return;
    uint8_t* block = c->GameBlock();
    if (!block)
        return;
    // The end of a game goes first. Otherwise only a hand with every point counts: 13 hearts at 1
    // plus 13 for the queen of spades make 26. In all other cases nothing changed, so nothing is
    // saved.
    if (gameEnded)
        CountGame(block, outrightWin != 0, state_.seats[south].total);
    else if (state_.seats[south].handPoints == 26)
        CountMoon(block);
    else
        return;
    c->SaveGameBlock();
}

void HeartsGame::OpenStandings() {
    // One standings window at a time; a second request leaves the open one alone.
    if (standings_)
        return;
    standings_ = new HeartsStandingsDialog(this);
    if (!standings_)
        return;
    standings_->SetPicture(kStandingsPicture);
    standings_->Center();
    standings_->Build();
    standings_->Show();
}

void HeartsGame::StandingsClosed(HeartsStandingsDialog* dialog) {
    // Compared first, so that a late report from an earlier dialog doesn't clear the pointer to a
    // newer one.
    if (standings_ == dialog)
        standings_ = nullptr;
}
