#pragma once
// The bridge move and the bridge state record of network games, and the
// small codes they carry in place of the game's own values.
//
// Move (24 bytes; bytes a type does not name are 0):
//   0      type: 0x5B SEEDAI, 0x5C DEAL, 0x5D BID, 0x5E PLAY, 0 none
//   SEEDAI 11-13 computer characters of the computer seats, 14 the first
//          replacement character, 15-18 the seat codes of players 0-3,
//          19 scoring (1 four-deal), 20 first dealer (0 North .. 3 West)
//   DEAL   4-7 the deal seed, little-endian
//   BID    8 the bid code
//   PLAY   9 the rank code, 10 the suit code
//
// State record (160 bytes): 0-12 the session's header (12 the replacement
// character, 255 without a session), 16-39 a move, 40 the dealer's seat
// code (255: no deal yet, and nothing follows), 41 auction complete, 42
// doubling code, 43 level, 44 strain code, 45 declarer's seat code (4: no
// contract), 46 trick being played, 47-158 four 28-byte player blocks (+0
// seat code, +1 kind, +2..+14 rank codes, +15..+27 suit codes of the held
// cards in display order, 0 after the last).
//
// Codes: rank code 14 - rank (1 ace .. 13 two); suit code 1 diamonds, 2
// clubs, 3 hearts, 4 spades; seat code 0 South, 1 West, 2 North, 3 East
// (seats 2, 1, 4, 3); strain code 1 diamonds, 2 clubs, 3 hearts, 4 spades,
// 5 no trump; doubling code 0 none, 1 undoubled, 2 doubled, 3 redoubled;
// bid code 0 pass, 1 double, 2 redouble, 3 + 5 x (level - 1) + strain place
// (clubs 0 .. no trump 4) for a bid.
#include <cstdint>

#include "games/bridge/DealHistory.h"

constexpr int kBridgeMoveSize = 24;
constexpr int kBridgeStateSize = 160;
constexpr int kBridgeStateMove = 16;
constexpr int kBridgeStateSnapshot = 40;
constexpr int kBridgePlayerBlock = 28;
constexpr int kBridgeComputerCharacters = 10;

enum BridgeMoveType : uint8_t {
    kBridgeMoveNone = 0,
    kBridgeMoveSeedAI = 0x5B,
    kBridgeMoveDeal = 0x5C,
    kBridgeMoveBid = 0x5D,
    kBridgeMovePlay = 0x5E,
};

struct BridgeMove {
    uint8_t bytes[kBridgeMoveSize] = {};

    uint8_t Type() const { return bytes[0]; }
    int32_t Seed() const;
    int BidCode() const { return int8_t(bytes[8]); }
    int RankCode() const { return int8_t(bytes[9]); }
    int SuitCode() const { return int8_t(bytes[10]); }

    static BridgeMove Deal(int32_t seed);
    static BridgeMove Bid(int bidCode);
    static BridgeMove Play(int rankCode, int suitCode);
    // characters: three for the computer seats and the first replacement;
    // seatCodes: of players 0..3.
    static BridgeMove SeedAI(const uint8_t characters[4], const uint8_t seatCodes[4], uint8_t scoring,
                             uint8_t firstDealer);
};

// ---- codes ----
int BridgeBidCode(BridgeCall call);
// The call of a bid code; the no-call value outside 0..37.
BridgeCall BridgeCallOfBidCode(int code);
inline int BridgeRankCode(BridgeCard card) { return card.Rank().Order(); }
inline int BridgeSuitCode(BridgeCard card) { return card.Suit().DisplayOrder(); }
// The card of the sprites' codes: suit codes 4, 3, 1 spades, hearts,
// diamonds, any other clubs; a rank code outside 1..13 the two.
BridgeCard BridgeCardOfCodes(int rankCode, int suitCode);
// Both codes name a card (1..13 and 1..4).
bool BridgeCodesAreCard(int rankCode, int suitCode);
// 0 South, 1 West, 2 North, 3 East.
int BridgeNetSeatCode(BridgeSeat seat);
BridgeSeat BridgeSeatOfNetCode(int code);
int BridgeStrainCode(BridgeStrain strain);
// "A", "K", "Q", "J" or the number, then "D", "C", "H" or "S" (out holds 8).
void BridgeCardText(int rankCode, int suitCode, char* out);

// ---- the state record ----
// What the record says of one player: its seat, kind and held cards.
struct BridgeNetPlayer {
    uint8_t seatCode = 0;
    uint8_t kind = 0;
    uint8_t ranks[13] = {};
    uint8_t suits[13] = {};
};

// Bytes 12, 16 and 40-159 from the history and the players.
void WriteBridgeSnapshot(const DealHistory& history, const BridgeNetPlayer players[4], uint8_t replacement,
                         uint8_t* record);
// 1 when the two snapshots agree (the hands compared as sets), else 0.
int CompareBridgeSnapshots(const uint8_t* a, const uint8_t* b);
// The log text of a move ("NONE", "DEAL: seed = 7", "BID: SOUTH: 7" ...).
void DescribeBridgeMove(const BridgeMove& move, const char* positionName, char* out, int size);

// ---- moves from other machines ----
// Whether a received move may be applied now: SEEDAI only before the set-up,
// its characters in range and distinct and its seat codes a permutation;
// DEAL only while a deal is awaited; BID a code 0..37 that is legal while
// the auction is open; PLAY a card the seat to play holds and may play. The
// sender is checked by the caller. why gets the reason (96 bytes).
bool CheckReceivedBridgeMove(const BridgeMove& move, const DealHistory& history, bool setUp, int computerSeats,
                             char* why);
