#pragma once
// The poker table's card values: a rank index (deuce 0 to ace 12) and a suit
// in the high nibble (clubs 0x10 to spades 0x40) add up to one code byte.
// Every code conversion of the poker game lives here.
#include <cstdint>

constexpr uint8_t kNoPokerCard = 255;
constexpr int kPokerDeckSize = 52;

class PokerRank {
public:
    enum : uint8_t {
        Deuce = 0, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace
    };
    constexpr PokerRank(uint8_t index = Deuce) : index_(index) {}
    constexpr uint8_t Index() const { return index_; }
    constexpr bool operator==(const PokerRank& other) const { return index_ == other.index_; }
    // The rank as a value that compares in poker order: deuce 2 to king 13,
    // the ace 14 (high) or 1 (low).
    constexpr uint8_t HighValue() const { return index_ == Ace ? 14 : static_cast<uint8_t>(index_ + 2); }
    constexpr uint8_t LowValue() const { return index_ == Ace ? 1 : static_cast<uint8_t>(index_ + 2); }

private:
    uint8_t index_;
};

class PokerSuit {
public:
    enum : uint8_t { Clubs = 0x10, Diamonds = 0x20, Hearts = 0x30, Spades = 0x40 };
    constexpr PokerSuit(uint8_t value = Clubs) : value_(value) {}
    constexpr uint8_t Value() const { return value_; }
    constexpr bool operator==(const PokerSuit& other) const { return value_ == other.value_; }

private:
    uint8_t value_;
};

// A card as a plain value (the table's pictures are kept apart).
class PokerCard {
public:
    constexpr PokerCard() = default;
    constexpr PokerCard(PokerRank rank, PokerSuit suit)
        : code_(static_cast<uint8_t>(suit.Value() + rank.Index())) {}
    static constexpr PokerCard FromCode(uint8_t code) {
        PokerCard c;
        c.code_ = code;
        return c;
    }
    constexpr PokerRank GetRank() const { return PokerRank(static_cast<uint8_t>(code_ & 0x0F)); }
    constexpr PokerSuit GetSuit() const { return PokerSuit(static_cast<uint8_t>(code_ & 0xF0)); }
    constexpr uint8_t GetCode() const { return code_; }
    constexpr bool operator==(const PokerCard& other) const { return code_ == other.code_; }

private:
    uint8_t code_ = kNoPokerCard;
};

namespace poker {

// Whether a byte is one of the 52 card codes.
constexpr bool IsCardCode(uint8_t code) {
    return code >= 0x10 && code <= 0x4C && (code & 0x0F) <= 12;
}
// Row of a suit in a card-face set: spades 0, clubs 1, diamonds 2, hearts 3.
int FaceRow(uint8_t code);
// Column of a rank in a card-face set: the ace 0, then deuce 1 to king 12.
int FaceColumn(uint8_t code);
// The picture of a card in the card-face set starting at base.
int FacePicture(int base, uint8_t code);
// A short name for logs: "AS", "TD", "2C" ("--" for anything else).
const char* CardName(uint8_t code);

}  // namespace poker
