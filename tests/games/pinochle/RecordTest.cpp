// The 884-byte state record: what a move record holds, a snapshot written
// and read back, the comparison of states and the refusal of bad records.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "PinochleTestSupport.h"
#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleRecord.h"
#include "games/pinochle/PinochleScript.h"
#include "platform/Random.h"

using namespace pinochle;

namespace {

// A game of computer seats without a table, run until a condition holds.
struct Headless {
    PinochleGame game;
    // Built from the address of game, so it has to stay declared after it; members are constructed
    // in the order of declaration.
    PinochleTableScript script{&game};

    // Both random sources are seeded, the application's and the game's own shuffler, so one type
    // and seed replay the same game. The first state is set last, once type, seats and script are
    // in place.
    explicit Headless(int type, int seed = 3) {
        ApplicationRandom()->Seed(seed);
        game.Shuffler().Seed(seed);
        game.SetDefaultType(type);
        game.SetAllComputers(true);
        game.SetScript(&script);
        script.SetState(ST_CREATE);
    }
    // Tests the condition before each state and then runs just one, so the game halts at the first
    // state that meets it. Running out of pending states or reaching the limit also ends the loop;
    // the result then tells whether the last state met the condition.
    template <class F>
    bool RunUntil(F done, int limit = 100000) {
        for (int n = 0; n < limit && script.Pending(); ++n) {
            if (done(game.State()))
                return true;
            script.RunPending(1);
        }
        // The state run last has not been tested yet when the loop ends by itself, so the
        // condition is asked once more.
        return done(game.State());
    }
};

// A byte of a seat's block in a record.
uint8_t& SeatByte(std::vector<uint8_t>& r, int seat, int offset) {
    // The reference points into the vector, so a test can overwrite the byte in place; it is good
    // only while the vector is not resized. Nothing checks the seat, so callers must pass 0 to 3.
    return r[static_cast<size_t>(kRecordSeats + kSeatBlockSize * seat + offset)];
}
// Offsets inside a seat's block, not from the start of the record; they go through SeatByte.
constexpr int kMelded = 86, kPassed = 87, kHasBid = 88;

// The buffer starts as zeros, so bytes that GetCurrentState leaves alone are equal in any two
// snapshots.
std::vector<uint8_t> Snapshot(const PinochleGame& g) {
    std::vector<uint8_t> r(kRecordSize, 0);
    g.GetCurrentState(r.data());
    return r;
}

}  // namespace

TEST(PinochleRecord, BidMoveBytes) {
    Headless h(PGT_TEAMAUCTION);
    // Trick 1 with an empty stock means that the cards are dealt and no trick is finished, which
    // is when bids are made.
    ASSERT_TRUE(h.RunUntil([](const PinochleState& s) { return s.trickNumber == 1 && !s.StockHasCards(); }));
    std::vector<uint8_t> before = Snapshot(h.game);
    PinochleMove bid;
    bid.type = GMPI_BID;
    bid.data[0] = 100;
    uint8_t record[kRecordSize] = {};
    h.game.BuildStateWithMove(bid, record);
    // Byte 13 is the type of the move and its data begins at byte 14, low byte first: a bid of 100
    // is 0x64, 0x00.
    EXPECT_EQ(record[13], 86);
    EXPECT_EQ(record[14], 0x64);
    EXPECT_EQ(record[15], 0x00);
    // The snapshot is the state before the move.
    EXPECT_EQ(std::memcmp(record + 142, before.data() + 142, kRecordSize - 142), 0);
}

TEST(PinochleRecord, SaveOpenSaveKeepsTheBytes) {
    for (int type = PGT_TEAMAUCTION; type <= PGT_TWOHANDPINOCHLE; ++type) {
        Headless h(type, 11 + type);
        // Somewhere in the third trick.
        ASSERT_TRUE(h.RunUntil([](const PinochleState& s) { return s.trickNumber == 3 && s.TrickPosition() == 1; }));
        h.game.SaveState();
        std::vector<uint8_t> first(h.game.SaveBuffer(), h.game.SaveBuffer() + kRecordSize);
        // A saved state carries no move, hence the move type of 0.
        EXPECT_EQ(first[12], 255);
        EXPECT_EQ(first[13], 0);
        EXPECT_EQ(first[798], type);

        // The receiving game has another type and another seed, so whatever matches after loading
        // must have come from the record and not from its own setup.
        Headless other(type == PGT_TEAMAUCTION ? PGT_TWOHANDPINOCHLE : PGT_TEAMAUCTION, 99);
        std::memcpy(other.game.SaveBuffer(), first.data(), kRecordSize);
        ASSERT_TRUE(other.game.LoadSavedState()) << type;
        other.game.SaveState();
        std::vector<uint8_t> second(other.game.SaveBuffer(), other.game.SaveBuffer() + kRecordSize);
        // All 884 bytes are compared, so a field that is written but not read back, or read but
        // not written, shows up here.
        EXPECT_EQ(first, second) << "type " << type;
    }
}

TEST(PinochleRecord, LastTrickWinnerSeatZeroAndTheTurnedUpCard) {
    PinochleState st = Table(PGT_TWOHANDPINOCHLE, HEARTS);
    st.deckTop = 10;
    GiveHand(st, 0, {"AH", "9C"});
    GiveHand(st, 1, {"KH", "10C"});
    // The turned-up card lies out of the stock (above the deck top).
    for (int i = st.deckSize - 1; i > st.deckTop; --i)
        if (st.cards[i].holder < 0) {
            // The search goes down from the end of the deck and takes the first card that no hand
            // holds, because GiveHand may have drawn cards from this part too.
            st.turnedUp = static_cast<int16_t>(i);
            break;
        }
    // Seat 0 is a real winner and must stay distinct from no winner: 0 is written as 0, while -1
    // becomes 255.
    st.trickWinner = 0;
    uint8_t record[kRecordSize] = {};
    WriteRecord(st, kNoReplacement, record);
    EXPECT_EQ(record[801], 0);
    PinochleState read;
    char why[96] = "";
    ASSERT_TRUE(ReadRecord(record, false, &read, why)) << why;
    EXPECT_EQ(read.trickWinner, 0);
    ASSERT_GE(read.turnedUp, 0);
    // Copies of a card share a code and the reader may settle on another copy, so codes are
    // compared and not indexes.
    EXPECT_EQ(read.cards[read.turnedUp].Code(), st.cards[st.turnedUp].Code());
    EXPECT_EQ(read.cards[read.turnedUp].holder, -1);

    st.trickWinner = -1;
    WriteRecord(st, kNoReplacement, record);
    EXPECT_EQ(record[801], 255);
    ASSERT_TRUE(ReadRecord(record, false, &read, why)) << why;
    EXPECT_EQ(read.trickWinner, -1);
    // Other types ignore the turned-up byte.
    PinochleState ta = Table(PGT_TEAMAUCTION, HEARTS);
    // Trump named by seat 0's bid of 100, the others passed.
    ta.seats[0].hasBid = 1;
    // With trump named, the reader takes a record only if the auction fits: one seat's bid stands,
    // the others have passed and the high bid is at least the opening 100.
    ta.bidWinner = 0;
    ta.highBid = 100;
    for (int i = 1; i < kSeats; ++i)
        ta.seats[i].passed = 1;
    WriteRecord(ta, kNoReplacement, record);
    // A real card code is put there, so the -1 below comes from the game type and not from an
    // unreadable card.
    record[800] = C("AS");
    ASSERT_TRUE(ReadRecord(record, false, &read, why)) << why;
    EXPECT_EQ(read.turnedUp, -1);
}

TEST(PinochleRecord, EqualStatesIgnoreTrump) {
    Headless h(PGT_TEAMAUCTION);
    ASSERT_TRUE(h.RunUntil([](const PinochleState& s) { return s.trumpNamed && s.trickNumber == 2; }));
    std::vector<uint8_t> a = Snapshot(h.game), b = a;
    // Turns 1 into 2 and any other value into 1, so the byte changes whatever trump this game
    // chose.
    b[792] = static_cast<uint8_t>(b[792] == 1 ? 2 : 1);
    EXPECT_TRUE(RecordsEqual(a.data(), b.data()));
    b = a;
    // Starting again from the untouched copy leaves the score as the only difference.
    b[kRecordSeats + 4] ^= 1;   // a game score
    EXPECT_FALSE(RecordsEqual(a.data(), b.data()));
}

TEST(PinochleRecord, AuctionFlagsThatDoNotFitThePhaseAreRefused) {
    // Every state of a game of each type, to its end and into the next, is taken.
    for (int type = PGT_TEAMAUCTION; type <= PGT_TWOHANDPINOCHLE; ++type) {
        Headless h(type, 5);
        int states = 0;
        // The condition serves as a hook here: RunUntil calls it before each state, so each one is
        // written and read back. It asks to stop after 20000 states or at the first failure, and
        // the result of RunUntil does not matter.
        h.RunUntil([&](const PinochleState&) {
            std::vector<uint8_t> r = Snapshot(h.game);
            PinochleState read = h.game.State();
            char why[96] = "";
            // EXPECT and not ASSERT, since a fatal assertion cannot stand in a function that
            // returns a value.
            EXPECT_TRUE(ReadRecord(r.data(), false, &read, why)) << type << ": " << why;
            return ++states > 20000 || ::testing::Test::HasFailure();
        });
    }
    // The damages start from two sound records: one late in a hand with the auction over, and one
    // in the middle of an auction.
    Headless h(PGT_TEAMAUCTION, 5);
    ASSERT_TRUE(h.RunUntil([](const PinochleState& s) { return s.trickNumber == 12 && s.TrickPosition() == 1; }));
    std::vector<uint8_t> late = Snapshot(h.game);
    Headless early(PGT_TEAMAUCTION, 5);
    ASSERT_TRUE(early.RunUntil([](const PinochleState& s) {
        int bids = 0;
        for (const PinSeat& seat : s.seats)
            bids += seat.hasBid;
        // Exactly one bid is asked for, so the damages to this record have one bidder to work on.
        return s.trickNumber == 1 && !s.StockHasCards() && bids == 1 && !s.trumpNamed;
    }));
    std::vector<uint8_t> bidding = Snapshot(early.game);
    int winner = late[794];
    // The winner becomes an index into the seat blocks. With nobody's bid the byte is 0xFF, and
    // SeatByte would then write far outside the vector.
    ASSERT_LT(winner, 4);
    struct Damage {
        const char* what;
        std::vector<uint8_t>* record;
        // A plain function pointer takes only lambdas without captures, so the bid winner is
        // handed in as an argument.
        void (*apply)(std::vector<uint8_t>&, int winner);
    };
    // Two-byte fields are stored low byte first: bytes 794 and 795 are the bid winner, 796 and 797
    // the high bid. A bid of 50 lies under the opening 100, and 105 cannot be reached from it in
    // tens. The next seat, (w + 1) & 3, wraps from 3 to 0.
    const Damage damages[] = {
        {"every seat has bid, three passed, trump named at trick 12", &late,
         [](std::vector<uint8_t>& r, int) {
             // The losers of this auction have passed already, so giving every seat a bid makes
             // three seats that both bid and passed, which no state may hold.
             for (int i = 0; i < 4; ++i)
                 SeatByte(r, i, kHasBid) = 1;
         }},
        {"a seat that bid and passed", &bidding,
         [](std::vector<uint8_t>& r, int) {
             for (int i = 0; i < 4; ++i)
                 if (SeatByte(r, i, kHasBid))
                     SeatByte(r, i, kPassed) = 1;
         }},
        {"four seats passed", &late, [](std::vector<uint8_t>& r, int w) { SeatByte(r, w, kPassed) = 1, SeatByte(r, w, kHasBid) = 0; }},
        {"trump named while a seat still bids", &late, [](std::vector<uint8_t>& r, int w) { SeatByte(r, (w + 1) & 3, kPassed) = 0; }},
        {"trump named with nobody's bid standing", &late, [](std::vector<uint8_t>& r, int w) { SeatByte(r, w, kHasBid) = 0; }},
        {"a bid winner that passed", &late, [](std::vector<uint8_t>& r, int w) { r[794] = static_cast<uint8_t>((w + 1) & 3); }},
        {"no bid winner after a bid", &bidding, [](std::vector<uint8_t>& r, int) { r[794] = 0xFF, r[795] = 0xFF; }},
        {"a high bid below the opening", &late, [](std::vector<uint8_t>& r, int) { r[796] = 50, r[797] = 0; }},
        {"a high bid that no raise of ten makes", &late, [](std::vector<uint8_t>& r, int) { r[796] = 105, r[797] = 0; }},
        {"a trick played before trump is named", &late, [](std::vector<uint8_t>& r, int) { r[799] = 0; }},
        {"a meld laid down during the auction", &bidding, [](std::vector<uint8_t>& r, int) { SeatByte(r, 2, kMelded) = 1; }},
    };
    for (const Damage& d : damages) {
        // Each damage gets a fresh copy, so a refusal has one cause.
        std::vector<uint8_t> bad = *d.record;
        d.apply(bad, d.record == &late ? winner : bad[794]);
        PinochleState keep = h.game.State();
        char why[96] = "";
        EXPECT_FALSE(ReadRecord(bad.data(), false, &keep, why)) << d.what;
        // A refused record must leave the caller's state as it was; the hand number stands as the
        // witness.
        EXPECT_EQ(keep.handNumber, h.game.State().handNumber) << d.what;
        // As a saved game: refused whole.
        std::memcpy(h.game.SaveBuffer(), bad.data(), kRecordSize);
        // A saved game names no replacement. Setting that byte right leaves the damage as the
        // reason for the refusal.
        h.game.SaveBuffer()[kRecordReplacement] = kNoReplacement;
        EXPECT_FALSE(h.game.CheckSavedState(h.game.SaveBuffer())) << d.what;
    }
}

TEST(PinochleRecord, BadRecordsAreRefused) {
    Headless h(PGT_DOUBLEPACK);
    ASSERT_TRUE(h.RunUntil([](const PinochleState& s) { return s.trickNumber == 4; }));
    std::vector<uint8_t> good = Snapshot(h.game);
    PinochleState read = h.game.State();
    char why[96] = "";
    // The undamaged record has to pass under the same flag first, or the refusals below would
    // prove nothing.
    ASSERT_TRUE(ReadRecord(good.data(), true, &read, why)) << why;
    struct Damage {
        int offset;
        uint8_t value;
        const char* what;
    };
    // Each entry changes one byte to a value out of its range, such as dealer 4 among seats 0 to 3
    // or thirteen melds in a list of twelve.
    const Damage damages[] = {
        {798, 3, "a network game of Team Pinochle"},
        {798, 0, "no game type"},
        {142, 4, "dealer"},
        {149, 90, "deck top"},
        {kRecordDeck + 5, 0x19, "a nine in the Double Pack deck"},
        {kRecordDeck + 7, 0xFF, "a code that is no card"},
        {kRecordSeats + 0, 7, "position"},
        {kRecordSeats + 1, 9, "kind"},
        {kRecordSeats + 10, 0x19, "a held card not in the deck"},
        {kRecordSeats + 86, 2, "a flag"},
        {kRecordSeats + 90, 13, "thirteen meld entries"},
        {kRecordSeats + 139, 40, "meld counter"},
        {801, 7, "trick winner"},
        {13, 'Q', "move type"},
    };
    for (const Damage& d : damages) {
        std::vector<uint8_t> bad = good;
        bad[static_cast<size_t>(d.offset)] = d.value;
        PinochleState keep = h.game.State();
        EXPECT_FALSE(ReadRecord(bad.data(), true, &keep, why)) << d.what;
        EXPECT_EQ(keep.handNumber, h.game.State().handNumber);
    }
    // A meld entry out of range in a MELD move.
    PinochleState st = Table(PGT_TEAMAUCTION, HEARTS);
    GiveHand(st, 0, {"AH", "10H", "KH", "QH", "JH"});
    st.seatToAct = 0;
    PinochleMove meld;
    meld.type = GMPI_MELD;
    meld.data[0] = 1;
    meld.data[2] = 5;   // multiplier 5
    meld.data[3] = HEARTS;
    meld.data[4] = MELD_RUN;
    // The cards of the hand start at byte 52 and take three bytes each; only the code is filled
    // in.
    for (int j = 0; j < st.seats[0].count; ++j)
        meld.data[52 + 3 * j] = st.cards[st.seats[0].hand[j]].Code();
    EXPECT_FALSE(CheckMove(st, meld, false, why));
    meld.data[2] = 1;
    // The total of the melds goes in low byte first. 150 fits in one byte, so data[50] is not
    // touched.
    meld.data[49] = 150;
    EXPECT_TRUE(CheckMove(st, meld, false, why)) << why;
    // The same move has just passed, so the meld type alone causes this refusal.
    meld.data[4] = 12;
    EXPECT_FALSE(CheckMove(st, meld, false, why));
}

namespace {

// A MELD move of meld entries (type, suit, multiplier) for the seat to act,
// its total and its cards as the seat holds them.
PinochleMove MeldMove(const PinochleState& st, std::initializer_list<std::array<int, 3>> entries) {
    PinochleMove m;
    m.type = GMPI_MELD;
    int n = 0, total = 0;
    for (const std::array<int, 3>& e : entries) {
        // Entry n starts at byte 2 + 4n with multiplier, suit and type. A twelfth entry would use
        // bytes 46 to 48, right before the total at 49.
        m.data[2 + 4 * n] = static_cast<uint8_t>(e[2]);
        m.data[3 + 4 * n] = static_cast<uint8_t>(e[1]);
        m.data[4 + 4 * n] = static_cast<uint8_t>(e[0]);
        // The total is worked out from the entries and so agrees with them; a refusal must then
        // come from the melds or the cards. Run, pinochle, aces and marriage make 150 + 40 + 100 +
        // 20 = 310, stored as 54 and 1.
        total += MeldValue(e[0], e[2]);
        ++n;
    }
    m.data[0] = static_cast<uint8_t>(n);
    m.data[49] = static_cast<uint8_t>(total & 0xFF);
    m.data[50] = static_cast<uint8_t>(total >> 8);
    // The hand is that of the seat to act, so seatToAct must be set before a move is built.
    const PinSeat& s = st.seats[st.seatToAct];
    for (int j = 0; j < s.count; ++j)
        m.data[52 + 3 * j] = st.cards[s.hand[j]].Code();
    return m;
}

PinochleMove Bid(int value) {
    PinochleMove m;
    m.type = GMPI_BID;
    // Low byte first: 150 becomes 150 and 0, while 300 would become 44 and 1. A bid of 0 is a
    // pass.
    m.data[0] = static_cast<uint8_t>(value & 0xFF);
    m.data[1] = static_cast<uint8_t>(value >> 8);
    return m;
}

}  // namespace

TEST(PinochleRecord, AMeldIsMadeOfCardsTheSeatHolds) {
    // Seat 0 took the bid at 100 and named hearts; it melds first.
    PinochleState st = Table(PGT_TEAMAUCTION, HEARTS);
    GiveHand(st, 0, {"AH", "10H", "KH", "QH", "JH", "QS", "JD", "AD", "AC", "AS", "KC", "QC"});
    st.seats[0].hasBid = 1;
    st.bidWinner = 0;
    st.highBid = 100;
    for (int i = 1; i < kSeats; ++i)
        st.seats[i].passed = 1;
    st.seatToAct = 0;
    struct Case {
        const char* what;
        PinochleMove move;
        bool taken;
    };
    // The ace of hearts serves both the run and the aces around, which is allowed. The king and
    // queen of the run may not count again as a royal marriage; that takes a second pair.
    const Case cases[] = {
        {"a run, a pinochle, aces around and a marriage", MeldMove(st, {{MELD_RUN, HEARTS, 1}, {MELD_PINOCHLE, 0, 1}, {MELD_ACES, 0, 1}, {MELD_MARRIAGE, CLUBS, 1}}), true},
        {"no meld", MeldMove(st, {}), true},
        {"a double run of single cards", MeldMove(st, {{MELD_RUN, HEARTS, 2}}), false},
        {"a royal marriage of the run's king and queen", MeldMove(st, {{MELD_RUN, HEARTS, 1}, {MELD_ROYAL_MARRIAGE, HEARTS, 1}}), false},
        {"kings around without a king of spades", MeldMove(st, {{MELD_KINGS, 0, 1}}), false},
        {"a double pinochle of one jack and one queen", MeldMove(st, {{MELD_PINOCHLE, 0, 2}}), false},
        {"a nine of trump not held", MeldMove(st, {{MELD_DIX, HEARTS, 1}}), false},
        {"a traded nine in a game without the dix", MeldMove(st, {{MELD_TRADED_NINE, HEARTS, 1}}), false},
        {"a marriage in trump", MeldMove(st, {{MELD_MARRIAGE, HEARTS, 1}}), false},
        {"a run in clubs", MeldMove(st, {{MELD_RUN, CLUBS, 1}}), false},
        {"a reduced run", MeldMove(st, {{MELD_REDUCED_RUN, HEARTS, 1}}), false},
    };
    for (const Case& c : cases) {
        char why[96] = "";
        EXPECT_EQ(CheckMove(st, c.move, true, why), c.taken) << c.what << ": " << why;
    }
}

TEST(PinochleRecord, ABidRaisesByTensFromASeatStillInTheAuction) {
    PinochleState st = Table(PGT_TEAMAUCTION);
    st.dealer = 0;
    st.seatToAct = 1;
    // A full copy, as dumped is below, so each auction can be changed without touching the others.
    // The cases keep pointers to all three.
    PinochleState standing = st;   // seat 1 bid 150, the others passed
    standing.seats[1].hasBid = 1;
    standing.bidWinner = 1;
    standing.highBid = 150;
    for (int i : {0, 2, 3})
        standing.seats[i].passed = 1;
    PinochleState dumped = st;     // the three before the dealer passed
    // The dealer is the last seat left, so he must take the bid at exactly 100: neither a pass nor
    // a raise is open to him.
    dumped.seatToAct = 0;
    for (int i : {1, 2, 3})
        dumped.seats[i].passed = 1;
    struct Case {
        const char* what;
        const PinochleState* state;
        PinochleMove move;
        bool taken;
    };
    const Case cases[] = {
        {"the opening bid", &st, Bid(100), true},
        {"a raise by fifty", &st, Bid(140), true},
        {"a pass", &st, Bid(0), true},
        {"a bid that is no raise by tens", &st, Bid(105), false},
        {"the standing bidder over his own bid", &standing, Bid(200), false},
        {"the bid dumped on the dealer", &dumped, Bid(100), true},
        {"the dealer raising the dumped bid", &dumped, Bid(150), false},
        {"the dealer passing the dumped bid", &dumped, Bid(0), false},
    };
    for (const Case& c : cases) {
        char why[96] = "";
        EXPECT_EQ(CheckMove(*c.state, c.move, true, why), c.taken) << c.what << ": " << why;
    }
}

TEST(PinochleRecord, TrumpIsNamedOnlyByTheBidWinner) {
    // Seat 2 won the auction at 150; the others passed.
    PinochleState st = Table(PGT_TEAMAUCTION);
    st.dealer = 1;
    st.seats[2].hasBid = 1;
    st.bidWinner = 2;
    st.highBid = 150;
    for (int i : {0, 1, 3})
        st.seats[i].passed = 1;
    // The same choice of hearts is tried from every seat. Seat 0 is the winner's partner and is
    // refused like the opponents.
    for (int seat = 0; seat < kSeats; ++seat) {
        st.seatToAct = static_cast<int16_t>(seat);
        char why[96] = "";
        EXPECT_EQ(CheckMove(st, PinochleMove::Of(GMPI_CHOOSETRUMP, HEARTS), true, why), seat == 2)
            << "seat " << seat << ": " << why;
    }
}

TEST(PinochleRecord, TheSeatingAndTheSettingsComeOnceBeforeTheFirstDeal) {
    // Before the first deal of a game of two people (seats 0 and 1).
    PinochleState st = Table(PGT_TEAMAUCTION);
    st.trickNumber = 0;
    // Undoes what Table sets up: trick 0 and a deck top on the last card mean that nothing has
    // been dealt.
    st.deckTop = static_cast<int16_t>(st.deckSize - 1);
    SessionSeats unseated;
    unseated.seated = false;
    unseated.person[0] = unseated.person[1] = true;
    unseated.nobody[2] = unseated.nobody[3] = true;
    // The two sessions differ only in this flag, so when the same seating is taken once and then
    // refused, the session decides it and not the game state.
    SessionSeats seated = unseated;
    seated.seated = true;
    // Builds a seating from four occupants: bytes 0 to 3 name them, 4 to 7 give their kinds and 8
    // to 11 the seats. An occupant of 100 gets kind 0 and any other gets kind 3.
    auto seating = [](std::initializer_list<uint8_t> occupants) {
        PinochleMove m;
        m.type = GMPI_SETNEXTAI;
        int i = 0;
        for (uint8_t o : occupants) {
            m.data[i] = o;
            m.data[4 + i] = o == 100 ? 0 : 3;
            m.data[8 + i] = static_cast<uint8_t>(i);
            ++i;
        }
        m.data[12] = 5;
        m.data[13] = PGT_TEAMAUCTION;
        return m;
    };
    PinochleMove deal;
    deal.type = GMPI_DEAL;
    // The deal lists the deck's own cards in order, so it holds exactly the right number of each.
    for (int i = 0; i < st.deckSize; ++i)
        deal.data[i] = st.cards[i].Code();
    PinochleMove settings;
    settings.type = GMPI_SETTINGS;
    PinochleMove busySettings = settings;
    // One byte that is not zero is enough: a settings move is taken only when it is empty.
    busySettings.data[3] = 1;
    PinochleState later = Table(PGT_TEAMAUCTION, HEARTS);
    later.trickNumber = 3;
    later.handNumber = 2;
    PinochleMove kindlessComputer = seating({100, 100, 4, 7});
    // Byte 6 is the kind of seat 2. Occupant 4 stays there, but now with the kind that goes with a
    // person.
    kindlessComputer.data[6] = 0;
    struct Case {
        const char* what;
        const PinochleState* state;
        PinochleMove move;
        const SessionSeats* session;
        bool taken;
    };
    const Case cases[] = {
        {"the seating", &st, seating({100, 100, 4, 7}), &unseated, true},
        {"a second seating", &st, seating({100, 100, 4, 7}), &seated, false},
        {"a seating that makes a person a computer", &st, seating({100, 2, 4, 7}), &unseated, false},
        {"a seating that leaves a seat to nobody", &st, seating({100, 100, 100, 7}), &unseated, false},
        {"a computer seat of a person's kind", &st, kindlessComputer, &unseated, false},
        {"the deal of a seated game", &st, deal, &seated, true},
        {"the settings at the first deal", &st, settings, &unseated, true},
        {"settings that say something", &st, busySettings, &unseated, false},
        {"settings in the third trick", &later, settings, &seated, false},
        {"the pass that is never sent", &later, PinochleMove::Of(GMPI_PASS, 0), &seated, false},
    };
    for (const Case& c : cases) {
        char why[96] = "";
        EXPECT_EQ(CheckMove(*c.state, c.move, true, why, c.session), c.taken) << c.what << ": " << why;
    }
}
