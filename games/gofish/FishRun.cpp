/*
 * Plays Go Fish to the end without a screen: a loop in Play takes a state, lets FishRules carry
 * out that step, and picks the next state from the result. PlayHand deals and fills the pond
 * before entering the loop, while PlayOn enters it at the ask. PlayGame resets the rules once, so
 * hand wins add up as it sets up and plays hand after hand. The cards, turn, memory and wins live
 * in the FishRules object passed along, where a caller can read the outcome.
 */
#include "games/gofish/FishRun.h"

#include "games/gofish/FishComputer.h"

namespace fish {

namespace {

// The fisher may be the asker or an asked seat that ran out. DrawFromPond leaves the pond's count
// alone, so TakeFromPond has to follow.
void Fish(FishRules& rules, int fisher) {
    uint8_t code = rules.DrawFromPond(fisher);
    if (code == kNoCard)
        return;
    rules.RevealDrawn(fisher, code);
    rules.TakeFromPond(code);
}

bool Play(FishRules& rules, int state);

}  // namespace

bool PlayHand(FishRules& rules) {
    int target = rules.NextSeat(rules.Dealer());
    for (int i = 0; i < rules.CardsToDeal(); ++i) {
        rules.DealCardTo(target);
        target = rules.NextSeat(target);
    }
    rules.FillPond();
    // SetUpHand left the turn with the dealer, so the first ask goes to the next seat holding
    // cards.
    return Play(rules, rules.AdvanceTurn() ? STATE_ASK : STATE_HAND_CHECK);
}

bool PlayOn(FishRules& rules) { return Play(rules, STATE_ASK); }

namespace {

bool Play(FishRules& rules, int state) {
    // The bound ends a hand that keeps circling through the states without finishing.
    for (int steps = 0; steps < 20000; ++steps) {
        int turn = rules.Turn();
        switch (state) {
        case STATE_ASK: {
            rules.BeginAsk();
            AskChoice ask = ChooseAsk(rules, rules.Seat(turn).skill);
            if (ask.seat == kNoSeat) {
                state = STATE_HAND_CHECK;
                break;
            }
            rules.SetAskedSeat(ask.seat);
            rules.SetAskedRank(ask.rank);
            rules.Ask();
            state = rules.CollectAskedCards() ? STATE_TAKE : STATE_GO_FISH;
            break;
        }
        case STATE_TAKE:
            rules.SetTurnPasses(0);
            rules.BeginTake();
            for (int i = 0; i < FishRules::kMaxTaken; ++i)
                rules.GiveTaken(i);
            state = STATE_BOOK_CHECK;
            break;
        case STATE_GO_FISH:
            // Set before fishing, because RevealDrawn gives the turn back when the drawn card has
            // the asked rank.
            rules.SetTurnPasses(1);
            if (rules.PondCount() > 0) {
                Fish(rules, turn);
                state = STATE_BOOK_CHECK;
            } else {
                state = STATE_HAND_CHECK;
            }
            break;
        case STATE_BOOK_CHECK:
            state = rules.FindBook(turn) ? STATE_BOOK : STATE_NEXT_TURN;
            break;
        case STATE_BOOK: {
            int rank = rules.FindBook(turn);
            uint8_t book[4];
            rules.LayDownBook(turn, rank, book);
            rules.BookDone(turn, rank);
            if (rules.HandCount(turn) == 0) {
                if (rules.PondCount() > 0)
                    Fish(rules, turn);
                // Set after fishing, so a drawn card of the asked rank cannot keep the turn.
                rules.SetTurnPasses(1);
                state = STATE_HAND_CHECK;
            } else {
                state = rules.FindBook(turn) ? STATE_BOOK : STATE_NEXT_TURN;
            }
            break;
        }
        case STATE_NEXT_TURN: {
            int asked = rules.AskedSeat();
            // Refilled before AdvanceTurn looks for a seat with cards, so this seat can be found
            // too.
            if (FishRules::ValidSeat(asked) && rules.HandCount(asked) == 0 && rules.PondCount() > 0)
                Fish(rules, asked);
            state = STATE_ASK;
            if (rules.TurnPasses() && !rules.AdvanceTurn())
                state = STATE_HAND_CHECK;
            break;
        }
        case STATE_HAND_CHECK:
            if (!rules.AllCardsGone() && rules.AnyCardsHeld()) {
                state = STATE_NEXT_TURN;
                break;
            }
            rules.AwardHand();
            return true;
        default:
            return false;
        }
    }
    return false;
}

}  // namespace

int PlayGame(FishRules& rules, const FishOptions& options, int maxHands) {
    rules.NewGame(options);
    for (int hand = 0; hand < maxHands; ++hand) {
        rules.SetUpHand();
        if (!PlayHand(rules))
            return kNoSeat;
        int winner = rules.GameWinner();
        if (winner != kNoSeat)
            return winner;
    }
    return kNoSeat;
}

}  // namespace fish
