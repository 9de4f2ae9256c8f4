#pragma once
// Gin Rummy's card byte and what the game writes of a card: rank | suit << 4
// with ranks 1 (ace, always low) to 13 and suits 0 spades, 1 clubs,
// 2 diamonds, 3 hearts (the rows of the card-face set, so the byte is the
// table's ZevraCardCode); 255 is "no card" in records.
#include <cstdint>

namespace gin {

enum Suit : int { SPADES = 0, CLUBS = 1, DIAMONDS = 2, HEARTS = 3 };

constexpr int kDeckSize = 52;
constexpr int kSuits = 4;
constexpr int kRanks = 13;
constexpr uint8_t kNoCard = 255;

constexpr uint8_t CardCode(int rank, int suit) { return static_cast<uint8_t>((rank & 15) | (suit & 15) << 4); }
constexpr int RankOf(uint8_t code) { return code & 15; }
constexpr int SuitOf(uint8_t code) { return code >> 4 & 15; }
// Ranks 1..13 and suits 0..3.
constexpr bool IsCardCode(uint8_t code) { return RankOf(code) >= 1 && RankOf(code) <= 13 && SuitOf(code) <= 3; }
// Ace 1, two to ten their rank, the courts 10.
constexpr int CardValue(int rank) { return rank < 10 ? rank : 10; }
constexpr int CodeValue(uint8_t code) { return CardValue(RankOf(code)); }

// 'S', 'C', 'D', 'H' ('?' for another suit).
char SuitLetter(int suit);
// "01".."10", "Ja", "Qu", "Ki" ("??" for another rank).
const char* RankName(int rank);
// "Sp", "Cl", "Di", "He" ("??" for another suit).
const char* SuitName(int suit);
// The up card's rank in the standings title: "?" for -1, "10", else the
// letter of "A23456789TJQK" (out holds 3).
void UpCardRankText(int rank, char* out);
// "QS", "10H", "AC" (out holds 4; "??" for no card).
void CardName(uint8_t code, char* out);

}  // namespace gin
