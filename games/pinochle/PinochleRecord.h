#pragma once
// The 884-byte state record of a pinochle table: the snapshot sent with
// every move over the network and kept as the data of a saved game, and the
// 129-byte moves it carries (bytes 13 to 141). Integers are little-endian.
//
//   0..11   session header, not the game's
//   12      replacement character index (255 without a network game)
//   13      move type (0: snapshot only), 14..141 the move's 128 data bytes
//   142     dealer, 143 leader, 144 carried value, 146 hand number
//   148     trick number, 149 deck top index (-1 once every card is dealt)
//   152     four seat blocks of 160 bytes (Two-Hand: two): position, kind,
//           hand and game scores, the card in the trick, the hand's codes,
//           meld total, counters, same-card, void and highest-power tables,
//           flags, the meld list and counter, each card's meld mark
//   792     trump, bid winner, high bid (16-bit), game type, trump named,
//           turned-up card, the last trick's winner (255 for none)
//   802     the code of every deck card in deck order
#include <cstdint>

#include "games/pinochle/PinochleState.h"
#include "network/SeatPlayers.h"

namespace pinochle {

constexpr int kRecordSize = 884;
constexpr int kMoveDataSize = 128;
constexpr int kRecordReplacement = 12;
constexpr int kRecordMove = 13;
constexpr int kRecordSeats = 152;
constexpr int kSeatBlockSize = 160;
constexpr int kRecordGame = 792;
constexpr int kRecordDeck = 802;
constexpr uint8_t kNoReplacement = 255;
constexpr uint8_t kNoTrickWinner = 255;

struct PinochleMove {
    uint8_t type = MOVE_NONE;
    uint8_t data[kMoveDataSize] = {};

    static PinochleMove Of(uint8_t type, uint8_t value) {
        PinochleMove m;
        m.type = type;
        m.data[0] = value;
        return m;
    }
    int Value16() const { return static_cast<int16_t>(data[0] | data[1] << 8); }
};

// Bytes 12 to 883 from the state (byte 13 := 0); bytes 0..11 and the bytes
// no field covers are left as they are.
void WriteRecord(const PinochleState& state, uint8_t replacement, uint8_t* record);
PinochleMove RecordMove(const uint8_t* record);
void SetRecordMove(uint8_t* record, const PinochleMove& move);

// Reads the snapshot of a record into the state after checking it whole:
// the game type (1..2 in a network game), seats and positions, the deck a
// permutation of the type's deck, every held card found once among the
// free ones, meld lists and marks in range, flags and indices, and the move
// it carries fits the state. On a refusal the state is left alone and why
// (at least 96 bytes) says what is wrong.
bool ReadRecord(const uint8_t* record, bool network, PinochleState* state, char* why);

// What the session says when a move comes: whether the game is seated (a
// seating move or a whole state of the others was taken) and who plays
// each seat now.
struct SessionSeats : seats::SeatPlayers {
    bool seated = true;
};

// Whether the move can be applied to the state now (every data byte
// checked; a network game takes game types 1 and 2 only; with the session's
// seats, the seating only before the game is seated and as the session
// has the players).
bool CheckMove(const PinochleState& state, const PinochleMove& move, bool network, char* why,
               const SessionSeats* session = nullptr);

// Equal when the fields both machines must agree on agree (not the trump).
bool RecordsEqual(const uint8_t* a, const uint8_t* b);

// The session's account of a move: "NONE", "BID: SOUTH 100" and the like;
// actor is the name of the acting seat's character.
void DescribeMove(const PinochleMove& move, const PinochleState& state, const char* actor, char* out, int size);

}  // namespace pinochle
