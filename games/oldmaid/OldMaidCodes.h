#pragma once
// The numbers of Old Maid: card codes (rank + 16 x suit, the card table's
// ZevraCardCode: suits 0..3, ranks 2..13 and 14 for an ace, the troll card
// 0x5F), the decks, the seats' places, the troll pictures, the room
// script's states, the sounds, and the options.
#include <cstdint>

#include "table/SpeechSituations.h"

namespace oldmaid {

constexpr int kSeats = 4;
// The signed-in player's seat; the others are the computer's.
constexpr int kPersonSeat = 0;
constexpr int kFullDeck = 53;
constexpr int kStandardDeck = 51;
constexpr uint8_t kNoCard = 0xFF;
constexpr int kQueen = 12;
constexpr int kAce = 14;
constexpr int kTrollRank = 15;
constexpr int kTrollSuit = 5;
constexpr uint8_t kTrollCode = 0x5F;
// The queen the "Standard" deck leaves out: the queen of suit 1.
constexpr uint8_t kRemovableQueen = kQueen | 1 << 4;
constexpr int kMarksForGame = 3;
// A hand's room in the saved block (13 ranks and the troll card).
constexpr int kSavedHandCards = 14;

// Deck choices: 1 "Standard" (51 cards), anything else "Standard plus
// troll" (53); the deck's variant is 1 or 2.
enum Deck : int { DECK_STANDARD = 1, DECK_TROLL = 2 };
enum Phase : int { PHASE_DEAL = 0, PHASE_FIRST_PAIRS = 1, PHASE_DRAW = 2 };

inline uint8_t CardCode(int rank, int suit) { return static_cast<uint8_t>((rank & 15) | (suit & 15) << 4); }
inline int RankOf(uint8_t code) { return code & 15; }
inline int SuitOf(uint8_t code) { return code >> 4 & 15; }
// The 52 cards (ranks 2..14, suits 0..3) and the troll card.
bool IsCard(uint8_t code);
// "2S".."AH", "TR" for the troll card (suits 0 S, 1 C, 2 D, 3 H); "--".
void CardName(uint8_t code, char out[4]);
// The card's face picture: the card-face base + suit x 13 + rank - 1, the
// ace base + suit x 13, the troll card 27194.
constexpr int kTrollFace = 27194;
int FacePicture(int faceBase, uint8_t code);
// The seat a seat draws from: the one before it in turn order.
inline int SourceSeat(int seat) { return (seat + 3) % kSeats; }

// A seat's place at the table.
struct SeatPlace {
    int characterX, characterY;
    int kind;    // 100 the signed-in player, 102 a computer drawn at random
    int flags;   // 4: the character's alternate pictures
    int handX, handY;
    bool horizontal;
    bool faceUp;
    int spotAX, spotAY, spotBX, spotBY;   // where a thrown-away pair goes
};
const SeatPlace& SeatLayout(int seat);
// Cards of a hand lie 16 px apart to the right or 12 px apart downwards.
constexpr int kStepRight = 16;
constexpr int kStepDown = 12;

// The troll picture of a computer character (kind 0..9), with its
// alternate for a seat of the alternate pictures; 0 outside.
int TrollSprite(int kind, bool alternate);
// The signed-in player's puff and troll.
constexpr int kHumanTroll = 1566;
constexpr int kHumanTrollAlternate = 1567;

// The room script's states.
enum State : int {
    STATE_START = 0,
    STATE_SHUFFLE = 1,
    STATE_DEAL = 2,
    STATE_PAIRS_HINT = 3,
    STATE_FIRST_PAIRS = 4,
    STATE_PAIRS_DONE = 5,
    STATE_DRAW_TURN = 6,
    STATE_PICK = 7,
    STATE_DRAWN = 8,
    STATE_AFTER_DRAW = 9,
    STATE_FINISH_PAIR = 10,
    STATE_END_CHECK = 11,
    STATE_TROLL = 12,
    STATE_TROLL_DONE = 13,
    STATE_STANDINGS = 14,
    STATE_NEXT_HAND = 15,
};

// Sounds.
enum Sound : int {
    SOUND_SHUFFLE = 4001,
    SOUND_DEAL = 4002,
    SOUND_TROLL = 4003,
    SOUND_TROLL_GAME = 4004,
    SOUND_OLD_MAID = 4005,   // 4005..4007, one at random
    SOUND_DRAW = 4009,
    SOUND_SWITCH = 4014,
    SOUND_PAIR_SHOWN = 4016,
    SOUND_PAIR_DOWN = 4017,
    SOUND_SPARKLE = 4021,
    SOUND_REFUSED = 4023,
    SOUND_HINT_PAIRS = 4054,
    SOUND_HINT_DRAW = 4055,
};

// The options and statistics: the first 16 bytes of the game's block.
struct OldMaidOptions {
    static constexpr int kBytes = 16;
    int32_t deck = DECK_TROLL;
    int32_t hints = 1;
    int32_t gamesPlayed = 0;
    int32_t gamesTrolled = 0;

    // The deck reads as 1 or 2 and the hints as 0 or 1, as the game plays them.
    static OldMaidOptions Read(const uint8_t* block);
    void Write(uint8_t* block) const;
};

// "Lose"/"lose" for a name that is exactly "You", else "Loses"/"loses".
const char* LoseVerb(const char* name, bool capitalised);
// The standings' title: "NAME VERB!" when the hand's loser has three troll
// marks, else "Standings".
void StandingsTitle(const char* loser, int marks, char* out, int size);

}  // namespace oldmaid
