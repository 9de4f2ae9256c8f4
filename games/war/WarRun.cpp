/*
 * Plays War on the rules alone: each pass hands the current state to the rules call that belongs
 * to it and takes the next state from the outcome, until a state without a case of its own, such
 * as STATE_END, fills in the result.
 */
#include "games/war/WarRun.h"

namespace war {

WarRunResult PlayOn(WarRules& r, int state, int passLimit) {
    WarRunResult out;
    while (out.passes < passLimit) {
        ++out.passes;
        switch (state) {
        case STATE_NEXT_TURN:
            state = r.NextTurn();
            break;
        case STATE_HUMAN:
        case STATE_COMPUTER:
        case STATE_WAR_CARD:
            state = r.PlayTopCard().played ? STATE_RESOLVE : STATE_STEPS;
            break;
        case STATE_RESOLVE:
            state = r.Resolve();
            break;
        case STATE_STEPS: {
            int queued = r.StepCount();
            if (queued > out.longestQueue)
                out.longestQueue = queued;
            r.RunAllSteps();
            state = r.GameOver() ? STATE_END : STATE_NEXT_TURN;
            break;
        }
        default:
            out.finished = r.GameOver();
            out.victor = r.Tied() ? -1 : r.Victor();
            out.decisions = r.Battle().decisions;
            out.wars = r.Battle().wars;
            return out;
        }
    }
    // The pass limit ran out: finished stays false and victor stays -1, which a tied game reports
    // too.
    out.decisions = r.Battle().decisions;
    out.wars = r.Battle().wars;
    return out;
}

WarRunResult PlayGame(WarRules& r, int passLimit) {
    r.NewGame();
    r.Deal();
    return PlayOn(r, STATE_NEXT_TURN, passLimit);
}

}  // namespace war
