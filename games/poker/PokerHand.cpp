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
        heap_ = new (std::nothrow) PokerCard[room];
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

PokerCard PokerHand::Add(PokerCard card) {
    if (capacity_ == 0 || count_ == capacity_) {
        int room = count_ + kInline;
        if (room > kInline) {
            auto* grown = new (std::nothrow) PokerCard[room];
            if (!grown)
                return card;
            for (int i = 0; i < count_; ++i)
                grown[i] = Cards()[i];
            delete[] heap_;
            heap_ = grown;
        }
        capacity_ = static_cast<int16_t>(room);
    }
    Cards()[count_++] = card;
    return card;
}

bool PokerHand::Contains(PokerCard card) const {
    for (int i = 0; i < count_; ++i)
        if (Cards()[i] == card)
            return true;
    return false;
}

int16_t PokerHand::LongestSuit() const {
    int counts[5] = {0, 0, 0, 0, 0};
    for (int i = 0; i < count_; ++i) {
        int s = Cards()[i].GetCode() >> 4;
        if (s >= 1 && s <= 4)
            ++counts[s];
    }
    int best = 0;
    for (int s = 4; s >= 1; --s)
        if (counts[s] > best)
            best = counts[s];
    return static_cast<int16_t>(best);
}

HandValue PokerHand::Evaluate() const {
    HandValue value;
    const int n = count_;
    if (n == 0)
        return value.Set(hc::HighCard, 0);
    const PokerCard* cards = Cards();
    uint8_t counts[15] = {};
    uint8_t suits[5] = {};
    for (int i = 0; i < n; ++i) {
        uint8_t code = cards[i].GetCode();
        int v = cards[i].GetRank().HighValue();
        if (v > 14)
            continue;
        ++counts[v];
        if (v == 14)
            ++counts[1];
        int s = code >> 4;
        if (s >= 1 && s <= 4)
            ++suits[s];
    }
    int mainValue = 0, mainCount = 0;
    for (int v = 14; v >= 2; --v)
        if (counts[v] > mainCount) {
            mainCount = counts[v];
            mainValue = v;
        }
    int secondValue = 0, secondCount = 0;
    for (int v = 14; v >= 2; --v)
        if (v != mainValue && counts[v] > secondCount) {
            secondCount = counts[v];
            secondValue = v;
        }
    // The values other than the ones named, highest first.
    auto others = [&](RankValue out[5], int skipA, int skipB) {
        int k = 0;
        for (int v = 14; v >= 2 && k < 5; --v)
            if (v != skipA && v != skipB)
                for (int c = 0; c < counts[v] && k < 5; ++c)
                    out[k++] = static_cast<RankValue>(v);
        for (; k < 5; ++k)
            out[k] = 0;
    };

    int straightTop = 0, flushSuit = 0;
    if (n >= 5) {
        for (int t = 14; t >= 5 && !straightTop; --t)
            if (counts[t] && counts[t - 1] && counts[t - 2] && counts[t - 3] && counts[t - 4])
                straightTop = t;
        static const int kSuitOrder[4] = {4, 3, 2, 1};
        for (int s : kSuitOrder)
            if (suits[s] >= 5 && !flushSuit)
                flushSuit = s;
        if (straightTop && flushSuit) {
            int best = 0;
            for (int s : kSuitOrder) {
                if (suits[s] < 5)
                    continue;
                for (int t = 14; t >= 5; --t) {
                    bool all = true;
                    for (int i = 0; i < 5 && all; ++i)
                        all = Contains(PokerCard(PokerRank(RankValueToRank(static_cast<RankValue>(t - i))),
                                                 PokerSuit(static_cast<uint8_t>(s << 4))));
                    if (all) {
                        if (t > best)
                            best = t;
                        break;
                    }
                }
            }
            if (best)
                return value.Set(hc::StraightFlush, static_cast<RankValue>(best));
        }
    }
    RankValue k[5];
    if (mainCount == 4) {
        others(k, mainValue, -1);
        return value.Set(hc::FourOfAKind, static_cast<RankValue>(mainValue), n > 4 ? k[0] : 0);
    }
    if (mainCount == 3 && secondCount >= 2)
        return value.Set(hc::FullHouse, static_cast<RankValue>(mainValue), static_cast<RankValue>(secondValue));
    if (flushSuit) {
        RankValue f[5] = {0, 0, 0, 0, 0};
        int m = 0;
        for (int v = 14; v >= 2 && m < 5; --v)
            for (int i = 0; i < n && m < 5; ++i)
                if ((cards[i].GetCode() >> 4) == flushSuit && cards[i].GetRank().HighValue() == v)
                    f[m++] = static_cast<RankValue>(v);
        return value.Set(hc::Flush, f[0], f[1], f[2], f[3], f[4]);
    }
    if (straightTop)
        return value.Set(hc::Straight, static_cast<RankValue>(straightTop));
    if (mainCount == 3) {
        // The odd cards by value that has a card (a value counted once).
        RankValue d[2] = {0, 0};
        int m = 0;
        for (int v = 14; v >= 2 && m < 2; --v)
            if (v != mainValue && counts[v])
                d[m++] = static_cast<RankValue>(v);
        return value.Set(hc::ThreeOfAKind, static_cast<RankValue>(mainValue), n > 3 ? d[0] : 0, n > 4 ? d[1] : 0);
    }
    if (mainCount == 2 && secondCount == 2) {
        RankValue odd = 0;
        for (int v = 14; v >= 2 && !odd; --v)
            if (v != mainValue && v != secondValue && counts[v])
                odd = static_cast<RankValue>(v);
        return value.Set(hc::TwoPair, static_cast<RankValue>(mainValue), static_cast<RankValue>(secondValue),
                         n > 4 ? odd : 0);
    }
    if (mainCount == 2) {
        others(k, mainValue, -1);
        return value.Set(hc::Pair, static_cast<RankValue>(mainValue), k[0], k[1], k[2]);
    }
    others(k, mainValue, -1);
    return value.Set(hc::HighCard, static_cast<RankValue>(mainValue), k[0], k[1], k[2], k[3]);
}
