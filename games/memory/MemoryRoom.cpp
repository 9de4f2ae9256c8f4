/*
 * Runs a Memory Match table as a room: it builds the game, clock and banner, and a script walks
 * them through rounds and turns. Each state does its step through the game, then sets a timer to
 * move on or rests until it is moved from elsewhere. Where a state names no successor the timer
 * leads to the next number, so the order of MemoryState matters. Menu, seat and save requests are
 * handed to the game once it exists, and a restart drops the running sub-script before it sends
 * the room script back to the round sound.
 */
#include "games/memory/MemoryRoom.h"

#include "games/memory/MemoryGame.h"
#include "games/memory/MemoryScreens.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace memory;

namespace {

// The room constructed last; it registers itself here.
MemoryRoom* g_room = nullptr;

kelRoom* MakeMemoryRoom() { return new MemoryRoom; }

}  // namespace

MemoryRoom* CurrentMemoryRoom() { return g_room; }

void InstallMemoryMatch() { RegisterGameRoom(kRoomMemoryMatch, MakeMemoryRoom); }

MemoryRoom::MemoryRoom() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("Memory Match");
    g_room = this;
}

// Order matters: sub-scripts hold pointers to the banner and to the timer's running flag, so
// scripts go first. The game was given the timer, so it goes before the timer does.
MemoryRoom::~MemoryRoom() {
    if (kelScript* script = GetScript())
        script->SetScript(nullptr);
    if (kelGame* game = CurrentGame())
        game->SetTitle(nullptr);
    SetScript(nullptr);
    delete game_;
    game_ = nullptr;
    // A newer room may have registered itself by now, and its pointer must survive this one's end.
    if (g_room == this)
        g_room = nullptr;
    delete timer_;
    timer_ = nullptr;
    delete banner_;
    banner_ = nullptr;
}

void MemoryRoom::Init() {
    BoardRoom::Init();
    if (!GetSave())
        SetSave(NewBoardSave());
    SetRoomMenu(kMenu);
    SetScript(new MemoryRoomScript(this));
    if (!timer_) {
        timer_ = new MemoryTimer;
        if (timer_)
            timer_->Init();
    }
    if (!banner_)
        banner_ = new MemoryPlayerStart;
}

void MemoryRoom::Update() {
    BoardRoom::Update();
    if (game_)
        game_->AutoplayStep();
}

void MemoryRoom::StartGame() {
    if (!game_) {
        game_ = new MemoryGame(this, timer_);
        if (!game_)
            return;
        // Autoplay may have been switched on before there was a game; the room keeps the flag and
        // hands it over here.
        game_->SetAutoplay(autoplay_);
    }
    game_->NewGame();
}

void MemoryRoom::RestartGame() {
    // Drops a sub-script still in progress, so that a half-settled turn or a peek screen cannot
    // carry on into the new game.
    if (kelScript* script = GetScript())
        script->SetScript(nullptr);
    if (banner_)
        banner_->Hide();
    if (!game_) {
        StartGame();
    } else {
        game_->Restart();
    }
    if (kelScript* script = GetScript()) {
        // The game has just been started above, so the script enters after MEMORY_NEW_GAME, which
        // would start it a second time.
        script->SetNextState(MEMORY_ROUND_SOUND);
        script->SetTimer(0);
    }
}

void MemoryRoom::SaveGameDialog(int mode) {
    if (game_ && GetSave())
        GetSave()->SaveRestore(game_->SaveRecord(), kSaveSize, mode);
}

void MemoryRoom::WriteSaveSeats() {
    BoardRoom::WriteSaveSeats();
    if (game_)
        game_->WriteSaveSeats(GetSave());
}

void MemoryRoom::PackGameState() {
    if (game_)
        game_->PackState();
}

void MemoryRoom::UnpackGameState() {
    if (!game_)
        return;
    // The banner may still be up from the game being replaced.
    if (banner_)
        banner_->Hide();
    game_->UnpackState();
    SyncSignedInPlayers();
}

// Without a game the answer is false, whatever the record holds.
bool MemoryRoom::CheckSavedGame(const uint8_t* data, int size) { return game_ && MemoryRules::Check(data, size); }

void MemoryRoom::ShowStandings() {
    if (game_)
        game_->ShowStandings();
}

void MemoryRoom::SettingsChanged() {
    if (game_)
        game_->SettingsChanged();
}

void MemoryRoom::NewGame() {
    if (ShowMessageBox(nullptr, "Are you sure you want to start\na new game?", "Memory Match",
                       MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES)
        RestartGame();
}

void MemoryRoom::ClearSeat(int index) {
    BoardRoom::ClearSeat(index);
    if (Game* shell = TheGame())
        DebugPrintf("num %d\n", shell->CountSignedIn());
}

void MemoryRoom::RecordSeats() {
    if (!game_)
        return;
    for (int i = 0; i < 2; ++i)
        RecordSeat(i, game_->Character(i));
}

void MemoryRoom::CommitSeats() {
    if (!game_)
        return;
    for (int i = 0; i < 2; ++i)
        CommitSeat(i, game_->Character(i));
    Game* shell = TheGame();
    // Only a changed head count restarts. A second player joining a game for one gives 2 against 1
    // and starts afresh; swapping one person for another leaves 1 against 1 and play goes on.
    if (shell && shell->CountSignedIn() != game_->Rules().Players())
        RestartGame();
}

void MemoryRoom::PrepareSeatOptions(int) { HideSeatOptionControls(); }

// Before there is a game the room counts as pre-game.
int MemoryRoom::IsPreGame() { return game_ ? game_->IsPreGame() : 1; }

bool MemoryRoom::SetAutoplay(bool on) {
    autoplay_ = on;
    if (game_)
        game_->SetAutoplay(on);
    return true;
}

int MemoryRoom::DescribeState(char* out, int size) { return game_ ? game_->DescribeState(out, size) : -1; }

// ---- the room script ------------------------------------------------------------------

void MemoryRoomScript::SetState(int state) {
    kelScript::SetState(state);
    // Handled ahead of the null check below, since this is the state that makes the game. The lock
    // set here holds until MEMORY_TURN lifts it.
    if (state == MEMORY_NEW_GAME) {
        room_->StartGame();
        if (MemoryGame* game = room_->GetGame()) {
            game->SetLocked(1);
            game->HighlightTurn(false);
        }
        SetNextState(MEMORY_ROUND_SOUND);
        SetTimer(10);
        if (Game* shell = TheGame())
            shell->ShowGettingStarted(kRoomMemoryMatch);
        return;
    }
    MemoryGame* game = room_->GetGame();
    MemoryTimer* timer = room_->GetTimer();
    MemoryPlayerStart* banner = room_->GetBanner();
    if (!game)
        return;
    const MemoryRules& r = game->Rules();
    char name[16] = "";
    if (BoardCharacter* c = game->Character(r.Current()))
        c->CopyName(name);
    switch (state) {
    case MEMORY_ROUND_SOUND:
        if (kelSound* sound = room_->GetSoundA())
            sound->Play(MemoryRoom::kRoundSound);
        SetTimer(60);
        break;
    case MEMORY_CLEAR_TIME:
        if (timer) {
            // Each round passes through here after its sound, so the clock stands still at zero
            // while the cards are laid out.
            timer->running = 0;
            timer->ticks = 0;
        }
        SetTimer(0);
        break;
    case MEMORY_LAY_OUT:
        game->LayOut();
        SetTimer(30);
        break;
    case MEMORY_BANNER:
        // Four ways on. One player goes straight to the turn; two without a peek see the banner
        // for 180 ticks first. With a peek, both kinds of round run on into MEMORY_PEEK, and only
        // the ordinary kind gets the peek screen beforehand.
        if (r.Players() == 1) {
            SetNextState(MEMORY_TURN);
            SetTimer(0);
        } else if (!r.Peek()) {
            if (banner)
                banner->Show(name, 1);
            SetNextState(MEMORY_TURN);
            SetTimer(180);
        } else if (game->IsBlackoutRound()) {
            SetTimer(0);
        } else {
            SetScript(new PeekScreenScript(banner, name));
            SetTimer(0);
        }
        break;
    case MEMORY_PEEK:
        if (banner)
            banner->Hide();
        if (game->IsBlackoutRound()) {
            // The script keeps the address of the timer's running flag, so the timer must outlive
            // it. This path jumps over MEMORY_PEEK_OVER, which would otherwise start the clock.
            SetScript(new BlackOutScript(banner, name, timer ? &timer->running : nullptr));
            SetNextState(MEMORY_TURN);
            SetTimer(0);
        } else {
            game->FlipAll(1);
            // The cards lie open for the round's peek time, then MEMORY_PEEK_OVER turns them back.
            SetTimer(game->PeekTime());
        }
        break;
    case MEMORY_PEEK_OVER:
        if (!game->IsPreGame() && timer)
            timer->running = 1;
        game->FlipAll(0);
        if (kelSound* sound = room_->GetSoundA())
            sound->Play(MemoryRoom::kFaceDownSound);
        // Jumps over MEMORY_SWITCH_TURN, so the seat that is current before the peek takes the
        // first turn.
        SetNextState(MEMORY_TURN);
        SetTimer(0);
        break;
    // The states before and after lead past this one; the script has to be sent here on purpose,
    // and then runs on into MEMORY_TURN for the other seat.
    case MEMORY_SWITCH_TURN:
        game->SwitchTurn();
        SetTimer(0);
        break;
    case MEMORY_TURN:
        if (r.Players() == 2 && banner)
            banner->Hide();
        game->HighlightTurn(true);
        // Cards take presses and saving is allowed from here on; MEMORY_SETTLED closes the save
        // menu again.
        game->SetLocked(0);
        BoardRoom::EnableSaveMenu(1);
        SetTimer(0);
        break;
    // No timer is set: the script rests here until a chosen card's outcome moves it on.
    case MEMORY_WAIT:
        if (r.Players() == 2)
            game->Log(r.Current() == 0 ? "the first seat's turn" : "the second seat's turn");
        else
            game->Log("the person's card");
        break;
    case MEMORY_SETTLED:
        BoardRoom::EnableSaveMenu(0);
        // Asked before the round test, so a last round that also wins the game leads on to
        // MEMORY_GAME_OVER instead of a new layout.
        if (game->IsGameWon()) {
            game->HighlightTurn(false);
            SetTimer(0);
        } else if (game->IsRoundOver()) {
            game->HighlightTurn(false);
            if (timer)
                timer->running = 0;
            game->NewRound();
            SetNextState(MEMORY_ROUND_SOUND);
            SetTimer(0);
        } else {
            // The turn comes round again without a switch, so the current seat plays on.
            SetNextState(MEMORY_TURN);
            SetTimer(0);
        }
        break;
    // Rests here too, with the cards locked, until the script is moved to a later state.
    case MEMORY_GAME_OVER:
        if (timer)
            timer->running = 0;
        game->SetLocked(1);
        game->GameOver();
        break;
    case MEMORY_AFTER_STANDINGS:
        SetTimer(0);
        break;
    case MEMORY_NEXT_GAME:
        // Closes the circle: after 30 ticks MEMORY_NEW_GAME starts the same game object afresh.
        SetNextState(MEMORY_NEW_GAME);
        SetTimer(30);
        break;
    default:
        break;
    }
}
