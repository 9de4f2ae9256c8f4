#pragma once
// The two card bytes of the table. A ZevraCard packs itself as rank | row << 4
// with ranks 1..13 (14 an ace that ranks high) and the row of the card-face
// set (0 spades, 1 clubs, 2 diamonds, 3 hearts). Hearts and Spades keep their
// cards, moves and saved games as rank | suit << 4 with ranks 2..14 and suits
// 1 diamonds, 2 clubs, 3 hearts, 4 spades. The two are separate types so that
// one is never read as the other; converting is explicit and happens here.
#include <cstdint>

// Rows of a card-face set.
enum FaceRow : int { ROW_SPADES = 0, ROW_CLUBS = 1, ROW_DIAMONDS = 2, ROW_HEARTS = 3 };

// Suits of the Hearts and Spades card byte.
enum TrickSuit : int { SUIT_DIAMONDS = 1, SUIT_CLUBS = 2, SUIT_HEARTS = 3, SUIT_SPADES = 4 };

// The default card-face set and the other three, and the default card back.
constexpr int kFacesRegularSmall = 2800;
constexpr int kFacesRegularLarge = 27023;
constexpr int kFacesDesigner = 27075;
constexpr int kFacesSpaceBlue = 27127;
constexpr int kDefaultCardBack = 27001;

struct ZevraCardCode {
    uint8_t value = 0;

    constexpr ZevraCardCode() = default;
    constexpr explicit ZevraCardCode(uint8_t byte) : value(byte) {}
    static constexpr ZevraCardCode Of(int rank, int row) {
        return ZevraCardCode(static_cast<uint8_t>((rank & 15) | (row & 15) << 4));
    }
    constexpr int Rank() const { return value & 15; }
    constexpr int Row() const { return value >> 4 & 15; }
    constexpr bool operator==(const ZevraCardCode&) const = default;
};

struct TrickCardCode {
    uint8_t value = 0;

    constexpr TrickCardCode() = default;
    constexpr explicit TrickCardCode(uint8_t byte) : value(byte) {}
    static constexpr TrickCardCode Of(int rank, int suit) {
        return TrickCardCode(static_cast<uint8_t>((rank & 15) | (suit & 15) << 4));
    }
    constexpr int Rank() const { return value & 15; }
    constexpr int Suit() const { return value >> 4 & 15; }
    // Ranks 2..14 and suits 1..4.
    constexpr bool IsValid() const { return Rank() >= 2 && Rank() <= 14 && Suit() >= 1 && Suit() <= 4; }
    constexpr bool operator==(const TrickCardCode&) const = default;
};

// Face-set row of a Hearts/Spades suit, -1 for a suit outside 1..4.
int RowOfTrickSuit(int suit);
// Hearts/Spades suit of a face-set row, 0 for a row outside 0..3.
int TrickSuitOfRow(int row);

// The ace keeps ranking high (14); a ZevraCard ace of rank 1 becomes 14.
ZevraCardCode ToZevraCode(TrickCardCode code);
TrickCardCode ToTrickCode(ZevraCardCode code);

// The face picture of a card: base + row * 13 + (rank - 1), a rank of 14
// taking the ace's picture. Out-of-range cards give numbers outside the set.
int FacePicture(int faceBase, int row, int rank);
int FacePicture(int faceBase, ZevraCardCode code);
int FacePicture(int faceBase, TrickCardCode code);

// "2".."10", "J", "Q", "K", "A", then "D", "C", "H" or "S": "QS", "10H" (out
// holds 4). Out-of-range ranks print as numbers, suits as "?".
void TrickCardName(TrickCardCode code, char* out);
// "SOUTH", "WEST", "NORTH", "EAST" for positions 0-3; "Error" for any other.
const char* SeatPositionName(int position);
