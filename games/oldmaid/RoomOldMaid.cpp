/*
 * Connects the shared board room to one Old Maid table and drives the game's flow. Init starts a
 * script whose first state calls StartGame, which creates the table; later states go straight to
 * the table's EnterState. Until that first state has run there is no table, so the handlers for
 * menus, saves and settings test for it before passing their call on. The room owns the table and
 * keeps the autoplay setting, which can be set before the table is made. A global pointer gives
 * other code the current room.
 */
#include "games/oldmaid/RoomOldMaid.h"

#include <cstdio>

#include "games/oldmaid/OldMaidTable.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace oldmaid;

namespace {

RoomOldMaid* g_room = nullptr;

kelRoom* MakeRoomOldMaid() { return new RoomOldMaid; }

}  // namespace

RoomOldMaid* CurrentRoomOldMaid() { return g_room; }

void InstallOldMaid() { RegisterGameRoom(kRoomOldMaid, MakeRoomOldMaid); }

RoomOldMaid::RoomOldMaid() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("Old Maid");
    g_room = this;
}

RoomOldMaid::~RoomOldMaid() {
    if (kelGame* game = CurrentGame())
        game->SetTitle(nullptr);
    // The script reaches the table through the room, so it is dropped before the table is deleted.
    SetScript(nullptr);
    delete table_;
    table_ = nullptr;
    // The pointer is cleared just when it still names this room, so a room built before this one
    // is destroyed stays current.
    if (g_room == this)
        g_room = nullptr;
}

void RoomOldMaid::Init() {
    BoardRoom::Init();
    SetRoomMenu(kMenu);
    if (kelGame* game = CurrentGame())
        if (kelSound* sound = game->GetSoundA())
            sound->Stop();
    SetScript(new RoomOldMaidScript(this));
}

void RoomOldMaid::Update() {
    BoardRoom::Update();
    if (!table_)
        return;
    // Hints are refreshed before the autoplay step, which may change the table.
    if (table_->Rules().Hints())
        table_->UpdateHints();
    table_->AutoplayStep();
}

void RoomOldMaid::StartGame() {
    // The table is made on the first call and kept, so a later call starts again on the same one.
    // A new table picks up the autoplay setting stored by SetAutoplay.
    if (!table_) {
        table_ = new OldMaidTable(this);
        if (!table_)
            return;
        table_->SetAutoplay(autoplay_);
    }
    table_->Start();
    if (!GetSave())
        SetSave(NewBoardSave());
}

int RoomOldMaid::CanIdleChatter() { return table_ && table_->CanIdleChatter() ? 1 : 0; }

void RoomOldMaid::CardBackChanged(int) {
    if (table_)
        table_->CardBackChanged();
}

void RoomOldMaid::CardFacesChanged(int) {
    if (table_)
        table_->CardFacesChanged();
}

void RoomOldMaid::SaveGameDialog(int mode) {
    if (table_ && GetSave())
        GetSave()->SaveRestore(table_->SaveBuffer(), OldMaidTable::kSaveSize, mode);
}

void RoomOldMaid::WriteSaveSeats() {
    BoardRoom::WriteSaveSeats();
    if (table_)
        table_->WriteSeats();
}

void RoomOldMaid::PackGameState() {
    if (table_)
        table_->PackState();
}

void RoomOldMaid::UnpackGameState() {
    if (!table_)
        return;
    // The state is unpacked first, so the signed-in players are matched against the restored
    // table.
    table_->UnpackState();
    SyncSignedInPlayers();
}

// Accepts saved data when it passes two tests in turn. CheckSaved judges the data itself, and
// WaitsOnlyForThePerson runs after that has succeeded. A failure of either is logged with its
// reason and returns false.
bool RoomOldMaid::CheckSavedGame(const uint8_t* data, int size) {
    if (!table_)
        return false;
    char why[96] = "";
    if (OldMaidRules::CheckSaved(data, size, why)) {
        if (OldMaidRules::WaitsOnlyForThePerson(data))
            return true;
        std::snprintf(why, sizeof why, "a computer seat to act waits for a click");
    }
    DebugPrintf("Old Maid: refused the saved game: %s\n", why);
    return false;
}

void RoomOldMaid::ShowStandings() {
    if (table_)
        table_->ShowStandings(false);
}

void RoomOldMaid::SettingsChanged() {
    if (table_)
        table_->SettingsChanged();
}

void RoomOldMaid::NewGame() {
    if (!table_)
        return;
    // Any answer but Yes, including a closed box, leaves the current game as it is.
    if (ShowMessageBox(nullptr, "Are you sure you want to start a new game?", "Old Maid",
                       MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    table_->NewGameReset();
}

void RoomOldMaid::RecordSeats() {
    if (!table_)
        return;
    for (int s = 0; s < kSeats; ++s) {
        RecordSeat(s, table_->Character(s));
        ShowSeatExtras(s);
    }
}

void RoomOldMaid::CommitSeats() {
    if (table_)
        table_->CommitSeats();
}

void RoomOldMaid::PrepareSeatOptions(int) {
    HideSeatOptionControls();
    HideGamePieceControls();
}

// A room whose table is not made yet counts as being before the game.
int RoomOldMaid::IsPreGame() { return !table_ || table_->IsPreGame() ? 1 : 0; }

bool RoomOldMaid::SetAutoplay(bool on) {
    autoplay_ = on;
    if (table_)
        table_->SetAutoplay(on);
    return true;
}

int RoomOldMaid::DescribeState(char* out, int size) { return table_ ? table_->DescribeState(out, size) : -1; }

// ---- the flow -------------------------------------------------------------------------

void RoomOldMaidScript::SetState(int state) {
    kelScript::SetState(state);
    // The start state is handled here because the table does not exist until StartGame has run.
    // Saving from the menu is switched off first, and the shuffle follows after 10 ticks.
    if (state == STATE_START) {
        BoardRoom::EnableSaveMenu(0);
        room_->StartGame();
        SetNextState(STATE_SHUFFLE);
        SetTimer(10);
        if (Game* shell = TheGame())
            shell->ShowGettingStarted(kRoomOldMaid);
        return;
    }
    if (OldMaidTable* table = room_->GetTable())
        table->EnterState(state, this);
}
