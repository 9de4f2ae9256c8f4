#pragma once
// Every number conversion of Euchre in one place: the card byte, the suits
// and their colours, the table positions and their order of play, the bids
// and the move types.
#include <cstdint>

namespace euchre {

constexpr int kSeats = 4;
constexpr int kDeckSize = 24;
constexpr int kHandSize = 5;
// A dealer who picked up the turned card holds six until he discards.
constexpr int kMaxHand = 6;
constexpr int kTricks = 5;
// A card position (an index into the deck) that names no card.
constexpr uint8_t kNoCard = 255;
constexpr int kNoSeat = -1;

// Suits are the rows of the card-face set.
enum Suit : int { SPADES = 0, CLUBS = 1, DIAMONDS = 2, HEARTS = 3 };
constexpr int kNine = 9, kTen = 10, kJack = 11, kQueen = 12, kKing = 13, kAce = 14;
// Card values of the bowers once trump is made.
constexpr int kRightBowerValue = 16, kLeftBowerValue = 15;

// Card byte: rank 9..14 in the low four bits, suit 0..3 in the high four.
constexpr uint8_t CardCode(int rank, int suit) { return static_cast<uint8_t>((rank & 15) | (suit & 15) << 4); }
constexpr int CardRank(uint8_t code) { return code & 15; }
constexpr int CardSuit(uint8_t code) { return code >> 4 & 15; }
constexpr bool IsCardCode(uint8_t code) {
    return CardRank(code) >= kNine && CardRank(code) <= kAce && CardSuit(code) <= HEARTS;
}
// The suit of the same colour: spades with clubs, diamonds with hearts.
constexpr int SameColourSuit(int suit) { return suit ^ 1; }
// 1 for the black suits, 2 for the red ones.
constexpr int Colour(int suit) { return suit < DIAMONDS ? 1 : 2; }
constexpr bool IsSuit(int suit) { return suit >= SPADES && suit <= HEARTS; }

// "9", "10", "J", "Q", "K", "A", then "S", "C", "D" or "H" (out holds 4).
void CardName(uint8_t code, char* out);
// "Spades", "Clubs", "Diamonds", "Hearts"; "none" for anything else.
const char* SuitName(int suit);

// Table positions; play goes clockwise North, East, South, West.
enum Position : int { NORTH = 0, SOUTH = 1, EAST = 2, WEST = 3 };
constexpr int NextPosition(int position) {
    return position == NORTH ? EAST : position == EAST ? SOUTH : position == SOUTH ? WEST : NORTH;
}
constexpr int PartnerPosition(int position) { return position ^ 1; }
constexpr bool IsEastWest(int position) { return position == EAST || position == WEST; }
// "NORTH", "SOUTH", "EAST", "WEST"; "Error" for anything else.
const char* PositionName(int position);
// 'N', 'S', 'E', 'W'; '?' for anything else.
char PositionLetter(int position);
// The positions of a local game's seats 0..3: South, West, North, East.
constexpr int LocalPosition(int seat) {
    return (seat & 3) == 0 ? SOUTH : (seat & 3) == 1 ? WEST : (seat & 3) == 2 ? NORTH : EAST;
}

// Bids: a pass, a suit named, or the turned card ordered up (picked up by
// the dealer).
constexpr int kPass = -1;
constexpr int kTakeItUp = 4;
constexpr bool IsBid(int bid) { return bid >= kPass && bid <= kTakeItUp; }

// Move types.
enum MoveType : uint8_t {
    MOVE_NONE = 0,
    MOVE_SEEDAI = 'g',
    MOVE_DEAL = 'h',
    MOVE_CHOOSETRUMP = 'i',
    MOVE_DISCARD = 'j',
    MOVE_PLAY = 'k',
};
// SEEDAI's first byte when it starts the next hand rather than the game.
constexpr uint8_t kNextHandSeed = 0x9C;   // -100
// An occupant byte of the setup move: a person.
constexpr uint8_t kHumanOccupant = 100;

// The game targets by the option byte: 5, 7 or 10 points.
constexpr int TargetOfChoice(int choice) { return choice == 1 ? 7 : choice == 2 ? 10 : 5; }
constexpr int ChoiceOfTarget(int target) { return target == 7 ? 1 : target == 10 ? 2 : 0; }

}  // namespace euchre
