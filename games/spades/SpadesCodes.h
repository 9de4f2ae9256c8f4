#pragma once
// Every number conversion of Spades in one place: the card byte, the seat
// positions and their names, the bid values, the move types and the rows of
// the card-face set.
#include <cstdint>

namespace spades {

// Card byte: rank 2..14 in the low four bits, suit 1..4 in the high four;
// 0 is no card.
enum Suit : int { DIAMONDS = 1, CLUBS = 2, HEARTS = 3, SPADES = 4 };
constexpr int kJack = 11, kQueen = 12, kKing = 13, kAce = 14;

constexpr uint8_t CardCode(int rank, int suit) { return static_cast<uint8_t>((rank & 15) | (suit & 15) << 4); }
constexpr int CardRank(uint8_t code) { return code & 15; }
constexpr int CardSuit(uint8_t code) { return code >> 4 & 15; }
constexpr bool IsCardCode(uint8_t code) {
    return CardRank(code) >= 2 && CardRank(code) <= 14 && CardSuit(code) >= 1 && CardSuit(code) <= 4;
}
// Hand order: by suit (diamonds, clubs, hearts, spades), then by rank.
constexpr bool CardAfter(uint8_t a, uint8_t b) {
    return CardSuit(a) > CardSuit(b) || (CardSuit(a) == CardSuit(b) && CardRank(a) > CardRank(b));
}
// "J", "Q", "K", "A" or the number, then "D", "C", "H" or "S" (out holds 4).
void CardName(uint8_t code, char* out);

// Positions round the table; play passes South, West, North, East.
enum Position : int { SOUTH = 0, WEST = 1, NORTH = 2, EAST = 3 };
constexpr int NextPosition(int position) { return (position + 1) & 3; }
constexpr int PartnerPosition(int position) { return (position + 2) & 3; }
// South for North-South, East for East-West.
constexpr int ScoringPosition(int position) { return position == WEST ? EAST : position == NORTH ? SOUTH : position; }
// "SOUTH", "WEST", "NORTH", "EAST", "Error" for anything else.
const char* PositionName(int position);
// The position drawn at the bottom is the viewer's own.
constexpr int DisplayPosition(int position, int viewerPosition) { return (position + 4 - (viewerPosition & 3)) & 3; }

// Bids: 1..13 tricks, 0 nil, 100 double nil (a bid move's byte).
constexpr int kNoBid = -1;
constexpr int kNilBid = 0;
constexpr int kDoubleNilBid = 100;
constexpr bool IsBidValue(int value) { return (value >= 0 && value <= 13) || value == kDoubleNilBid; }

// Move types.
enum MoveType : uint8_t { MOVE_NONE = 0, MOVE_SEED = 'F', MOVE_DEAL = 'G', MOVE_BID = 'H', MOVE_PLAY = 'I' };

// Row of the card-face set: 0 spades, 1 clubs, 2 diamonds, 3 hearts; -1 for
// a suit outside 1..4.
int FaceRow(int suit);
// Picture of a face: base + row * 13 + (0 for the ace, else rank - 1).
int FacePicture(int faceBase, uint8_t code);

}  // namespace spades
