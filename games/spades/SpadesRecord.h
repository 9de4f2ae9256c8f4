#pragma once
// The 196-byte state record of a Spades table: the snapshot kept in saved
// games and sent with every move over the network, and the 53-byte moves
// it carries. Integers are little-endian, bytes signed.
//
//   0..11   session header (state number, sender, link), not Spades'
//   12      replacement character index (255 without a network game)
//   13      move type (0: snapshot only), 14..65 the move's 52 data bytes
//   66, 67  dealer and leader seats
//   68, 70  spare field and hand number (16-bit)
//   72, 73  trick number, deck top index
//   74      a person has bid this game
//   76      four seat blocks of 30 bytes:
//           0 position, 1 kind, 2 bid, 3 tricks, 4 bags, 5 double nil,
//           6 score (16-bit), 8 trick card, 10 spare (16-bit),
//           12..24 the hand's cards in hand order then zeros, 26..29 the
//           suits 1..4 the seat has shown void in
#include <cstdint>

#include "games/spades/SpadesState.h"

namespace spades {

constexpr int kRecordSize = 196;
constexpr int kMoveDataSize = 52;
constexpr int kRecordReplacement = 12;
constexpr int kRecordMove = 13;
constexpr int kRecordGame = 66;
constexpr int kRecordSeats = 76;
constexpr int kSeatBlockSize = 30;
constexpr uint8_t kNoNetworkReplacement = 255;

struct SpadesMove {
    uint8_t type = MOVE_NONE;
    uint8_t data[kMoveDataSize] = {};

    static SpadesMove Of(uint8_t type, uint8_t value) {
        SpadesMove m;
        m.type = type;
        m.data[0] = value;
        return m;
    }
};

// Bytes 12 to 195 from the state and the move (none: a snapshot); bytes
// 0 to 11 are left as they are.
void WriteRecord(const SpadesState& state, uint8_t replacement, const SpadesMove* move, uint8_t* record);

// The move in bytes 13 to 65.
SpadesMove RecordMove(const uint8_t* record);

// Reads a record into the state after checking every byte of it: cards
// held at most once and in hand order, counts that fit the trick number,
// seats, bids and indices in range, and a move that can be applied to the
// state it comes with. The deck keeps its order; the cards in no hand and
// on no trick spot become the played cards in deck order. On a refusal the
// state is left alone and why (at least 96 bytes) says what is wrong.
bool ReadRecord(const uint8_t* record, bool network, SpadesState* state, char* why);

// Whether a move can be applied to the state now: a deal before the deal,
// a bid while the acting seat has none, a legal play of a card it holds,
// a seeding only in a network game before the deal of hand 1. Unused data
// bytes must be 0.
bool CheckMove(const SpadesState& state, const SpadesMove& move, bool network, char* why);

// Equal when the fields both machines must agree on agree (the move, byte
// 74 and the unwritten bytes are not compared).
bool RecordsEqual(const uint8_t* a, const uint8_t* b);

// "NONE", "SEEDAI: seed = %hd", "DEAL: card1 = %hd, card2 = %hd, card3 =
// %hd, card4 = %hd", "BID: %s: %hd" or "PLAY: %s: %s" with the acting seat's
// position name; empty for another type.
void DescribeMove(const SpadesMove& move, const SpadesState& state, char* out, int size);

}  // namespace spades
