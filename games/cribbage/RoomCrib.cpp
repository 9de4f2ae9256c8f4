/*
 * Runs the Cribbage table by tying together the room, its game and the script that times the hand.
 * The room creates the game in Init, deletes it in the destructor and passes requests on to it,
 * guarding against the time when there is none. RoomCribScript turns a state number into a step of
 * the game or into a pause before another state. For CS_DEAL it starts CribDealScript, which deals
 * card by card and then returns the flow to CS_CONTINUE. CurrentRoomCrib hands out the room
 * constructed last, until that room is destroyed.
 */
#include "games/cribbage/RoomCrib.h"

#include "games/cribbage/CribbageGame.h"
#include "platform/Window.h"
#include "scene/kelGame.h"
#include "shell/Game.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace crib;

namespace {
RoomCrib* g_room = nullptr;
constexpr int kSoundDealCard = 4002;
}  // namespace

RoomCrib* CurrentRoomCrib() { return g_room; }

RoomCrib::RoomCrib() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("Cribbage");
    g_room = this;
}

RoomCrib::~RoomCrib() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("");
    // The script goes while game_ is still valid, because RoomCribScript reaches the game through
    // this room.
    SetScript(nullptr);
    SetTurnCharacter(nullptr);
    for (int i = 0; i < 2; ++i)
        DeleteSeatOptions(i);
    RemoveSeatExtras();
    delete game_;
    game_ = nullptr;
    // If another room has been constructed meanwhile, the pointer is already that room's and must
    // stay.
    if (g_room == this)
        g_room = nullptr;
}

void RoomCrib::Init() {
    BoardRoom::Init();
    SetRoomMenu(kMenu);
    // Save and game are made only when absent, so a repeated Init keeps the ones in use; the
    // script is made anew.
    if (!GetSave())
        SetSave(NewBoardSave());
    if (!game_) {
        game_ = new Cribbage_Game(this);
        if (game_)
            game_->SetAutoplay(autoplay_);
    }
    SetScript(new RoomCribScript(this));
}

void RoomCrib::Update() {
    BoardRoom::Update();
    if (game_)
        game_->AutoplayStep();
}

int RoomCrib::CanIdleChatter() {
    if (!game_)
        return 0;
    const CribState& s = game_->State();
    // True in the wait for a human to play the first card: the crib has its kKept cards and
    // nothing has been played.
    return s.cribCount == kKept && s.playedCount == 0 && game_->IsHumanSeat(s.current) ? 1 : 0;
}

void RoomCrib::CardBackChanged(int) {
    if (game_)
        game_->RefreshCardPictures();
}

void RoomCrib::CardFacesChanged(int) {
    if (game_)
        game_->RefreshCardPictures();
}

void RoomCrib::SaveGameDialog(int mode) {
    if (game_ && GetSave())
        GetSave()->SaveRestore(game_->Block(), kBlockSize, mode);
}

void RoomCrib::WriteSaveSeats() {
    BoardRoom::WriteSaveSeats();
    BoardSave* save = GetSave();
    if (!save || !game_)
        return;
    for (int i = 0; i < kSeats; ++i)
        if (BoardCharacter* c = game_->Character(i))
            save->SetSeat(i, c);
}

void RoomCrib::PackGameState() {
    if (game_)
        game_->WriteSnapshot();
}

void RoomCrib::UnpackGameState() {
    if (!game_)
        return;
    game_->RestoreSnapshot(true);
    SyncSignedInPlayers();
}

bool RoomCrib::CheckSavedGame(const uint8_t* data, int size) { return game_ && game_->CheckBlock(data, size); }

void RoomCrib::ShowStandings() {
    if (game_)
        game_->ShowStandings();
}

void RoomCrib::SettingsChanged() {
    if (game_)
        game_->SettingsChanged();
}

void RoomCrib::NewGame() {
    if (game_)
        game_->NewGame();
}

int RoomCrib::IsPreGame() { return game_ ? game_->State().preGame : 1; }

bool RoomCrib::SetAutoplay(bool on) {
    // Kept in the room as well, so that a choice made before Init reaches the game when it is
    // created.
    autoplay_ = on;
    if (game_)
        game_->SetAutoplay(on);
    return true;
}

bool RoomCrib::GetAutoplay() const { return autoplay_; }

int RoomCrib::DescribeState(char* out, int size) { return game_ ? game_->Describe(out, size) : -1; }

// ---- the scripts ---------------------------------------------------------------------

void RoomCribScript::SetState(int state) {
    kelScript::SetState(state);
    Cribbage_Game* game = room_ ? room_->GetGame() : nullptr;
    if (!game)
        return;
    switch (state) {
    case CS_START_HAND:
        game->StartHand();
        // Without a network session the script moves itself on to CS_SEND_DEAL. Within one, no
        // next state or timer is set here.
        if (!NetworkSessionExists()) {
            SetNextState(CS_SEND_DEAL);
            if (Game* shell = TheGame())
                shell->ShowGettingStarted(kRoomCribbage);
            SetTimer(10);
        }
        break;
    case CS_SEND_DEAL:
        game->SendDeal();
        break;
    case CS_DEAL:
        SetScript(new CribDealScript);
        break;
    case CS_CONTINUE:
        game->ContinueHand();
        break;
    case CS_COMPUTER_DISCARDS:
        game->ComputerDiscards();
        break;
    case CS_PROMPT_DISCARD:
        game->PromptDiscard();
        break;
    case CS_CUT:
        game->CutStarter();
        break;
    case CS_PEG_TURN:
        game->StartPegTurn();
        break;
    case CS_SEND_GO:
        game->SendMove(CribMove::Go());
        break;
    case CS_SCORE_PLAY:
        game->ScorePeggedCard();
        break;
    case CS_NEXT_PEG_TURN:
        game->NextPegTurn();
        break;
    case CS_COUNT_HAND:
        game->CountHand();
        break;
    case CS_COUNT_CRIB:
        game->CountCrib();
        break;
    case CS_AFTER_SHOW:
        // This pause and the one in CS_NEXT_HAND add up: 50 + 50 timer units pass before
        // CS_START_HAND.
        SetNextState(CS_NEXT_HAND);
        SetTimer(50);
        break;
    case CS_NEXT_HAND:
        SetNextState(CS_START_HAND);
        SetTimer(50);
        break;
    case CS_NEW_GAME:
        game->NewGame();
        break;
    case CS_RESTART:
        SetNextState(CS_START_HAND);
        SetTimer(60);
        break;
    case CS_ANNOUNCE_WIN: {
        SetNextState(CS_NEW_GAME);
        char name[BoardCharacter::kNameWidth] = "";
        if (BoardCharacter* c = game->Character(0))
            CopySeatName(c, name);
        room_->AnnounceTurn(this, name);
        break;
    }
    default:
        break;
    }
}

void CribDealScript::SetState(int state) {
    kelScript::SetState(state);
    Cribbage_Game* game = CurrentCribbageGame();
    if (!game)
        return;
    switch (state) {
    case 0:
        // The non-dealer receives first: dealer 1 gives receiver 0, and dealer 0 gives receiver 1.
        receiver_ = game->GetDealer() == 1 ? 0 : 1;
        SetTimer(0);
        break;
    case 1:
        game->PlaySoundA(kSoundDealCard);
        // No timer is set in this state; DealCard gets the script itself.
        game->DealCard(receiver_, this);
        break;
    case 2:
        // Tested after each card. When the deal is complete the timer leads on to state 3;
        // otherwise the receiver flips and state 1 is named explicitly, so with dealer 1 the seats
        // run 0, 1, 0, 1.
        if (game->DealComplete()) {
            SetTimer(0);
            break;
        }
        receiver_ = 1 - receiver_;
        SetNextState(1);
        SetTimer(0);
        break;
    case 3:
        // Ends this script: nothing may follow.
        game->EndSubScript(CS_CONTINUE);
        return;
    default:
        break;
    }
}
