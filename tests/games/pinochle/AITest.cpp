// The computer player: hand strength and trump, bids, and card choices
// from the cases the rules describe.
#include <gtest/gtest.h>

#include <set>

#include "PinochleTestSupport.h"
#include "games/pinochle/PinochleAI.h"
#include "platform/Random.h"

using namespace pinochle;

namespace {

PinochleAI Quiet(PinochleState& st) {
    PinochleAI ai(st);
    ai.SetLogging(false);
    return ai;
}

}  // namespace

TEST(PinochleComputer, HandStrengthAndTrumpChoice) {
    // No meld, two aces, one ten and five hearts: 40 + 10 + 40.
    PinochleState st = Table(PGT_TEAMAUCTION);
    GiveHand(st, 1, {"AH", "JH", "JH", "QH", "QH", "AS", "10D", "9C", "9D", "JD", "JC", "KD"});
    PinochleAI ai = Quiet(st);
    EXPECT_EQ(ai.EvaluateHand(1), 90);
    EXPECT_EQ(st.seats[1].trumpChoice, HEARTS);
    EXPECT_EQ(st.trumpSuit, SPADES);

    // Clubs and spades alike: the later suit.
    PinochleState tie = Table(PGT_TEAMAUCTION);
    GiveHand(tie, 2, {"AC", "JC", "JC", "QC", "AS", "JS", "JS", "QS", "9D", "10D", "9H", "KH"});
    PinochleAI t = Quiet(tie);
    EXPECT_EQ(t.EvaluateHand(2), 70);
    EXPECT_EQ(tie.seats[2].trumpChoice, SPADES);

    // Double Pack: a suit without its king and queen is worth nothing.
    PinochleState dp = Table(PGT_DOUBLEPACK);
    GiveHand(dp, 0, {"KD", "KD", "KC", "KC", "KH", "KH", "KS", "KS", "AD", "AD", "AC", "AC", "AH", "AH", "AS", "AS",
                     "10D", "10C", "10H", "10S"});
    PinochleAI d = Quiet(dp);
    EXPECT_EQ(d.EvaluateHand(0), 0);
    EXPECT_EQ(dp.seats[0].trumpChoice, SPADES);
}

TEST(PinochleComputer, Bids) {
    // Strength 300 (a run in clubs 150, four aces 80, a ten 10, three clubs
    // past three 60): c is 350.
    auto strong = [] {
        PinochleState st = Table(PGT_TEAMAUCTION);
        GiveHand(st, 1, {"AD", "JC", "QC", "KC", "10C", "AC", "AC", "JH", "QH", "JS", "QS", "AS"});
        return st;
    };
    std::set<int> bids;
    for (int seed = 1; seed <= 40; ++seed) {
        ApplicationRandom()->Seed(seed);
        PinochleState st = strong();
        st.highBid = 250;
        st.bidWinner = 3;
        bids.insert(Quiet(st).Bid(1));
    }
    EXPECT_EQ(bids, (std::set<int>{260, 300}));
    PinochleState high = strong();
    high.highBid = 345;
    EXPECT_EQ(Quiet(high).Bid(1), 0);

    // Both opponents passed and the partner (seat 3) holds the bid at 300.
    PinochleState partner = strong();
    partner.highBid = 300;
    partner.bidWinner = 3;
    partner.seats[3].hasBid = 1;
    partner.seats[0].passed = partner.seats[2].passed = 1;
    EXPECT_EQ(Quiet(partner).Bid(1), 350);
    // One ace fewer and one ten more: 290, c 340.
    PinochleState weaker = Table(PGT_TEAMAUCTION);
    GiveHand(weaker, 1, {"10D", "JC", "QC", "KC", "10C", "AC", "AC", "JH", "QH", "JS", "QS", "AS"});
    weaker.highBid = 300;
    weaker.bidWinner = 3;
    weaker.seats[3].hasBid = 1;
    weaker.seats[0].passed = weaker.seats[2].passed = 1;
    EXPECT_EQ(Quiet(weaker).Bid(1), 0);
}

TEST(PinochleComputer, OneCardIsPlayed) {
    for (int type : {PGT_TEAMAUCTION, PGT_FOURHANDPINOCHLE, PGT_TWOHANDPINOCHLE})
        for (int skill = 0; skill <= 2; ++skill) {
            PinochleState st = Table(type, HEARTS);
            GiveHand(st, 1, {"9D"});
            st.leader = 1;
            EXPECT_EQ(Quiet(st).ChooseCard(1, skill), Held(st, 1, "9D"));
        }
}

TEST(PinochleComputer, PartnerThirdOnThePartnersAce) {
    struct Case {
        std::initializer_list<const char*> hand;
        const char* expect;
    };
    for (Case c : {Case{{"KH", "10H", "9C", "AS"}, "KH"}, Case{{"AH", "9H", "9C", "AS"}, "9H"}}) {
        PinochleState st = Table(PGT_TEAMAUCTION, SPADES);
        GiveHand(st, 0, {"AH", "JD"});
        GiveHand(st, 1, {"QH", "JD"});
        GiveHand(st, 2, c.hand);
        st.leader = 0;
        Play(st, 0, "AH");
        Play(st, 1, "QH");
        EXPECT_EQ(Quiet(st).ChooseCard(2, 1), Held(st, 2, c.expect)) << c.expect;
    }
}

TEST(PinochleComputer, ExpertLeadsTheTopTrumpWithMostOfThem) {
    PinochleState st = Table(PGT_TEAMAUCTION, DIAMONDS);
    // Nine trumps out: five here with the top one, four with the others.
    GiveHand(st, 0, {"AD", "10D", "KD", "QD", "JD", "9C", "KC", "9H", "JH", "QS", "KS", "9S"});
    GiveHand(st, 1, {"AD", "9D", "AC", "10C"});
    GiveHand(st, 2, {"9D", "10H", "AH", "JC"});
    GiveHand(st, 3, {"10D", "AS", "10S", "QC"});
    st.leader = 0;
    EXPECT_EQ(Quiet(st).ChooseCard(0, 2), Held(st, 0, "AD"));
}

TEST(PinochleComputer, TwoHandLastTwoCards) {
    PinochleState st = Table(PGT_TWOHANDPINOCHLE, SPADES);
    st.trickNumber = 23;
    GiveHand(st, 0, {"AH", "9C"});
    GiveHand(st, 1, {"KH", "10C"});
    st.leader = 0;
    PinochleAI ai = Quiet(st);
    ai.Decide(0);
    EXPECT_EQ(ai.LastTwoChoice(), Held(st, 0, "9C"));
    EXPECT_EQ(ai.ChooseCard(0, 2), Held(st, 0, "9C"));
    // Two sure winners: the choice names nothing.
    PinochleState sure = Table(PGT_TWOHANDPINOCHLE, SPADES);
    sure.trickNumber = 23;
    GiveHand(sure, 0, {"AH", "AS"});
    GiveHand(sure, 1, {"KH", "10C"});
    PinochleAI both = Quiet(sure);
    both.Decide(0);
    EXPECT_EQ(both.LastTwoChoice(), -1);
}

TEST(PinochleComputer, TwoHandExpertKeeper) {
    // Trick 12 with a meld in hand: the top trump, not kept, is led.
    PinochleState st = Table(PGT_TWOHANDPINOCHLE, HEARTS);
    st.trickNumber = 12;
    st.deckTop = 0;
    GiveHand(st, 0, {"AH", "KC", "QC", "9D", "JD", "10S", "9S", "JS", "QD", "10D", "JC", "9C"});
    GiveHand(st, 1, {"10H", "KH", "9H", "AD", "AC", "10C", "AS", "KS", "QS", "KD", "JH", "QH"});
    st.leader = 0;
    EXPECT_EQ(Quiet(st).ChooseCard(0, 2), Held(st, 0, "AH"));
    // Without meld: the lowest card.
    PinochleState none = Table(PGT_TWOHANDPINOCHLE, HEARTS);
    none.trickNumber = 12;
    none.deckTop = 0;
    GiveHand(none, 0, {"AH", "KC", "JC", "9D", "JD", "10S", "9S", "JS", "QD", "10D", "10C", "9C"});
    GiveHand(none, 1, {"10H", "KH", "9H", "AD", "AC", "QC", "AS", "KS", "QS", "KD", "JH", "QH"});
    none.leader = 0;
    int low = Quiet(none).ChooseCard(0, 2);
    EXPECT_EQ(none.cards[low].GetPower(), 1);

    // A nine of hearts led in the stock phase, no meld: the lowest unkept
    // heart above it that is not an ace; holding none, a side nine or jack.
    PinochleState f = Table(PGT_TWOHANDPINOCHLE, SPADES);
    f.trickNumber = 10;
    f.deckTop = 5;
    GiveHand(f, 1, {"9H"});
    GiveHand(f, 0, {"JH", "KH", "AH", "9D", "10C", "AC", "KD", "QC", "AD", "10D", "9C", "JC"});
    f.leader = 1;
    Play(f, 1, "9H");
    EXPECT_EQ(Quiet(f).ChooseCard(0, 2), Held(f, 0, "JH"));
    PinochleState g = Table(PGT_TWOHANDPINOCHLE, SPADES);
    g.trickNumber = 10;
    g.deckTop = 5;
    GiveHand(g, 1, {"9H"});
    GiveHand(g, 0, {"AH", "9D", "10C", "AC", "KD", "QC", "AD", "10D", "JD", "9D", "9C", "JC"});
    g.leader = 1;
    Play(g, 1, "9H");
    int thrown = Quiet(g).ChooseCard(0, 2);
    int rank = g.cards[thrown].rank;
    EXPECT_TRUE((rank == NINE || rank == JACK) && g.cards[thrown].suit != SPADES) << int(g.cards[thrown].Code());
}
