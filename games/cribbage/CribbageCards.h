#pragma once
// Every code of Cribbage in one place: the card byte (rank | suit << 4, ranks
// 1 ace to 13 king, suits the rows of the card-face set: 0 spades, 1 clubs,
// 2 diamonds, 3 hearts), count values, the deck as it is built, and the
// texts of cards.
#include <cstdint>

#include "table/CardCode.h"

class Random;

namespace crib {

constexpr int kGameNumber = 1;
constexpr int kSeats = 2;
constexpr int kDeckSize = 52;
constexpr int kDealt = 6;
constexpr int kKept = 4;
constexpr int kShowCards = 5;
constexpr int kGameHole = 121;
constexpr int kMatchWins = 7;
// A deck position, hand index or rank byte that holds nothing.
constexpr uint8_t kNone = 255;

enum : int { ACE = 1, JACK = 11, KING = 13 };

constexpr uint8_t CardCode(int rank, int suit) { return ZevraCardCode::Of(rank, suit).value; }
constexpr int CardRank(uint8_t code) { return code & 15; }
constexpr int CardSuit(uint8_t code) { return code >> 4 & 15; }
constexpr bool IsCard(uint8_t code) { return CardRank(code) >= 1 && CardRank(code) <= 13 && CardSuit(code) <= 3; }
// The rank, 10 for the court cards.
constexpr int CountValue(int rank) { return rank > 10 ? 10 : rank; }
constexpr int CardValue(uint8_t code) { return CountValue(CardRank(code)); }

// The deck as it is built, each card put in front: index 0 the king of
// hearts, index 51 the ace of spades.
void BuiltDeck(uint8_t deck[kDeckSize]);
// The 52 codes each once.
bool IsPermutation(const uint8_t deck[kDeckSize]);
// Five passes over the deck; in each, every position in order swaps with one
// drawn below 51 (the deck's shuffle over its list of cards).
void ShuffleCodes(uint8_t deck[kDeckSize], Random& random);

// "A", "2".."10", "J", "Q", "K" and "S", "C", "D" or "H": "JH", "10S" (at
// least 4 bytes). Anything else prints as "??".
void CardText(uint8_t code, char* out);
// The code of a text as CardText writes it; kNone when it names no card.
uint8_t ParseCard(const char* text);

}  // namespace crib
