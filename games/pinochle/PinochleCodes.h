#pragma once
// Every number conversion of Pinochle in one place: the card byte and card
// power, the suits and positions and their names, the five game types and
// what each sets (seats, deck, target), the meld types with their values and
// descriptions, the move letters and the rows of the card-face set.
#include <cstdint>

namespace pinochle {

// Suits 1..4; 0 is no suit (no trump yet).
enum Suit : int { NO_SUIT = 0, DIAMONDS = 1, CLUBS = 2, HEARTS = 3, SPADES = 4 };
// Ranks: 9, 10, jack 11, queen 12, king 13, ace 14.
enum Rank : int { NINE = 9, TEN = 10, JACK = 11, QUEEN = 12, KING = 13, ACE = 14 };

// Card byte: rank in the low four bits, suit in the next four; 0 no card.
constexpr uint8_t CardCode(int rank, int suit) { return static_cast<uint8_t>((rank & 15) | (suit & 15) << 4); }
constexpr int CodeRank(uint8_t code) { return code & 15; }
constexpr int CodeSuit(uint8_t code) { return code >> 4 & 15; }

// Power inside a suit: ace 6, ten 5, king 4, queen 3, jack 2, nine 1, else 0.
constexpr int Power(int rank) {
    return rank == ACE ? 6 : rank == TEN ? 5 : rank == KING ? 4 : rank == QUEEN ? 3 : rank == JACK ? 2 : rank == NINE ? 1 : 0;
}
// The rank of a power (0 for none).
constexpr int RankOfPower(int power) {
    return power == 6 ? ACE : power == 5 ? TEN : power == 4 ? KING : power == 3 ? QUEEN : power == 2 ? JACK : power == 1 ? NINE : 0;
}
// Kings, tens and aces: the cards that count in tricks.
constexpr bool IsCounterRank(int rank) { return Power(rank) > 3; }

// The five game types.
enum GameType : int {
    PGT_TEAMAUCTION = 1,
    PGT_DOUBLEPACK = 2,
    PGT_TEAMPINOCHLE = 3,
    PGT_FOURHANDPINOCHLE = 4,
    PGT_TWOHANDPINOCHLE = 5,
};
constexpr bool IsGameType(int type) { return type >= PGT_TEAMAUCTION && type <= PGT_TWOHANDPINOCHLE; }
// 4 seats, 2 in Two-Hand; 0 outside 1..5.
constexpr int SeatCount(int type) { return !IsGameType(type) ? 0 : type == PGT_TWOHANDPINOCHLE ? 2 : 4; }
constexpr int CardsPerHand(int type) { return !IsGameType(type) ? 0 : type == PGT_DOUBLEPACK ? 20 : 12; }
constexpr int DeckSize(int type) { return !IsGameType(type) ? 0 : type == PGT_DOUBLEPACK ? 80 : 48; }
constexpr bool IsAuctionType(int type) { return type == PGT_TEAMAUCTION || type == PGT_DOUBLEPACK; }
// Team Auction, Double Pack and Team Pinochle: positions 0+2 against 1+3.
constexpr bool IsPartnershipType(int type) { return type >= PGT_TEAMAUCTION && type <= PGT_TEAMPINOCHLE; }
// The score that ends a game.
constexpr int TargetScore(int type) { return type == PGT_DOUBLEPACK ? 3550 : 1000; }
// The bid to beat before anyone bids; -1 without an auction.
constexpr int OpeningHighBid(int type) { return type == PGT_TEAMAUCTION ? 90 : type == PGT_DOUBLEPACK ? 490 : -1; }
// The cards of every suit in the deck: two copies of 9..ace, or four of
// 10..ace in Double Pack.
constexpr int Copies(int type) { return type == PGT_DOUBLEPACK ? 4 : 2; }
constexpr int LowestRank(int type) { return type == PGT_DOUBLEPACK ? TEN : NINE; }
constexpr bool IsCardCode(uint8_t code, int type) {
    return CodeSuit(code) >= DIAMONDS && CodeSuit(code) <= SPADES && CodeRank(code) >= LowestRank(type) &&
           CodeRank(code) <= ACE;
}

// "No suit", "Diamonds", "Clubs", "Hearts", "Spades" ("No suit" outside 1..4).
const char* SuitName(int suit);
// "diamonds" .. "spades" for the trump line of a seat.
const char* SuitWord(int suit);
// "ILLEGAL GAME TYPE!" or "PGT_TEAMAUCTION" .. "PGT_TWOHANDPINOCHLE".
const char* GameTypeName(int type);
// Table positions: 0 bottom, 1 left, 2 top, 3 right.
enum Position : int { SOUTH = 0, WEST = 1, NORTH = 2, EAST = 3 };
// "SOUTH", "WEST ", "NORTH", "EAST ", "Error" for anything else.
const char* PositionName(int position);
// " J", " Q", " K", " A" or the rank in "%2hd", then "D", "C", "H" or "S"
// (out holds 8).
void CardName(uint8_t code, char* out);

// Picture of a face: base + row * 13 + (1 for an ace, else the rank) - 1,
// rows spades 0, clubs 1, diamonds 2, hearts 3.
int FacePicture(int faceBase, uint8_t code);

// Move types.
enum MoveType : uint8_t {
    MOVE_NONE = 0,
    GMPI_SETNEXTAI = 'S',
    GMPI_SETTINGS = 'T',
    GMPI_DEAL = 'U',
    GMPI_BID = 'V',
    GMPI_CHOOSETRUMP = 'W',
    GMPI_PASS = 'X',
    GMPI_MELD = 'Y',
    GMPI_PLAY = 'Z',
};
// The move's name ("GMPI_BID" and the like; "NONE" for 0, "UNKNOWN" else).
const char* MoveName(int type);

// Meld types, by the codes of the meld list.
enum MeldType : int {
    MELD_EMPTY = 0,
    MELD_DIX = 1,
    MELD_TRADED_NINE = 2,
    MELD_PINOCHLE = 3,
    MELD_ACES = 4,
    MELD_KINGS = 5,
    MELD_QUEENS = 6,
    MELD_JACKS = 7,
    MELD_MARRIAGE = 8,
    MELD_ROYAL_MARRIAGE = 9,
    MELD_RUN = 10,
    MELD_REDUCED_RUN = 11,
};
constexpr int kMeldTypes = 12;
// Points of a meld of a type and multiplier 1..4 (0 outside the table).
int MeldValue(int type, int multiplier);
// "Double-Pinochle.  300 points!" and the like (out at least 64 bytes).
void DescribeMeld(int type, int multiplier, int suit, char* out, int size);
// The rank that an around of the type is made of (0 for another type).
constexpr int AroundRank(int type) {
    return type == MELD_ACES ? ACE : type == MELD_KINGS ? KING : type == MELD_QUEENS ? QUEEN : type == MELD_JACKS ? JACK : 0;
}

// Rank order of the hands (the game block's offset 0).
constexpr int kBlockRankOrder = 0;
constexpr int kBlockGameType = 4;
constexpr int kBlockGamesPlayed = 8;
constexpr int kBlockVictories = 12;
constexpr int kBlockSize = 16;
// The game type of the block (16-bit), the default type for one that is
// none of the five.
int GameTypeOfBlock(const uint8_t* block);

}  // namespace pinochle
