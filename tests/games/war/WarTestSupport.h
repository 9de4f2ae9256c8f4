#pragma once
// Cards by name, stacked piles, scripted dice and a driver of the room
// script's states for the War tests.
#include <deque>
#include <string>
#include <vector>

#include "games/war/WarRules.h"

namespace wartest {

// "AS" "10H" "2D": rank 2..10 J Q K A, suit S C D H as suits 0..3.
inline uint8_t Card(const std::string& name) {
    static const std::string suits = "SCDH";
    std::string rank = name.substr(0, name.size() - 1);
    int r = rank == "A" ? 14 : rank == "J" ? 11 : rank == "Q" ? 12 : rank == "K" ? 13 : std::stoi(rank);
    return war::CardCode(r, static_cast<int>(suits.find(name.back())));
}

// Draws come from the queue (each kept below its bound), then `rest`.
struct Dice {
    static std::deque<int>& Queue() {
        static std::deque<int> q;
        return q;
    }
    static int& Rest() {
        static int rest = 0;
        return rest;
    }
    static int Below(int n) {
        if (n <= 0)
            return 0;
        int v = Rest();
        if (!Queue().empty()) {
            v = Queue().front();
            Queue().pop_front();
        }
        return v < n ? v : n - 1;
    }
    static void Reset(std::vector<int> draws = {}, int rest = 0) {
        Queue().assign(draws.begin(), draws.end());
        Rest() = rest;
    }
};

// The room script's states run one at a time; the step queue runs only
// when asked.
struct Driver {
    war::WarRules& r;
    int state = war::STATE_NEXT_TURN;

    // A new game whose piles are the ranks given, first card first; the
    // rest of each pile (to 26) follows in a plain order. The upper seat
    // plays first, as in the first game of a visit.
    void Start(const std::vector<int>& upper, const std::vector<int>& lower) {
        r.NewGame();
        r.Deal();
        std::vector<uint8_t> all;
        for (int i = 0; i < war::kDeckSize; ++i)
            all.push_back(r.DeckCodes()[i]);
        std::vector<uint8_t> used;
        auto takeRank = [&](int rank) {
            for (uint8_t& c : all)
                if (c != 0 && war::CodeRank(c) == rank) {
                    uint8_t code = c;
                    c = 0;
                    return code;
                }
            return uint8_t(0);
        };
        std::vector<uint8_t> u, l;
        for (int rank : upper)
            u.push_back(takeRank(rank));
        for (int rank : lower)
            l.push_back(takeRank(rank));
        for (uint8_t c : all)
            if (c != 0)
                (u.size() < 26 ? u : l).push_back(c);
        r.Seat(war::UPPER).pile = u;
        r.Seat(war::LOWER).pile = l;
        r.SetCurrent(war::LOWER);
        state = war::STATE_NEXT_TURN;
    }
    // Piles set outright.
    void Piles(const std::vector<uint8_t>& upper, const std::vector<uint8_t>& lower) {
        r.Seat(war::UPPER).pile = upper;
        r.Seat(war::LOWER).pile = lower;
    }
    // One state; returns the state it ran.
    int Step(bool runSteps = true) {
        int ran = state;
        switch (state) {
        case war::STATE_NEXT_TURN: state = r.NextTurn(); break;
        case war::STATE_HUMAN:
        case war::STATE_COMPUTER:
        case war::STATE_WAR_CARD: state = r.PlayTopCard().played ? war::STATE_RESOLVE : war::STATE_STEPS; break;
        case war::STATE_RESOLVE: state = r.Resolve(); break;
        case war::STATE_STEPS:
            if (!runSteps)
                return ran;
            r.RunAllSteps();
            state = r.GameOver() ? war::STATE_END : war::STATE_NEXT_TURN;
            break;
        default: break;
        }
        return ran;
    }
    // Until the next decision has queued its steps (not yet run).
    void UntilDecision() {
        int before = r.Battle().decisions;
        for (int i = 0; i < 1000 && state != war::STATE_END; ++i) {
            if (state == war::STATE_STEPS && r.Battle().decisions != before)
                return;
            Step();
        }
    }
    void RunSteps() {
        if (state == war::STATE_STEPS)
            Step();
    }
    // The steps queued, as their types.
    std::vector<int> Types() const {
        std::vector<int> out;
        for (int i = 0; i < r.StepCount(); ++i)
            out.push_back(r.StepAt(i).type);
        return out;
    }
    int CountOf(int type) const {
        int n = 0;
        for (int i = 0; i < r.StepCount(); ++i)
            n += r.StepAt(i).type == type ? 1 : 0;
        return n;
    }
    bool Speaks(int situation, int generic) const {
        for (int i = 0; i < r.StepCount(); ++i)
            if (r.StepAt(i).type == war::STEP_SPEECH && r.StepAt(i).a == situation && r.StepAt(i).b == generic)
                return true;
        return false;
    }
};

}  // namespace wartest
