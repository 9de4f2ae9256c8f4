#pragma once
// The numbers of Go Fish: card codes (rank | suit << 4, ranks 2..14 with the
// ace high, suits 1..4), the seats' positions around the table, the card
// pictures of the two card styles, the rank names of the balloons, the room
// script's states, the line of a question, and the 20-byte options block.
#include <cstdint>

#include "table/SpeechSituations.h"

namespace fish {

constexpr int kSeats = 4;
constexpr int kDeckSize = 52;
constexpr int kRanks = 13;
constexpr int kFirstRank = 2;
constexpr int kAce = 14;
constexpr uint8_t kNoCard = 255;
constexpr int kNoSeat = -1;
// Hand wins that end a game.
constexpr int kWinsForGame = 3;

// Positions at the table.
enum Position : int { POS_BOTTOM = 0, POS_LEFT = 1, POS_TOP = 2, POS_RIGHT = 3 };

inline uint8_t CardCode(int rank, int suit) { return static_cast<uint8_t>((rank & 15) | (suit & 15) << 4); }
inline int RankOf(uint8_t code) { return code & 15; }
inline int SuitOf(uint8_t code) { return code >> 4 & 15; }
// Ranks 2..14, suits 1..4.
bool IsCard(uint8_t code);
// "2S".."AS": rank 2..10 J Q K A, suit 1 C, 2 D, 3 H, 4 S; "--" otherwise.
void CardName(uint8_t code, char out[4]);
// 0..51 for a card (suit - 1) * 13 + rank - 2, -1 otherwise.
int CardIndex(uint8_t code);
// The balloons' names: "2".."10", "Jack", "Queen", "King", "Ace".
void RankName(int rank, char out[8]);

// The score text under a seat's name plate: "Score: %hd" with its books.
void ScoreText(int books, char out[16]);

// The card pictures: the picture's row of a suit (suit 1 -> 2, 2 -> 1,
// 3 -> 3, 4 -> 0) and the face's index in its row (the ace is 1).
int SuitRow(int suit);
int RankColumn(int rank);
constexpr int kFishFaces = 2530;
constexpr int kFishBack = 2531;
// Fish cards: picture 2530, cel row * 13 + column - 1; regular cards: the
// card-face base + row * 13 + column - 1 at cel 0.
int FaceView(bool fishCards, int faceBase, uint8_t code);
int FaceCel(bool fishCards, uint8_t code);
int BackView(bool fishCards, int cardBack);

// The position of a seat for the number of players, and whether the seat
// takes part (2 players: bottom and top; 3: bottom, left, top; 4: all).
int SeatPosition(int seat, int players);
bool SeatInPlay(int seat, int players);

// The memory limit of a computer of a skill (0: 4, 1: 9, else 100).
int MemoryLimit(int skill);

// The room script's states.
enum State : int {
    STATE_NEW_GAME = 0,
    STATE_NEW_HAND = 1,
    STATE_DEAL = 2,
    STATE_FILL_POND = 3,
    STATE_ASK = 4,
    STATE_ASKED = 5,
    STATE_ANSWER = 6,
    STATE_TAKE = 7,
    STATE_GO_FISH = 8,
    STATE_FISH = 9,
    STATE_NO_FISH = 10,
    STATE_BOOK_CHECK = 11,
    STATE_BOOK = 12,
    STATE_BOOK_PAUSE = 13,
    STATE_SPARKLE = 14,
    STATE_BOOK_DONE = 15,
    STATE_NEXT_TURN = 16,
    STATE_HAND_CHECK = 17,
    STATE_HUMAN_WON = 18,
    STATE_STANDINGS = 19,
    STATE_AFTER_STANDINGS = 20,
};

// What the game waits for (the saved game's input phase).
enum Input : int { INPUT_NONE = 0, INPUT_RESTORED = 1, INPUT_ASK = 2, INPUT_BOOK = 3 };

// The kinds of remark FishGame::Speak makes.
enum Talk : int {
    TALK_ASK = 1,
    TALK_GO_FISH = 2,
    TALK_CARDS_GIVEN = 3,
    TALK_DREW = 4,
    TALK_BOOK = 5,
    TALK_OUT_OF_CARDS = 6,
    TALK_HAND_OVER = 7,
};

// The speech situations are SpeechSituation's; the cards handed over are
// SAY_GIVE_ONE plus one less than their number (254..256).
// The line of situation 251 with which character a addresses character b
// (both 0..9); -1 on the diagonal and outside.
int NameLine(int asker, int asked);
// The line of situation 250 for a rank: 0 for aces, rank - 1 for 2..13.
int RankLine(int rank);

// The options and statistics: the first 20 bytes of the game's block.
struct FishOptions {
    static constexpr int kBytes = 20;
    int16_t players = 4;      // 2..4
    int16_t reserved = 0;     // the game keeps the low byte
    int32_t fishCards = 1;    // 1 "Use fish cards", 0 regular cards
    int32_t balloons = 1;     // 1 "Always show balloons"
    int32_t gamesPlayed = 0;
    int32_t gameWins = 0;

    // A player count outside 2..4 reads as the default, the cards and the
    // balloons other than 0 as on.
    static FishOptions Read(const uint8_t* block);
    void Write(uint8_t* block) const;
};

}  // namespace fish
