/*
 * Ties the board room's menus, seats, saves and updates to one Crazy Eights game. Requests are
 * passed on to the game and have a fallback for the time before it exists. The room script drives
 * play: entering a state calls the matching step of the game, which in turn names the state to
 * follow. STATE_NEW_GAME has to come first, since it creates the game that the other states need.
 * The room owns the game and the sound object they share.
 */
#include "games/crazy/RoomCrazy.h"

#include "games/crazy/CrazyGame.h"
#include "platform/Debug.h"
#include "platform/Window.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace crazy;

namespace {

RoomCrazy* g_room = nullptr;

kelRoom* MakeRoomCrazy() { return new RoomCrazy; }

// Player Setup rows: south, north, east, west.
constexpr int kRowSeats[4] = {SOUTH, NORTH, EAST, WEST};

}  // namespace

RoomCrazy* CurrentRoomCrazy() { return g_room; }

void InstallCrazyEights() { RegisterGameRoom(kRoomCrazyEights, MakeRoomCrazy); }

RoomCrazy::RoomCrazy() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("Crazy Eights");
    g_room = this;
}

RoomCrazy::~RoomCrazy() {
    if (kelGame* game = CurrentGame())
        game->SetTitle(nullptr);
    // The script goes before the game is deleted, as its states call into it.
    SetScript(nullptr);
    delete ownSound_;
    ownSound_ = nullptr;
    delete game_;
    game_ = nullptr;
    // A newer room may have taken the pointer already, and then it must keep it.
    if (g_room == this)
        g_room = nullptr;
}

void RoomCrazy::Init() {
    BoardRoom::Init();
    SetRoomMenu(kMenu);
    // Made before the script is set, because CreateGame hands the sound to the game.
    if (!ownSound_)
        ownSound_ = new kelSound;
    SetScript(new RoomCrazyScript(this));
}

void RoomCrazy::CreateGame() {
    // The game object is made once and used again for later new games. Autoplay may have been
    // switched on before it existed, so the room's flag is passed on here.
    if (!game_) {
        game_ = new CrazyGame(this, ownSound_);
        if (!game_)
            return;
        game_->SetAutoplay(autoplay_);
    }
    if (!GetSave())
        SetSave(NewBoardSave());
    game_->CreateGame();
}

int RoomCrazy::HandleEvent(kelEvent* event) { return BoardRoom::HandleEvent(event); }

void RoomCrazy::Update() {
    BoardRoom::Update();
    // The turn marker is left alone while cards are still being dealt.
    if (game_ && game_->Rules().DealDone())
        game_->UpdateTurnMarker();
    if (game_)
        game_->AutoplayStep();
}

int RoomCrazy::CanIdleChatter() {
    if (!game_ || !game_->GetTalon())
        return 0;
    const CrazyRules& r = game_->Rules();
    // Chatter is allowed only on a person's turn with a single card on the talon.
    return r.IsHuman(r.Current()) && game_->GetTalon()->CardCount() == 1 ? 1 : 0;
}

void RoomCrazy::CardBackChanged(int backPicture) {
    if (game_)
        game_->CardBackChanged(backPicture);
}

void RoomCrazy::CardFacesChanged(int) {
    if (game_)
        game_->CardFacesChanged();
}

void RoomCrazy::SaveGameDialog(int mode) {
    if (game_ && GetSave())
        GetSave()->SaveRestore(game_->SaveBuffer(), CrazyGame::kSaveSize, mode);
}

void RoomCrazy::WriteSaveSeats() {
    BoardSave* save = GetSave();
    if (!save || !game_)
        return;
    // The base class writes its seats first; then each position that has a character is set from
    // the game.
    BoardRoom::WriteSaveSeats();
    for (int position = 0; position < 4; ++position)
        if (BoardCharacter* c = game_->Character(position))
            save->SetSeat(position, c);
}

void RoomCrazy::PackGameState() {
    if (game_)
        game_->WriteSaveBlock();
}

void RoomCrazy::UnpackGameState() {
    if (!game_)
        return;
    // The game is restored before the signed-in players are matched to it.
    game_->RestoreGame();
    SyncSignedInPlayers();
}

bool RoomCrazy::CheckSavedGame(const uint8_t* data, int size) {
    if (!game_)
        return false;
    // Has the 96 bytes that CheckSaveBlock may fill. The reason goes only to the debug output; the
    // caller just gets false.
    char why[96] = "";
    if (CrazyRules::CheckSaveBlock(data, size, why))
        return true;
    DebugPrintf("Crazy Eights: refused the saved game: %s\n", why);
    return false;
}

void RoomCrazy::ShowStandings() {
    if (game_)
        game_->ShowStandings();
}

void RoomCrazy::SettingsChanged() {
    if (game_)
        game_->SettingsChanged();
}

void RoomCrazy::NewGame() {
    if (game_)
        game_->ConfirmNewGame();
}

void RoomCrazy::ClearSeat(int index) { BoardRoom::ClearSeat(index); }

void RoomCrazy::RecordSeats() {
    if (!game_)
        return;
    for (int row = 0; row < 4; ++row) {
        // Rows and positions differ: row 0 shows SOUTH, for example.
        RecordSeat(row, game_->Character(kRowSeats[row]));
        ShowSeatExtras(row);
    }
}

void RoomCrazy::ShowSeatExtras(int) {}

void RoomCrazy::CommitSeats() {
    if (game_)
        game_->CommitSeats();
}

void RoomCrazy::PrepareSeatOptions(int) { HideSeatOptionControls(); }

// Before there is a game the answer is 1, as for a game not yet begun.
int RoomCrazy::IsPreGame() { return game_ ? game_->Rules().PreGame() : 1; }

bool RoomCrazy::SetAutoplay(bool on) {
    // Kept in the room as well, so that a game created later starts with it.
    autoplay_ = on;
    if (game_)
        game_->SetAutoplay(on);
    return true;
}

int RoomCrazy::DescribeState(char* out, int size) { return game_ ? game_->DescribeState(out, size) : -1; }

// ---- the room script ------------------------------------------------------------------

void RoomCrazyScript::SetState(int state) {
    kelScript::SetState(state);
    // Handled ahead of the test for a game, because this state creates it.
    if (state == STATE_NEW_GAME) {
        room_->CreateGame();
        SetNextState(STATE_START_HAND);
        SetTimer(10);
        if (Game* shell = TheGame())
            shell->ShowGettingStarted(kRoomCrazyEights);
        return;
    }
    CrazyGame* game = room_->GetGame();
    if (!game)
        return;
    switch (state) {
    case STATE_START_HAND: game->StartHand(); break;
    case STATE_START_TURN: game->StartTurn(); break;
    // The deal runs as a script attached to this one, so the person cannot act until it is gone.
    case STATE_DEAL: SetScript(new CrazyDealScript(game)); break;
    case STATE_HUMAN_TURN: game->BeginHumanTurn(); break;
    case STATE_COMPUTER_TURN: game->BeginComputerTurn(); break;
    case STATE_CARD_LANDED: game->CardLanded(); break;
    case STATE_QUEUE: game->StartQueue(); break;
    case STATE_PLAY_EVENTS: game->PlayQueue(); break;
    case STATE_NEXT_HAND:
        SetNextState(STATE_START_HAND);
        SetTimer(10);
        break;
    case STATE_SCORE: game->ScoreHand(); break;
    case STATE_FINISH: game->FinishHand(); break;
    case STATE_STARTER: game->StartStarter(); break;
    // Marks a draw that was not asked for by a click; DrawFromStock passes true instead.
    case STATE_DRAW: game->Draw(false); break;
    case STATE_PENALTY: game->TakePenalty(); break;
    case STATE_PASS: game->Pass(); break;
    case STATE_SKIPPED: game->EndSkippedTurn(); break;
    case STATE_SUIT_DIALOG: game->ShowSuitDialog(); break;
    case STATE_SUIT_CHOSEN: game->SuitChosen(); break;
    case STATE_RESUME: game->ResumeAtFirstHuman(); break;
    default: break;
    }
}
