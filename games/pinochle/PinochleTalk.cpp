// What the computer characters say at the pinochle table: the speaker and
// the situations of each speech event.
#include "games/pinochle/PinochleGame.h"
#include "platform/Random.h"
#include "scene/kelScript.h"

namespace pinochle {

void PinochleGame::Talk(int event, kelScript* caller, int next, int ticks, int index) {
    const PinochleState& st = state_;
    int candidates[kSeats], n = 0;
    for (int i = 0; i < st.SeatCount(); ++i)
        if (!view_->IsHumanCharacter(i))
            candidates[n++] = i;
    if (n == 0) {
        if (caller) {
            caller->SetNextState(next);
            caller->SetTimer(ticks);
        }
        return;
    }
    int s = candidates[RandomBelow(n)];
    int a = st.seatToAct;
    int g = -1, alt = -1, alt2 = -1;
    double c = 0.5, importance = 1.0;
    auto human = [&](int seat) { return st.seats[seat & 3].kind == 0; };
    bool twoHand = st.IsTwoHand();
    switch (event) {
    case PSL_GAMEOVER:
        if (index >= 100) {
            int w = index - 100;
            s = human(w) ? st.Partner(w) : w;
            g = 38;
        } else {
            int w = index;
            if (human(w) && s != st.Partner(w)) {
                g = 11;
            } else {
                s = human(w) ? st.Partner(w) : w;
                g = 10;
            }
        }
        break;
    case PSL_BID: {
        if (human(a))
            break;
        s = a;
        const PinSeat& seat = st.seats[a];
        if (seat.passed) {
            c = 0;
            g = 206;
        } else if (st.highBid == OpeningHighBid(st.type) + 10) {
            g = 259;
        } else {
            c = 0.1;
            alt = 259;
            g = !twoHand && st.Partner(a) == st.bidWinner ? 261 : 260;
        }
        break;
    }
    case PSL_CHOOSETRUMP: {
        int w = st.bidWinner;
        if (w < 0 || human(w))
            break;
        s = w;
        c = 0;
        static const int kSuits[5] = {-1, 192, 187, 190, 185};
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
            if (s == a && !seat.meldRemark &&
                (type == MELD_ACES || type == MELD_KINGS || type == MELD_RUN || (type == MELD_PINOCHLE && last >= 2) ||
                 st.seats[s].meldTotal > 120)) {
                g = 262;
                alt = 225;
                importance = 0.75;
                c = 0.5;
                seat.meldRemark = 1;
            }
        } else if (s == a) {
            int total = seat.meldTotal;
            if (st.type == PGT_DOUBLEPACK)
                g = total > 500 ? 262 : total < 100 ? 264 : -1;
            else
                g = total > 120 ? 262 : total < 20 ? 264 : -1;
        } else if (human(a)) {
            int total = seat.meldTotal;
            g = total > 120 ? 263 : total < 20 ? 265 : -1;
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
            if (st.IsTrump(card) && a != st.leader && lead >= 0 && !st.IsTrump(lead) && !speaker.trumpRemark &&
                st.trickNumber < 5 &&
                (winning < 0 || !st.IsTrump(winning) || st.cards[winning].GetPower() < st.cards[card].GetPower())) {
                importance = 0.75;
                if (!st.IsPartnerWinning(s)) {
                    if (s == a) {
                        g = 211;
                        alt = 225;
                    } else {
                        g = 212;
                    }
                    speaker.trumpRemark = 1;
                }
            }
        } else if (!st.StockHasCards()) {
            int other = st.seats[st.LeftOpponent(a)].played;
            if (!speaker.trumpRemark && st.IsTrump(card) && other >= 0 && !st.IsTrump(other) && st.trickNumber < 17) {
                importance = 0.75;
                if (s == a) {
                    g = 211;
                    alt = 225;
                } else {
                    g = 212;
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
        int last = twoHand ? st.NextSeat(st.prevLeader) : st.RightOpponent(st.prevLeader);
        PinSeat& ws = state_.seats[w];
        int wp = st.Partner(w);
        bool auction = st.IsAuction();
        if (auction && st.ContractMade(w) && !ws.contractRemark && !human(w) && !human(wp)) {
            s = w;
            g = 213;
            alt = 225;
            importance = 0.75;
            ws.contractRemark = state_.seats[wp].contractRemark = 1;
        } else if (auction && st.ContractMade(w) && !ws.contractRemark && (human(w) || human(wp))) {
            s = human(w) ? wp : w;
            g = 214;
            alt = 225;
            importance = 0.75;
            state_.seats[s].contractRemark = state_.seats[st.Partner(s)].contractRemark = 1;
        } else if (auction && !st.IsBiddingSide(s) && !ws.contractRemark && (s == last || st.Partner(s) == last) &&
                   st.TeamTotal(st.LeftOpponent(s)) < st.highBid) {
            g = human(st.Partner(s)) ? 215 : 216;
            state_.seats[s].contractRemark = state_.seats[st.Partner(s)].contractRemark = 1;
        } else {
            importance = 0.5;
            c = 0.5;
            if (s == w) {
                g = 0;
                alt = 225;
            } else if (twoHand) {
                g = 5;
                alt = 226;
            } else if (st.Partner(s) == w) {
                if (!human(w)) {
                    s = w;
                    g = 0;
                    alt = 225;
                } else {
                    s = st.LeftOpponent(w);
                    g = 1;
                    alt = 225;
                }
            } else {
                g = 5;
                alt = 226;
            }
        }
        break;
    }
    case PSL_HANDOVER: {
        importance = 0.75;
        c = 0.5;
        bool auction = st.IsAuction();
        int partner = st.Partner(s);
        int high = st.type == PGT_DOUBLEPACK ? 750 : 250;
        bool partnerHuman = !twoHand && partner != s && human(partner);
        if (auction && st.DefendersSet(s) && !human(partner)) {
            g = st.seats[s].bid > high ? 217 : 215;
            alt = 0;
            alt2 = 225;
        } else if (auction && st.DefendersSet(s) && human(partner)) {
            g = st.seats[s].bid > high ? 218 : 216;
            alt = 0;
            alt2 = 225;
        } else if (auction && st.OwnSideSet(s)) {
            g = 226;
            alt = 5;
            alt2 = 226;
        } else if (st.IsAhead(s)) {
            g = partnerHuman ? 12 : 17;
            alt = 0;
            alt2 = 225;
        } else {
            g = partnerHuman ? 16 : 13;
            alt = 5;
            alt2 = 226;
        }
        break;
    }
    case PSL_DIX:
        if (twoHand && s == st.trickWinner) {
            c = 0;
            g = 225;
        }
        if (!human(a)) {
            s = a;
            c = 0;
            g = 225;
        }
        break;
    default:
        break;
    }
    if (alt >= 0 && alt2 >= 0 && RandomBelow(2) != 0)
        alt = alt2;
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
