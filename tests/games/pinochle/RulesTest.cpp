// The rules of the pinochle table: codes and the deck, who may play what,
// who takes a trick, counters and scoring, the auction and the deal.
#include <gtest/gtest.h>

#include "PinochleTestSupport.h"
#include "games/pinochle/PinochleCodes.h"

using namespace pinochle;

// The block's game type: one of the five types 1 to 5, else the default,
// Partnership Auction Pinochle (1).
TEST(PinochleCodes, AGameTypeOutOfRangeReadsAsTheDefault) {
    // The range check must look at the whole 16-bit value, which is why 0, 6, -1 and 300 stand
    // beside the five valid types.
    struct Case {
        int16_t stored;
        int type;
    } cases[] = {{0, 1}, {6, 1}, {-1, 1}, {300, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}};
    for (const Case& c : cases) {
        // The type sits in bytes 4 and 5, low byte first. 300 is 0x012C and goes in as 0x2C, 0x01,
        // while -1 fills both bytes with 0xFF. The masks keep the sign bits of a negative value
        // out of the bytes.
        uint8_t block[kBlockSize] = {1, 0, 0, 0, static_cast<uint8_t>(c.stored & 0xFF),
                                     static_cast<uint8_t>(c.stored >> 8 & 0xFF)};
        EXPECT_EQ(GameTypeOfBlock(block), c.type) << c.stored;
    }
}

TEST(PinochleCodes, CardsAndDecks) {
    // A code holds the suit in its high nibble and the rank in its low one: spades 4 and ace 14
    // give 0x4E, diamonds 1 and nine 9 give 0x19.
    EXPECT_EQ(C("AS"), 0x4E);
    EXPECT_EQ(C("9D"), 0x19);
    char name[8];
    // Names are padded on the left to three characters, so only the ten fills the field and the
    // other ranks start with a space.
    CardName(C("10H"), name);
    EXPECT_STREQ(name, "10H");
    CardName(C("9C"), name);
    EXPECT_STREQ(name, " 9C");
    CardName(C("QS"), name);
    EXPECT_STREQ(name, " QS");
    EXPECT_STREQ(PositionName(WEST), "WEST ");
    EXPECT_STREQ(PositionName(7), "Error");
    EXPECT_STREQ(GameTypeName(0), "ILLEGAL GAME TYPE!");
    EXPECT_STREQ(GameTypeName(PGT_TWOHANDPINOCHLE), "PGT_TWOHANDPINOCHLE");
    // Face rows: spades 0, clubs 1, diamonds 2, hearts 3; the ace first.
    EXPECT_EQ(FacePicture(2800, C("AS")), 2800);
    // Each suit row spans 13 pictures, and the ace takes column 0. The king is therefore in column
    // 12 and the nine in column 8: the king of hearts is 3 x 13 + 12 = 51 past the base.
    EXPECT_EQ(FacePicture(2800, C("KH")), 2800 + 39 + 12);
    EXPECT_EQ(FacePicture(2800, C("9D")), 2800 + 26 + 8);

    struct Deck {
        int type, size, copies, lowest;
    };
    // The sizes follow from the ranks: six ranks, four suits and two copies make 48 cards. Double
    // Pack drops the nines, and five ranks in four copies make 80.
    for (Deck d : {Deck{PGT_TEAMAUCTION, 48, 2, NINE}, Deck{PGT_DOUBLEPACK, 80, 4, TEN}}) {
        PinochleState st;
        st.SetType(d.type);
        EXPECT_EQ(st.deckSize, d.size);
        EXPECT_EQ(st.deckTop, d.size - 1);
        // One counter for each possible one-byte code, so a card can be counted without first
        // checking that its code is valid.
        int counts[256] = {};
        for (int i = 0; i < st.deckSize; ++i)
            ++counts[st.cards[i].Code()];
        // With the nines left out, the expected count for them is 0 rather than absent, so a stray
        // nine in the Double Pack deck fails here.
        for (int suit = DIAMONDS; suit <= SPADES; ++suit)
            for (int rank = NINE; rank <= ACE; ++rank)
                EXPECT_EQ(counts[CardCode(rank, suit)], rank >= d.lowest ? d.copies : 0);
    }
    // A type outside 1 to 5 gives 0 from these lookups. They do not fall back to the default type
    // as the block reader does.
    EXPECT_EQ(SeatCount(7), 0);
    EXPECT_EQ(CardsPerHand(0), 0);
    EXPECT_EQ(DeckSize(6), 0);
}

// Suits run diamonds, clubs, hearts, spades, and within a suit the cards rise by trick power. The
// ten stands between king and ace there, so the 10H comes after the KH although it was given
// first.
TEST(PinochleHands, HandOrderBySuitThenPower) {
    PinochleState st = Table(PGT_TEAMAUCTION);
    GiveHand(st, 0, {"10H", "KH", "AS", "9C", "JD", "AH"});
    const char* expect[] = {"JD", "9C", "KH", "10H", "AH", "AS"};
    ASSERT_EQ(st.seats[0].count, 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(st.cards[st.seats[0].hand[i]].Code(), C(expect[i])) << i;
}

// The duties are tried in order: follow suit, beating the best card if possible; without the suit,
// play a trump; with neither, play anything. The nine of spades is refused beside the ace but
// allowed beside the jack, since neither the nine nor the jack can beat the king.
TEST(PinochlePlay, SpadesLedHeartsTrump) {
    struct Case {
        std::initializer_list<const char*> hand;
        const char* card;
        bool legal;
        int reason;
    };
    // West leads the queen of spades and North plays the king; East decides.
    const Case cases[] = {
        {{"9S", "AS", "9H", "AH"}, "9S", false, MUST_HEAD},
        {{"9S", "AS", "9H", "AH"}, "AS", true, 0},
        {{"9S", "AS", "9H", "AH"}, "9H", false, MUST_FOLLOW},
        {{"9S", "JS", "9H"}, "9S", true, 0},
        {{"9C", "9H", "AH"}, "9C", false, MUST_TRUMP},
        {{"9C", "9H", "AH"}, "9H", true, 0},
        {{"9C"}, "9C", true, 0},
    };
    for (const Case& c : cases) {
        // A new table for each case, because the plays change the hands and the trick and would
        // carry over into the next one.
        PinochleState st = Table(PGT_TEAMAUCTION, HEARTS);
        GiveHand(st, 1, {"QS"});
        GiveHand(st, 2, {"KS"});
        GiveHand(st, 3, c.hand);
        st.leader = 1;
        Play(st, 1, "QS");
        Play(st, 2, "KS");
        int reason = -1;
        EXPECT_EQ(st.IsLegalPlay(Held(st, 3, c.card), &reason), c.legal) << c.card;
        // The reason is compared only for a refused play. The 0 in the legal cases is a filler
        // that no check reads.
        if (!c.legal) {
            EXPECT_EQ(reason, c.reason) << c.card;
        }
    }
    // Trumped: a heart above the trump in the trick must be played when held.
    PinochleState st = Table(PGT_TEAMAUCTION, HEARTS);
    GiveHand(st, 1, {"QS"});
    GiveHand(st, 2, {"KH"});
    // East has no spade, so it must trump. The ace of hearts beats the king already in the trick,
    // which makes the nine illegal even though it is a trump.
    GiveHand(st, 3, {"9H", "AH", "9C"});
    st.leader = 1;
    Play(st, 1, "QS");
    Play(st, 2, "KH");
    int reason = -1;
    EXPECT_FALSE(st.IsLegalPlay(Held(st, 3, "9H"), &reason));
    EXPECT_EQ(reason, MUST_OVERTRUMP);
    EXPECT_TRUE(st.IsLegalPlay(Held(st, 3, "AH"), &reason));
}

// In the two-hand game a player must follow suit but need not beat the card led: the nine of
// spades is legal under the king although the ace is held.
TEST(PinochlePlay, TwoHandFollowsWithoutHeading) {
    PinochleState st = Table(PGT_TWOHANDPINOCHLE, HEARTS);
    GiveHand(st, 0, {"KS"});
    GiveHand(st, 1, {"9S", "AS", "9C"});
    st.leader = 0;
    // The duty to follow depends on the trick number. It is in force at trick 13 and not yet at
    // trick 5, so the number has to be set before legality is asked.
    st.trickNumber = 13;
    Play(st, 0, "KS");
    int reason = -1;
    EXPECT_TRUE(st.IsLegalPlay(Held(st, 1, "9S"), &reason));
    EXPECT_FALSE(st.IsLegalPlay(Held(st, 1, "9C"), &reason));
    EXPECT_EQ(reason, MUST_FOLLOW);
    EXPECT_TRUE(st.RulesApply());
    st.trickNumber = 5;
    EXPECT_FALSE(st.RulesApply());
    // At trick 5 any card will do, so the search stops at the first card of the sorted hand. Clubs
    // sort before spades, which makes it the nine of clubs although a spade was led.
    EXPECT_EQ(st.FirstLegalCard(1), Held(st, 1, "9C"));
}

TEST(PinochlePlay, TrickWinnerFirstOfTwoEqualCards) {
    PinochleState st = Table(PGT_TEAMAUCTION, CLUBS);
    GiveHand(st, 0, {"10D"});
    GiveHand(st, 1, {"AD"});
    GiveHand(st, 2, {"AD"});
    GiveHand(st, 3, {"KD"});
    st.leader = 0;
    Play(st, 0, "10D");
    Play(st, 1, "AD");
    Play(st, 2, "AD");
    Play(st, 3, "KD");
    // Seats 1 and 2 both play an ace of diamonds. A later equal card does not displace an earlier
    // one, so seat 1 keeps the trick.
    EXPECT_EQ(st.TrickWinner(), 1);
    // A trump takes it.
    PinochleState t = Table(PGT_TEAMAUCTION, CLUBS);
    GiveHand(t, 0, {"AD"});
    GiveHand(t, 1, {"9C"});
    GiveHand(t, 2, {"AH"});
    t.leader = 0;
    Play(t, 0, "AD");
    Play(t, 1, "9C");
    Play(t, 2, "AH");
    // The winner can be asked for after three cards. The nine of clubs wins as a trump, and the
    // ace of hearts, neither trump nor of the suit led, cannot take the trick from it.
    EXPECT_EQ(t.TrickWinner(), 1);
    EXPECT_TRUE(t.TrickTrumped());
}

TEST(PinochlePlay, PlaysRevealVoidsAndHighestPowers) {
    // Powers run from 1 for the nine through jack 2, queen 3, king 4 and ten 5 to 6 for the ace. A
    // new seat starts at 6 and with no known void, that is, nothing is ruled out yet.
    EXPECT_EQ(PinSeat{}.highestPossible[HEARTS], 6);
    EXPECT_EQ(PinSeat{}.voids[SPADES], 0);
    // Following low under the king: nothing above the king remains.
    PinochleState st = Table(PGT_TEAMAUCTION, SPADES);
    GiveHand(st, 0, {"9H"});
    GiveHand(st, 1, {"KH"});
    GiveHand(st, 2, {"JH", "AH"});
    GiveHand(st, 3, {"9C"});
    st.leader = 0;
    Play(st, 0, "9H");
    Play(st, 1, "KH");
    // The hand is sorted by power, so the jack comes first and a count of 1 drops the ace behind
    // it.
    st.seats[2].count = 1;   // the ace is not held: the jack follows alone
    Play(st, 2, "JH");
    // A seat able to beat the king had to do so. Playing the jack shows that it holds neither ten
    // nor ace, so its limit falls to the king's power, 4.
    EXPECT_EQ(st.seats[2].highestPossible[HEARTS], 4);
    Play(st, 3, "9C");
    EXPECT_EQ(st.seats[3].voids[HEARTS], 1);
    // One discard proves two voids: a club on a heart lead means no heart, and no spade either,
    // since a trump would have been compulsory.
    EXPECT_EQ(st.seats[3].voids[SPADES], 1);

    // Under-trumping shows no higher trump.
    PinochleState t = Table(PGT_TEAMAUCTION, SPADES);
    GiveHand(t, 0, {"9H"});
    GiveHand(t, 1, {"QS"});
    GiveHand(t, 2, {"9S"});
    t.leader = 0;
    Play(t, 0, "9H");
    Play(t, 1, "QS");
    Play(t, 2, "9S");
    EXPECT_EQ(t.seats[2].voids[HEARTS], 1);
    EXPECT_EQ(t.seats[2].voids[SPADES], 0);
    // The nine of spades under the queen shows that the seat has no heart and no trump above the
    // queen. The limit is the queen's power, 3, and spades stay open because one was just played.
    EXPECT_EQ(t.seats[2].highestPossible[SPADES], 3);
}

// Ace, ten and king count 10 each in the four-player games shown. The two-hand game counts 11, 10,
// 4, 3 and 2 from ace to jack and nothing for the nine. The last trick adds 10, or 20 in Double
// Pack: ace and king in trick 24 give 11 + 4 + 10 = 25.
TEST(PinochleScoring, CountersOfATrick) {
    struct Case {
        int type;
        const char* cards[4];
        int trick;
        int winnerPoints;
        int partnerPoints;
    };
    const Case cases[] = {
        {PGT_TEAMAUCTION, {"AD", "10D", "KD", "QD"}, 1, 30, 30},
        {PGT_TEAMAUCTION, {"AD", "JD", "9D", "QD"}, 12, 20, 20},   // the last trick's 10
        {PGT_DOUBLEPACK, {"AD", "JD", "10D", "QD"}, 20, 40, 40},   // Double Pack's last trick 20
        {PGT_FOURHANDPINOCHLE, {"AD", "10D", "KD", "9D"}, 12, 40, 0},
        {PGT_TWOHANDPINOCHLE, {"AD", "10D", nullptr, nullptr}, 1, 21, 0},
        {PGT_TWOHANDPINOCHLE, {"AD", "KD", nullptr, nullptr}, 24, 25, 0},
        {PGT_TWOHANDPINOCHLE, {"AD", "QD", nullptr, nullptr}, 2, 14, 0},
        {PGT_TWOHANDPINOCHLE, {"AD", "JD", nullptr, nullptr}, 2, 13, 0},
        {PGT_TWOHANDPINOCHLE, {"AD", "9D", nullptr, nullptr}, 2, 11, 0},
    };
    for (const Case& c : cases) {
        PinochleState st = Table(c.type, CLUBS);
        // The number decides whether the last-trick bonus is due: trick 12 for 48 cards among
        // four, 20 for 80 cards, and 24 for 48 cards between two.
        st.trickNumber = static_cast<int16_t>(c.trick);
        st.leader = 0;
        // The loop ends at the table's seat count, so the null entries of the two-hand cases are
        // never read. Clubs are trump and the cards are all diamonds, so seat 0's ace wins each
        // trick.
        for (int s = 0; s < st.SeatCount(); ++s) {
            GiveHand(st, s, {c.cards[s]});
            Play(st, s, c.cards[s]);
        }
        st.CountTrick();
        EXPECT_EQ(st.seats[0].counters, c.winnerPoints) << c.type << " trick " << c.trick;
        // Partners each carry the side's full counters, not half of them. Without partnerships the
        // seat opposite the winner must stay at 0.
        if (st.IsPartnership()) {
            EXPECT_EQ(st.seats[st.Partner(0)].counters, c.partnerPoints);
        } else if (!st.IsTwoHand()) {
            EXPECT_EQ(st.seats[2].counters, 0);
        }
    }
}

TEST(PinochleScoring, HandScores) {
    // The bidding side takes 240 with no meld against its bid of 250.
    PinochleState st = Table(PGT_TEAMAUCTION, HEARTS);
    st.bidWinner = 0;
    st.highBid = 250;
    // Both partners hold the same side total, so scoring must use it once: 240 fails the bid of
    // 250, whereas adding the two seats would give 480 and make it.
    st.seats[0].counters = st.seats[2].counters = 240;
    st.seats[1].counters = st.seats[3].counters = 10;
    st.seats[1].meldTotal = 60;
    st.ScoreHand();
    EXPECT_EQ(st.seats[0].handScore, -250);
    EXPECT_EQ(st.seats[2].handScore, -250);
    EXPECT_EQ(st.seats[0].gameScore, -250);
    // The defenders score 10 counters plus seat 1's meld of 60. Both seats get the 70, although
    // only one of them melded.
    EXPECT_EQ(st.seats[1].handScore, 70);
    EXPECT_EQ(st.seats[3].handScore, 70);

    // A side that takes no counter scores 0, its meld included.
    PinochleState nil = Table(PGT_TEAMPINOCHLE, HEARTS);
    nil.seats[0].meldTotal = 300;
    nil.seats[1].counters = nil.seats[3].counters = 250;
    nil.ScoreHand();
    EXPECT_EQ(nil.seats[0].handScore, 0);
    EXPECT_EQ(nil.seats[2].handScore, 0);
    EXPECT_EQ(nil.seats[1].handScore, 250);

    PinochleState four = Table(PGT_FOURHANDPINOCHLE, HEARTS);
    four.seats[0].meldTotal = 80;
    four.seats[1].meldTotal = 40;
    four.seats[1].counters = 120;
    four.ScoreHand();
    // Here each seat stands alone. Seat 0 loses its meld of 80 for want of a counter, while seat 1
    // adds 40 and 120.
    EXPECT_EQ(four.seats[0].handScore, 0);
    EXPECT_EQ(four.seats[1].handScore, 160);
}

TEST(PinochleScoring, TargetsEndTheGame) {
    struct Case {
        int type;
        int score;
        bool over;
    };
    const Case cases[] = {{PGT_TEAMAUCTION, 999, false},   {PGT_TEAMAUCTION, 1000, true},
                          {PGT_DOUBLEPACK, 3540, false},   {PGT_DOUBLEPACK, 3549, false},
                          {PGT_DOUBLEPACK, 3550, true},    {PGT_FOURHANDPINOCHLE, 1000, true},
                          {PGT_TWOHANDPINOCHLE, 1000, true}, {PGT_TEAMPINOCHLE, 999, false}};
    for (const Case& c : cases) {
        PinochleState st = Table(c.type);
        // The score goes to the last seat, so a check that looked only at the first seat would
        // miss it.
        st.seats[st.SeatCount() - 1].gameScore = static_cast<int16_t>(c.score);
        EXPECT_EQ(st.GameOverReached(), c.over) << c.type << " " << c.score;
    }
    // A tie with a computer seat: the computer is the winner.
    PinochleState st = Table(PGT_FOURHANDPINOCHLE);
    st.seats[0].gameScore = st.seats[2].gameScore = 1010;
    bool tie = false;
    // Seat 2 wins over seat 0 at the same 1010 points, so the search cannot simply keep the lowest
    // seat with the top score.
    EXPECT_EQ(st.GameWinner(&tie), 2);
    EXPECT_TRUE(tie);
    // Partners never tie with each other.
    PinochleState team = Table(PGT_TEAMAUCTION);
    team.seats[1].gameScore = team.seats[3].gameScore = 1020;
    EXPECT_EQ(team.GameWinner(&tie), 1);
    // The flag is still true from the call before, so this also checks that GameWinner clears it
    // when there is no tie.
    EXPECT_FALSE(tie);
}

TEST(PinochleAuction, BidsPassesAndTheDumpedBid) {
    PinochleState st = Table(PGT_TEAMAUCTION);
    // The opening value lies one step of 10 below the lowest bid, so the first bid has to exceed
    // it like any later one: 90 leads to 100, and 490 to 500.
    st.highBid = static_cast<int16_t>(OpeningHighBid(PGT_TEAMAUCTION));
    EXPECT_EQ(st.highBid + 10, 100);
    EXPECT_EQ(OpeningHighBid(PGT_DOUBLEPACK) + 10, 500);
    st.dealer = 0;
    st.leader = 1;
    st.FindSeatToAct();
    EXPECT_EQ(st.seatToAct, 1);
    for (int i = 0; i < 3; ++i) {
        // On the first pass this repeats the call above. Asking again before a bid is made must
        // leave seat 1 to act, or the three passes would not come from seats 1, 2 and 3.
        st.FindSeatToAct();
        st.ApplyBid(0);
    }
    // A bid of 0 is a pass. When the other three have passed, the dealer is left with the bid, and
    // its 100 closes the auction without another round.
    EXPECT_EQ(st.CheckAuction(), AUCTION_DUMPED);
    st.FindSeatToAct();
    EXPECT_EQ(st.seatToAct, 0);
    st.ApplyBid(100);
    EXPECT_EQ(st.CheckAuction(), AUCTION_OVER);
    EXPECT_EQ(st.bidWinner, 0);

    // A bid and three passes end it; a seat that passed is not asked again.
    PinochleState b = Table(PGT_TEAMAUCTION);
    b.dealer = 3;
    b.leader = 0;
    b.bidWinner = -1;
    b.FindSeatToAct();
    b.ApplyBid(100);   // seat 0
    b.FindSeatToAct();
    EXPECT_EQ(b.seatToAct, 1);
    b.ApplyBid(0);
    b.FindSeatToAct();
    b.ApplyBid(110);   // seat 2
    b.FindSeatToAct();
    b.ApplyBid(0);     // seat 3
    // Seat 0 has been outbid by seat 2 but has not passed, so it still has to answer the 110
    // before the auction can close.
    EXPECT_EQ(b.CheckAuction(), AUCTION_GOES_ON);
    b.FindSeatToAct();
    EXPECT_EQ(b.seatToAct, 0);
    b.ApplyBid(0);
    EXPECT_EQ(b.CheckAuction(), AUCTION_OVER);
    EXPECT_EQ(b.bidWinner, 2);
    EXPECT_EQ(b.highBid, 110);

    // A Double Pack dealer without a marriage deals again.
    PinochleState dp = Table(PGT_DOUBLEPACK);
    dp.dealer = 0;
    // Kings and queens are held, but no two of one suit: KD and KH against QC and QS. Counting
    // ranks alone would wrongly find a marriage here.
    GiveHand(dp, 0, {"KD", "QC", "KH", "QS", "AD", "AC"});
    for (int s = 1; s < 4; ++s)
        dp.seats[s].passed = 1;
    EXPECT_EQ(dp.CheckAuction(), AUCTION_REDEAL);
    // The king and queen of diamonds make a marriage, so the same three passes now leave the
    // dealer with the bid instead of forcing a new deal.
    GiveHand(dp, 0, {"KD", "QD", "AC"});
    EXPECT_EQ(dp.CheckAuction(), AUCTION_DUMPED);
}

TEST(PinochleDeal, TwoHandDealsTwelveEachAndTurnsUpTrump) {
    PinochleState st;
    st.SetType(PGT_TWOHANDPINOCHLE);
    st.NewGame();
    st.BeginHand();
    // The deck's own codes are copied first, so the test has to place only the cards it cares
    // about before ApplyDeal puts the order into the state.
    uint8_t codes[kMaxDeck] = {};
    for (int i = 0; i < st.deckSize; ++i)
        codes[i] = st.cards[i].Code();
    // The 25th card from the top is a nine of spades.
    codes[st.deckSize - 25] = C("9S");
    codes[0] = C("AD");
    st.ApplyDeal(codes);
    EXPECT_EQ(st.dealer, 0);
    EXPECT_EQ(st.leader, 1);
    int receiver = st.NextSeat(st.dealer), dealt = 0;
    DealtCard turned;
    while (st.HasMoreToDeal()) {
        DealtCard d = st.DealCard(receiver);
        ++dealt;
        if (d.turnedUp)
            turned = d;
        receiver = st.NextSeat(receiver);
    }
    EXPECT_EQ(dealt, 25);
    EXPECT_EQ(st.seats[0].count, 12);
    EXPECT_EQ(st.seats[1].count, 12);
    // deckTop is the index of the top card, one less than the number left: 48 - 25 = 23 cards
    // remain.
    EXPECT_EQ(st.deckTop + 1, 23);
    ASSERT_TRUE(turned.turnedUp);
    EXPECT_TRUE(turned.nine);
    EXPECT_EQ(st.trumpSuit, SPADES);
    EXPECT_EQ(st.turnedUp, turned.card);
    // A nine turned up as trump earns the dealer, seat 0, the dix at once: one meld worth 10.
    EXPECT_EQ(st.seats[0].meldTotal, 10);
    EXPECT_EQ(st.seats[0].meldCount, 1);
    EXPECT_EQ(st.seats[0].melds[0].type, MELD_DIX);
    EXPECT_TRUE(st.cards[turned.card].special);
}

TEST(PinochleDeal, TeamPinochleDealerTurnsUpItsLastCard) {
    PinochleState st;
    st.SetType(PGT_TEAMPINOCHLE);
    st.NewGame();
    st.BeginHand();
    uint8_t codes[kMaxDeck] = {};
    for (int i = 0; i < st.deckSize; ++i)
        codes[i] = st.cards[i].Code();
    std::swap(codes[0], codes[st.deckSize - 1]);
    // Index 0 is the bottom of the deck and so the last card dealt. In this game the whole deck
    // goes out and that card falls to the dealer.
    codes[0] = C("9H");
    codes[47] = C("AD");
    st.ApplyDeal(codes);
    int receiver = st.NextSeat(st.dealer);
    DealtCard last;
    while (st.HasMoreToDeal()) {
        last = st.DealCard(receiver);
        receiver = st.NextSeat(receiver);
    }
    EXPECT_TRUE(last.turnedUp);
    EXPECT_EQ(last.receiver, st.dealer);
    // The turned-up card lies on the table and is not yet in the dealer's hand, which is why it
    // has 11 cards while the 10 points are already scored.
    EXPECT_EQ(st.seats[st.dealer].count, 11);
    EXPECT_EQ(st.trumpSuit, HEARTS);
    EXPECT_EQ(st.seats[st.dealer].melds[0].type, MELD_TRADED_NINE);
    EXPECT_EQ(st.seats[st.dealer].meldTotal, 10);
    EXPECT_EQ(st.seats[st.dealer].dealersNine, 1);
    // The dealer's dix turn takes the card into its hand.
    int nine = -1;
    int took = st.ExchangeDix(st.dealer, &nine);
    EXPECT_EQ(took, last.card);
    // The dealer gives no nine in exchange, so the output index keeps the -1 it was set to.
    EXPECT_EQ(nine, -1);
    EXPECT_EQ(st.seats[st.dealer].count, 12);
}

TEST(PinochleDix, TradingTheNineForTheTurnedUpCard) {
    PinochleState st = Table(PGT_TEAMPINOCHLE, CLUBS);
    st.dealer = 3;
    GiveHand(st, 1, {"9C", "AD", "JS"});
    // The free ace of clubs is laid out as the turned-up card, so the trade has a known card to
    // hand over.
    st.turnedUp = static_cast<int16_t>(st.FindFree(ACE, CLUBS));
    int nine = -1;
    int took = st.ExchangeDix(1, &nine);
    EXPECT_EQ(st.cards[took].Code(), C("AC"));
    EXPECT_EQ(st.cards[nine].Code(), C("9C"));
    // The two cards change places: the ace goes into the hand and the nine becomes the turned-up
    // card. ExchangeDix returns the card taken and writes the card given to its second argument.
    EXPECT_EQ(st.turnedUp, nine);
    EXPECT_GE(Held(st, 1, "AC"), 0);
    EXPECT_LT(Held(st, 1, "9C"), 0);
    EXPECT_EQ(st.seats[1].meldTotal, 10);
    EXPECT_EQ(st.seats[1].melds[0].type, MELD_TRADED_NINE);
}
