#pragma once
// Where the four-seat games draw a seat's player and hand, for the glue's
// DescribeSeats, and the check that every hand lies beside its own player.
#include <string>

#include "network/GameTREL.h"
#include "scene/kelList.h"

class BoardCharacter;
class kelFeature;

namespace seats {

// The player's face, and the hand's shown cards (a list of card features).
void DescribePlayer(BoardCharacter* character, SeatPicture* out);
void AddCard(kelFeature* card, SeatPicture* out);
template <class Hand>
void DescribeCards(const Hand* hand, SeatPicture* out) {
    for (int i = 0; hand && i < hand->Count(); ++i)
        AddCard(hand->template Get<kelFeature>(i), out);
}

// Seats 0 to 3 of a game whose Player(i) has a character and a hand (the
// accessors given).
template <class Game, class CharacterOf, class HandOf>
int DescribeSeatsOf(Game* game, SeatPicture* out, int max, CharacterOf character, HandOf hand) {
    int n = 0;
    for (int i = 0; i < 4 && n < max; ++i) {
        auto* p = game->Player(i);
        if (!p)
            continue;
        SeatPicture& s = out[n++];
        s = SeatPicture();
        s.seat = i;
        DescribePlayer(character(p), &s);
        DescribeCards(hand(p), &s);
    }
    return n;
}

// Every hand of two cards or more on the play area, on its player's side
// of the table (split by its diagonals), spread across for North and South
// and down for West and East. False with what is wrong in why.
bool HandsBesideTheirPlayers(const SeatPicture* seats, int count, std::string* why);
// "N", "E", "S" or "W": the side of the table a point is on.
char TableSide(int x, int y);

}  // namespace seats
