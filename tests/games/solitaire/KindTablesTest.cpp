// The solitaire kinds side by side: each deal's piles and stock, a saved
// game of each kind at its size that opens as it was, damaged ones refused,
// and a resigned game counted in each kind's statistics.
#include <sstream>

#include "SolFixture.h"

using namespace sol_test;

namespace {

// The variable exists so that its initializer runs before main: that is when the headless
// environment gets registered. googletest takes ownership of the pointer, so nothing here deletes
// it.
[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

// Reading stops at the end of the text or at the first token that is not an int, so "6 5 5" gives
// three entries and a text without numbers gives none.
std::vector<int> Numbers(const std::string& text) {
    std::istringstream in(text);
    std::vector<int> out;
    for (int n; in >> n;)
        out.push_back(n);
    return out;
}

class KindTablesTest : public SolitaireTest {
protected:
    int FaceDown(int pile) const {
        int n = 0;
        for (int j = 0; j < Pile(pile)->Count(); ++j)
            n += Pile(pile)->CardAt(j)->IsFaceUp() ? 0 : 1;
        return n;
    }
    // Drags the first card the piles let move (top cards first) to the
    // first pile that takes it; false when none moved.
    bool AnyMove() {
        // The search goes pile by pile, from the top card down, and the first pair that
        // WouldAccept allows settles the result. If that drag raises no move counter the answer is
        // false, and no later pair is tried.
        for (int from = 0; from < Sol()->PileCount(); ++from)
            for (int j = Pile(from)->Count() - 1; j >= 0; --j)
                for (int to = 0; to < Sol()->PileCount(); ++to) {
                    SolCard* card = Pile(from)->CardAt(j);
                    if (!Sol()->WouldAccept(Pile(to), card))
                        continue;
                    // The counter is compared with its value just before the drag, not with zero,
                    // because a turn of the stock or an earlier move may already have raised it.
                    int before = Sol()->GetDeck()->GetMoveCounter();
                    DragTo(card, to);
                    return Sol()->GetDeck()->GetMoveCounter() > before;
                }
        return false;
    }
};

// copyTo and copyFrom are byte offsets into the saved game, not pile numbers. In kind 100 each
// column has 13 places, so offsets 0 and 13 are the first cards of the first two columns. The
// place at copyFrom must hold a card once the stock has been turned.
struct KindInfo {
    int kind;
    int size;        // the saved game's bytes
    int copyTo;      // a pile's first card place ...
    int copyFrom;    // ... given the card of another pile: a card twice
};

// Sizes and pile places as the kinds' save layouts give them.
const KindInfo kKinds[] = {
    {100, 800, 0, 13},   {101, 972, 52, 63},  {102, 892, 52, 65},  {104, 972, 52, 67},  {105, 864, 52, 142},
    {109, 948, 0, 11},   {110, 1216, 0, 13},  {111, 888, 0, 14},   {112, 940, 52, 65},  {115, 792, 0, 5},
    {122, 852, 0, 22},   {123, 1020, 0, 18},  {124, 928, 0, 3},    {127, 904, 0, 105},  {129, 936, 52, 74},
};

}  // namespace

TEST_F(KindTablesTest, EachDealLaysOutItsPilesAndStock) {
    // In each row the pile counts and the stock add up to 52, except for kind 105, whose four
    // starters lie beside its piles: 0 + 48 + 4. A new row can be checked the same way.
    struct Deal {
        int kind, options;
        const char* counts;     // cards of each pile
        int stock;              // -1: no stock
        // The list may be shorter than the row of piles; piles past its end are not checked for
        // face-down cards.
        const char* faceDown;   // face-down cards of the first piles
    } const deals[] = {
        {100, 0, "1 1 1 1 0 0", 48, ""},
        {101, 0, "4 4 4 4 4 4 4 4 4 4 4 4 4 0 0 0 0", -1, ""},
        {102, 0, "6 6 6 6 6 6 6 6 1 1 1 1", -1, ""},
        {104, 0, "3 3 3 3 3 3 3 3 0 0 0 0 0 0 0", 28, ""},
        {105, 0, "0 0 0 0 0 0 0 0 0 0", 48, ""},
        {109, 0, "7 7 7 7 6 6 6 6 0 0 0 0 0 0 0 0 0 0 0 0", -1, ""},
        {109, 2, "6 6 6 6 6 6 6 6 1 1 1 1 0 0 0 0 0 0 0 0", -1, ""},
        {110, 0, "13 13 13 13 0 0 0 0 0 0 0 0 0", -1, ""},
        {111, 0, "5 5 5 5 5 5 22 0 0 0 0", -1, ""},
        {111, 1, "6 6 6 6 6 6 16 0 0 0 0", -1, ""},
        {112, 0, "6 5 5 5 5 6 5 5 5 5 0 0 0 0", -1, ""},
        {115, 0, "5 5 5 5 5 5 5 0", 17, ""},
        {115, 1, "6 6 6 6 6 6 0 0", 16, ""},
        {122, 0, "7 7 7 7 7 7 7", 3, "2 2 2 2 0 0 0"},
        {122, 1, "7 7 7 7 7 7 7", 3, "3 3 3 3 0 0 0"},
        {123, 0, "5 5 5 5 5 5 5 5 5 5 1 1 0 0 0 0 0 0", -1, ""},
        {124, 0, "3 3 3 3 3 3 3 3 3 3 3 3 3 1 3 3 3 3 0 0 0 0", -1, ""},
        {127, 0, "0 0 0 0 0 0 0 0 1 1 1 1 1", 47, ""},
        {129, 0, "1 6 7 8 9 10 11 0 0 0 0", -1, "0 1 2 3 4 5 6"},
    };
    for (const Deal& d : deals) {
        SCOPED_TRACE(testing::Message() << "kind " << d.kind << " options " << d.options);
        ChooseWith(d.kind, d.options);
        std::vector<int> counts = Numbers(d.counts);
        // This has to stop the test on a mismatch, since the loop below uses the expected count to
        // index the real piles.
        ASSERT_EQ(Sol()->PileCount(), static_cast<int>(counts.size()));
        for (size_t i = 0; i < counts.size(); ++i)
            EXPECT_EQ(Pile(static_cast<int>(i))->Count(), counts[i]) << "pile " << i;
        if (d.stock < 0) {
            // A kind without a stock returns a null pointer, which differs from a stock that has
            // run down to 0 cards.
            EXPECT_EQ(Sol()->GetStock(), nullptr);
        } else {
            ASSERT_NE(Sol()->GetStock(), nullptr);
            EXPECT_EQ(Sol()->GetStock()->GetCount(), d.stock);
        }
        std::vector<int> down = Numbers(d.faceDown);
        for (size_t i = 0; i < down.size(); ++i)
            EXPECT_EQ(FaceDown(static_cast<int>(i)), down[i]) << "pile " << i;
        EXPECT_TRUE(Sol()->IsPreGame());
        EXPECT_EQ(fake.caption.find(SolitaireKindName(d.kind)) != std::string::npos, true) << fake.caption;
    }
}

TEST_F(KindTablesTest, EachKindSavesAtItsSizeAndOpensAsItWas) {
    for (const KindInfo& k : kKinds) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind);
        ChooseWith(k.kind, 0);
        // Kind 105 deals nothing onto its piles, so without this turn AnyMove would find no card
        // to drag.
        if (Sol()->GetStock() && Sol()->GetStock()->CanTurn())
            ClickStock();
        ASSERT_TRUE(AnyMove());
        std::string saved = Layout();
        int score = Sol()->Score();
        std::vector<uint8_t> bytes = Save();
        ASSERT_EQ(static_cast<int>(bytes.size()), k.size);
        // The common record is the last 640 bytes of every kind's save, and its first byte is the
        // kind. For kind 115 that is 792 - 640 = byte 152.
        EXPECT_EQ(bytes[static_cast<size_t>(k.size - 640)], k.kind) << "the kind byte of the common record";
        // Another deal, then the saved game back.
        Choose(k.kind);
        // If the new deal happened to match the saved layout, the comparison after opening would
        // prove nothing.
        ASSERT_NE(Layout(), saved);
        Open(bytes);
        ASSERT_TRUE(UntilPlay());
        EXPECT_EQ(Layout(), saved);
        EXPECT_EQ(Sol()->Score(), score);
        // The counter starts again at 0 in an opened game, although a move was made before it was
        // saved.
        EXPECT_EQ(Sol()->GetDeck()->GetMoveCounter(), 0);
        // The opened game plays on.
        EXPECT_TRUE(AnyMove() || (Sol()->GetStock() && Sol()->GetStock()->GetCount() > 0) || Sol()->gameOver);
    }
}

TEST_F(KindTablesTest, EachKindRefusesADamagedSavedGame) {
    for (const KindInfo& k : kKinds) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind);
        ChooseWith(k.kind, 0);
        if (Sol()->GetStock() && Sol()->GetStock()->CanTurn())
            ClickStock();
        std::vector<uint8_t> good = Save();
        ASSERT_EQ(static_cast<int>(good.size()), k.size);
        // 255 marks an empty place. Copying it would not make a duplicate card, so the source must
        // hold a real one.
        ASSERT_NE(good[static_cast<size_t>(k.copyFrom)], 255);
        EXPECT_TRUE(room->CheckSavedGame(good.data(), k.size));
        std::string kept = Layout();
        EXPECT_FALSE(room->CheckSavedGame(good.data(), k.size - 1));
        std::vector<uint8_t> twice = good, pastTheDeck = good;
        twice[static_cast<size_t>(k.copyTo)] = good[static_cast<size_t>(k.copyFrom)];
        // Deck positions run from 0 to 51, so 60 is neither a card nor the empty mark 255.
        pastTheDeck[static_cast<size_t>(k.copyTo)] = 60;
        for (const std::vector<uint8_t>* bad : {&twice, &pastTheDeck}) {
            EXPECT_FALSE(room->CheckSavedGame(bad->data(), k.size));
            // Cleared for each damaged copy, so that the message found below comes from this
            // attempt to open.
            fake.texts.clear();
            Open(*bad);
            EXPECT_EQ(Layout(), kept);
            ASSERT_FALSE(fake.texts.empty());
            EXPECT_EQ(fake.texts.back(), "Unable to open the game.");
        }
    }
}

TEST_F(KindTablesTest, EachKindRefusesASavedGameThatLosesACard) {
    // Runs over all thirty kinds, not just those listed in kKinds, so the size is taken from the
    // save itself.
    for (int kind = 100; kind < 130; ++kind) {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        ChooseWith(kind, 0);
        if (Sol()->GetStock() && Sol()->GetStock()->CanTurn())
            ClickStock();
        const std::vector<uint8_t> good = Save();
        const int size = static_cast<int>(good.size());
        // Byte 631 of the common record holds the number of cards in the stock.
        const size_t stockCount = good.size() - 640 + 631;
        EXPECT_TRUE(room->CheckSavedGame(good.data(), size));
        const std::string kept = Layout();
        const uint32_t played = BlockWord(30 + kind - 100);
        // The stock counted one card short, or empty: its cards lie nowhere.
        for (int less : {1, 52}) {
            if (good[stockCount] == 0)
                break;
            std::vector<uint8_t> bad = good;
            // Clamped at 0 because the byte is unsigned: a stock of 24 is tried as 23 and then as
            // 0.
            bad[stockCount] = static_cast<uint8_t>(less > good[stockCount] ? 0 : good[stockCount] - less);
            EXPECT_FALSE(room->CheckSavedGame(bad.data(), size)) << "stock " << int(bad[stockCount]);
            fake.texts.clear();
            Open(bad);
            // The passes give a wrongly accepted game time to show itself in the layout or the
            // statistics before both are compared.
            for (int i = 0; i < 20; ++i)
                Pass();
            EXPECT_EQ(Layout(), kept);
            ASSERT_FALSE(fake.texts.empty());
            EXPECT_EQ(fake.texts.back(), "Unable to open the game.");
            EXPECT_EQ(BlockWord(30 + kind - 100), played) << "nothing is counted";
        }
        // A top card taken off its pile into no other place.
        for (int i = 0; i < Sol()->PileCount(); ++i) {
            // Only the first pile that holds a card is tried, as the break below ends the search.
            // The card is then removed directly, without a drag, and left with no pile, so the
            // save records it nowhere.
            SolCard* top = Top(i);
            if (!top)
                continue;
            Sol()->undoing = 1;
            Pile(i)->Remove(top);
            Sol()->undoing = 0;
            top->SetPile(nullptr);
            top->Hide();
            std::vector<uint8_t> lost = Save();
            EXPECT_FALSE(room->CheckSavedGame(lost.data(), size)) << "pile " << i;
            break;
        }
    }
}

TEST_F(KindTablesTest, AResignedGameOfEachKindCountsAsPlayed) {
    for (const KindInfo& k : kKinds) {
        SCOPED_TRACE(testing::Message() << "kind " << k.kind);
        ChooseWith(k.kind, 0);
        uint32_t before = BlockWord(30 + k.kind - 100);
        fake.answers = {IDYES};
        Click(Sol()->GetResignButton());
        ASSERT_NE(Sol()->GetStandings(), nullptr);
        EXPECT_STREQ(Sol()->GetStandings()->TitleText(), "Game Over");
        // Games played are counted in the upper 16 bits, and the lower half must stay as it was:
        // 0x00020001 becomes 0x00030001. Kind 100 has word 30, kind 129 word 59.
        EXPECT_EQ(BlockWord(30 + k.kind - 100), before + 0x00010000u);
        // The standings are closed and play awaited so that the next kind starts from a running
        // game.
        Sol()->GetStandings()->GetOK()->Click();
        Pass();
        ASSERT_TRUE(UntilPlay());
    }
}

// A saved game is checked without a game on the table: the check's
// capacities are those the piles of each kind take with each option byte.
TEST_F(KindTablesTest, TheSavedGameCheckKnowsEveryPilesCapacity) {
    for (int kind = 100; kind < 130; ++kind)
        for (int options = 0; options < 16; ++options) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " options " << options);
            ChooseWith(kind, options);
            for (int i = 0; i < Sol()->PileCount(); ++i)
                EXPECT_EQ(sol::PileCapacity(kind, i, options), Pile(i)->GetCapacity()) << "pile " << i;
            // One past the last pile must give 0, so the check also agrees on how many piles the
            // kind has.
            EXPECT_EQ(sol::PileCapacity(kind, Sol()->PileCount(), options), 0);
        }
}
