// The 884-byte state record: what a move record holds, a snapshot written
// and read back, the comparison of states and the refusal of bad records.
#include <gtest/gtest.h>

#include <cstring>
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
    PinochleTableScript script{&game};

    explicit Headless(int type, int seed = 3) {
        ApplicationRandom()->Seed(seed);
        game.Shuffler().Seed(seed);
        game.SetDefaultType(type);
        game.SetAllComputers(true);
        game.SetScript(&script);
        script.SetState(ST_CREATE);
    }
    template <class F>
    bool RunUntil(F done, int limit = 100000) {
        for (int n = 0; n < limit && script.Pending(); ++n) {
            if (done(game.State()))
                return true;
            script.RunPending(1);
        }
        return done(game.State());
    }
};

std::vector<uint8_t> Snapshot(const PinochleGame& g) {
    std::vector<uint8_t> r(kRecordSize, 0);
    g.GetCurrentState(r.data());
    return r;
}

}  // namespace

TEST(PinochleRecord, BidMoveBytes) {
    Headless h(PGT_TEAMAUCTION);
    ASSERT_TRUE(h.RunUntil([](const PinochleState& s) { return s.trickNumber == 1 && !s.StockHasCards(); }));
    std::vector<uint8_t> before = Snapshot(h.game);
    PinochleMove bid;
    bid.type = GMPI_BID;
    bid.data[0] = 100;
    uint8_t record[kRecordSize] = {};
    h.game.BuildStateWithMove(bid, record);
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
        EXPECT_EQ(first[12], 255);
        EXPECT_EQ(first[13], 0);
        EXPECT_EQ(first[798], type);

        Headless other(type == PGT_TEAMAUCTION ? PGT_TWOHANDPINOCHLE : PGT_TEAMAUCTION, 99);
        std::memcpy(other.game.SaveBuffer(), first.data(), kRecordSize);
        ASSERT_TRUE(other.game.LoadSavedState()) << type;
        other.game.SaveState();
        std::vector<uint8_t> second(other.game.SaveBuffer(), other.game.SaveBuffer() + kRecordSize);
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
            st.turnedUp = static_cast<int16_t>(i);
            break;
        }
    st.trickWinner = 0;
    uint8_t record[kRecordSize] = {};
    WriteRecord(st, kNoReplacement, record);
    EXPECT_EQ(record[801], 0);
    PinochleState read;
    char why[96] = "";
    ASSERT_TRUE(ReadRecord(record, false, &read, why)) << why;
    EXPECT_EQ(read.trickWinner, 0);
    ASSERT_GE(read.turnedUp, 0);
    EXPECT_EQ(read.cards[read.turnedUp].Code(), st.cards[st.turnedUp].Code());
    EXPECT_EQ(read.cards[read.turnedUp].holder, -1);

    st.trickWinner = -1;
    WriteRecord(st, kNoReplacement, record);
    EXPECT_EQ(record[801], 255);
    ASSERT_TRUE(ReadRecord(record, false, &read, why)) << why;
    EXPECT_EQ(read.trickWinner, -1);
    // Other types ignore the turned-up byte.
    PinochleState ta = Table(PGT_TEAMAUCTION, HEARTS);
    WriteRecord(ta, kNoReplacement, record);
    record[800] = C("AS");
    ASSERT_TRUE(ReadRecord(record, false, &read, why)) << why;
    EXPECT_EQ(read.turnedUp, -1);
}

TEST(PinochleRecord, EqualStatesIgnoreTrump) {
    Headless h(PGT_TEAMAUCTION);
    ASSERT_TRUE(h.RunUntil([](const PinochleState& s) { return s.trumpNamed && s.trickNumber == 2; }));
    std::vector<uint8_t> a = Snapshot(h.game), b = a;
    b[792] = static_cast<uint8_t>(b[792] == 1 ? 2 : 1);
    EXPECT_TRUE(RecordsEqual(a.data(), b.data()));
    b = a;
    b[kRecordSeats + 4] ^= 1;   // a game score
    EXPECT_FALSE(RecordsEqual(a.data(), b.data()));
}

TEST(PinochleRecord, BadRecordsAreRefused) {
    Headless h(PGT_DOUBLEPACK);
    ASSERT_TRUE(h.RunUntil([](const PinochleState& s) { return s.trickNumber == 4; }));
    std::vector<uint8_t> good = Snapshot(h.game);
    PinochleState read = h.game.State();
    char why[96] = "";
    ASSERT_TRUE(ReadRecord(good.data(), true, &read, why)) << why;
    struct Damage {
        int offset;
        uint8_t value;
        const char* what;
    };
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
    st.seatToAct = 0;
    PinochleMove meld;
    meld.type = GMPI_MELD;
    meld.data[0] = 1;
    meld.data[2] = 5;   // multiplier 5
    meld.data[4] = MELD_RUN;
    EXPECT_FALSE(CheckMove(st, meld, false, why));
    meld.data[2] = 1;
    meld.data[49] = 150;
    EXPECT_TRUE(CheckMove(st, meld, false, why)) << why;
    meld.data[4] = 12;
    EXPECT_FALSE(CheckMove(st, meld, false, why));
}
