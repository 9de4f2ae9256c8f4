// The opening lead: the four suits of the leader's hand are scored by what
// it holds and by what the auction showed (one table for notrump, one for
// suit contracts), each suit is rated by its distance from the best, and one
// card of each rated suit gets its suit's rating. The lead is the card
// rated 3.
#include "games/bridge_ai/BridgePlayerAI.h"

// Chooses or grades an opening lead through one shared rating pass, so picking a card and judging
// a given one follow the same rules. LeadContext carries inputs and results: RateLeads first sets
// the leader and what the other three seats showed, the suit scores then read those tables, and
// the card pickers last name one card a suit for the ratings. Each call builds a new context, so
// nothing is kept between leads. The auction decides only between suits; NotrumpCard and SuitCard
// look at the holding alone.
struct LeadContext {
    LeadContext(const BridgeAuction& a, BridgeSAYCPlayerAI& p, const BridgeHand& h) : auction(a), player(p), hand(h) {}

    const BridgeAuction& auction;
    BridgeSAYCPlayerAI& player;
    BridgeSeat leader{0};
    const BridgeHand& hand;
    // By suit index, for the declarer, the dummy and the leader's partner.
    int suitShown[4][3] = {};
    int partnerShowsNarrow[4] = {};
    // By held card, in held order.
    int ratings[13] = {};
};

namespace {

constexpr int kDeclarer = 0, kDummy = 1, kPartner = 2;

bool Has(BridgeHolding h, BridgeRank r) { return h.Has(r); }

// Points for the queen, jack and ten that follow a top holding.
int Tail(BridgeHolding h, int q, int j, int t) {
    return (Has(h, BridgeRank::Queen) ? q : 0) + (Has(h, BridgeRank::Jack) ? j : 0) + (Has(h, BridgeRank::Ten) ? t : 0);
}

// Length counts most: one card is worth 10, as much as ace, king, queen and jack together. A K 7 5
// 4 scores 57 and drops to 47 if the declarer showed the suit, while Q J 7 5 4 drops from 53 to
// 33.
int NotrumpScore(const LeadContext& c, int i, BridgeHolding h) {
    const bool ak = Has(h, BridgeRank::Ace) && Has(h, BridgeRank::King);
    int score = 10 * h.Count() + (Has(h, BridgeRank::Ace) ? 4 : 0) + (Has(h, BridgeRank::King) ? 3 : 0) +
                (Has(h, BridgeRank::Queen) ? 2 : 0) + (Has(h, BridgeRank::Jack) ? 1 : 0);
    if (c.partnerShowsNarrow[i])
        score += 50;
    else if (c.suitShown[i][kPartner])
        score += 25;
    if (c.suitShown[i][kDeclarer])
        score -= ak ? 10 : 20;
    if (c.suitShown[i][kDummy])
        score -= ak ? 5 : 10;
    return score;
}

int SuitScore(const LeadContext& c, int i, BridgeHolding h, bool trump) {
    // A trump lead is worth a flat 20: more than an ace without its king (10 to 16), less than any
    // other side suit the opponents have not shown.
    if (trump)
        return 20;
    const bool A = Has(h, BridgeRank::Ace), K = Has(h, BridgeRank::King), Q = Has(h, BridgeRank::Queen),
               J = Has(h, BridgeRank::Jack), T = Has(h, BridgeRank::Ten), N9 = Has(h, BridgeRank::Nine),
               E8 = Has(h, BridgeRank::Eight);
    const int kqj = (K ? 3 : 0) + (Q ? 2 : 0) + (J ? 1 : 0);
    const int kqjt = (K ? 4 : 0) + (Q ? 3 : 0) + (J ? 2 : 0) + (T ? 1 : 0);
    // The first tier that fits sets the score, so the order matters: a bare ace is a singleton at
    // 80, not an unsupported ace at 10.
    int score;
    if (c.partnerShowsNarrow[i])
        score = 100;
    else if (A && K)
        score = 90 + Tail(h, 3, 2, 1);
    else if (h.Count() == 1)
        score = 80;
    else if (!A && ((K && Q && (J || T)) || (Q && J && (T || N9)) || (J && T && (N9 || E8)) || (T && N9 && E8)))
        score = 70 + kqj;
    else if (c.suitShown[i][kPartner])
        score = 60;
    else if (A)
        score = 10 + Tail(h, 3, 2, 1);
    else if ((K && Q) || (Q && J) || (J && T) || (T && N9))
        score = 50 + kqjt;
    else if (!K && !Q && !J && !T)
        score = 43 - h.Count();
    else
        score = 30 + kqjt;
    // Suits at 80 or more (partner's narrow suit, ace-king, a singleton) keep their score even if
    // the opponents showed them. The second test sees the result of the first, so K Q J shown by
    // both falls from 76 to 36 and then to -4.
    if (c.suitShown[i][kDeclarer] && score < 80)
        score -= 40;
    if (c.suitShown[i][kDummy] && score < 80)
        score -= 40;
    return score;
}

// The n-th highest rank of a holding (n from 1).
BridgeRank NthHighest(BridgeHolding h, int n) {
    // n drops only on a rank that is held, because && stops before --n otherwise. K J 8 4 2 with n
    // = 4 gives the 4.
    for (int r = 13; r >= 1; --r)
        if (h.Has(BridgeRank(uint8_t(r))) && --n == 0)
            return BridgeRank(uint8_t(r));
    return h.Lowest();
}

BridgeRank NotrumpCard(BridgeHolding h) {
    const int n = h.Count();
    auto has = [&](std::initializer_list<BridgeRank> rs) {
        for (const BridgeRank r : rs)
            if (!h.Has(r))
                return false;
        return true;
    };
    using R = BridgeRank;
    const R top = h.Highest();
    if (n <= 2)
        return top;
    // Must stay ahead of the fourth-best rule below: K Q J 4 2 leads the king, not the 4.
    if (has({R::Ace, R::King, R::Queen}) || has({R::King, R::Queen, R::Jack}) || has({R::Queen, R::Jack, R::Ten}))
        return top;
    if (n == 3)
        return top >= R::Ten ? top : h.Lowest();
    if (n >= 5)
        return NthHighest(h, 4);
    // Shorter and longer suits have returned by now, so the patterns from here on see exactly four
    // cards. The lead may come from inside the holding: A Q J 5 gives the queen, K J T 9 the jack.
    if (has({R::Ace, R::King, R::Jack}) && !h.Has(R::Queen))
        return R::King;
    if (has({R::Ace, R::Queen, R::Jack}) && !h.Has(R::King))
        return R::Queen;
    if (has({R::Ace, R::Jack, R::Ten, R::Nine}))
        return R::Jack;
    if (has({R::Ace, R::Ten, R::Nine, R::Eight}))
        return R::Ten;
    if (has({R::King, R::Queen, R::Ten, R::Nine}))
        return R::Queen;
    if (has({R::King, R::Jack, R::Ten, R::Nine}))
        return R::Jack;
    if (has({R::King, R::Ten, R::Nine, R::Eight}) || has({R::Queen, R::Ten, R::Nine, R::Eight}))
        return R::Ten;
    if (top == R::Jack && has({R::Ten, R::Nine}))
        return R::Jack;
    if (top == R::Ten && has({R::Nine, R::Eight}))
        return R::Ten;
    // The lowest of four cards is also the fourth highest, as with longer suits.
    return h.Lowest();
}

BridgeRank SuitCard(BridgeHolding h) {
    using R = BridgeRank;
    const int n = h.Count();
    if (n <= 2)
        return h.Highest();
    // Tested before the touching pairs, so a suit of three or more cards headed by the ace never
    // leads low. The pairs below need not be at the top: K J T 4 leads the jack.
    if (h.Has(R::Ace))
        return h.Has(R::King) ? R::King : R::Ace;
    if (h.Has(R::King) && h.Has(R::Queen))
        return R::King;
    if (h.Has(R::Queen) && h.Has(R::Jack))
        return R::Queen;
    if (h.Has(R::Jack) && h.Has(R::Ten))
        return R::Jack;
    if (h.Has(R::Ten) && h.Has(R::Nine))
        return R::Ten;
    if (n == 3)
        return h.Lowest();
    return NthHighest(h, 4);
}

}  // namespace

void BridgeSAYCPlayerAI::RateLeads(LeadContext& c) {
    c.leader = c.auction.Declarer().Next();
    // The order must match kDeclarer, kDummy and kPartner, which index suitShown.
    const BridgeSeat seats[3] = {c.leader.Previous(), c.leader.Next(), c.leader.Partner()};
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 3; ++k)
            c.suitShown[i][k] = AuctionShowsSuit(c.auction, SuitAtIndex(i), seats[k]);
        c.partnerShowsNarrow[i] = AuctionShowsSuitNarrow(c.auction, SuitAtIndex(i), seats[kPartner]);
    }
    const BridgeStrain strain = c.auction.Contract().Bid().Strain();
    const bool notrump = strain == BridgeStrain::NoTrump;
    const int trump = notrump ? -1 : SuitIndexOf(strain.Suit());
    int scores[4];
    for (int i = 0; i < 4; ++i) {
        const BridgeHolding h = c.hand.HeldHolding(SuitAtIndex(i));
        // The lowest real score is -70, an ace suit shown by both opponents. A void at -1000
        // therefore stays outside the rating limits as long as the hand holds a card.
        scores[i] = h.IsEmpty() ? -1000 : notrump ? NotrumpScore(c, i, h) : SuitScore(c, i, h, i == trump);
    }
    int best = 0;
    // With >= the later suit index wins a tie; the earlier suit then has a gap of 0 and is rated
    // 2.
    for (int i = 1; i < 4; ++i)
        if (scores[i] >= scores[best])
            best = i;
    for (int i = 0; i < 13; ++i)
        c.ratings[i] = 0;
    for (int i = 0; i < 4; ++i) {
        const int gap = scores[best] - scores[i];
        // In a suit contract with ace-king at 90, a singleton at 80 (gap 10) is rated 2 and Q J T
        // at 73 (gap 17) is rated 1. In notrump the same gaps would give 1 and 0.
        const int rating = i == best ? 3 : notrump ? (gap <= 7 ? 2 : gap <= 14 ? 1 : 0) : (gap <= 11 ? 2 : gap <= 23 ? 1 : 0);
        if (rating == 0)
            continue;
        const BridgeSuit suit = SuitAtIndex(i);
        const BridgeHolding h = c.hand.HeldHolding(suit);
        const BridgeCard card(notrump ? NotrumpCard(h) : SuitCard(h), suit);
        // HeldCard counts from 1, ratings from 0.
        for (int k = 1; k <= c.hand.HeldCount(); ++k)
            if (c.hand.HeldCard(k) == card)
                c.ratings[k - 1] = rating;
    }
}

BridgeCard BridgeSAYCPlayerAI::ChooseOpeningLead(const BridgeHand& hand, const BridgeAuction& auction,
                                                 const BridgeRubber&) {
    LeadContext c(auction, *this, hand);
    RateLeads(c);
    for (int k = 1; k <= hand.HeldCount(); ++k)
        if (c.ratings[k - 1] == 3)
            return hand.HeldCard(k);
    return hand.HeldCard(1);
}

int BridgeSAYCPlayerAI::RateOpeningLead(BridgeCard card, const BridgeHand& hand, const BridgeAuction& auction,
                                        const BridgeRubber&) {
    LeadContext c(auction, *this, hand);
    RateLeads(c);
    for (int k = 1; k <= hand.HeldCount() && k <= 13; ++k)
        if (hand.HeldCard(k) == card)
            return c.ratings[k - 1];
    // -1 tells a card the hand does not hold from a held card rated 0.
    return -1;
}
