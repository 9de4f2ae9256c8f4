#pragma once
// The numbers of Crazy Eights: seat positions, suits, ranks and card codes
// (rank | suit << 4, the card table's ZevraCardCode), the cards' point
// values, the room script's states, the rule flags, the announcement kinds
// and the 20-byte options block.
#include <cstdint>

#include "table/SpeechSituations.h"

namespace crazy {

constexpr int kSeats = 4;
constexpr int kDeckSize = 52;
constexpr uint8_t kNoCard = 0;

// Seat positions (the saved game's numbers too).
enum Position : int { NORTH = 0, SOUTH = 1, EAST = 2, WEST = 3, NO_SEAT = -1 };

// Suits are the card-face rows.
enum Suit : int { SPADES = 0, CLUBS = 1, DIAMONDS = 2, HEARTS = 3 };

enum Rank : int { ACE = 1, TWO = 2, EIGHT = 8, JACK = 11, QUEEN = 12, KING = 13 };

// "NORTH", "SOUTH", "EAST", "WEST"; "?" for any other number.
const char* PositionName(int position);
// "AS", "10H", "8D": rank A 2..10 J Q K, suit S C D H; "--" for no card or
// a byte that is none.
void CardName(uint8_t code, char out[4]);
// Ranks 1..13 and suits 0..3.
bool IsCard(uint8_t code);
inline uint8_t CardCode(int rank, int suit) { return static_cast<uint8_t>((rank & 15) | (suit & 15) << 4); }
inline int RankOf(uint8_t code) { return code & 15; }
inline int SuitOf(uint8_t code) { return code >> 4 & 15; }
// 0..51 (suit * 13 + rank - 1) for a card, -1 otherwise.
int CardIndex(uint8_t code);
// An eight 50; ace to ten their rank; jack, queen and king 10; 0 for no card.
int CardPoints(uint8_t code);
// The position after one in the direction of play: 0 clockwise (north,
// east, south, west), 1 reversed (north, west, south, east).
int PositionAfter(int position, int direction);

// The room script's states.
enum State : int {
    STATE_NEW_GAME = 0,
    STATE_START_HAND = 1,
    STATE_START_TURN = 2,
    STATE_DEAL = 3,
    STATE_HUMAN_TURN = 4,
    STATE_COMPUTER_TURN = 5,
    STATE_CARD_LANDED = 6,
    STATE_QUEUE = 7,
    STATE_PLAY_EVENTS = 8,
    STATE_NEXT_HAND = 9,
    STATE_SCORE = 10,
    STATE_FINISH = 11,
    STATE_STARTER = 100,
    STATE_DRAW = 101,
    STATE_PENALTY = 102,
    STATE_PASS = 103,
    STATE_SKIPPED = 104,
    STATE_SUIT_DIALOG = 105,
    STATE_SUIT_CHOSEN = 106,
    STATE_RESUME = 108,
};

// Rule flags: 1 always; very crazy adds the others.
enum RuleFlag : int { RULE_PLAIN = 1, RULE_JACKS = 2, RULE_QUEEN = 4, RULE_TWOS = 8, RULE_KINGS = 16 };
constexpr int kVeryCrazyRules = RULE_PLAIN | RULE_JACKS | RULE_QUEEN | RULE_TWOS | RULE_KINGS;

// Announcement kinds.
enum EventKind : int {
    EVENT_SPEECH = 5,
    EVENT_KING = 6,
    EVENT_TWO = 7,
    EVENT_JACK = 8,
    EVENT_QUEEN = 9,
    EVENT_SUIT = 10,
};

// The speech situations are SpeechSituation's; a two in a row on a seat is
// SAY_DRAW_TWO plus the twos before it (140..143).
// The situation of a suit named after an eight (SAY_SPADES, SAY_CLUBS,
// SAY_DIAMONDS, SAY_HEARTS).
int NamedSuitSituation(int suit);

// The winning scores a game is played to: 100, 200, 300 or 400.
bool IsWinningScore(int score);

// The options: the first 20 bytes of the game's block of the player record.
struct CrazyOptions {
    static constexpr int kBytes = 20;
    int32_t variant = 0;        // 0 "Normal Crazy Eights", 1 "Very Crazy Eights"
    int32_t drawMode = 0;       // 0 "Manual", 1 "Automatic"
    int16_t players = 4;        // 2..4
    int16_t winningScore = 400;
    int32_t gamesPlayed = 0;
    int32_t wins = 0;

    // An option out of range reads as its default.
    static CrazyOptions Read(const uint8_t* block);
    void Write(uint8_t* block) const;
};

}  // namespace crazy
