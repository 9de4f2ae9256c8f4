#pragma once
// The 144-byte cribbage game block (the saved-game data and the network
// snapshot), the 212-byte state record that carries it with a move, and the
// three moves. Integers are little-endian; 255 in a position or index byte
// means none.
//
// Block: 0 gameNumber, 4 handsDealt (int32); 8 dealer, 9 current seat, 10
// starter position, 11 Go button enabled; 12..63 the card code of every deck
// position; 64 the tray's cards (deck order), 66 the played cards in order,
// 76 the crib, 80 + 6p seat p's hand (deck positions); per seat p: 92 Go
// flag, 94 crib done, 96 unplayed count, 98 front peg, 100 and 102 the
// discard indexes, 104 track, 106 bottom flag, 108 score, 110 and 112 the
// discard ranks, 114 game wins, 116 + 4p + k peg k's hole, 124 + 4p + k its
// priority, 132 opponent floor, 134 points, 136 last-card flag; 138..143 the
// options muggins, first dealer, rank order, peg colour, track, seven game
// match.
//
// Record: 0..11 the session's header, 12 the replacement character (255
// without a session), 13 the move type (0 a snapshot), 14..65 the move's
// bytes 1..52, 66..67 not written, 68..211 the block.
#include <cstdint>

#include "games/cribbage/CribbageState.h"

namespace crib {

constexpr int kBlockSize = 144;
constexpr int kRecordSize = 212;
constexpr int kMoveSize = 53;
constexpr int kRecordReplacement = 12;
constexpr int kRecordMove = 13;
constexpr int kRecordBlock = 68;
constexpr uint8_t kNoReplacement = 255;

enum MoveType : uint8_t { MOVE_NONE = 0, MOVE_SEEDAI = 100, MOVE_DEAL = 101, MOVE_PLAY = 102 };
enum PlayKind : uint8_t { PLAY_CRIB = 0, PLAY_PEG = 1, PLAY_GO = 2 };

// bytes[0] is the type; bytes[k] move byte k.
struct CribMove {
    uint8_t bytes[kMoveSize] = {};

    uint8_t Type() const { return bytes[0]; }
    static CribMove Seed(const CribOptions& options, int seed);
    static CribMove Deal(const uint8_t codes[kDeckSize]);
    static CribMove Discard(int seat, int first, int second);
    static CribMove Peg(int handIndex);
    static CribMove Go();
};

// The block of the state.
void WriteBlock(const CribState& state, uint8_t block[kBlockSize]);
// Checks every byte of a block (cards a permutation of the deck; hands,
// crib and starter disjoint and sized as a phase of the hand has them; the
// tray and the played cards held by the seats; indexes, flags, scores,
// counts, pegs and options in their ranges), then reads it into the state
// (the words of the flow cleared, the pile replayed). On a refusal the state
// is left alone and why (at least 128 bytes) says what is wrong. A network
// snapshot may have played all eight cards.
bool ReadBlock(const uint8_t block[kBlockSize], bool network, CribState* state, char* why);
bool CheckBlock(const uint8_t block[kBlockSize], bool network, char* why);

// Bytes 12 to 211 (the block, byte 13 zero); bytes 0 to 11 and 14 to 67
// are left as they are.
void WriteRecord(const CribState& state, uint8_t replacement, uint8_t* record);
CribMove RecordMove(const uint8_t* record);
void PutMove(const CribMove& move, uint8_t* record);

// Whether a move can be applied to the state now: a seeding (network only)
// with the options of a network game and a seed 0 to 9, as a game begins or
// after the last hand's eighth card; a deal of the 52 cards after its hand
// began (a dealer chosen) and before any card is dealt; a discard of two
// distinct indexes of a seat 0 or 1 that holds six cards, its tray cards
// among them; a pegging play of an unplayed card of the current seat that
// the count allows; a Go of a current seat that has no card to play. A
// record without a move (type 0) is no move.
bool CheckMove(const CribState& state, const CribMove& move, bool network, char* why);

// The comparison of this machine's record (a) with another machine's: every
// field of the block but what only a machine's own person has chosen (the
// tray, the rank order, the seat shown laying away and the choice of a seat
// still to lay away) and the pegs' drawing order. Equal before this
// session's first seeding (a's byte 12 is 255).
bool RecordsEqual(const uint8_t* a, const uint8_t* b);

// "NONE", "SEEDAI: seed = %hd", "DEAL: ...", "PLAY TO CRIB: card1 = %hd,
// card2 = %hd", "PLAY TO TRICK: card = %hd", "GO!".
void DescribeMove(const CribMove& move, char* out, int size);

}  // namespace crib
