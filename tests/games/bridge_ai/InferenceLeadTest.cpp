// Which suits the auction shows, and the opening lead.
#include <gtest/gtest.h>

#include "tests/games/bridge_ai/CallFor.h"

using namespace bridge_ai_test;

namespace {

// Each row asks two questions about one seat and one suit: whether the auction shows the suit at
// all, and whether it does so in the narrow sense. In these rows narrow is 1 only where shown is 1
// too.
TEST(AuctionInference, SuitsShown) {
    struct Row {
        const char* calls;  // North deals
        int position;       // the seat of this call (1-based) is asked
        char suit;
        int shown;
        int narrow;
    };
    // The shown suit need not be the one bid: 2D over 1NT shows hearts, and 2C over 1C shows both
    // majors. Later calls count as well: after 1N P 2S P 3C a pass shows clubs, while 3D shows
    // diamonds and no clubs.
    const Row rows[] = {
        {"1C P 1H P 1N P", 1, 'C', 1, 0},
        {"1C P 1H P 1N P", 3, 'H', 1, 0},
        {"1C P 1H P 1N P", 3, 'C', 0, 0},
        {"2C P 2D P", 1, 'C', 0, 0},
        {"2C P 2D P", 3, 'D', 0, 0},
        {"2C P 2D P", 3, 'C', 0, 0},
        {"1N P 2D P 2H P", 3, 'H', 1, 0},
        {"1N P 2D P 2H P", 1, 'H', 0, 0},
        {"1N P 2H P 2S", 3, 'S', 1, 0},
        {"1N P 2C P 2D P 2H", 3, 'C', 0, 0},
        {"1N P 2S P 3C P P", 3, 'C', 1, 0},
        {"1N P 2S P 3C P 3D", 3, 'D', 1, 0},
        {"1N P 2S P 3C P 3D", 3, 'C', 0, 0},
        {"1C 1S X", 3, 'H', 1, 1},
        {"1C 1S X", 3, 'S', 0, 0},
        {"1C 1S X", 3, 'D', 0, 0},
        {"1H 2C X", 3, 'S', 1, 1},
        {"1H 2C X", 3, 'H', 0, 0},
        {"1C 1D X", 3, 'H', 1, 1},
        {"1C 1D X", 3, 'S', 1, 1},
        {"1C 2C", 2, 'H', 1, 1},
        {"1C 2C", 2, 'S', 1, 1},
        {"1C 2C", 2, 'C', 0, 0},
        {"1H 2H", 2, 'S', 1, 1},
        {"1S 2S", 2, 'H', 1, 1},
        {"1C 2N", 2, 'D', 1, 1},
        {"1C 2N", 2, 'H', 1, 1},
        {"1S 2N", 2, 'C', 1, 1},
        {"1S 2N", 2, 'D', 1, 1},
        {"1S 2N", 2, 'H', 0, 0},
        {"1C 1H", 2, 'H', 1, 1},
        {"1D X P 1S", 4, 'S', 1, 0},
        {"1D X P 2D", 4, 'D', 0, 0},
        {"1H P 2N P 3C", 1, 'C', 0, 0},
        {"1H P 2N P 3C", 1, 'H', 1, 0},
        {"1S P 2H P 3H P 4N P 5D", 1, 'D', 0, 0},
        {"2C P 2D P 2N P 3D P 3H", 1, 'H', 0, 0},
        {"2C P 2D P 2N P 3D P 3H", 3, 'H', 1, 0},
        {"2C P 2D P 2N P 4C P 4D P 5C", 3, 'C', 0, 0},
        {"1C", 2, 'C', 0, 0},
    };
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(3)};
    for (const Row& r : rows) {
        const BridgeAuction a = Auction('N', r.calls);
        // Positions count from 1 and SeatOfIndex from 0. Position 3 of an auction dealt by North
        // is index 2, South. The whole auction is judged for that seat, so position 1 in "2C P 2D
        // P 2N P 3D P 3H" also covers North's 2N and 3H.
        const BridgeSeat seat = a.SeatOfIndex(r.position - 1);
        const BridgeSuit suit = SuitOfLetter(r.suit);
        EXPECT_EQ(ai.AuctionShowsSuit(a, suit, seat), r.shown) << r.calls << " @" << r.position << " " << r.suit;
        EXPECT_EQ(ai.AuctionShowsSuitNarrow(a, suit, seat), r.narrow)
            << "narrow " << r.calls << " @" << r.position << " " << r.suit;
    }
}

// Chooses the lead on construction and keeps the same hand, auction and rubber, so that Rating
// judges cards under the conditions in which the lead was chosen.
struct Lead {
    BridgeCard card;
    BridgeHand hand;
    BridgeAuction auction;
    BridgeSAYCPlayerAI ai{BridgeSkillLevel(3)};
    BridgeRubber rubber;

    // The leader is the seat after the declarer of the finished auction.
    Lead(const char* handText, const char* calls) : hand(Hand(handText)), auction(Auction('N', calls)) {
        // The lead is chosen in the body because it needs ai and rubber, which are declared after
        // card and are only ready once all members are initialized.
        card = ai.ChooseOpeningLead(hand, auction, rubber);
    }
    int Rating(const char* c) { return ai.RateOpeningLead(CardOf(c), hand, auction, rubber); }
};

// The leads from the long suit are fourth highest: 97432 and AJ432 give the three, K9642 the four.
// The better hearts in the second hand lower the king of spades from 2 to 1.
TEST(OpeningLead, Notrump) {
    Lead a("S:KQJ5 H:97432 D:A6 C:K8", "1N P 3N P P P");
    EXPECT_EQ(a.card, CardOf("3H"));
    EXPECT_EQ(a.Rating("3H"), 3);
    EXPECT_EQ(a.Rating("KS"), 2);
    EXPECT_EQ(a.Rating("AD"), 0);
    Lead b("S:KQJ5 H:AJ432 D:A6 C:K8", "1N P 3N P P P");
    EXPECT_EQ(b.card, CardOf("3H"));
    EXPECT_EQ(b.Rating("KS"), 1);
    Lead c("S:AJ5 H:K9642 D:Q86 C:84", "1N P 3N P P P");
    EXPECT_EQ(c.card, CardOf("4H"));
    // Partner overcalled spades over dummy's 1C (the leader is West).
    Lead d("S:AJ5 H:K9642 D:Q86 C:84", "1C 1S 1N P 3N P P P");
    // The hand is that of c, which led the 4H; only partner's spade bid has changed the lead.
    EXPECT_EQ(d.card, CardOf("AS"));
    // The declarer opened hearts.
    Lead e("S:AJ5 H:K9642 D:Q86 C:84", "1H P 2C P 2N P 3N P P P");
    // Again the hand of c. The 4H is still rated 2, so the declarer's heart bid lowers the long
    // suit below the spade ace without ruling it out.
    EXPECT_EQ(e.card, CardOf("AS"));
    EXPECT_EQ(e.Rating("4H"), 2);
    EXPECT_EQ(e.Rating("QD"), 2);
}

// One hand is led against two contracts. Against hearts, the king from AK73 comes before the
// singleton club, which is rated 2; with spades as trumps the singleton is led.
TEST(OpeningLead, SuitContracts) {
    Lead hearts("S:AK73 H:Q9542 D:J86 C:4", "1H P 4H P P P");
    EXPECT_EQ(hearts.card, CardOf("KS"));
    EXPECT_EQ(hearts.Rating("4C"), 2);
    Lead spades("S:AK73 H:Q9542 D:J86 C:4", "1S P 4S P P P");
    EXPECT_EQ(spades.card, CardOf("4C"));
    Lead sequence("S:Q73 H:9542 D:KQJ8 C:A4", "1S P 4S P P P");
    EXPECT_EQ(sequence.card, CardOf("KD"));
    // The declarer bid diamonds: 76 becomes 36.
    Lead shown("S:Q73 H:9542 D:KQJ8 C:A4", "1S P 1N P 2D P 2S P P P");
    // The hand is that of sequence, which led the KD. After the diamond bid that card falls to 2
    // and a trump is led instead.
    EXPECT_EQ(shown.card, CardOf("2H"));
    EXPECT_EQ(shown.Rating("KD"), 2);
    EXPECT_EQ(shown.Rating("3S"), 1);
    EXPECT_EQ(shown.Rating("AC"), 0);
    Lead tens("S:T98 H:T942 D:J863 C:A4", "1D P 3D P 5D P P P");
    // Cards are named rank first, with the ten as "10", while the hand text writes it as T.
    EXPECT_EQ(tens.card, CardOf("10S"));
    EXPECT_EQ(tens.Rating("10H"), 1);
}

// Spades and hearts hold the same cards, so the choice needs a tie-break: the 2S gets the 3 and
// the 2H stays at 2. A card that is not in the hand gives -1, which keeps it apart from a held
// card rated 0.
TEST(OpeningLead, TiesAndForeignCards) {
    Lead tie("S:KQ32 H:KQ32 D:432 C:32", "1N P 3N P P P");
    EXPECT_EQ(tie.card, CardOf("2S"));
    EXPECT_EQ(tie.Rating("2H"), 2);
    EXPECT_EQ(tie.Rating("AS"), -1);
    // Exactly one card of the hand is rated 3, at most one per suit above 0.
    int threes = 0;
    // HeldCard is asked for 1 to 13, and each comparison adds 0 or 1 to the count.
    for (int i = 1; i <= 13; ++i)
        threes += tie.ai.RateOpeningLead(tie.hand.HeldCard(i), tie.hand, tie.auction, tie.rubber) == 3;
    EXPECT_EQ(threes, 1);
}

}  // namespace
