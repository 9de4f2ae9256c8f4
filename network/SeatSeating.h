#pragma once
// The seating steps of the four-seat games whose machines seat their players
// alike (Hearts, Spades): the seating move of the set-up, a player ready for
// the next game, and a player who left. Each game gives an adapter of its
// own rules object, with
//   TREL* Session();
//   int16_t& Kind(int seat)          0 a person, 3 a computer in a leaver's seat;
//   void SetPosition(int seat, int position);
//   uint8_t& Ready(int seat)         ready for the next game;
//   int32_t& Waiting()               waiting for every player to be ready;
//   T* Character(int seat)           the seat's BoardCharacter, or null;
//   int ActingPlayer(); bool IsMyTurn(); void SetReadyForMessages(int flag);
//   void Seated()                    the seats laid out at their positions;
//   void ShowScores();
//   void StartPlaying()              the machine to act begins the hand;
//   void StartNextGame();
//   void SeatReplaced()              a leaver's seat is redrawn;
//   void NextTurn()                  the turn goes on after a leaver;
//   void Box(const char* text); void Log(const char* text);
//   void SeatWithoutCreator(const uint8_t data[52])  applies a seating move
//                                    made by this machine.
#include <cstdint>

#include "network/SeatGlue.h"
#include "network/TREL.h"

namespace seats {

// A seating move: the computer characters of the seats (100 and above: the
// seat keeps its own), the seats' kinds and positions, and the replacement
// index.
template <class Seating>
void ApplySeating(Seating& a, const uint8_t* data) {
    TREL* session = a.Session();
    for (int i = 0; i < kSeats; ++i) {
        auto* c = a.Character(i);
        if (c && data[i] < 100) {
            c->SetKind(data[i], 0);
            c->Show();
        }
    }
    for (int i = 0; i < kSeats; ++i) {
        a.Kind(i) = static_cast<int16_t>(data[4 + i]);
        a.SetPosition(i, data[8 + i]);
    }
    a.Seated();
    if (session)
        session->SetReplacementIndex(data[12]);
    a.ShowScores();
    if (a.IsMyTurn())
        a.StartPlaying();
    else
        a.SetReadyForMessages(1);
}

// The player is ready for the next game; with every seat ready the game
// starts. True when it started.
template <class Seating>
bool PlayerReady(Seating& a, int player) {
    if (player >= 0 && player < kSeats)
        a.Ready(player) = 1;
    if (!a.Waiting())
        return false;
    for (int i = 0; i < kSeats; ++i)
        if (!a.Ready(i))
            return false;
    a.StartNextGame();
    a.Waiting() = 0;
    a.SetReadyForMessages(0);
    if (TREL* session = a.Session())
        session->AdvanceStateNumber();
    for (int i = 0; i < kSeats; ++i)
        a.Ready(i) = 0;
    return true;
}

// The player left: before the game was set up by it, this machine seats
// the game itself; else the next computer character takes the seat.
template <class Seating>
bool PlayerLeft(Seating& a, int player) {
    TREL* session = a.Session();
    // A seat a computer plays already has nobody to replace (a player who
    // watched the game, or one replaced before).
    if (!session || player < 0 || player >= kSeats || a.Kind(player) != 0) {
        MarkLeft(session, player);
        return true;
    }
    bool notSetUp = session->GetReplacementIndex() == -1;
    bool wasActing = a.ActingPlayer() == player;
    bool waiting = a.Waiting() != 0;
    session->SetLeft(player, true);
    if (wasActing && notSetUp) {
        a.Box("The game creator has left the game before setting it up.");
        uint8_t seating[52] = {};
        CreatorLeftSeating(*session, player, seating);
        a.SeatWithoutCreator(seating);
        return true;
    }
    auto* leaver = a.Character(player);
    BoardCharacter* all[kSeats] = {};
    for (int i = 0; i < kSeats; ++i)
        all[i] = a.Character(i);
    char text[200];
    ReplaceLeaver(session, player, all[player], all, text);
    a.Kind(player) = 3;
    a.SeatReplaced();
    a.Log(text);
    a.Box(text);
    if (!PlayerReady(a, player)) {
        if (leaver)
            leaver->Say(kGreeting, nullptr);
        if (!waiting && wasActing && a.IsMyTurn())
            a.NextTurn();
    }
    return true;
}

}  // namespace seats
