#pragma once
// The 244-byte Gin Rummy record: the state snapshot sent with every move
// over the network, kept as a saved game's data, and the moves it carries.
// Integers are little-endian; signed bytes; 255 (-1) is "none".
//
//   0..12    the session header (12: the replacing character, 255 none)
//   13       move type: 0 none, '_' settings, '`' deal, 'a' pass,
//            'b' get a card, 'c' discard
//   14..65   deal: the 52 card codes in deck order
//   66       settings: game type; 67 get: 0 the pile, 1 the stock;
//   68, 69   discard: the card's code and the knock flag
//   70..74   flow state, may take discard, current seat, dealer, deck top
//   75..126  the card code at each deck position
//   127..178 the pile, top first, as deck positions
//   179..181 the up card's position, rank and suit
//   182..188 game type, match type, games, -, target (16-bit), manual sort
//   190, 216 the two seat blocks of 26 bytes: 0 computer, 2 game score,
//            4 hand wins, 6 passed, 8 game total, 10 match total, 12 game
//            wins (16-bit each), 14..24 the hand as deck positions
#include <cstdint>

#include "games/gin/GinState.h"

namespace gin {

constexpr int kRecordSize = 244;
constexpr int kRecordReplacement = 12;
constexpr int kRecordMove = 13;
constexpr int kMoveDataSize = 56;
constexpr int kRecordSeats = 190;
constexpr int kSeatBlockSize = 26;
constexpr uint8_t kNoNetworkReplacement = 255;

enum MoveType : uint8_t {
    MOVE_NONE = 0,
    MOVE_SETTINGS = '_',
    MOVE_DEAL = '`',
    MOVE_PASS = 'a',
    MOVE_GETCARD = 'b',
    MOVE_DISCARD = 'c',
};
enum CardSource : int { FROM_PILE = 0, FROM_STOCK = 1 };

struct GinMove {
    uint8_t type = MOVE_NONE;
    // Bytes 14 to 69 of the record.
    uint8_t data[kMoveDataSize] = {};

    static GinMove Settings(int gameType);
    static GinMove Deal(const uint8_t* codes);
    static GinMove Pass();
    static GinMove GetCard(int source);
    static GinMove Discard(uint8_t code, bool knock);
    int GameType() const { return static_cast<int8_t>(data[52]); }
    int Source() const { return data[53]; }
    uint8_t Code() const { return data[54]; }
    bool Knock() const { return data[55] != 0; }
};

GinMove RecordMove(const uint8_t* record);
void PutMove(const GinMove& move, uint8_t* record);

// Bytes 70 to 243 from the state (the bytes not written are zeros).
void WriteState(const GinState& state, uint8_t* record);
// Every byte of a snapshot checked before anything is used: the flow
// state 0-4, seats 0-1, the deck codes the 52 cards, every position 0-51
// or 255 and each card in one place only (stock, pile, hands), hands and
// pile within their arrays with the 11-card hand the current one, the up
// card the pile's top, the options and scores in range. why (96 bytes)
// says what is wrong.
bool CheckState(const uint8_t* record, char* why);
// The snapshot into the state (checked first): the deck, stock, pile,
// hands, flow, seats' scores and the options in the record. The hands'
// order follows the record (sorted when the seat's hand is not kept in
// the player's order).
void ReadState(const uint8_t* record, GinState* state);
// The saved options of a snapshot.
Options RecordOptions(const uint8_t* record);
// A received move that the state can take now: settings of type 1-2 (1 in
// a network game) as a match begins, before its first deal; a deal of the
// 52 cards in flow state 0 after the match's settings; a pass in the offer;
// a card from the pile or the stock (not the stock in the offer) to a hand
// of 10 cards; a discard of a card of the 11-card hand, in a network game
// with a knock only when the ten cards kept are within the knock limit.
// Unused bytes 0; a record without a move (type 0) is no move.
bool CheckMove(const GinState& state, const GinMove& move, char* why);
// Equal for the session: flow, current seat, dealer, deck top, up card and
// the match's options (not the manual sorting); with the first record's flow
// state not 0 also the deck, the pile and the up card's rank and suit; the
// seats' computer flags, scores, hand wins, passed flags, game totals, match
// totals, game wins and cards (in any order).
bool StatesEqual(const uint8_t* a, const uint8_t* b);
// "NONE", "GMG_SETTINGS: gameType = %hd", "DEAL: ..." with the first four
// deck codes, "PASS: ", "GMG_GETCARD: ", "GMG_DISCARD: " (followed by the
// source or the card).
void DescribeMove(const GinMove& move, char* out, int size);

}  // namespace gin
