// The computer player's card routines of the four-seat games, by skill and
// place in the trick: the simple ones, the partnership ones and the solo
// ones of Four-Hand. Each ends with the fallback (the lowest lead, trump or
// card) when its steps choose nothing.
#include "games/pinochle/PinochleAI.h"

namespace pinochle {

namespace {
// Neither an ace, nor an ace of a suit worth keeping: the throw of a counter.
constexpr int kManyOut = 7;
}  // namespace

// Trump is tried before the other suits, so a hand with both a trump ace and a plain ace leads the
// trump one.
int PinochleAI::SimpleLead() {
    int t = HighestOf(Trump());
    if (IsAce(t))
        return t;
    int c = HighestOf(0);
    if (IsAce(c))
        return c;
    return LowestOf(0);
}

// The trick holds only the led card here, so the choice needs no check for a ruff: the cheapest
// card above it goes down, or the lowest of the suit when nothing beats it.
int PinochleAI::SimpleSecond() {
    int h = st_.HighestInTrick(leadSuit_);
    if (leadCount_ > 0) {
        int c = LowestAbove(leadSuit_, h);
        return c >= 0 ? c : LowestOf(leadSuit_);
    }
    if (trumpCount_ > 0)
        return LowestOf(Trump());
    return LowestOf(0);
}

// Plays the top of the led suit without looking at who is winning, even when the partner already
// is.
int PinochleAI::SimpleThird() {
    if (leadCount_ > 0)
        return HighestOf(leadSuit_);
    if (trumpCount_ > 0)
        return LowestOf(Trump());
    return LowestOf(0);
}

// Differs from SimpleThird only when void in the led suit, where it spends the highest trump
// rather than the lowest.
int PinochleAI::SimpleFourth() {
    if (leadCount_ > 0)
        return HighestOf(leadSuit_);
    if (trumpCount_ > 0)
        return HighestOf(Trump());
    return LowestOf(0);
}

int PinochleAI::CheapWin() {
    int h = st_.HighestInTrick(leadSuit_);
    if (leadCount_ > 0) {
        // Once a plain lead has been ruffed, no card of the led suit can take the trick, so none
        // is spent on trying.
        if (!st_.TrickTrumped()) {
            int c = LowestAbove(leadSuit_, h);
            if (c >= 0)
                return c;
        }
    } else if (trumpCount_ > 0 && st_.TrickTrumped()) {
        // Only a trick that is already trumped is contested here. Against a queen of trump, a hand
        // with jack, king and ace plays the king. Void in the led suit with no trump in the trick
        // yet, the choice is left to Fallback.
        int c = LowestAbove(Trump(), st_.HighestInTrick(Trump()));
        if (c >= 0)
            return c;
    }
    return Fallback();
}

// Three situations are told apart when following suit: the partner is losing (win cheaply),
// winning with an ace (add points), or winning with less (raise the card that the last player must
// beat).
int PinochleAI::PartnerThird() {
    int h = st_.HighestInTrick(leadSuit_);
    int win = WinningCard();
    bool partnerWins = PartnerWins();
    if (leadCount_ > 0) {
        if (!partnerWins) {
            if (!st_.TrickTrumped()) {
                int c = LowestAbove(leadSuit_, h);
                if (c >= 0)
                    return c;
            }
        } else if (IsAce(win)) {
            // The lowest counter is asked for, so an ace comes back only when the suit holds no
            // lower counter. In that case it is held back and Fallback chooses.
            int c = LowestCounterAbove(leadSuit_, 0);
            if (c >= 0 && !IsAce(c))
                return c;
        } else {
            int c = HighestOf(leadSuit_);
            if (IsAce(c))
                return c;
            // Without the ace, the cheapest card over the partner's is used, so that the last
            // player needs a higher one to win.
            c = LowestAbove(leadSuit_, PowerOf(win));
            if (c >= 0)
                return c;
        }
        return Fallback();
    }
    if (trumpCount_ > 0) {
        if (partnerWins)
            return LowestOf(Trump());
        int led = st_.seats[st_.leader].played;
        // Overtrumping is done only when there are points in the winning trump or in the led card.
        // A nine ruffed with a jack gets just the lowest trump; a king ruffed with a jack is
        // overtrumped if possible.
        if (st_.IsTrump(win) && (IsCounter(win) || IsCounter(led))) {
            int c = LowestAbove(Trump(), PowerOf(win));
            if (c >= 0)
                return c;
        }
        return LowestOf(Trump());
    }
    // With neither the led suit nor trump this hand cannot win, so points are given away only
    // under a partner's ace.
    if (partnerWins && IsAce(win)) {
        int c = LowestCounterAbove(0, 0);
        if (c >= 0 && !IsAce(c))
            return c;
    }
    return LowestOf(0);
}

// Nobody plays after this seat, so a card that beats the trick now is sure to take it. That is why
// counters are preferred as winners here, while the earlier seats look for the cheapest winner.
int PinochleAI::PartnerFourth() {
    int h = st_.HighestInTrick(leadSuit_);
    int win = WinningCard();
    bool partnerWins = PartnerWins();
    int t = Trump();
    // A counter thrown on the partner's trick: not an ace, unless the ace's
    // suit is no longer worth keeping (and, under a trump, not of trump).
    auto throwable = [&](int c, bool notTrump) {
        if (c < 0)
            return false;
        if (!IsAce(c))
            return true;
        // With kManyOut at 7, an ace whose suit is safe from a ruff is kept while 7 or more of the
        // suit are out and may be thrown at 6. If the suit can be ruffed, the count does not
        // matter.
        return (!notTrump || SuitOf(c) != t) && (!SafeFromRuff(SuitOf(c)) || OutCount(SuitOf(c)) < kManyOut);
    };
    if (leadCount_ > 0) {
        if (!partnerWins) {
            if (leadSuit_ == t || st_.IsTrump(win)) {
                // If the winning trump is a ruff, cards of the led suit are useless and Fallback
                // decides. If trump itself was led, a higher trump can still win.
                if (!st_.TrickTrumped()) {
                    int c = LowestAbove(leadSuit_, h);
                    if (c >= 0)
                        return c;
                }
            } else {
                // The opponent's winner is of the led suit: a winning counter is tried first, then
                // the cheapest winner of any rank.
                int c = LowestCounterAbove(leadSuit_, PowerOf(win));
                if (c < 0)
                    c = LowestAbove(leadSuit_, PowerOf(win));
                if (c >= 0)
                    return c;
            }
        } else if (st_.IsTrump(win)) {
            if (leadSuit_ == t) {
                int c = LowestCounterAbove(leadSuit_, h);
                if (c < 0)
                    c = LowestAbove(leadSuit_, h);
                if (c >= 0)
                    return c;
            }
            // Reached when the partner ruffed, or when trump was led and nothing here goes higher.
            // The true argument keeps an ace of trump from being thrown on a trick the side
            // already has.
            int c = LowestCounterAbove(leadSuit_, 0);
            if (throwable(c, true))
                return c;
        } else {
            int c = LowestCounterAbove(leadSuit_, PowerOf(win));
            if (c < 0)
                c = LowestAbove(leadSuit_, PowerOf(win));
            if (c >= 0)
                return c;
            // Nothing here beats the partner's card, so the remaining use of the suit is to add a
            // counter to the trick.
            c = LowestCounterAbove(leadSuit_, 0);
            if (throwable(c, false))
                return c;
        }
        return Fallback();
    }
    if (trumpCount_ > 0) {
        // Goes over a winning trump no matter whose it is; partnerWins is not consulted in this
        // branch.
        if (st_.IsTrump(win)) {
            int c = LowestAbove(t, PowerOf(win));
            if (c >= 0)
                return c;
        }
        return LowestOf(t);
    }
    if (partnerWins) {
        int c = LowestCounterAbove(0, 0);
        if (throwable(c, false))
            return c;
    }
    return LowestOf(0);
}

// The steps form a ladder: the first that finds a card returns it, so their order is the priority.
// Each message is logged before its step is tried, which makes the last one logged the step that
// made the choice.
int PinochleAI::ExpertLead() {
    int t = Trump();
    int own = trumpCount_;
    int trumpsOut = OutCount(t);
    int topTrump = HighestOut(t);
    int partner = PartnerSeat(), left = LeftSeat();

    Log("ai: 0) If you have a high trump and majority of trumps, play it\n");
    // Strictly more than half is needed: 4 own trumps against a count of 7 pass (8 > 7), against 8
    // they do not. The high trump is then led only while the opponents may still have trumps to
    // lose.
    if (2 * own > trumpsOut) {
        int c = HighestOf(t);
        if (c >= 0 && PowerOf(c) == PowerOf(topTrump) && !OpponentsOutOf(t))
            return c;
    }
    Log("ai: 1) If you have a lone high trump, play it\n");
    if (own == 1) {
        int c = HighestOf(t);
        // The own card and the copies the partner has shown must leave at least one more out. With
        // 2 out and none shown, 0 + 1 < 2 leads it; if the partner has shown one, 1 + 1 < 2 fails.
        if (c >= 0 && PowerOf(c) == PowerOf(topTrump) &&
            Shown(partner, PowerOf(c), t) + 1 < OutCount(PowerOf(c), t))
            return c;
    }
    Log("ai: 2) Win with a lone non-trump ACE\n");
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        if (suit == t)
            continue;
        int c = HighestOf(suit);
        // Playing a single ace also leaves the hand void in that suit, so later leads of it can be
        // ruffed.
        if (IsAce(c) && suitCounts_[suit] == 1 && SafeFromRuff(suit))
            return c;
    }
    Log("ai: 2b) Win with a high non-trump\n");
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        if (suit == t)
            continue;
        int c = HighestOf(suit);
        int top = HighestOut(suit);
        // Equal power is enough: the card need not be the last of its rank, only unbeaten by a
        // higher one.
        if (c >= 0 && PowerOf(c) == PowerOf(top) && SafeFromRuff(suit))
            return c;
    }
    Log("ai: 3) Try to pass lead to partner\n");
    Log("ai: ..play a non-trump suit that opponents don't have and can't trump\n");
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        // The lowest card serves just as a test that the suit is held; the card led is the
        // highest.
        int low = st_.Lowest(m_, suit);
        if (low >= 0 && suit != t && OpponentsOutOf(suit) && SafeFromRuff(suit))
            return HighestOf(suit);
    }
    Log("ai: Play a suit that partner should win\n");
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        if (suit == t || suitCounts_[suit] == 0)
            continue;
        int top = HighestOut(suit);
        int mine = st_.Highest(m_, suit);
        // The suit is passed over unless the partner has shown its top card and this hand's own
        // best is lower, since otherwise the trick would not go to the partner.
        if (top < 0 || !PartnerShows(top) || PowerOf(mine) >= PowerOf(top))
            continue;
        // The left seat plays before the partner, so it must be unable to reach the partner's
        // card. A counter is then led for the partner to collect; a suit without one is skipped.
        if (HighestPossible(left, suit) < PowerOf(top) && SafeFromRuff(suit)) {
            int c = LowestCounterAbove(suit, 0);
            if (c >= 0)
                return c;
        }
    }
    Log("ai: Play a card/suit that your partner is void in so that he can trump\n");
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        // The partner must be void in the suit but not in trump, otherwise there is no ruff to
        // play for.
        if (suit == t || suitCounts_[suit] == 0 || !SafeFromRuff(suit) || !Void(partner, suit) || Void(partner, t))
            continue;
        int c = LowestCounterAbove(suit, 0);
        // The order is king, queen, then any other counter. Holding ten and queen, the lowest
        // counter is the ten, so the queen goes; holding the ten alone, the ten goes.
        if (c >= 0 && st_.cards[c].rank == KING)
            return c;
        int q = HighestNonCounter(suit);
        if (q >= 0 && st_.cards[q].rank == QUEEN)
            return q;
        if (c >= 0)
            return c;
    }
    Log("ai: Play a trump suit that opponent should win, but avoid 2 for 1\n");
    if (own > 0 && topTrump >= 0 && PartnerShows(topTrump)) {
        int mine = st_.Highest(m_, t);
        // OpponentsHold matters because without opposing trumps the lead would draw only from this
        // hand and the partner's.
        if (PowerOf(mine) < PowerOf(topTrump) && HighestPossible(left, t) < PowerOf(topTrump) && OpponentsHold(t)) {
            int q = HighestNonCounter(t);
            if (q >= 0 && st_.cards[q].rank == QUEEN)
                return q;
            int c = LowestCounterAbove(t, 0);
            if (c >= 0)
                return c;
        }
    }
    Log("ai: 4) Play the highest non-counter trump to force out opponents trumps\n");
    // Looser than step 0, since exactly half is enough: 4 own trumps against 8 pass here. Step 7
    // repeats the lead without any count.
    if (ForceTrumps() && 2 * own >= trumpsOut) {
        int c = HighestNonCounter(t);
        if (c >= 0)
            return c;
    }
    Log("ai: 5) play the highest non-counter non-trump\n");
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        if (suit == t)
            continue;
        int c = HighestNonCounter(suit);
        // The partner must possibly hold a card at least as high as anything the right seat, which
        // plays last, may have.
        if (c >= 0 && st_.cards[c].rank == QUEEN && HighestPossible(partner, suit) >= HighestPossible(RightSeat(), suit) &&
            SafeFromRuff(suit))
            return c;
    }
    Log("ai: 6) Try to become void in a suit\n");
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        // Being void pays only with trumps to ruff with: 2 own trumps allow it up to a count of 7,
        // but not at 8. With none, the test always skips the suit.
        if (suit == t || suitCounts_[suit] != 1 || trumpsOut >= 4 * own)
            continue;
        int c = HighestNonCounter(suit);
        if (c >= 0)
            return c;
    }
    Log("ai: 7) Play the highest non-counter trump to force out opponents trumps\n");
    if (ForceTrumps()) {
        int c = HighestNonCounter(t);
        if (c >= 0)
            return c;
    }
    Log("ai: 8) Play a winning trump, but only if opponents have trumps (avoid 2 for 1)\n");
    {
        int c = HighestOf(t);
        // If no opponent is known to hold trump, it is still led when they are not known to be out
        // and the partner has none to lose.
        if (c >= 0 && PowerOf(c) == PowerOf(topTrump) &&
            (OpponentsHold(t) || (!OpponentsOutOf(t) && Void(partner, t))))
            return c;
    }
    Log("ai: 9) play a low non-trump to force trumps out of opponents\n");
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        int c = st_.Lowest(m_, suit);
        // The ruff test is turned round here: a suit that can be ruffed is wanted, with a card
        // that gives no points away.
        if (c >= 0 && suit != t && !SafeFromRuff(suit) && !IsCounter(c))
            return c;
    }
    Log("ai: 10) Instead play the lowest non-trump suit\n");
    {
        int c = LowestNonTrump();
        if (c >= 0)
            return c;
    }
    Log("ai: 11) else play the lowest card\n");
    return LowestOf(0);
}

int PinochleAI::ExpertSecond() {
    int lead = leadSuit_;
    int h = st_.HighestInTrick(lead);
    int partner = PartnerSeat(), left = LeftSeat();
    int t = Trump();
    bool leftCannot = LeftCannotRuff(lead);
    bool partnerRuffs = Void(partner, lead) && Shown(partner, t) > 0;
    int top = HighestOut(lead);
    // The partner is counted on for the trick only if it has shown the top card, that card beats
    // the lead, and the left seat can neither ruff nor match it.
    bool partnerTops = top >= 0 && h < PowerOf(top) && leftCannot && PartnerShows(top) &&
                       HighestPossible(left, lead) < PowerOf(top);
    if (leadCount_ > 0) {
        int above = LowestAbove(lead, h);
        if (above >= 0) {
            // With no ruff to come from the left, the top card is worth playing. Failing that, if
            // the partner will ruff, a counter that beats the lead is preferred; otherwise the
            // cheapest winner is enough.
            if (leftCannot) {
                int c = HighestOf(lead);
                if (top < 0 || PowerOf(c) >= PowerOf(top))
                    return c;
                if (partnerRuffs) {
                    int k = LowestCounterAbove(lead, h);
                    if (k >= 0)
                        return k;
                }
            }
            return above;
        }
        if (partnerTops || (partnerRuffs && lead != t && leftCannot)) {
            int c = LowestCounterAbove(lead, 0);
            return c >= 0 ? c : LowestOf(lead);
        }
        return LowestOf(lead);
    }
    if (trumpCount_ > 0) {
        // If the left seat may ruff as well, only the top trump is sure not to be overtrumped. Any
        // lesser holding gives just its lowest.
        if (!leftCannot) {
            int c = HighestOf(t);
            int topTrump = HighestOut(t);
            if (c >= 0 && PowerOf(c) >= PowerOf(topTrump))
                return c;
        }
        return LowestOf(t);
    }
    if (partnerTops || (leftCannot && partnerRuffs)) {
        int c = LowestCounterAbove(0, 0);
        if (c >= 0)
            return c;
    }
    return LowestOf(0);
}

int PinochleAI::ExpertThird() {
    int lead = leadSuit_;
    int h = st_.HighestInTrick(lead);
    int t = Trump();
    int win = WinningCard();
    bool partnerWins = PartnerWins();
    bool leftCannot = LeftCannotRuff(lead);
    int top = HighestOut(lead);
    if (leadCount_ > 0) {
        Log("ai: %s has cards in lead suit\n", Name(m_));
        if (!partnerWins) {
            Log("ai: %s believes partner is losing\n", Name(m_));
            int above = LowestAbove(lead, h);
            // The top card is risked only if the last player cannot ruff; otherwise the cheapest
            // winner limits the loss.
            if (above >= 0 && !st_.TrickTrumped()) {
                int c = HighestOf(lead);
                if ((top < 0 || PowerOf(c) >= PowerOf(top)) && leftCannot)
                    return c;
                return above;
            }
        } else {
            Log("ai: %s believes partner is winning\n", Name(m_));
            if (top < 0 || PowerOf(win) >= PowerOf(top)) {
                Log("ai: %s: trying to throw a point to my partner\n", Name(m_));
                if (leftCannot) {
                    int c = LowestCounterAbove(lead, 0);
                    // An ace is given up only outside trump, with fewer than 7 of its suit out and
                    // no ruff to fear. A lower counter needs none of this, as the partner's card
                    // is already the top one.
                    if (c >= 0 && (!IsAce(c) || (SuitOf(c) != t && OutCount(SuitOf(c)) < kManyOut && SafeFromRuff(SuitOf(c)))))
                        return c;
                }
            } else {
                int c = HighestOf(lead);
                // A higher card than the partner's is still out, so the last player might hold it;
                // this hand's top card closes that chance.
                if (st_.Beats(c, win) && PowerOf(c) >= PowerOf(top) && leftCannot)
                    return c;
                c = LowestAbove(lead, PowerOf(win));
                if (c >= 0)
                    return c;
            }
        }
        return Fallback();
    }
    if (trumpCount_ > 0) {
        int topTrump = HighestOut(t);
        int high = HighestOf(t);
        bool topOfTrump = high >= 0 && PowerOf(high) >= PowerOf(topTrump);
        if (!partnerWins && st_.IsTrump(win) && PowerOf(high) > PowerOf(win)) {
            // The last player may ruff too, so a cheap overtrump could be beaten in turn; the top
            // trump cannot.
            if (!leftCannot && topOfTrump)
                return high;
            int c = LowestAbove(t, PowerOf(win));
            if (c >= 0)
                return c;
        } else if (!leftCannot && topOfTrump) {
            return high;
        }
        return Fallback();
    }
    if (partnerWins && win >= 0 && leftCannot) {
        int suit = SuitOf(win);
        int best = HighestOut(suit);
        // The partner's card counts as holding if nothing higher of its suit is out, or if the
        // last player cannot have anything higher. Only then is a counter added.
        if (best < 0 || PowerOf(win) >= PowerOf(best) || HighestPossible(LeftSeat(), suit) <= PowerOf(win)) {
            int c = LowestCounterAbove(0, 0);
            if (c >= 0)
                return c;
        }
    }
    return LowestOf(0);
}

// Reads the leadSuit_ of the current trick. With trump led the two tests contradict each other, so
// the answer is false.
bool PinochleAI::CanRuff(int seat) const { return !Void(seat, Trump()) && Void(seat, leadSuit_); }

int PinochleAI::SoloLead() {
    int t = Trump();
    int topTrump = HighestOut(t);
    bool someoneHasTrump = false;
    for (int s = 0; s < st_.SeatCount(); ++s)
        if (s != m_ && !Void(s, t))
            someoneHasTrump = true;
    int c = HighestOf(t);
    // The top trump is led only to draw trumps from others; once all the other seats are void in
    // trump it is saved.
    if (c >= 0 && PowerOf(c) >= PowerOf(topTrump) && someoneHasTrump)
        return c;
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        if (suit == t)
            continue;
        int high = HighestOf(suit);
        int top = HighestOut(suit);
        if (high < 0 || PowerOf(high) < PowerOf(top))
            continue;
        bool safe = true;
        // One seat that is void in the suit but not in trump spoils the lead. A seat that still
        // follows, or has no trump, does no harm.
        for (int s = 0; s < st_.SeatCount(); ++s)
            if (s != m_ && !(Void(s, t) || !Void(s, suit)))
                safe = false;
        if (safe)
            return high;
    }
    c = LowestNonTrump();
    return c >= 0 ? c : LowestOf(0);
}

int PinochleAI::SoloSecond() {
    int lead = leadSuit_, t = Trump();
    int h = st_.HighestInTrick(lead);
    int third = st_.NextSeat(m_), fourth = st_.NextSeat(third);
    // Both remaining seats are opponents in the solo game, so a possible ruff from either counts.
    bool laterRuff = CanRuff(third) || CanRuff(fourth);
    if (leadCount_ > 0) {
        int above = LowestAbove(lead, h);
        if (above >= 0) {
            int c = HighestOf(lead);
            int top = HighestOut(lead);
            if ((top < 0 || PowerOf(c) >= PowerOf(top)) && !laterRuff)
                return c;
            return above;
        }
    } else if (trumpCount_ > 0) {
        // An expected ruff has opposite effects: in the led suit it saves the top card, while here
        // it calls for the top trump.
        if (laterRuff) {
            int c = HighestOf(t);
            if (c >= 0 && PowerOf(c) >= PowerOf(HighestOut(t)))
                return c;
        }
        return LowestOf(t);
    }
    return Fallback();
}

int PinochleAI::SoloThird() {
    int lead = leadSuit_, t = Trump();
    int h = st_.HighestInTrick(lead);
    bool lastRuffs = CanRuff(st_.NextSeat(m_));
    if (leadCount_ > 0) {
        int above = LowestAbove(lead, h);
        if (!st_.TrickTrumped() && above >= 0) {
            int c = HighestOf(lead);
            int top = HighestOut(lead);
            if ((top < 0 || PowerOf(c) >= PowerOf(top)) && !lastRuffs)
                return c;
            return above;
        }
    } else if (trumpCount_ > 0) {
        int inTrick = st_.HighestInTrick(t);
        int topTrump = HighestOut(t);
        int high = HighestOf(t);
        // A trump already in the trick must be beaten: with the top trump if the last player may
        // ruff too, otherwise with the cheapest that does it.
        if (st_.TrickTrumped() && PowerOf(high) > inTrick) {
            if (lastRuffs && PowerOf(high) >= PowerOf(topTrump))
                return high;
            int c = LowestAbove(t, inTrick);
            if (c >= 0)
                return c;
        } else if (lastRuffs && high >= 0 && PowerOf(high) >= PowerOf(topTrump)) {
            return high;
        }
    }
    // Also reached when void in the led suit with trumps in hand, if the trick is not ruffed and
    // no ruff is expected.
    return Fallback();
}

}  // namespace pinochle
