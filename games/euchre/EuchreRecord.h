#pragma once
// The bytes of Euchre: the 124-byte snapshot of a table, the 164-byte state
// record that carries a move and a snapshot over the network, the 164-byte
// block of a saved game, and the 25-byte moves. Card positions are deck
// indexes (255 none); signed fields are stored as bytes.
//
// Snapshot:
//   0..23   the code of each deck position      24      the card marked for discard
//   25..44  five hand cards of each seat        45..56  tricks, last points, points (capped)
//   57..72  known voids, suit by suit           73..93  the hand's played cards
//   94..96  the current trick's cards           97..104 preGame, awaitingHuman,
//           dealComplete, alone, newGame, gameOver, round, bid
//   105..114 the trick: reserved, tricks played, led suit, winning card,
//           best led, winner, trump, best trump, current winner, size
//   115     the computer player's discard suit   116..118 current, maker, dealer
//   119..122 right bower, left bower, up card, dealer's discard
//   123     the target choice (0 five, 1 seven, 2 ten)
#include <cstdint>

#include "games/euchre/EuchreRules.h"
#include "network/SeatPlayers.h"

namespace euchre {

constexpr int kSnapshotSize = 124;
constexpr int kRecordSize = 164;
constexpr int kSaveSize = 164;
constexpr int kMoveDataSize = 24;
constexpr int kRecordReplacement = 12;
constexpr int kRecordMove = 13;
constexpr int kRecordSnapshot = 38;
constexpr int kRecordSortMode = 162;
constexpr int kRecordStick = 163;
constexpr uint8_t kNoReplacement = 255;

struct EuchreMove {
    uint8_t type = MOVE_NONE;
    uint8_t data[kMoveDataSize] = {};   // the move's bytes 1..24

    static EuchreMove Of(uint8_t type, uint8_t first = 0, uint8_t second = 0) {
        EuchreMove m;
        m.type = type;
        m.data[0] = first;
        m.data[1] = second;
        return m;
    }
};

// What the game waits for (from the room script's state); a move of
// another kind is refused. The start of a new game waits for the seating
// or the next hand's seeding, the start of any other hand for the seeding.
enum Awaiting : int {
    AWAIT_ANY = 0,
    AWAIT_SEED,
    AWAIT_DEAL,
    AWAIT_BID,
    AWAIT_DISCARD,
    AWAIT_PLAY,
    AWAIT_NOTHING,
    AWAIT_SETUP,
};

// Who plays each seat by the session, for a seating move.
using SeatPlayers = seats::SeatPlayers;

// The snapshot of a state, with the computer player's discard suit. A
// dealer holding six cards lists the five besides the turned card, which
// the reader gives back to him.
void PackSnapshot(const EuchreState& s, int discardSuit, uint8_t* out);

// Reads a snapshot into a state after checking every byte: codes a
// permutation of the deck, every card in exactly one place (the kitty of
// positions 0..2 in the deck, the turned card 3 on it or taken by the
// dealer, each dealt card in a hand, the played cards, the trick or laid
// away), positions 0..23 or 255, counts, seats, flags and the trick's
// fields in their ranges. The deck order, hands, scores, voids,
// played cards, trick and flags are taken; the options (target, sort mode,
// stick the dealer), positions, kinds and skills of the seats are left to
// the caller. On a refusal nothing changes and why (96 bytes) says what is
// wrong.
bool ReadSnapshot(const uint8_t* in, EuchreState* s, int* discardSuit, char* why);

// The seats of a restored trick: counter-clockwise from the seat before
// current, the lone maker's partner skipped.
void PlaceRestoredTrick(EuchreState* s);

// Bytes 12..163 of a record from the state (bytes 0..11 left alone).
void WriteRecord(const EuchreState& s, int discardSuit, uint8_t replacement, const EuchreMove* move,
                 uint8_t* record);
EuchreMove RecordMove(const uint8_t* record);

// Whether a move can be applied to the state now (every byte in range, the
// bid allowed in its round, the discard held by a dealer of six cards, the
// play held by the current seat and legal); network: a seeding is expected,
// naming the next dealer clockwise once there was one, and a seating keeps
// the seats of players (when given) as the session has them.
bool CheckMove(const EuchreState& s, const EuchreMove& move, bool network, Awaiting awaiting, char* why,
               const SeatPlayers* players = nullptr);

// The comparison of two records that both machines must agree on; seat0Empty:
// the local seat 0 holds no cards.
bool RecordsEqual(const uint8_t* a, const uint8_t* b, bool seat0Empty);

// The session log's text of a move: "NONE", "SEEDAI: seed = %hd", "DEAL:
// card1 = ...", "CHOOSETRUMP: theBid = %hd, alone = %hd.", "DISCARD:
// cardIndex = %hd", "PLAY: cardIndex = %hd".
void DescribeMove(const EuchreMove& move, char* out, int size);

// The saved game's block: the snapshot, sort mode and stick the dealer,
// then the nine flags as 32-bit words.
void PackSaveBlock(const EuchreState& s, int discardSuit, uint8_t* out);
// The block checked whole (the snapshot as ReadSnapshot, the options and
// words in range); nothing changes.
bool CheckSaveBlock(const uint8_t* in, char* why);

}  // namespace euchre
