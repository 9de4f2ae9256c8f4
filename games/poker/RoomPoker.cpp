/*
 * Runs the poker room: a script steps the game from hand to hand while the room owns the table,
 * its dialogs and the person's answers. State 0 makes the game, states 1 and 2 alternate between
 * playing a hand and asking for the ante until the game is over, and 3 and 4 lead to the
 * standings. Update works beside the script and keeps the ante dialog up through the shared
 * anteWaiting flag. Until state 0 has run, game_ is null, so the room's methods check it before
 * use.
 */
#include "games/poker/RoomPoker.h"

#include <cstdio>

#include "games/poker/PokerDialogs.h"
#include "games/poker/PokerGame.h"
#include "games/poker/PokerStandings.h"
#include "platform/Window.h"
#include "scene/kelGame.h"
#include "shell/Game.h"
#include "shell/ShellHooks.h"
#include "shell/UserRecord.h"
#include "table/BoardSave.h"
#include "table/Character.h"

using namespace poker;

namespace {

// Set by the constructor; the destructor clears it only if it still points to the same room, so a
// newer room made before the old one is gone stays current.
RoomPoker* currentRoom = nullptr;
bool anteWaiting = false;

kelRoom* MakeRoomPoker() { return new RoomPoker; }

// Player Setup rows: the person first, then seats 0 to 4, 6 and 7.
constexpr int kRowSeats[kSeats] = {5, 0, 1, 2, 3, 4, 6, 7};

}  // namespace

RoomPoker* CurrentRoomPoker() { return currentRoom; }

void InstallPoker() { RegisterGameRoom(kRoomPoker, MakeRoomPoker); }

bool RoomPoker::AnteWaiting() { return anteWaiting; }

void RoomPoker::SetAnteWaiting(bool on) { anteWaiting = on; }

RoomPoker::RoomPoker() {
    if (kelGame* game = CurrentGame())
        game->SetTitle("Poker");
    currentRoom = this;
    anteWaiting = false;
}

RoomPoker::~RoomPoker() {
    if (kelGame* game = CurrentGame())
        game->SetTitle(nullptr);
    // The script goes before the game, since its states and the hand script it starts work on
    // game_.
    SetScript(nullptr);
    delete game_;
    game_ = nullptr;
    if (currentRoom == this)
        currentRoom = nullptr;
    delete ante_;
    delete play_;
    delete bet_;
    delete discard_;
    anteWaiting = false;
}

void RoomPoker::Init() {
    BoardRoom::Init();
    if (!GetSave())
        SetSave(NewBoardSave());
    // -1 means not answered, the same value Answer gives for an index out of range; the member
    // initializer leaves zeros.
    for (int16_t& a : answers_)
        a = -1;
    SetRoomMenu(kMenu);
    SetScript(new RoomPokerScript(this));
}

void RoomPoker::CreateGame() {
    game_ = new PokerGame(this);
    if (!game_)
        return;
    // autoplay_ may have been set before there was a game, so it is handed over here, ahead of
    // NewGame.
    game_->SetAutoplay(autoplay_);
    game_->Build();
    game_->NewGame();
}

void RoomPoker::Update() {
    BoardRoom::Update();
    // While the flag is up, a missing or hidden ante dialog is prepared and shown again, so code
    // that hides it for good must also clear the flag. Each time this happens the ante answer goes
    // back to -1.
    if (anteWaiting && (!ante_ || !ante_->IsShown()))
        PreparePlayDialog(play_dialog::Ante);
    if (game_)
        game_->AutoplayStep();
}

void RoomPoker::SetAnswer(int index, int value) {
    if (index >= 0 && index < kAnswerSlots)
        answers_[index] = static_cast<int16_t>(value);
}

void RoomPoker::CueHand() {
    if (game_)
        if (kelScript* hand = game_->HandScript())
            hand->SetTimer(0);
}

// Each dialog is built and placed once, on first use, and kept until the destructor. The betting
// and discard dialogs are left hidden for the caller to show; only the ante dialog is shown here.
void RoomPoker::PreparePlayDialog(int index) {
    static const char kBetting1[] = "Betting                         Pot: %s";
    static const char kBetting2[] = "Betting                                    Pot: %s";
    char title[96];
    const char* pot = game_ ? game_->PotText() : "";
    switch (index) {
    case play_dialog::MakePlay:
        if (!play_) {
            play_ = new MakePlayDialog;
            if (play_) {
                play_->SetPicture(MakePlayDialog::kPicture);
                play_->Build();
                play_->Center();
                play_->MoveTo(play_->GetLeft(), play_->GetTop() - 30);
            }
        }
        if (play_) {
            // The pot changes between uses, so this title is written anew each time, unlike the
            // fixed discard and ante titles. Text beyond 95 characters is cut.
            std::snprintf(title, sizeof title, kBetting1, pot);
            play_->SetTitle(title, 2);
            play_->Hide();
        }
        break;
    case play_dialog::Bet:
        if (!bet_) {
            bet_ = new BetDialog;
            if (bet_) {
                bet_->SetPicture(BetDialog::kPicture);
                bet_->Build();
                bet_->Center();
                bet_->MoveTo(bet_->GetLeft(), bet_->GetTop() - 35);
            }
        }
        if (bet_) {
            std::snprintf(title, sizeof title, kBetting2, pot);
            bet_->SetTitle(title, 2);
            bet_->Hide();
        }
        break;
    case play_dialog::Discard:
        if (!discard_) {
            discard_ = new DiscardDialog;
            if (discard_) {
                discard_->SetPicture(DiscardDialog::kPicture);
                discard_->Build();
                discard_->Center();
                discard_->SetTitle("Select Cards To Discard", 2);
            }
        }
        if (discard_)
            discard_->Hide();
        break;
    case play_dialog::Ante:
        if (!ante_) {
            ante_ = new AnteDialog;
            if (ante_) {
                ante_->SetPicture(AnteDialog::kPicture);
                ante_->Build();
                ante_->Center();
                ante_->MoveTo(ante_->GetLeft(), ante_->GetTop() + 25);
                ante_->SetTitle("Ante", 2);
            }
        }
        if (ante_)
            ante_->Show();
        // Saving is enabled here, while the table waits between hands; state 0 of the script had
        // turned it off.
        EnableSaveMenu(1);
        SetTurnCharacter(nullptr);
        if (game_)
            game_->Log("the person's ante");
        break;
    default:
        break;
    }
    // Drops the previous answer, so an old reply cannot be taken for a new one.
    SetAnswer(index, -1);
}

void RoomPoker::HidePlayDialogs() {
    if (ante_)
        ante_->Hide();
    if (play_)
        play_->Hide();
    if (bet_)
        bet_->Hide();
    if (discard_)
        discard_->Hide();
}

void RoomPoker::CardBackChanged(int) {
    if (game_)
        game_->RefreshCardBacks();
}

void RoomPoker::CardFacesChanged(int) {
    if (game_)
        game_->RefreshCardFaces();
}

void RoomPoker::SaveGameDialog(int mode) {
    if (game_ && GetSave())
        GetSave()->SaveRestore(game_->SavedImage(), kSavedSize, mode);
}

void RoomPoker::WriteSaveSeats() {
    BoardSave* save = GetSave();
    if (!save || !game_)
        return;
    // Cleared first so that a seat emptied since the last save does not linger.
    save->ClearSeats();
    for (int s = 0; s < kSeats; ++s)
        if (!game_->Table().Seat(s).IsEmpty())
            if (BoardCharacter* c = game_->SeatCharacter(s))
                save->SetSeat(s, c);
}

void RoomPoker::PackGameState() {
    if (game_)
        game_->PackGameState();
}

void RoomPoker::UnpackGameState() {
    if (game_)
        game_->UnpackGameState();
}

bool RoomPoker::CheckSavedGame(const uint8_t* data, int size) {
    return game_ && PokerTable::CheckSaved(data, size);
}

void RoomPoker::ShowStandings() {
    if (game_)
        game_->OpenStandings(nullptr);
}

void RoomPoker::SettingsChanged() {
    if (!game_)
        return;
    // Before the first hand is counted, a changed setting leads to a new game; later only the hand
    // text is refreshed.
    if (IsPreGame())
        NewGame();
    else
        game_->UpdateHandText();
}

void RoomPoker::NewGame() {
    if (game_)
        game_->ConfirmNewGame();
}

void RoomPoker::ClearSeat(int index) { BoardRoom::ClearSeat(index); }

void RoomPoker::RecordSeats() {
    if (!game_)
        return;
    // Row 0 takes seat 5 and row 1 takes seat 0; CommitSeats must walk the same table, or rows and
    // characters no longer match.
    for (int row = 0; row < kSeats; ++row)
        RecordSeat(row, game_->SeatCharacter(kRowSeats[row]));
}

void RoomPoker::CommitSeats() {
    if (!game_)
        return;
    Game* shell = TheGame();
    uint8_t block[kBlockBytes] = {};
    // The stored block is read before the player count is set at its start, so that the rest of it
    // is written back as it was.
    if (shell)
        Game::ReadGameBlock(kRoomPoker, &shell->Record(), block, kBlockBytes);
    int players = 0;
    for (int row = 0; row < kSeats; ++row) {
        BoardCharacter* c = game_->SeatCharacter(kRowSeats[row]);
        CommitSeat(row, c);
        if (c && !c->IsEmpty())
            ++players;
    }
    rec::SetI16(block, static_cast<int16_t>(players));
    if (shell) {
        Game::WriteGameBlock(kRoomPoker, &shell->Record(), block, kBlockBytes);
        shell->SaveUserRecord();
    }
    SettingsChanged();
}

// Poker's computer characters have no skill levels.
void RoomPoker::PrepareSeatOptions(int) {
    HideSeatOptionControls();
    HideGamePieceControls();
}

int RoomPoker::IsPreGame() { return game_ && game_->Table().GetHandCounter() == 0 ? 1 : 0; }

bool RoomPoker::SetAutoplay(bool on) {
    autoplay_ = on;
    if (game_)
        game_->SetAutoplay(on);
    return true;
}

bool RoomPoker::GetAutoplay() const { return autoplay_; }

int RoomPoker::DescribeState(char* out, int size) { return game_ ? game_->DescribeState(out, size) : -1; }

// ---- the room script -------------------------------------------------------------------

void RoomPokerScript::SetState(int state) {
    kelScript::SetState(state);
    PokerGame* game = room_->GetGame();
    // Only state 0 may go on without a game, because it makes one.
    if (state != 0 && !game)
        return;
    switch (state) {
    case 0:
        BoardRoom::EnableSaveMenu(0);
        room_->CreateGame();
        if (Game* shell = TheGame())
            shell->ShowGettingStarted(kRoomPoker);
        break;
    case 1:
        game->ShowSeats();
        SetScript(new PokerDrawPlayScript(game));
        SetNextState(2);
        break;
    case 2:
        if (!game->CheckGameOver()) {
            room_->PreparePlayDialog(play_dialog::Ante);
            RoomPoker::SetAnteWaiting(true);
            SetNextState(1);
            break;
        }
        SetNextState(3);
        game->SayGameOverRemark(this);
        break;
    case 3:
        SetNextState(4);
        SetTimer(0);
        break;
    case 4: {
        char text[64];
        // Called for the text passed to the standings; state 2 has already settled that the game
        // is over.
        game->Table().IsGameOver(text, sizeof text, nullptr);
        game->OpenStandings(text);
        break;
    }
    default:
        break;
    }
}
