/*
 * Connects the War game to its room: makes and deletes the game and its sounds, passes on menu,
 * save and settings calls, and drives play through a script. The script's setup state creates the
 * game, and later states call one game step each. A new state is reached through SetNextState and
 * a timer, or through the game itself. Most room calls can arrive before the game exists, so they
 * test game_ first.
 */
#include "games/war/WarRoom.h"

#include "games/war/WarGame.h"
#include "platform/Window.h"
#include "scene/kelEvent.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace war;

namespace {

RoomWar* g_room = nullptr;

kelRoom* MakeRoomWar() { return new RoomWar; }

int PlayCardCommand() {
    WarGame* game = CurrentWarGame();
    return game && game->PlayCard() ? 1 : 0;
}

}  // namespace

RoomWar* CurrentRoomWar() { return g_room; }

// Registers the factory that makes the room and the hook through which the shell's Play Card
// command finds the current game.
void InstallWar() {
    RegisterGameRoom(kRoomWar, MakeRoomWar);
    Hooks().warPlayCard = PlayCardCommand;
}

RoomWar::RoomWar() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("War");
    g_room = this;
}

RoomWar::~RoomWar() {
    // Teardown runs from the users to the used: scripts first, so no state calls the game again,
    // then the game is stopped while its sound channels still exist, then the channels and the
    // game are deleted.
    if (kelScript* script = GetScript())
        script->SetScript(nullptr);
    SetScript(nullptr);
    if (game_)
        game_->StopAll();
    for (kelSound*& s : explosions_) {
        delete s;
        s = nullptr;
    }
    for (kelSound*& s : tankChannels_) {
        delete s;
        s = nullptr;
    }
    if (kelGame* game = CurrentGame())
        game->SetTitle(nullptr);
    delete game_;
    game_ = nullptr;
    // A newer room may already have put itself here, and its pointer must survive the end of this
    // one.
    if (g_room == this)
        g_room = nullptr;
}

void RoomWar::Init() {
    // The channels must exist before the script is set, because its setup state hands both arrays
    // to the new game. Those already made are kept if Init runs again.
    for (kelSound*& s : explosions_)
        if (!s)
            s = new kelSound;
    for (kelSound*& s : tankChannels_)
        if (!s)
            s = new kelSound;
    BoardRoom::Init();
    SetRoomMenu(kMenu);
    SetScript(new RoomWarScript(this));
}

void RoomWar::CreateGame() {
    if (!game_) {
        game_ = new WarGame(this, explosions_, tankChannels_);
        if (!game_)
            return;
        // Autoplay may have been switched on before there was a game, so the room's stored flag is
        // handed over here.
        game_->SetAutoplay(autoplay_);
    }
    if (!GetSave())
        SetSave(NewBoardSave());
    game_->Setup();
}

int RoomWar::HandleEvent(kelEvent* event) {
    if (BoardRoom::HandleEvent(event))
        return 1;
    // The space bar is claimed when PlayCard accepts the play; at other times it stays free for
    // others to handle.
    if (event && event->type == EVT_CHAR && event->key == ' ' && game_ && game_->PlayCard()) {
        event->claimed = 1;
        return 1;
    }
    return 0;
}

void RoomWar::Update() {
    BoardRoom::Update();
    if (game_) {
        game_->ShowTurnCharacter();
        game_->AutoplayStep();
    }
}

void RoomWar::CardBackChanged(int backPicture) {
    if (game_)
        game_->CardBackChanged(backPicture);
}

void RoomWar::CardFacesChanged(int) {
    if (game_)
        game_->CardFacesChanged();
}

void RoomWar::SaveGameDialog(int mode) {
    if (game_ && GetSave())
        GetSave()->SaveRestore(game_->SaveRecord(), kSaveSize, mode);
}

void RoomWar::WriteSaveSeats() {
    BoardRoom::WriteSaveSeats();
    BoardSave* save = GetSave();
    if (!save || !game_)
        return;
    // LOWER is written to save seat 0 and UPPER to save seat 1; a seat without a character is not
    // written.
    if (BoardCharacter* c = game_->Character(LOWER))
        save->SetSeat(0, c);
    if (BoardCharacter* c = game_->Character(UPPER))
        save->SetSeat(1, c);
}

void RoomWar::PackGameState() {
    if (game_)
        game_->PackState();
}

void RoomWar::UnpackGameState() {
    if (!game_)
        return;
    // Whatever is still running belongs to the old position, so it is stopped before the state is
    // replaced. The characters are restored after that, and the signed-in players are matched
    // last.
    game_->StopAll();
    game_->UnpackState();
    for (int s = 0; s < 2; ++s)
        if (BoardCharacter* c = game_->Character(s))
            c->RestoreFromSave(s, 1);
    SyncSignedInPlayers();
}

bool RoomWar::CheckSavedGame(const uint8_t* data, int size) { return game_ && WarRules::Check(data, size); }

void RoomWar::ShowStandings() {
    if (game_)
        game_->ShowStandings();
}

void RoomWar::SettingsChanged() {
    if (game_)
        game_->ApplySettings();
}

void RoomWar::NewGame() {
    if (game_)
        game_->ConfirmNewGame();
}

void RoomWar::RecordSeats() {
    if (!game_)
        return;
    for (int s = 0; s < 2; ++s)
        RecordSeat(s, game_->Character(s));
}

void RoomWar::CommitSeats() {
    if (game_)
        game_->CommitSeats();
}

// War's seats have no game options, its characters no skill levels.
void RoomWar::PrepareSeatOptions(int) {
    HideSeatOptionControls();
    HideGamePieceControls();
}

// Without a game the room counts as being before play.
int RoomWar::IsPreGame() { return game_ ? (game_->Rules().PreGame() ? 1 : 0) : 1; }

bool RoomWar::SetAutoplay(bool on) {
    autoplay_ = on;
    if (game_)
        game_->SetAutoplay(on);
    return true;
}

int RoomWar::DescribeState(char* out, int size) { return game_ ? game_->DescribeState(out, size) : -1; }

// ---- the room script ------------------------------------------------------------------

void RoomWarScript::SetState(int state) {
    kelScript::SetState(state);
    // Setup is handled apart from the other states because the game does not exist until
    // CreateGame has run.
    if (state == STATE_SETUP) {
        room_->CreateGame();
        SetNextState(STATE_NEW_GAME);
        if (Game* shell = TheGame())
            shell->ShowGettingStarted(kRoomWar);
        SetTimer(0);
        return;
    }
    WarGame* game = room_->GetGame();
    if (!game)
        return;
    switch (state) {
    case STATE_NEW_GAME: game->NewGame(); break;
    case STATE_NEXT_TURN: game->NextTurn(); break;
    case STATE_DEAL: game->Deal(); break;
    // Nothing is scheduled here: the cycle rests until the person plays by click, menu or space
    // bar.
    case STATE_HUMAN: break;
    case STATE_COMPUTER: game->ComputerPlays(); break;
    case STATE_RESOLVE: game->Resolve(); break;
    // Saving from the menu is switched off before the first step is shown, while the rules are
    // already ahead of the picture.
    case STATE_STEPS:
        game->SetStepsRunning(true);
        BoardRoom::EnableSaveMenu(0);
        SetNextState(STATE_NEXT_STEP);
        SetTimer(0);
        break;
    case STATE_NEXT_STEP:
        // A result of 1 means a step ran, and it was given this same state to go on to. At 0 the
        // queue is cleared and the cycle goes to the next turn, or to the end if the rules say the
        // game is over.
        if (!game->RunNextStep(STATE_NEXT_STEP)) {
            game->Rules().ClearSteps();
            SetNextState(game->Rules().GameOver() ? STATE_END : STATE_NEXT_TURN);
            SetTimer(0);
        }
        break;
    case STATE_PAUSE:
        SetNextState(STATE_NEW_GAME);
        SetTimer(10);
        break;
    case STATE_END:
        SetNextState(STATE_STANDINGS);
        SetTimer(0);
        break;
    case STATE_STANDINGS:
        // The result is recorded before the standings are shown, so that they can include this
        // game. After that comes the pause, which leads to a new game.
        game->RecordStatistics();
        game->ShowStandings();
        if (BoardSave* save = room_->GetSave())
            save->ClearRevert();
        SetNextState(STATE_PAUSE);
        SetTimer(0);
        break;
    case STATE_WAR_CARD: game->PlayTopCard(); break;
    default: break;
    }
}
