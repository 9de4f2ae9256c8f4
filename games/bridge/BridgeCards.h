#pragma once
// The smallest bridge values: rank, suit, holding (the ranks held in one
// suit), card and card set. Each is a plain value of one byte (a holding one
// 16-bit word, a card set four holdings), copied freely; every meaningful
// value is a named constant, and a decoder that meets a byte outside its range
// answers with a fixed constant (the suit of the no-card value is spades, its
// rank the ace). The computer player, the scoring and the records depend on
// these encodings and fall-backs, so they never change.
//
//   rank  1 two .. 13 ace
//   suit  0x10 clubs, 0x20 diamonds, 0x30 hearts, 0x40 spades
//   card  suit byte + rank (0x11 two of clubs .. 0x4D ace of spades), 0xFF none
//   holding  bit (rank - 1): the two is bit 0, the ace bit 12
#include <cstdint>

class BridgeStrain;
class BridgeHolding;

class BridgeRank {
public:
    constexpr explicit BridgeRank(uint8_t value) : value_(value) {}

    static const BridgeRank Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace;

    constexpr uint8_t Value() const { return value_; }
    constexpr bool operator==(BridgeRank o) const { return value_ == o.value_; }
    constexpr bool operator!=(BridgeRank o) const { return value_ != o.value_; }
    constexpr bool operator<(BridgeRank o) const { return value_ < o.value_; }
    constexpr bool operator>=(BridgeRank o) const { return value_ >= o.value_; }
    constexpr bool operator>(BridgeRank o) const { return value_ > o.value_; }
    constexpr bool operator<=(BridgeRank o) const { return value_ <= o.value_; }

    // The next higher rank; the ace (and any value outside 1..13) gives the two.
    constexpr BridgeRank Next() const { return BridgeRank(value_ >= 1 && value_ < 13 ? value_ + 1 : 1); }
    // 14 - rank: ace 1, king 2 .. two 13 (the rank code of the card pictures
    // and of the network game's card moves).
    constexpr int Order() const { return 14 - value_; }
    // Order() less the ranks above this one that the holding holds: the
    // rank's place from the top once those are gone.
    int OrderSkipping(BridgeHolding holding) const;

private:
    uint8_t value_;
};

inline constexpr BridgeRank BridgeRank::Two{1};
inline constexpr BridgeRank BridgeRank::Three{2};
inline constexpr BridgeRank BridgeRank::Four{3};
inline constexpr BridgeRank BridgeRank::Five{4};
inline constexpr BridgeRank BridgeRank::Six{5};
inline constexpr BridgeRank BridgeRank::Seven{6};
inline constexpr BridgeRank BridgeRank::Eight{7};
inline constexpr BridgeRank BridgeRank::Nine{8};
inline constexpr BridgeRank BridgeRank::Ten{9};
inline constexpr BridgeRank BridgeRank::Jack{10};
inline constexpr BridgeRank BridgeRank::Queen{11};
inline constexpr BridgeRank BridgeRank::King{12};
inline constexpr BridgeRank BridgeRank::Ace{13};

class BridgeSuit {
public:
    constexpr explicit BridgeSuit(uint8_t value) : value_(value) {}

    static const BridgeSuit Clubs, Diamonds, Hearts, Spades;

    constexpr uint8_t Value() const { return value_; }
    constexpr bool operator==(BridgeSuit o) const { return value_ == o.value_; }
    constexpr bool operator!=(BridgeSuit o) const { return value_ != o.value_; }

    // Sort key for showing a hand: spades 4, hearts 3, diamonds 1, clubs 2,
    // anything else 2 (also the suit code of the card pictures and of the
    // network game's card moves).
    constexpr int DisplayOrder() const {
        return value_ == 0x40 ? 4 : value_ == 0x30 ? 3 : value_ == 0x20 ? 1 : 2;
    }
    // The strain of the same name; no trump for a value that is no suit.
    BridgeStrain Strain() const;

private:
    uint8_t value_;
};

inline constexpr BridgeSuit BridgeSuit::Clubs{0x10};
inline constexpr BridgeSuit BridgeSuit::Diamonds{0x20};
inline constexpr BridgeSuit BridgeSuit::Hearts{0x30};
inline constexpr BridgeSuit BridgeSuit::Spades{0x40};

class BridgeHolding {
public:
    constexpr BridgeHolding() = default;
    constexpr explicit BridgeHolding(uint16_t bits) : bits_(bits) {}

    constexpr uint16_t Bits() const { return bits_; }
    constexpr bool operator==(BridgeHolding o) const { return bits_ == o.bits_; }
    constexpr bool operator!=(BridgeHolding o) const { return bits_ != o.bits_; }

    constexpr BridgeHolding operator|(BridgeHolding o) const { return BridgeHolding(uint16_t(bits_ | o.bits_)); }
    constexpr BridgeHolding& operator|=(BridgeHolding o) { bits_ |= o.bits_; return *this; }
    constexpr BridgeHolding& operator-=(BridgeHolding o) { bits_ &= uint16_t(~o.bits_); return *this; }
    constexpr void Clear() { bits_ = 0; }
    constexpr void Fill() { bits_ = 0x1FFF; }
    constexpr void Add(BridgeRank r) { bits_ |= Bit(r); }
    constexpr void Remove(BridgeRank r) { bits_ &= uint16_t(~Bit(r)); }
    constexpr bool Has(BridgeRank r) const { return (bits_ & Bit(r)) != 0; }
    constexpr bool IsEmpty() const { return bits_ == 0; }
    // Ranks held among bits 0..12.
    int Count() const;
    // The highest rank held; the two when empty.
    BridgeRank Highest() const;
    // The lowest rank held; the ace when empty.
    BridgeRank Lowest() const;

private:
    static constexpr uint16_t Bit(BridgeRank r) {
        return r.Value() >= 1 && r.Value() <= 16 ? uint16_t(1u << (r.Value() - 1)) : uint16_t(0);
    }
    uint16_t bits_ = 0;
};

class BridgeCard {
public:
    // No card (0xFF).
    constexpr BridgeCard() = default;
    constexpr BridgeCard(BridgeRank rank, BridgeSuit suit) : value_(uint8_t(suit.Value() + rank.Value())) {}
    constexpr explicit BridgeCard(uint8_t value) : value_(value) {}

    static constexpr uint8_t kNone = 0xFF;

    constexpr uint8_t Value() const { return value_; }
    constexpr bool IsNone() const { return value_ == kNone; }
    // The suit of the high nibble; spades when that is no suit (the no-card
    // value included).
    constexpr BridgeSuit Suit() const {
        const uint8_t s = value_ & 0xF0;
        return s >= 0x10 && s <= 0x40 ? BridgeSuit(s) : BridgeSuit::Spades;
    }
    // The rank of the low nibble; the ace when it is outside 1..13.
    constexpr BridgeRank Rank() const {
        const uint8_t r = value_ & 0x0F;
        return r >= 1 && r <= 13 ? BridgeRank(r) : BridgeRank::Ace;
    }
    constexpr bool operator==(BridgeCard o) const { return value_ == o.value_; }
    constexpr bool operator!=(BridgeCard o) const { return value_ != o.value_; }

private:
    uint8_t value_ = kNone;
};

// Four holdings, spades, hearts, diamonds and clubs. New: empty.
class BridgeCardSet {
public:
    constexpr BridgeCardSet() = default;

    BridgeCardSet& operator|=(const BridgeCardSet& o);
    BridgeCardSet& operator-=(const BridgeCardSet& o);
    bool operator==(const BridgeCardSet& o) const;
    bool operator!=(const BridgeCardSet& o) const { return !(*this == o); }
    void Clear();
    void Fill();
    // Adds the card by its Rank() and Suit() (the no-card value adds the ace
    // of spades).
    void Add(BridgeCard card);
    // The suit's holding; a value that is no suit gives clubs.
    BridgeHolding Holding(BridgeSuit suit) const { return holdings_[Index(suit)]; }
    BridgeHolding& Holding(BridgeSuit suit) { return holdings_[Index(suit)]; }
    bool Has(BridgeCard card) const { return Holding(card.Suit()).Has(card.Rank()); }
    int Count() const;

private:
    static constexpr int Index(BridgeSuit s) {
        return s == BridgeSuit::Spades ? 0 : s == BridgeSuit::Hearts ? 1 : s == BridgeSuit::Diamonds ? 2 : 3;
    }
    BridgeHolding holdings_[4];
};

// Short names for logs and remarks: "2".."9", "T", "J", "Q", "K", "A" and
// "S", "H", "D", "C". Out of range: "?".
char BridgeRankLetter(BridgeRank rank);
char BridgeSuitLetter(BridgeSuit suit);
