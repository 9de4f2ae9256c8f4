/*
 * Seat rules for network play, mostly worked out from the session. A departure comes through
 * PlayerLeft in SeatSeating.h, which marks the leaver and then either builds a whole seating with
 * CreatorLeftSeating or swaps in one computer character with ReplaceLeaver. The session's
 * replacement index links the two: the seating carries its next value, and ReplaceLeaver uses and
 * advances it.
 */
#include "network/SeatGlue.h"

#include <cstdio>

#include "network/TREL.h"
#include "platform/Debug.h"
#include "scene/kelGame.h"
#include "shell/Game.h"
#include "table/Character.h"

namespace seats {

int FirstActivePlayer(const TREL& session) {
    for (int p = 0; p < TREL::kPlayers; ++p)
        if (session.IsActivePlayer(p))
            return p;
    return -1;
}

int ActingPlayer(const TREL& session, int seat) {
    if (seat >= 0 && seat < kSeats && session.IsActivePlayer(seat))
        return seat;
    return FirstActivePlayer(session);
}

SeatPlayers PlayersOf(const TREL& session) {
    SeatPlayers players;
    for (int s = 0; s < kSeats; ++s) {
        players.person[s] = session.IsActivePlayer(s);
        // A seat below PlayerCount() whose player no longer plays gets neither flag, so Fits
        // allows a person or a computer there.
        players.nobody[s] = s >= session.PlayerCount() && !session.IsPlayerPresent(s);
    }
    return players;
}

// With three players and leaver 0, bytes 0 to 3 become 0, 100, 100, 3 and bytes 4 to 7 become 3,
// 0, 0, 3.
void CreatorLeftSeating(const TREL& session, int leaver, uint8_t data[52]) {
    std::memset(data, 0, 52);
    for (int s = 0; s < kSeats; ++s) {
        bool person = s < session.PlayerCount() && s != leaver;
        data[s] = static_cast<uint8_t>(person ? 100 : s);
        data[4 + s] = static_cast<uint8_t>(person ? 0 : 3);
        data[8 + s] = static_cast<uint8_t>(s);
    }
    data[12] = kReplacementAfterCreatorLeft;
}

void ReplaceLeaver(TREL* session, int player, BoardCharacter* seat, BoardCharacter* const all[kSeats], char* text) {
    int r = session->GetReplacementIndex();
    if (r < 0 || r > 9)
        r = 0;
    // Copied before SetPlayerName gives the slot its new name, since the text needs both names.
    char leaver[TREL::kNameBuffer];
    std::snprintf(leaver, sizeof leaver, "%s", session->PlayerName(player));
    if (seat) {
        seat->SetKind(r, 0);
        seat->Show();
    }
    session->SetReplacementIndex((r + 1) % 10);
    char computer[BoardCharacter::kNameWidth + 1] = {};
    Game::ComputerCharacterName(r, computer);
    session->SetPlayerName(player, computer);
    // The caller marks the leaver as left first, as PlayerLeft does, so that it isn't counted
    // here.
    int remaining = 0;
    for (int p = 0; p < TREL::kPlayers; ++p)
        if (session->IsActivePlayer(p))
            ++remaining;
    if (remaining == 1)
        for (int i = 0; i < kSeats; ++i)
            if (all[i])
                all[i]->AllowChange();
    std::snprintf(text, 200, "%s has left the game, but has been replaced by the computer player %s.", leaver,
                  computer);
}

bool SeatingKeepsPlayers(const uint8_t* data) {
    TREL* session = CurrentTREL();
    // Without a session the loop doesn't run and the seating passes.
    for (int s = 0; session && s < kSeats; ++s)
        if (session->IsActivePlayer(s) && (data[s] != 100 || data[4 + s] != 0)) {
            DebugPrintf("TREL: a seating move that makes a computer of the seat of player %d refused\n", s);
            return false;
        }
    return true;
}

void LogPicture(int player, int picture) { DebugPrintf("TREL: player %d shows picture %d\n", player, picture); }

void MarkLeft(TREL* session, int player) {
    if (session)
        session->SetLeft(player, true);
}

}  // namespace seats
