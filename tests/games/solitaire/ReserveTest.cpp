// Canfield and Eagle Wing: an emptied column or wing takes the reserve's top
// card at once, and one Undo takes both moves back; Eagle Wing's waste goes
// back into the stock once.
#include "SolFixture.h"
#include "games/solitaire/Canfield.h"
#include "games/solitaire/Eagle.h"

using namespace sol_test;

namespace {

[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

using ReserveTest = SolitaireTest;

// The card after this one in its suit, king to ace round the corner.
std::string Next(const std::string& name) {
    static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    std::string rank = name.substr(0, name.size() - 1);
    int r = 0;
    while (kRanks[r] != rank)
        ++r;
    return std::string(kRanks[(r + 1) % 13]) + name.back();
}

}  // namespace

TEST_F(ReserveTest, AnEmptiedColumnTakesTheReserveCardAndOneUndoTakesBothBack) {
    struct Case {
        int kind, column, reserve, foundation, reserveCards;
    } const cases[] = {
        {Canfield::kKind, 0, Canfield::kReserve, Canfield::kFirstFoundation, 10},
        {Eagle::kKind, 3, Eagle::kTrunk, Eagle::kFirstFoundation, 14},
    };
    for (const Case& c : cases) {
        Choose(c.kind);
        SolHand* reserve = Pile(c.reserve);
        ASSERT_EQ(reserve->Count(), c.reserveCards) << c.kind;
        // The column's card is the next of the foundation's base card.
        Recode(Top(c.column), Next(Name(Top(c.foundation))));
        SolCard* moved = Top(c.column);
        SolCard* refill = reserve->Top();
        SolCard* under = reserve->CardAt(reserve->Count() - 2);
        ASSERT_FALSE(under->IsFaceUp());
        RightClick(moved);
        EXPECT_EQ(Top(c.foundation), moved) << c.kind;
        ASSERT_EQ(Pile(c.column)->Count(), 1) << c.kind;
        EXPECT_EQ(Top(c.column), refill) << c.kind;
        EXPECT_TRUE(refill->IsFaceUp());
        EXPECT_EQ(reserve->Count(), c.reserveCards - 1) << c.kind;
        EXPECT_EQ(reserve->Top(), under) << c.kind;
        EXPECT_TRUE(under->IsFaceUp()) << c.kind;
        EXPECT_EQ(Sol()->Score(), 2) << c.kind;
        CtrlZ();
        ASSERT_TRUE(UntilPlay());
        EXPECT_EQ(Names(c.column), std::vector<std::string>{Name(moved)}) << c.kind;
        EXPECT_EQ(reserve->Count(), c.reserveCards) << c.kind;
        EXPECT_EQ(reserve->Top(), refill) << c.kind;
        EXPECT_FALSE(under->IsFaceUp()) << c.kind;
        EXPECT_EQ(Pile(c.foundation)->Count(), 1) << c.kind;
        EXPECT_EQ(Sol()->Score(), 1) << c.kind;
        EXPECT_EQ(Sol()->GetDeck()->GetMoveCounter(), 0) << c.kind;
    }
}

TEST_F(ReserveTest, EagleWingsWasteGoesBackIntoTheStockOnce) {
    Choose(Eagle::kKind);
    Stock* stock = Sol()->GetStock();
    StockResetButton* reset = Sol()->GetResetButton();
    ASSERT_EQ(stock->GetCount(), 29);
    for (int click = 0; click < 29; ++click) {
        EXPECT_FALSE(reset->IsVisible()) << click;
        ClickStock();
    }
    EXPECT_EQ(Pile(Eagle::kWaste)->Count(), 29);
    ASSERT_TRUE(reset->IsVisible());
    EXPECT_TRUE(Sol()->MovesAvailable()) << "the redeal is left";
    std::vector<std::string> waste = Names(Eagle::kWaste);
    Click(reset);
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(stock->GetCount(), 29);
    EXPECT_EQ(Pile(Eagle::kWaste)->Count(), 0);
    EXPECT_TRUE(As<Eagle>()->RedealUsed());
    // Undoing the reset gives the button back; doing it again uses it up.
    CtrlZ();
    ASSERT_TRUE(UntilPlay());
    EXPECT_EQ(Names(Eagle::kWaste), waste);
    EXPECT_EQ(stock->GetCount(), 0);
    EXPECT_TRUE(reset->IsVisible());
    EXPECT_FALSE(As<Eagle>()->RedealUsed());
    Click(reset);
    ASSERT_TRUE(UntilPlay());
    for (int click = 0; click < 29; ++click)
        ClickStock();
    EXPECT_EQ(stock->GetCount(), 0);
    EXPECT_FALSE(reset->IsVisible()) << "no third pass";
}
