// The bridge move and the 160-byte state record, byte by byte, and the
// checks of moves received from other machines.
#include <cstring>

#include "BridgeTestSupport.h"
#include "games/bridge/BridgeMoves.h"

using namespace bridge_test;

TEST(BridgeMoves, CodesOfCallsCardsAndSeats) {
    struct {
        const char* call;
        int code;
    } calls[] = {{"P", 0}, {"X", 1}, {"XX", 2}, {"1C", 3}, {"1NT", 7}, {"2C", 8}, {"7C", 33}, {"7NT", 37}};
    // A bid's code is 3 + 5 * (level - 1) + its place in the order C, D, H, S, NT counted from 0.
    // 1NT is 3 + 0 + 4 = 7, 2C is 3 + 5 + 0 = 8 and 7NT is 3 + 30 + 4 = 37.
    for (const auto& c : calls) {
        EXPECT_EQ(BridgeBidCode(CallOfText(c.call)), c.code) << c.call;
        EXPECT_EQ(BridgeCallOfBidCode(c.code), CallOfText(c.call)) << c.code;
    }
    for (int code = 0; code <= 37; ++code)
        EXPECT_EQ(BridgeBidCode(BridgeCallOfBidCode(code)), code);
    // Codes just outside 0 to 37 must give the empty call and not the nearest real one.
    EXPECT_TRUE(BridgeCallOfBidCode(38).IsNone());
    EXPECT_TRUE(BridgeCallOfBidCode(-1).IsNone());

    struct {
        int rank, suit;
        const char* text;
    } cards[] = {{1, 4, "AS"}, {5, 2, "10C"}, {13, 1, "2D"}, {4, 3, "JH"}, {3, 9, "Q"}};
    // Rank codes run downwards from ace 1 to two 13, so 10 is 5 and the jack 4. Suit codes are 1
    // diamonds, 2 clubs, 3 hearts, 4 spades. In the last row suit 9 has no letter, and the text is
    // the rank alone.
    for (const auto& c : cards) {
        char text[8];
        BridgeCardText(c.rank, c.suit, text);
        EXPECT_STREQ(text, c.text);
    }
    EXPECT_EQ(BridgeCardOfCodes(1, 4), Card("AS"));
    EXPECT_EQ(BridgeCardOfCodes(13, 1), Card("2D"));
    EXPECT_EQ(BridgeCardOfCodes(2, 2), Card("KC"));
    // The fallback is a real card, so a caller cannot recognise bad codes from the result; the
    // codes themselves have to be checked first.
    EXPECT_EQ(BridgeCardOfCodes(99, 7), Card("2C"));   // codes that are no card
    EXPECT_EQ(BridgeRankCode(Card("10H")), 5);
    EXPECT_EQ(BridgeSuitCode(Card("10H")), 3);
    EXPECT_EQ(BridgeSuitCode(Card("3D")), 1);

    // Net seat codes go clockwise from South and do not follow the numbers of the BridgeSeat
    // values, so a cast cannot replace the conversion.
    EXPECT_EQ(BridgeNetSeatCode(BridgeSeat::Seat2), 0);   // South
    EXPECT_EQ(BridgeNetSeatCode(BridgeSeat::Seat1), 1);   // West
    EXPECT_EQ(BridgeNetSeatCode(BridgeSeat::Seat4), 2);   // North
    EXPECT_EQ(BridgeNetSeatCode(BridgeSeat::Seat3), 3);   // East
    for (int code = 0; code < 4; ++code)
        EXPECT_EQ(BridgeNetSeatCode(BridgeSeatOfNetCode(code)), code);
    // Strains are numbered like the suits of cards, with diamonds before clubs. Bid codes rank
    // clubs lowest, so the two numberings must not be mixed.
    EXPECT_EQ(BridgeStrainCode(BridgeStrain::Diamonds), 1);
    EXPECT_EQ(BridgeStrainCode(BridgeStrain::Clubs), 2);
    EXPECT_EQ(BridgeStrainCode(BridgeStrain::NoTrump), 5);
}

TEST(BridgeMoves, TheMoveRecordByteByByte) {
    // The tag is byte 0 and the seed fills bytes 4 to 7, low byte first. Four different byte
    // values make a wrong byte order show.
    const BridgeMove deal = BridgeMove::Deal(0x12345678);
    const uint8_t dealBytes[24] = {0x5C, 0, 0, 0, 0x78, 0x56, 0x34, 0x12};
    EXPECT_EQ(std::memcmp(deal.bytes, dealBytes, 24), 0);
    EXPECT_EQ(deal.Seed(), 0x12345678);
    // The seed is read back as a signed number.
    EXPECT_EQ(BridgeMove::Deal(-2).Seed(), -2);

    const BridgeMove bid = BridgeMove::Bid(7);
    // The initialiser zeroes the remaining bytes, so comparing all 24 also proves that the fields
    // a bid does not use are zero.
    uint8_t bidBytes[24] = {0x5D};
    bidBytes[8] = 7;
    EXPECT_EQ(std::memcmp(bid.bytes, bidBytes, 24), 0);

    const BridgeMove play = BridgeMove::Play(5, 2);
    uint8_t playBytes[24] = {0x5E};
    playBytes[9] = 5;
    playBytes[10] = 2;
    EXPECT_EQ(std::memcmp(play.bytes, playBytes, 24), 0);

    // Characters go to bytes 11-14, seat codes to 15-18, the scoring form to 19 and the first
    // dealer to 20.
    const uint8_t chars[4] = {4, 7, 1, 9}, seats[4] = {2, 0, 3, 1};
    const BridgeMove seed = BridgeMove::SeedAI(chars, seats, 1, 3);
    uint8_t seedBytes[24] = {0x5B};
    const uint8_t tail[10] = {4, 7, 1, 9, 2, 0, 3, 1, 1, 3};
    std::memcpy(seedBytes + 11, tail, 10);
    EXPECT_EQ(std::memcmp(seed.bytes, seedBytes, 24), 0);

    char text[64];
    DescribeBridgeMove(BridgeMove(), "SOUTH", text, sizeof text);
    EXPECT_STREQ(text, "NONE");
    DescribeBridgeMove(seed, "SOUTH", text, sizeof text);
    // The number shown is the fourth character, byte 14 of the move; the player name passed in
    // does not appear.
    EXPECT_STREQ(text, "SEEDAI: seed = 9");
    DescribeBridgeMove(BridgeMove::Deal(77), "SOUTH", text, sizeof text);
    EXPECT_STREQ(text, "DEAL: seed = 77");
    DescribeBridgeMove(bid, "WEST", text, sizeof text);
    // The text carries the bare bid code, 7 for 1NT, while a play below is spelled out as a card.
    EXPECT_STREQ(text, "BID: WEST: 7");
    DescribeBridgeMove(BridgeMove::Play(1, 4), "EAST", text, sizeof text);
    EXPECT_STREQ(text, "PLAY: EAST: AS");
    BridgeMove odd;
    // A tag of no known move gives an empty text, unlike the default move, which gives NONE.
    odd.bytes[0] = 0x41;
    DescribeBridgeMove(odd, "EAST", text, sizeof text);
    EXPECT_STREQ(text, "");
}

namespace {

// A history at the first call of the deal of seed 1, dealer seat 4.
void Start(DealHistory& h) {
    // The order matters: the rubber must be started before a deal is awaited, and the cards dealt
    // before a call is. The Advance calls between carry the history to the step that takes the
    // next input.
    h.Clear();
    h.Advance();
    h.StartSimplifiedRubber(BridgeSeat::Seat4);
    h.Advance();
    h.Advance();
    h.DealFromSeed(1);
    h.Advance();
    h.Advance();
}

void Call(DealHistory& h, const char* call) {
    h.RecordCall(CallOfText(call));
    h.Advance();
}

// The four players: player i at seat code i (South, West, North, East),
// holding the cards of that seat's hand in the deal.
void Players(const DealHistory& h, BridgeNetPlayer out[4], bool reversed = false) {
    for (int i = 0; i < 4; ++i) {
        out[i].seatCode = uint8_t(i);
        out[i].kind = i == 0 ? 0 : 1;
        const BridgeHand hand = h.CurrentDeal()->HandOf(BridgeSeatOfNetCode(i));
        for (int k = 0; k < 13; ++k) {
            // HeldCard counts from 1. Reversed, k = 0 takes card 13 and k = 12 card 1: the same
            // hand in the opposite order. The hands must still hold all 13 cards.
            const BridgeCard c = hand.HeldCard(reversed ? 13 - k : k + 1);
            out[i].ranks[k] = uint8_t(BridgeRankCode(c));
            out[i].suits[k] = uint8_t(BridgeSuitCode(c));
        }
    }
}

}  // namespace

TEST(BridgeMoves, TheStateRecordByteByByte) {
    uint8_t a[kBridgeStateSize], b[kBridgeStateSize];
    BridgeNetPlayer players[4];
    DealHistory empty;
    empty.Clear();
    // The filler makes any byte that the writer skips fail the zero checks below.
    std::memset(a, 0xEE, sizeof a);
    WriteBridgeSnapshot(empty, players, 255, a);
    EXPECT_EQ(a[12], 255);
    EXPECT_EQ(a[13], 0);
    EXPECT_EQ(a[16], 0);
    // 255 in the dealer's byte marks a game without a deal.
    EXPECT_EQ(a[40], 255);
    for (int i = 41; i < kBridgeStateSize; ++i)
        EXPECT_EQ(a[i], 0) << i;
    // Before the first deal any two snapshots agree.
    std::memset(b, 0, sizeof b);
    b[40] = 255;
    b[12] = 3;
    // Byte 50 is the second rank of player 0. With 255 at byte 40 in both records, neither this
    // nor the different byte 12 counts.
    b[50] = 9;
    EXPECT_EQ(CompareBridgeSnapshots(a, b), 1);

    DealHistory h;
    Start(h);
    Players(h, players);
    WriteBridgeSnapshot(h, players, 4, a);
    // No bid yet: dealer North (2), open, no contract.
    const uint8_t open[7] = {2, 0, 0, 0, 0, 4, 0};
    // Byte 40 is the dealer, 41 turns 1 when the auction ends, 43 is the level, 44 the strain and
    // 46 the trick. Byte 45 is 4 while there is no contract.
    EXPECT_EQ(std::memcmp(a + 40, open, 7), 0);
    EXPECT_EQ(a[12], 4);
    // Player blocks at 47 + 28 i: seat code, kind, ranks, suits.
    for (int i = 0; i < 4; ++i) {
        // A block is 2 + 13 + 13 = 28 bytes, so the fourth ends at 47 + 4 * 28 = 159, and byte 159
        // is left over as zero.
        const uint8_t* block = a + 47 + 28 * i;
        EXPECT_EQ(block[0], i);
        EXPECT_EQ(block[1], i == 0 ? 0 : 1);
        EXPECT_EQ(std::memcmp(block + 2, players[i].ranks, 13), 0);
        EXPECT_EQ(std::memcmp(block + 15, players[i].suits, 13), 0);
    }
    EXPECT_EQ(a[159], 0);

    Call(h, "1S");
    Call(h, "X");
    WriteBridgeSnapshot(h, players, 4, a);
    const uint8_t doubled[7] = {2, 0, 2, 1, 4, 2, 0};   // 1S doubled by North
    EXPECT_EQ(std::memcmp(a + 40, doubled, 7), 0);
    Call(h, "P");
    Call(h, "P");
    Call(h, "P");
    h.Advance();   // the play set up: trick 1
    WriteBridgeSnapshot(h, players, 4, a);
    const uint8_t playing[7] = {2, 1, 2, 1, 4, 2, 1};
    EXPECT_EQ(std::memcmp(a + 40, playing, 7), 0);

    // The hands compare as sets; kinds, seats and the header byte do not.
    BridgeNetPlayer reversed[4];
    Players(h, reversed, true);
    WriteBridgeSnapshot(h, reversed, 4, b);
    EXPECT_EQ(CompareBridgeSnapshots(a, b), 1);
    // The move takes bytes 16 to 39, just before the dealer's byte.
    b[16] = kBridgeMovePlay;   // the move is not compared
    EXPECT_EQ(CompareBridgeSnapshots(a, b), 1);
    b[12] = 5;
    EXPECT_EQ(CompareBridgeSnapshots(a, b), 0);
    // The record is written anew before each case, so that a single changed byte decides the
    // result.
    WriteBridgeSnapshot(h, reversed, 4, b);
    // Byte 76, the kind of player 1: a computer turned into a person.
    b[47 + 28 + 1] = 0;
    EXPECT_EQ(CompareBridgeSnapshots(a, b), 0);
    WriteBridgeSnapshot(h, reversed, 4, b);
    b[47 + 2] = 0;   // a card of player 0 missing
    EXPECT_EQ(CompareBridgeSnapshots(a, b), 0);

    // Passed out: 42-46 are 0, 0, 0, 4, 0.
    DealHistory p;
    Start(p);
    for (int i = 0; i < 4; ++i)
        Call(p, "P");
    // The players still come from h, which was dealt from the same seed. Among bytes 40 to 46 a
    // passed-out deal differs from an unopened auction in byte 41 alone.
    WriteBridgeSnapshot(p, players, 255, a);
    const uint8_t passed[7] = {2, 1, 0, 0, 0, 4, 0};
    EXPECT_EQ(std::memcmp(a + 40, passed, 7), 0);
}

TEST(BridgeMoves, ReceivedMovesAreChecked) {
    char why[96];
    DealHistory h;
    Start(h);
    // A BID: a legal code while the auction is open.
    EXPECT_TRUE(CheckReceivedBridgeMove(BridgeMove::Bid(7), h, true, 3, why));
    EXPECT_FALSE(CheckReceivedBridgeMove(BridgeMove::Bid(38), h, true, 3, why));
    EXPECT_FALSE(CheckReceivedBridgeMove(BridgeMove::Bid(-3), h, true, 3, why));
    EXPECT_FALSE(CheckReceivedBridgeMove(BridgeMove::Bid(1), h, true, 3, why));   // nothing to double
    EXPECT_FALSE(CheckReceivedBridgeMove(BridgeMove::Bid(7), h, false, 3, why));  // before the set-up
    Call(h, "2C");
    EXPECT_FALSE(CheckReceivedBridgeMove(BridgeMove::Bid(3), h, true, 3, why));   // 1C below the contract
    // Double is code 1, refused above on an empty auction, and legal now that the opponents have
    // bid 2C.
    EXPECT_TRUE(CheckReceivedBridgeMove(BridgeMove::Bid(1), h, true, 3, why));
    // No card while calls are awaited; no deal either.
    EXPECT_FALSE(CheckReceivedBridgeMove(BridgeMove::Play(1, 4), h, true, 3, why));
    EXPECT_FALSE(CheckReceivedBridgeMove(BridgeMove::Deal(5), h, true, 3, why));
    Call(h, "P");
    Call(h, "P");
    Call(h, "P");
    h.Advance();
    h.Advance();
    h.Advance();
    h.Advance();
    // The checks below use the current play and the player to lead, so the test stops here if the
    // history is at another step.
    ASSERT_EQ(h.Step(), BridgeGameStep::kWaitForLead);
    const BridgePlay* p = h.CurrentPlay();
    const BridgeHand& leader = p->HandOf(p->PlayerToPlay());
    // The card is copied before it is played, so it stays valid for RecordCard below.
    const BridgeCard held = leader.HeldCard(1);
    EXPECT_TRUE(CheckReceivedBridgeMove(BridgeMove::Play(BridgeRankCode(held), BridgeSuitCode(held)), h, true, 3, why));
    // A card of another seat, or codes that are no card.
    const BridgeCard other = p->HandOf(p->PlayerToPlay().Next()).HeldCard(1);
    // The codes name a real card; it is refused because the next player holds it.
    EXPECT_FALSE(CheckReceivedBridgeMove(BridgeMove::Play(BridgeRankCode(other), BridgeSuitCode(other)), h, true, 3, why));
    // Each of these two has one code out of range: rank 0 is below 1, and suit 5 is above 4.
    EXPECT_FALSE(CheckReceivedBridgeMove(BridgeMove::Play(0, 4), h, true, 3, why));
    EXPECT_FALSE(CheckReceivedBridgeMove(BridgeMove::Play(1, 5), h, true, 3, why));
    EXPECT_FALSE(CheckReceivedBridgeMove(BridgeMove::Bid(0), h, true, 3, why));
    // A card that does not follow suit.
    h.RecordCard(held);
    h.Advance();
    h.Advance();
    const BridgeHand& second = p->HandOf(p->PlayerToPlay());
    // Every card of the second hand is tried, and the answer must match the play's own rule. This
    // holds whether or not the hand can follow suit.
    for (int i = 1; i <= second.HeldCount(); ++i) {
        const BridgeCard c = second.HeldCard(i);
        EXPECT_EQ(CheckReceivedBridgeMove(BridgeMove::Play(BridgeRankCode(c), BridgeSuitCode(c)), h, true, 3, why),
                  p->IsLegal(c));
    }

    // SEEDAI: once, before the set-up; characters in range and distinct,
    // seat codes a permutation, a first dealer 0..3.
    DealHistory fresh;
    const uint8_t seats[4] = {0, 1, 2, 3};
    struct {
        uint8_t chars[4];
        uint8_t seats[4];
        uint8_t dealer;
        int computers;
        bool ok;
    } seeds[] = {
        {{0, 1, 2, 3}, {0, 1, 2, 3}, 0, 3, true},
        {{9, 8, 7, 6}, {3, 2, 1, 0}, 3, 3, true},
        {{0, 0, 2, 3}, {0, 1, 2, 3}, 0, 3, false},
        {{0, 0, 2, 3}, {0, 1, 2, 3}, 0, 1, true},      // byte 12 not read
        {{0, 1, 10, 3}, {0, 1, 2, 3}, 0, 3, false},
        {{0, 1, 2, 2}, {0, 1, 2, 3}, 0, 3, false},     // the replacement repeats one
        {{0, 1, 2, 3}, {0, 1, 1, 3}, 0, 3, false},
        {{0, 1, 2, 3}, {0, 1, 2, 4}, 0, 3, false},
        {{0, 1, 2, 3}, {0, 1, 2, 3}, 4, 3, false},
    };
    // The characters needed depend on the number of computers. The repeated 0 in byte 12 is
    // refused with three computers and accepted with one. Character 9 is the highest allowed, as
    // the second and fifth rows show.
    for (const auto& s : seeds)
        EXPECT_EQ(CheckReceivedBridgeMove(BridgeMove::SeedAI(s.chars, s.seats, 0, s.dealer), fresh, false, s.computers,
                                          why),
                  s.ok)
            << int(s.chars[0]) << int(s.chars[1]) << int(s.chars[2]) << int(s.chars[3]) << " " << why;
    const uint8_t chars[4] = {0, 1, 2, 3};
    // The same values passed as the first row of the table; the set-up flag alone makes the
    // difference.
    EXPECT_FALSE(CheckReceivedBridgeMove(BridgeMove::SeedAI(chars, seats, 0, 0), fresh, true, 3, why));
    BridgeMove unknown;
    unknown.bytes[0] = 0x60;
    EXPECT_FALSE(CheckReceivedBridgeMove(unknown, fresh, true, 3, why));
    // A DEAL while a deal is awaited.
    fresh.Clear();
    // These are the steps of Start up to the point where it deals, so a DEAL is the move awaited.
    fresh.Advance();
    fresh.StartSimplifiedRubber(BridgeSeat::Seat4);
    fresh.Advance();
    fresh.Advance();
    EXPECT_TRUE(CheckReceivedBridgeMove(BridgeMove::Deal(5), fresh, true, 3, why));
    // Even at the right step a deal is refused until the game is set up.
    EXPECT_FALSE(CheckReceivedBridgeMove(BridgeMove::Deal(5), fresh, false, 3, why));
}
