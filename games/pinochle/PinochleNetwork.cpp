// The pinochle game in a network game: who acts, the seating move, the
// players who leave and those ready to play again.
#include <cstdio>
#include <cstring>

#include "games/pinochle/PinochleGame.h"
#include "network/SeatGlue.h"
#include "network/TREL.h"
#include "os/Win.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "scene/kelGame.h"
#include "scene/kelScript.h"
#include "shell/Game.h"

namespace pinochle {

TREL* PinochleGame::Session() const { return NetworkSessionExists() ? CurrentTREL() : nullptr; }

bool PinochleGame::IsMyTurn() const {
    TREL* session = Session();
    // Outside a network game every turn belongs to this machine.
    return !session || GetActingPlayer() == session->MyPlayerNumber();
}

int PinochleGame::GetActingPlayer() const {
    TREL* session = Session();
    return session ? seats::ActingPlayer(*session, state_.seatToAct) : 0;
}

int PinochleGame::ScreenPosition(int position) const {
    TREL* session = Session();
    if (!session)
        return position;
    int mine = session->MyPlayerNumber();
    // Without a player number that is a seat, the table is seen from position 0.
    return seats::ScreenPosition(position, mine >= 0 && mine < kSeats ? state_.seats[mine].position : 0);
}

bool PinochleGame::IsLocalHuman(int seat) const {
    seat &= 3;
    if (TREL* session = Session())
        // A machine that watches a running game has no seat of its own.
        return seat == session->MyPlayerNumber() && !session->IsJoining() && state_.seats[seat].kind == 0;
    return state_.seats[seat].kind == 0;
}

void PinochleGame::SetReady(bool on) {
    // Logs only a change of the flag, and only in a network game.
    if (Session() && (on ? 1 : 0) != ready_)
        DebugPrintf(on ? "PINOCHLE: READY for messages\n" : "PINOCHLE: NOT ready for messages\n");
    ready_ = on ? 1 : 0;
}

const char* PinochleGame::MasterName() const {
    TREL* session = Session();
    return session ? session->PlayerName(GetActingPlayer()) : "master";
}

// ---- the seating -----------------------------------------------------------------------

void PinochleGame::ApplySeating(const PinochleMove& move) {
    TREL* session = Session();
    if (!session)
        return;
    seated_ = true;
    // The first four bytes are computer characters, where 100 or more leaves the seat without one.
    // Then come four kinds, four positions, the replacement index at 12 and the game type at 13,
    // the layout that CheckMove tests.
    for (int i = 0; i < kSeats; ++i)
        if (move.data[i] < 100)
            view_->SeatComputerCharacter(i, move.data[i]);
    for (int i = 0; i < kSeats; ++i) {
        state_.seats[i].kind = static_cast<int16_t>(move.data[4 + i]);
        state_.seats[i].position = static_cast<int16_t>(move.data[8 + i]);
    }
    view_->ArrangeSeats();
    session->SetReplacementIndex(move.data[12]);
    int type = move.data[13];
    if (IsAuctionType(type) && type != state_.type) {
        ApplyGameType(type);
        // The positions are written a second time so that the move's seating stands, whatever
        // ApplyGameType did to the seats.
        for (int i = 0; i < kSeats; ++i)
            state_.seats[i].position = static_cast<int16_t>(move.data[8 + i]);
        view_->ArrangeSeats();
    }
    view_->CloseSetup();
    view_->ShowScores();
    // The acting machine goes on by itself; the others open for messages and wait for its move.
    if (IsMyTurn())
        Cue(ST_NEXT_STEP, 60);
    else
        SetReady(true);
}

// ---- players that come and go ----------------------------------------------------------

bool PinochleGame::PlayerReady(int seat) {
    // The flag is kept even while no new game is awaited, so an early answer still counts once
    // playAgain_ is set.
    if (seat >= 0 && seat < kSeats)
        state_.seats[seat].readyAgain = 1;
    if (!playAgain_)
        return false;
    for (const PinSeat& s : state_.seats)
        if (!s.readyAgain)
            return false;
    NewGame();
    playAgain_ = 0;
    SetReady(false);
    if (TREL* session = Session())
        session->AdvanceStateNumber();
    // Cleared after the new game has begun, so that the next round of answers starts from none.
    for (PinSeat& s : state_.seats)
        s.readyAgain = 0;
    return true;
}

bool PinochleGame::PlayerLeft(int seat) {
    TREL* session = Session();
    // A seat a computer plays already has nobody to replace (a player who
    // watched the game, or one replaced before).
    if (!session || seat < 0 || seat >= kSeats || state_.seats[seat].kind != 0) {
        seats::MarkLeft(session, seat);
        return true;
    }
    // These are read before anything changes: PlayerReady may clear playAgain_, and the acting
    // player must be known while the leaver still counts as present.
    bool notSetUp = session->GetReplacementIndex() == -1;
    bool wasActing = GetActingPlayer() == seat;
    bool waiting = playAgain_ != 0;
    session->SetLeft(seat, true);
    if (notSetUp && wasActing) {
        view_->Message("The game creator has left the game before setting it up.", "Pinochle",
                       MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        LogLine("the game creator has left");
        // A default seating with the team auction type is applied as though it had come in as a
        // move, so the remaining players need not wait for a setup that will never be sent.
        PinochleMove seating;
        seating.type = GMPI_SETNEXTAI;
        seats::CreatorLeftSeating(*session, seat, seating.data);
        seating.data[13] = PGT_TEAMAUCTION;
        view_->CloseSetup();
        ApplyMove(seating);
        return true;
    }
    if (notSetUp)
        session->SetReplacementIndex(0);
    char text[200];
    view_->ReplaceLeaver(seat, text);
    // A kind other than 0 stops the seat from counting as a person's, so a second report of the
    // same leaver ends at the check at the top.
    state_.seats[seat].kind = 3;
    view_->Redraw();
    LogLine(text);
    view_->Message(text, "Pinochle", MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    view_->ShowScores();
    // The leaver may have been the last one not ready. In that case a new game has begun and there
    // is no old turn to resume.
    if (PlayerReady(seat))
        return true;
    view_->Greet(seat);
    // The machine that now acts for the empty seat must resume the turn, or the hand would wait
    // for a player who is gone.
    if (!waiting && wasActing && IsMyTurn())
        Cue(ST_NEXT_TURN, 60);
    return true;
}

void PinochleGame::PlayerPicture(int seat, int picture) {
    if (seat >= 0 && seat < kSeats)
        view_->SetSeatPicture(seat, picture);
}

void PinochleGame::SendPlayerInfo() {
    TREL* session = Session();
    Game* game = TheGame();
    if (!session || !game)
        return;
    int picture = game->GetPlayerPicture();
    PlayerPicture(session->MyPlayerNumber(), picture);
    session->SendPlayerPicture(picture);
}

}  // namespace pinochle
