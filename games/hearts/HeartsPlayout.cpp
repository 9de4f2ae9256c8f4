/*
 * Runs a game by calling the state's own steps in a fixed order, with the AI choosing each pass
 * and play. PlayGame sets up the seats and loops over the hands, while PlayHand takes one hand
 * through the deal, the passing and the tricks and fills in its report. PlayHand returns nothing:
 * when a pass or a play is refused it leaves trickNumber at 13 or less, and PlayGame reads that as
 * the sign to stop.
 */
#include "games/hearts/HeartsPlayout.h"

#include "games/hearts/HeartsAI.h"
#include "games/hearts/HeartsRules.h"
#include "platform/Random.h"

namespace hearts {

namespace {

void PlayHand(HeartsState& state, HeartsAI& ai, Random& random, HandReport* report) {
    state.BeginHand();
    uint8_t deck[kDeckSize];
    for (int i = 0; i < kDeckSize; ++i)
        deck[i] = state.deck[i];
    ShuffleDeck(deck, random);
    state.ApplyDeal(deck);
    while (state.DealNext(nullptr) >= 0) {
    }
    report->passed = state.IsPassingHand();
    report->direction = report->passed ? state.PassDirectionNow() : PASS_NONE;
    if (report->passed) {
        while (!state.AllPassed()) {
            state.UpdateActingSeat();
            uint8_t codes[3];
            ai.ChoosePass(state, state.actingSeat, codes);
            if (!state.ApplyPass(codes))
                return;
        }
        state.ExchangePassedCards();
        state.FinishPassing();
    } else {
        state.SkipPassing();
    }
    while (state.trickNumber <= 13) {
        while (!state.AllPlayed()) {
            state.UpdateActingSeat();
            int seat = state.actingSeat;
            uint8_t code = ai.ChoosePlay(state, seat);
            int reason;
            // A card the rules refuse is replaced by the seat's first legal one, so such a choice
            // by the AI does not end the game.
            if (!state.CheckPlay(seat, code, &reason))
                code = state.FirstLegalCard(seat);
            int remark;
            if (!PlayCard(state, ai, code, &remark))
                return;
        }
        state.ScoreTrick();
        state.GatherTrick();
        state.CollectTrick();
    }
    for (int i = 0; i < kSeats; ++i)
        report->points[i] = state.seats[i].handPoints;
}

}  // namespace

int PlayGame(HeartsState& state, HeartsAI& ai, Random& random, const HeartsOptions& options, HandObserver observer,
             void* context) {
    for (int i = 0; i < kSeats; ++i) {
        state.seats[i].position = static_cast<int16_t>(i);
        state.seats[i].type = 3;
    }
    state.StartGame(options);
    int hands = 0;
    for (; hands < 200; ++hands) {
        HandReport report;
        report.hand = state.handNumber;
        PlayHand(state, ai, random, &report);
        // The trick loop ends only above 13, so a lower number means PlayHand gave up; this hand
        // is neither scored nor counted.
        if (state.trickNumber <= 13)
            return hands;
        bool over = state.EndHand();
        for (int i = 0; i < kSeats; ++i)
            report.totals[i] = state.seats[i].total;
        if (observer && !observer(state, report, context))
            return hands + 1;
        if (over)
            return hands + 1;
        state.NextHand();
    }
    return hands;
}

}  // namespace hearts
