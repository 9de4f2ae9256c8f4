/*
 * Ties the Euchre game to the room framework: the room makes the game in Init, passes menu, save
 * and seat requests on to it, and most of them do nothing while it is null. Play itself is driven
 * by the room script, whose SetState runs one game operation for each state and, for some states,
 * picks the next state and the timer. The seat flags that CommitSeats writes into the game state
 * are the ones the room and the speech code read to tell computers from persons.
 */
#include "games/euchre/RoomEuchre.h"

#include "games/euchre/EuchreDialogs.h"
#include "games/euchre/EuchreGame.h"
#include "games/euchre/EuchreTREL.h"
#include "games/euchre/EuchreTable.h"
#include "platform/Window.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace euchre;

namespace {

// Set by the constructor and cleared by the destructor, so it is null whenever no Euchre room
// exists.
RoomEuchre* currentRoom = nullptr;
constexpr int kMenu = 110;
constexpr int kSoundShuffle = 4001;

kelRoom* MakeRoomEuchre() { return new RoomEuchre; }

}  // namespace

RoomEuchre* CurrentEuchreRoom() { return currentRoom; }

void InstallEuchre() {
    RegisterGameRoom(kRoomEuchre, MakeRoomEuchre);
    InstallEuchreNetwork();
}

RoomEuchre::RoomEuchre() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("Euchre");
    currentRoom = this;
}

RoomEuchre::~RoomEuchre() {
    if (kelGame* game = CurrentGame())
        game->SetTitle(nullptr);
    delete game_;
    game_ = nullptr;
    // Cleared only if it still points here, so that a room built before this one is destroyed
    // stays current.
    if (currentRoom == this)
        currentRoom = nullptr;
}

void RoomEuchre::Init() {
    BoardRoom::Init();
    SetRoomMenu(kMenu);
    if (!GetSave())
        SetSave(NewBoardSave());
    // The guards here and on the save keep a second Init from replacing, and so leaking, a game
    // that already exists.
    if (!game_)
        game_ = new Euchre_Game(this);
    // Autoplay may have been switched before the game existed; the room's own flag carries it
    // over.
    if (game_)
        game_->SetAutoplay(autoplay_);
    // The script comes after the game because its SetState does nothing more than the base call
    // while GetGame() is null.
    SetScript(new RoomEuchreScript(this));
}

void RoomEuchre::Update() {
    BoardRoom::Update();
    if (game_)
        game_->AutoplayStep();
}

// True only while a person is being waited for to lead the first trick of a hand: trump is set, no
// card lies in the trick, no trick is finished and the script stands in S_ASK_PLAY. The current
// seat is tested for being negative before it is used as an index.
int RoomEuchre::CanIdleChatter() {
    if (!game_)
        return 0;
    const EuchreState& s = game_->State();
    kelScript* script = GetScript();
    bool humanLeads = s.current >= 0 && !s.seats[s.current].computer;
    return s.Trump() >= 0 && s.trick.count == 0 && s.trick.tricksPlayed == 0 && humanLeads && script &&
                   script->GetState() == Euchre_Game::S_ASK_PLAY
               ? 1
               : 0;
}

// Outside a network session seat 2's character counts as busy; within one no character does.
int RoomEuchre::IsCharacterBusy(BoardCharacter* character) {
    return game_ && !NetworkSessionExists() && game_->SeatCharacter(2) == character ? 1 : 0;
}

void RoomEuchre::CardBackChanged(int) {
    if (game_)
        game_->RefreshCardPictures();
}

void RoomEuchre::CardFacesChanged(int) {
    if (game_)
        game_->RefreshCardPictures();
}

void RoomEuchre::SaveGameDialog(int mode) {
    if (game_ && GetSave())
        GetSave()->SaveRestore(game_->SaveBuffer(), kSaveSize, mode);
}

void RoomEuchre::WriteSaveSeats() {
    BoardRoom::WriteSaveSeats();
    if (game_)
        game_->WriteSaveSeats();
}

void RoomEuchre::PackGameState() {
    if (game_)
        game_->PackState();
}

// The signed-in players are matched again only after the saved state was accepted.
void RoomEuchre::UnpackGameState() {
    if (game_ && game_->UnpackSavedState())
        SyncSignedInPlayers();
}

// The size must be tested before the contents, since CheckSavedState gets the pointer alone and
// cannot tell how long the data is.
bool RoomEuchre::CheckSavedGame(const uint8_t* data, int size) {
    return game_ && data && size == kSaveSize && game_->CheckSavedState(data);
}

void RoomEuchre::ShowStandings() {
    if (game_)
        game_->ShowStandings(0);
}

void RoomEuchre::SettingsChanged() {
    if (game_)
        game_->SettingsChanged();
}

void RoomEuchre::NewGame() {
    if (game_)
        game_->NewGame();
}

void RoomEuchre::RecordSeats() {
    if (!game_)
        return;
    for (int i = 0; i < kSeats; ++i) {
        if (BoardCharacter* c = game_->SeatCharacter(i))
            RecordSeat(i, c);
        ShowSeatExtras(i);
    }
}

void RoomEuchre::ShowSeatExtras(int) {}

// The counterpart of RecordSeats: each seat is committed, then its character's kind and skill are
// copied into the game state, which would otherwise keep the old player's flags. The user record
// is saved once, after all seats.
void RoomEuchre::CommitSeats() {
    if (!game_)
        return;
    for (int i = 0; i < kSeats; ++i)
        if (BoardCharacter* c = game_->SeatCharacter(i)) {
            CommitSeat(i, c);
            game_->State().seats[i].computer = c->IsHuman() ? 0 : 1;
            game_->State().seats[i].skill = static_cast<int8_t>(c->GetSkill());
        }
    if (Game* game = TheGame())
        game->SaveUserRecord();
}

void RoomEuchre::PrepareSeatOptions(int) { HideSeatOptionControls(); }

int RoomEuchre::IsPreGame() { return !NetworkSessionExists() && game_ && game_->IsPreGame() ? 1 : 0; }

// The flag is kept even without a game, for Init to hand on later.
bool RoomEuchre::SetAutoplay(bool on) {
    autoplay_ = on;
    if (game_)
        game_->SetAutoplay(on);
    return true;
}

int RoomEuchre::DescribeState(char* out, int size) { return game_ ? game_->DescribeState(out, size) : -1; }

// ---- the room script -----------------------------------------------------------------------

void RoomEuchreScript::SetState(int state) {
    // The base call runs first, so that the next state and timer chosen below are set after it.
    kelScript::SetState(state);
    Euchre_Game* game = room_->GetGame();
    if (!game)
        return;
    switch (state) {
    case Euchre_Game::S_START_HAND:
        game->StartHand();
        // Only a local game moves itself on to the shuffle; in a network game no next state or
        // timer is set here.
        if (!game->IsNetwork()) {
            SetNextState(Euchre_Game::S_SHUFFLE);
            SetTimer(10);
            if (Game* g = TheGame())
                g->ShowGettingStarted(kRoomEuchre);
        }
        break;
    case Euchre_Game::S_SHUFFLE:
        if (game->IsNetwork()) {
            game->SendDeal();
        } else {
            SetNextState(Euchre_Game::S_DEAL);
            kelSound* sound = room_->GetSoundA();
            // The script is given to the sound; if there is no sound or it does not start, a timer
            // of 0 takes its place so the deal still follows.
            if (!sound || sound->Play(kSoundShuffle, -1, this) <= 0)
                SetTimer(0);
        }
        break;
    case Euchre_Game::S_DEAL:
        SetScript(new EuchreDealScript(this));
        break;
    case Euchre_Game::S_TURN_UP:
        game->TurnUpCard();
        break;
    case Euchre_Game::S_ASK_BID:
        game->AskForBid();
        break;
    case Euchre_Game::S_PROCESS_BID:
        game->ProcessBid();
        break;
    case Euchre_Game::S_LONE_HAND:
        game->SetUpLoneHand();
        SetTimer(0);
        break;
    case Euchre_Game::S_PICK_UP:
        game->PickUpCard();
        break;
    case Euchre_Game::S_START_PLAY:
        game->StartPlay();
        SetTimer(0);
        break;
    case Euchre_Game::S_ASK_PLAY:
        game->AskForPlay();
        break;
    case Euchre_Game::S_PLACE_CARD:
        game->PlaceCard();
        break;
    case Euchre_Game::S_COMPLETE_TRICK:
        game->CompleteTrick();
        break;
    case Euchre_Game::S_NEXT_TRICK:
        game->NextTrick();
        break;
    case Euchre_Game::S_SCORE_HAND:
        game->ScoreHand();
        break;
    case Euchre_Game::S_NEW_GAME:
        game->NewGame();
        break;
    case Euchre_Game::S_LONE_COMPUTER:
        // The next state must be set before Speak, which may set the timer to 0 at once when the
        // maker has nothing to say.
        SetNextState(Euchre_Game::S_LONE_HAND);
        game->Speak(4, this);
        break;
    case Euchre_Game::S_GATHER_TRICK:
        game->GatherTrick();
        break;
    case Euchre_Game::S_STANDINGS:
        game->ShowStandings(1);
        break;
    case Euchre_Game::S_ANNOUNCE: {
        // Set before the announcement for the same reason: the script is handed over with its next
        // state already known.
        SetNextState(Euchre_Game::S_STANDINGS);
        BoardCharacter* c = game->SeatCharacter(0);
        room_->AnnounceTurn(this, c ? c->GetName() : "");
        break;
    }
    default:
        break;
    }
}
