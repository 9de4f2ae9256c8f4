// The network players of a Spades game: whose machine acts, waiting for the
// set-up, the seating, players ready for the next game or gone, their
// pictures and the set-up dialog.
#include <cstdio>
#include <cstring>

#include "games/spades/RoomSpades.h"
#include "games/spades/SpadesGame.h"
#include "games/spades/SpadesSetup.h"
#include "games/spades/SpadesTable.h"
#include "network/SeatSeating.h"
#include "network/TREL.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/MessageBox.h"
#include "platform/Script.h"
#include "scene/kelGame.h"
#include "scene/kelPlane.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/Character.h"

using namespace spades;

namespace {

// The session while this program plays a network game.
TREL* Session() { return NetworkSessionExists() ? CurrentTREL() : nullptr; }

// Sets the state the script enters next and the wait before it; without a script nothing is cued.
void Cue(kelScript* script, int next, int delay) {
    if (!script)
        return;
    script->SetNextState(next);
    script->SetTimer(delay);
}

void LogLine(const char* text) {
    ScriptLogAs("spades", text);
}

}  // namespace

// What the seating steps shared with Hearts ask of the game.
struct SpadesSeatingCalls {
    // The adapter holds just this reference and is built on the stack for one call, so it must not
    // be kept after the call returns.
    SpadesGame& g;

    // The leading :: picks the file's helper; without it this method would call itself without
    // end.
    TREL* Session() { return ::Session(); }
    // Kind, Ready and Waiting return references, so the shared steps change the game's own fields
    // through them.
    int16_t& Kind(int seat) { return g.state_.seats[seat].kind; }
    void SetPosition(int seat, int position) { g.state_.seats[seat].position = static_cast<int16_t>(position); }
    int32_t& Ready(int seat) { return g.state_.seats[seat].readyAgain; }
    int32_t& Waiting() { return g.waitingForPlayAgain_; }
    BoardCharacter* Character(int seat) { return g.SeatCharacter(seat); }
    int ActingPlayer() { return g.GetActingPlayer(); }
    bool IsMyTurn() { return g.IsMyTurn(); }
    void SetReadyForMessages(int flag) { g.SetReadyForMessages(flag); }
    void Seated() {
        for (SpadesPlayer* p : g.players_)
            if (p)
                p->ApplyLayout();
    }
    void ShowScores() { g.UpdateScoreTexts(); }
    void StartPlaying() { Cue(g.Script(), SpadesGame::S_START_HAND, 60); }
    void StartNextGame() { g.NewGame(); }
    // A new occupant can change names and pictures anywhere on the table, so the scores and all
    // planes of the room are redrawn.
    void SeatReplaced() {
        g.UpdateScoreTexts();
        if (g.room_)
            for (int i = 0; i < g.room_->Planes().Count(); ++i)
                if (kelPlane* plane = g.room_->Planes().Get<kelPlane>(i))
                    plane->InvalidateAll();
    }
    void NextTurn() { Cue(g.Script(), SpadesGame::S_NEXT_TURN, 60); }
    void Box(const char* text) { ShowMessageBox(nullptr, text, "Spades", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL); }
    void Log(const char* text) { LogLine(text); }
    // Packs the 52 seating bytes into a seeding move and applies it on this machine. The array
    // size in the parameter is not enforced, so the caller must supply all 52 bytes.
    void SeatWithoutCreator(const uint8_t data[52]) {
        SpadesMove seating;
        seating.type = MOVE_SEED;
        std::memcpy(seating.data, data, 52);
        g.CloseSetupDialog();
        g.ApplyMove(seating);
    }
};

// Without a session, each seat of kind 0 belongs to this machine. In a network game the seat must
// also match this machine's player number. The mask wraps the index into 0 to 3.
bool SpadesGame::IsLocalHuman(int seat) const {
    seat &= 3;
    if (TREL* session = Session())
        // A machine that watches a running game has no seat of its own.
        return seat == session->MyPlayerNumber() && !session->IsJoining() && state_.seats[seat].kind == 0;
    return state_.seats[seat].kind == 0;
}

// Offline there is no one to wait for, so the answer is true whichever seat acts.
bool SpadesGame::IsMyTurn() const {
    TREL* session = Session();
    return !session || GetActingPlayer() == session->MyPlayerNumber();
}

// The acting seat is turned into the number of the player whose machine moves for it; offline that
// is 0.
int SpadesGame::GetActingPlayer() const {
    TREL* session = Session();
    return session ? seats::ActingPlayer(*session, state_.actingSeat) : 0;
}

int SpadesGame::DisplayPosition(int position) const {
    TREL* session = Session();
    if (!session)
        return position;
    // The seat index and the player number are the same here. A number outside 0 to 3 has no seat,
    // so the table is then laid out from position 0.
    int mine = session->MyPlayerNumber();
    return seats::ScreenPosition(position, mine >= 0 && mine < kSeats ? state_.seats[mine].position : 0);
}

void SpadesGame::SetReadyForMessages(int flag) {
    // Comparing both flags as true or false logs real changes alone: going from 1 to 2 prints
    // nothing, though the new value is still stored.
    if (Session() && (flag != 0) != (readyForMessages_ != 0))
        DebugPrintf(flag ? "SPADES: ready for messages\n" : "SPADES: NOT ready for messages\n");
    readyForMessages_ = flag;
}

// The name comes from the player whose machine acts, or reads "master" without a session. The
// complete sentence goes to the log, while the table gets its parts so the name can be fitted.
void SpadesGame::ShowWaitingText() {
    TREL* session = Session();
    const char* name = session ? session->PlayerName(GetActingPlayer()) : "master";
    char text[128];
    std::snprintf(text, sizeof text, "Waiting for %s to start game...", name);
    if (waitingText_) {
        // A name too wide for the line takes the narrow face, else is cut.
        waitingText_->SetNameToFit("Waiting for ", name, " to start game...", 2, 15);
        waitingText_->Show();
    }
    if (waitingBackdrop_)
        waitingBackdrop_->Show();
    LogLine(text);
}

// Hands the move's 52 bytes to the seating steps shared with Hearts, which work on this game
// through the adapter.
void SpadesGame::ApplySeeding(const SpadesMove& move) {
    SpadesSeatingCalls calls{*this};
    seats::ApplySeating(calls, move.data);
}

bool SpadesGame::PlayerReady(int player) {
    SpadesSeatingCalls calls{*this};
    return seats::PlayerReady(calls, player);
}

bool SpadesGame::PlayerLeft(int player) {
    SpadesSeatingCalls calls{*this};
    return seats::PlayerLeft(calls, player);
}

void SpadesGame::PlayerPicture(int player, int picture) {
    // The player number comes in from the network code and indexes the seats, so a number outside
    // 0 to 3 is ignored.
    if (player < 0 || player >= kSeats)
        return;
    if (BoardCharacter* c = SeatCharacter(player))
        c->SetPicture(picture);
}

void SpadesGame::SendPlayerInfo() {
    TREL* session = Session();
    Game* game = TheGame();
    if (!session || !game)
        return;
    int picture = game->GetPlayerPicture();
    // The own picture is set here directly, then sent to the others. If this machine has no seat
    // number from 0 to 3, the local step does nothing but the picture is still sent.
    PlayerPicture(session->MyPlayerNumber(), picture);
    session->SendPlayerPicture(picture);
}

void SpadesGame::OpenSetupDialog() {
    // A second call while a dialog is open does nothing, which keeps a single dialog per game.
    if (!Session() || setupDialog_ || !room_)
        return;
    // The choices outlive a dialog, so they are reset before the new one is built on them.
    SpadesSetupDialog::ResetChoices();
    setupDialog_ = new SpadesSetupDialog(this);
    if (!setupDialog_)
        return;
    setupDialog_->SetPicture(SpadesSetupDialog::kPicture);
    setupDialog_->Build();
    setupDialog_->Center();
    setupDialog_->Show();
    LogLine("network game setup");
}

void SpadesGame::CloseSetupDialog() {
    // The member is cleared before Dispose, because the dialog's destructor calls back into
    // SetupDialogClosed; a nested or repeated close then finds nothing left to do.
    SpadesSetupDialog* dialog = setupDialog_;
    setupDialog_ = nullptr;
    if (dialog)
        dialog->Dispose();
}

void SpadesGame::SetupDialogClosed(SpadesSetupDialog* dialog) {
    // The comparison keeps a dialog that is destroyed late from clearing the pointer to a newer
    // one.
    if (setupDialog_ == dialog)
        setupDialog_ = nullptr;
}
