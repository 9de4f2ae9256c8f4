// The search's memory: a solver holds pages only for what its search takes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

#include "games/solitaire/SolSolver.h"

namespace {

// The process's resident memory in kilobytes.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.compare(0, 6, "VmRSS:") == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// Eight columns dealt from a shuffled deck, four free cells and four
// foundations.
void DealFourCells(uint32_t seed, sol::Layout* layout) {
    *layout = sol::Layout();
    layout->pileCount = 16;
    for (int p = 0; p < 16; ++p) {
        sol::PileRules& rules = layout->piles[p].rules;
        rules.type = p < 8 ? sol::TABLEAU : p < 12 ? sol::RESERVE_CELL : sol::FOUNDATION;
        rules.capacity = p < 8 ? 18 : p < 12 ? 1 : 13;
        rules.build = p < 8 ? sol::BUILD_DOWN_OTHER_COLOUR : p < 12 ? sol::BUILD_ANY : sol::BUILD_UP_SUIT;
        rules.empty = p < 12 ? sol::EMPTY_ANY : sol::EMPTY_ACE;
        rules.take = p < 12 ? sol::TAKE_FREE : sol::TAKE_NEVER;
    }
    int deck[52];
    for (int i = 0; i < 52; ++i)
        deck[i] = i;
    for (int i = 51; i > 0; --i) {
        seed = seed * 1103515245u + 12345u;
        const int j = static_cast<int>((seed >> 8) % static_cast<uint32_t>(i + 1));
        std::swap(deck[i], deck[j]);
    }
    for (int k = 0; k < 52; ++k) {
        sol::LayoutPile& pile = layout->piles[k % 8];
        pile.cards[pile.count++] =
            sol::LayoutCard{static_cast<uint8_t>(deck[k] % 13 + 1), static_cast<uint8_t>(deck[k] / 13), true};
    }
}

}  // namespace

TEST(SolSolver, HoldsPagesOnlyForWhatItsSearchTakes) {
    static sol::Layout layout;
    static sol::Move line[sol::Solver::kMaxLine];
    DealFourCells(1, &layout);
    const long before = ResidentKb();
    ASSERT_GT(before, 0);
    sol::Solver* solver = new sol::Solver;
    ASSERT_NE(solver, nullptr);
    // Its tables are some 20 MB: made ready, it holds next to none of them,
    const long made = ResidentKb() - before;
    solver->Solve(layout, line, sol::Solver::kMaxLine, 120000);
    // and after a search that looks at as many layouts as it may, some 9 MB.
    const long searched = ResidentKb() - before;
    const int looked = solver->NodesUsed();
    delete solver;
    EXPECT_LT(made, 4 * 1024);
    EXPECT_EQ(looked, 120000);
    EXPECT_LT(searched, 12 * 1024);
}
