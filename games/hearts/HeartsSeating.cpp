// The network players of a Hearts game: waiting for the set-up, the seating,
// players ready for the next game or gone, their pictures and the set-up
// dialog.
#include <cstdio>
#include <cstring>

#include "games/hearts/HeartsGame.h"
#include "games/hearts/HeartsSetup.h"
#include "games/hearts/HeartsTable.h"
#include "games/hearts/RoomHearts.h"
#include "network/SeatSeating.h"
#include "network/TREL.h"
#include "os/Os.h"
#include "platform/Script.h"
#include "scene/SceneServices.h"
#include "scene/kelPlane.h"
#include "scene/kelText.h"
#include "shell/Game.h"
#include "table/Character.h"

using namespace hearts;

namespace {

bool NetworkGame() { return NetworkSessionExists(); }

TREL* Session() { return CurrentTREL(); }

void LogLine(const char* text) {
    if (ScriptLogActive()) {
        // The prefix takes 8 characters, so a text beyond 231 is cut.
        char line[240];
        std::snprintf(line, sizeof line, "hearts: %s", text);
        ScriptLog(line);
    }
}

}  // namespace

// What the seating steps shared with Spades ask of the game.
struct HeartsSeatingCalls {
    // A reference to the live game. Each object is built on the stack for one call into seats, so
    // nothing may keep it after that call.
    HeartsGame& g;

    TREL* Session() { return ::Session(); }
    // Returned by reference, like Ready and Waiting, so that a seating step writing through it
    // changes the game itself.
    int16_t& Kind(int seat) { return g.state_.seats[seat].type; }
    void SetPosition(int seat, int position) { g.state_.seats[seat].position = static_cast<int16_t>(position); }
    int32_t& Ready(int seat) { return g.state_.seats[seat].ready; }
    int32_t& Waiting() { return g.waitingForAll_; }
    BoardCharacter* Character(int seat) { return g.seats_[seat] ? g.seats_[seat]->GetCharacter() : nullptr; }
    int ActingPlayer() { return g.GetActingPlayer(); }
    bool IsMyTurn() { return g.IsMyTurn(); }
    void SetReadyForMessages(int flag) { g.SetReadyForMessages(flag); }
    void Seated() {
        for (HeartsPlayer* p : g.seats_)
            if (p)
                p->PlaceSeat();
    }
    void ShowScores() { g.ShowScores(); }
    void StartPlaying() { g.GoTo(HS_BEGIN_HAND, 60); }
    void StartNextGame() { g.StartGame(); }
    void SeatReplaced() {
        if (g.room_)
            if (kelPlane* plane = g.room_->FirstPlane())
                plane->InvalidateAll();
    }
    void NextTurn() { g.GoTo(HS_NEXT_TURN, 60); }
    void Box(const char* text) { scene::MessageBox(text, "Hearts", MB_TASKMODAL | MB_OK | MB_ICONEXCLAMATION); }
    void Log(const char* text) { LogLine(text); }
    // Builds the same kind of move as HeartsSetupDialog::SendSeeding, but hands it to ApplyMove on
    // this machine instead of SendMove. The data must hold 52 bytes. The dialog closes first, as
    // its choices no longer matter once the seats are given.
    void SeatWithoutCreator(const uint8_t data[52]) {
        HeartsMove seating;
        seating.type = MOVE_SEEDAI;
        std::memcpy(seating.data, data, 52);
        g.CloseSetupDialog();
        g.ApplyMove(seating);
    }
};

// ---- network players -----------------------------------------------------------------

void HeartsGame::ShowWaitText() {
    TREL* session = Session();
    // Without a session the text names "master". The composed line goes to the log only; the
    // screen text is fitted from its three parts.
    const char* name = session ? session->PlayerName(GetActingPlayer()) : "master";
    char text[128];
    std::snprintf(text, sizeof text, "Waiting for %s to start game...", name);
    if (waitText_) {
        // A name too wide for the line takes the narrow face, else is cut.
        waitText_->SetNameToFit("Waiting for ", name, " to start game...", 2, 15);
        waitText_->Show();
    }
    if (waitPicture_)
        waitPicture_->Show();
    LogLine(text);
}

// This and the next two methods wrap the game in a HeartsSeatingCalls and leave the work to the
// steps in seats.
void HeartsGame::ApplySeeding(const HeartsMove& move) {
    HeartsSeatingCalls calls{*this};
    seats::ApplySeating(calls, move.data);
}

bool HeartsGame::PlayerReady(int player) {
    HeartsSeatingCalls calls{*this};
    return seats::PlayerReady(calls, player);
}

bool HeartsGame::PlayerLeft(int player) {
    HeartsSeatingCalls calls{*this};
    return seats::PlayerLeft(calls, player);
}

void HeartsGame::PlayerPicture(int player, int picture) {
    // A bad seat number or an empty seat is ignored, so a picture that arrives for either does no
    // harm.
    if (player < 0 || player >= kSeats || !seats_[player])
        return;
    if (BoardCharacter* c = seats_[player]->GetCharacter())
        c->SetPicture(picture);
}

void HeartsGame::SendPlayerInfo() {
    TREL* session = Session();
    Game* game = TheGame();
    if (!session || !game)
        return;
    int picture = game->GetPlayerPicture();
    // The own seat is updated directly, then the picture is sent through the session. Without a
    // session or a game neither happens.
    PlayerPicture(LocalSeat(), picture);
    session->SendPlayerPicture(picture);
}

void HeartsGame::OpenSetupDialog() {
    // At most one dialog is open at a time, and only in a network game.
    if (!NetworkGame() || setupDialog_)
        return;
    // Comes before the constructor, because the dialog is built on the shared choices that this
    // resets.
    HeartsSetupDialog::ResetChoices();
    setupDialog_ = new HeartsSetupDialog(this);
    if (!setupDialog_)
        return;
    setupDialog_->SetPicture(HeartsSetupDialog::kPicture);
    setupDialog_->Build();
    setupDialog_->Center();
    setupDialog_->Show();
    ScriptLog("hearts: network game setup");
}

void HeartsGame::CloseSetupDialog() {
    HeartsSetupDialog* dialog = setupDialog_;
    // Cleared before Dispose, because the dialog's destructor calls SetupDialogClosed. That call
    // then finds no match, and a repeated CloseSetupDialog finds nothing to dispose of.
    setupDialog_ = nullptr;
    if (dialog)
        dialog->Dispose();
}

void HeartsGame::SetupDialogClosed(HeartsSetupDialog* dialog) {
    // The comparison keeps an old dialog that is destroyed late from clearing the pointer to a
    // newer one.
    if (setupDialog_ == dialog)
        setupDialog_ = nullptr;
}
