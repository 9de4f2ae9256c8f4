/*
 * Connects the board room framework to a pinochle game and its table, both of which the room owns.
 * Init starts the room's script, whose first step calls back into CreateGame; until then the game
 * and table pointers are null, so the handlers test them before use. After that, menu, save and
 * settings calls are passed to the game for rules and state, and to the table for characters,
 * layouts and pictures. The script also plays the shuffle and hands the deal to a script of its
 * own.
 */
#include "games/pinochle/RoomPinochle.h"

#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleTREL.h"
#include "games/pinochle/PinochleTable.h"
#include "platform/Debug.h"
#include "platform/Window.h"
#include "scene/kelGame.h"
#include "scene/kelSound.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace pinochle;

namespace {

RoomPinochle* currentRoom = nullptr;
constexpr int kMenu = 124;
constexpr int kSoundShuffle = 4001;

kelRoom* MakeRoomPinochle() { return new RoomPinochle; }

}  // namespace

RoomPinochle* CurrentPinochleRoom() { return currentRoom; }

// Call this before the room is requested, since the factory knows the room number only once it is
// registered.
void InstallPinochle() {
    RegisterGameRoom(kRoomPinochle, MakeRoomPinochle);
    InstallPinochleNetwork();
}

RoomPinochle::RoomPinochle() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("Pinochle");
    currentRoom = this;
}

RoomPinochle::~RoomPinochle() {
    DebugPrintf("~RoomPinochle\n");
    if (kelGame* game = CurrentGame())
        game->SetTitle(nullptr);
    // The game was built on a pointer to the table, so it goes first and cannot outlive what it
    // draws on.
    delete game_;
    game_ = nullptr;
    delete table_;
    table_ = nullptr;
    // Another room may have been constructed before this one is destroyed; the test keeps its
    // pointer from being wiped.
    if (currentRoom == this)
        currentRoom = nullptr;
}

void RoomPinochle::Init() {
    BoardRoom::Init();
    if (!GetSave())
        SetSave(NewBoardSave());
    SetRoomMenu(kMenu);
    SetScript(new RoomPinochleScript(this));
}

void RoomPinochle::CreateGame(kelScript* script) {
    // Building happens on the first call; later calls go straight to a new game on the same table.
    // The table comes first because the game's constructor takes it, and Attach then gives the
    // table its way back to the game.
    if (!game_) {
        table_ = new PinochleTable(this);
        if (!table_)
            return;
        game_ = new PinochleGame(table_);
        if (!game_)
            return;
        table_->Attach(game_);
        // Autoplay may have been switched on before there was a table, so the remembered setting
        // is handed over here.
        table_->SetAutoplay(autoplay_);
        game_->SetScript(script);
        game_->BuildTable();
    }
    game_->NewGame();
    if (Game* game = TheGame())
        game->ShowGettingStarted(kRoomPinochle);
}

void RoomPinochle::Update() {
    BoardRoom::Update();
    if (!table_)
        return;
    table_->UpdateTurnMarker();
    table_->AutoplayStep();
}

// Chatter fits the lull before the first card of the first trick. Outside Two-Hand it also waits
// until trump is named and all have melded, and in every game no meld phase may be running.
int RoomPinochle::CanIdleChatter() {
    if (!game_)
        return 0;
    const PinochleState& s = game_->State();
    if (!s.IsTwoHand() && (!s.trumpNamed || !s.AllMelded()))
        return 0;
    return game_->MeldPhaseNow() == MELD_PHASE_NONE && s.trickNumber == 1 && s.TrickPosition() == 0 &&
           s.seats[s.seatToAct].kind == 0;
}

// Only the character at seat 2 is ever reported busy, and not during a network session.
int RoomPinochle::IsCharacterBusy(BoardCharacter* character) {
    if (!table_ || NetworkSessionExists())
        return 0;
    return table_->Character(2) == character ? 1 : 0;
}

void RoomPinochle::CardBackChanged(int) {
    if (table_)
        table_->RefreshCardPictures();
}

void RoomPinochle::CardFacesChanged(int) {
    if (table_)
        table_->RefreshCardPictures();
}

void RoomPinochle::SaveGameDialog(int mode) {
    if (game_ && GetSave())
        GetSave()->SaveRestore(game_->SaveBuffer(), kRecordSize, mode);
}

void RoomPinochle::WriteSaveSeats() {
    BoardSave* save = GetSave();
    if (!save || !game_ || !table_)
        return;
    // Cleared first so that a seat without a character does not keep an entry from an earlier
    // save.
    save->ClearSeats();
    for (int i = 0; i < game_->State().SeatCount(); ++i)
        if (BoardCharacter* c = table_->Character(i))
            save->SetSeat(i, c);
}

void RoomPinochle::PackGameState() {
    if (game_)
        game_->SaveState();
}

void RoomPinochle::UnpackGameState() {
    // The load has to succeed before anything else, because the dealer and the seat count used
    // below come from the loaded state. On failure the seats and the score display are left alone.
    if (!game_ || !table_ || !game_->LoadSavedState())
        return;
    ShowTurnMarker(table_->Character(game_->State().dealer));
    for (int i = 0; i < game_->State().SeatCount(); ++i)
        if (BoardCharacter* c = table_->Character(i))
            c->RestoreFromSave(i, 1);
    table_->ShowScores();
    SyncSignedInPlayers();
}

bool RoomPinochle::CheckSavedGame(const uint8_t* data, int size) {
    // The size is compared before the game looks at the bytes, so a record of another length is
    // refused unread.
    return game_ && data && size == kRecordSize && game_->CheckSavedState(data);
}

void RoomPinochle::ShowStandings() {
    if (table_)
        table_->OpenStandings(false);
}

void RoomPinochle::SettingsChanged() {
    if (!game_ || !table_)
        return;
    const PinochleState& s = game_->State();
    // Hands are laid out again only once the deal is complete and trick play has been reached;
    // before that the cards are still being placed.
    if (!s.HasMoreToDeal() && s.trickNumber > 0)
        for (int i = 0; i < s.SeatCount(); ++i) {
            int layout = LAYOUT_NORMAL;
            // Two-Hand keeps melds on show while the stock lasts. Elsewhere a seat shows its melds
            // from the time it has melded until the meld phase is over and everybody is done.
            if (s.IsTwoHand() && s.StockHasCards())
                layout = LAYOUT_MELDS_TWOHAND;
            else if (!s.IsTwoHand() && s.seats[i].melded && (game_->MeldPhaseNow() != MELD_PHASE_NONE || !s.AllMelded()))
                layout = LAYOUT_MELDS;
            table_->LayOutHand(i, layout);
        }
    table_->RefreshScorePanel();
    if (NetworkSessionExists() || !IsPreGame())
        return;
    Game* game = TheGame();
    // A changed game type leads to a new game only when nobody has acted yet and no network
    // session exists. A game under way keeps its type.
    if (game && GameTypeOfBlock(game->Record().Block(kRoomPinochle)) != s.type)
        NewGame();
}

void RoomPinochle::NewGame() {
    if (game_)
        game_->ConfirmNewGame();
}

void RoomPinochle::RecordSeats() {
    if (!table_)
        return;
    // Goes through four places whatever the game type; those without a character are skipped.
    for (int i = 0; i < 4; ++i)
        if (BoardCharacter* c = table_->Character(i))
            RecordSeat(i, c);
}

void RoomPinochle::CommitSeats() {
    if (!table_)
        return;
    for (int i = 0; i < 4; ++i)
        if (BoardCharacter* c = table_->Character(i))
            CommitSeat(i, c);
    if (Game* game = TheGame())
        game->SaveUserRecord();
    table_->RefreshScorePanel();
    table_->ShowScores();
    IdleChatter(1);
}

void RoomPinochle::PrepareSeatOptions(int) { HideSeatOptionControls(); }

// Holds until the human's first action, and is 0 throughout a network session.
int RoomPinochle::IsPreGame() { return game_ && !NetworkSessionExists() && !game_->State().humanActed ? 1 : 0; }

bool RoomPinochle::SetAutoplay(bool on) {
    autoplay_ = on;
    if (table_)
        table_->SetAutoplay(on);
    return true;
}

bool RoomPinochle::GetAutoplay() const { return autoplay_; }

int RoomPinochle::DescribeState(char* out, int size) { return game_ ? game_->DescribeState(out, size) : -1; }

// ---- the table script ------------------------------------------------------------------

void RoomPinochleScript::CreateGame() {
    room_->CreateGame(this);
    // Hands the new game to the base script, whose Game() Deal relies on.
    SetGame(room_->GetGame());
}

void RoomPinochleScript::PlayShuffle() {
    kelSound* sound = room_->GetSoundA();
    // The sound is given this script to cue when it ends. If there is no sound or it does not
    // start, a zero timer does the cueing, or the script would wait for good.
    if (!sound || sound->Play(kSoundShuffle, -1, this) <= 0)
        SetTimer(0);
}

void RoomPinochleScript::Deal() {
    // The deal script receives this one as its caller, so the table script can carry on when the
    // deal ends.
    if (PinochleGame* game = Game())
        SetScript(new PinochleDealScript(game, this));
}
