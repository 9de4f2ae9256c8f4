/*
 * Connects the Spades game to its room and drives it by a script of numbered states. The script's
 * S_CREATE state calls CreateGame, and the later states pass control to the game's own steps.
 * Until then game_ is null, so the room's callbacks test it before use. The room owns the game and
 * deletes it, and it keeps the autoplay setting so that this can be chosen before a game exists.
 */
#include "games/spades/RoomSpades.h"

#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesTable.h"
#include "platform/Window.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace spades;

namespace {

RoomSpades* currentRoom = nullptr;
constexpr int kMenu = 111;
constexpr int kSoundShuffle = 4001;

}  // namespace

RoomSpades* CurrentSpadesRoom() { return currentRoom; }

RoomSpades::RoomSpades() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("Spades");
    currentRoom = this;
}

RoomSpades::~RoomSpades() {
    if (kelGame* game = CurrentGame())
        game->SetTitle(nullptr);
    delete game_;
    game_ = nullptr;
    // The pointer is cleared only if it still names this room, so a newer room that has already
    // registered itself stays current.
    if (currentRoom == this)
        currentRoom = nullptr;
}

void RoomSpades::Init() {
    BoardRoom::Init();
    // A save object that is already there is kept rather than replaced.
    if (!GetSave())
        SetSave(NewBoardSave());
    SetRoomMenu(kMenu);
    SetScript(new RoomSpadesScript(this));
}

void RoomSpades::CreateGame() {
    game_ = new SpadesGame(this);
    if (!game_)
        return;
    game_->Build();
    // Hands over a setting that may have been made while there was no game; it comes before
    // NewGame so that the first hand starts with it.
    game_->SetAutoplay(autoplay_);
    game_->NewGame();
    if (Game* game = TheGame())
        game->ShowGettingStarted(kRoomSpades);
}

void RoomSpades::Update() {
    BoardRoom::Update();
    if (!game_)
        return;
    game_->UpdateTurnCharacter();
    game_->AutoplayStep();
}

int RoomSpades::CanIdleChatter() {
    if (!game_)
        return 0;
    const SpadesState& s = game_->State();
    bool nobodyPlayed = true;
    for (const SpadesSeat& seat : s.seats)
        nobodyPlayed = nobodyPlayed && !seat.trickCard;
    // Chatter is allowed in the short pause after the bidding, before a card of the first trick is
    // down, and only if the seat to act has kind 0.
    return s.trickNumber == 1 && !s.IsDealing() && s.AllBid() && nobodyPlayed && s.seats[s.actingSeat].kind == 0;
}

int RoomSpades::IsCharacterBusy(BoardCharacter* character) {
    // Just the character of player 2 can be reported as busy; without a game or that player the
    // answer is 0.
    return game_ && game_->Player(2) && game_->Player(2)->GetCharacter() == character ? 1 : 0;
}

void RoomSpades::CardBackChanged(int) {
    if (game_)
        game_->RefreshCardPictures();
}

void RoomSpades::CardFacesChanged(int) {
    if (game_)
        game_->RefreshCardPictures();
}

void RoomSpades::SaveGameDialog(int mode) {
    if (game_ && GetSave())
        GetSave()->SaveRestore(game_->SaveBuffer(), kRecordSize, mode);
}

void RoomSpades::WriteSaveSeats() {
    BoardSave* save = GetSave();
    if (!save || !game_)
        return;
    // Seats without a character are skipped below, so old entries have to be emptied first or they
    // would remain in the save.
    save->ClearSeats();
    for (int i = 0; i < kSeats; ++i)
        if (BoardCharacter* c = game_->SeatCharacter(i))
            save->SetSeat(i, c);
}

void RoomSpades::PackGameState() {
    if (game_)
        game_->PackSaveState();
}

void RoomSpades::UnpackGameState() {
    // Players are matched to the seats only after the state was unpacked successfully.
    if (game_ && game_->UnpackSaveState())
        SyncSignedInPlayers();
}

bool RoomSpades::CheckSavedGame(const uint8_t* data, int size) {
    // The size must equal kRecordSize before the game looks at the bytes, so a shorter record is
    // refused unread.
    return game_ && data && size == kRecordSize && game_->CheckSavedState(data);
}

void RoomSpades::SettingsChanged() {
    // A deal in progress is left alone, since laying out the hands would interfere with the cards
    // being dealt.
    if (game_ && !game_->IsDealing())
        game_->LayOutHands();
}

void RoomSpades::NewGame() {
    if (game_)
        game_->ConfirmNewGame();
}

void RoomSpades::RecordSeats() {
    if (!game_)
        return;
    for (int i = 0; i < kSeats; ++i)
        if (BoardCharacter* c = game_->SeatCharacter(i))
            RecordSeat(i, c);
}

void RoomSpades::CommitSeats() {
    if (!game_)
        return;
    // The seats are committed before the user record is saved, so the saved record includes them;
    // the score displays are refreshed afterwards.
    for (int i = 0; i < kSeats; ++i)
        if (BoardCharacter* c = game_->SeatCharacter(i))
            CommitSeat(i, c);
    if (Game* game = TheGame())
        game->SaveUserRecord();
    game_->RefreshScorePanel();
    game_->UpdateScoreTexts();
    IdleChatter(1);
}

void RoomSpades::PrepareSeatOptions(int) { HideSeatOptionControls(); }

// Counts as before the game until the human has bid, and never during a network session.
int RoomSpades::IsPreGame() { return game_ && !NetworkSessionExists() && !game_->State().humanHasBid ? 1 : 0; }

bool RoomSpades::SetAutoplay(bool on) {
    // Stored even without a game, because CreateGame passes it on later.
    autoplay_ = on;
    if (game_)
        game_->SetAutoplay(on);
    return true;
}

bool RoomSpades::GetAutoplay() const { return autoplay_; }

int RoomSpades::DescribeState(char* out, int size) { return game_ ? game_->DescribeState(out, size) : -1; }

// ---- the room script -------------------------------------------------------------------

void RoomSpadesScript::SetState(int state) {
    kelScript::SetState(state);
    SpadesGame* game = room_->GetGame();
    // S_CREATE is the one state that may run without a game, as it is the state that makes it.
    if (state != SpadesGame::S_CREATE && !game)
        return;
    switch (state) {
    case SpadesGame::S_CREATE:
        room_->CreateGame();
        break;
    case SpadesGame::S_START_HAND:
        game->StartHand();
        break;
    case SpadesGame::S_END_TRICK:
        game->EndTrick();
        break;
    case SpadesGame::S_COLLECT:
        game->CollectTrick();
        break;
    case SpadesGame::S_CHECK_END:
        game->CheckGameEnd();
        break;
    case SpadesGame::S_STANDINGS:
        game->ShowStandings();
        break;
    case SpadesGame::S_NEXT_TURN:
        game->NextTurn();
        break;
    case SpadesGame::S_DEAL_SOUND: {
        // The next state is set before the sound starts, so the end of the sound leads to the
        // deal. If there is no sound object or Play returns 0 or less, the zero timer moves the
        // script on instead of leaving the hand waiting.
        SetNextState(SpadesGame::S_DEAL);
        kelSound* sound = room_->GetSoundA();
        if (!sound || sound->Play(kSoundShuffle, -1, this) <= 0)
            SetTimer(0);
        break;
    }
    case SpadesGame::S_DEAL:
        SetScript(new SpadesDealScript(game, this));
        break;
    case SpadesGame::S_BID:
        game->DoBid(false);
        break;
    case SpadesGame::S_PLAY:
        game->DoPlay(false);
        break;
    case SpadesGame::S_PLAYED:
        // The next state is handed to Speak, so the turn passes on after the remark rather than
        // over it.
        game->Speak(SpadesGame::AFTER_PLAY, this, SpadesGame::S_NEXT_TURN, 0);
        break;
    case SpadesGame::S_RESTART:
        game->Restart();
        break;
    case SpadesGame::S_GAME_OVER:
        game->GameOver();
        break;
    default:
        break;
    }
}
