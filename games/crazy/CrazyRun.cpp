/*
 * Drives a hand through its turn states in a plain loop, where each step calls the rules and takes
 * the next state from their answer. PlayGame sets up the table and runs PlayHand for each hand
 * until the rules name a winner. PlayHand deals, turns the starter and loops until the score
 * state. All of it works on the one rules object, so the scoring of a hand comes before the winner
 * is asked for.
 */
#include "games/crazy/CrazyRun.h"

namespace crazy {

namespace {

// Ends early when no card comes, so fewer than the ordered cards may be drawn; the caller goes on
// to the ordered state either way.
void DrawCards(CrazyRules& rules, int cards) {
    for (int i = 0; i < cards; ++i)
        if (rules.DrawOne() == kNoCard)
            break;
}

// A choice of the seat to act: its card played (the state after it lands)
// or a draw from the stock.
int Choose(CrazyRules& rules, CrazyAI& ai, bool person) {
    uint8_t card = ai.ChooseCard(rules);
    if (card != kNoCard && (!person || rules.IsPlayable(rules.Current(), card))) {
        rules.PlayCard(card);
        int next = rules.CardLanded();
        // No dialog opens here: the suit the rules hold at this point is announced as the person's
        // choice.
        if (next == STATE_SUIT_DIALOG)
            rules.AnnounceHumanSuit(rules.CurrentSuit());
        return STATE_QUEUE;
    }
    DrawOrder order = rules.Draw(person);
    DrawCards(rules, order.cards);
    return order.next;
}

}  // namespace

bool PlayHand(CrazyRules& rules, CrazyAI& ai) {
    int receiver = rules.NextPlayer(rules.Dealer());
    while (!rules.DealDone() && rules.DealCardTo(receiver) != kNoCard)
        receiver = rules.NextPlayer(receiver);
    rules.TurnStarter();
    int state = STATE_START_TURN;
    // The bound counts states, not turns; one turn with a played card takes at least three.
    for (int steps = 0; steps < 5000; ++steps) {
        switch (state) {
        case STATE_START_TURN:
            rules.BeginTurn();
            state = rules.TurnStep();
            break;
        case STATE_HUMAN_TURN: {
            int next = rules.BeginHumanTurn();
            // A negative answer means the person still has to choose.
            state = next >= 0 ? next : Choose(rules, ai, true);
            break;
        }
        case STATE_COMPUTER_TURN:
            state = Choose(rules, ai, false);
            break;
        case STATE_DRAW: {
            DrawOrder order = rules.Draw(false);
            DrawCards(rules, order.cards);
            state = order.next;
            break;
        }
        case STATE_PENALTY: {
            DrawOrder order = rules.TakePenalty();
            DrawCards(rules, order.cards);
            state = order.next;
            break;
        }
        case STATE_PASS:
            state = rules.Pass();
            break;
        case STATE_SKIPPED:
            state = rules.EndSkippedTurn();
            break;
        case STATE_QUEUE:
            state = rules.QueueDone();
            break;
        case STATE_SCORE:
            rules.ScoreHand();
            return true;
        default:
            return false;
        }
    }
    return false;
}

int PlayGame(CrazyRules& rules, CrazyAI& ai, const CrazyOptions& options, int maxHands) {
    rules.NewGame();
    for (int hand = 0; hand < maxHands; ++hand) {
        rules.PrepareTable(options, options.players);
        rules.StartHand();
        if (!PlayHand(rules, ai))
            return NO_SEAT;
        int winner = rules.Winner();
        if (winner != NO_SEAT)
            return winner;
    }
    return NO_SEAT;
}

}  // namespace crazy
