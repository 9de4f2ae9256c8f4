// How each of the thirty solitaire kinds ends: a game laid out as its rules
// call a win, saved and opened again, ends at once with the standings of a
// winner and the kind's own score; Bowling, whose frames are not saved,
// bowls twelve strikes.
#include <functional>

#include "SolFixture.h"

using namespace sol_test;

namespace {

[[maybe_unused]] ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new HeadlessEnvironment);

const char kSuits[4] = {'S', 'C', 'D', 'H'};

std::string CardName(int rank, char suit) {
    static const char* const kRanks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return std::string(kRanks[(rank - 1) % 13 + 1]) + suit;
}

// The thirteen cards of a suit from the rank given up, round the corner.
std::vector<std::string> UpFrom(int rank, char suit) {
    std::vector<std::string> out;
    for (int k = 0; k < 13; ++k)
        out.push_back(CardName(rank + k, suit));
    return out;
}

class EndTest : public SolitaireTest {
protected:
    std::string Standings() const {
        SolStandingsDialog* d = Sol()->GetStandings();
        return d ? std::string(d->TitleText()) + " " + d->ScoreText() : "";
    }
    // Every suit on a foundation of its own, from the foundations' base.
    void SuitsHome(int firstFoundation) {
        int base = Pile(firstFoundation)->Rules().emptyRank;
        if (base < 1 || base > 13)
            base = 1;
        for (int s = 0; s < 4; ++s)
            Lay(firstFoundation + s, UpFrom(base, kSuits[s]));
    }
    // The cards on no pile go back to the stock.
    void RestInTheStock() {
        for (int i = 0; i < 52; ++i)
            if (!Sol()->Card(i)->GetPile())
                Sol()->Card(i)->SetPlaced(false);
        Lay(0, {});
    }
    // The layout saved with the foundation count given and a move made,
    // then opened: the standings it ends with.
    std::string OpenedAs(int foundationCount) {
        std::vector<uint8_t> bytes = Save();
        const size_t common = bytes.size() - 640;
        bytes[common + 628] = 0;
        bytes[common + 629] = static_cast<uint8_t>(foundationCount);
        EXPECT_TRUE(room->CheckSavedGame(bytes.data(), static_cast<int>(bytes.size())));
        Open(bytes);
        Until([&] { return Sol()->GetStandings() != nullptr; }, 3000);
        return Standings();
    }
};

}  // namespace

TEST_F(EndTest, EachKindEndsAWonGameWithItsScore) {
    using Arrange = std::function<void()>;
    auto suitsHome = [&](int first) { return Arrange([this, first] { SuitsHome(first); }); };
    struct Won {
        int kind;
        Arrange lay;
        int foundationCount;
        const char* standings;
    };
    const std::vector<Won> kinds = {
        // Aces Up: an ace alone in each column, the rest discarded; 48 + 4.
        {100, [&] {
             for (int s = 0; s < 4; ++s)
                 Lay(s, {CardName(1, kSuits[s])});
             std::vector<std::string> rest;
             for (char suit : kSuits)
                 for (int r = 2; r <= 13; ++r)
                     rest.push_back(CardName(r, suit));
             Lay(5, rest);
         },
         48, "Winner 52"},
        {101, suitsHome(13), 52, "Winner 52"},
        {102, suitsHome(8), 52, "Winner 52"},
        {104, suitsHome(11), 52, "Winner 52"},
        // Calculation: foundation k from its starter by steps of k; the
        // starters lie beside them: 48 + 4.
        {105, [&] {
             std::vector<std::string> used;
             for (int k = 1; k <= 4; ++k) {
                 std::vector<std::string> names;
                 for (int j = 2; j <= 13; ++j) {
                     const int rank = (k * j - 1) % 13 + 1;
                     for (int s = 0; s < 4; ++s) {
                         std::string name = CardName(rank, kSuits[s]);
                         const bool starter = rank <= 4 && s == rank - 1;
                         if (!starter && std::find(used.begin(), used.end(), name) == used.end()) {
                             used.push_back(name);
                             names.push_back(name);
                             break;
                         }
                     }
                 }
                 Lay(5 + k, names);
             }
         },
         48, "Winner 52"},
        {106, suitsHome(6), 52, "Winner 52"},
        // Cribbage Square: the fives on the diagonal among tens and faces,
        // the jack of hearts the starter: 125.
        {107, [&] {
             const char* grid[16] = {"5S", "10H", "JD", "QC", "KS", "5H", "10D", "JC",
                                     "QS", "KH", "5D", "10C", "JS", "QH", "KD", "5C"};
             for (int i = 0; i < 16; ++i)
                 Lay(i, {grid[i]});
             Lay(16, {"JH"});
             RestInTheStock();
         },
         0, "Winner 125"},
        {108, suitsHome(10), 52, "Winner 52"},
        {109, suitsHome(16), 52, "Winner 52"},
        // Eliminator: four suits on four of the eight foundations: 52 + 40.
        {110, suitsHome(5), 52, "Winner 92"},
        {111, suitsHome(7), 52, "Winner 52"},
        {112, suitsHome(10), 52, "Winner 52"},
        {113, suitsHome(12), 52, "Winner 52"},
        // Gaps: each row two to king of one suit, its ace last: 4 x 12.
        {114, [&] {
             for (int r = 0; r < 4; ++r) {
                 std::vector<std::string> row = UpFrom(2, kSuits[r]);
                 Lay(r, row);
             }
         },
         0, "Winner 48"},
        // Golf: every card on the foundation, none left in the columns.
        {115, [&] {
             std::vector<std::string> all;
             for (char suit : kSuits)
                 for (const std::string& name : UpFrom(1, suit))
                     all.push_back(name);
             Lay(7, all);
         },
         52, "Winner 0"},
        {116, suitsHome(7), 52, "Winner 52"},
        {117, suitsHome(16), 52, "Winner 52"},
        // Nestor: every card on the discard pile.
        {118, [&] {
             std::vector<std::string> all;
             for (char suit : kSuits)
                 for (const std::string& name : UpFrom(1, suit))
                     all.push_back(name);
             Lay(16, all);
         },
         52, "Winner 52"},
        {119, suitsHome(14), 52, "Winner 52"},
        // Poker Square: four royal flushes in the rows over a row of nines
        // and an eight: 4 x 100 + 30, and five columns of four of a kind.
        {120, [&] {
             const int ranks[5] = {1, 13, 12, 11, 10};
             for (int r = 0; r < 4; ++r)
                 for (int c = 0; c < 5; ++c)
                     Lay(5 * r + c, {CardName(ranks[c], kSuits[r])});
             for (int c = 0; c < 4; ++c)
                 Lay(20 + c, {CardName(9, kSuits[c])});
             Lay(24, {"8S"});
             RestInTheStock();
         },
         0, "Winner 580"},
        // Pyramid: every card on the foundation.
        {121, [&] {
             std::vector<std::string> all;
             for (char suit : kSuits)
                 for (const std::string& name : UpFrom(1, suit))
                     all.push_back(name);
             Lay(10, all);
         },
         52, "Winner 52"},
        // Scorpion: four columns of king down to ace of one suit.
        {122, [&] {
             for (int s = 0; s < 4; ++s) {
                 std::vector<std::string> down = UpFrom(1, kSuits[s]);
                 std::reverse(down.begin(), down.end());
                 Lay(s, down);
             }
         },
         0, "Winner 52"},
        {123, suitsHome(14), 52, "Winner 52"},
        {124, suitsHome(18), 52, "Winner 52"},
        // Slide: triples of aces up to kings on the foundations, the fourth
        // card of each rank on the waste: 1 x 1 + 2 x 2 + ... + 13 x 13.
        {125, [&] {
             std::vector<std::string> triples, fourth;
             for (int rank = 1; rank <= 13; ++rank) {
                 for (int s = 0; s < 3; ++s)
                     triples.push_back(CardName(rank, kSuits[s]));
                 fourth.push_back(CardName(rank, 'H'));
             }
             for (int f = 0; f < 5; ++f)
                 Lay(26 + f, std::vector<std::string>(triples.begin() + 9 * f,
                                                      triples.begin() + std::min<size_t>(9 * f + 9, triples.size())));
             Lay(25, fourth);
         },
         0, "Winner 819"},
        // Spiderette: every column cleared.
        {126, [&] {
             for (int i = 0; i < 52; ++i)
                 Sol()->Card(i)->SetPlaced(true);
             Lay(0, {});
         },
         52, "Winner 52"},
        {127, suitsHome(9), 52, "Winner 52"},
        // Triplets: 51 cards on the foundation, the king left alone: 156.
        {128, [&] {
             std::vector<std::string> all;
             for (char suit : kSuits)
                 for (const std::string& name : UpFrom(1, suit))
                     if (name != "KH")
                         all.push_back(name);
             Lay(18, all);
             Lay(0, {"KH"});
         },
         51, "Winner 156"},
        {129, suitsHome(7), 52, "Winner 52"},
    };
    for (const Won& w : kinds) {
        SCOPED_TRACE(testing::Message() << "kind " << w.kind);
        ChooseWith(w.kind, 0);
        ClearTable();
        w.lay();
        EXPECT_EQ(OpenedAs(w.foundationCount), w.standings);
        if (Sol()->GetStandings()) {
            Sol()->GetStandings()->GetOK()->Click();
            Pass();
        }
    }
}

TEST_F(EndTest, BowlingEndsAfterTheTenthFrameAPerfectGameAWin) {
    // Ace to ten on the pins, ball after ball: a strike in each of the
    // first nine frames and three in the tenth, 300.
    ChooseWith(103, 0);
    for (int ball = 0; ball < 12; ++ball) {
        SCOPED_TRACE(testing::Message() << "ball " << ball);
        for (int rank = 1; rank <= 10; ++rank) {
            ASSERT_EQ(Sol()->GetStandings(), nullptr);
            ClickStock();
            SolCard* card = Top(10);
            ASSERT_NE(card, nullptr);
            Recode(card, CardName(rank, 'S'));
            if (ball < 11 || rank < 10) {
                RightClick(card);
                continue;
            }
            // The last pin: the game is over.
            const int x = card->GetLeft() + 20, y = card->GetTop() + 8;
            Mouse(EVT_MOUSE_DOWN, x, y, MOD_RIGHT_BUTTON);
            Mouse(EVT_MOUSE_UP, x, y, MOD_RIGHT_BUTTON);
        }
    }
    ASSERT_TRUE(Until([&] { return Sol()->GetStandings() != nullptr; }, 3000));
    EXPECT_EQ(Standings(), "Winner 300");
}
