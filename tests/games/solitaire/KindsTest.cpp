// The kinds with reserves, redeals, clicks, grids and Bowling, each in the
// solitaire room: what its deal lays out, and its saved game (its size, a
// reopening as it was, and damaged bytes refused).
#include "SolFixture.h"
#include "games/solitaire/SolKinds.h"

using namespace sol_test;

namespace {

[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

using KindsTest = SolitaireTest;

// Cards per pile after the deal, -1 for a pile not looked at; the stock's
// count and the score.
struct Deal {
    int kind;
    std::vector<int> piles;
    int stock;
    int score;
};

std::vector<int> Repeat(int count, int n) { return std::vector<int>(static_cast<size_t>(count), n); }

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const std::vector<int>& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

const int kKinds[] = {103, 106, 107, 108, 114, 117, 118, 119, 120, 121, 125, 126, 128};

}  // namespace

TEST_F(KindsTest, EachDealLaysOutWhatItsKindSays) {
    const Deal deals[] = {
        {103, Repeat(13, 0), 52, 0},
        {106, Join({Repeat(4, 1), {0, 10, 1, 0, 0, 0}}), 37, 1},
        {107, Join({Repeat(16, 0), {1, 0}}), 51, 0},
        {108, Join({Repeat(8, 1), {0, 14, 1, 0, 0, 0}}), 29, 1},
        {114, Repeat(4, 13), 0, -1},
        {117, Join({Repeat(16, 3), Repeat(4, 1)}), 0, 4},
        {118, Join({Repeat(6, 7), Repeat(10, 1), {0}}), 0, 0},
        {119, Join({Repeat(7, 7), Repeat(7, 0), {1, 1, 1, 0}}), 0, 3},
        {120, Join({Repeat(25, 0), {1, 0}}), 51, 0},
        {121, Join({{28}, Repeat(7, 1), {0, 0, 0}}), 17, 0},
        {126, Repeat(7, 3), 31, 0},
        {128, Join({Repeat(11, 3), {2}, Repeat(5, 3), {2, 0}}), 0, 0},
    };
    for (const Deal& d : deals) {
        Choose(d.kind);
        ASSERT_EQ(Sol()->Kind(), d.kind);
        for (size_t i = 0; i < d.piles.size(); ++i)
            EXPECT_EQ(Pile(static_cast<int>(i))->Count(), d.piles[i]) << d.kind << " pile " << i;
        EXPECT_EQ(Sol()->GetStock() ? Sol()->GetStock()->GetCount() : 0, d.stock) << d.kind;
        if (d.score >= 0) {
            EXPECT_EQ(Sol()->GetFoundationCount(), d.score) << d.kind;
        }
        EXPECT_TRUE(Sol()->IsPreGame()) << d.kind;
    }
}

TEST_F(KindsTest, FacesAfterTheDeal) {
    // Spiderette: two face down under one face up.
    Choose(126);
    for (int c = 0; c < 7; ++c) {
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(Pile(c)->CardAt(j)->IsFaceUp(), j == 2) << c << " " << j;
    }
    // Canfield's reserve shows its top card only; the foundations start at
    // the dealt card's rank.
    Choose(106);
    SolHand* reserve = Pile(5);
    for (int j = 0; j < 10; ++j)
        EXPECT_EQ(reserve->CardAt(j)->IsFaceUp(), j == 9) << j;
    for (int f = 6; f < 10; ++f)
        EXPECT_EQ(Pile(f)->Rules().emptyRank, Pile(6)->CardAt(0)->GetRank());
    // Gaps: a two starts every row, every ace shows the gap.
    Choose(114);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(Pile(r)->CardAt(0)->GetRank(), 2) << r;
    for (int i = 0; i < 52; ++i) {
        if (Sol()->Card(i)->GetRank() == 1) {
            EXPECT_EQ(Sol()->Card(i)->GetView(), 27760);
        }
    }
    // La Belle Lucie: the aces of suits 0 to 3 on foundations 16 to 19.
    Choose(117);
    for (int f = 0; f < 4; ++f) {
        EXPECT_EQ(Pile(16 + f)->CardAt(0)->GetRank(), 1);
        EXPECT_EQ(Pile(16 + f)->CardAt(0)->GetSuit(), f);
    }
    // Penguin: three foundations of the base rank; the fourth takes only
    // the fourth card of it.
    Choose(119);
    int base = Pile(14)->CardAt(0)->GetRank();
    EXPECT_EQ(Pile(15)->CardAt(0)->GetRank(), base);
    EXPECT_EQ(Pile(16)->CardAt(0)->GetRank(), base);
    for (int f = 14; f < 18; ++f)
        EXPECT_EQ(Pile(f)->Rules().emptyRank, base);
    // Pyramid: the cards of the pyramid's rows 1 to 6 are covered by two of
    // the next row.
    Choose(121);
    SolHand* pyramid = Pile(0);
    EXPECT_EQ(pyramid->CardAt(0)->coveredBy[0], pyramid->CardAt(1));
    EXPECT_EQ(pyramid->CardAt(0)->coveredBy[1], pyramid->CardAt(2));
    EXPECT_EQ(pyramid->CardAt(20)->coveredBy[1], pyramid->CardAt(27));
    EXPECT_EQ(pyramid->CardAt(21)->coveredBy[0], nullptr);
}

TEST_F(KindsTest, EachSavedGameHasItsSizeAndReopensAsItWas) {
    const std::pair<int, size_t> sizes[] = {{103, 796}, {106, 904}, {107, 808}, {108, 904}, {114, 724},
                                            {117, 968}, {118, 888}, {119, 976}, {120, 888}, {121, 1048},
                                            {125, 1012}, {126, 872}, {128, 900}};
    for (const auto& [kind, size] : sizes) {
        Choose(kind);
        if (kind == 103)
            ClickStock();
        std::string saved = Layout();
        room->PackGameState();
        room->SaveGameDialog(1);
        const std::vector<uint8_t> bytes = MemorySave::Stored();
        ASSERT_EQ(bytes.size(), size) << kind;
        EXPECT_EQ(bytes[size - 640], kind) << kind;
        EXPECT_TRUE(room->CheckSavedGame(bytes.data(), static_cast<int>(bytes.size()))) << kind;
        // Another deal, then the saved one back.
        Sol()->NewGame();
        Pass();
        ASSERT_TRUE(UntilPlay()) << kind;
        if (kind == 103)
            ClickStock();
        ASSERT_NE(Layout(), saved) << kind;
        room->SaveGameDialog(2);
        room->UnpackGameState();
        ASSERT_TRUE(UntilPlay()) << kind;
        EXPECT_EQ(Layout(), saved) << kind;
    }
}

TEST_F(KindsTest, DamagedSavedGamesAreRefused) {
    // A deck position put into a second place of the piles, and each kind's
    // own bytes out of their range.
    struct Damage {
        int kind;
        int offset;
        int value;   // -1: the byte at from copied there
        int from;
    } const damages[] = {
        {103, 0, -1, 46},    {103, 152, 0, 0},    {103, 152, 5, 0},  {106, 67, -1, 52},  {106, 260, 14, 0},
        {107, 0, -1, 16},    {108, 3, -1, 0},     {108, 260, 2, 0},  {108, 261, 14, 0},  {114, 13, -1, 0},
        {114, 84 + 157, 3, 0}, {114, 7, 255, 0},  {117, 59, -1, 52}, {117, 324, 4, 0},   {118, 60, -1, 52},
        {119, 70, -1, 52},   {119, 332, 14, 0},   {120, 0, -1, 25},  {121, 297, -1, 296}, {121, 5, 60, 0},
        {125, 70, -1, 69},   {126, 25, -1, 0},    {128, 3, -1, 0},
    };
    for (const Damage& d : damages) {
        Choose(d.kind);
        if (d.kind == 103)
            ClickStock();
        room->PackGameState();
        room->SaveGameDialog(1);
        std::vector<uint8_t> bad = MemorySave::Stored();
        ASSERT_TRUE(room->CheckSavedGame(bad.data(), static_cast<int>(bad.size()))) << d.kind;
        if (d.value < 0) {
            ASSERT_LT(bad[static_cast<size_t>(d.from)], 52) << d.kind;
            bad[static_cast<size_t>(d.offset)] = bad[static_cast<size_t>(d.from)];
        } else {
            bad[static_cast<size_t>(d.offset)] = static_cast<uint8_t>(d.value);
        }
        EXPECT_FALSE(room->CheckSavedGame(bad.data(), static_cast<int>(bad.size())))
            << d.kind << " at " << d.offset;
    }
}

TEST_F(KindsTest, EveryKindOfThisGroupIsOffered) {
    for (int kind : kKinds) {
        EXPECT_TRUE(sol::KindExists(kind)) << kind;
        EXPECT_FALSE(MenuGrayed(SolitaireKindCommand(kind))) << kind;
    }
}
