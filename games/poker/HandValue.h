#pragma once
// The value of a poker hand packed so that two unsigned comparisons order
// any two hands: one byte of category (high nibble) and top rank (low
// nibble), then a word of four kicker ranks, kicker 1 most significant.
#include <cstdint>

// A rank that compares in poker order: 0 none, 1 the ace low, 2 to 13
// deuce to king, 14 the ace high.
using RankValue = uint8_t;

// The rank index (deuce 0 to ace 12) of a rank value; both aces give 12.
constexpr uint8_t RankValueToRank(RankValue v) { return v == 1 ? 12 : static_cast<uint8_t>(v - 2); }

// The kind of hand in the high four bits, weakest first.
using HandCategory = uint8_t;
namespace hand_category {
constexpr HandCategory HighCard = 0x10;
constexpr HandCategory Pair = 0x20;
constexpr HandCategory FourFlush = 0x30;
constexpr HandCategory TwoPair = 0x40;
constexpr HandCategory ThreeOfAKind = 0x50;
constexpr HandCategory Straight = 0x60;
constexpr HandCategory Dog = 0x70;
constexpr HandCategory Tiger = 0x80;
constexpr HandCategory Flush = 0x90;
constexpr HandCategory FullHouse = 0xA0;
constexpr HandCategory FourOfAKind = 0xB0;
constexpr HandCategory StraightFlush = 0xC0;
constexpr HandCategory DogFlush = 0xD0;
constexpr HandCategory TigerFlush = 0xE0;
constexpr HandCategory FiveOfAKind = 0xF0;
}  // namespace hand_category

// The name a hand of a category is shown under; null for a byte that is
// none of the fifteen codes.
const char* HandCategoryName(HandCategory category);

class HandValue {
public:
    constexpr HandValue() = default;
    constexpr HandValue(uint8_t byte, uint16_t word) : byte_(byte), word_(word) {}

    HandValue& Set(HandCategory category, RankValue top, RankValue k1 = 0, RankValue k2 = 0, RankValue k3 = 0,
                   RankValue k4 = 0) {
        byte_ = static_cast<uint8_t>(category + top);
        word_ = static_cast<uint16_t>(k1 * 4096 + k2 * 256 + k3 * 16 + k4);
        return *this;
    }
    constexpr uint8_t Byte() const { return byte_; }
    constexpr uint16_t Word() const { return word_; }
    constexpr HandCategory GetCategory() const { return static_cast<HandCategory>(byte_ & 0xF0); }
    constexpr RankValue GetTopRank() const { return static_cast<RankValue>(byte_ & 0x0F); }
    constexpr RankValue GetKicker1() const { return static_cast<RankValue>(word_ >> 12); }
    constexpr RankValue GetKicker2() const { return static_cast<RankValue>((word_ >> 8) & 15); }
    constexpr RankValue GetKicker3() const { return static_cast<RankValue>((word_ >> 4) & 15); }
    constexpr RankValue GetKicker4() const { return static_cast<RankValue>(word_ & 15); }
    // Both parts as one number in the same order.
    constexpr uint32_t Packed() const { return static_cast<uint32_t>(byte_) << 16 | word_; }

    constexpr bool operator==(const HandValue& o) const { return byte_ == o.byte_ && word_ == o.word_; }
    constexpr bool operator!=(const HandValue& o) const { return !(*this == o); }
    constexpr bool operator>(const HandValue& o) const {
        return byte_ > o.byte_ || (byte_ == o.byte_ && word_ > o.word_);
    }
    constexpr bool operator<(const HandValue& o) const { return o > *this; }
    constexpr bool operator>=(const HandValue& o) const { return !(o > *this); }

private:
    uint8_t byte_ = 0;
    uint16_t word_ = 0;
};
