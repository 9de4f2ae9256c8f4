#pragma once
// The one-byte values of the auction: level, strain, bid, call kind, call,
// doubling state and contract. The bytes add up and mask apart:
//
//   level     0x10 one .. 0x70 seven
//   strain    1 clubs, 2 diamonds, 3 hearts, 4 spades, 5 no trump
//   bid       level + strain (0x11 one club .. 0x75 seven no trump), 0xFF none;
//             the byte order of bids is the order of the auction
//   call      a bid byte, 0xB0 pass, 0xC0 double, 0xD0 redouble, 0xFF none
//   doubling  0x88 undoubled, 0x08 doubled, 0x80 redoubled, 0 no contract
//   contract  doubling + bid (three no trump undoubled 0xBD, four spades
//             doubled 0x4C), 0 no contract
//
// The decoders' fall-backs differ from type to type and callers rely on
// them: the bid of a pass call, and of no contract, is seven no trump.
#include <cstdint>

#include "games/bridge/BridgeCards.h"

class BridgeLevel {
public:
    constexpr explicit BridgeLevel(uint8_t value) : value_(value) {}

    static const BridgeLevel One, Two, Three, Four, Five, Six, Seven;

    constexpr uint8_t Value() const { return value_; }
    constexpr bool operator==(BridgeLevel o) const { return value_ == o.value_; }
    constexpr bool operator!=(BridgeLevel o) const { return value_ != o.value_; }
    constexpr bool operator>(BridgeLevel o) const { return value_ > o.value_; }
    constexpr bool operator<(BridgeLevel o) const { return value_ < o.value_; }
    constexpr bool operator<=(BridgeLevel o) const { return value_ <= o.value_; }
    constexpr bool operator>=(BridgeLevel o) const { return value_ >= o.value_; }
    // 1..6 for the levels one to six; any other byte (seven included) 7.
    constexpr int Number() const {
        return (value_ & 0x0F) == 0 && value_ >= 0x10 && value_ <= 0x60 ? value_ >> 4 : 7;
    }

private:
    uint8_t value_;
};

inline constexpr BridgeLevel BridgeLevel::One{0x10};
inline constexpr BridgeLevel BridgeLevel::Two{0x20};
inline constexpr BridgeLevel BridgeLevel::Three{0x30};
inline constexpr BridgeLevel BridgeLevel::Four{0x40};
inline constexpr BridgeLevel BridgeLevel::Five{0x50};
inline constexpr BridgeLevel BridgeLevel::Six{0x60};
inline constexpr BridgeLevel BridgeLevel::Seven{0x70};

class BridgeStrain {
public:
    constexpr explicit BridgeStrain(uint8_t value) : value_(value) {}

    static const BridgeStrain Clubs, Diamonds, Hearts, Spades, NoTrump;

    constexpr uint8_t Value() const { return value_; }
    constexpr bool operator==(BridgeStrain o) const { return value_ == o.value_; }
    constexpr bool operator!=(BridgeStrain o) const { return value_ != o.value_; }
    // The suit of a suit strain; clubs for no trump and any other value.
    constexpr BridgeSuit Suit() const {
        return value_ >= 1 && value_ <= 4 ? BridgeSuit(uint8_t(value_ << 4)) : BridgeSuit::Clubs;
    }
    // No trump 5, spades 4, hearts 3, diamonds 2, anything else 1.
    constexpr int Number() const { return value_ >= 2 && value_ <= 5 ? value_ : 1; }

private:
    uint8_t value_;
};

inline constexpr BridgeStrain BridgeStrain::Clubs{1};
inline constexpr BridgeStrain BridgeStrain::Diamonds{2};
inline constexpr BridgeStrain BridgeStrain::Hearts{3};
inline constexpr BridgeStrain BridgeStrain::Spades{4};
inline constexpr BridgeStrain BridgeStrain::NoTrump{5};

class BridgeBid {
public:
    // No bid (0xFF).
    constexpr BridgeBid() = default;
    constexpr BridgeBid(BridgeLevel level, BridgeStrain strain) : value_(uint8_t(level.Value() + strain.Value())) {}
    constexpr explicit BridgeBid(uint8_t value) : value_(value) {}

    static constexpr uint8_t kNone = 0xFF;

    constexpr uint8_t Value() const { return value_; }
    // The level of the high nibble; one when that is no level.
    constexpr BridgeLevel Level() const {
        const uint8_t l = value_ & 0xF0;
        return l >= 0x10 && l <= 0x70 ? BridgeLevel(l) : BridgeLevel::One;
    }
    // The strain of the low nibble; clubs when that is no strain.
    constexpr BridgeStrain Strain() const {
        const uint8_t s = value_ & 0x0F;
        return s >= 1 && s <= 5 ? BridgeStrain(s) : BridgeStrain::Clubs;
    }
    constexpr bool operator==(BridgeBid o) const { return value_ == o.value_; }
    constexpr bool operator!=(BridgeBid o) const { return value_ != o.value_; }
    constexpr bool operator>=(BridgeBid o) const { return value_ >= o.value_; }
    constexpr bool operator>(BridgeBid o) const { return value_ > o.value_; }
    constexpr bool operator<(BridgeBid o) const { return value_ < o.value_; }
    constexpr bool operator<=(BridgeBid o) const { return value_ <= o.value_; }

private:
    uint8_t value_ = kNone;
};

class BridgeCallKind {
public:
    constexpr explicit BridgeCallKind(uint8_t value) : value_(value) {}

    static const BridgeCallKind Pass, Double, Redouble, Bid;

    constexpr uint8_t Value() const { return value_; }
    constexpr bool operator==(BridgeCallKind o) const { return value_ == o.value_; }
    constexpr bool operator!=(BridgeCallKind o) const { return value_ != o.value_; }

private:
    uint8_t value_;
};

inline constexpr BridgeCallKind BridgeCallKind::Pass{0xB0};
inline constexpr BridgeCallKind BridgeCallKind::Double{0xC0};
inline constexpr BridgeCallKind BridgeCallKind::Redouble{0xD0};
inline constexpr BridgeCallKind BridgeCallKind::Bid{0xE0};

// Level from a high nibble 0x10..0x60, else seven; strain from a low nibble
// 1..5, else no trump: the bid decoding of calls and contracts.
constexpr BridgeBid BridgeBidOfNibbles(uint8_t levelBits, uint8_t strainBits) {
    const uint8_t level = levelBits >= 0x10 && levelBits <= 0x60 ? levelBits : 0x70;
    const uint8_t strain = strainBits >= 1 && strainBits <= 5 ? strainBits : 5;
    return BridgeBid(uint8_t(level + strain));
}

class BridgeCall {
public:
    // No call (0xFF).
    constexpr BridgeCall() = default;
    constexpr BridgeCall(BridgeCallKind kind) : value_(kind.Value()) {}
    constexpr BridgeCall(BridgeBid bid) : value_(bid.Value()) {}
    constexpr explicit BridgeCall(uint8_t value) : value_(value) {}

    static constexpr uint8_t kNone = 0xFF;

    constexpr uint8_t Value() const { return value_; }
    constexpr bool IsNone() const { return value_ == kNone; }
    // Pass, double or redouble for 0xB0, 0xC0, 0xD0; a bid for every other
    // byte, the no-call value included.
    constexpr BridgeCallKind Kind() const {
        return value_ == 0xB0 || value_ == 0xC0 || value_ == 0xD0 ? BridgeCallKind(value_) : BridgeCallKind::Bid;
    }
    constexpr bool IsBid() const { return Kind() == BridgeCallKind::Bid; }
    constexpr BridgeBid Bid() const { return BridgeBidOfNibbles(value_ & 0xF0, value_ & 0x0F); }
    constexpr bool operator==(BridgeCall o) const { return value_ == o.value_; }
    constexpr bool operator!=(BridgeCall o) const { return value_ != o.value_; }

private:
    uint8_t value_ = kNone;
};

class BridgeDoubling {
public:
    constexpr explicit BridgeDoubling(uint8_t value) : value_(value) {}

    static const BridgeDoubling None, Undoubled, Doubled, Redoubled;

    constexpr uint8_t Value() const { return value_; }
    constexpr bool operator==(BridgeDoubling o) const { return value_ == o.value_; }
    constexpr bool operator!=(BridgeDoubling o) const { return value_ != o.value_; }

private:
    uint8_t value_;
};

inline constexpr BridgeDoubling BridgeDoubling::None{0x00};
inline constexpr BridgeDoubling BridgeDoubling::Undoubled{0x88};
inline constexpr BridgeDoubling BridgeDoubling::Doubled{0x08};
inline constexpr BridgeDoubling BridgeDoubling::Redoubled{0x80};

class BridgeContract {
public:
    // No contract (0).
    constexpr BridgeContract() = default;
    constexpr explicit BridgeContract(uint8_t value) : value_(value) {}

    constexpr uint8_t Value() const { return value_; }
    constexpr void Clear() { value_ = 0; }
    constexpr void Set(BridgeDoubling doubling, BridgeBid bid) { value_ = uint8_t(doubling.Value() + bid.Value()); }
    constexpr BridgeDoubling Doubling() const { return BridgeDoubling(value_ & 0x88); }
    constexpr bool IsNone() const { return Doubling() == BridgeDoubling::None; }
    // Level from the bits 0x70 (0 and 0x70 give seven), strain from 0x07.
    constexpr BridgeBid Bid() const { return BridgeBidOfNibbles(value_ & 0x70, value_ & 0x07); }
    constexpr bool operator==(BridgeContract o) const { return value_ == o.value_; }
    constexpr bool operator!=(BridgeContract o) const { return value_ != o.value_; }

private:
    uint8_t value_ = 0;
};

// "1C".."7NT", "Pass", "Dbl", "Rdbl"; "-" for no call (out holds 8).
void BridgeCallText(BridgeCall call, char* out);
