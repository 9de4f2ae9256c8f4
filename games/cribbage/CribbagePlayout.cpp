/*
 * Plays cribbage hands on a CribState by calling its rules directly, with ChooseCribCards and
 * ChoosePegCard deciding for both seats. PlayoutHand runs the deal, the discards, the cut, Pegging
 * and Show in that order, and a win in the last three stops the hand at once with false.
 * PlayoutGame repeats hands on the same state until that false. One generator feeds the shuffle
 * and the other the decisions.
 */
#include "games/cribbage/CribbagePlayout.h"

#include "games/cribbage/CribbageAI.h"
#include "platform/Random.h"

namespace crib {

namespace {

// A score went on the board: the peg moves; true when the game is won.
bool Pegged(CribState& st, int seat) {
    st.MovePeg(seat);
    return st.seats[seat & 1].HasWon();
}

// The pegging from the first lead to the eighth card; false once won.
bool Pegging(CribState& st, const int skills[kSeats], Random& choices) {
    // Every turn plays a card or passes the turn after a Go; a hand takes
    // far fewer than this.
    for (int turns = 0; turns < 64 && !st.AllPlayed(); ++turns) {
        // The seat is read once for the turn, so the points go to the one that chose the card.
        int seat = st.current;
        int index = ChoosePegCard(st, skills[seat], choices);
        if (index < 0) {
            GoOutcome go = st.ApplyGo();
            if (go.scorer >= 0 && Pegged(st, go.scorer))
                return false;
            if (go.endsTurn)
                st.SwitchTurn();
            continue;
        }
        st.PlayCard(index);
        PegScore score = st.ScorePlay();
        if (score.points > 0) {
            st.AddScore(seat, score.points);
            if (Pegged(st, seat))
                return false;
        }
        // After the eighth card the loop ends here, before NextPegTurn looks for a seat to act.
        if (st.AllPlayed())
            break;
        GoOutcome next = st.NextPegTurn();
        if (next.scorer >= 0 && Pegged(st, next.scorer))
            return false;
    }
    return true;
}

bool Show(CribState& st) {
    // The seat that did not deal counts first, then the dealer, then the crib. Step 2 does not
    // switch, so the crib's points go to the dealer.
    if (st.Current().dealer)
        st.SwitchTurn();
    for (int step = 0; step < 3; ++step) {
        if (step == 1)
            st.SwitchTurn();
        int seat = st.current;
        HandBreakdown b = step < 2 ? st.CountHandOf(seat) : st.CountCrib();
        if (b.Total() > 0) {
            st.AddScore(seat, b.Total());
            if (Pegged(st, seat))
                return false;
        }
        st.firstCountDone = 1;
        st.seats[0].goFlag = st.seats[1].goFlag = 0;
    }
    return true;
}

}  // namespace

bool PlayoutHand(CribState& st, const int skills[kSeats], Random& deck, Random& choices) {
    st.NewHand();
    st.ChooseDealer(static_cast<int>(choices.Below(2)));
    uint8_t codes[kDeckSize];
    for (int i = 0; i < kDeckSize; ++i)
        codes[i] = st.deck[i];
    ShuffleCodes(codes, deck);
    st.ApplyDeal(codes);
    while (st.DealNext() >= 0) {
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        if (seat != st.current)
            st.SwitchTurn();
        DiscardChoice c = ChooseCribCards(st, seat, skills[seat]);
        st.ApplyDiscard(seat, c.first, c.second, nullptr);
    }
    if (st.CutStarter() && Pegged(st, st.Other()))
        return false;
    if (!Pegging(st, skills, choices))
        return false;
    return Show(st);
}

PlayoutResult PlayoutGame(CribState& st, const int skills[kSeats], Random& deck, Random& choices) {
    PlayoutResult r;
    while (PlayoutHand(st, skills, deck, choices))
        ++r.hands;
    // The loop counts the hands that ended without a winner and this adds the one that was won: a
    // win in the third hand gives 2 + 1 = 3.
    ++r.hands;
    r.winner = st.Winner();
    r.scores[0] = st.seats[0].score;
    r.scores[1] = st.seats[1].score;
    if (r.winner >= 0)
        r.skunk = st.EndGame(r.winner);
    return r;
}

}  // namespace crib
