// What the computer characters say at the pinochle table: the speaker and
// the situations of each speech event.
#include "games/pinochle/PinochleGame.h"
#include "platform/Random.h"
#include "scene/kelScript.h"
#include "table/SpeechSituations.h"

namespace pinochle {

// Picks a random computer seat, turns a speech event into a situation and hands it to the view's
// Speak, which may take over the waiting script. Each case may replace the speaker, leave the
// situation at -1 for silence, or add alternatives. Remark flags kept in the seats stop some lines
// from being repeated. Whatever is said, a caller is moved on to its next state, and its timer is
// set here unless Speak reports that it spoke.
void PinochleGame::Talk(int event, kelScript* caller, int next, int ticks, int index) {
    const PinochleState& st = state_;
    int candidates[kSeats], n = 0;
    for (int i = 0; i < st.SeatCount(); ++i)
        if (!view_->IsHumanCharacter(i))
            candidates[n++] = i;
    // With only people at the table nobody talks, but the script must still go on.
    if (n == 0) {
        if (caller) {
            caller->SetNextState(next);
            caller->SetTimer(ticks);
        }
        return;
    }
    int s = candidates[RandomBelow(n)];
    // The seat to act is the one the bid, meld, card and dix events are about; the speaker may be
    // another seat.
    int a = st.seatToAct;
    int g = -1, alt = -1, alt2 = -1;
    double c = 0.5, importance = 1.0;
    auto human = [&](int seat) { return st.seats[seat & 3].kind == 0; };
    bool twoHand = st.IsTwoHand();
    switch (event) {
    case PSL_GAMEOVER:
        // An index of 100 or more marks a tie: 102 means seat 2. A person's partner speaks in the
        // person's place.
        if (index >= 100) {
            int w = index - 100;
            s = human(w) ? st.Partner(w) : w;
            g = SAY_TIE_GAME;
        } else {
            int w = index;
            // If a person won, a speaker who is not the partner congratulates; otherwise the
            // winner, or the winning person's partner, claims the game.
            if (human(w) && s != st.Partner(w)) {
                g = SAY_YOU_WON_THE_GAME;
            } else {
                s = human(w) ? st.Partner(w) : w;
                g = SAY_I_WON_THE_GAME;
            }
        }
        break;
    case PSL_BID: {
        // Breaking out with no situation set keeps the table silent, as a person bids without a
        // remark.
        if (human(a))
            break;
        s = a;
        const PinSeat& seat = st.seats[a];
        if (seat.passed) {
            c = 0;
            g = SAY_PASS;
        } else if (st.highBid == OpeningHighBid(st.type) + 10) {
            // A high bid exactly 10 above the starting value counts as the opening bid; anything
            // else is a raise.
            g = SAY_OPENING_BID;
        } else {
            c = 0.1;
            alt = SAY_OPENING_BID;
            g = !twoHand && st.Partner(a) == st.bidWinner ? SAY_RAISE_OVER_PARTNER : SAY_RAISE_BID;
        }
        break;
    }
    case PSL_CHOOSETRUMP: {
        int w = st.bidWinner;
        if (w < 0 || human(w))
            break;
        s = w;
        c = 0;
        static const int kSuits[5] = {SAY_NONE, SAY_DIAMONDS, SAY_CLUBS, SAY_HEARTS, SAY_SPADES};
        // A suit outside 1 to 4 falls back to entry 0; suit 3 gives hearts.
        g = kSuits[st.trumpSuit >= 1 && st.trumpSuit <= 4 ? st.trumpSuit : 0];
        break;
    }
    case PSL_MELD: {
        importance = 0.5;
        c = 0;
        PinSeat& seat = state_.seats[a];
        if (twoHand) {
            int last = seat.meldCount > 0 ? seat.melds[seat.meldCount - 1].multiplier : 0;
            int type = seat.LastMeldType();
            // With two hands a computer remarks only on its own meld, and once while meldRemark
            // stays set. Aces, kings, a run, a pinochle with a multiplier of 2 or more, or a total
            // above 120 qualifies.
            if (s == a && !seat.meldRemark &&
                (type == MELD_ACES || type == MELD_KINGS || type == MELD_RUN || (type == MELD_PINOCHLE && last >= 2) ||
                 st.seats[s].meldTotal > 120)) {
                g = SAY_BIG_MELD;
                alt = SAY_GOOD_TURN;
                importance = 0.75;
                c = 0.5;
                seat.meldRemark = 1;
            }
        } else if (s == a) {
            int total = seat.meldTotal;
            // Totals between the limits, and the limits themselves, pass in silence: 300 in a
            // double pack game, or 60 in the others.
            if (st.type == PGT_DOUBLEPACK)
                g = total > 500 ? SAY_BIG_MELD : total < 100 ? SAY_SMALL_MELD : -1;
            else
                g = total > 120 ? SAY_BIG_MELD : total < 20 ? SAY_SMALL_MELD : -1;
        } else if (human(a)) {
            int total = seat.meldTotal;
            g = total > 120 ? SAY_YOU_BIG_MELD : total < 20 ? SAY_YOU_SMALL_MELD : -1;
        }
        break;
    }
    case PSL_CARDPLAYED: {
        importance = 0.25;
        c = 0.1;
        int card = st.seats[a].played;
        int lead = st.seats[st.leader].played;
        PinSeat& speaker = state_.seats[s];
        if (card < 0)
            break;
        if (!twoHand) {
            int before = st.WinnerBefore(a);
            int winning = before >= 0 ? st.seats[before].played : -1;
            // The remark needs a trump on a plain lead within the first four tricks, and one that
            // beats the card winning before it: either that card is no trump or its power is
            // lower.
            if (st.IsTrump(card) && a != st.leader && lead >= 0 && !st.IsTrump(lead) && !speaker.trumpRemark &&
                st.trickNumber < 5 &&
                (winning < 0 || !st.IsTrump(winning) || st.cards[winning].GetPower() < st.cards[card].GetPower())) {
                importance = 0.75;
                // While the speaker's partner is winning nothing is said and the flag stays clear,
                // so the remark is kept for a later trick.
                if (!st.IsPartnerWinning(s)) {
                    if (s == a) {
                        g = SAY_TRUMPED_BY_ME;
                        alt = SAY_GOOD_TURN;
                    } else {
                        g = SAY_TRUMPED_BY_YOU;
                    }
                    speaker.trumpRemark = 1;
                }
            }
        } else if (!st.StockHasCards()) {
            // Once the stock is gone, the remark needs the opponent's card already on the table
            // and not a trump.
            int other = st.seats[st.LeftOpponent(a)].played;
            if (!speaker.trumpRemark && st.IsTrump(card) && other >= 0 && !st.IsTrump(other) && st.trickNumber < 17) {
                importance = 0.75;
                if (s == a) {
                    g = SAY_TRUMPED_BY_ME;
                    alt = SAY_GOOD_TURN;
                } else {
                    g = SAY_TRUMPED_BY_YOU;
                }
                speaker.trumpRemark = 1;
            }
        }
        break;
    }
    case PSL_TRICKOVER: {
        int w = st.trickWinner;
        if (w < 0)
            break;
        // The seat that played the trick's last card, worked out from who led it.
        int last = twoHand ? st.NextSeat(st.prevLeader) : st.RightOpponent(st.prevLeader);
        PinSeat& ws = state_.seats[w];
        int wp = st.Partner(w);
        bool auction = st.IsAuction();
        // The cases run from rare to ordinary: a contract just made, a contract the defenders call
        // lost, then plain joy or regret over the trick.
        if (auction && st.ContractMade(w) && !ws.contractRemark && !human(w) && !human(wp)) {
            s = w;
            g = SAY_MADE_OUR_BID;
            alt = SAY_GOOD_TURN;
            importance = 0.75;
            // Both partners are marked, so the news is not repeated when the other one wins a
            // later trick.
            ws.contractRemark = state_.seats[wp].contractRemark = 1;
        } else if (auction && st.ContractMade(w) && !ws.contractRemark && (human(w) || human(wp))) {
            s = human(w) ? wp : w;
            g = SAY_MADE_OUR_BID_PARTNER;
            alt = SAY_GOOD_TURN;
            importance = 0.75;
            state_.seats[s].contractRemark = state_.seats[st.Partner(s)].contractRemark = 1;
        } else if (auction && !st.IsBiddingSide(s) && !ws.contractRemark && (s == last || st.Partner(s) == last) &&
                   st.TeamTotal(st.LeftOpponent(s)) < st.highBid) {
            g = human(st.Partner(s)) ? SAY_THEY_CANNOT_MAKE_IT : SAY_YOU_CANNOT_MAKE_IT;
            state_.seats[s].contractRemark = state_.seats[st.Partner(s)].contractRemark = 1;
        } else {
            importance = 0.5;
            c = 0.5;
            if (s == w) {
                g = SAY_GOOD_FOR_ME;
                alt = SAY_GOOD_TURN;
            } else if (twoHand) {
                g = SAY_BAD_FOR_ME;
                alt = SAY_BAD_TURN;
            } else if (st.Partner(s) == w) {
                if (!human(w)) {
                    // A computer partner who won speaks for itself; if a person won, the line goes
                    // to the left opponent instead.
                    s = w;
                    g = SAY_GOOD_FOR_ME;
                    alt = SAY_GOOD_TURN;
                } else {
                    s = st.LeftOpponent(w);
                    g = SAY_GOOD_FOR_YOU;
                    alt = SAY_GOOD_TURN;
                }
            } else {
                g = SAY_BAD_FOR_ME;
                alt = SAY_BAD_TURN;
            }
        }
        break;
    }
    case PSL_HANDOVER: {
        importance = 0.75;
        c = 0.5;
        bool auction = st.IsAuction();
        int partner = st.Partner(s);
        // A bid above this limit selects the stronger wording: in a double pack game 760 does, 750
        // does not.
        int high = st.type == PGT_DOUBLEPACK ? 750 : 250;
        bool partnerHuman = !twoHand && partner != s && human(partner);
        if (auction && st.DefendersSet(s) && !human(partner)) {
            g = st.seats[s].bid > high ? SAY_THEY_ARE_SET_AGAIN : SAY_THEY_CANNOT_MAKE_IT;
            alt = SAY_GOOD_FOR_ME;
            alt2 = SAY_GOOD_TURN;
        } else if (auction && st.DefendersSet(s) && human(partner)) {
            g = st.seats[s].bid > high ? SAY_YOU_ARE_SET_AGAIN : SAY_YOU_CANNOT_MAKE_IT;
            alt = SAY_GOOD_FOR_ME;
            alt2 = SAY_GOOD_TURN;
        } else if (auction && st.OwnSideSet(s)) {
            g = SAY_BAD_TURN;
            alt = SAY_BAD_FOR_ME;
            alt2 = SAY_BAD_TURN;
        } else if (st.IsAhead(s)) {
            // With no side set, the remark goes by the score, and a person as partner changes the
            // wording.
            g = partnerHuman ? SAY_FAR_AHEAD_AGAIN : SAY_YOU_FAR_BEHIND;
            alt = SAY_GOOD_FOR_ME;
            alt2 = SAY_GOOD_TURN;
        } else {
            g = partnerHuman ? SAY_FAR_BEHIND : SAY_YOU_FAR_AHEAD;
            alt = SAY_BAD_FOR_ME;
            alt2 = SAY_BAD_TURN;
        }
        break;
    }
    case PSL_DIX:
        if (twoHand && s == st.trickWinner) {
            c = 0;
            g = SAY_GOOD_TURN;
        }
        // Runs after the check above and overrides it: a computer that acted speaks for itself.
        if (!human(a)) {
            s = a;
            c = 0;
            g = SAY_GOOD_TURN;
        }
        break;
    default:
        break;
    }
    // Only the end of a hand sets alt2, which then replaces alt half the time.
    if (alt >= 0 && alt2 >= 0 && RandomBelow(2) != 0)
        alt = alt2;
    // The next state is set before Speak receives the script, so it is in place whichever side
    // sets the timer.
    if (caller)
        caller->SetNextState(next);
    bool spoke = false;
    if (g >= 0 || alt >= 0)
        spoke = view_->Speak(s, g, alt, c, importance, caller, ticks);
    if (!spoke && caller)
        caller->SetTimer(ticks);
    pendingSpeech_ = -1;
}

}  // namespace pinochle
