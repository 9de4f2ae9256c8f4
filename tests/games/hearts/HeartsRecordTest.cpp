// The 208-byte state record: its bytes, what the comparison looks at,
// reading it back (and refusing bad ones), the moves it carries and their
// log texts.
#include <functional>
#include <vector>

#include "HeartsTestSupport.h"
#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsRecord.h"
#include "games/hearts/HeartsRules.h"
#include "platform/Random.h"

using namespace hearts_test;

namespace {

// A hand dealt from a seed, passed by the computer player, then played for
// some tricks and some cards of the next.
HeartsState MidHand(int seed, int tricks, int extra, int hand = 1) {
    // One generator serves both the shuffle and the computer player's choices, in a fixed order,
    // so the same arguments give the same state again. Drawing from it at another point would
    // change the hands that the tests below are built on.
    Random random;
    random.Seed(seed);
    HeartsAI ai;
    ai.SetRandom(&random);
    HeartsState s;
    s.StartGame(HeartsOptions());
    for (int i = 0; i < 4; ++i)
        s.seats[i].type = static_cast<int16_t>(i == 0 ? 0 : 3);
    // Later hands are reached by stepping the hand counter only; no cards are dealt or played for
    // the hands skipped, so the totals stay as StartGame left them.
    while (s.handNumber < hand)
        s.NextHand();
    s.BeginHand();
    uint8_t deck[52];
    std::memcpy(deck, s.deck, 52);
    ShuffleDeck(deck, random);
    s.ApplyDeal(deck);
    // DealNext hands out one card a call and turns negative when none is left, so the loop needs
    // no body.
    while (s.DealNext(nullptr) >= 0) {
    }
    // The acting seat has to be brought up to date before each choice, because both ChoosePass and
    // ApplyPass work for the seat to act. The cards change hands only after the fourth pass. On a
    // hand without passing, SkipPassing takes the place of all these steps.
    if (s.IsPassingHand()) {
        while (!s.AllPassed()) {
            s.UpdateActingSeat();
            uint8_t codes[3];
            ai.ChoosePass(s, s.actingSeat, codes);
            s.ApplyPass(codes);
        }
        s.ExchangePassedCards();
        s.FinishPassing();
    } else {
        s.SkipPassing();
    }
    // With 5 tricks and 2 extra cards this is 22 plays: five tricks are collected and two cards
    // lie on the sixth.
    int plays = tricks * 4 + extra;
    for (int k = 0; k < plays; ++k) {
        s.UpdateActingSeat();
        uint8_t code = ai.ChoosePlay(s, s.actingSeat);
        int reason;
        // The computer's choice is checked like a person's and replaced by a legal card if
        // refused, so the state returned has come about by legal plays only.
        if (!s.CheckPlay(s.actingSeat, code, &reason))
            code = s.FirstLegalCard(s.actingSeat);
        int remark;
        PlayCard(s, ai, code, &remark);
        // The fourth card completes a trick, which is scored, gathered and collected at once. A
        // state asked for with no extra cards therefore has nothing lying on the table.
        if (s.AllPlayed()) {
            s.ScoreTrick();
            s.GatherTrick();
            s.CollectTrick();
        }
    }
    // The last play or collected trick has changed whose turn it is; callers read actingSeat
    // straight from the returned state.
    s.UpdateActingSeat();
    return s;
}

// A record buffer whose bytes start as 0xAA, so a byte the writer leaves alone can be told from
// one written as 0. Indexing counts from the start of the record, Seat(i) from the start of that
// seat's block.
struct Record {
    uint8_t bytes[kRecordSize];
    Record() { std::memset(bytes, 0xAA, sizeof bytes); }
    // Delegating to the default constructor puts the fill before the write; the other way round it
    // would wipe the record.
    explicit Record(const HeartsState& s) : Record() { WriteRecord(s, kNoNetworkReplacement, bytes); }
    uint8_t& operator[](int i) { return bytes[i]; }
    uint8_t* Seat(int i) { return bytes + kRecordSeats + kSeatBlockSize * i; }
};

}  // namespace

// Sets fields to values that can be told apart and checks where each lands. Two-byte fields have
// their low byte first: hand number 3 gives 3, 0 at bytes 70 and 71, and the reserved value 0x0102
// gives 0x02, 0x01 at seat bytes 10 and 11.
TEST(HeartsRecord, TheBytesOfTheRecord) {
    HeartsState s = InPlay(5, 1);
    s.handNumber = 3;
    s.dealer = 2;
    s.spare = 1;
    s.options.heartsFirst = 1;
    s.options.passLeft = 1;
    s.humanHasMoved = 1;
    s.seats[0].lastTrickPoints = 4;
    s.seats[0].handPoints = 9;
    s.seats[0].total = 130;   // written from its low byte
    s.seats[1].total = -3;
    s.seats[3].reserved = 0x0102;
    s.seats[2].voids[HEARTS] = 1;
    s.seats[2].voids[SPADES] = 1;
    // Seat 1 leads here, so the nine of diamonds played below leaves this hand. It turns up in
    // seat byte 8, and the two of clubs is the only card left from byte 12 on.
    SetHand(s, 1, {"2C", "9D"});
    SetHand(s, 2, {"KS", "3H", "4D"});
    PlayAlong(s, {"9D"});
    s.seats[2].selection[0] = C("AH");   // a selection follows the hand
    s.seats[2].selected = 1;
    Record r(s);
    // Without a move the writer leaves bytes 0 to 11 and 14 to 65 alone. Between them, byte 12 is
    // 0xFF for no network replacement and byte 13 is 0 for no move.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(r[i], 0xAA) << i;
    for (int i = 14; i < 66; ++i)
        EXPECT_EQ(r[i], 0xAA) << i;
    const struct {
        int offset;
        int value;
    } game[] = {{12, 0xFF}, {13, 0}, {66, 2}, {67, 1}, {68, 1}, {69, 0}, {70, 3}, {71, 0}, {72, 5}, {73, 0xFF},
                {74, 1},    {75, 1}, {76, 1}, {77, 1}, {78, 1}, {79, 1}};
    for (const auto& g : game)
        EXPECT_EQ(r[g.offset], g.value) << g.offset;
    const uint8_t* s0 = r.Seat(0);
    // Bytes 6 and 7 are the total, made by extending the sign of its low byte: 130 is 0x82, which
    // as a signed byte is negative, so the high byte becomes 0xFF. In seat 1 the total -3 becomes
    // 0xFD, 0xFF in the same way.
    const uint8_t expected0[12] = {0, 0, 4, 0, 9, 0, 0x82, 0xFF, 0, 0xAA, 0, 0};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(s0[i], expected0[i]) << "seat 0 byte " << i;   // byte 9 not written
    EXPECT_EQ(s0[26], 0xAA);
    EXPECT_EQ(s0[31], 0xAA);
    EXPECT_EQ(s0[25], 1);
    const uint8_t* s1 = r.Seat(1);
    EXPECT_EQ(s1[0], 1);
    EXPECT_EQ(s1[1], 3);
    EXPECT_EQ(s1[6], 0xFD);
    EXPECT_EQ(s1[7], 0xFF);
    EXPECT_EQ(s1[8], C("9D"));
    EXPECT_EQ(s1[12], C("2C"));
    EXPECT_EQ(s1[13], 0);
    const uint8_t* s2 = r.Seat(2);
    // The hand given as KS, 3H, 4D is written in sorted order, the selected ace follows it
    // directly, and zeros fill the 13 places. Nothing in these bytes marks where the hand ends and
    // the selection begins.
    const uint8_t cards2[13] = {C("4D"), C("3H"), C("KS"), C("AH"), 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(s2[12 + i], cards2[i]) << "seat 2 card " << i;
    // Bytes 27 to 30 are the void flags, one for each suit; only hearts and spades were set above.
    EXPECT_EQ(s2[27], 0);
    EXPECT_EQ(s2[28], 0);
    EXPECT_EQ(s2[29], 1);
    EXPECT_EQ(s2[30], 1);
    const uint8_t* s3 = r.Seat(3);
    EXPECT_EQ(s3[10], 0x02);
    EXPECT_EQ(s3[11], 0x01);

    HeartsMove m = HeartsMove::Of(MOVE_PLAY, C("2C"));
    // Written over the same buffer: the type goes to byte 13 and the move's data starts at byte
    // 14. Byte 15 was still 0xAA after the first write, so finding 0 there shows that unused data
    // bytes are cleared.
    WriteRecordWithMove(s, kNoNetworkReplacement, m, r.bytes);
    EXPECT_EQ(r[13], 'R');
    EXPECT_EQ(r[14], C("2C"));
    EXPECT_EQ(r[15], 0);
    EXPECT_EQ(RecordMove(r.bytes).data[0], C("2C"));
}

// Changes one byte at a time in a fresh copy, so each result depends on that byte alone. The XOR
// guarantees a value different from the one written, whatever it was.
TEST(HeartsRecord, WhatTheComparisonLooksAt) {
    HeartsState s = MidHand(3, 4, 2);
    Record a(s);
    Record b(s);
    EXPECT_TRUE(RecordsEqual(a.bytes, b.bytes));
    // Not compared: the session header's unwritten bytes, the move, the
    // options, byte 79 and the seat bytes 9, 26 and 31.
    for (int offset : {5, 6, 7, 13, 14, 40, 65, 74, 75, 76, 77, 78, 79}) {
        Record c(s);
        c[offset] ^= 0x5A;
        EXPECT_TRUE(RecordsEqual(a.bytes, c.bytes)) << offset;
    }
    for (int seat = 0; seat < 4; ++seat)
        for (int offset : {9, 26, 31}) {
            Record c(s);
            c.Seat(seat)[offset] ^= 0x5A;
            EXPECT_TRUE(RecordsEqual(a.bytes, c.bytes)) << seat << " " << offset;
        }
    // Compared: every other field.
    for (int offset : {12, 66, 67, 68, 69, 70, 71, 72, 73}) {
        Record c(s);
        c[offset] ^= 0x01;
        EXPECT_FALSE(RecordsEqual(a.bytes, c.bytes)) << offset;
    }
    for (int seat = 0; seat < 4; ++seat)
        for (int offset : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 24, 25, 27, 28, 29, 30}) {
            Record c(s);
            c.Seat(seat)[offset] ^= 0x01;
            EXPECT_FALSE(RecordsEqual(a.bytes, c.bytes)) << seat << " " << offset;
        }
}

// Before a seat has passed, the order of its card bytes doesn't count, only which cards they are.
// Once its passed flag is set, the order counts too, since the last three cards may then be its
// selection.
TEST(HeartsRecord, HandsCompareAsSetsUntilTheSeatPassed) {
    HeartsState s = MidHand(5, 0, 0);
    s.trickNumber = 1;
    // The hand was built with the passing done, so the flags are cleared here to get seats that
    // have not passed.
    for (HeartsSeat& seat : s.seats)
        seat.passed = 0;
    Record a(s);
    Record b(s);
    std::swap(b.Seat(2)[12], b.Seat(2)[20]);
    EXPECT_TRUE(RecordsEqual(a.bytes, b.bytes));
    b.Seat(2)[12] = b.Seat(3)[12];   // a card the other does not hold
    EXPECT_FALSE(RecordsEqual(a.bytes, b.bytes));
    // From here the passed flag is set in both records being compared. Record c differs from a
    // only by the two swapped cards, so the order alone makes them unequal.
    a.Seat(2)[25] = b.Seat(2)[25] = 1;
    Record c(s);
    c.Seat(2)[25] = 1;
    std::swap(c.Seat(2)[12], c.Seat(2)[20]);
    EXPECT_FALSE(RecordsEqual(a.bytes, c.bytes));
}

// Covers hands 1 to 4, since 1 + seed % 4 gives 2 for seed 1 and 1 for seed 4. The longest case
// plays 12 tricks and 3 cards, which leaves a single card in the hands.
TEST(HeartsRecord, ReadsBackWhatItWrote) {
    for (int seed = 1; seed <= 8; ++seed)
        for (int tricks : {0, 3, 12})
            for (int extra : {0, 1, 3}) {
                HeartsState s = MidHand(seed, tricks, extra, 1 + seed % 4);
                Record a(s);
                HeartsState t;
                char why[128] = "";
                ASSERT_TRUE(ReadRecord(a.bytes, false, &t, why)) << seed << " " << tricks << " " << extra << ": " << why;
                Record b(t);
                // The comparison starts at byte 12 because the writer puts nothing before it.
                EXPECT_EQ(std::memcmp(a.bytes + 12, b.bytes + 12, kRecordSize - 12), 0) << seed << " " << tricks;
                // The pile, the seat to act, the trick's winner and whether hearts are broken have
                // no bytes of their own in the record. The reader has to work them out from the
                // fields it does have, so equal bytes alone would not prove them right.
                EXPECT_EQ(t.pileCount, s.pileCount);
                EXPECT_EQ(t.actingSeat, s.actingSeat);
                EXPECT_EQ(t.TrickWinner(), s.TrickWinner());
                EXPECT_EQ(t.HeartsBroken(), s.HeartsBroken());
            }
}

// The direction isn't stored but worked out from the hand number and two options. With alternating
// on, hand 7 passes across like hand 3, four hands earlier. Passing left wins over alternating,
// and with both options off the result is also left.
TEST(HeartsRecord, ThePassDirectionFollowsTheHandNumber) {
    struct {
        int hand, alternates, left, direction;
    } cases[] = {{1, 1, 0, PASS_LEFT}, {2, 1, 0, PASS_RIGHT}, {3, 1, 0, PASS_ACROSS}, {7, 1, 0, PASS_ACROSS},
                 {6, 0, 1, PASS_LEFT}, {3, 1, 1, PASS_LEFT},  {3, 0, 0, PASS_LEFT}};
    for (const auto& c : cases) {
        HeartsState s = MidHand(2, 2, 0);
        s.handNumber = static_cast<int16_t>(c.hand);
        s.options.passAlternates = c.alternates;
        s.options.passLeft = c.left;
        Record r(s);
        HeartsState t;
        // Preset to a value none of the cases expects, so a direction that the reader left alone
        // would fail the test.
        t.passDirection = PASS_NONE;
        char why[128];
        ASSERT_TRUE(ReadRecord(r.bytes, false, &t, why)) << why;
        EXPECT_EQ(t.passDirection, c.direction) << c.hand << " " << c.alternates << c.left;
    }
}

// MidHand can't stop during the passing, so the deal is done here by hand. The record has no field
// for the number of selected cards: for a seat with its passed flag set, the reader takes the last
// three cards as the selection.
TEST(HeartsRecord, ASeatThatPassedGetsItsCardsBackAsItsSelection) {
    Random random;
    random.Seed(9);
    HeartsAI ai;
    ai.SetRandom(&random);
    HeartsState s;
    s.StartGame(HeartsOptions());
    for (int i = 0; i < 4; ++i)
        s.seats[i].type = static_cast<int16_t>(i == 0 ? 0 : 3);
    s.BeginHand();
    uint8_t deck[52];
    std::memcpy(deck, s.deck, 52);
    ShuffleDeck(deck, random);
    s.ApplyDeal(deck);
    while (s.DealNext(nullptr) >= 0) {
    }
    // Two seats have passed, the person has chosen two cards.
    uint8_t passes[2][3];
    int passers[2];
    for (int k = 0; k < 2; ++k) {
        s.UpdateActingSeat();
        passers[k] = s.actingSeat;
        ai.ChoosePass(s, s.actingSeat, passes[k]);
        ASSERT_TRUE(s.ApplyPass(passes[k]));
    }
    ASSERT_FALSE(s.seats[0].passed);
    // Selecting takes the card out of the hand, so the second call finds another card in the first
    // place.
    s.ToggleSelection(0, s.seats[0].hand[0]);
    s.ToggleSelection(0, s.seats[0].hand[0]);
    Record r(s);
    HeartsState t;
    char why[128];
    ASSERT_TRUE(ReadRecord(r.bytes, false, &t, why)) << why;
    for (int k = 0; k < 2; ++k) {
        const HeartsSeat& seat = t.seats[passers[k]];
        // Thirteen cards less the three passed, which come back in the order in which they were
        // chosen.
        EXPECT_EQ(seat.count, 10);
        ASSERT_EQ(seat.selected, 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(seat.selection[i], passes[k][i]);
    }
    // The person chooses again from a whole hand.
    EXPECT_EQ(t.seats[0].count, 13);
    // Without the passed flag the two chosen cards count as part of the hand again, and the choice
    // itself is lost.
    EXPECT_EQ(t.seats[0].selected, 0);
    // The rest of the passing goes on as before.
    while (!t.AllPassed()) {
        t.UpdateActingSeat();
        uint8_t codes[3];
        ai.ChoosePass(t, t.actingSeat, codes);
        ASSERT_TRUE(t.ApplyPass(codes));
    }
    t.ExchangePassedCards();
    for (int k = 0; k < 2; ++k) {
        // Passing goes by position at the table, not by seat index, so the target position has to
        // be turned back into a seat.
        int to = t.SeatAtPosition(PassTargetPosition(t.seats[passers[k]].position, t.PassDirectionNow()));
        for (uint8_t c : passes[k])
            EXPECT_TRUE(t.seats[to].Holds(c));
    }
    for (const HeartsSeat& seat : t.seats)
        EXPECT_EQ(seat.count, 13);
}

// Each case damages a good record in one place, and the reader must refuse it, give a reason and
// leave the caller's state as it was. The base has five tricks collected and two cards on the
// sixth, so the checks on hand sizes, points and tricks all have something to go by.
TEST(HeartsRecord, BadRecordsAreRefusedAndChangeNothing) {
    const HeartsState base = MidHand(4, 5, 2);
    const struct {
        const char* what;
        std::function<void(Record&)> damage;
    } cases[] = {
        {"replacement index", [](Record& r) { r[12] = 5; }},
        {"dealer", [](Record& r) { r[66] = 4; }},
        {"leader", [](Record& r) { r[67] = 0xFF; }},
        {"hand number", [](Record& r) { r[70] = 0; }},
        {"hand number with its high byte set", [](Record& r) { r[71] = 1; }},
        {"spare field", [](Record& r) { r[68] = 2; }},
        {"spare field with its high byte set", [](Record& r) { r[69] = 1; }},
        {"a total with its high byte set", [](Record& r) { r.Seat(1)[7] = 1; }},
        {"a total past 125", [](Record& r) { r.Seat(1)[6] = 126; }},
        {"a total below 0", [](Record& r) { r.Seat(1)[6] = r.Seat(1)[7] = 0xFF; }},
        {"points with their high byte set", [](Record& r) { r.Seat(2)[5] = 0xFF; }},
        {"last-trick points with their high byte set", [](Record& r) { r.Seat(3)[3] = 1; }},
        {"the reserved field", [](Record& r) { r.Seat(3)[11] = 1; }},
        {"trick number", [](Record& r) { r[72] = 15; }},
        {"deck top", [](Record& r) { r[73] = 60; }},
        {"a deal under way", [](Record& r) { r[73] = 3; }},
        {"an option", [](Record& r) { r[75] = 2; }},
        {"a position twice", [](Record& r) { r.Seat(1)[0] = 0; }},
        {"the person's seat a computer", [](Record& r) { r.Seat(0)[1] = 3; }},
        {"points", [](Record& r) { r.Seat(2)[4] = 27; }},
        {"a card twice", [](Record& r) { r.Seat(2)[12] = r.Seat(1)[12]; }},
        {"a bad card", [](Record& r) { r.Seat(3)[12] = 0x1F; }},
        {"a card after the end of a hand", [](Record& r) { r.Seat(1)[24] = C("2C"); }},
        {"a passed flag", [](Record& r) { r.Seat(0)[25] = 2; }},
        {"a void flag", [](Record& r) { r.Seat(3)[28] = 9; }},
        {"a hand of the wrong size",
         [](Record& r) {
             uint8_t* b = r.Seat(1);
             int n = 0;
             // Counts the cards up to the first 0; clearing the last one leaves a hand that is one
             // card short, with no gap in it.
             while (n < 13 && b[12 + n])
                 ++n;
             b[12 + n - 1] = 0;
         }},
        {"a card moved to another hand",
         [](Record& r) {
             // All 52 cards are still there once each after this change. Only the sizes of the two
             // hands give it away, as they no longer fit the number of tricks played.
             uint8_t* from = r.Seat(1);
             uint8_t* to = r.Seat(2);
             int n = 0, m = 0;
             while (n < 13 && from[12 + n])
                 ++n;
             while (m < 13 && to[12 + m])
                 ++m;
             to[12 + m] = from[12 + n - 1];
             from[12 + n - 1] = 0;
         }},
        {"cards that do not fit the trick", [](Record& r) { r[72] = 4; }},
        {"points that do not match the tricks", [](Record& r) { r.Seat(0)[4] = static_cast<uint8_t>(r.Seat(0)[4] + 1); }},
        {"a move of unknown type", [](Record& r) { r[13] = 'Z'; }},
        {"a seeding without a network game", [](Record& r) { r[13] = MOVE_SEEDAI; }},
        {"a deal in the middle of the hand", [](Record& r) { r[13] = MOVE_DEAL; }},
        {"a pass after the passing", [](Record& r) { r[13] = MOVE_PASS; }},
        {"a play of a card the seat does not hold",
         [](Record& r) {
             r[13] = MOVE_PLAY;
             r[14] = r.Seat(0)[8] ? r.Seat(0)[8] : r.Seat(1)[8];
             // Clears the other 51 data bytes, 15 to 65. They would be 0xAA otherwise, and the
             // move would be refused for its unused bytes instead of its card.
             std::memset(r.bytes + 15, 0, 51);
         }},
    };
    for (const auto& c : cases) {
        Record r(base);
        c.damage(r);
        // The target starts as a different, valid game, so anything copied into it before the
        // refusal would show in the comparison below.
        HeartsState t = MidHand(7, 1, 0);
        Record before(t);
        char why[128] = "";
        EXPECT_FALSE(ReadRecord(r.bytes, false, &t, why)) << c.what;
        EXPECT_NE(why[0], 0) << c.what;
        Record after(t);
        EXPECT_EQ(std::memcmp(before.bytes + 12, after.bytes + 12, kRecordSize - 12), 0) << c.what;
    }
    // The record itself reads.
    Record r(base);
    HeartsState t;
    char why[128];
    EXPECT_TRUE(ReadRecord(r.bytes, false, &t, why)) << why;
}

TEST(HeartsRecord, MovesAreCheckedAgainstTheState) {
    // Two tricks and one card, so there is a led suit for the seat to act to follow.
    HeartsState s = MidHand(6, 2, 1);
    int acting = s.actingSeat;
    uint8_t legal = s.FirstLegalCard(acting);
    char why[128];
    EXPECT_TRUE(CheckMove(s, HeartsMove::Of(MOVE_PLAY, legal), false, why)) << why;
    HeartsMove m = HeartsMove::Of(MOVE_PLAY, legal);
    m.data[7] = 1;   // unused bytes must be 0
    EXPECT_FALSE(CheckMove(s, m, false, why));
    // A card of another seat.
    uint8_t other = s.seats[(acting + 1) & 3].count ? s.seats[(acting + 1) & 3].hand[0] : 0;
    EXPECT_FALSE(CheckMove(s, HeartsMove::Of(MOVE_PLAY, other), false, why));
    // A card the rules refuse: off suit while holding the led suit.
    int led = s.LedSuit();
    const HeartsSeat& me = s.seats[acting];
    // Tries the first card that breaks the rule. If the seat has only cards of the led suit, or
    // none of it, nothing is checked here.
    for (int i = 0; i < me.count; ++i)
        if (CardSuit(me.hand[i]) != led && me.CountSuit(led) > 0) {
            EXPECT_FALSE(CheckMove(s, HeartsMove::Of(MOVE_PLAY, me.hand[i]), false, why));
            break;
        }
    // Deals: only before the deal, and only the 52 cards.
    HeartsState fresh;
    fresh.StartGame(HeartsOptions());
    HeartsMove deal = HeartsMove::Deal(fresh.deck);
    EXPECT_TRUE(CheckMove(fresh, deal, false, why)) << why;
    // One card now appears twice and another is missing, while the count is still 52.
    deal.data[10] = deal.data[11];
    EXPECT_FALSE(CheckMove(fresh, deal, false, why));
    EXPECT_FALSE(CheckMove(s, HeartsMove::Deal(fresh.deck), false, why));
    // Settings of 0 or 1; seeding only in a network game, with characters
    // 0 to 9 or 100.
    EXPECT_TRUE(CheckMove(s, HeartsMove::Settings(HeartsOptions()), false, why));
    HeartsMove settings = HeartsMove::Settings(HeartsOptions());
    settings.data[3] = 2;
    EXPECT_FALSE(CheckMove(s, settings, false, why));
    // Bytes 0 to 3 are the characters, 4 to 7 the seat types, 8 to 11 the positions, and 12 the
    // seed. Bytes 4 to 7 stay 0 here.
    HeartsMove seed = HeartsMove::Of(MOVE_SEEDAI, 3);
    seed.data[1] = 100;
    seed.data[2] = 9;
    seed.data[3] = 0;
    for (int i = 0; i < 4; ++i)
        seed.data[8 + i] = static_cast<uint8_t>(i);
    seed.data[12] = 5;
    EXPECT_FALSE(CheckMove(s, seed, false, why));
    EXPECT_TRUE(CheckMove(fresh, seed, true, why)) << why;
    // One past the highest character number, with nothing else changed since the accepted move.
    seed.data[2] = 10;
    EXPECT_FALSE(CheckMove(fresh, seed, true, why));
}

// In a network game the seating comes before the first deal, and the
// settings are the network game's fixed ones (queen breaks hearts, no
// hearts in the first trick, passing alternates, not always to the left,
// the two of clubs leads) before hand 1 is dealt: the player to act can't
// seat the table again or change the rules during the game.
TEST(HeartsRecord, NetworkSeatingAndSettingsComeBeforeTheFirstDeal) {
    HeartsState fresh;
    fresh.StartGame(HeartsOptions());
    fresh.BeginHand();
    HeartsMove seed = HeartsMove::Of(MOVE_SEEDAI, 100);
    seed.data[1] = 100;
    seed.data[2] = 4;
    seed.data[3] = 5;
    for (int i = 0; i < 4; ++i) {
        seed.data[4 + i] = static_cast<uint8_t>(i < 2 ? 0 : 3);
        seed.data[8 + i] = static_cast<uint8_t>(i);
    }
    seed.data[12] = 6;
    HeartsMove fixed;
    fixed.type = MOVE_SETTINGS;
    const uint8_t kNetworkOptions[5] = {1, 0, 1, 0, 1};
    std::memcpy(fixed.data, kNetworkOptions, 5);
    // The two refusing states differ on purpose: one has no cards dealt but is at hand 2, the
    // other is still at hand 1 with cards in play. Either is enough to close the seating and the
    // settings.
    HeartsState later = fresh;
    later.handNumber = 2;
    HeartsState inPlay = MidHand(6, 2, 1);
    char why[128];
    EXPECT_TRUE(CheckMove(fresh, seed, true, why)) << why;
    EXPECT_TRUE(CheckMove(fresh, fixed, true, why)) << why;
    for (const HeartsState* s : {&later, &inPlay}) {
        EXPECT_FALSE(CheckMove(*s, seed, true, why));
        EXPECT_FALSE(CheckMove(*s, fixed, true, why));
    }
    for (int i = 0; i < 5; ++i) {
        HeartsMove other = fixed;
        // Flipping the lowest bit keeps the setting at 0 or 1, so the network game refuses it only
        // for not being the fixed value. Outside a network game the same change is accepted even
        // in the middle of a hand.
        other.data[i] ^= 1;
        EXPECT_FALSE(CheckMove(fresh, other, true, why)) << i;
        EXPECT_TRUE(CheckMove(inPlay, other, false, why)) << i;
    }
}

// A move doesn't name its seat, so the text takes it from the state's actingSeat: 3 gives EAST, 0
// gives SOUTH. A value of -1, no seat at all, gives the word Error in place of a name.
TEST(HeartsRecord, TheLogTextsOfTheMoves) {
    HeartsState s = InPlay(3, 2);
    s.actingSeat = 3;
    char text[128];
    HeartsMove none;
    DescribeMove(none, s, text, sizeof text);
    EXPECT_STREQ(text, "NONE");
    HeartsMove seed = HeartsMove::Of(MOVE_SEEDAI);
    seed.data[12] = 7;
    DescribeMove(seed, s, text, sizeof text);
    EXPECT_STREQ(text, "SEEDAI: seed = 7");
    HeartsOptions o;
    o.heartsFirst = 1;
    DescribeMove(HeartsMove::Settings(o), s, text, sizeof text);
    EXPECT_STREQ(text, "SETTINGS: queenBreaks = 1, heartsFirst = 1, passAlternates = 1, passLeft = 0, twoLeads = 1");
    // A deal shows its first four cards only, as decimal codes, whereas passes and plays show card
    // names.
    DescribeMove(HeartsMove::Deal(s.deck), s, text, sizeof text);
    EXPECT_STREQ(text, "DEAL: card1 = 78, card2 = 77, card3 = 76, card4 = 75, ...");
    uint8_t codes[3] = {C("QS"), C("10H"), C("2C")};
    DescribeMove(HeartsMove::Pass(codes), s, text, sizeof text);
    EXPECT_STREQ(text, "PASS: EAST: QS 10H 2C");
    s.actingSeat = 0;
    DescribeMove(HeartsMove::Of(MOVE_PLAY, C("JD")), s, text, sizeof text);
    EXPECT_STREQ(text, "PLAY: SOUTH: JD");
    s.actingSeat = -1;
    DescribeMove(HeartsMove::Of(MOVE_PLAY, C("AC")), s, text, sizeof text);
    EXPECT_STREQ(text, "PLAY: Error: AC");
}

// Overwrites random bytes in good records. Most kinds of damage should be refused, and a record
// that is accepted must still give a state the game can go on from.
TEST(HeartsRecord, DamagedRecordsNeverLeaveABrokenState) {
    Random random;
    random.Seed(21);
    std::vector<HeartsState> bases;
    // The different periods mix early and late positions: k = 23 gives seed 3, ten tricks, three
    // extra cards and hand 4.
    for (int k = 0; k < 24; ++k)
        bases.push_back(MidHand(1 + k % 7, k % 13, k % 4, 1 + k % 5));
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        Record r(bases[static_cast<size_t>(round) % bases.size()]);
        int flips = 1 + static_cast<int>(random.Below(3));
        // Hits one to three places from byte 12 to the end of the record. A place may be hit twice
        // or get the value it already had, so some records stay good.
        for (int k = 0; k < flips; ++k)
            r[12 + static_cast<int>(random.Below(kRecordSize - 12))] = static_cast<uint8_t>(random.Below(256));
        HeartsState t;
        char why[128] = "";
        if (!ReadRecord(r.bytes, false, &t, why))
            continue;
        ++accepted;
        // Every card once: in a hand, a selection, on the trick or in the pile.
        int seen[256] = {};
        for (const HeartsSeat& seat : t.seats) {
            for (int i = 0; i < seat.count; ++i)
                ++seen[seat.hand[i]];
            for (int i = 0; i < seat.selected; ++i)
                ++seen[seat.selection[i]];
            if (seat.played)
                ++seen[seat.played];
        }
        for (int i = 0; i < t.pileCount; ++i)
            ++seen[t.pile[i]];
        int total = 0;
        for (int c = 0; c < 256; ++c) {
            EXPECT_LE(seen[c], 1) << round;
            total += seen[c];
        }
        // During the 13 tricks the whole pack must be accounted for. At other trick numbers only
        // the check against doubled cards applies.
        if (t.trickNumber >= 1 && t.trickNumber <= 13) {
            EXPECT_EQ(total, 52) << round;
        }
        // The seat to play has a card it may play.
        if (t.AllPassed() && t.trickNumber >= 1 && t.trickNumber <= 13 && !t.AllPlayed()) {
            EXPECT_NE(t.FirstLegalCard(t.actingSeat), kNoCard) << round;
        }
    }
    // If all the records were refused, the loop would have checked no state at all.
    EXPECT_GT(accepted, 0);
}
