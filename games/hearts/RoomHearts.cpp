/*
 * Runs the Hearts room and hands the room's table operations on to its game. The game does not
 * exist until the room script enters HS_SETUP, so the room's methods test game_ first and do
 * nothing or give a neutral answer without it. From then on the script's states each start one
 * step of the game. Dealing is a sub-script of its own, which loops between two states until the
 * game's state says that dealing is over and then hands control back through DealDone.
 */
#include "games/hearts/RoomHearts.h"

#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsState.h"
#include "games/hearts/HeartsTable.h"
#include "scene/kelGame.h"
#include "platform/Window.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace hearts;

namespace {
RoomHearts* g_room = nullptr;
constexpr int kSoundShuffle = 4001;
}  // namespace

RoomHearts* CurrentRoomHearts() { return g_room; }

RoomHearts::RoomHearts() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("Hearts");
    g_room = this;
}

// The script and the turn character are let go before the game is deleted, because the scripts
// call into the game and must not run on after it.
RoomHearts::~RoomHearts() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("");
    SetScript(nullptr);
    SetTurnCharacter(nullptr);
    delete game_;
    game_ = nullptr;
    // A room made later has already put itself in g_room, and its entry must survive the end of
    // this one.
    if (g_room == this)
        g_room = nullptr;
}

void RoomHearts::Init() {
    BoardRoom::Init();
    if (!GetSave())
        SetSave(NewBoardSave());
    SetRoomMenu(kMenu);
    SetScript(new RoomHeartsScript(this));
}

void RoomHearts::Update() {
    BoardRoom::Update();
    if (game_) {
        game_->UpdateTurnCharacter();
        game_->AutoplayStep();
    }
}

// Chatter is allowed only in the gap between the end of passing and the first card of trick 1, and
// only while a human character is to act.
int RoomHearts::CanIdleChatter() {
    if (!game_)
        return 0;
    const HeartsState& s = game_->State();
    if (!s.AllPassed() || s.trickNumber != 1 || s.CardsOnTrick() != 0)
        return 0;
    HeartsPlayer* p = game_->Player(s.actingSeat);
    return p && p->GetCharacter() && p->GetCharacter()->IsHuman() ? 1 : 0;
}

void RoomHearts::CardBackChanged(int) {
    if (game_)
        game_->RefreshCardBacks();
}

void RoomHearts::CardFacesChanged(int) {
    if (game_)
        game_->RefreshCardFaces();
}

void RoomHearts::SaveGameDialog(int mode) {
    if (game_ && GetSave())
        GetSave()->SaveRestore(game_->SavedImage(), kRecordSize, mode);
}

void RoomHearts::WriteSaveSeats() {
    BoardSave* save = GetSave();
    if (!save || !game_)
        return;
    // Cleared first, so that a seat without a character stays empty instead of keeping its earlier
    // entry.
    save->ClearSeats();
    for (int i = 0; i < kSeats; ++i)
        if (HeartsPlayer* p = game_->Player(i))
            if (p->GetCharacter())
                save->SetSeat(i, p->GetCharacter());
}

void RoomHearts::PackGameState() {
    if (game_)
        game_->PackGameState();
}

void RoomHearts::UnpackGameState() {
    if (game_ && game_->UnpackGameState())
        SyncSignedInPlayers();
}

bool RoomHearts::CheckSavedGame(const uint8_t* data, int size) {
    // The size is tested before CheckRecord sees the data, so a record of another length is
    // refused unread.
    return game_ && data && size == kRecordSize && game_->CheckRecord(data);
}

void RoomHearts::ShowStandings() {
    if (game_)
        game_->OpenStandings();
}

void RoomHearts::SettingsChanged() {
    if (game_)
        game_->SettingsChanged();
}

void RoomHearts::NewGame() {
    if (game_)
        game_->NewGame();
}

void RoomHearts::RecordSeats() {
    if (!game_)
        return;
    for (int i = 0; i < kSeats; ++i)
        if (HeartsPlayer* p = game_->Player(i))
            RecordSeat(i, p->GetCharacter());
}

void RoomHearts::CommitSeats() {
    if (!game_)
        return;
    for (int i = 0; i < kSeats; ++i)
        if (HeartsPlayer* p = game_->Player(i))
            CommitSeat(i, p->GetCharacter());
    // Saved once, after the loop has committed the seats, so that the record holds all of their
    // results.
    if (Game* game = TheGame())
        game->SaveUserRecord();
}

void RoomHearts::PrepareSeatOptions(int) { HideSeatOptionControls(); }

int RoomHearts::IsPreGame() {
    return !NetworkSessionExists() && game_ && !game_->State().humanHasMoved ? 1 : 0;
}

// The room keeps the setting itself because it may be set before the game exists; HS_SETUP passes
// it on to the new game.
bool RoomHearts::SetAutoplay(bool on) {
    autoplay_ = on;
    if (game_)
        game_->SetAutoplay(on);
    return true;
}

bool RoomHearts::GetAutoplay() const { return autoplay_; }

int RoomHearts::DescribeState(char* out, int size) { return game_ ? game_->Describe(out, size) : -1; }

// ---- the scripts ---------------------------------------------------------------------

void RoomHeartsScript::SetState(int state) {
    kelScript::SetState(state);
    HeartsGame* game = room_ ? room_->GetGame() : nullptr;
    // Only setup can run without a game, since it is the state that makes one.
    if (state != HS_SETUP && !game)
        return;
    Game* shell = TheGame();
    switch (state) {
    case HS_SETUP:
        if (!game) {
            game = new HeartsGame(room_);
            if (!game)
                return;
            room_->SetGame(game);
            game->SetAutoplay(room_->GetAutoplay());
        }
        game->Setup();
        game->StartGame();
        if (shell)
            shell->ShowGettingStarted(kRoomHearts);
        break;
    case HS_BEGIN_HAND:
        game->BeginHand(1);
        break;
    case HS_GATHER:
        game->GatherTrick();
        break;
    case HS_AFTER_TRICK: {
        int delay = shell ? shell->SpeedDelay(2) : 60;
        // The next state is chosen before the call, since the remark is given this script as its
        // caller.
        SetNextState(HS_GATHER);
        game->SayRemark(game->PendingRemark(), this, delay, 0);
        break;
    }
    case HS_COLLECT:
        game->CollectTrick();
        break;
    case HS_NEXT_TURN:
        game->NextTurn();
        break;
    case HS_SHUFFLE:
        // The sound gets this script as its caller, so the deal waits for it; without a sound
        // object a zero timer leads on to HS_DEAL instead.
        SetNextState(HS_DEAL);
        if (kelSound* sound = room_->GetSoundB())
            sound->Play(kSoundShuffle, -1, this);
        else
            SetTimer(0);
        break;
    case HS_DEAL:
        SetScript(new HeartsDealScript(game));
        break;
    case HS_PASS:
        game->RequestPass(0);
        break;
    case HS_PLAY:
        game->RequestPlay(0);
        break;
    case HS_AFTER_PLAY:
        SetNextState(HS_NEXT_TURN);
        game->SayRemark(game->PendingRemark(), this, 0, 0);
        break;
    case HS_RESTART:
        game->RestartGame();
        break;
    case HS_FINISH_PASSING:
        game->FinishPassing();
        break;
    case HS_AFTER_GAME_OVER:
        game->EndHeartsHand(1);
        break;
    case HS_STANDINGS:
        game->EndHeartsHand(2);
        break;
    default:
        break;
    }
}

void HeartsDealScript::SetState(int state) {
    kelScript::SetState(state);
    HeartsState& s = game_->State();
    switch (state) {
    case 0: {
        // The mask keeps the dealer within seats 0 to 3; the first card goes to the seat after it.
        receiver_ = s.NextSeat(s.dealer & 3);
        HeartsPlayer* dealer = game_->Player(s.dealer & 3);
        if (RoomHearts* room = game_->GetRoom())
            room->ShowTurnMarker(dealer ? dealer->GetCharacter() : nullptr);
        if (HeartsDeck* deck = game_->GetDeck())
            for (int i = 0; i < deck->Count(); ++i)
                if (HeartsCard* c = deck->CardAt(i)) {
                    c->Hide();
                    // Priorities fall along the list: index 0 gets 52 and index 51 gets 1.
                    c->SetPriority(52 - i);
                    c->SetOwner(nullptr);
                }
        SetTimer(0);
        break;
    }
    case 1: {
        HeartsPlayer* dealer = game_->Player(s.dealer & 3);
        if (dealer)
            dealer->DealCard(game_->Player(receiver_), this);
        else
            SetTimer(0);
        break;
    }
    case 2:
        // While cards remain, the next seat becomes the receiver and the script goes back to state
        // 1. Without that step back it would run on into the default state and the deal would
        // stop.
        if (s.IsDealing()) {
            receiver_ = s.NextSeat(receiver_);
            SetNextState(1);
            SetTimer(0);
            break;
        }
        // The game ends this script: nothing may follow.
        game_->DealDone();
        return;
    default:
        break;
    }
}
