#pragma once
// The 208-byte state record of a Hearts table: the snapshot kept in saved
// games and sent with every move over the network, and the 53-byte moves it
// carries. Integers are little-endian, bytes signed.
//
//   0..11   session header (state number, sender, link), not Hearts'
//   12      replacement character index (255 without a network game)
//   13      move type (0: snapshot only), 14..65 the move's 52 data bytes
//   66, 67  dealer and leader seats
//   68, 70  spare field and hand number (16-bit, from their low byte)
//   72, 73  trick number, deck top index (-1 once dealt)
//   74..78  queen breaks, hearts first, passing alternates, always left,
//           two of clubs leads
//   79      a person has moved this game
//   80      four seat blocks of 32 bytes:
//           0 position, 1 type, 2 last-trick points, 4 hand points, 6 total
//           (16-bit each, from their low byte), 8 trick card, 10 reserved
//           (16-bit), 12..24 the hand's cards in hand order, then the pass
//           selection, then zeros, 25 passed, 27..30 the suits 1..4 the
//           seat has shown void in
#include <cstdint>

#include "games/hearts/HeartsState.h"

namespace hearts {

constexpr int kRecordSize = 208;
constexpr int kMoveSize = 53;
constexpr int kMoveDataSize = 52;
constexpr int kRecordReplacement = 12;
constexpr int kRecordMove = 13;
constexpr int kRecordGame = 66;
constexpr int kRecordSeats = 80;
constexpr int kSeatBlockSize = 32;
constexpr uint8_t kNoNetworkReplacement = 255;

struct HeartsMove {
    uint8_t type = MOVE_NONE;
    uint8_t data[kMoveDataSize] = {};

    static HeartsMove Of(uint8_t type, uint8_t code = 0) {
        HeartsMove m;
        m.type = type;
        m.data[0] = code;
        return m;
    }
    static HeartsMove Pass(const uint8_t codes[3]) {
        HeartsMove m = Of(MOVE_PASS, codes[0]);
        m.data[1] = codes[1];
        m.data[2] = codes[2];
        return m;
    }
    static HeartsMove Deal(const uint8_t* deck);
    static HeartsMove Settings(const HeartsOptions& o);
};

// The 13 codes of a seat block: the hand, then the selection, then zeros.
void CollectHandCodes(const HeartsSeat& seat, uint8_t out[kHandSize]);

// Bytes 12 to 207 from the state (byte 13 zero: a snapshot); bytes 0 to 11
// and 14 to 65 are left as they are.
void WriteRecord(const HeartsState& state, uint8_t replacement, uint8_t* record);
// The snapshot with the move in bytes 13 to 65.
void WriteRecordWithMove(const HeartsState& state, uint8_t replacement, const HeartsMove& move, uint8_t* record);
HeartsMove RecordMove(const uint8_t* record);

// Checks every byte of a record that is read (cards each held once and in
// hand order, counts that fit the trick number and the phase, seats,
// dealer, leader, indices and flags in range, and a move that can be
// applied to the state it comes with), then reads it into the state: the
// deck keeps its order; the cards in no hand, selection or trick spot
// become the pile in deck order; a seat that passed before the exchange
// gets its three cards back as its selection; the pass direction follows
// the hand number. On a refusal the state is left alone and why (at least
// 128 bytes) says what is wrong.
bool ReadRecord(const uint8_t* record, bool network, HeartsState* state, char* why);

// Whether a move can be applied to the state now: a deal before the deal
// with a permutation of the 52 cards, a pass of three cards the acting seat
// holds while it has not passed, a legal play of a card the acting seat
// holds, settings of 0 or 1 (in a network game the network game's options,
// before the deal of hand 1), a seeding only in a network game before the
// deal of hand 1. Unused data bytes must be 0.
bool CheckMove(const HeartsState& state, const HeartsMove& move, bool network, char* why);

// Equal when the fields both machines must agree on agree: bytes 12, 66,
// 67, 72, 73, the 16-bit fields at 68 and 70, and per seat the position,
// type, points, trick card, passed flag, reserved field, voids and the 13
// codes (byte for byte once the seat passed, else as sets). The move, the
// options, byte 79 and the unwritten bytes are not compared.
bool RecordsEqual(const uint8_t* a, const uint8_t* b);

// The log text of a move: "NONE", "SEEDAI: seed = %hd", "SETTINGS: ...",
// "DEAL: card1 = %hd, ..., ...", "PASS: %s: %s %s %s" or "PLAY: %s: %s"
// with the acting seat's position name; empty for another type.
void DescribeMove(const HeartsMove& move, const HeartsState& state, char* out, int size);

}  // namespace hearts
