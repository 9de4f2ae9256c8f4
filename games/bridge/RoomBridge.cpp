/*
 * Runs the bridge room. RoomBridge owns the BridgeGame and hands the board room's requests about
 * saving, seats, card pictures and settings on to it, while RoomBridgeScript drives the play as a
 * numbered state machine. State 1 calls Dispatch, which reads the step of the DealHistory and
 * chooses the state that serves it; that state shows something, asks a person, the computer or the
 * network for a move, or calls Advance, and the script comes back to state 1. The history
 * therefore holds where the game stands, and the script states are the errands between its steps.
 * The game is made in state 0, so room methods test for a null game.
 */
#include "games/bridge/RoomBridge.h"

#include "games/bridge/BridgeDialogs.h"
#include "games/bridge/BridgeGame.h"
#include "games/bridge/BridgeTable.h"
#include "os/Os.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardSave.h"
#include "table/Character.h"

namespace {

RoomBridge* g_room = nullptr;
constexpr int kMenu = 118;
constexpr int kSoundShuffle = 4001;

// Ticks before a computer seat acts. Pause below is the wait that leaves a finished action in
// view.
int Thinking() { return BoardRoom::SpeedDelay(1); }
int Pause() { return BoardRoom::SpeedDelay(2); }

}  // namespace

RoomBridge* CurrentBridgeRoom() { return g_room; }

RoomBridge::RoomBridge() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("Bridge");
    g_room = this;
}

RoomBridge::~RoomBridge() {
    if (kelGame* game = CurrentGame())
        game->SetTitle(nullptr);
    delete game_;
    game_ = nullptr;
    // A newer room may already have put itself here, and its pointer must survive the end of the
    // older one.
    if (g_room == this)
        g_room = nullptr;
}

void RoomBridge::Init() {
    BoardRoom::Init();
    if (!GetSave())
        SetSave(NewBoardSave());
    SetRoomMenu(kMenu);
    // In a network session these four menu commands are greyed out.
    if (NetworkSessionExists())
        if (os::Menu bar = os::GetMenu())
            for (uint32_t command : {40101u, 40102u, 40103u, 40105u})
                os::EnableMenuItem(bar, command, MF_BYCOMMAND | MF_GRAYED);
    SetScript(new RoomBridgeScript(this));
}

// Keeps a game that exists but starts it again. Autoplay and network session are handed over
// before Start, so that it runs with both in place.
void RoomBridge::CreateGame() {
    if (!game_)
        game_ = new BridgeGame(this);
    if (!game_)
        return;
    game_->SetAutoplay(autoplay_);
    game_->SetNetSession(CurrentBridgeNetSession());
    game_->Start();
}

void RoomBridge::Update() {
    BoardRoom::Update();
    if (game_)
        game_->AutoplayStep();
}

// Chatter is allowed while the first bidding box is open in a local game that has not started;
// IsPreGame rules out network sessions.
int RoomBridge::CanIdleChatter() {
    BridgeCallDialog* box = game_ ? game_->BiddingBox(0) : nullptr;
    return game_ && IsPreGame() && box && box->IsShown() ? 1 : 0;
}

// Player 2's character counts as busy in a local game; in a network game none does.
int RoomBridge::IsCharacterBusy(BoardCharacter* character) {
    BridgePlayer* partner = game_ ? game_->Player(2) : nullptr;
    return game_ && !game_->NetworkGame() && partner && partner->Character() == character ? 1 : 0;
}

// Shows each visible card again on the side it already has, so a new back or face design appears
// without turning a card over.
void RoomBridge::RefreshCardPictures() {
    BridgeDeck* deck = game_ ? game_->Deck() : nullptr;
    if (!deck)
        return;
    for (int i = 0; i < deck->Count(); ++i) {
        BridgeCardActor* c = deck->Card(i);
        if (!c || c->IsHidden())
            continue;
        if (c->IsFaceUp())
            c->ShowFace();
        else
            c->ShowBack();
    }
    // Left out while cards are being dealt, as the hands are still incomplete then.
    if (!game_->Dealing())
        game_->SetHandFaces();
}

void RoomBridge::CardBackChanged(int) { RefreshCardPictures(); }

void RoomBridge::CardFacesChanged(int) { RefreshCardPictures(); }

// saveBuffer_ is the exchange area: PackGameState writes the summary into it and UnpackGameState
// reads it back.
void RoomBridge::SaveGameDialog(int mode) {
    if (game_ && GetSave())
        GetSave()->SaveRestore(saveBuffer_, RubberSummary::kSize, mode);
}

void RoomBridge::WriteSaveSeats() {
    BoardSave* save = GetSave();
    if (!save || !game_)
        return;
    // Cleared first, so that a place without a character does not keep an earlier entry.
    save->ClearSeats();
    for (int i = 0; i < 4; ++i)
        if (BridgePlayer* p = game_->Player(i); p && p->Character())
            save->SetSeat(i, p->Character());
}

void RoomBridge::PackGameState() {
    if (!game_)
        return;
    game_->PackSummary();
    game_->Summary().Write(saveBuffer_);
}

bool RoomBridge::CheckSavedGame(const uint8_t* data, int size) {
    if (!game_ || !data || size != RubberSummary::kSize)
        return false;
    // Read into a local summary, so testing a file leaves the running game alone. The size must
    // match exactly before a byte is read.
    RubberSummary summary;
    summary.Read(data);
    return summary.Validate();
}

void RoomBridge::UnpackGameState() {
    if (!game_)
        return;
    game_->Summary().Read(saveBuffer_);
    // RestoreSaved works from the summary just read, so the two calls must keep this order.
    game_->RestoreSaved();
    SyncSignedInPlayers();
}

void RoomBridge::ShowStandings() {
    if (!game_)
        return;
    // A sheet already on screen is left as it is rather than opened twice.
    BridgeRubberScoreDialog* sheet = game_->ScoreSheet(false);
    if (sheet && sheet->IsShown())
        return;
    game_->ShowRubberScoreModal(1);
}

// A changed option can alter who acts for a seat. A person's pending turn is therefore withdrawn,
// whether it waits for a card or in one of the two bidding boxes, and the script dispatches again,
// which asks afresh under the new settings. With no such turn pending, and in network games, just
// the hand faces are refreshed.
void RoomBridge::SettingsChanged() {
    if (!game_)
        return;
    if (!game_->Dealing())
        game_->SetHandFaces();
    if (game_->NetworkGame())
        return;
    bool reopen = false;
    if (game_->WaitingForCard()) {
        game_->SetWaitingForCard(false);
        reopen = true;
    } else if (BridgeCallDialog* box = game_->BiddingBox(0); box && box->IsShown()) {
        box->Hide();
        reopen = true;
    } else if (BridgeCallDialog* box2 = game_->BiddingBox(1); box2 && box2->IsShown()) {
        box2->Hide();
        reopen = true;
    }
    if (reopen && GetScript()) {
        GetScript()->SetNextState(BridgeGame::kStateDispatch);
        // The waiting states run without a timer, so the next state alone would not be reached.
        GetScript()->SetTimer(0);
    }
}

void RoomBridge::NewGame() {
    if (game_)
        game_->NewGame();
}

void RoomBridge::RecordSeats() {
    if (!game_)
        return;
    for (int i = 0; i < 4; ++i)
        if (BridgePlayer* p = game_->Player(i); p && p->Character())
            RecordSeat(i, p->Character());
}

void RoomBridge::CommitSeats() {
    if (!game_)
        return;
    for (int i = 0; i < 4; ++i)
        if (BridgePlayer* p = game_->Player(i); p && p->Character())
            CommitSeat(i, p->Character());
    // Written once, after the four seats are committed.
    if (Game* game = TheGame())
        game->SaveUserRecord();
}

void RoomBridge::PrepareSeatOptions(int) { HideSeatOptionControls(); }

// A network session never counts as pre-game, nor does a room without a game.
int RoomBridge::IsPreGame() { return !NetworkSessionExists() && game_ && !game_->Started() ? 1 : 0; }

bool RoomBridge::SetAutoplay(bool on) {
    // Kept in the room too, because the game may not exist yet; CreateGame passes it on.
    autoplay_ = on;
    if (game_)
        game_->SetAutoplay(on);
    return true;
}

int RoomBridge::DescribeState(char* out, int size) { return game_ ? game_->DescribeState(out, size) : -1; }

// ---- the script -------------------------------------------------------------------------------

namespace {

// Names the state to enter and starts the timer that leads there. States that call SetNextState
// alone rely on a sound, a remark or a dialog to cue the script.
void Next(kelScript* s, int state, int ticks) {
    s->SetNextState(state);
    s->SetTimer(ticks);
}

// Plays a sound whose end cues the caller. With no sound object or nothing played that cue would
// not come, so the timer moves the script on instead. The caller must have set its next state
// beforehand.
void PlayWithCaller(RoomBridge* room, int number, kelScript* caller) {
    kelSound* sound = room ? room->GetSoundA() : nullptr;
    const int ticks = sound ? sound->Play(number, -1, caller) : 0;
    if (ticks <= 0)
        caller->SetTimer(0);
}

void Highlight(RoomBridge* room, BridgePlayer* p) { room->SetTurnCharacter(p ? p->Character() : nullptr); }

}  // namespace

// Turns the history's step into the script state that handles it. It changes no step itself, so it
// can be run again at any time to resume, as SettingsChanged does.
void RoomBridgeScript::Dispatch(BridgeGame* game) {
    using S = BridgeGameStep;
    if (BridgeNetSession* net = game->NetSession())
        net->CloseSetupDialog();
    const DealHistory& h = game->History();
    int next = 2;
    switch (h.Step()) {
    // State 2 clears the history, so the next pass finds kCleared and goes on to state 3.
    case S::kEmpty: next = 2; break;
    case S::kCleared: next = 3; break;
    case S::kNewRubber: next = 4; break;
    case S::kRubberStarted: next = 5; break;
    case S::kRubberOver: next = 6; break;
    case S::kFourDealStarted: next = 7; break;
    case S::kFourDealOver: next = 8; break;
    default: {
        // A rubber of the other scoring than the player chose before the
        // first call is thrown away (a rubber opened from a saved game is
        // kept).
        const uint8_t kind = h.CurrentRubberKind();
        const int option = game->GameOption();
        // Example: a rubber of kind 3 is under way, no call has been made and the option is now 1.
        // The table is cleared and state 2 empties the history, after which state 4 starts a
        // four-deal rubber.
        if (room_->IsPreGame() && !game->LoadedRubber() &&
            ((kind == kBridgeRubberScoring && option != 0) || (kind == kBridgeFourDealScoring && option != 1))) {
            game->ClearTable();
            next = 2;
            break;
        }
        switch (h.Step()) {
        case S::kDealWanted: next = 9; break;
        case S::kWaitForDeal: next = 10; break;
        case S::kDealt: next = 11; break;
        case S::kAuctionStarted: next = 12; break;
        case S::kWaitForCall: next = 13; break;
        case S::kCallRecorded: next = 20; break;
        case S::kContractReached: next = 21; break;
        case S::kPassedOut: next = 22; break;
        case S::kPlaySetUp: next = 24; break;
        case S::kPlayStep1: next = 25; break;
        case S::kPlayStep2: next = 26; break;
        case S::kWaitForLead: next = 27; break;
        case S::kLeadRecorded: next = 31; break;
        case S::kDummyExposed: next = 32; break;
        case S::kNextTrick: next = 33; break;
        case S::kWaitForCard: next = 34; break;
        case S::kCardRecorded: next = 38; break;
        case S::kTrickComplete: next = 39; break;
        case S::kDealScored: next = 40; break;
        default: next = 2; break;
        }
    }
    }
    Next(this, next, 0);
}

void RoomBridgeScript::SetState(int state) {
    kelScript::SetState(state);
    BridgeGame* game = room_->GetGame();
    // State 0 makes the game, so it alone may run without one.
    if (state != 0 && !game)
        return;
    DealHistory* h = game ? &game->History() : nullptr;
    const bool net = game && game->NetworkGame();
    switch (state) {
    case 0:
        BoardRoom::EnableSaveMenu(0);
        room_->CreateGame();
        // The local pointer was read before CreateGame and may be null, so the game is fetched
        // again.
        if (room_->GetGame())
            room_->GetGame()->UpdateRubberScores();
        if (Game* shell = TheGame())
            shell->ShowGettingStarted(kRoomBridge);
        Next(this, 1, 10);
        break;
    case 1:
        Dispatch(game);
        break;
    case 2:
        if (BoardSave* save = room_->GetSave())
            save->ClearRevert();
        h->Clear();
        game->SetLoadedRubber(false);
        // A local game goes straight on. In a network game no timer is set: the player in turn
        // gets the setup dialog, the others a waiting message, and the script rests until it is
        // cued.
        SetNextState(1);
        if (!net) {
            SetTimer(0);
        } else if (game->IsMyTurn()) {
            game->SetReadyForMessages(true);
            game->NetSession()->OpenSetupDialog();
        } else {
            game->ShowWaitingMessage();
            game->SetReadyForMessages(true);
        }
        break;
    case 3:
    case 6:
    case 8:
        h->Advance();
        Next(this, 1, 0);
        break;
    case 4: {
        // Network players must agree on the first dealer, so the index comes from the game instead
        // of a local draw. The mask keeps it inside the table: 5 & 3 is 1, which is Seat3.
        const int index = net ? game->FirstDealerIndex() & 3 : RandomBelow(4);
        const int kind = net ? game->RubberForm() : game->GameOption();
        static const BridgeSeat kSeats[4] = {BridgeSeat::Seat4, BridgeSeat::Seat3, BridgeSeat::Seat2, BridgeSeat::Seat1};
        game->SetLoadedRubber(false);
        if (kind == 1)
            h->StartSimplifiedFourDealRubber(kSeats[index]);
        else
            h->StartSimplifiedRubber(kSeats[index]);
        game->UpdateRubberScores();
        room_->ShowTurnMarker(nullptr);
        Next(this, 1, 0);
        break;
    }
    case 5:
    case 7:
        game->SetStarted(false);
        h->Advance();
        BoardRoom::EnableSaveMenu(1);
        Next(this, 1, 0);
        break;
    case 9: {
        // The hands are emptied before the sprites are arranged for another deal.
        for (int i = 0; i < 4; ++i)
            if (BridgePlayer* p = game->Player(i))
                p->ClearHand();
        const BridgeRubber* r = h->CurrentRubber();
        BridgePlayer* dealer = r ? game->PlayerOf(r->Dealer()) : nullptr;
        room_->ShowTurnMarker(dealer ? dealer->Character() : nullptr);
        h->Advance();
        game->ShowAuction(0);
        Next(this, 1, 0);
        break;
    }
    case 10:
        // State 46 arranges and deals the sprites. A stored seed goes there at once, a clock deal
        // after the shuffle sound, and a network deal by way of state 45, which plays that sound.
        SetNextState(46);
        if (game->StoredSeed()) {
            game->SetStoredSeed(false);
            h->DealFromSeed(game->DealSeed());
            SetTimer(0);
        } else if (net) {
            SetNextState(45);
            if (game->IsMyTurn()) {
                uint32_t seed = SeedDealFromClock();
                // Raised by 1 when it equals the seed of the deal before, or the same cards would
                // come again. The seed is sent as a move, so that the machines can make the same
                // deal from it.
                if (seed == game->DealSeed())
                    ++seed;
                game->SendMove(BridgeMove::Deal(int32_t(seed)));
            } else {
                game->SetReadyForMessages(true);
            }
        } else {
            uint32_t seed = 0;
            h->DealNew(&seed);
            game->SetDealSeed(seed);
            PlayWithCaller(room_, kSoundShuffle, this);
        }
        break;
    case 11:
        for (int i = 0; i < 4; ++i) {
            BridgePlayer* p = game->Player(i);
            // Local players see their own cards; with option 2 outside a network game the four
            // hands all lie open.
            if (p && p->HandList() && (game->IsLocalPlayer(p) || (game->DummyOption() == 2 && !net)))
                p->HandList()->LayOut(true);
        }
        h->Advance();
        Next(this, 1, 0);
        break;
    case 12:
        h->Advance();
        game->ShowAuction(1);
        room_->IdleChatter(1);
        Next(this, 1, 0);
        break;
    // Finds who calls next and who decides for that seat. A person here gets a bidding box, a
    // computer seat is served by the machine whose turn it is, and other machines in a network
    // game listen for the move.
    case 13: {
        const BridgeAuction* a = h->CurrentAuction();
        BridgePlayer* cur = a ? game->PlayerOf(a->NextCaller()) : nullptr;
        game->SetSeatToAct(cur);
        Highlight(room_, cur);
        if (game->PlayedFromHere(cur)) {
            // With option 2 the person also calls for the other seats; places 1 and 2 use the
            // second box.
            const bool second = game->DummyOption() == 2 && !net && cur && (cur->Place() == 1 || cur->Place() == 2);
            if (second)
                game->ShowBiddingBox2(1);
            else
                game->ShowBiddingBox(1);
            room_->IdleChatter(1);
            BridgeGame::Log(cur && cur->Place() == 0 ? "the person's call" : "the person's call for another seat");
            Next(this, 14, 0);
        } else if (cur && cur->IsComputer() && game->IsMyTurn()) {
            Next(this, 16, Thinking());
        } else if (net) {
            game->SetReadyForMessages(true);
        }
        break;
    }
    // The person is choosing. No next state is named here, so the script rests until the call or
    // card moves it on.
    case 14:
    case 28:
    case 35:
        if (net)
            game->SetReadyForMessages(true);
        break;
    // A computer's call passes through the two remarks, states 17 and 18, before it is recorded in
    // state 19; a person's call is recorded directly.
    case 15:
        if (game->SeatToAct() && game->SeatToAct()->IsComputer())
            Next(this, 17, Pause());
        else
            Next(this, 19, 0);
        break;
    // ChooseComputerCall has to send the script onward, as nothing is scheduled here.
    case 16:
        game->ChooseComputerCall();
        break;
    case 17:
        // Set before the remark, which receives this script and may cue it at once.
        SetNextState(18);
        game->RemarkOnCall(this);
        break;
    case 18:
        SetNextState(19);
        game->RemarkOnStrain(this);
        break;
    case 19:
        // The call enters the history here, after the remarks; until then it exists only as the
        // game's last call.
        h->RecordCall(game->LastCall());
        room_->SetTurnCharacter(nullptr);
        Next(this, 1, 0);
        break;
    case 20:
        game->ShowAuction(1);
        // Decides the way on: the next caller, a contract or a passed-out deal.
        h->Advance();
        Next(this, 1, 0);
        break;
    case 21:
        h->Advance();
        Next(this, 1, Pause());
        break;
    case 22:
        // Scores the passed-out deal, so it must come before the score entries and totals are
        // brought up to date.
        h->Advance();
        game->LogScoreEntries();
        game->UpdateRubberScores();
        Next(this, 23, Pause());
        break;
    case 23:
        game->EmptyHands();
        Next(this, 1, 0);
        break;
    case 24:
        h->Advance();
        game->ShowPlaySummary(1);
        game->UpdatePlaySummary();
        game->ShowAuction(0);
        Next(this, 1, 0);
        break;
    // These two steps have no work at the table and are simply passed through.
    case 25:
    case 26:
        h->Advance();
        Next(this, 1, 0);
        break;
    case 27: {
        const BridgePlay* p = h->CurrentPlay();
        BridgePlayer* cur = p ? game->PlayerOf(p->PlayerToPlay()) : nullptr;
        game->SetSeatToAct(cur);
        Highlight(room_, cur);
        if (game->PlayedFromHere(cur)) {
            // This flag takes the place of the bidding box for cards; SettingsChanged reads it to
            // withdraw the turn.
            game->SetWaitingForCard(true);
            BridgeGame::Log("the person's lead");
            Next(this, 28, 0);
        } else if (cur && cur->IsComputer() && game->IsMyTurn()) {
            Next(this, 29, Thinking());
        } else if (net) {
            game->SetReadyForMessages(true);
        }
        break;
    }
    case 29:
        game->ChooseComputerOpeningLead();
        break;
    // Takes a chosen lead or card out of the hand, closes the gap and records it. A missing seat
    // or sprite skips the table work, but the history still gets the card and the game goes on.
    case 30:
    case 37: {
        BridgePlayer* cur = game->SeatToAct();
        BridgeCardActor* sprite = game->SpriteOfCard(game->LastCard());
        if (cur && sprite) {
            cur->SetPlayedCard(sprite);
            if (BridgeHandList* hand = cur->HandList()) {
                hand->RemoveCard(sprite);
                hand->Relayout();
            }
        }
        h->RecordCard(game->LastCard());
        room_->SetTurnCharacter(nullptr);
        Next(this, 1, 0);
        break;
    }
    case 31:
        h->Advance();
        Next(this, 1, Pause());
        break;
    case 32: {
        const BridgeAuction* a = h->CurrentAuction();
        if (a) {
            BridgePlayer* dummy = game->PlayerOf(a->Declarer().Partner());
            BridgePlayer* declarer = game->PlayerOf(a->Declarer());
            if (dummy && dummy->HandList()) {
                dummy->HandList()->LayOut(true);
                dummy->ShowDummy(true);
            }
            // With option 0 a person who is dummy may also play declarer's cards, as state 34
            // decides, and so has to see them. In a network game a local dummy is shown them
            // whatever the option.
            if ((game->DummyOption() == 0 || net) && game->IsLocalPlayer(dummy) && declarer && declarer->HandList())
                declarer->HandList()->LayOut(true);
        }
        h->Advance();
        Next(this, 1, 0);
        break;
    }
    case 33:
        // Forgets the four cards of the finished trick before the next one begins.
        for (int i = 0; i < 4; ++i)
            if (BridgePlayer* p = game->Player(i))
                p->ClearPlayedCard();
        h->Advance();
        Next(this, 1, 0);
        break;
    // Decides whether a person or the computer chooses the next card, since declarer and dummy are
    // not simply played by their own seats.
    case 34: {
        const BridgePlay* p = h->CurrentPlay();
        const BridgeAuction* a = h->CurrentAuction();
        if (!p || !a)
            break;
        BridgePlayer* cur = game->PlayerOf(p->PlayerToPlay());
        BridgePlayer* decl = game->PlayerOf(a->Declarer());
        BridgePlayer* dummy = game->PlayerOf(a->Declarer().Partner());
        game->SetSeatToAct(cur);
        Highlight(room_, cur);
        const int option = game->DummyOption();
        auto human = [](const BridgePlayer* x) { return x && x->Kind() == 0; };
        bool person;
        if (net) {
            // One machine decides for the seat; the others wait for its message.
            if (!game->IsMyTurn()) {
                game->SetReadyForMessages(true);
                break;
            }
            // A network declarer's side belongs to a person unless both of its seats are
            // computers, so a human dummy opposite a computer declarer is enough.
            if (cur == decl || cur == dummy)
                person = !(decl && decl->IsComputer() && dummy && dummy->IsComputer());
            else
                person = human(cur);
        } else if (cur == dummy) {
            person = human(decl) || option == 2 || (option == 0 && !human(decl) && human(dummy));
        } else if (cur == decl) {
            person = human(cur) || option == 2 || (option == 0 && human(dummy));
        } else {
            person = human(cur) || option == 2;
        }
        if (person) {
            game->SetWaitingForCard(true);
            BridgeGame::Log(cur == game->Player(game->IndexAt(0)) ? "the person's card" : "the person's card for another seat");
            Next(this, 35, 0);
        } else {
            // State 36 restores the normal cursor once the computer's choice has been made.
            if (kelGame* g = CurrentGame())
                g->ShowBusyCursor();
            Next(this, 36, 0);
        }
        break;
    }
    case 36:
        game->ChooseComputerCard();
        if (kelGame* g = CurrentGame())
            g->ShowNormalCursor();
        break;
    case 38:
        h->Advance();
        Next(this, 1, 0);
        break;
    case 39:
        // After the last trick this also scores the deal, so the score entries are logged after
        // it. The trick stays in view for a pause before state 47 gathers it.
        h->Advance();
        game->LogScoreEntries();
        game->UpdatePlaySummary();
        Next(this, 47, Pause());
        break;
    case 40:
        Next(this, 41, 0);
        break;
    case 41:
        // The hands are laid open once the deal is over, before the characters remark on it in
        // this state and the next.
        game->LayOutHands(true);
        SetNextState(42);
        game->RemarkOnDeal(this);
        break;
    case 42:
        SetNextState(43);
        game->RemarkOnRubber(this);
        break;
    case 43: {
        game->UpdateRubberScores();
        game->ShowRubberScore(1);
        if (BridgeRubberScoreDialog* sheet = game->ScoreSheet(false))
            sheet->LogLines();
        game->RecordStatistics(false);
        game->SetScored(true);
        const BridgeRubber* r = h->CurrentRubber();
        // Saving is offered again while the rubber goes on, not once it is over.
        if (r && !r->IsOver())
            BoardRoom::EnableSaveMenu(1);
        // No timer is set: the score stays up until the script is cued, and state 44 then leaves
        // the scored deal.
        SetNextState(44);
        break;
    }
    case 44:
        game->SetScored(false);
        // Moves to the next wanted deal or to the end of the rubber.
        h->Advance();
        Next(this, 1, 0);
        break;
    case 45:
        SetNextState(46);
        PlayWithCaller(room_, kSoundShuffle, this);
        break;
    case 46: {
        if (BridgeDeck* deck = game->Deck()) {
            // The seed that made the recorded deal also arranges the sprites, which keeps the
            // pictures and the history in agreement.
            const uint32_t seed = game->DealSeed();
            deck->ArrangeDeal(&seed);
        }
        SetScript(new BridgeDealScript);
        break;
    }
    // Gathering and clearing the trick name no next state here; GatherTrick and ClearTrick have to
    // carry the script on.
    case 47:
        game->GatherTrick();
        break;
    case 48:
        game->ClearTrick();
        break;
    default:
        break;
    }
}
