/*
 * Connects the shell's table room to the Go Fish game: menu, dialog and save requests arrive as
 * room overrides and are passed to the FishGame. That game does not exist until the room script
 * enters STATE_NEW_GAME and calls SetUpGame, so the overrides that use it test for null first.
 * Later script states go straight to the game's EnterState. The room owns the game and deletes it,
 * and g_room points to the room made last.
 */
#include "games/gofish/FishRoom.h"

#include "games/gofish/FishGame.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "scene/kelGame.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace fish;

namespace {

FishRoom* g_room = nullptr;

kelRoom* MakeFishRoom() { return new FishRoom; }

}  // namespace

FishRoom* CurrentFishRoom() { return g_room; }

void InstallGoFish() { RegisterGameRoom(kRoomGoFish, MakeFishRoom); }

FishRoom::FishRoom() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("Go Fish");
    SetBackground(kBackground);
    g_room = this;
}

FishRoom::~FishRoom() {
    if (kelGame* game = CurrentGame())
        game->SetTitle(nullptr);
    // The script reaches the game through this room, so it is taken off before the game is
    // deleted.
    SetScript(nullptr);
    delete game_;
    game_ = nullptr;
    // A newer room may already have registered itself; its pointer must stay.
    if (g_room == this)
        g_room = nullptr;
}

void FishRoom::Init() {
    BoardRoom::Init();
    SetRoomMenu(kMenu);
    SetScript(new FishRoomScript(this));
}

void FishRoom::Update() {
    BoardRoom::Update();
    if (!game_)
        return;
    if (game_->Button())
        game_->Button()->Blink();
    game_->AutoplayStep();
}

// Makes the game on the first call only; later calls reuse it and start a new game with its first
// hand.
void FishRoom::SetUpGame() {
    if (!game_) {
        game_ = new FishGame(this);
        if (!game_)
            return;
        game_->SetAutoplay(autoplay_);
    }
    game_->NewGame();
    game_->SetUpHand();
    if (!GetSave())
        SetSave(NewBoardSave());
}

int FishRoom::CanIdleChatter() {
    if (!game_)
        return 0;
    const FishRules& r = game_->Rules();
    return r.PreGame() && r.IsHuman(r.Turn()) && r.IsHuman(r.NextSeat(r.Dealer())) ? 1 : 0;
}

void FishRoom::CardBackChanged(int) {
    if (game_)
        game_->RefreshCardPictures();
}

void FishRoom::CardFacesChanged(int) {
    if (game_)
        game_->RefreshCardPictures();
}

void FishRoom::SaveGameDialog(int mode) {
    if (game_ && GetSave())
        GetSave()->SaveRestore(game_->SaveBuffer(), FishGame::kSaveSize, mode);
}

void FishRoom::WriteSaveSeats() {
    BoardRoom::WriteSaveSeats();
    if (game_)
        game_->WriteSaveSeats();
}

void FishRoom::PackGameState() {
    if (game_)
        game_->SaveToBuffer();
}

void FishRoom::UnpackGameState() {
    if (!game_)
        return;
    game_->RestoreFromBuffer();
    SyncSignedInPlayers();
}

// Without a game there is nothing to unpack into, so the block is refused.
bool FishRoom::CheckSavedGame(const uint8_t* data, int size) {
    return game_ && FishRules::CheckSaved(data, size);
}

void FishRoom::ShowStandings() {
    if (game_)
        game_->ShowStandings();
}

void FishRoom::SettingsChanged() {
    if (game_)
        game_->SettingsChanged();
}

void FishRoom::NewGame() {
    if (!game_)
        return;
    // Asks only once play has begun; an answer other than Yes leaves the game as it is.
    if (!game_->Rules().PreGame() &&
        ShowMessageBox(nullptr, "Are you sure you want to start a new game?", "Go Fish",
                       MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    game_->StopAnimations();
    game_->EnableSaving();
    game_->NewGame();
    game_->Next(STATE_NEW_GAME, 0);
}

void FishRoom::ClearSeat(int index) { BoardRoom::ClearSeat(index); }

void FishRoom::RecordSeats() {
    if (!game_)
        return;
    for (int seat = 0; seat < kSeats; ++seat) {
        RecordSeat(seat, game_->Character(seat));
        ShowSeatExtras(seat);
    }
}

void FishRoom::ShowSeatExtras(int) {}

void FishRoom::CommitSeats() {
    if (game_)
        game_->CommitSeats();
}

void FishRoom::PrepareSeatOptions(int) { HideSeatOptionControls(); }

// Counts as pre-game while no game exists; after that the rules' flag decides, which a person's
// first ask clears.
int FishRoom::IsPreGame() { return game_ ? game_->Rules().PreGame() : 1; }

bool FishRoom::SetAutoplay(bool on) {
    // Kept in the room as well, so a choice made before the game exists reaches it in SetUpGame.
    autoplay_ = on;
    if (game_)
        game_->SetAutoplay(on);
    return true;
}

int FishRoom::DescribeState(char* out, int size) { return game_ ? game_->DescribeState(out, size) : -1; }

// ---- the room script ------------------------------------------------------------------

void FishRoomScript::SetState(int state) {
    kelScript::SetState(state);
    // Handled here because the game may not exist yet. SetUpGame has to run before STATE_DEAL,
    // which is passed on to the game.
    if (state == STATE_NEW_GAME) {
        BoardRoom::EnableSaveMenu(0);
        room_->SetUpGame();
        SetNextState(STATE_DEAL);
        SetTimer(10);
        if (Game* shell = TheGame())
            shell->ShowGettingStarted(kRoomGoFish);
        return;
    }
    if (FishGame* game = room_->GetGame())
        game->EnterState(state, this);
}
