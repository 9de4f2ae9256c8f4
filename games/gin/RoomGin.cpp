/*
 * Runs the Gin Rummy room around a GinTable, which holds the game itself. InstallGinRummy
 * registers the factory, and Init attaches the flow script, whose S_MATCH state creates the table
 * and opens a match. Other states are passed to the table's Step, and S_DEAL also attaches the
 * deal script, which deals card by card and then hands control back to the flow script. Because
 * the table appears only at S_MATCH, the room's answers to menus, settings and saves check for it
 * first.
 */
#include "games/gin/RoomGin.h"

#include "games/gin/GinPieces.h"
#include "games/gin/GinTREL.h"
#include "games/gin/GinTable.h"
#include "os/Win.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace gin;

namespace {

// Set by the constructor; the deal script, which knows only the table, reaches the room through
// it.
RoomGin* currentRoom = nullptr;
constexpr int kMenu = 106;
constexpr int kSoundDeal = 4002;

kelRoom* MakeRoomGin() { return new RoomGin; }

}  // namespace

RoomGin* CurrentGinRoom() { return currentRoom; }

void InstallGinRummy() {
    RegisterGameRoom(kRoomGinRummy, MakeRoomGin);
    InstallGinNetwork();
}

RoomGin::RoomGin() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("Gin Rummy");
    currentRoom = this;
}

RoomGin::~RoomGin() {
    if (kelGame* game = CurrentGame())
        game->SetTitle(nullptr);
    delete table_;
    table_ = nullptr;
    // If another room has been constructed in the meantime, the pointer is already its own and
    // must stay.
    if (currentRoom == this)
        currentRoom = nullptr;
}

void RoomGin::Init() {
    BoardRoom::Init();
    SetRoomMenu(kMenu);
    SetScript(new RoomGinScript(this));
}

void RoomGin::CreateTable() {
    // S_MATCH comes round again on a restart, so the table is made once and then reused. Autoplay
    // may have been switched on before there was a table, and is handed over here.
    if (!table_) {
        table_ = new GinTable(this);
        if (table_)
            table_->SetAutoplay(autoplay_);
    }
    if (!table_)
        return;
    table_->StartMatch();
    table_->ResetGameScores();
    if (!GetSave())
        SetSave(NewBoardSave());
}

void RoomGin::Update() {
    BoardRoom::Update();
    if (!table_)
        return;
    table_->UpdateShiftSpread();
    table_->AutoplayStep();
}

int RoomGin::CanIdleChatter() {
    if (!table_)
        return 0;
    const GinState& s = table_->State();
    // Chatter is allowed only while a person is deciding on the up card in a hand dealt by seat 1.
    return s.flow != FLOW_IDLE && s.dealer == 1 && s.IsPerson(s.current) && s.CurrentSeat().mayTakeUpCard ? 1 : 0;
}

void RoomGin::CardBackChanged(int) {
    if (table_)
        table_->CardBackChanged();
}

void RoomGin::CardFacesChanged(int) {
    if (table_)
        table_->CardFacesChanged();
}

void RoomGin::SaveGameDialog(int mode) {
    if (table_ && GetSave())
        GetSave()->SaveRestore(table_->SaveBuffer(), kRecordSize, mode);
}

void RoomGin::WriteSaveSeats() {
    BoardSave* save = GetSave();
    if (!save || !table_)
        return;
    // Old entries are cleared first, because RecordSaveSeats writes only the seats that have a
    // character.
    save->ClearSeats();
    table_->RecordSaveSeats();
}

void RoomGin::PackGameState() {
    if (table_)
        table_->PackState();
}

void RoomGin::UnpackGameState() {
    // The signed-in players are matched up only after the record was accepted; a refused one
    // leaves them alone.
    if (table_ && table_->UnpackState())
        SyncSignedInPlayers();
}

bool RoomGin::CheckSavedGame(const uint8_t* data, int size) {
    // The size is tested before the contents, since CheckSavedState gets a bare pointer and cannot
    // know the length.
    return table_ && data && size == kRecordSize && table_->CheckSavedState(data);
}

void RoomGin::ShowStandings() {
    if (table_)
        table_->ShowScoreDialog(0, 0);
}

void RoomGin::SettingsChanged() {
    if (!table_)
        return;
    uint8_t b[block::kSize] = {};
    if (Game* game = TheGame())
        Game::ReadGameBlock(kRoomGinRummy, &game->Record(), b, block::kSize);
    Options now = Options::FromBlock(b);
    // Only the goal in use counts as a change. In a match played to a score, moving gamesInMatch
    // from 3 to 5 does not restart anything, while a new matchTarget does.
    const Options& was = table_->State().options;
    // The match target is the block's 16-bit field.
    bool changed = now.gameType != was.gameType || now.ByGames() != was.ByGames() ||
                   (now.ByGames() && now.gamesInMatch != was.gamesInMatch) ||
                   (!now.ByGames() && now.matchTarget != was.matchTarget);
    // A new goal restarts the match only while nothing has been scored. Later, or in a network
    // game, just the manual sorting below is taken over.
    if (!NetworkSessionExists() && changed && IsPreGame()) {
        table_->State().options.gameType = now.gameType;
        RestartMatch();
        return;
    }
    table_->SetManualSort(now.manualSort);
}

void RoomGin::NewGame() {
    if (ShowMessageBox(nullptr, "Are you sure you want to start a new game?", "Gin Rummy",
                       MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) != IDYES)
        return;
    RestartMatch();
}

// Animations are stopped before the table is cleared, so none is left running on pieces being
// removed. The script is then sent to S_MATCH, where CreateTable resets the match and the game
// scores on the existing table.
void RoomGin::RestartMatch() {
    if (!table_)
        return;
    table_->State().dealer = 0;
    SetTurnCharacter(nullptr);
    table_->StopAnimations();
    table_->ClearTable();
    if (kelScript* script = GetScript()) {
        script->SetNextState(GinTable::S_MATCH);
        script->SetTimer(0);
    }
}

void RoomGin::RecordSeats() {
    if (!table_)
        return;
    for (int seat = 0; seat < kSeats; ++seat)
        if (BoardCharacter* c = table_->CharacterOf(seat))
            RecordSeat(seat, c);
}

void RoomGin::CommitSeats() {
    if (!table_)
        return;
    for (int seat = 0; seat < kSeats; ++seat)
        if (BoardCharacter* c = table_->CharacterOf(seat))
            CommitSeat(seat, c);
    // The user record is saved once, after both seats have been committed.
    if (Game* game = TheGame())
        game->SaveUserRecord();
}

void RoomGin::PrepareSeatOptions(int) { HideSeatOptionControls(); }

// True as long as neither seat has points and the hand has got no further than the offer of the up
// card. In a network session it is never true, which also rules out a restart by SettingsChanged.
int RoomGin::IsPreGame() {
    if (!table_ || NetworkSessionExists())
        return 0;
    const GinState& s = table_->State();
    for (const gin::Seat& st : s.seats)
        if (st.matchTotal || st.gameScore)
            return 0;
    return s.flow == FLOW_IDLE || s.flow == FLOW_OFFER ? 1 : 0;
}

bool RoomGin::SetAutoplay(bool on) {
    autoplay_ = on;
    if (table_)
        table_->SetAutoplay(on);
    return true;
}

int RoomGin::DescribeState(char* out, int size) { return table_ ? table_->DescribeState(out, size) : -1; }

// ---- the flow script -----------------------------------------------------------------------------

void RoomGinScript::SetState(int state) {
    kelScript::SetState(state);
    if (state != GinTable::S_MATCH) {
        GinTable* table = room_->GetTable();
        if (!table)
            return;
        // The table's own step runs before the deal script is attached, so the deal starts on a
        // table that has already handled S_DEAL.
        table->Step(state);
        // The deal script cues this one when the twenty cards are dealt.
        if (state == GinTable::S_DEAL)
            SetScript(new GinDealScript(table));
        return;
    }
    BoardRoom::EnableSaveMenu(0);
    // Must come before GetTable, which would give null on the first pass.
    room_->CreateTable();
    GinTable* table = room_->GetTable();
    if (!table)
        return;
    if (Game* game = TheGame())
        game->ShowGettingStarted(kRoomGinRummy);
    table->State().flow = FLOW_IDLE;
    // The other machine waits for the settings and the deal of the first
    // hand from its first step.
    if (table->IsNetwork() && !table->IsMyTurn())
        table->SetReadyForMessages(0);
    else
        table->SendMove(GinMove::Settings(table->State().options.gameType));
    SetTimer(0);
}

// ---- the deal --------------------------------------------------------------------------------------

void GinDealScript::SetState(int state) {
    // State 0 picks the first seat, 1 sends a card, 2 decides whether to go round again, and 3
    // ends the deal. State 1 sets no timer and passes this script to DealCardTo instead.
    kelScript::SetState(state);
    GinState& s = table_->State();
    RoomGin* room = CurrentGinRoom();
    switch (state) {
    case 0:
        // The non-dealer gets the first card: with dealer 1, dealing starts at seat 0.
        dealingSeat_ = GinState::OtherSeat(s.dealer);
        SetTimer(0);
        break;
    case 1:
        card_ = table_->DealCardTo(dealingSeat_, this);
        if (room)
            if (kelSound* sound = room->GetSoundA())
                sound->Play(kSoundDeal, -1, nullptr);
        break;
    case 2: {
        GinCard* card = card_;
        // The card is looked up by its code in both hands, and takes the priority of the last slot
        // of the hand holding it: the third card dealt to a seat gets slot 2.
        for (int seat = 0; seat < kSeats && card; ++seat)
            if (GinHand* hand = table_->HandOf(seat); hand && s.seats[seat].hand.IndexOf(card->Code()) >= 0)
                card->SetPriority(hand->SlotPriority(s.seats[seat].hand.Count() - 1));
        // While cards remain to be dealt, the script is sent back to state 1 for the seat the game
        // state names next. Otherwise the timer leads on to state 3.
        if (!s.dealDone) {
            dealingSeat_ = s.dealingSeat;
            SetNextState(1);
        }
        SetTimer(0);
        break;
    }
    case 3: {
        card_ = nullptr;
        table_->DealDone();
        // Kept in a local because SetScript(nullptr) destroys this object; after that call no
        // member may be touched, and only the local is used to set the timer.
        kelScript* flow = table_->Script();
        if (flow) {
            flow->SetScript(nullptr);   // deletes this script
            flow->SetTimer(0);
        }
        break;
    }
    default:
        break;
    }
}
