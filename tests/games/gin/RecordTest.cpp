// The 244-byte Gin Rummy record: its layout, the checks of snapshots and
// received moves, the comparison the session makes, and the descriptions.
#include <gtest/gtest.h>

#include <cstring>

#include "games/gin/GinRecord.h"
#include "shell/UserRecord.h"
#include "tests/games/gin/GinCardNames.h"

using namespace gin;

namespace {

// A hand in its draw: dealt from the made order, the up card turned, the
// non-dealer's first draw to come.
GinState Dealt(int gameType = GIN_RUMMY) {
    // Cards leave the high end of the deck: twenty dealt cards take positions 51 to 32 and the up
    // card takes 31, so top is 30 and the stock holds 31 cards. The dealer is seat 1, so seat 0 is
    // to draw. Setting the flow by hand skips the up-card offer.
    GinState s;
    Options o;
    o.gameType = gameType;
    s.StartMatch(o, false);
    s.StartHand();
    s.DealAll();
    s.TurnUpCard();
    s.NextPlayer();
    s.flow = FLOW_DRAW;
    return s;
}

// The bytes start at zero, so a byte that WriteState leaves alone is the same in each record and
// whole records can be compared with ==.
std::vector<uint8_t> Record(const GinState& s) {
    std::vector<uint8_t> r(kRecordSize, 0);
    WriteState(s, r.data());
    return r;
}

}  // namespace

// Offsets are plain numbers here, so a changed layout constant cannot move the test along with it.
// The deck's 52 codes start at 75 and the pile's 52 places at 127. The seats are blocks of 26
// bytes at 190 and 216, in which +2 is the game score, +4 the hand wins, +6 the passed flag, +10
// the match total, +12 the game wins and +14 to +24 the eleven hand places.
TEST(GinRecord, TheSnapshotLaysOutTheTableAsListed) {
    GinState s = Dealt();
    // The scores and the target get values of their own, so that a field written to a wrong place
    // shows up.
    s.seats[1].gameScore = 57;
    s.seats[1].handWins = 2;
    s.seats[0].matchTotal = 321;
    s.seats[0].gameWins = 1;
    s.seats[0].mayTakeUpCard = 0;
    s.options.matchTarget = 1000;
    std::vector<uint8_t> r = Record(s);
    EXPECT_EQ(r[70], FLOW_DRAW);
    EXPECT_EQ(r[72], 0);
    EXPECT_EQ(r[73], 1);
    EXPECT_EQ(r[74], 30);
    EXPECT_EQ(r[75 + 31], s.UpCard());
    // Pile and hand places hold deck positions, not card codes, and 255 marks an empty place. Byte
    // 179 repeats the position of the pile's top card.
    EXPECT_EQ(r[127], 31) << "the pile holds deck position 31";
    EXPECT_EQ(r[128], 255);
    EXPECT_EQ(r[179], 31);
    EXPECT_EQ(r[180], 10) << "the rank 10 in Gin Rummy";
    EXPECT_EQ(r[182], GIN_RUMMY);
    EXPECT_EQ(rec::GetI16(&r[186]), 1000);
    EXPECT_EQ(rec::GetI16(&r[216 + 2]), 57);
    EXPECT_EQ(rec::GetI16(&r[216 + 4]), 2);
    EXPECT_EQ(rec::GetI16(&r[190 + 10]), 321);
    EXPECT_EQ(rec::GetI16(&r[190 + 12]), 1);
    EXPECT_EQ(r[190 + 6], 1) << "seat 0 may no longer take the first up card";
    EXPECT_EQ(r[216 + 6], 0);
    // A hand place has to go through the deck to give a card code. The eleventh place, 190 + 24,
    // stays 255 until a card is drawn.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(s.deck[r[190 + 14 + k]], s.seats[0].hand.At(k).code);
    EXPECT_EQ(r[190 + 24], 255);
    char why[96];
    EXPECT_TRUE(CheckState(r.data(), why)) << why;
}

TEST(GinRecord, ASnapshotReadsBackToTheSameTable) {
    GinState s = Dealt(OKLAHOMA_GIN);
    // Taking the single pile card gives the harder case: eleven cards in the hand and an empty
    // pile, while the up card's rank and the knock limit must still come back.
    s.TakeFromPile();
    s.seats[1].gameScore = 12;
    std::vector<uint8_t> r = Record(s);
    GinState back;
    back.options = RecordOptions(r.data());
    ReadState(r.data(), &back);
    EXPECT_EQ(back.flow, FLOW_DRAWN);
    EXPECT_EQ(back.top, s.top);
    EXPECT_EQ(back.pileCount, 0);
    EXPECT_EQ(back.seats[0].hand.Count(), 11);
    EXPECT_EQ(back.seats[1].gameScore, 12);
    EXPECT_EQ(back.upRank, s.upRank);
    EXPECT_EQ(back.knockLimit, s.knockLimit);
    // Writing the restored table again and comparing all 244 bytes also covers the fields not
    // checked by name above.
    EXPECT_EQ(Record(back), r);
}

TEST(GinRecord, AnAceUpCardInOklahomaRestoresALimitOfNothing) {
    GinState s = Dealt(OKLAHOMA_GIN);
    std::vector<uint8_t> r = Record(s);
    // In Oklahoma Gin the up card's rank sets the knock limit: an ace gives 0, so one can go out
    // with no deadwood at all, and a king, rank 13, counts as 10. The rank is changed in the
    // record alone, which shows that reading derives the limit from it.
    r[180] = 1;   // the ace
    GinState back;
    ReadState(r.data(), &back);
    EXPECT_EQ(back.knockLimit, 0);
    r[180] = 13;
    ReadState(r.data(), &back);
    EXPECT_EQ(back.knockLimit, 10);
}

TEST(GinRecord, DamagedSnapshotsAreRefused) {
    GinState s = Dealt();
    // The undamaged record stays constant and each case works on a copy of it, so each refusal
    // comes from one changed byte.
    const std::vector<uint8_t> good = Record(s);
    const struct {
        const char* what;
        int at;
        // The byte to write, or a negative mark that copies the byte before it and so makes a
        // duplicate. For 16-bit fields one half changes, low byte first: the target's high byte is
        // 1, so a low byte of 0xEE gives 0x01EE = 494 and 0 gives 256, while 0xFF in a score's
        // high byte makes it negative.
        int value;
    } cases[] = {
        {"a flow state past 4", 70, 5},        {"a flow state of 255", 70, 255},   {"a current seat 2", 72, 2},
        {"a dealer 7", 73, 7},                 {"a deck top past 51", 74, 52},     {"a card code twice", 76, -1},
        {"no card", 80, 0x0E},                 {"a pile position past 51", 127, 60},
        {"a pile position in the stock", 127, 3},                                 {"a gap in the pile", 129, 40},
        {"an up card not on top", 179, 30},    {"an up card rank 0", 180, 0},     {"a game type 3", 182, 3},
        {"manual sort 2", 188, 2},             {"a computer flag 2", 190, 2},      {"a passed flag 9", 196, 9},
        {"a hand position twice", 190 + 15, -2}, {"a hand position in the pile", 190 + 14, 31},
        {"an eleventh card without a draw", 190 + 24, 0},                          {"a negative game score", 190 + 3, 0xFF},
        {"games in the match 0", 184, 0},      {"games in the match 4", 184, 4},   {"games in the match 9", 184, 9},
        {"a match target of 494", 186, 0xEE},  {"a match target of 256", 186, 0}, {"a game type 0", 182, 0},
    };
    char why[96];
    for (const auto& c : cases) {
        std::vector<uint8_t> r = good;
        if (c.value == -1)
            r[c.at] = r[c.at - 1];
        else if (c.value == -2)
            r[c.at] = r[c.at - 1];
        else
            r[c.at] = static_cast<uint8_t>(c.value);
        EXPECT_FALSE(CheckState(r.data(), why)) << c.what;
    }
    // A card that is in no place at all.
    std::vector<uint8_t> lost = good;
    // Emptying the tenth hand place leaves nine cards in the hand, and the card that was there is
    // then in neither the stock, the pile nor a hand.
    lost[190 + 14 + 9] = 255;
    EXPECT_FALSE(CheckState(lost.data(), why));
    std::vector<uint8_t> ok = good;
    EXPECT_TRUE(CheckState(ok.data(), why)) << why;
    // The match choices of the Rules page.
    for (int games : {3, 5, 7})
        for (int target : {300, 500, 1000}) {
            std::vector<uint8_t> r = good;
            r[184] = static_cast<uint8_t>(games);
            // The target needs both bytes: 1000 is 0x03E8 and does not fit in one.
            rec::SetI16(r.data() + 186, static_cast<int16_t>(target));
            EXPECT_TRUE(CheckState(r.data(), why)) << games << " games, " << target << ": " << why;
        }
}

// CheckMove judges a move against the flow and the hands of the table it is given and explains a
// refusal in why. The test takes one table through ten cards, then eleven, and after that tries
// the offer and a hand not yet dealt.
TEST(GinRecord, ReceivedMovesAreCheckedAgainstTheTable) {
    GinState s = Dealt();
    char why[96];
    uint8_t held = s.seats[0].hand.At(0).code;
    uint8_t other = s.seats[1].hand.At(0).code;
    EXPECT_TRUE(CheckMove(s, GinMove::GetCard(FROM_STOCK), why)) << why;
    EXPECT_TRUE(CheckMove(s, GinMove::GetCard(FROM_PILE), why)) << why;
    EXPECT_FALSE(CheckMove(s, GinMove::GetCard(2), why));
    EXPECT_FALSE(CheckMove(s, GinMove::Pass(), why)) << "no pass in the draw";
    EXPECT_FALSE(CheckMove(s, GinMove::Discard(held, false), why)) << "ten cards: no discard";
    EXPECT_FALSE(CheckMove(s, GinMove::Settings(GIN_RUMMY), why)) << "settings only before a hand";
    // With the eleventh card the answers turn round: discards of a held card become valid and
    // another draw is refused.
    s.DrawFromStock();
    EXPECT_TRUE(CheckMove(s, GinMove::Discard(held, false), why)) << why;
    EXPECT_TRUE(CheckMove(s, GinMove::Discard(held, true), why)) << why;
    EXPECT_FALSE(CheckMove(s, GinMove::Discard(other, false), why)) << "a card of the other hand";
    EXPECT_FALSE(CheckMove(s, GinMove::Discard(0x0E, false), why));
    GinMove knock = GinMove::Discard(held, true);
    // Data byte 55 is the knock flag, which lands at record byte 69 (14 + 55). It may be 0 or 1,
    // so 2 is refused though the card itself is held.
    knock.data[55] = 2;
    EXPECT_FALSE(CheckMove(s, knock, why));
    GinMove junk = GinMove::Discard(held, false);
    // A discard does not use data byte 10. A stray value there is refused, so a move must be clear
    // outside its own fields.
    junk.data[10] = 1;
    EXPECT_FALSE(CheckMove(s, junk, why));
    EXPECT_FALSE(CheckMove(s, GinMove::GetCard(FROM_STOCK), why)) << "eleven cards: no draw";

    GinState offer = Dealt();
    offer.flow = FLOW_OFFER;
    EXPECT_TRUE(CheckMove(offer, GinMove::Pass(), why)) << why;
    EXPECT_TRUE(CheckMove(offer, GinMove::GetCard(FROM_PILE), why)) << why;
    EXPECT_FALSE(CheckMove(offer, GinMove::GetCard(FROM_STOCK), why)) << "the stock is refused in the offer";

    GinState fresh;
    fresh.StartMatch(Options{}, true);
    fresh.StartHand();
    EXPECT_TRUE(CheckMove(fresh, GinMove::Settings(GIN_RUMMY), why)) << why;
    EXPECT_FALSE(CheckMove(fresh, GinMove::Settings(0), why));
    EXPECT_FALSE(CheckMove(fresh, GinMove::Settings(OKLAHOMA_GIN), why)) << "a network game is plain Gin Rummy";
    // Oklahoma Gin is refused because of the network flag; the same table accepts it once the flag
    // is off.
    fresh.network = false;
    EXPECT_TRUE(CheckMove(fresh, GinMove::Settings(OKLAHOMA_GIN), why)) << why;
    // The settings have to be applied first, since a deal is not accepted while they are
    // outstanding.
    fresh.ApplySettings(OKLAHOMA_GIN);
    EXPECT_TRUE(CheckMove(fresh, GinMove::Deal(fresh.deck), why)) << why;
    uint8_t twice[kDeckSize];
    std::memcpy(twice, fresh.deck, kDeckSize);
    // The deck still has 52 valid codes, but one card is in it twice and another is gone.
    twice[5] = twice[6];
    EXPECT_FALSE(CheckMove(fresh, GinMove::Deal(twice), why));
    GinMove unknown;
    unknown.type = 'z';
    EXPECT_FALSE(CheckMove(fresh, unknown, why));
}

TEST(GinRecord, TheSessionComparesHandsInAnyOrderButNotThePile) {
    GinState s = Dealt();
    // The record needs two pile cards, at 127 and 128, for the swap below to mean anything. The
    // discard makes the second, and the next stock card brings the hand back to ten.
    s.Discard(s.seats[0].hand.At(0).code);   // a second pile card (the hand is 9 for the test)
    s.seats[0].hand.Add(s.deck[s.top--], false);
    std::vector<uint8_t> a = Record(s);
    std::vector<uint8_t> b = a;
    // Swapping two places of seat 0's hand keeps the same cards in it, as when a person sorts by
    // hand.
    std::swap(b[190 + 14], b[190 + 17]);
    EXPECT_TRUE(StatesEqual(a.data(), b.data()));
    b = a;
    std::swap(b[127], b[128]);
    EXPECT_FALSE(StatesEqual(a.data(), b.data())) << "the pile's order counts while a hand is played";
    b = a;
    b[71] = 1;
    b[188] = 1;
    EXPECT_TRUE(StatesEqual(a.data(), b.data())) << "may take discard and manual sorting are this machine's own";
    b = a;
    b[216] = 1;
    EXPECT_FALSE(StatesEqual(a.data(), b.data())) << "the computer flag is compared";
    b = a;
    rec::SetI16(&b[216 + 2], 5);
    EXPECT_FALSE(StatesEqual(a.data(), b.data()));
    // Between hands the deck and the pile are not compared.
    a[70] = b[70] = 0;
    // Both records now have flow 0, and b is copied after that change, so the swaps below are the
    // sole differences between them.
    b = a;
    std::swap(b[127], b[128]);
    std::swap(b[75], b[76]);
    EXPECT_TRUE(StatesEqual(a.data(), b.data()));
}

TEST(GinRecord, EveryScoreAndOptionOfTheMatchIsCompared) {
    // Game totals, match totals, game wins and the match's options are the
    // same on both machines after every move; a record that differs in one
    // of them is not this machine's game.
    GinState s = Dealt();
    // Nonzero totals make the comparison work on real values, and each change below writes a
    // number other than the one the record holds.
    s.seats[0].matchTotal = 214;
    s.seats[1].gameTotal = 37;
    s.seats[1].gameWins = 1;
    const std::vector<uint8_t> a = Record(s);
    struct Change {
        const char* what;
        int offset;
        int value;   // 16-bit
    };
    const Change changes[] = {
        {"seat 0's game total", 190 + 8, 5},      {"seat 1's game total", 216 + 8, 38},
        {"seat 0's match total", 190 + 10, 1139}, {"seat 1's match total", 216 + 10, 212},
        {"seat 0's game wins", 190 + 12, 2},      {"seat 1's game wins", 216 + 12, 3},
        {"seat 1's game score", 216 + 2, 99},     {"seat 0's hand wins", 190 + 4, 4},
        {"the game type", 182, 2},                {"the match type", 183, 1},
        {"the games of the match", 184, 7},       {"the match target", 186, 1000},
        {"the up card's rank", 180, 7},           {"the up card's suit", 181, 3},
    };
    for (const Change& c : changes) {
        std::vector<uint8_t> b = a;
        // Bytes 180 to 184 are fields of one byte each. A 16-bit write there would also overwrite
        // the next field, for example the match type at 183 along with the game type at 182, and
        // the case would no longer test one field.
        if (c.offset == 182 || c.offset == 183 || c.offset == 184 || c.offset == 180 || c.offset == 181)
            b[c.offset] = static_cast<uint8_t>(c.value);
        else
            rec::SetI16(&b[c.offset], static_cast<int16_t>(c.value));
        EXPECT_FALSE(StatesEqual(a.data(), b.data())) << c.what;
    }
    // Before the deal each machine has its own shuffle and no up card yet.
    GinState idle = s;
    idle.flow = FLOW_IDLE;
    std::vector<uint8_t> x = Record(idle), y = x;
    std::swap(y[75], y[76]);
    y[180] = 10;
    EXPECT_TRUE(StatesEqual(x.data(), y.data()));
    // Scores outlive the hand, so they are compared even while the deck and the up card are not.
    rec::SetI16(&y[190 + 10], 1139);
    EXPECT_FALSE(StatesEqual(x.data(), y.data())) << "the match total between hands";
}

TEST(GinRecord, TheSettingsComeOnceAsAMatchBeginsAndBeforeItsFirstDeal) {
    // The first machine sends the settings as a match begins (state 0),
    // then the deal of each hand.
    char why[96];
    GinState s;
    s.StartMatch(Options::Network(0), true);
    s.StartHand();
    EXPECT_FALSE(CheckMove(s, GinMove::Deal(s.deck), why)) << "a deal before the match's settings";
    ASSERT_TRUE(CheckMove(s, GinMove::Settings(GIN_RUMMY), why)) << why;
    // Applying the settings marks them as received for this match. StartHand keeps that mark and
    // StartMatch clears it, which the rest of the test follows.
    s.ApplySettings(GIN_RUMMY);
    EXPECT_FALSE(CheckMove(s, GinMove::Settings(GIN_RUMMY), why)) << "the settings a second time";
    EXPECT_TRUE(CheckMove(s, GinMove::Deal(s.deck), why)) << why;
    // A later hand of the match: a deal, no settings.
    s.StartHand();
    EXPECT_FALSE(CheckMove(s, GinMove::Settings(GIN_RUMMY), why));
    EXPECT_TRUE(CheckMove(s, GinMove::Deal(s.deck), why)) << why;
    // The next match has its own settings.
    s.StartMatch(Options::Network(0), true);
    s.StartHand();
    EXPECT_TRUE(CheckMove(s, GinMove::Settings(GIN_RUMMY), why)) << why;
}

TEST(GinRecord, ANetworkKnockIsOneTheLimitAllows) {
    // "Your total deadwood must be %i or less": the deadwood of the ten
    // cards kept, against the knock limit (10 in Gin Rummy).
    struct Case {
        const char* hand;
        const char* discard;
        bool accepted;
    };
    // The four kept totals fall on both sides of the limit, and exactly 10 is still allowed. In
    // the third case discarding the 7H breaks the set of sevens: 7 + 7 + 2 + 10 = 26. In the
    // fourth, 9 + 10 + 10 + 5 = 34 remain.
    const Case cases[] = {
        {"2S 3S 4S 7H 7D 7C 9D 10D JD 2H KC", "KC", true},   // 2 left
        {"2S 3S 4S 7H 7D 7C 9D 10D JD 2H KC", "2H", true},   // 10 left
        {"2S 3S 4S 7H 7D 7C 9D 10D JD 2H KC", "7H", false},  // 26 left
        {"2S 3S 4S 7H 7D 7C 9C JD QH KS 5D", "KS", false},   // 34 left
    };
    for (const Case& c : cases) {
        GinState s;
        // No cards are dealt. The check of a discard is given just the flow, the current seat and
        // an eleven-card hand.
        s.StartMatch(Options::Network(0), true);
        s.flow = FLOW_DRAWN;
        s.current = 0;
        s.seats[0].hand = HandOf(c.hand);
        ASSERT_EQ(s.seats[0].hand.Count(), kHandCapacity) << c.hand;
        char why[96] = "";
        EXPECT_EQ(CheckMove(s, GinMove::Discard(C(c.discard), true), why), c.accepted) << c.discard << ": " << why;
        // Without the knock the same card may go whatever the deadwood, so the refusal above is
        // due to the limit alone.
        EXPECT_TRUE(CheckMove(s, GinMove::Discard(C(c.discard), false), why)) << c.discard << ": " << why;
        // Alone a person's knock is resolved after the discard.
        s.network = false;
        EXPECT_TRUE(CheckMove(s, GinMove::Discard(C(c.discard), true), why)) << c.discard << ": " << why;
    }
}

TEST(GinRecord, ARecordWithoutAMoveIsNoMove) {
    GinState fresh;
    fresh.StartMatch(Options::Network(0), true);
    fresh.StartHand();
    GinState offer = Dealt();
    offer.flow = FLOW_OFFER;
    // One table for each kind of wait: the settings, the offer and the draw. An empty move must
    // not pass for a valid choice in any of them.
    const GinState states[] = {fresh, offer, Dealt()};
    char why[96];
    for (const GinState& s : states)
        EXPECT_FALSE(CheckMove(s, GinMove{}, why));
}

// The expected texts are exact, down to the space after "PASS: " and the lack of any word for a
// discard without a knock.
TEST(GinRecord, MovesDescribeThemselves) {
    GinState s = Dealt();
    char text[96];
    const struct {
        GinMove move;
        const char* text;
    } cases[] = {
        {GinMove{}, "NONE"},
        {GinMove::Settings(2), "GMG_SETTINGS: gameType = 2"},
        {GinMove::Pass(), "PASS: "},
        {GinMove::GetCard(FROM_STOCK), "GMG_GETCARD: stock"},
        {GinMove::GetCard(FROM_PILE), "GMG_GETCARD: pile"},
        {GinMove::Discard(C("QH"), true), "GMG_DISCARD: QH knock"},
        {GinMove::Discard(C("10S"), false), "GMG_DISCARD: 10S"},
    };
    for (const auto& c : cases) {
        DescribeMove(c.move, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
    uint8_t deck[kDeckSize];
    std::memcpy(deck, s.deck, kDeckSize);
    // The text shows the first four codes in decimal, so 0x3D must read 61. These codes may repeat
    // others in the deck, as describing a move does not check it.
    deck[0] = 0x01;
    deck[1] = 0x3D;
    deck[2] = 0x12;
    deck[3] = 0x2A;
    DescribeMove(GinMove::Deal(deck), text, sizeof text);
    EXPECT_STREQ(text, "DEAL: card1 = 1, card2 = 61, card3 = 18, card4 = 42");
    // A move's bytes go to 13 and from 14 on.
    uint8_t r[kRecordSize] = {};
    // The type goes to byte 13 and data byte n to 14 + n: the card, data byte 54, is at 68 and the
    // knock flag, data byte 55, at 69. RecordMove must find the card there again.
    PutMove(GinMove::Discard(C("QH"), true), r);
    EXPECT_EQ(r[13], 'c');
    EXPECT_EQ(r[68], C("QH"));
    EXPECT_EQ(r[69], 1);
    EXPECT_EQ(RecordMove(r).Code(), C("QH"));
}
