/*
 * Runs the solitaire table: one room owns one game, replaces it when another kind is chosen, and
 * passes menu and dialog requests on to it. RoomSolScript steps the game through its states; at
 * SOL_DEAL it starts SolDealScript beneath it, which deals card by card and then sends the room to
 * SOL_PLAY. The shell's hooks find the room through g_room, which the constructor sets and the
 * destructor clears. The scripts and the autoplayer point into the room or its game, so they must
 * go, or be told, before the game is deleted.
 */
#include "games/solitaire/RoomSol.h"

#include "games/solitaire/SolAutoplay.h"
#include "games/solitaire/SolButtons.h"
#include "games/solitaire/SolCard.h"
#include "games/solitaire/SolHand.h"
#include "games/solitaire/SolKinds.h"
#include "games/solitaire/SolStock.h"
#include "games/solitaire/SolitaireGame.h"
#include "os/Win.h"
#include "platform/Window.h"
#include "scene/SceneServices.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardSave.h"
#include "table/CardCode.h"
#include "table/Character.h"

namespace {
RoomSol* g_room = nullptr;

kelRoom* MakeRoomSol() { return new RoomSol; }

void SetKindTitle() {
    if (kelGame* game = CurrentGame())
        game->SetTitle(RoomSol::KindName());
}
}  // namespace

RoomSol* CurrentRoomSol() { return g_room; }

void InstallSolitaire() {
    RegisterGameRoom(kRoomSolitaire, MakeRoomSol);
    Hooks().solitaireKindExists = sol::KindExists;
    Hooks().solitaireNewKind = [](int kind) {
        RoomSol* room = CurrentRoomSol();
        if (!room)
            return;
        room->CreateGame(kind);
        if (Solitaire_Game* game = room->GetGame())
            game->NewGame();
    };
    Hooks().solitaireUndo = [] {
        RoomSol* room = CurrentRoomSol();
        if (room && room->GetGame())
            room->GetGame()->RequestUndo();
    };
}

int RoomSol::CurrentKind() { return SolitaireCurrentKind; }

const char* RoomSol::KindName() { return SolitaireKindName(SolitaireCurrentKind); }

RoomSol::RoomSol() {
    g_room = this;
    SetKindTitle();
}

RoomSol::~RoomSol() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("");
    // The autoplayer holds the address of game_ and the scripts reach the game through the room or
    // their own pointer, so they go before the game does.
    delete autoplay_;
    autoplay_ = nullptr;
    SetScript(nullptr);
    delete game_;
    game_ = nullptr;
    // A newer room may already have put itself in g_room, and the older one must not clear it on
    // its way out.
    if (g_room == this)
        g_room = nullptr;
}

void RoomSol::Init() {
    BoardRoom::Init();
    CreateGame(SolitaireCurrentKind);
    if (!GetSave())
        SetSave(NewBoardSave());
    // CreateGame attached the game with whatever script the room had then; now that its own script
    // exists, the game is attached again to get it.
    SetScript(new RoomSolScript(this));
    if (game_)
        game_->Attach(this, GetScript());
}

void RoomSol::CreateGame(int kind) {
    // The autoplayer stays across the change, since it reads the game through the address of
    // game_; it is told first, while the old game still exists.
    if (autoplay_)
        autoplay_->GameReplaced();
    // A deal under way belongs to the game that goes.
    if (kelScript* script = GetScript())
        script->SetScript(nullptr);
    delete game_;
    game_ = nullptr;
    // What the old game showed goes with it.
    for (int i = 0; i < Planes().Count(); ++i)
        if (kelPlane* plane = Planes().Get<kelPlane>(i))
            plane->InvalidateAll();
    // The substitute kind is stored too, so that the title and the next room's Init agree with the
    // game really made.
    if (!sol::KindExists(kind))
        kind = sol::kFourFree;
    SolitaireCurrentKind = kind;
    game_ = sol::MakeGame(kind);
    if (game_)
        game_->Attach(this, GetScript());
    SetKindTitle();
    SetRoomMenu(kMenu);
}

void RoomSol::Update() {
    BoardRoom::Update();
    if (!game_)
        return;
    game_->Update();
    if (kelButton* undo = game_->GetUndoButton())
        undo->FollowMenuCommand(Solitaire_Game::kUndoCommand);
    if (autoplay_)
        autoplay_->Step();
}

void RoomSol::CardBackChanged(int backPicture) {
    if (!game_)
        return;
    // Hidden and face-up cards take the new back as well, so it is right when they are next
    // turned; a redraw is due just for backs now on show.
    for (int i = 0; i < sol::kDeckSize; ++i)
        if (SolCard* c = game_->Card(i)) {
            c->SetBackPicture(backPicture);
            if (c->IsVisible() && !c->IsFaceUp())
                c->ShowBack();
        }
    if (Stock* stock = game_->GetStock()) {
        stock->SetView(backPicture);
        if (game_->GetDeck() && game_->GetDeck()->GetTop() >= 0)
            stock->Redraw();
    }
}

void RoomSol::CardFacesChanged(int faceBase) {
    if (!game_)
        return;
    for (int i = 0; i < sol::kDeckSize; ++i) {
        SolCard* c = game_->Card(i);
        if (!c || (game_->Kind() == sol::kGaps && (c->GetRank() == 1 || c->GetRank() == 14)))
            continue;
        c->SetFacePicture(FacePicture(faceBase, c->GetSuit(), c->GetRank()));
        if (c->IsVisible() && c->IsFaceUp())
            c->ShowFace();
    }
}

void RoomSol::SaveGameDialog(int mode) {
    if (game_ && GetSave())
        GetSave()->SaveRestore(game_->SaveBuffer(), game_->SaveSize(), mode);
}

void RoomSol::WriteSaveSeats() {
    BoardRoom::WriteSaveSeats();
    if (game_)
        game_->WriteSaveSeats();
}

void RoomSol::PackGameState() {
    if (game_)
        game_->PackState();
}

void RoomSol::UnpackGameState() {
    if (game_ && game_->UnpackState())
        SyncSignedInPlayers();
}

bool RoomSol::CheckSavedGame(const uint8_t* data, int size) {
    // The size is compared first because CheckSaveBuffer is given no length; a buffer of the wrong
    // size does not reach it.
    return game_ && data && size == game_->SaveSize() && game_->CheckSaveBuffer(data);
}

void RoomSol::ShowStandings() {
    if (game_ && !game_->GetStandings())
        game_->ShowStandings(false);
}

void RoomSol::SettingsChanged() {
    if (game_)
        game_->Relayout();
}

void RoomSol::NewGame() {
    if (!game_)
        return;
    if (scene::MessageBox("Start a new game?", KindName(), MB_TASKMODAL | MB_ICONQUESTION | MB_YESNO) == IDYES)
        game_->NewGame();
}

void RoomSol::RecordSeats() {
    if (!game_)
        return;
    int seats = game_->Kind() == sol::kBowling ? 4 : 1;
    for (int i = 0; i < seats; ++i)
        RecordSeat(i, game_->Character(i));
}

void RoomSol::CommitSeats() {
    if (game_) {
        int seats = game_->Kind() == sol::kBowling ? 4 : 1;
        for (int i = 0; i < seats; ++i)
            CommitSeat(i, game_->Character(i));
        if (seats == 4)
            game_->SeatsChanged();
    }
    if (Game* game = TheGame())
        game->SaveUserRecord();
}

void RoomSol::PrepareSeatOptions(int) { HideSeatOptionControls(); }

int RoomSol::IsPreGame() { return !game_ || game_->IsPreGame() ? 1 : 0; }

bool RoomSol::SetAutoplay(bool on) {
    if (on && !autoplay_)
        autoplay_ = new SolAutoplay(&game_);
    if (!on) {
        delete autoplay_;
        autoplay_ = nullptr;
    }
    return true;
}

bool RoomSol::GetAutoplay() const { return autoplay_ != nullptr; }

int RoomSol::DescribeState(char* out, int size) { return game_ ? game_->Describe(out, size) : -1; }

// ---- the scripts ----------------------------------------------------------------------

void RoomSolScript::SetState(int state) {
    kelScript::SetState(state);
    Solitaire_Game* game = room_ ? room_->GetGame() : nullptr;
    if (!game)
        return;
    switch (state) {
    case SOL_START:
        game->Start();
        SetTimer(Solitaire_Game::kBeginTicks);
        if (Game* shell = TheGame())
            shell->ShowGettingStarted(kRoomSolitaire);
        break;
    case SOL_BEGIN:
        SetTimer(0);
        break;
    case SOL_DEAL:
        SetScript(new SolDealScript(game));
        break;
    case SOL_PLAY:
        // Entered again after moves, as by Slide's GoTo(SOL_PLAY), so this is where the end of a
        // game is noticed.
        game->CheckEnd();
        break;
    case SOL_AUTO_MOVE:
        game->FinishAutoMove();
        break;
    case SOL_WON: {
        BoardRoom::EnableSaveMenu(0);
        SetNextState(SOL_OVER);
        char name[BoardCharacter::kNameWidth] = {};
        if (BoardCharacter* player = game->Character(0))
            player->CopyName(name);
        // Ends the text even if the copied name fills the whole buffer; without a player the name
        // stays empty.
        name[BoardCharacter::kNameWidth - 1] = 0;
        room_->AnnounceTurn(this, name);
        break;
    }
    case SOL_OVER:
        BoardRoom::EnableSaveMenu(0);
        game->ShowStandings(false);
        break;
    default:
        break;
    }
}

void SolDealScript::SetState(int state) {
    kelScript::SetState(state);
    Solitaire_Game* game = game_;
    // State 0 picks the first pile, 1 deals a card to it, and 2 picks the next pile and goes back
    // to 1 until dealing is cleared. In Scorpion pile 6 is followed by (6 + 1) % 7 = 0, until
    // column 6 holds seven cards.
    switch (state) {
    case 0:
        game->dealing = 1;
        game->PrepareDeck();
        current_ = game->FirstDealPile();
        SetTimer(0);
        break;
    case 1:
        game->DealOneCard(game->Pile(current_), this);
        break;
    case 2:
        if (!game->dealing) {
            SetTimer(0);
        } else {
            // Asked after the card has been dealt, since games such as SeaHaven and Shamrock
            // choose by how many cards a pile already holds.
            current_ = game->NextDealPile(current_);
            SetNextState(1);
            SetTimer(0);
        }
        break;
    case Solitaire_Game::kDealEndState:
        // Some games still move cards here (Slide turns a card and takes out triples), so it must
        // come before SOL_PLAY, whose CheckEnd judges the table.
        game->AfterDeal();
        game->dealDone = 1;
        game->GoTo(SOL_PLAY);
        // Ends this script, which must not be touched afterwards.
        if (kelScript* owner = game->RoomScript())
            owner->SetScript(nullptr);
        return;
    default:
        break;
    }
}
