// The 144-byte block and the 212-byte record: their layout, the round trip
// through the state at every phase of a hand, the refusals of damaged
// blocks and bad moves, the comparison of records and the move texts.
#include <cstring>
#include <iterator>

#include "CribbageTestSupport.h"
#include "games/cribbage/CribbageAI.h"
#include "games/cribbage/CribbageRecord.h"
#include "platform/Random.h"

using namespace crib_test;

namespace {

int32_t Int(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24; }

// A game dealt and laid away by the computer player, then pegged for the
// given number of cards.
CribState Played(int cards, uint32_t seed = 3) {
    Random deck, choices;
    deck.Seed(static_cast<int32_t>(seed));
    CribState s = Dealt(&deck);
    for (int seat = 0; seat < 2; ++seat) {
        DiscardChoice c = ChooseCribCards(s, seat, 1);
        s.ApplyDiscard(seat, c.first, c.second, nullptr);
    }
    s.CutStarter();
    while (s.playedCount < cards) {
        int i = ChoosePegCard(s, 1, choices);
        if (i < 0) {
            GoOutcome g = s.ApplyGo();
            if (g.endsTurn)
                s.SwitchTurn();
            continue;
        }
        s.PlayCard(i);
        PegScore p = s.ScorePlay();
        s.AddScore(s.current, p.points);
        if (!s.AllPlayed())
            s.NextPegTurn();
    }
    // As the table shows it: the Go button for a seat that can't play.
    s.goButton = !s.AllPlayed() && !s.CanPlay(s.current);
    return s;
}

void ExpectRoundTrip(const CribState& s, bool network = false) {
    uint8_t a[kBlockSize], b[kBlockSize];
    WriteBlock(s, a);
    CribState copy;
    char why[128] = "";
    ASSERT_TRUE(ReadBlock(a, network, &copy, why)) << why;
    WriteBlock(copy, b);
    EXPECT_EQ(0, std::memcmp(a, b, kBlockSize));
    EXPECT_EQ(copy.pile.count, s.pile.count);
    EXPECT_EQ(copy.pile.seriesLength, s.pile.seriesLength);
}

}  // namespace

TEST(CribbageRecord, TheBlockLayout) {
    CribState s = Played(3);
    s.gameNumber = 3;
    s.handsDealt = 1;
    s.seats[1].score = 17;
    s.seats[0].gameWins = 2;
    s.options.rankOrder = 2;
    s.options.sevenGameMatch = 1;
    uint8_t b[kBlockSize];
    WriteBlock(s, b);
    EXPECT_EQ(Int(b + 0), 3);
    EXPECT_EQ(Int(b + 4), 1);
    EXPECT_EQ(b[8], s.Dealer());
    EXPECT_EQ(b[9], s.current);
    EXPECT_EQ(b[10], 39);
    EXPECT_EQ(0, std::memcmp(b + 12, s.deck, 52));
    EXPECT_EQ(b[64], 255);
    EXPECT_EQ(b[66], s.played[0]);
    EXPECT_EQ(b[69], 255);
    EXPECT_EQ(b[76], s.crib[0]);
    EXPECT_EQ(b[80], s.seats[0].hand[0]);
    EXPECT_EQ(b[84], 255);   // four cards kept
    EXPECT_EQ(b[86], s.seats[1].hand[0]);
    EXPECT_EQ(b[109], 17);
    EXPECT_EQ(b[114], 2);
    EXPECT_EQ(b[106], 1);
    EXPECT_EQ(b[107], 0);
    EXPECT_EQ(b[140], 2);
    EXPECT_EQ(b[143], 1);

    uint8_t record[kRecordSize] = {};
    WriteRecord(s, kNoReplacement, record);
    EXPECT_EQ(record[12], 255);
    EXPECT_EQ(record[13], 0);
    EXPECT_EQ(0, std::memcmp(record + 68, b, kBlockSize));
    PutMove(CribMove::Peg(2), record);
    EXPECT_EQ(record[13], MOVE_PLAY);
    EXPECT_EQ(record[14], PLAY_PEG);
    EXPECT_EQ(record[15], 2);
    EXPECT_EQ(RecordMove(record).bytes[2], 2);
}

TEST(CribbageRecord, RoundTripsAtEveryPhase) {
    CribState fresh;
    ExpectRoundTrip(fresh);
    CribState dealt = Dealt();
    ExpectRoundTrip(dealt);
    // The person has one card in the tray, then both.
    dealt.tray[0] = dealt.seats[0].hand[3];
    dealt.trayCount = 1;
    dealt.seats[0].discard[0] = 3;
    ExpectRoundTrip(dealt);
    dealt.tray[1] = dealt.seats[0].hand[1];
    dealt.trayCount = 2;
    dealt.seats[0].discard[1] = 1;
    ExpectRoundTrip(dealt);
    // The computer has laid away.
    DiscardChoice c = ChooseCribCards(dealt, 1, 2);
    ASSERT_TRUE(dealt.ApplyDiscard(1, c.first, c.second, nullptr));
    ExpectRoundTrip(dealt);
    for (int cards = 0; cards <= 7; ++cards)
        ExpectRoundTrip(Played(cards, 10 + cards));
    ExpectRoundTrip(Played(8), true);
}

TEST(CribbageRecord, ThePileIsReplayedWithItsSeries) {
    // Cards pegged past a Go or a 31: the count restored from the played
    // cards starts anew where a card would pass 31, or where the seat to
    // act could not play and has no Go to say.
    for (uint32_t seed = 1; seed < 60; ++seed)
        for (int cards = 2; cards <= 7; ++cards) {
            CribState s = Played(cards, seed);
            uint8_t b[kBlockSize];
            WriteBlock(s, b);
            CribState copy;
            ASSERT_TRUE(ReadBlock(b, false, &copy, nullptr));
            EXPECT_EQ(copy.pile.count, s.pile.count) << seed << " " << cards;
            EXPECT_EQ(copy.pile.seriesLength, s.pile.seriesLength) << seed << " " << cards;
        }
}

TEST(CribbageRecord, DamagedBlocksAreRefusedWhole) {
    CribState s = Played(3);
    uint8_t good[kBlockSize];
    WriteBlock(s, good);
    struct Damage {
        const char* what;
        int offset;
        uint8_t value;
    };
    const Damage cases[] = {
        {"two codes alike", 13, good[12]},
        {"a code of no card", 20, 0x4E},
        {"a hand position out of range", 80, 60},
        {"a card in two places", 81, good[80]},
        {"a hole above 121", 116, 122},
        {"a game peg past 7", 118, 8},
        {"a score above 121", 108, 122},
        {"game wins past 7", 115, 8},
        {"a repeated discard index", 102, good[100]},
        {"a discard index out of range", 100, 6},
        {"the dealer out of range", 8, 2},
        {"the current seat out of range", 9, 2},
        {"a starter in a hand", 10, good[80]},
        {"a played card in no hand", 66, good[76]},
        {"a crib card from the deck's bottom", 76, 0},
        {"an option out of range", 139, 3},
        {"a track that is not the option", 104, static_cast<uint8_t>(1 - good[104])},
        {"an opponent floor of 0", 132, 0},
        {"a tray card after the discards", 64, good[80]},
        {"a gap in the played cards", 67, 255},
    };
    for (const Damage& d : cases) {
        uint8_t bad[kBlockSize];
        std::memcpy(bad, good, kBlockSize);
        bad[d.offset] = d.value;
        CribState target = Played(1, 99);
        uint8_t before[kBlockSize], after[kBlockSize];
        WriteBlock(target, before);
        char why[128] = "";
        EXPECT_FALSE(ReadBlock(bad, false, &target, why)) << d.what;
        EXPECT_STRNE(why, "") << d.what;
        WriteBlock(target, after);
        EXPECT_EQ(0, std::memcmp(before, after, kBlockSize)) << d.what;
    }
    // A game number below 1 and a hand count out of range.
    uint8_t bad[kBlockSize];
    std::memcpy(bad, good, kBlockSize);
    bad[0] = 0;
    EXPECT_FALSE(CheckBlock(bad, false, nullptr));
    std::memcpy(bad, good, kBlockSize);
    bad[7] = 0x80;
    EXPECT_FALSE(CheckBlock(bad, false, nullptr));
    // A saved game with every card played is refused; a network snapshot
    // may have them.
    uint8_t all[kBlockSize];
    WriteBlock(Played(8), all);
    EXPECT_FALSE(CheckBlock(all, false, nullptr));
    EXPECT_TRUE(CheckBlock(all, true, nullptr));
}

TEST(CribbageRecord, MovesAreCheckedAgainstTheState) {
    CribState dealt;
    dealt.NewHand();
    dealt.ChooseDealer(0);
    uint8_t codes[kDeckSize];
    BuiltDeck(codes);
    char why[128];
    EXPECT_TRUE(CheckMove(dealt, CribMove::Deal(codes), false, why));
    uint8_t twice[kDeckSize];
    std::memcpy(twice, codes, kDeckSize);
    twice[0] = twice[1];
    EXPECT_FALSE(CheckMove(dealt, CribMove::Deal(twice), false, why));
    dealt.ApplyDeal(codes);
    while (dealt.DealNext() >= 0) {
    }
    EXPECT_FALSE(CheckMove(dealt, CribMove::Deal(codes), false, why));
    EXPECT_TRUE(CheckMove(dealt, CribMove::Discard(0, 5, 2), false, why));
    EXPECT_FALSE(CheckMove(dealt, CribMove::Discard(0, 3, 3), false, why));
    EXPECT_FALSE(CheckMove(dealt, CribMove::Discard(0, 6, 1), false, why));
    EXPECT_FALSE(CheckMove(dealt, CribMove::Discard(2, 1, 0), false, why));
    EXPECT_FALSE(CheckMove(dealt, CribMove::Peg(0), false, why));
    EXPECT_FALSE(CheckMove(dealt, CribMove::Go(), false, why));
    CribOptions o;
    o.track = 1;
    EXPECT_FALSE(CheckMove(dealt, CribMove::Seed(o, 3), false, why));
    // A seeding begins a hand: not while one is dealt.
    EXPECT_FALSE(CheckMove(dealt, CribMove::Seed(o, 3), true, why));
    dealt.ApplyDiscard(0, 5, 2, nullptr);
    EXPECT_FALSE(CheckMove(dealt, CribMove::Discard(0, 1, 0), false, why));

    CribState p = Pegging({"KS", "QS", "JS", "AC"}, {"KC", "QC", "JC", "2C"}, "5D");
    EXPECT_TRUE(CheckMove(p, CribMove::Peg(0), false, why));
    EXPECT_FALSE(CheckMove(p, CribMove::Peg(4), false, why));
    EXPECT_FALSE(CheckMove(p, CribMove::Go(), false, why));
    p.pile.count = 25;
    EXPECT_FALSE(CheckMove(p, CribMove::Peg(IndexOf(p, 0, "KS")), false, why));
    EXPECT_TRUE(CheckMove(p, CribMove::Peg(IndexOf(p, 0, "AC")), false, why));
    p.pile.count = 31;
    EXPECT_TRUE(CheckMove(p, CribMove::Go(), false, why));
    CribMove unknown;
    unknown.bytes[0] = 103;
    EXPECT_FALSE(CheckMove(p, unknown, false, why));
}

TEST(CribbageRecord, RecordsCompareTheFieldsBothMachinesShare) {
    CribState s = Played(2);
    uint8_t a[kRecordSize] = {}, b[kRecordSize] = {};
    WriteRecord(s, 3, a);
    WriteRecord(s, 3, b);
    EXPECT_TRUE(RecordsEqual(a, b));
    std::memcpy(b, a, kRecordSize);
    b[68 + 108] = 50;
    EXPECT_FALSE(RecordsEqual(a, b));
    b[76] ^= 1;
    EXPECT_FALSE(RecordsEqual(a, b));
    // Not compared before this session's first seeding.
    a[12] = 255;
    EXPECT_TRUE(RecordsEqual(a, b));
}

TEST(CribbageRecord, EveryFieldOfTheGameIsComparedInEveryPhase) {
    // The machine's own record against another machine's: a field of the
    // game that differs makes them unequal, whatever the phase of the hand;
    // what only this machine's person has chosen (the tray, the seat laying
    // away and its choice, the rank order of the own hand) and the pegs'
    // drawing order do not.
    CribState layingAway = Dealt();
    layingAway.handsDealt = 3;
    CribState afterSeeding;
    afterSeeding.NewHand();
    afterSeeding.ChooseDealer(0);
    const CribState phases[] = {layingAway, afterSeeding, Played(0), Played(5), Played(8)};
    struct Change {
        const char* what;
        int offset;   // in the block
        int delta;
        bool equal;
    };
    const Change changes[] = {
        {"game number", 0, 1, false},
        {"hands dealt", 4, 1, false},
        {"dealer", 8, 1, false},
        {"a card code", 12, 1, false},
        {"seat 0's score", 108, 7, false},
        {"seat 1's score", 109, 9, false},
        {"seat 0's game wins", 114, 1, false},
        {"seat 1's game peg", 118 + 4, 1, false},
        {"seat 0's scoring peg", 116, 5, false},
        {"seat 1's Go flag", 93, 1, false},
        {"seat 0's unplayed count", 96, 1, false},
        {"seat 1's points", 135, 3, false},
        {"seat 0's last card", 136, 1, false},
        {"seat 1's opponent floor", 133, 1, false},
        {"seat 0's front peg", 98, 1, false},
        {"muggins", 138, 1, false},
        {"seven game match", 143, 1, false},
        {"the rank order", 140, 1, true},
        {"a peg's drawing order", 124, 1, true},
        {"the tray", 64, 1, true},
    };
    for (size_t phase = 0; phase < std::size(phases); ++phase)
        for (const Change& c : changes) {
            uint8_t a[kRecordSize] = {}, b[kRecordSize] = {};
            WriteRecord(phases[phase], 3, a);
            std::memcpy(b, a, kRecordSize);
            b[kRecordBlock + c.offset] = static_cast<uint8_t>(b[kRecordBlock + c.offset] + c.delta);
            EXPECT_EQ(RecordsEqual(a, b), c.equal) << c.what << " in phase " << phase;
        }
    // The hands, the crib, the starter and the played cards by position.
    CribState p = Played(5);
    uint8_t a[kRecordSize] = {}, b[kRecordSize] = {};
    WriteRecord(p, 3, a);
    for (int offset : {80, 86, 76, 66}) {
        std::memcpy(b, a, kRecordSize);
        std::swap(b[kRecordBlock + offset], b[kRecordBlock + offset + 1]);
        EXPECT_FALSE(RecordsEqual(a, b)) << offset;
    }
    std::memcpy(b, a, kRecordSize);
    --b[kRecordBlock + 10];
    EXPECT_FALSE(RecordsEqual(a, b)) << "the starter";
    // While laying away, each machine has its own seat current and its own
    // choice of the cards to lay away; a seat that has laid away has not.
    uint8_t mine[kRecordSize] = {}, theirs[kRecordSize] = {};
    CribState other = layingAway;
    other.current = 1 - layingAway.current;
    other.seats[1].discard[0] = 4;
    other.seats[1].discard[1] = 2;
    other.seats[1].discardRank[0] = 9;
    other.seats[1].cribDone = 1;
    WriteRecord(layingAway, 3, mine);
    WriteRecord(other, 3, theirs);
    EXPECT_TRUE(RecordsEqual(mine, theirs));
    CribState laidAway = layingAway, laidAwayOther;
    ASSERT_TRUE(laidAway.ApplyDiscard(1, 0, 1, nullptr));
    laidAwayOther = laidAway;
    laidAwayOther.seats[1].discardRank[0] ^= 1;
    WriteRecord(laidAway, 3, mine);
    WriteRecord(laidAwayOther, 3, theirs);
    EXPECT_FALSE(RecordsEqual(mine, theirs));
}

TEST(CribbageRecord, ASeedingBeginsAHandWithTheOptionsOfANetworkGame) {
    // "In a network game the options are then forced: muggins 0,
    // sevenGameMatch 1, firstDealer 0, pegColour 0, track 1"; the rank order
    // is the sender's, the seed 0 to 9.
    CribState fresh;
    CribState shown = Played(8);
    CribState gameWon = Played(5);
    gameWon.seats[0].score = 121;
    gameWon.StartNextGame(true);
    CribState seeded;
    seeded.NewHand();
    seeded.ChooseDealer(0);
    CribState dealt = Dealt();
    CribState pegging = Played(3);
    struct Case {
        const char* what;
        const CribState* state;
        int rank, peg, track, dealer, seed;
        bool accepted;
    };
    const Case cases[] = {
        {"the first hand", &fresh, 2, 0, 1, 0, 9, true},
        {"after the show", &shown, 0, 0, 1, 0, 0, true},
        {"after a game won in the pegging", &gameWon, 1, 0, 1, 0, 4, true},
        {"before the deal of a seeded hand", &seeded, 2, 0, 1, 0, 3, false},
        {"while laying away", &dealt, 2, 0, 1, 0, 3, false},
        {"in the pegging", &pegging, 2, 0, 1, 0, 3, false},
        {"the inner track", &fresh, 2, 0, 0, 0, 3, false},
        {"the other peg colour", &fresh, 2, 1, 1, 0, 3, false},
        {"the opponent dealing first", &fresh, 2, 0, 1, 1, 3, false},
        {"a random first dealer", &fresh, 2, 0, 1, 2, 3, false},
        {"a rank order past descending", &fresh, 3, 0, 1, 0, 3, false},
        {"a seed of 10", &fresh, 2, 0, 1, 0, 10, false},
    };
    for (const Case& c : cases) {
        CribOptions o;
        o.rankOrder = c.rank;
        o.pegColour = c.peg;
        o.track = c.track;
        o.firstDealer = c.dealer;
        char why[128] = "";
        EXPECT_EQ(CheckMove(*c.state, CribMove::Seed(o, c.seed), true, why), c.accepted) << c.what << ": " << why;
        EXPECT_FALSE(CheckMove(*c.state, CribMove::Seed(o, c.seed), false, why)) << c.what;
    }
    // The deal comes after the seeding of its hand.
    uint8_t codes[kDeckSize];
    BuiltDeck(codes);
    char why[128];
    EXPECT_FALSE(CheckMove(fresh, CribMove::Deal(codes), true, why));
    EXPECT_FALSE(CheckMove(shown, CribMove::Deal(codes), true, why));
    EXPECT_TRUE(CheckMove(seeded, CribMove::Deal(codes), true, why));
    // The seeding chooses the dealer; a hand without one is not dealt.
    CribState noDealer;
    noDealer.NewHand();
    EXPECT_FALSE(CheckMove(noDealer, CribMove::Deal(codes), true, why));
    EXPECT_FALSE(CheckMove(noDealer, CribMove::Deal(codes), false, why));
}

TEST(CribbageRecord, ALayAwayTakesTheCardsItsSeatPutInTheTray) {
    // The person's two tray cards are the lay-away that OK sends; another
    // pair of the same seat is no move of that state.
    CribState s = Dealt();
    s.tray[0] = s.seats[0].hand[3];
    s.trayCount = 1;
    s.seats[0].discard[0] = 3;
    char why[128];
    EXPECT_TRUE(CheckMove(s, CribMove::Discard(0, 3, 1), true, why)) << why;
    EXPECT_TRUE(CheckMove(s, CribMove::Discard(0, 1, 3), false, why)) << why;
    EXPECT_FALSE(CheckMove(s, CribMove::Discard(0, 4, 1), true, why));
    EXPECT_FALSE(CheckMove(s, CribMove::Discard(0, 4, 1), false, why));
    // The other seat's lay-away is its own.
    EXPECT_TRUE(CheckMove(s, CribMove::Discard(1, 4, 1), true, why)) << why;
}

TEST(CribbageRecord, ARecordWithoutAMoveIsNoMove) {
    const CribState states[] = {CribState(), Dealt(), Played(3), Played(8)};
    char why[128];
    for (const CribState& s : states) {
        EXPECT_FALSE(CheckMove(s, CribMove(), true, why));
        EXPECT_FALSE(CheckMove(s, CribMove(), false, why));
    }
}

TEST(CribbageRecord, MoveTexts) {
    char text[96];
    CribOptions o;
    DescribeMove(CribMove::Seed(o, 7), text, sizeof text);
    EXPECT_STREQ(text, "SEEDAI: seed = 7");
    DescribeMove(CribMove::Discard(1, 4, 2), text, sizeof text);
    EXPECT_STREQ(text, "PLAY TO CRIB: card1 = 4, card2 = 2");
    DescribeMove(CribMove::Peg(3), text, sizeof text);
    EXPECT_STREQ(text, "PLAY TO TRICK: card = 3");
    DescribeMove(CribMove::Go(), text, sizeof text);
    EXPECT_STREQ(text, "GO!");
    DescribeMove(CribMove(), text, sizeof text);
    EXPECT_STREQ(text, "NONE");
    uint8_t codes[kDeckSize];
    BuiltDeck(codes);
    DescribeMove(CribMove::Deal(codes), text, sizeof text);
    EXPECT_NE(std::strstr(text, "..."), nullptr);
}
