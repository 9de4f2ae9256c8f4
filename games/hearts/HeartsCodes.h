#pragma once
// Every code of Hearts in one place: the card byte (rank | suit << 4, ranks
// 2..14, suits 1 diamonds, 2 clubs, 3 hearts, 4 spades, 0 no card), the
// table positions and their names, the move types and the texts of cards.
// Cards sort by their code: ascending code is ascending suit, then rank.
#include <cstdint>

#include "table/CardCode.h"

namespace hearts {

constexpr int kSeats = 4;
constexpr int kHandSize = 13;
constexpr int kDeckSize = 52;
constexpr int kGameNumber = 2;

enum Suit : int { DIAMONDS = SUIT_DIAMONDS, CLUBS = SUIT_CLUBS, HEARTS = SUIT_HEARTS, SPADES = SUIT_SPADES };
enum Rank : int { JACK = 11, QUEEN = 12, KING = 13, ACE = 14 };
// Table positions; play goes from each to the next.
enum Position : int { SOUTH = 0, WEST = 1, NORTH = 2, EAST = 3 };

// The five moves.
enum MoveType : uint8_t {
    MOVE_NONE = 0,
    MOVE_SEEDAI = 'N',
    MOVE_SETTINGS = 'O',
    MOVE_DEAL = 'P',
    MOVE_PASS = 'Q',
    MOVE_PLAY = 'R',
};

// Pass directions.
enum PassDirection : int { PASS_LEFT = 0, PASS_RIGHT = 1, PASS_ACROSS = 2, PASS_NONE = 3 };

constexpr uint8_t kNoCard = 0;

constexpr uint8_t CardCode(int rank, int suit) { return TrickCardCode::Of(rank, suit).value; }
constexpr int CardRank(uint8_t code) { return TrickCardCode(code).Rank(); }
constexpr int CardSuit(uint8_t code) { return TrickCardCode(code).Suit(); }
constexpr bool IsCard(uint8_t code) { return TrickCardCode(code).IsValid(); }

constexpr uint8_t kQueenOfSpades = CardCode(QUEEN, SPADES);
constexpr uint8_t kTwoOfClubs = CardCode(2, CLUBS);

constexpr bool IsHeart(uint8_t code) { return code != kNoCard && CardSuit(code) == HEARTS; }
// 1 for a heart, 13 for the queen of spades, else 0.
constexpr int CardPoints(uint8_t code) { return IsHeart(code) ? 1 : code == kQueenOfSpades ? 13 : 0; }

// "SOUTH", "WEST", "NORTH", "EAST"; "Error" for any other value.
const char* PositionName(int position);
// "2".."10", "J", "Q", "K", "A" and "D", "C", "H" or "S": "QS", "10H" (at
// least 4 bytes). Out-of-range ranks print as numbers, suits as "?".
void CardText(uint8_t code, char* out);
// The picture of a card in a face set: rows 0 spades, 1 clubs, 2
// diamonds, 3 hearts, each from the ace.
int CardFacePicture(int faceBase, uint8_t code);

// Seat receiving a pass in a direction, from the passing seat's position
// (left the next position, right three on, across two on); -1 for none.
int PassTargetPosition(int position, int direction);

}  // namespace hearts
