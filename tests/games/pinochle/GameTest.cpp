// Whole pinochle games of computer seats without a table, in every type:
// the steps of a hand follow one another to the end of the game.
#include <gtest/gtest.h>

#include "games/pinochle/PinochleGame.h"
#include "games/pinochle/PinochleScript.h"
#include "platform/Random.h"

using namespace pinochle;

namespace {

struct Headless {
    PinochleGame game;
    PinochleTableScript script{&game};

    Headless(int type, int seed, int skill) {
        ApplicationRandom()->Seed(seed);
        game.Shuffler().Seed(seed);
        game.SetDefaultType(type);
        game.SetAllComputers(true);
        for (int i = 0; i < kSeats; ++i)
            game.SetSeatSkill(i, skill);
        game.SetScript(&script);
        script.SetState(ST_CREATE);
    }
    // Runs to the end of the game; the number of states that ran.
    int Play(int limit = 200000) {
        int n = 0;
        while (!game.GameEnded() && script.Pending() && n < limit)
            n += script.RunPending(1);
        return n;
    }
};

}  // namespace

TEST(PinochleWholeGame, EveryTypeAndSkillPlaysToTheTarget) {
    for (int type = PGT_TEAMAUCTION; type <= PGT_TWOHANDPINOCHLE; ++type)
        for (int skill = 0; skill <= 2; ++skill) {
            Headless h(type, 17 + type * 3 + skill, skill);
            h.Play();
            const PinochleState& st = h.game.State();
            EXPECT_TRUE(h.game.GameEnded()) << "type " << type << " skill " << skill << " stopped in state "
                                            << h.script.GetState() << " trick " << st.trickNumber;
            EXPECT_TRUE(st.GameOverReached()) << type;
            EXPECT_GT(st.handNumber, 1) << type;
            // The last hand's points in tricks: every counter and the last trick.
            int taken = st.IsPartnership() ? st.seats[0].counters + st.seats[1].counters : 0;
            if (!st.IsPartnership())
                for (int i = 0; i < st.SeatCount(); ++i)
                    taken += st.seats[i].counters;
            EXPECT_EQ(taken, type == PGT_DOUBLEPACK ? 500 : 250) << type;
        }
}

