#include "games/poker/PokerHand.h"

#include <new>

namespace hc = hand_category;

PokerHand::PokerHand(const PokerHand& other) { *this = other; }

PokerHand& PokerHand::operator=(const PokerHand& other) {
    if (this == &other)
        return *this;
    delete[] heap_;
    heap_ = nullptr;
    count_ = 0;
    capacity_ = 0;
    int n = other.count_;
    if (n == 0)
        return *this;
    int room = (n + kInline - 1) / kInline * kInline;
    if (room > kInline) {
        heap_ = new (std::nothrow) uint8_t[room];
        if (!heap_)
            return *this;
    }
    capacity_ = static_cast<int16_t>(room);
    for (int i = 0; i < n; ++i)
        Cards()[i] = other.Cards()[i];
    count_ = static_cast<int16_t>(n);
    return *this;
}

PokerHand::~PokerHand() {
    count_ = 0;
    delete[] heap_;
}

PokerCard PokerHand::AddToHeap(PokerCard card) {
    if (count_ == capacity_) {
        int room = count_ + kInline;
        auto* grown = new (std::nothrow) uint8_t[room];
        if (!grown)
            return card;
        for (int i = 0; i < count_; ++i)
            grown[i] = Cards()[i];
        for (int i = count_; i < room; ++i)
            grown[i] = kNoPokerCard;
        delete[] heap_;
        heap_ = grown;
        capacity_ = static_cast<int16_t>(room);
    }
    Cards()[count_++] = card.GetCode();
    return card;
}

bool PokerHand::Contains(PokerCard card) const {
    for (int i = 0; i < count_; ++i)
        if (Cards()[i] == card.GetCode())
            return true;
    return false;
}

int16_t PokerHand::LongestSuit() const {
    int counts[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < count_; ++i) {
        int s = Cards()[i] >> 4;
        if (s >= 1 && s <= 4)
            ++counts[s];
    }
    int best = 0;
    for (int s = 4; s >= 1; --s)
        if (counts[s] > best)
            best = counts[s];
    return static_cast<int16_t>(best);
}

namespace {

int HighestBit(unsigned m) { return 31 - __builtin_clz(m); }

// The top of the highest five ranks in a row among the bits (an ace at bit
// 14 and bit 1), 0 for none.
int StraightTop(unsigned bits) {
    unsigned runs = bits & (bits >> 1) & (bits >> 2) & (bits >> 3) & (bits >> 4);
    return runs ? HighestBit(runs) + 4 : 0;
}

// For every set of rank values 2..14 (as bits 2..14, shifted down by 2),
// its five highest values from the highest down, four bits each, the highest
// in bits 16..19; missing values are 0.
struct TopRanks {
    uint32_t of[8192];
    TopRanks() {
        for (unsigned m = 0; m < 8192; ++m) {
            unsigned bits = m << 2, packed = 0;
            for (int i = 0; i < 5; ++i) {
                unsigned v = bits ? static_cast<unsigned>(HighestBit(bits)) : 0;
                if (v)
                    bits &= ~(1u << v);
                packed = packed << 4 | v;
            }
            of[m] = packed;
        }
    }
};
const TopRanks kTopRanks;

// Value i (0 the highest) of a packed top-ranks entry.
RankValue Nth(uint32_t packed, int i) { return static_cast<RankValue>((packed >> (16 - 4 * i)) & 15u); }

}  // namespace

HandValue PokerHand::Evaluate() const {
    HandValue value;
    const int n = count_;
    if (n == 0)
        return value.Set(hc::HighCard, 0);
    const uint8_t* cards = Cards();
    // The high value of each rank index (0 for none).
    static constexpr uint8_t kHigh[16] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 0, 0};
    // The values held at least once, twice, three and four times (as bits of
    // their rank values), and the values of the flush suit with its number.
    unsigned once = 0, twice = 0, thrice = 0, four = 0;
    auto hold = [&](unsigned m) {
        four |= thrice & m;
        thrice |= twice & m;
        twice |= once & m;
        once |= m;
    };
    unsigned flushBits = 0;
    int flushSuit = 0;
    if (n == 5 && kHigh[cards[0] & 15] && kHigh[cards[1] & 15] && kHigh[cards[2] & 15] && kHigh[cards[3] & 15] &&
        kHigh[cards[4] & 15]) {
        // Five cards: a flush when all share the suit.
        hold(1u << kHigh[cards[0] & 15]);
        hold(1u << kHigh[cards[1] & 15]);
        hold(1u << kHigh[cards[2] & 15]);
        hold(1u << kHigh[cards[3] & 15]);
        hold(1u << kHigh[cards[4] & 15]);
        uint8_t c0 = cards[0];
        if (((c0 ^ cards[1]) | (c0 ^ cards[2]) | (c0 ^ cards[3]) | (c0 ^ cards[4])) < 0x10 && (c0 >> 4) >= 1 &&
            (c0 >> 4) <= 4) {
            flushSuit = c0 >> 4;
            flushBits = once;
        }
    } else {
        unsigned suited[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        int suitCount[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < n; ++i) {
            int v = kHigh[cards[i] & 15];
            if (v == 0)
                continue;
            hold(1u << v);
            int s = (cards[i] >> 4) & 7;
            suited[s] |= 1u << v;
            ++suitCount[s];
        }
        if (n >= 5) {
            // The first flush suit from spades down, and the straight flush
            // of any flush suit.
            int best = 0;
            for (int s = 4; s >= 1; --s) {
                if (suitCount[s] < 5)
                    continue;
                if (!flushSuit) {
                    flushSuit = s;
                    flushBits = suited[s];
                }
                unsigned low = suited[s] & (1u << 14) ? suited[s] | 2u : suited[s];
                int t = StraightTop(low);
                if (t > best)
                    best = t;
            }
            unsigned all = once & (1u << 14) ? once | 2u : once;
            if (best && StraightTop(all))
                return value.Set(hc::StraightFlush, static_cast<RankValue>(best));
        }
    }
    unsigned bits = once;
    if (!bits)
        return value.Set(hc::HighCard, 0);
    // The highest value with the greatest count, then the highest with the
    // greatest count among the rest.
    int mainCount = four ? 4 : thrice ? 3 : twice ? 2 : 1;
    int mainValue = HighestBit(four ? four : thrice ? thrice : twice ? twice : once);
    unsigned mainBit = 1u << mainValue;
    unsigned other4 = four & ~mainBit, other3 = thrice & ~mainBit, other2 = twice & ~mainBit,
             other1 = once & ~mainBit;
    int secondCount = other4 ? 4 : other3 ? 3 : other2 ? 2 : other1 ? 1 : 0;
    unsigned secondSet = other4 ? other4 : other3 ? other3 : other2 ? other2 : other1;
    int secondValue = secondSet ? HighestBit(secondSet) : 0;
    int straightTop = n >= 5 ? StraightTop(bits & (1u << 14) ? bits | 2u : bits) : 0;
    if (n == 5 && straightTop && flushSuit)
        return value.Set(hc::StraightFlush, static_cast<RankValue>(straightTop));
    auto top = static_cast<RankValue>(mainValue);
    uint32_t rest = kTopRanks.of[(bits & ~mainBit) >> 2 & 8191u];
    if (mainCount == 4)
        return value.Set(hc::FourOfAKind, top, n > 4 ? Nth(rest, 0) : 0);
    if (mainCount == 3 && secondCount >= 2)
        return value.Set(hc::FullHouse, top, static_cast<RankValue>(secondValue));
    if (flushSuit) {
        uint32_t f = kTopRanks.of[flushBits >> 2 & 8191u];
        return value.Set(hc::Flush, Nth(f, 0), Nth(f, 1), Nth(f, 2), Nth(f, 3), Nth(f, 4));
    }
    if (straightTop)
        return value.Set(hc::Straight, static_cast<RankValue>(straightTop));
    if (mainCount == 3)
        return value.Set(hc::ThreeOfAKind, top, n > 3 ? Nth(rest, 0) : 0, n > 4 ? Nth(rest, 1) : 0);
    if (mainCount == 2 && secondCount == 2) {
        uint32_t odd = kTopRanks.of[(bits & ~mainBit & ~(1u << secondValue)) >> 2 & 8191u];
        return value.Set(hc::TwoPair, top, static_cast<RankValue>(secondValue), n > 4 ? Nth(odd, 0) : 0);
    }
    // A pair or no pair: the other cards are single.
    if (mainCount == 2)
        return value.Set(hc::Pair, top, Nth(rest, 0), Nth(rest, 1), Nth(rest, 2));
    return value.Set(hc::HighCard, top, Nth(rest, 0), Nth(rest, 1), Nth(rest, 2), Nth(rest, 3));
}
