// The meld value table, the meld texts and the meld finder.
#include <gtest/gtest.h>

#include <string>

#include "PinochleTestSupport.h"
#include "games/pinochle/PinochleCodes.h"
#include "games/pinochle/PinochleMelds.h"

using namespace pinochle;

namespace {

// DescribeMeld fills a buffer that the caller owns; returning a std::string copies the text out
// before the buffer goes away and lets the tests compare by content.
std::string Describe(int type, int multiplier, int suit) {
    char text[96];
    DescribeMeld(type, multiplier, suit, text, sizeof text);
    return text;
}

// Counts the slots whose type is not MELD_EMPTY, so a test holds even when meldCount still spans a
// slot that was emptied.
int Entries(const PinochleState& st, int seat) {
    int n = 0;
    for (int i = 0; i < st.seats[seat].meldCount; ++i)
        n += st.seats[seat].melds[i].type != MELD_EMPTY;
    return n;
}

}  // namespace

TEST(PinochleMeldValues, TableBySingleToQuadruple) {
    struct Row {
        int type;
        int values[4];
    };
    // Column m - 1 holds the value for multiplier m. Doubling is not linear: two runs are worth
    // 1500, not 300. A reduced run counts only once, so its other columns are 0.
    const Row rows[] = {
        {MELD_EMPTY, {0, 0, 0, 0}},          {MELD_DIX, {10, 20, 30, 40}},
        {MELD_TRADED_NINE, {10, 20, 30, 40}}, {MELD_PINOCHLE, {40, 300, 900, 2700}},
        {MELD_ACES, {100, 1000, 2000, 4000}}, {MELD_KINGS, {80, 800, 1600, 3200}},
        {MELD_QUEENS, {60, 600, 1200, 2400}}, {MELD_JACKS, {40, 400, 800, 1600}},
        {MELD_MARRIAGE, {20, 40, 60, 80}},   {MELD_ROYAL_MARRIAGE, {40, 80, 120, 160}},
        {MELD_RUN, {150, 1500, 3000, 6000}}, {MELD_REDUCED_RUN, {150, 0, 0, 0}},
    };
    for (const Row& r : rows)
        for (int m = 1; m <= 4; ++m)
            EXPECT_EQ(MeldValue(r.type, m), r.values[m - 1]) << "type " << r.type << " x" << m;
    // Multipliers outside 1 to 4 must give 0 and not a read beside the row.
    EXPECT_EQ(MeldValue(MELD_RUN, 0), 0);
    EXPECT_EQ(MeldValue(MELD_RUN, 5), 0);
}

TEST(PinochleMeldValues, DescriptionsFromTheMultiplierWords) {
    // The points are the value of the whole entry, and the number of exclamation marks is the
    // multiplier less one; a single meld ends in a full stop.
    EXPECT_EQ(Describe(MELD_PINOCHLE, 2, 0), "Double-Pinochle.  300 points!");
    EXPECT_EQ(Describe(MELD_PINOCHLE, 1, 0), "Pinochle.  40 points.");
    EXPECT_EQ(Describe(MELD_RUN, 2, SPADES), "Double-Run in Spades.  1500 points!");
    EXPECT_EQ(Describe(MELD_ACES, 3, 0), "Triple-Aces Around.  2000 points!!");
    EXPECT_EQ(Describe(MELD_JACKS, 4, 0), "Quadruple-Jacks Around.  1600 points!!!");
    EXPECT_EQ(Describe(MELD_MARRIAGE, 1, HEARTS), "Marriage in Hearts.  20 points.");
    // A suit is passed here and for the nines of trump, but the text leaves it out, as these melds
    // lie in trump by definition.
    EXPECT_EQ(Describe(MELD_ROYAL_MARRIAGE, 1, CLUBS), "Royal Marriage.  40 points.");
    EXPECT_EQ(Describe(MELD_DIX, 2, HEARTS), "Double-9 of trump.  20 points!");
    EXPECT_EQ(Describe(MELD_TRADED_NINE, 1, HEARTS), "Traded 9 of trump.  10 points.");
    EXPECT_EQ(Describe(MELD_REDUCED_RUN, 1, DIAMONDS), "Reduced Run in Diamonds.  150 points.");
    EXPECT_EQ(Describe(MELD_EMPTY, 0, 0), "Empty Meld");
}

TEST(PinochleMeldFinder, RunFirstThenRoyalMarriageMakes190) {
    PinochleState st = Table(PGT_TEAMAUCTION, HEARTS);
    GiveHand(st, 1, {"AH", "10H", "KH", "KH", "QH", "QH", "JH", "9C", "9C", "9D", "JS", "10S"});
    st.SetAllSelected(1, true);
    EXPECT_EQ(FindMeld(st, 1, false), 150);
    ASSERT_EQ(st.seats[1].meldCount, 1);
    EXPECT_EQ(st.seats[1].melds[0].type, MELD_RUN);
    EXPECT_EQ(st.seats[1].melds[0].multiplier, 1);
    // The selection is not renewed between the calls. The run has used one king and one queen of
    // hearts, so the second pair is left for a royal marriage, 40, and the third call finds
    // nothing.
    EXPECT_EQ(FindMeld(st, 1, false), 40);
    EXPECT_EQ(st.seats[1].melds[1].type, MELD_ROYAL_MARRIAGE);
    EXPECT_EQ(FindMeld(st, 1, false), 0);
    // Melding the hand again after the three single calls must still come to 150 + 40 = 190 and
    // not add to the earlier entries.
    EXPECT_EQ(MeldAll(st, 1), 190);
    EXPECT_EQ(st.seats[1].meldTotal, 190);
}

TEST(PinochleMeldFinder, RoyalMarriageThenTheRunIsOneRunOf150) {
    PinochleState st = Table(PGT_TEAMAUCTION, HEARTS);
    GiveHand(st, 0, {"AH", "10H", "KH", "QH", "JH", "9C", "9C", "9D", "JS", "10S", "AC", "KD"});
    Select(st, 0, {"KH", "QH"});
    EXPECT_EQ(FindMeld(st, 0, true), 40);
    EXPECT_EQ(st.TotalMeld(0), 40);
    // A meld that was found clears the selection. Select only switches cards on, so leftovers
    // would mix into the next choice.
    EXPECT_EQ(st.CountSelected(0), 0);
    Select(st, 0, {"AH", "10H", "KH", "QH", "JH"});
    // FindMeld returns the gain, not the value of the meld. The run takes over the king and queen
    // of the 40 point marriage, so the gain is 150 - 40 = 110 and a single entry of 150 remains.
    EXPECT_EQ(FindMeld(st, 0, true), 110);
    EXPECT_EQ(st.TotalMeld(0), 150);
    EXPECT_EQ(Entries(st, 0), 1);

    // With a second king and queen the run needs none of the marriage.
    PinochleState two = Table(PGT_TEAMAUCTION, HEARTS);
    GiveHand(two, 0, {"AH", "10H", "KH", "KH", "QH", "QH", "JH", "9C", "9C", "9D", "JS", "10S"});
    Select(two, 0, {"KH", "QH"});
    EXPECT_EQ(FindMeld(two, 0, true), 40);
    Select(two, 0, {"AH", "10H", "KH", "QH", "JH"});
    // Here the marriage keeps its own king and queen, so the run gains its full 150 and the total
    // is 40 + 150.
    EXPECT_EQ(FindMeld(two, 0, true), 150);
    EXPECT_EQ(two.TotalMeld(0), 190);
}

TEST(PinochleMeldFinder, DoubleRunInOneCall) {
    PinochleState st = Table(PGT_TEAMPINOCHLE, SPADES);
    GiveHand(st, 2, {"AS", "AS", "10S", "10S", "KS", "KS", "QS", "QS", "JS", "JS", "9H", "9C"});
    st.SetAllSelected(2, true);
    // Both copies of all five trumps must be taken in one go: two separate runs would give 300 and
    // not 1500.
    EXPECT_EQ(FindMeld(st, 2, false), 1500);
    ASSERT_EQ(Entries(st, 2), 1);
    EXPECT_EQ(st.seats[2].melds[0].multiplier, 2);
    EXPECT_EQ(st.TotalMeld(2), 1500);
}

TEST(PinochleMeldFinder, QuadruplePinochleOfDoublePack) {
    PinochleState st = Table(PGT_DOUBLEPACK, CLUBS);
    GiveHand(st, 1, {"QS", "QS", "QS", "QS", "JD", "JD", "JD", "JD", "10C", "10H", "AC", "AD", "10D", "KC", "AS",
                     "10S", "JH", "KD", "JC", "10H"});
    st.SetAllSelected(1, true);
    // The hand lacks the jack of spades, the ace of hearts and any queen but those of spades, so
    // the four pinochles are its only meld.
    EXPECT_EQ(FindMeld(st, 1, false), 2700);
    ASSERT_EQ(Entries(st, 1), 1);
    EXPECT_EQ(st.seats[1].melds[0].type, MELD_PINOCHLE);
    EXPECT_EQ(st.seats[1].melds[0].multiplier, 4);
    EXPECT_EQ(st.TotalMeld(1), 2700);

    // Two pinochles of the 48-card deck make 300.
    PinochleState ta = Table(PGT_TEAMAUCTION, CLUBS);
    GiveHand(ta, 1, {"QS", "QS", "JD", "JD", "9H", "9H", "10C", "AH", "KH", "9S", "10D", "AC"});
    EXPECT_EQ(MeldAll(ta, 1), 300);
}

TEST(PinochleMeldFinder, TwoHandSecondPinochleBesideTheFirst) {
    PinochleState st = Table(PGT_TWOHANDPINOCHLE, HEARTS);
    GiveHand(st, 1, {"QS", "JD", "9C", "10C", "AC", "KD", "9S", "10S", "AS", "JC", "QC", "KS"});
    st.SetAllSelected(1, true);
    // The king of spades is held beside the queen, yet the pinochle is found before that marriage,
    // which would give 20.
    EXPECT_EQ(FindMeld(st, 1, false), 40);
    st.SetAllSelected(1, false);
    // The second jack and queen come from the stock.
    st.InsertSorted(1, st.FindFree(JACK, DIAMONDS));
    st.InsertSorted(1, st.FindFree(QUEEN, SPADES));
    st.SetAllSelected(1, true);
    // The entry of 40 grows into a double one of 300, so the call returns the difference, 260, and
    // no second entry appears.
    EXPECT_EQ(FindMeld(st, 1, false), 260);
    ASSERT_EQ(Entries(st, 1), 1);
    EXPECT_EQ(st.seats[1].melds[0].multiplier, 2);
    EXPECT_EQ(st.TotalMeld(1), 300);
}

TEST(PinochleMeldFinder, TwoHandAroundsAndNewCards) {
    // Kings that were all melded in marriages make no kings around.
    PinochleState st = Table(PGT_TWOHANDPINOCHLE, HEARTS);
    GiveHand(st, 0, {"KD", "KC", "KS", "KH", "AD", "AC", "AH", "AS", "9C", "10C", "JD", "10S"});
    // A meldNumber above 0 marks a card as already melded. Kings and aces are marked alike, so the
    // two checks below differ by rank alone.
    for (const char* k : {"KD", "KC", "KS", "KH", "AD", "AC", "AH", "AS"})
        st.cards[Held(st, 0, k)].meldNumber = 1;
    st.SetAllSelected(0, true);
    MeldTests tests{st, 0, false};
    EXPECT_FALSE(tests.HasAround(KING));
    // Aces around need no new card.
    EXPECT_TRUE(tests.HasAround(ACE));
    // With no queen in hand there is no marriage to find, so the 100 can come only from the aces.
    EXPECT_EQ(FindMeld(st, 0, false), 100);
}

TEST(PinochleMeldFinder, MarriagesOneSuitACall) {
    PinochleState st = Table(PGT_TEAMAUCTION, HEARTS);
    GiveHand(st, 3, {"KC", "QC", "KS", "QS", "9D", "10D", "AD", "9H", "10H", "AC", "JC", "9S"});
    st.SetAllSelected(3, true);
    EXPECT_EQ(FindMeld(st, 3, false), 10);   // the nine of trump comes before marriages
    EXPECT_EQ(FindMeld(st, 3, false), 20);
    EXPECT_EQ(st.seats[3].melds[1].type, MELD_MARRIAGE);
    // Both marriages are worth 20, so only the suit shows the order: clubs before spades.
    EXPECT_EQ(st.seats[3].melds[1].suit, CLUBS);
    EXPECT_EQ(FindMeld(st, 3, false), 20);
    EXPECT_EQ(st.seats[3].melds[2].suit, SPADES);
    EXPECT_EQ(FindMeld(st, 3, false), 0);
}

TEST(PinochleMeldFinder, TwoNinesOfTrumpAreOneDoubleEntry) {
    PinochleState st = Table(PGT_FOURHANDPINOCHLE, DIAMONDS);
    GiveHand(st, 2, {"9D", "9D", "10C", "AC", "JH", "10H", "AS", "JS", "KC", "10S", "AH", "JC"});
    // Three aces and three jacks of different suits make no around, so the two nines account for
    // all 20 points.
    EXPECT_EQ(MeldAll(st, 2), 20);
    ASSERT_EQ(Entries(st, 2), 1);
    EXPECT_EQ(st.seats[2].melds[0].type, MELD_DIX);
    EXPECT_EQ(st.seats[2].melds[0].multiplier, 2);
}

TEST(PinochleMeldFinder, ASelectionOfTwoKindsFindsNothing) {
    PinochleState st = Table(PGT_TEAMAUCTION, SPADES);
    GiveHand(st, 0, {"KC", "QC", "AD", "AC", "AH", "AS", "9D", "10D", "9H", "10H", "JC", "9S"});
    Select(st, 0, {"KC", "QC", "AD", "AC", "AH", "AS"});
    // The clubs marriage and the aces are each a valid meld, but a hand-picked selection must form
    // one meld; nothing is chosen from it and no entry is made.
    EXPECT_EQ(FindMeld(st, 0, true), 0);
    EXPECT_EQ(st.seats[0].meldCount, 0);
    Select(st, 0, {});
}

TEST(PinochleMeldFinder, MeldListNeverPassesTwelveEntries) {
    // Two-Hand melds are never merged: a long hand of single marriages
    // fills the list; a thirteenth meld is merged into one of its kind.
    PinochleState st = Table(PGT_TWOHANDPINOCHLE, HEARTS);
    for (int i = 0; i < kMaxMelds; ++i)
        AddMeld(st, 0, MELD_MARRIAGE, CLUBS, false);
    EXPECT_EQ(st.seats[0].meldCount, kMaxMelds);
    AddMeld(st, 0, MELD_MARRIAGE, CLUBS, false);
    EXPECT_EQ(st.seats[0].meldCount, kMaxMelds);
    // Twelve marriages fill the list and the thirteenth doubles one of them: eleven at 20 and one
    // at 40 make 260.
    EXPECT_EQ(st.TotalMeld(0), 11 * 20 + 40);
    // The list is full and has no aces to merge with, so the count must stay. The empty list of
    // seat 1 is checked for a write past the end of this one.
    AddMeld(st, 0, MELD_ACES, 0, false);
    EXPECT_EQ(st.seats[0].meldCount, kMaxMelds);
    EXPECT_EQ(st.seats[1].meldCount, 0);
}
