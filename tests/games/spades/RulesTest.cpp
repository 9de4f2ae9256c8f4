// The rules of the table state: codes, hand order, legal plays, tricks,
// turns and the deal.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CardNames.h"
#include "games/spades/SpadesCodes.h"
#include "games/spades/SpadesState.h"

using namespace spades;

namespace {

// Drives the spades table state directly: a case writes seat fields by hand, calls the rule under
// test and compares what it returned or changed. Give fills a hand through InsertSorted, so its
// cards may be listed in any order, and Playing supplies a state past the deal and the bidding.
// Seat indexes are the positions, 0 South, 1 West, 2 North and 3 East, with turns running upwards
// and wrapping to 0. ApplyPlay and ApplyBid act for actingSeat, which the cases set themselves
// before calling them.
void Give(SpadesSeat& seat, std::initializer_list<const char*> cards) {
    for (const char* c : cards)
        seat.InsertSorted(C(c));
}

// A state in play: every seat has bid 3.
SpadesState Playing() {
    SpadesState s;
    // The turn logic takes trick number 0 as before the deal and a deckTop of 10 as still dealing,
    // so 1 and -1 put the state past both stages.
    s.trickNumber = 1;
    s.deckTop = -1;
    for (SpadesSeat& seat : s.seats)
        seat.bid = 3;
    s.leader = 0;
    return s;
}

}  // namespace

TEST(SpadesCodes, Table) {
    struct {
        uint8_t code;
        const char* name;
        int row;
        // The picture is the base plus 13 for each row plus the card's place in it, where the ace
        // comes first. 10C is in row 1 at place 9: 2800 + 13 + 9 = 2822.
        int picture;
    } const cases[] = {
        {CardCode(14, SPADES), "AS", 0, 2800},       {CardCode(2, SPADES), "2S", 0, 2801},
        {CardCode(10, CLUBS), "10C", 1, 2822},       {CardCode(11, DIAMONDS), "JD", 2, 2836},
        {CardCode(13, HEARTS), "KH", 3, 2851},       {CardCode(12, HEARTS), "QH", 3, 2850},
    };
    for (const auto& c : cases) {
        // Four chars are just enough for the longest name: "10C" and its terminator.
        char name[4];
        CardName(c.code, name);
        EXPECT_STREQ(name, c.name);
        EXPECT_EQ(FaceRow(CardSuit(c.code)), c.row) << c.name;
        EXPECT_EQ(FacePicture(2800, c.code), c.picture) << c.name;
    }
    // The high four bits hold the suit, 1 for diamonds up to 4 for spades, and the low four the
    // rank from 2 to 14. So 0x11 fails on rank 1, 0x4F on rank 15 and 0x5E on suit 5.
    EXPECT_EQ(CardCode(14, SPADES), 0x4E);
    EXPECT_EQ(CardCode(2, DIAMONDS), 0x12);
    EXPECT_FALSE(IsCardCode(0));
    EXPECT_FALSE(IsCardCode(0x11));
    EXPECT_FALSE(IsCardCode(0x5E));
    EXPECT_FALSE(IsCardCode(0x4F));
    EXPECT_STREQ(PositionName(SOUTH), "SOUTH");
    EXPECT_STREQ(PositionName(WEST), "WEST");
    EXPECT_STREQ(PositionName(NORTH), "NORTH");
    EXPECT_STREQ(PositionName(EAST), "EAST");
    EXPECT_STREQ(PositionName(4), "Error");
    // A partnership's score is kept on one seat, South or East, so the other partner maps to that
    // seat.
    EXPECT_EQ(ScoringPosition(WEST), EAST);
    EXPECT_EQ(ScoringPosition(NORTH), SOUTH);
    EXPECT_EQ(ScoringPosition(SOUTH), SOUTH);
    EXPECT_EQ(ScoringPosition(EAST), EAST);
    EXPECT_EQ(PartnerPosition(WEST), EAST);
    EXPECT_EQ(NextPosition(EAST), SOUTH);
    // The viewer's own seat is drawn at the bottom.
    EXPECT_EQ(DisplayPosition(NORTH, NORTH), 0);
    // The place on screen is the distance in turn order from the viewer: South seen from North is
    // (0 - 2 + 4) % 4 = 2, across the table.
    EXPECT_EQ(DisplayPosition(SOUTH, NORTH), 2);
    EXPECT_EQ(DisplayPosition(EAST, WEST), 2);
}

TEST(SpadesRules, HandsStaySortedAndTheDeckStartsWithTheAceOfSpades) {
    SpadesSeat seat;
    Give(seat, {"AS", "2D", "KH", "3C", "10S", "2S", "AD"});
    // Suits run diamonds, clubs, hearts, spades and ranks rise within a suit with the ace high,
    // which is the order of the card codes.
    const char* order[] = {"2D", "AD", "3C", "KH", "2S", "10S", "AS"};
    ASSERT_EQ(seat.count, 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(seat.hand[i], C(order[i])) << i;
    EXPECT_TRUE(seat.Remove(C("KH")));
    // The king is already gone, so a second removal reports failure and leaves the count at 6.
    EXPECT_FALSE(seat.Remove(C("KH")));
    EXPECT_EQ(seat.count, 6);

    SpadesState s;
    EXPECT_EQ(s.deck[0], C("AS"));
    EXPECT_EQ(s.deck[51], C("2D"));
}

TEST(SpadesRules, SeatLabels) {
    SpadesSeat seat;
    char text[64];
    SeatLabel(seat, text, sizeof text);
    // A seat that has not bid yet gets an empty label, not a bid of 0.
    EXPECT_STREQ(text, "");
    seat.SetBid(4);
    seat.tricks = 2;
    SeatLabel(seat, text, sizeof text);
    EXPECT_STREQ(text, "Bid: 4  Taken: 2");
    SpadesSeat blind;
    // The double nil value is a marker: SetBid stores a bid of 0 and raises the flag, and the
    // label adds a D to tell it from a plain nil.
    blind.SetBid(kDoubleNilBid);
    EXPECT_EQ(blind.bid, 0);
    EXPECT_EQ(blind.doubleNil, 1);
    SeatLabel(blind, text, sizeof text);
    EXPECT_STREQ(text, "Bid: 0D  Taken: 0");
}

TEST(SpadesRules, LeadingSpadesNeedsThemBrokenUnlessTheHandHasNothingElse) {
    SpadesState s = Playing();
    Give(s.seats[0], {"2S", "KH"});
    int reason = -1;
    // Seat 0 leads here. It still holds a heart and no spade has been collected, so the spade is
    // refused and reason says why.
    EXPECT_FALSE(s.IsLegalPlay(0, C("2S"), &reason));
    EXPECT_EQ(reason, PLAY_SPADES_UNBROKEN);
    EXPECT_TRUE(s.IsLegalPlay(0, C("KH"), &reason));
    EXPECT_FALSE(s.IsLegalPlay(0, C("AH"), &reason)) << "a card the seat doesn't hold";

    // A spade on the table in this trick does not break spades...
    s.seats[3].trickCard = C("3S");
    EXPECT_FALSE(s.IsLegalPlay(0, C("2S"), &reason));
    // ...a spade in a collected trick does.
    s.seats[3].trickCard = 0;
    s.played[s.playedCount++] = C("3S");
    EXPECT_TRUE(s.IsLegalPlay(0, C("2S"), &reason));

    // A hand of only spades may lead one, and shows itself void elsewhere.
    SpadesState t = Playing();
    Give(t.seats[0], {"2S", "9S"});
    EXPECT_TRUE(t.IsLegalPlay(0, C("9S"), &reason));
    t.actingSeat = 0;
    ASSERT_TRUE(t.ApplyPlay(C("9S")));
    // Leading a spade while spades are unbroken is legal just from a hand with nothing else, so
    // the play tells the table that the other three suits are missing.
    EXPECT_EQ(t.seats[0].voidShown[DIAMONDS], 1);
    EXPECT_EQ(t.seats[0].voidShown[CLUBS], 1);
    EXPECT_EQ(t.seats[0].voidShown[HEARTS], 1);
    EXPECT_EQ(t.seats[0].voidShown[SPADES], 0);
}

TEST(SpadesRules, FollowersFollowSuitAndShowVoids) {
    SpadesState s = Playing();
    Give(s.seats[0], {"KH", "2C"});
    Give(s.seats[1], {"3H", "AS", "4D"});
    Give(s.seats[2], {"5S", "6D"});
    s.actingSeat = 0;
    ASSERT_TRUE(s.ApplyPlay(C("KH")));
    int reason = 0;
    EXPECT_FALSE(s.IsLegalPlay(1, C("AS"), &reason));
    EXPECT_EQ(reason, PLAY_MUST_FOLLOW);
    EXPECT_TRUE(s.IsLegalPlay(1, C("3H"), &reason));
    // Void in hearts: trumping and discarding are free.
    EXPECT_TRUE(s.IsLegalPlay(2, C("5S"), &reason));
    EXPECT_TRUE(s.IsLegalPlay(2, C("6D"), &reason));
    s.actingSeat = 1;
    ASSERT_TRUE(s.ApplyPlay(C("3H")));
    // With 3H gone the seat has no heart left, so the duty to follow suit is not what refuses 4D.
    EXPECT_FALSE(s.ApplyPlay(C("4D"))) << "a seat plays once a trick";
    s.actingSeat = 2;
    ASSERT_TRUE(s.ApplyPlay(C("6D")));
    EXPECT_EQ(s.seats[2].voidShown[HEARTS], 1);
    EXPECT_EQ(s.seats[1].voidShown[HEARTS], 0);
}

TEST(SpadesRules, TrickWinners) {
    struct {
        const char* cards[4];   // seats 0..3, seat 1 leads; null: not played
        int winner;
    } const cases[] = {
        {{"KH", "QH", "AH", "2H"}, 2},   // highest of the lead suit
        {{"AH", "2C", "3C", "KC"}, 3},   // off-suit cards don't win
        {{"AH", "2C", "2S", "KC"}, 2},   // a spade trumps
        {{"3S", "2C", "2S", "KC"}, 0},   // the higher spade
        {{"AD", "KD", nullptr, nullptr}, 0},
        {{nullptr, "KD", nullptr, nullptr}, 1},
    };
    for (const auto& c : cases) {
        SpadesState s = Playing();
        // Seat 1 leads, so the lead suit is that of the second card in each row. In the second row
        // clubs are led, and the ace of hearts loses to KC.
        s.leader = 1;
        for (int i = 0; i < 4; ++i)
            s.seats[i].trickCard = c.cards[i] ? C(c.cards[i]) : 0;
        EXPECT_EQ(s.TrickWinner(), c.winner) << c.cards[1];
    }
    SpadesState none = Playing();
    none.seats[2].trickCard = C("AS");
    none.leader = 1;
    // The ace of spades lies on the table, but without the leader's card there is no lead suit to
    // judge by.
    EXPECT_EQ(none.TrickWinner(), -1) << "no winner before the lead";
}

TEST(SpadesRules, TurnsRunFromTheLeader) {
    SpadesState s;
    s.dealer = 3;
    s.trickNumber = 0;
    s.UpdateActingSeat();
    EXPECT_EQ(s.actingSeat, 3) << "the dealer acts before the deal";
    s.trickNumber = 1;
    s.deckTop = 10;
    s.UpdateActingSeat();
    EXPECT_EQ(s.actingSeat, 3) << "and while dealing";
    s.deckTop = -1;
    s.leader = 2;
    s.UpdateActingSeat();
    EXPECT_EQ(s.actingSeat, 2);
    s.seats[2].bid = 4;
    // A bid of 0 is a real bid, distinct from kNoBid, so the turn passes seat 3 and goes on to
    // seat 0.
    s.seats[3].bid = 0;
    s.UpdateActingSeat();
    EXPECT_EQ(s.actingSeat, 0);
    s.seats[0].bid = 2;
    s.seats[1].bid = 1;
    s.UpdateActingSeat();
    EXPECT_EQ(s.actingSeat, 2) << "play starts with the leader";
    s.seats[2].trickCard = C("2H");
    s.UpdateActingSeat();
    EXPECT_EQ(s.actingSeat, 3);
    for (SpadesSeat& seat : s.seats)
        seat.trickCard = C("3H");
    s.UpdateActingSeat();
    // With every slot filled nobody is left to play. The 0 is neither the leader, seat 2, nor a
    // winner; EndTrick settles who took the trick.
    EXPECT_EQ(s.actingSeat, 0) << "a full trick";
}

TEST(SpadesRules, TheDealGoesRoundFromTheSeatAfterTheDealer) {
    SpadesState s;
    s.NewGame();
    s.BeginHand();
    uint8_t deck[52];
    // The deck keeps its starting order instead of being shuffled, which is what lets the checks
    // below name the cards.
    std::memcpy(deck, s.deck, 52);
    s.ApplyDeal(deck);
    EXPECT_EQ(s.dealer, 0) << "South deals the first hand";
    EXPECT_EQ(s.leader, 1);
    uint8_t code = 0;
    EXPECT_EQ(s.DealNext(&code), 1);
    EXPECT_EQ(code, C("2D")) << "from the top of the deck, index 51";
    EXPECT_EQ(s.DealNext(&code), 2);
    int dealt = 2;
    while (s.DealNext(&code) >= 0)
        ++dealt;
    EXPECT_EQ(dealt, 52);
    for (const SpadesSeat& seat : s.seats)
        EXPECT_EQ(seat.count, 13);
    EXPECT_FALSE(s.IsDealing());
    // Dealing starts at seat 1, so card 52 goes to seat (1 + 51) % 4 = 0. It comes from deck index
    // 0, and as the highest code it sorts to the end of the hand.
    EXPECT_EQ(s.seats[0].hand[12], C("AS")) << "South got the last card";
}

TEST(SpadesRules, CollectingATrickRunsFromTheWinner) {
    SpadesState s = Playing();
    s.leader = 1;
    const char* cards[] = {"KH", "QH", "AH", "2H"};
    for (int i = 0; i < 4; ++i)
        s.seats[i].trickCard = C(cards[i]);
    // EndTrick has to come before CollectTrick: it makes the winner the leader, and the cards are
    // gathered from the leader on, here seats 2, 3, 0, 1.
    EXPECT_EQ(s.EndTrick(), 2);
    EXPECT_EQ(s.seats[2].tricks, 1);
    EXPECT_EQ(s.leader, 2);
    EXPECT_FALSE(s.CollectTrick());
    EXPECT_EQ(s.trickNumber, 2);
    ASSERT_EQ(s.playedCount, 4);
    EXPECT_EQ(s.played[0], C("AH"));
    EXPECT_EQ(s.played[1], C("2H"));
    EXPECT_EQ(s.played[3], C("QH"));
    for (const SpadesSeat& seat : s.seats)
        EXPECT_EQ(seat.trickCard, 0);
}

TEST(SpadesRules, BidsAreTakenOnce) {
    SpadesState s = Playing();
    // Playing has given every seat a bid of 3, which would make ApplyBid ignore the new ones.
    for (SpadesSeat& seat : s.seats)
        seat.bid = kNoBid;
    // Kind 0 marks the person's seat: a bid there sets humanHasBid, while the bid of the kind 3
    // seat leaves it at 0.
    s.seats[0].kind = 0;
    s.actingSeat = 1;
    s.seats[1].kind = 3;
    s.ApplyBid(5);
    EXPECT_EQ(s.seats[1].bid, 5);
    EXPECT_EQ(s.humanHasBid, 0);
    s.ApplyBid(7);
    EXPECT_EQ(s.seats[1].bid, 5) << "a seat that has bid keeps its bid";
    s.actingSeat = 0;
    s.ApplyBid(kDoubleNilBid);
    EXPECT_EQ(s.seats[0].bid, 0);
    EXPECT_EQ(s.seats[0].doubleNil, 1);
    EXPECT_EQ(s.humanHasBid, 1);
}
