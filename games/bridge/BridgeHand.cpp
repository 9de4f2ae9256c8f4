/*
 * Keeps a hand's cards in one array split by two counts: the played cards lie in front, the held
 * ones behind them. Playing a card or taking it back moves the border between the parts, and the
 * queries scan the part they need or the whole array. The shape is worked out from all the cards,
 * so it stays the same while the hand is played. Redeal uses the same operations to shuffle the
 * held cards of two hidden hands while their played cards stay in place.
 */
#include "games/bridge/BridgeHand.h"

#include "games/bridge/DealRandom.h"

void BridgeHand::AddCard(BridgeCard card) {
    if (Total() >= 13)
        return;
    // Total() is the first free slot only until held_ is raised, so the card is stored before the
    // count changes.
    cards_[Total()] = card;
    ++held_;
}

void BridgeHand::PlayCard(BridgeCard card) {
    for (int k = 0; k < held_; ++k) {
        if (cards_[played_ + k] != card)
            continue;
        // The card changes places with the first held one, so the border can move past it without
        // shifting the rest. With 2 played, playing the card in slot 4 swaps slots 2 and 4; the
        // held cards may then be out of display order.
        if (k > 0) {
            cards_[played_ + k] = cards_[played_];
            cards_[played_] = card;
        }
        ++played_;
        --held_;
        return;
    }
}

void BridgeHand::UnplayLast() {
    if (played_ == 0)
        return;
    --played_;
    ++held_;
}

// A selection sort that starts at the first held slot, because the slots before it record the
// order of play.
void BridgeHand::SortForDisplay() {
    for (int i = played_; i < Total() - 1; ++i) {
        int best = i;
        for (int j = i + 1; j < Total(); ++j) {
            const int kj = cards_[j].Suit().DisplayOrder(), kb = cards_[best].Suit().DisplayOrder();
            if (kj < kb || (kj == kb && cards_[j].Rank() < cards_[best].Rank()))
                best = j;
        }
        if (best != i) {
            const BridgeCard t = cards_[i];
            cards_[i] = cards_[best];
            cards_[best] = t;
        }
    }
}

bool BridgeHand::HasPlayed(BridgeCard card) const {
    for (int i = 0; i < played_; ++i)
        if (cards_[i] == card)
            return true;
    return false;
}

bool BridgeHand::HasHeld(BridgeCard card) const {
    for (int i = played_; i < Total(); ++i)
        if (cards_[i] == card)
            return true;
    return false;
}

BridgeCardSet BridgeHand::PlayedCards() const {
    BridgeCardSet set;
    for (int i = 0; i < played_; ++i)
        set.Add(cards_[i]);
    return set;
}

BridgeCardSet BridgeHand::HeldCards() const {
    BridgeCardSet set;
    for (int i = played_; i < Total(); ++i)
        set.Add(cards_[i]);
    return set;
}

BridgeHolding BridgeHand::HeldHolding(BridgeSuit suit) const {
    BridgeHolding h;
    for (int i = played_; i < Total(); ++i)
        if (cards_[i].Suit() == suit)
            h.Add(cards_[i].Rank());
    return h;
}

int BridgeHand::HeldInSuit(BridgeSuit suit) const {
    int n = 0;
    for (int i = played_; i < Total(); ++i)
        if (cards_[i].Suit() == suit)
            ++n;
    return n;
}

int BridgeHand::HonoursInSuit(BridgeSuit suit) const {
    int n = 0;
    for (int i = 0; i < Total(); ++i)
        if (cards_[i].Suit() == suit && cards_[i].Rank() >= BridgeRank::Ten)
            ++n;
    return n;
}

int BridgeHand::CountRank(BridgeRank rank) const {
    int n = 0;
    for (int i = 0; i < Total(); ++i)
        if (cards_[i].Rank() == rank)
            ++n;
    return n;
}

// Each card adds 1 to its suit's nibble; 13 cards at most cannot overflow one. Two spades, five
// hearts, three diamonds and three clubs give 0x3352.
BridgeHandShape BridgeHand::Shape() const {
    uint16_t bySuit = 0;
    for (int i = 0; i < Total(); ++i) {
        const BridgeSuit s = cards_[i].Suit();
        bySuit = uint16_t(bySuit + (s == BridgeSuit::Spades ? 1 : s == BridgeSuit::Hearts ? 0x10 : s == BridgeSuit::Diamonds ? 0x100 : 0x1000));
    }
    return BridgeHandShape::OfSuitLengths(bySuit);
}

// With equal counts, looking in one direction is enough, as long as no card is in a hand twice.
bool BridgeHand::operator==(const BridgeHand& other) const {
    if (played_ != other.played_ || held_ != other.held_)
        return false;
    for (int i = 0; i < played_; ++i)
        if (!other.HasPlayed(cards_[i]))
            return false;
    for (int i = played_; i < Total(); ++i)
        if (!other.HasHeld(cards_[i]))
            return false;
    return true;
}

BridgeHandShape BridgeHandShape::OfSuitLengths(uint16_t bySuit) {
    int n[4];
    for (int i = 0; i < 4; ++i)
        n[i] = bySuit >> (4 * i) & 15;
    static const int kPairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    // These six compare-and-swap steps in this order sort four lengths, longest first: 2, 5, 3, 3
    // becomes 5, 3, 3, 2, packed as 0x2335.
    for (const auto& p : kPairs)
        if (n[p[0]] < n[p[1]]) {
            const int t = n[p[0]];
            n[p[0]] = n[p[1]];
            n[p[1]] = t;
        }
    BridgeHandShape shape;
    shape.bySuit_ = bySuit;
    shape.sorted_ = uint16_t(n[0] | n[1] << 4 | n[2] << 8 | n[3] << 12);
    return shape;
}

void BridgeHiddenHand::SetVoid(BridgeSuit suit, bool on) {
    if (on)
        voids_ = uint8_t(voids_ | VoidBit(suit));
    else
        voids_ = uint8_t(voids_ & ~VoidBit(suit));
}

void BridgeHiddenHand::Redeal(BridgeHiddenHand& other) {
    BridgeCard pool[26];
    int total = 0;
    for (int i = 1; i <= HeldCount() && total < 26; ++i)
        pool[total++] = HeldCard(i);
    for (int i = 1; i <= other.HeldCount() && total < 26; ++i)
        pool[total++] = other.HeldCard(i);
    // The held cards are dropped only after both hands are in the pool, since HeldCard reads
    // through the held counts.
    DropHeld();
    other.DropHeld();
    // Cards with only one possible owner go first, while that hand still has room. Going downwards
    // matters: the card moved into the gap from the pool's end has already been looked at, so none
    // is skipped.
    for (int i = total - 1; i >= 0; --i) {
        const BridgeSuit suit = pool[i].Suit();
        BridgeHiddenHand* to = IsVoid(suit) ? &other : other.IsVoid(suit) ? this : nullptr;
        if (!to)
            continue;
        to->AddCard(pool[i]);
        pool[i] = pool[--total];
    }
    while (total > 0) {
        const BridgeCard card = pool[--total];
        // One number is drawn for each free card even when a full hand leaves no choice, so the
        // count of draws depends only on the number of free cards.
        const bool even = DealRandom::Next() % 2 == 0;
        if (even)
            (PlayedCount() + HeldCount() >= 13 ? other : *this).AddCard(card);
        else
            (other.PlayedCount() + other.HeldCount() >= 13 ? *this : other).AddCard(card);
    }
}
