// Opening bids: 1NT on 15-17, 2NT on 21-22, 3NT on 25-27, a strong 2C,
// preempts at the three level and at game, weak twos, five-card majors and
// the better minor, lighter majors in third and fourth seat.
#include "games/bridge_ai/BridgePlayerAI.h"

namespace {

const BridgeSuit kSuitsDown[4] = {BridgeSuit::Spades, BridgeSuit::Hearts, BridgeSuit::Diamonds, BridgeSuit::Clubs};

int Len(const BiddingContext& c, BridgeSuit s) { return c.shape.SuitLength(s); }
int Pts(const BiddingContext& c, BridgeSuit s) { return c.suitHcp[SuitIndexOf(s)]; }
int Bid(int level, BridgeSuit s) { return BidIndex(level, s.Strain()); }
bool IsMajor(BridgeSuit s) { return s == BridgeSuit::Hearts || s == BridgeSuit::Spades; }

// The one suit of at least n cards (n >= 7 leaves only one); clubs if none.
BridgeSuit LongSuit(const BiddingContext& c, int n) {
    for (const BridgeSuit s : kSuitsDown)
        if (Len(c, s) >= n)
            return s;
    return BridgeSuit::Clubs;
}

// Returns true when the rule stops here.
bool NotrumpFifteenToSeventeen(BiddingContext& c) {
    if (!c.shape.IsBalanced() || c.hcp < 15 || c.hcp > 17)
        return false;
    if (Len(c, BridgeSuit::Clubs) == 5)
        c.ratings[k1C] = 1;
    if (Len(c, BridgeSuit::Diamonds) == 5)
        c.ratings[k1D] = 1;
    if (Len(c, BridgeSuit::Spades) == 5) {
        if (Pts(c, BridgeSuit::Spades) <= 5) {
            c.ratings[k1S] = 2;
            c.ratings[k1N] = 3;
            return true;
        }
        c.ratings[k1N] = 2;
        return false;
    }
    if (Len(c, BridgeSuit::Hearts) == 5) {
        const int h = Pts(c, BridgeSuit::Hearts);
        if ((c.hcp == 16 && h >= 8) || (c.hcp == 17 && h >= 6)) {
            c.ratings[k1N] = 2;
            return false;
        }
        c.ratings[k1H] = 2;
        c.ratings[k1N] = 3;
        return true;
    }
    c.ratings[k1N] = 3;
    return true;
}

bool Preempt(BiddingContext& c) {
    const int longest = c.shape.Longest();
    if (c.positionFromDealer == 4)
        return false;
    if (!((longest >= 7 && c.hcp >= 5 && c.hcp <= 9) || (longest >= 8 && c.hcp >= 8 && c.hcp <= 13)))
        return false;
    const BridgeSuit suit = LongSuit(c, 7);
    const int p = Pts(c, suit);
    const bool major = IsMajor(suit);
    bool game = longest >= 8 && p >= 8;
    if ((!major && c.ourPartScore >= 40) || (major && c.ourPartScore >= 10))
        game = false;
    bool tooWeak = false, weak = false;
    if (c.weVulnerable && !c.theyVulnerable) {
        tooWeak = p <= 3;
        weak = p >= 4 && p <= 6;
    } else if (c.weVulnerable && c.theyVulnerable) {
        tooWeak = p <= 2;
        weak = p >= 3 && p <= 5;
    } else if (c.theyVulnerable) {
        weak = p == 0;
    } else {
        weak = p <= 2;
    }
    const BridgeSuit otherMajor = suit == BridgeSuit::Hearts ? BridgeSuit::Spades : BridgeSuit::Hearts;
    const int gameLevel = major ? 4 : 5;
    if (tooWeak) {
        c.ratings[Bid(3, suit)] = 1;
        return false;
    }
    if (weak || (major && Len(c, otherMajor) >= 4)) {
        c.ratings[Bid(3, suit)] = 2;
        if (game)
            c.ratings[Bid(gameLevel, suit)] = 2;
        return false;
    }
    if (game) {
        c.ratings[Bid(gameLevel, suit)] = 3;
        c.ratings[Bid(3, suit)] = 2;
        c.ratings[kPass] = 2;
        c.ratings[Bid(1, suit)] = 1;
        c.ratings[Bid(2, suit)] = 1;
        return true;
    }
    c.ratings[Bid(3, suit)] = 3;
    c.ratings[kPass] = 2;
    c.ratings[Bid(2, suit)] = 1;
    return true;
}

bool WeakTwo(BiddingContext& c) {
    if (c.shape.Longest() < 6 || c.shape.SecondLongest() > 4 || c.hcp < 5 || c.hcp > 11)
        return false;
    const BridgeSuit suit = LongSuit(c, 6);
    if (suit == BridgeSuit::Clubs)
        return false;
    const int two = Bid(2, suit);
    if (Pts(c, suit) <= 3) {
        c.ratings[two] = 1;
        return false;
    }
    const int hearts = Len(c, BridgeSuit::Hearts), spades = Len(c, BridgeSuit::Spades);
    const bool sideMajor = suit == BridgeSuit::Spades   ? hearts == 4
                           : suit == BridgeSuit::Hearts ? spades == 4
                                                        : spades == 4 || hearts == 4;
    if (sideMajor) {
        c.ratings[two] = 2;
        return false;
    }
    c.ratings[kPass] = 1;
    c.ratings[two] = 3;
    return true;
}

void OneOfASuit(BiddingContext& c) {
    const int hcp = c.hcp;
    const bool opens = (hcp >= 13 && hcp <= 21) ||
                       (hcp == 12 && (c.shape.Longest() >= 5 || c.shape.Shortest() <= 1)) ||
                       (hcp == 11 && c.shape.Longest() >= 5 && c.shape.Shortest() <= 1);
    if (!opens) {
        c.ratings[kPass] = 3;
        return;
    }
    if (hcp < 13)
        c.ratings[kPass] = 1;
    const int longest = c.shape.Longest();
    if (longest >= 5) {
        bool first = true;
        for (const BridgeSuit s : kSuitsDown) {
            if (Len(c, s) != longest)
                continue;
            c.ratings[Bid(1, s)] = first ? 3 : 1;
            first = false;
        }
        return;
    }
    const int clubs = Len(c, BridgeSuit::Clubs), diamonds = Len(c, BridgeSuit::Diamonds);
    int minor = k1C;
    if (clubs > diamonds) {
        c.ratings[k1C] = 3;
    } else if (diamonds > clubs) {
        minor = k1D;
        c.ratings[k1D] = 3;
    } else if (clubs == 4) {
        minor = k1D;
        c.ratings[k1D] = 3;
        c.ratings[k1C] = 1;
    } else {
        c.ratings[k1C] = 3;
        c.ratings[k1D] = 1;
    }
    if (c.positionFromDealer < 3)
        return;
    const int spades = Len(c, BridgeSuit::Spades), hearts = Len(c, BridgeSuit::Hearts);
    if (spades == 4)
        c.ratings[k1S] = 1;
    if (hearts == 4)
        c.ratings[k1H] = 1;
    if (hcp <= 13 && clubs <= 3 && diamonds <= 3) {
        if (spades == 4)
            c.ratings[k1S] = 3;
        else if (hearts == 4)
            c.ratings[k1H] = 3;
        else
            return;
        c.ratings[minor] = 2;
    }
}

}  // namespace

void BridgeSAYCPlayerAI::ChooseOpeningBid(BiddingContext& c) {
    if (NotrumpFifteenToSeventeen(c))
        return;
    if (c.shape.IsBalanced() && (c.hcp == 21 || c.hcp == 22)) {
        for (const BridgeSuit s : kSuitsDown)
            if (Len(c, s) == 5)
                c.ratings[Bid(1, s)] = 1;
        if (c.hcp > 21)
            c.ratings[k2C] = 1;
        c.ratings[k2N] = 3;
        return;
    }
    if (c.shape.IsBalanced() && c.hcp >= 25 && c.hcp <= 27) {
        c.ratings[k2C] = 2;
        c.ratings[k3N] = 3;
        return;
    }
    if (c.hcp >= 20 && c.hcp + c.distributionPoints >= 22) {
        c.ratings[k2C] = 3;
        return;
    }
    if (Preempt(c) || WeakTwo(c))
        return;
    OneOfASuit(c);
}
