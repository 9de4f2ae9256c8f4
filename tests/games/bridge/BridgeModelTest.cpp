// The bridge values: cards, calls, the auction, deal codes and the deal
// generator, hands and shapes, and the play record.
#include "BridgeTestSupport.h"
#include "games/bridge/BridgeBlock.h"
#include "games/bridge/BridgeDeal.h"
#include "games/bridge/BridgePlay.h"

using namespace bridge_test;

// A card's byte has the suit in the high nibble, clubs 1 and spades 4, and the rank in the low
// one, from two as 1 to ace as 0xD. The two of spades is therefore 0x41.
TEST(BridgeCards, EncodingsAndFallBacks) {
    EXPECT_EQ(BridgeCard(BridgeRank::Two, BridgeSuit::Clubs).Value(), 0x11);
    EXPECT_EQ(BridgeCard(BridgeRank::Ace, BridgeSuit::Clubs).Value(), 0x1D);
    EXPECT_EQ(BridgeCard(BridgeRank::Two, BridgeSuit::Spades).Value(), 0x41);
    EXPECT_EQ(BridgeCard(BridgeRank::Ace, BridgeSuit::Spades).Value(), 0x4D);
    // The no-card value reads as the ace of spades.
    const BridgeCard none;
    // Suit and Rank cannot tell an empty card from a real ace of spades. Value can: 0xFF against
    // 0x4D.
    EXPECT_EQ(none.Value(), 0xFF);
    EXPECT_EQ(none.Suit(), BridgeSuit::Spades);
    EXPECT_EQ(none.Rank(), BridgeRank::Ace);
    // The halves fall back separately: 0x50 has rank nibble 0 and reads as an ace, 0x0E has suit
    // nibble 0 and reads as a spade.
    EXPECT_EQ(BridgeCard(uint8_t(0x50)).Rank(), BridgeRank::Ace);
    EXPECT_EQ(BridgeCard(uint8_t(0x0E)).Suit(), BridgeSuit::Spades);

    // Next wraps from ace to two. Rank 0 reads as an ace, so its successor is the two as well.
    EXPECT_EQ(BridgeRank::Ace.Next(), BridgeRank::Two);
    EXPECT_EQ(BridgeRank::Nine.Next(), BridgeRank::Ten);
    EXPECT_EQ(BridgeRank(0).Next(), BridgeRank::Two);
    // Order counts down from the top, which is 14 less the rank's value: the ace is 14 - 13 = 1,
    // the two 14 - 1 = 13.
    EXPECT_EQ(BridgeRank::Ace.Order(), 1);
    EXPECT_EQ(BridgeRank::King.Order(), 2);
    EXPECT_EQ(BridgeRank::Two.Order(), 13);
    BridgeHolding aceOnly;
    aceOnly.Add(BridgeRank::Ace);
    // Ranks in the given holding are not counted among those above. The queen is third in a full
    // suit, but second once the ace is out.
    EXPECT_EQ(BridgeRank::Queen.OrderSkipping(aceOnly), 2);
    BridgeHolding full;
    full.Fill();
    EXPECT_EQ(BridgeRank::Ace.OrderSkipping(full), 1);
    // With the whole suit skipped nothing is left above the two, so it comes first. That the two
    // itself is in the skipped holding makes no difference.
    EXPECT_EQ(BridgeRank::Two.OrderSkipping(full), 1);

    // The order is diamonds, clubs, hearts, spades, so red and black alternate on screen. An
    // invalid suit sorts as clubs here, although an invalid card reads as a spade.
    struct {
        BridgeSuit suit;
        int order;
    } orders[] = {{BridgeSuit::Spades, 4}, {BridgeSuit::Hearts, 3}, {BridgeSuit::Diamonds, 1},
                  {BridgeSuit::Clubs, 2}, {BridgeSuit(0x50), 2}, {BridgeSuit(0), 2}};
    for (const auto& o : orders)
        EXPECT_EQ(o.suit.DisplayOrder(), o.order) << int(o.suit.Value());
}

// A holding is a bit mask of one suit, bit 0 for the two up to bit 12 for the ace. A full suit is
// 0x1FFF and the king alone is 1 << 11.
TEST(BridgeCards, HoldingsAndCardSets) {
    BridgeHolding empty;
    EXPECT_TRUE(empty.IsEmpty());
    // An empty holding answers with the opposite ends: two as its highest and ace as its lowest.
    // Highest alone cannot tell it from a lone two, so IsEmpty has to be asked first.
    EXPECT_EQ(empty.Highest(), BridgeRank::Two);
    EXPECT_EQ(empty.Lowest(), BridgeRank::Ace);
    BridgeHolding two;
    two.Add(BridgeRank::Two);
    EXPECT_EQ(two.Bits(), 1);
    EXPECT_EQ(two.Highest(), BridgeRank::Two);
    EXPECT_EQ(two.Lowest(), BridgeRank::Two);
    BridgeHolding h = two | BridgeHolding(uint16_t(0x1000));  // two and ace
    EXPECT_EQ(h.Count(), 2);
    EXPECT_EQ(h.Highest(), BridgeRank::Ace);
    EXPECT_TRUE(h.Has(BridgeRank::Ace));
    h -= two;
    EXPECT_EQ(h.Bits(), 0x1000);
    h.Remove(BridgeRank::Ace);
    EXPECT_TRUE(h.IsEmpty());
    h.Fill();
    EXPECT_EQ(h.Bits(), 0x1FFF);
    // Bits above the ace are not counted: 0xFFFF has sixteen bits set, yet thirteen cards.
    EXPECT_EQ(BridgeHolding(uint16_t(0xFFFF)).Count(), 13);

    BridgeCardSet set;
    set.Add(Card("KH"));
    set.Add(Card("3C"));
    // An empty card is not ignored but lands in the set as a real one, so a caller that may hold
    // no card must test for it before adding.
    set.Add(BridgeCard());  // the ace of spades
    EXPECT_EQ(set.Holding(BridgeSuit::Hearts).Bits(), 1 << 11);
    EXPECT_EQ(set.Holding(BridgeSuit::Spades).Bits(), 1 << 12);
    EXPECT_EQ(set.Holding(BridgeSuit::Clubs).Bits(), 1 << 1);
    EXPECT_EQ(set.Holding(BridgeSuit(0x70)).Bits(), 1 << 1);  // no suit: clubs
    BridgeCardSet all;
    all.Fill();
    EXPECT_EQ(all.Count(), 52);
    // Three cards leave the set, the ace of spades put in by the empty card among them: 52 - 3 =
    // 49. Joining them again gives 52, and a card already present would not count twice.
    all -= set;
    EXPECT_EQ(all.Count(), 49);
    all |= set;
    EXPECT_EQ(all.Count(), 52);
}

// A bid's byte has the level in the high nibble and the strain in the low one, clubs 1 to no trump
// 5. Comparing bytes therefore ranks bids as the auction does: one no trump, 0x15, is below two
// clubs, 0x21.
TEST(BridgeCalls, EncodingsAndFallBacks) {
    EXPECT_EQ(BridgeBid(BridgeLevel::One, BridgeStrain::Clubs).Value(), 0x11);
    EXPECT_EQ(BridgeBid(BridgeLevel::One, BridgeStrain::NoTrump).Value(), 0x15);
    EXPECT_EQ(BridgeBid(BridgeLevel::Two, BridgeStrain::Clubs).Value(), 0x21);
    EXPECT_EQ(BridgeBid(BridgeLevel::Seven, BridgeStrain::NoTrump).Value(), 0x75);
    EXPECT_TRUE(BridgeBid(uint8_t(0x15)) >= BridgeBid(uint8_t(0x14)));
    EXPECT_FALSE(BridgeBid(uint8_t(0x15)) >= BridgeBid(uint8_t(0x21)));

    // The bid of a pass, and of no contract, is seven no trump.
    const BridgeBid sevenNT(uint8_t(0x75));
    EXPECT_EQ(BridgeCall(BridgeCallKind::Pass).Bid(), sevenNT);
    EXPECT_EQ(BridgeContract().Bid(), sevenNT);
    // A default-built call says it is a bid, not a pass, so Kind does not show whether a call was
    // really made.
    EXPECT_EQ(BridgeCall().Kind(), BridgeCallKind::Bid);
    EXPECT_EQ(BridgeCall(BridgeCallKind::Redouble).Value(), 0xD0);
    EXPECT_EQ(BridgeCall(BridgeCallKind::Double).Kind(), BridgeCallKind::Double);
    // An invalid level reads as seven here, but the level taken out of the invalid bid 0x85 below
    // reads as one. The two fallbacks are not interchangeable.
    EXPECT_EQ(BridgeLevel(0x80).Number(), 7);
    EXPECT_EQ(BridgeLevel::Seven.Number(), 7);
    EXPECT_EQ(BridgeLevel::Three.Number(), 3);
    EXPECT_EQ(BridgeBid(uint8_t(0x85)).Level(), BridgeLevel::One);
    EXPECT_EQ(BridgeBid(uint8_t(0x18)).Strain(), BridgeStrain::Clubs);
    // No trump has no suit and answers clubs, so code that needs the trump suit must rule out no
    // trump first. In the other direction an invalid suit gives no trump.
    EXPECT_EQ(BridgeStrain::NoTrump.Suit(), BridgeSuit::Clubs);
    EXPECT_EQ(BridgeStrain::Hearts.Suit(), BridgeSuit::Hearts);
    EXPECT_EQ(BridgeStrain::NoTrump.Number(), 5);
    EXPECT_EQ(BridgeStrain(9).Number(), 1);
    EXPECT_EQ(BridgeSuit::Spades.Strain(), BridgeStrain::Spades);
    EXPECT_EQ(BridgeSuit(0x55).Strain(), BridgeStrain::NoTrump);

    BridgeContract c;
    c.Set(BridgeDoubling::Undoubled, BridgeBid(BridgeLevel::Three, BridgeStrain::NoTrump));
    // Level and strain need three bits each, which leaves 0x80 and 0x08 free for the doubling.
    // Undoubled sets both, doubled only 0x08, redoubled only 0x80, and neither means no contract.
    // Three no trump is 0x35, so undoubled it is 0x35 + 0x88 = 0xBD.
    EXPECT_EQ(c.Value(), 0xBD);
    // Bid strips the doubling bits before the contract is packed again, so 0xBD goes to 0x35 and
    // then to 0x3D. Passing the raw value on would carry the old 0x80 along.
    c.Set(BridgeDoubling::Doubled, c.Bid());
    EXPECT_EQ(c.Value(), 0x3D);
    EXPECT_EQ(c.Bid(), BridgeBid(BridgeLevel::Three, BridgeStrain::NoTrump));
    EXPECT_EQ(c.Doubling(), BridgeDoubling::Doubled);
    c.Set(BridgeDoubling::Doubled, BridgeBid(BridgeLevel::Four, BridgeStrain::Spades));
    EXPECT_EQ(c.Value(), 0x4C);
    c.Set(BridgeDoubling::Redoubled, sevenNT);
    // Seven no trump, 0x75, with the redoubled bit 0x80 gives 0xF5.
    EXPECT_EQ(c.Value(), 0xF5);
    EXPECT_EQ(c.Doubling(), BridgeDoubling::Redoubled);
    c.Clear();
    EXPECT_EQ(c.Doubling(), BridgeDoubling::None);
}

// Play passes down the numbers, 4, 3, 2, 1 and back to 4, so partners are two apart. Even seats
// form side 0 and odd seats side 1, and Code is 4 less the seat number.
TEST(BridgeSeats, OrderPartnersAndSides) {
    struct {
        // The last row is the invalid seat 0, which behaves as seat 1 in all of these answers.
        int seat, next, previous, partner, side, code;
    } seats[] = {{4, 3, 1, 2, 0, 0}, {3, 2, 4, 1, 1, 1}, {2, 1, 3, 4, 0, 2}, {1, 4, 2, 3, 1, 3}, {0, 4, 2, 3, 1, 3}};
    for (const auto& s : seats) {
        const BridgeSeat seat(static_cast<uint8_t>(s.seat));
        EXPECT_EQ(seat.Next().Value(), s.next) << s.seat;
        EXPECT_EQ(seat.Previous().Value(), s.previous) << s.seat;
        EXPECT_EQ(seat.Partner().Value(), s.partner) << s.seat;
        EXPECT_EQ(seat.Side().Value(), s.side) << s.seat;
        EXPECT_EQ(seat.Code(), s.code) << s.seat;
    }
    EXPECT_EQ(BridgeSide::Side0.Other(), BridgeSide::Side1);
    // An invalid side counts as side 1, so its other side is side 0.
    EXPECT_EQ(BridgeSide(7).Other(), BridgeSide::Side0);
}

TEST(BridgeAuction, ClosingAndPassingOut) {
    BridgeAuction a;
    // An auction that was not started counts as over, so IsOver does not prove that there is a
    // result.
    EXPECT_TRUE(a.IsOver());
    // Three passes close an auction only after a bid. Without one the dealer's side has not all
    // spoken, and a fourth pass is needed.
    MakeCalls(a, BridgeSeat::Seat3, "P P P");
    EXPECT_TRUE(a.IsOpen());
    a.AddCall(CallOfText("P"));
    EXPECT_TRUE(a.IsOver());
    EXPECT_EQ(a.Contract().Value(), 0);
    // With no contract both questions still name a seat, here the dealer, so the contract must be
    // looked at before the declarer is used.
    EXPECT_EQ(a.Declarer(), BridgeSeat::Seat3);
    EXPECT_EQ(a.LastBidder(), BridgeSeat::Seat3);

    MakeCalls(a, BridgeSeat::Seat4, "1C P P");
    EXPECT_TRUE(a.IsOpen());
    a.AddCall(CallOfText("P"));
    EXPECT_TRUE(a.IsOver());
    // Taking back the closing pass reopens and keeps the contract.
    a.RemoveLastCall();
    EXPECT_TRUE(a.IsOpen());
    EXPECT_EQ(a.Count(), 3);
    // 0x88 is the undoubled mark and 0x11 the bid of one club.
    EXPECT_EQ(a.Contract().Value(), 0x88 + 0x11);
    // An empty auction taken back stays empty and opens.
    BridgeAuction fresh;
    fresh.RemoveLastCall();
    EXPECT_TRUE(fresh.IsOpen());
    EXPECT_EQ(fresh.Count(), 0);
}

// A double needs an undoubled contract of the other side, a redouble needs one's own side's
// contract doubled, and a bid must be higher than the last. The seat whose turn it is decides, so
// IsLegal gives different answers as calls are added.
TEST(BridgeAuction, LegalityOfBidsDoublesAndRedoubles) {
    BridgeAuction a;
    MakeCalls(a, BridgeSeat::Seat4, "1H X");
    EXPECT_EQ(a.Contract().Doubling(), BridgeDoubling::Doubled);
    EXPECT_EQ(a.Contract().Bid(), CallOfText("1H").Bid());
    // Seat 2, the bidder's partner, may redouble.
    EXPECT_EQ(a.NextCaller(), BridgeSeat::Seat2);
    EXPECT_TRUE(a.IsLegal(CallOfText("XX")));
    // This fails twice over: the contract is already doubled, and it belongs to seat 2's own side.
    EXPECT_FALSE(a.IsLegal(CallOfText("X")));
    a.AddCall(CallOfText("P"));
    // Seat 1 (of the doubling side) may neither double again nor redouble.
    EXPECT_EQ(a.NextCaller(), BridgeSeat::Seat1);
    EXPECT_FALSE(a.IsLegal(CallOfText("X")));
    EXPECT_FALSE(a.IsLegal(CallOfText("XX")));
    EXPECT_TRUE(a.IsLegal(CallOfText("P")));
    // A bid equal to the contract's is illegal; one step higher is legal.
    EXPECT_FALSE(a.IsLegal(CallOfText("1H")));
    // Diamonds are strain 2 and hearts 3, so at the same level one diamond, 0x12, is below one
    // heart, 0x13.
    EXPECT_FALSE(a.IsLegal(CallOfText("1D")));
    EXPECT_TRUE(a.IsLegal(CallOfText("1S")));

    // MakeCalls starts over. Had the one heart above still stood, the next line's bid would be
    // refused.
    MakeCalls(a, BridgeSeat::Seat4, "1D");
    EXPECT_TRUE(a.IsLegal(CallOfText("1H")));
    EXPECT_FALSE(a.IsLegal(CallOfText("1D")));
    EXPECT_TRUE(a.IsLegal(CallOfText("X")));     // seat 3, an opponent
    EXPECT_FALSE(a.IsLegal(CallOfText("XX")));   // nothing doubled
    a.AddCall(CallOfText("P"));
    EXPECT_FALSE(a.IsLegal(CallOfText("X")));    // seat 2, the partner
    MakeCalls(a, BridgeSeat::Seat4, "");
    // Without a bid there is nothing to double, while the lowest and the highest bid are both
    // open.
    EXPECT_FALSE(a.IsLegal(CallOfText("X")));
    EXPECT_TRUE(a.IsLegal(CallOfText("1C")));
    EXPECT_TRUE(a.IsLegal(CallOfText("7NT")));

    // Taking back a double restores the undoubled contract.
    MakeCalls(a, BridgeSeat::Seat4, "1H X");
    // The contract has to be worked back from the calls that remain; dropping only the call would
    // leave it marked doubled.
    a.RemoveLastCall();
    EXPECT_EQ(a.Contract().Doubling(), BridgeDoubling::Undoubled);
    MakeCalls(a, BridgeSeat::Seat4, "1H X XX");
    EXPECT_EQ(a.Contract().Doubling(), BridgeDoubling::Redoubled);
    EXPECT_EQ(a.Contract().Bid(), CallOfText("1H").Bid());
}

// The declarer is the first of the winning side to have named the final strain, not the one who
// bid last. Seat 4 ends the bidding with four hearts, but seat 2 was first with hearts.
TEST(BridgeAuction, DeclarerCountsAndCalls) {
    BridgeAuction a;
    MakeCalls(a, BridgeSeat::Seat4, "1S P 2H P 4H P P P");
    EXPECT_TRUE(a.IsOver());
    EXPECT_EQ(a.Declarer(), BridgeSeat::Seat2);
    EXPECT_EQ(a.LastBidder(), BridgeSeat::Seat4);
    EXPECT_EQ(a.Contract().Value(), 0x88 + 0x43);

    // Dealer 3: seat 1 (side 1's second call) opens 1NT, seat 3 raises.
    MakeCalls(a, BridgeSeat::Seat3, "P P 1NT P 3NT P P P");
    EXPECT_EQ(a.Declarer(), BridgeSeat::Seat1);

    MakeCalls(a, BridgeSeat::Seat4, "1S P 2H P 4H");
    // Five calls from seat 4 go to seats 4, 3, 2, 1 and 4 again, so only the dealer has called
    // twice.
    EXPECT_EQ(a.CallsMadeBy(BridgeSeat::Seat4), 2);
    EXPECT_EQ(a.CallsMadeBy(BridgeSeat::Seat3), 1);
    EXPECT_EQ(a.CallsMadeBy(BridgeSeat::Seat2), 1);
    EXPECT_EQ(a.CallsMadeBy(BridgeSeat::Seat1), 1);
    // The number counts the seat's own calls from 1, so seat 4's second call is the fifth of the
    // auction.
    EXPECT_EQ(a.CallOf(BridgeSeat::Seat4, 2), CallOfText("4H"));
    EXPECT_EQ(a.CallOf(BridgeSeat::Seat2, 1), CallOfText("2H"));
    EXPECT_EQ(a.Call(1), CallOfText("1S"));
    // Asking past the last call gives an empty call and no error. As that reads as a bid, loops
    // should stop at Count.
    EXPECT_EQ(a.Call(6), BridgeCall());
    EXPECT_EQ(a.NextCaller(), BridgeSeat::Seat3);
}

// Calls are kept in an array that grows by 32 places when full and takes none before the first
// call. The 33rd call raises it to 64 and the 65th to 96.
TEST(BridgeAuction, ArrayGrowthCopiesAndEquality) {
    BridgeAuction a;
    a.Start(BridgeSeat::Seat4);
    EXPECT_EQ(a.Capacity(), 0);
    int capacityAt[70] = {};
    for (int i = 1; i <= 66; ++i) {
        // AddCall does not check whether the auction is over: all these passes go in, though four
        // would close it. Callers must ask first.
        a.AddCall(CallOfText("P"));
        capacityAt[i] = a.Capacity();
    }
    EXPECT_EQ(capacityAt[1], 32);
    EXPECT_EQ(capacityAt[32], 32);
    EXPECT_EQ(capacityAt[33], 64);
    EXPECT_EQ(capacityAt[65], 96);

    // Start drops the earlier calls, so the count afterwards is 40 and not 106.
    a.Start(BridgeSeat::Seat2);
    for (int i = 0; i < 40; ++i)
        a.AddCall(CallOfText("P"));
    BridgeAuction copy;
    copy = a;
    // Forty calls need two blocks of 32 places.
    EXPECT_EQ(copy.Capacity(), 64);
    EXPECT_EQ(copy.Count(), 40);
    EXPECT_TRUE(copy == a);
    // The counts are now 39 and 40, which is enough to make the two unequal.
    copy.RemoveLastCall();
    EXPECT_TRUE(copy != a);
    BridgeAuction empty(BridgeAuction{});
    EXPECT_EQ(empty.Capacity(), 0);

    BridgeAuction b, c;
    MakeCalls(b, BridgeSeat::Seat4, "1S P");
    MakeCalls(c, BridgeSeat::Seat4, "1H P");
    EXPECT_TRUE(b != c);
    // The same calls from another dealer are a different auction, because they belong to other
    // seats.
    MakeCalls(c, BridgeSeat::Seat3, "1S P");
    EXPECT_TRUE(b != c);
    MakeCalls(c, BridgeSeat::Seat4, "1S P");
    EXPECT_TRUE(b == c);
}

// The draws must match those of the Microsoft C runtime's rand after srand(1). Deals are rebuilt
// from their seeds, so another generator would turn a known seed into different hands.
TEST(BridgeDeal, TheGeneratorDrawsAsTheRuntimeDoes) {
    DealRandom::Seed(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int e : expected)
        EXPECT_EQ(DealRandom::Next(), e);
}

// Fixes the whole way from seed to hands. A change to the generator, to the number or order of the
// draws, or to the packing of the code shows up here as other cards.
TEST(BridgeDeal, SeedsZeroAndOneDealTheKnownHands) {
    struct {
        uint32_t seed;
        const char* hands[4];   // seats 4, 3, 2, 1
    } deals[] = {
        {0,
         {"S A 8 4, H 5 4, D 10 7 4, C A K Q 7 5", "S Q 9 5 3, H 2, D K Q J 9 6 2, C 6 4",
          "S K J 10 2, H J 8 6 3, D 8 3, C J 10 3", "S 7 6, H A K Q 10 9 7, D A 5, C 9 8 2"}},
        {1,
         {"S 4 3 2, H 6 4 3, D 7 2, C K Q J 10 9", "S K Q 7 5, H K 10 9, D K 8 5, C 6 5 3",
          "S A 10 8, H A Q 8 2, D Q 10 6 4, C 8 2", "S J 9 6, H J 7 5, D A J 9 3, C A 7 4"}},
    };
    const BridgeSeat seats[] = {BridgeSeat::Seat4, BridgeSeat::Seat3, BridgeSeat::Seat2, BridgeSeat::Seat1};
    for (const auto& d : deals) {
        const BridgeDealCode code = BridgeDealCode::OfSeed(d.seed);
        ASSERT_TRUE(code.IsDealt());
        for (int i = 0; i < 4; ++i) {
            const BridgeHand hand = code.HandOf(seats[i]);
            EXPECT_EQ(hand.HeldCount(), 13);
            EXPECT_TRUE(hand == HandOfText(d.hands[i])) << "seed " << d.seed << " seat " << int(seats[i].Value());
            // HolderOf must be the inverse of HandOf: a card listed in a hand is traced back to
            // the same seat.
            for (int k = 1; k <= 13; ++k)
                EXPECT_EQ(code.HolderOf(hand.HeldCard(k)), seats[i]);
        }
        // A dealt code leaves the top six bits of its four words clear. The undealt mark
        // 0x80000000 in word 0, tested below, can therefore not be mistaken for a deal.
        for (int w = 0; w < 4; ++w)
            EXPECT_EQ(code.Word(w) >> 26, 0u);
        EXPECT_TRUE(code == BridgeDealCode::OfSeed(d.seed));
    }
    EXPECT_TRUE(BridgeDealCode::OfSeed(0) != BridgeDealCode::OfSeed(1));
    // HandOf adds spades two to ace, then hearts, diamonds and clubs.
    const BridgeHand seat4 = BridgeDealCode::OfSeed(0).HandOf(BridgeSeat::Seat4);
    // Seat 4 holds the ace, eight and four of spades, so they stand as 4, 8, ace in places 1 to 3.
    // The hearts begin at place 4, and the ace of clubs comes last.
    EXPECT_EQ(seat4.HeldCard(1), Card("4S"));
    EXPECT_EQ(seat4.HeldCard(3), Card("AS"));
    EXPECT_EQ(seat4.HeldCard(4), Card("4H"));
    EXPECT_EQ(seat4.HeldCard(13), Card("AC"));
    EXPECT_FALSE(BridgeDealCode().IsDealt());
    EXPECT_EQ(BridgeDealCode().Word(0), 0x80000000u);
}

TEST(BridgeDeal, EveryDealGivesThirteenCardsToEachSeat) {
    // The seeds include the largest 32-bit value, so the full unsigned range has to be accepted.
    for (uint32_t seed : {2u, 77u, 123456u, 0xFFFFFFFFu}) {
        const BridgeDealCode code = BridgeDealCode::OfSeed(seed);
        EXPECT_TRUE(code.IsDealt()) << seed;
        BridgeCardSet all;
        for (int s = 1; s <= 4; ++s) {
            const BridgeHand h = code.HandOf(BridgeSeat(uint8_t(s)));
            EXPECT_EQ(h.HeldCount(), 13);
            all |= h.HeldCards();
        }
        // Four hands of 13 make 52 cards. A card dealt twice would leave the union smaller, so
        // this also rules out duplicates.
        EXPECT_EQ(all.Count(), 52);
    }
}

// A hand is one list with the played cards in front and the held cards behind. Card counts from 1
// over the whole list, HeldCard from 1 over the held part.
TEST(BridgeHand, PlayingTakingBackAndSorting) {
    BridgeHand h = HandOfText("S A K Q");
    // The played card changes places with the first held one: A K Q becomes Q K A, with the
    // boundary after the queen. Playing a card can therefore alter the order of those still held.
    h.PlayCard(Card("QS"));
    EXPECT_EQ(h.PlayedCount(), 1);
    EXPECT_EQ(h.Card(1), Card("QS"));
    EXPECT_EQ(h.HeldCard(1), Card("KS"));
    EXPECT_EQ(h.HeldCard(2), Card("AS"));
    h.PlayCard(Card("2H"));  // not held: nothing
    h.PlayCard(Card("QS"));  // already played: nothing
    EXPECT_EQ(h.PlayedCount(), 1);
    EXPECT_EQ(h.HeldCount(), 2);
    EXPECT_TRUE(h.HasPlayed(Card("QS")));
    EXPECT_FALSE(h.HasHeld(Card("QS")));
    EXPECT_TRUE(h.Contains(Card("QS")));
    // Only the boundary moves back, so the queen stays in front and becomes the first held card.
    h.UnplayLast();
    EXPECT_EQ(h.HeldCard(1), Card("QS"));
    EXPECT_EQ(h.PlayedCount(), 0);
    h.PlayCard(Card("AS"));
    h.PlayCard(Card("KS"));
    // Playing the ace turned Q K A into A K Q, and the king was already next in line. Taking all
    // back keeps that order and does not restore an earlier one.
    h.TakeBackAll();
    EXPECT_EQ(h.HeldCount(), 3);
    EXPECT_EQ(h.HeldCard(1), Card("AS"));
    EXPECT_EQ(h.HeldCard(2), Card("KS"));

    BridgeHand s = HandOfText("S 2, H A, C 3, D K");
    // Suits come in display order, diamonds, clubs, hearts, spades, whatever order they were added
    // in.
    s.SortForDisplay();
    EXPECT_EQ(s.HeldCard(1), Card("KD"));
    EXPECT_EQ(s.HeldCard(2), Card("3C"));
    EXPECT_EQ(s.HeldCard(3), Card("AH"));
    EXPECT_EQ(s.HeldCard(4), Card("2S"));
    // Sorting leaves the played cards where they are.
    BridgeHand p = HandOfText("S 2, D K, D 3");
    p.PlayCard(Card("2S"));
    // Within a suit the ranks rise, so the king and three of diamonds come out as three, king.
    p.SortForDisplay();
    EXPECT_EQ(p.Card(1), Card("2S"));
    EXPECT_EQ(p.HeldCard(1), Card("3D"));

    const BridgeHand full = HandOfText("S A K Q J, H 10 9 8, D 2, C A K Q J 10");
    EXPECT_EQ(full.HeldInSuit(BridgeSuit::Clubs), 5);
    // The ten counts as an honour; the nine and eight do not.
    EXPECT_EQ(full.HonoursInSuit(BridgeSuit::Hearts), 1);
    EXPECT_EQ(full.CountRank(BridgeRank::Ace), 2);
    // Ace, king, queen and jack are bits 12 to 9, which is 0x1E00.
    EXPECT_EQ(full.HeldHolding(BridgeSuit::Spades).Bits(), 0x1E00);
    BridgeHand extra = full;
    extra.AddCard(Card("3D"));  // a fourteenth card is refused
    EXPECT_EQ(extra.HeldCount(), 13);

    // Equality ignores the order within each part.
    EXPECT_TRUE(HandOfText("S A K") == HandOfText("S K A"));
    // Played and held cards are compared apart. The same three cards are unequal once one hand has
    // played, and still unequal when both have played one card but not the same one.
    BridgeHand x = HandOfText("S A K"), y = HandOfText("S A K");
    x.PlayCard(Card("AS"));
    EXPECT_TRUE(x != y);
    y.PlayCard(Card("KS"));
    EXPECT_TRUE(x != y);
}

// A shape packs four suit lengths into a word, one nibble each, from clubs in the highest to
// spades in the lowest. The sorted word has the shortest suit highest and the longest lowest, so
// different hands of one pattern share it.
TEST(BridgeHand, ShapesAndBalance) {
    const BridgeHandShape a = HandOfText("S A K Q J 10, H A K Q J, D A K Q, C A").Shape();
    EXPECT_EQ(a.BySuitWord(), 0x1345);
    EXPECT_EQ(a.SortedWord(), 0x1345);
    const BridgeHandShape b = HandOfText("S A, H A K Q, D A K Q J, C A K Q J 10").Shape();
    // One spade, three hearts, four diamonds and five clubs read from clubs down give 0x5431.
    EXPECT_EQ(b.BySuitWord(), 0x5431);
    EXPECT_EQ(b.SortedWord(), 0x1345);
    EXPECT_EQ(b.Longest(), 5);
    EXPECT_EQ(b.SecondLongest(), 4);
    EXPECT_EQ(b.ThirdLongest(), 3);
    EXPECT_EQ(b.Shortest(), 1);
    EXPECT_EQ(b.SuitLength(BridgeSuit::Clubs), 5);
    EXPECT_EQ(b.SuitLength(BridgeSuit::Spades), 1);
    // An invalid suit is answered with the length of the clubs, which is five here.
    EXPECT_EQ(b.SuitLength(BridgeSuit(0)), 5);
    // A shape not yet set has 15 in each nibble, a length no suit can have.
    EXPECT_EQ(BridgeHandShape().SortedWord(), 0xFFFF);

    // Balanced means no void, no singleton and at most one doubleton: 4-3-3-3, 4-4-3-2 and 5-3-3-2
    // pass. 5-4-2-2 and 6-3-2-2 fail with two doubletons.
    struct {
        uint16_t bySuit;
        bool balanced;
    } shapes[] = {{0x3334, true}, {0x2344, true}, {0x2335, true}, {0x2245, false},
                  {0x1444, false}, {0x2236, false}, {0x0445, false}};
    for (const auto& s : shapes)
        EXPECT_EQ(BridgeHandShape::OfSuitLengths(s.bySuit).IsBalanced(), s.balanced) << std::hex << s.bySuit;
}

// Redeal pools the held cards of two hands and shares them out again. Hand sizes and the suits
// marked void must be kept, and no card may be lost or doubled.
TEST(BridgeHand, RedealRespectsVoidsAndThirteenCards) {
    const BridgeHand ha = HandOfText("H A K Q J 10 9 8, C A K Q J 10 9");
    const BridgeHand hb = HandOfText("S A K Q J 10 9 8, D A K Q J 10 9");
    BridgeCardSet pooled = ha.HeldCards();
    pooled |= hb.HeldCards();
    // Twenty seeds give different splits, and a failure can be repeated because the generator is
    // seeded anew each time.
    for (uint32_t seed = 0; seed < 20; ++seed) {
        BridgeHiddenHand x(ha), y(hb);
        x.SetVoid(BridgeSuit::Spades, true);
        y.SetVoid(BridgeSuit::Hearts, true);
        EXPECT_TRUE(x.IsVoid(BridgeSuit::Spades));
        EXPECT_FALSE(x.IsVoid(BridgeSuit::Hearts));
        DealRandom::Seed(seed);
        x.Redeal(y);
        EXPECT_EQ(x.HeldInSuit(BridgeSuit::Spades), 0);
        EXPECT_EQ(y.HeldInSuit(BridgeSuit::Hearts), 0);
        // Seat x may get no spades and y no hearts, so all seven hearts must go to x and all seven
        // spades to y. Only the twelve clubs and diamonds are free, six for each hand. A plain
        // random split would break this.
        EXPECT_EQ(x.HeldInSuit(BridgeSuit::Hearts), 7);
        EXPECT_EQ(y.HeldInSuit(BridgeSuit::Spades), 7);
        EXPECT_EQ(x.HeldCount(), 13);
        EXPECT_EQ(y.HeldCount(), 13);
        BridgeCardSet after = x.HeldCards();
        after |= y.HeldCards();
        EXPECT_TRUE(after == pooled);
    }
    // Played cards stay; only the held ones are pooled.
    BridgeHiddenHand p(HandOfText("S A, H 2 3")), q(HandOfText("D 4 5"));
    p.PlayCard(Card("AS"));
    p.Redeal(q);
    EXPECT_EQ(p.Card(1), Card("AS"));
    EXPECT_EQ(p.PlayedCount(), 1);
    // One of five cards was played, so four are left to share out.
    EXPECT_EQ(p.HeldCount() + q.HeldCount(), 4);
    BridgeHiddenHand v;
    // An invalid suit falls back to spades here, but to clubs when a card set is asked for a
    // holding.
    v.SetVoid(BridgeSuit(0x70), true);  // taken as spades
    EXPECT_TRUE(v.IsVoid(BridgeSuit::Spades));
    v.SetVoid(BridgeSuit::Spades, false);
    EXPECT_EQ(v.VoidFlags(), 0);
}

namespace {

// A play record of the hands of a text per seat (4, 3, 2, 1), started.
BridgePlay StartedPlay(const char* const hands[4], BridgeSeat leader, BridgeStrain trump) {
    BridgePlay play;
    // The seats are listed in turn order, so when seat 4 leads, the texts stand in the order in
    // which the seats play.
    const BridgeSeat seats[] = {BridgeSeat::Seat4, BridgeSeat::Seat3, BridgeSeat::Seat2, BridgeSeat::Seat1};
    for (int i = 0; i < 4; ++i)
        play.SetHand(seats[i], HandOfText(hands[i]));
    play.Start(leader, trump);
    return play;
}

}  // namespace

// The highest trump wins, and without a trump the highest card of the suit led. The table covers a
// ruff, an over-ruff, discards, a trump on a heart lead, and a trick in which no trump falls.
TEST(BridgePlay, TrumpsWinOverTheSuitLed) {
    const char* const hands[] = {"S A, H 5", "H 2, S 3", "H 9, S 4", "D 2, S 5"};
    struct {
        BridgeStrain trump;
        const char* cards[4];   // played by 4, 3, 2, 1
        int winner;
    } tricks[] = {
        {BridgeStrain::Hearts, {"AS", "2H", "4S", "5S"}, 3},   // ruffed by the two
        {BridgeStrain::Hearts, {"AS", "2H", "9H", "5S"}, 2},   // over-ruffed
        {BridgeStrain::NoTrump, {"AS", "2H", "9H", "2D"}, 4},  // discards never win
        {BridgeStrain::Spades, {"5H", "3S", "4S", "2D"}, 2},
        {BridgeStrain::Diamonds, {"5H", "3S", "9H", "5S"}, 2},
    };
    // PlayCard does not enforce following suit: in the first row seat 3 ruffs while still holding
    // the three of spades, and the ruff wins. Callers have to ask IsLegal beforehand.
    for (const auto& t : tricks) {
        BridgePlay play = StartedPlay(hands, BridgeSeat::Seat4, t.trump);
        EXPECT_EQ(play.Trump(), t.trump);
        for (const char* c : t.cards)
            play.PlayCard(Card(c));
        EXPECT_EQ(play.TrickWinner(1).Value(), t.winner) << t.cards[1] << t.cards[2];
        // The winner is at once the leader of the next trick, before a card of it is played.
        EXPECT_EQ(play.Leader(2).Value(), t.winner);
        EXPECT_EQ(play.PlayerToPlay().Value(), t.winner);
        EXPECT_EQ(play.TricksTaken(BridgeSeat(uint8_t(t.winner))), 1);
    }
}

// Takes a record through its phases, dealt, ready, playing and over, and back again. Taking back
// must be the exact reverse of playing at the first card, at the last card and over the whole
// deal.
TEST(BridgePlay, AWholeDealTurnsFollowingSuitAndTakingBack) {
    const BridgeDealCode code = BridgeDealCode::OfSeed(0);
    BridgePlay play;
    // An empty record is already in the dealt phase, so Phase does not tell whether the hands are
    // there; IsDealt does.
    EXPECT_EQ(play.Phase(), BridgePlay::kDealt);
    EXPECT_FALSE(play.IsDealt());
    for (int s = 1; s <= 4; ++s)
        play.SetHand(BridgeSeat(uint8_t(s)), code.HandOf(BridgeSeat(uint8_t(s))));
    EXPECT_TRUE(play.IsDealt());
    EXPECT_FALSE(play.IsStarted());
    play.Start(BridgeSeat::Seat3, BridgeStrain::NoTrump);
    EXPECT_EQ(play.Phase(), BridgePlay::kReady);
    EXPECT_EQ(play.Leader(1), BridgeSeat::Seat3);
    EXPECT_EQ(play.TrickNumber(), 1);
    EXPECT_EQ(play.PlaceInTrick(), 0);
    // This copy is the yardstick for the take-backs below.
    const BridgePlay ready = play;

    // Seat 3 leads; seat 2 follows; seats 1 and 4 in turn.
    EXPECT_EQ(play.PlayerToPlay(), BridgeSeat::Seat3);
    play.PlayCard(Card("2H"));
    EXPECT_EQ(play.PlayerToPlay(), BridgeSeat::Seat2);
    // Seat 2 holds hearts: a spade is illegal, a heart legal.
    EXPECT_FALSE(play.IsLegal(Card("KS")));
    EXPECT_TRUE(play.IsLegal(Card("JH")));
    play.TakeBackCard();
    // Taking back the only card returns to the ready phase, not to a playing phase with no cards.
    EXPECT_EQ(play.Phase(), BridgePlay::kReady);
    EXPECT_EQ(play.TrickNumber(), 1);
    EXPECT_EQ(play.PlaceInTrick(), 0);
    EXPECT_TRUE(play == ready);

    // Play the whole deal: each seat its first legal held card.
    int played = 0;
    while (!play.IsOver()) {
        const BridgeHand& hand = play.HandOf(play.PlayerToPlay());
        BridgeCard chosen;
        for (int i = 1; i <= hand.HeldCount(); ++i)
            if (play.IsLegal(hand.HeldCard(i))) {
                chosen = hand.HeldCard(i);
                break;
            }
        // The seat to play must have a legal card. If none were found, the loop would play an
        // empty card and might not end.
        ASSERT_FALSE(chosen.IsNone());
        const int before = play.TricksTaken(BridgeSeat::Seat4) + play.TricksTaken(BridgeSeat::Seat3) +
                           play.TricksTaken(BridgeSeat::Seat2) + play.TricksTaken(BridgeSeat::Seat1);
        // A finished trick belongs to exactly one seat, so the four counts add up to one less than
        // the current trick's number.
        EXPECT_EQ(before, play.TrickNumber() - 1);
        play.PlayCard(chosen);
        ++played;
        // A discard is legal only when the suit led is gone.
        if (!play.IsOver() && play.PlaceInTrick() > 0) {
            // At place 0 the next seat leads and may play what it likes, which is why the check
            // waits for a card on the table. The suit to follow is that of the leader's card.
            const BridgeSuit led = play.CardPlayed(play.TrickNumber(), play.Leader(play.TrickNumber())).Suit();
            const BridgeHand& next = play.HandOf(play.PlayerToPlay());
            for (int i = 1; i <= next.HeldCount(); ++i) {
                if (next.HeldCard(i).Suit() != led) {
                    EXPECT_EQ(play.IsLegal(next.HeldCard(i)), next.HeldInSuit(led) == 0);
                }
            }
        }
    }
    EXPECT_EQ(played, 52);
    EXPECT_EQ(play.Phase(), BridgePlay::kOver);
    int total = 0;
    for (int s = 1; s <= 4; ++s)
        total += play.TricksTaken(BridgeSeat(uint8_t(s)));
    EXPECT_EQ(total, 13);
    EXPECT_EQ(play.Leader(5), play.TrickWinner(4));
    // Taking back after the last card: trick 13, place 3, playing.
    const BridgeSeat lastPlayer = play.Leader(13).Previous();
    play.TakeBackCard();
    EXPECT_EQ(play.Phase(), BridgePlay::kPlaying);
    EXPECT_EQ(play.TrickNumber(), 13);
    EXPECT_EQ(play.PlaceInTrick(), 3);
    EXPECT_EQ(play.PlayerToPlay(), lastPlayer);
    EXPECT_EQ(play.HandOf(lastPlayer).HeldCount(), 1);
    // Taking everything back returns to the ready record.
    for (int i = 1; i < 52; ++i)
        play.TakeBackCard();
    // Held cards may now stand in another order than in the copy, which equality does not count.
    EXPECT_TRUE(play == ready);
    play.TakeBackCard();  // nothing before the first card
    EXPECT_TRUE(play == ready);
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(play.HandOf(BridgeSeat(uint8_t(s))).HeldCount(), 13);
}

// Records are equal when phase, leader, trump and hands agree, but before Start the hands do not
// matter. Code must not use equality to tell two deals apart at that stage.
TEST(BridgePlay, EqualityAndTrumpCodes) {
    BridgePlay a, b;
    a.SetHand(BridgeSeat::Seat4, HandOfText("S A"));
    EXPECT_TRUE(a == b);  // dealt records are equal whatever their hands
    a.Start(BridgeSeat::Seat4, BridgeStrain::Spades);
    EXPECT_TRUE(a != b);
    b.SetHand(BridgeSeat::Seat4, HandOfText("S A"));
    b.Start(BridgeSeat::Seat4, BridgeStrain::Hearts);
    EXPECT_TRUE(a != b);
    b.Start(BridgeSeat::Seat3, BridgeStrain::Spades);
    EXPECT_TRUE(a != b);
    b.Start(BridgeSeat::Seat4, BridgeStrain::Spades);
    EXPECT_TRUE(a == b);
    // The top three bits hold the trump; spades give 3, one less than the strain's number.
    EXPECT_EQ(a.TricksWord() & 0xE0000000u, 0x60000000u);
    a.Start(BridgeSeat::Seat1, BridgeStrain::NoTrump);
    EXPECT_EQ(a.Trump(), BridgeStrain::NoTrump);
    // The low two bits hold the first leader's seat code, which for seat 1 is 4 - 1 = 3.
    EXPECT_EQ(a.TricksWord() & 3u, 3u);
    // A seat out of range reads as seat 1.
    EXPECT_TRUE(a.HandOf(BridgeSeat(9)) == a.HandOf(BridgeSeat::Seat1));
    const char* const hands[] = {"S 2, D K", "", "", ""};
    const BridgeHand sorted = StartedPlay(hands, BridgeSeat::Seat4, BridgeStrain::Clubs).SortedHandOf(BridgeSeat::Seat4);
    EXPECT_EQ(sorted.HeldCard(1), Card("KD"));
}

#include "games/bridge/BridgeComputer.h"

namespace {

// A computer player that answers what it is told to.
class Scripted : public BridgeComputerPlayer {
public:
    // A test sets these before asking. Left alone they are an empty call and empty cards, which
    // stand for a player that gave no answer.
    BridgeCall call;
    BridgeCard lead, card;
    BridgeCall ChooseCall(const BridgeHand&, const BridgeAuction&, const BridgeRubber&) override { return call; }
    BridgeCard ChooseOpeningLead(const BridgeHand&, const BridgeAuction&, const BridgeRubber&) override { return lead; }
    BridgeCard ChooseCard(const BridgePlay&, const BridgeAuction&, const BridgeRubber&) override { return card; }
};

// The maker ignores its number and gives away a raw pointer, so whoever calls it has to take
// ownership.
BridgeComputerPlayer* MakeScripted(int) { return new Scripted; }

}  // namespace

// The checked functions stand between a computer player and the table: a legal answer goes through
// unchanged, an illegal one is replaced by a legal one. A faulty player can then neither stop the
// game nor spoil its records.
TEST(BridgeComputer, TheTableTakesOnlyLegalDecisions) {
    BridgeRubber rubber;
    rubber.StartRubber(BridgeSeat::Seat4);
    BridgeAuction a;
    MakeCalls(a, BridgeSeat::Seat4, "1H");
    const BridgeHand hand = HandOfText("S A K Q, H 2 3, D 4 5 6, C 7 8 9 10 J");
    Scripted s;
    // Seat 3 answers one heart. One diamond is too low, nothing is doubled yet for a redouble, and
    // an empty or invalid call is no bid at all, so these four become passes.
    struct {
        BridgeCall answer;
        BridgeCall taken;
    } calls[] = {{CallOfText("1S"), CallOfText("1S")},   {CallOfText("1D"), CallOfText("P")},
                 {CallOfText("X"), CallOfText("X")},     {CallOfText("XX"), CallOfText("P")},
                 {BridgeCall(), CallOfText("P")},        {BridgeCall(uint8_t(0x18)), CallOfText("P")}};
    for (const auto& c : calls) {
        s.call = c.answer;
        EXPECT_EQ(ChooseCheckedCall(s, hand, a, rubber), c.taken) << int(c.answer.Value());
    }
    s.lead = Card("AS");
    EXPECT_EQ(ChooseCheckedLead(s, hand, a, rubber), Card("AS"));
    s.lead = Card("AH");   // not in the hand: its first card
    EXPECT_EQ(ChooseCheckedLead(s, hand, a, rubber), hand.HeldCard(1));

    BridgePlay play;
    const char* const hands[] = {"S A, H 5", "H 2, S 3", "H 9, S 4", "D 2, S 5"};
    const BridgeSeat seats[] = {BridgeSeat::Seat4, BridgeSeat::Seat3, BridgeSeat::Seat2, BridgeSeat::Seat1};
    for (int i = 0; i < 4; ++i)
        play.SetHand(seats[i], HandOfText(hands[i]));
    play.Start(BridgeSeat::Seat4, BridgeStrain::NoTrump);
    play.PlayCard(Card("AS"));
    s.card = Card("2H");   // seat 3 must follow with the three of spades
    // The replacement is the first legal card, not just the first held: seat 3's list begins with
    // the two of hearts, but the spade lead leaves only the three of spades.
    EXPECT_EQ(ChooseCheckedCard(s, play, a, rubber), Card("3S"));
    s.card = Card("9H");   // another seat's card
    EXPECT_EQ(ChooseCheckedCard(s, play, a, rubber), Card("3S"));
    s.card = Card("3S");
    EXPECT_EQ(ChooseCheckedCard(s, play, a, rubber), Card("3S"));

    // The installed maker is used; without one the stand-in is.
    SetBridgeComputerMaker(MakeScripted);
    // The temporary owner lives to the end of this statement, so the pointer may be tested here
    // but not kept.
    EXPECT_NE(dynamic_cast<Scripted*>(MakeBridgeComputerPlayer(3).get()), nullptr);
    // The maker is shared by the whole program. Clearing it also keeps later tests from getting
    // the scripted player.
    SetBridgeComputerMaker(nullptr);
    auto standIn = MakeBridgeComputerPlayer(1);
    ASSERT_NE(dynamic_cast<BridgeStandInPlayer*>(standIn.get()), nullptr);
    // The stand-in: thirteen high-card points open the longest suit.
    BridgeAuction fresh;
    MakeCalls(fresh, BridgeSeat::Seat4, "P");
    const BridgeHand strong = HandOfText("S A K Q, H A 3, D 4 5 6, C 7 8 9 10 J");
    // Clubs are the longest suit with five cards, though the spades are far stronger.
    EXPECT_EQ(standIn->ChooseCall(strong, fresh, rubber), CallOfText("1C"));
    // ... and raise partner's opening to game when the opponents are silent.
    BridgeAuction raised;
    MakeCalls(raised, BridgeSeat::Seat4, "1H P");
    EXPECT_EQ(standIn->ChooseCall(strong, raised, rubber), CallOfText("4H"));
    MakeCalls(raised, BridgeSeat::Seat4, "1D P");
    // Over a diamond opening game is bid in no trump, whereas hearts were raised to four of the
    // suit.
    EXPECT_EQ(standIn->ChooseCall(strong, raised, rubber), CallOfText("3NT"));
    MakeCalls(raised, BridgeSeat::Seat4, "1D 1S");
    // The opponents' one spade is the only change from the case before, and it turns the raise
    // into a pass.
    EXPECT_EQ(standIn->ChooseCall(strong, raised, rubber), CallOfText("P"));
    EXPECT_EQ(standIn->ChooseCall(HandOfText("S Q J 2, H 3 4 5, D 6 7 8 9, C 2 3 4"), fresh, rubber), CallOfText("P"));
    EXPECT_EQ(standIn->ChooseCard(play, a, rubber), Card("3S"));
}

// The dummy option (16-bit at 4) and the game option (32-bit at 20) of the
// player's block: a value out of range reads as 0, "Never dummy" and
// "Rubber bridge".
TEST(BridgeBlock, OptionsOutOfRangeReadAsTheirDefaults) {
    // The values 3 and 2 lie just past the ends of their ranges, 0 to 2 for the dummy and 0 to 1
    // for the game. The last two rows try negative and large values.
    struct Case {
        int dummy, game;
        int readDummy, readGame;
    } cases[] = {{0, 0, 0, 0}, {1, 1, 1, 1}, {2, 1, 2, 1}, {3, 2, 0, 0}, {-1, -1, 0, 0}, {300, 70000, 0, 0}};
    for (const Case& c : cases) {
        // The 32-bit game option at 20 ends at byte 24, so this is the smallest block that holds
        // it.
        uint8_t block[24] = {};
        // A nonzero neighbour shows up a read from the wrong field: it would give 1 where 0 is
        // expected.
        rec::SetI32(block + bridge_block::kRankOrder, 1);
        rec::SetI16(block + bridge_block::kDummyOption, static_cast<int16_t>(c.dummy));
        rec::SetI32(block + bridge_block::kGameOption, c.game);
        EXPECT_EQ(bridge_block::DummyOption(block), c.readDummy) << c.dummy;
        EXPECT_EQ(bridge_block::GameOption(block), c.readGame) << c.game;
    }
}
