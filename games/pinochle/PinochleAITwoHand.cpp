// The computer player's Two-Hand routines: in the stock phase it keeps the
// cards of its melds (and of melds it may still complete) and throws the
// others; in the final phase it plays against the other hand, which it
// reads, with a look at the last two cards.
#include "games/pinochle/PinochleAI.h"

#include <initializer_list>

#include "games/pinochle/PinochleMelds.h"

namespace pinochle {

namespace {
// This is on the PowerOf scale and is compared with the led card in ExpertKeeperFollow, so the two
// must change together.
constexpr int kTenPower = 5;
}  // namespace

// ---- terms -----------------------------------------------------------------------------

bool PinochleAI::SureWinner(int card) const {
    // Reads the opponent's actual hand rather than an estimate. A missing card (-1) is never a
    // winner, so callers can pass a search result straight in.
    if (card < 0)
        return false;
    int opp = Opponent(), suit = SuitOf(card);
    const PinSeat& o = st_.seats[opp];
    bool holdsSuit = false, holdsTrump = false;
    for (int i = 0; i < o.count; ++i) {
        int c = o.hand[i];
        if (SuitOf(c) == suit) {
            holdsSuit = true;
            if (PowerOf(c) > PowerOf(card))
                return false;
        }
        holdsTrump = holdsTrump || SuitOf(c) == Trump();
    }
    // With no higher card of the suit found, only a ruff can beat the card. That needs an opponent
    // who has trump and lacks the suit, and counts on suit being followed when held. A card of
    // equal power does not spoil the result.
    return holdsSuit || suit == Trump() || !holdsTrump;
}

bool PinochleAI::OpponentCanWin(int suit) const {
    int opp = Opponent();
    if (st_.CountInSuit(opp, suit) > 0) {
        int mine = st_.Highest(m_, suit), theirs = st_.Highest(opp, suit);
        return PowerOf(mine) < PowerOf(theirs);
    }
    // When the opponent lacks the suit, the longer trump holding decides: 2 own trumps against 3
    // give true, 2 against 2 give false.
    return st_.CountInSuit(m_, Trump()) < st_.CountInSuit(opp, Trump());
}

// Cards of two different plain suits do not outrank each other either way, so false does not mean
// that y beats x.
bool PinochleAI::Outranks(int x, int y) const {
    if (x < 0 || y < 0)
        return false;
    if (st_.IsTrump(x) && !st_.IsTrump(y))
        return true;
    return SuitOf(x) == SuitOf(y) && PowerOf(x) > PowerOf(y);
}

int PinochleAI::LowestLosingLead() {
    int best = -1;
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        int high = st_.Highest(m_, suit);
        // A suit whose best card is sure to win is left whole, so that its small cards are not
        // taken from under that winner. If every held suit is like that, the result is -1.
        if (high < 0 || SureWinner(high))
            continue;
        int low = st_.Lowest(m_, suit);
        if (best < 0 || PowerOf(low) < PowerOf(best))
            best = low;
    }
    return best;
}

int PinochleAI::LastTwoChoice() {
    const PinSeat& me = st_.seats[m_];
    const PinSeat& o = st_.seats[Opponent()];
    if (me.count != 2 || o.count != 2)
        return -1;
    int a = me.hand[0], b = me.hand[1], o1 = o.hand[0], o2 = o.hand[1];
    // With two sure winners the order does not matter, so -1 hands the choice back to DuelLead.
    if (SureWinner(a) && SureWinner(b))
        return -1;
    int t = Trump();
    for (int pick = 0; pick < 2; ++pick) {
        // x is the card to lead now and y the one kept for the last trick. x may well lose: what
        // is tested is whether y beats the card the opponent will have left.
        int x = pick == 0 ? a : b, y = pick == 0 ? b : a;
        int s = SuitOf(x);
        bool s1 = SuitOf(o1) == s, s2 = SuitOf(o2) == s;
        bool t1 = SuitOf(o1) == t, t2 = SuitOf(o2) == t;
        bool lead = false;
        // Only one of the opponent's cards follows x, so the other is known to remain. Leading the
        // nine of hearts with the ace of clubs kept, against ace of hearts and king of clubs,
        // leaves the king to fall to the ace.
        if (s1 && !s2)
            lead = Outranks(y, o2);
        else if (s2 && !s1)
            lead = Outranks(y, o1);
        else if (s1 && s2)
            lead = !SureWinner(x) && Outranks(y, o1) && Outranks(y, o2);
        else if (t1 && !t2)
            lead = Outranks(y, o2);
        else if (t2 && !t1)
            lead = Outranks(y, o1);
        else if (t1 && t2)
            lead = Outranks(y, o1) && Outranks(y, o2);
        if (lead)
            return x;
    }
    return -1;
}

// ---- keep marks ------------------------------------------------------------------------

void PinochleAI::ClearKeeps() {
    // Clears the whole deck, not just this hand. The two marking methods only ever set keep, so
    // old marks last until this runs.
    for (int i = 0; i < st_.deckSize; ++i)
        st_.cards[i].keep = 0;
}

// Marks the cards of every meld found, but returns the value of the first one, not a sum: a run
// with a spare royal marriage gives 150. The callers only test whether the result is zero.
int PinochleAI::MarkMeldCards() {
    int t = Trump();
    // The whole hand is selected for the tests and deselected at the end, so an earlier selection
    // is lost and a return added in between would leave the hand selected.
    st_.SetAllSelected(m_, true);
    MeldTests tests{st_, m_, false};
    int result = 0;
    auto found = [&result](int value) {
        if (!result)
            result = value;
    };
    auto keep = [&](int card) {
        if (card >= 0)
            st_.cards[card].keep = 1;
    };
    if (tests.HasRun()) {
        for (int rank : {ACE, TEN, KING, QUEEN, JACK})
            keep(st_.FindUnmarked(m_, rank, t, MARK_SEQUENCE));
        found(150);
    } else if (st_.FindUnmarked(m_, ACE, t, MARK_SEQUENCE) >= 0 && st_.FindUnmarked(m_, TEN, t, MARK_SEQUENCE) >= 0 &&
               st_.FindUnmarked(m_, JACK, t, MARK_SEQUENCE) >= 0 && st_.FindCard(m_, KING, t) >= 0 &&
               st_.FindCard(m_, QUEEN, t) >= 0) {
        // Ace, ten and jack must be free of a sequence mark, while the king and queen may already
        // belong to a marriage. The 110 is the run's 150 less the marriage's 40.
        for (int rank : {ACE, TEN, JACK})
            keep(st_.FindUnmarked(m_, rank, t, MARK_SEQUENCE));
        keep(st_.FindCard(m_, KING, t));
        keep(st_.FindCard(m_, QUEEN, t));
        found(110);
    }
    if (tests.HasRoyalMarriage()) {
        keep(st_.FindUnmarked(m_, KING, t, MARK_SEQUENCE));
        keep(st_.FindUnmarked(m_, QUEEN, t, MARK_SEQUENCE));
        found(40);
    }
    // The two tables are paired by index and run from the dearest meld down, which matters because
    // found keeps the first value.
    static const int kRanks[4] = {ACE, KING, QUEEN, JACK};
    static const int kValues[4] = {100, 80, 60, 40};
    for (int a = 0; a < 4; ++a)
        if (tests.HasAround(kRanks[a])) {
            // Each class of meld looks at its own mark, so a king already used in a marriage can
            // still count for a group of kings.
            for (int suit = DIAMONDS; suit <= SPADES; ++suit)
                keep(st_.FindUnmarked(m_, kRanks[a], suit, MARK_GROUP));
            found(kValues[a]);
        }
    if (tests.HasPinochle()) {
        keep(st_.FindUnmarked(m_, QUEEN, SPADES, MARK_SPECIAL));
        keep(st_.FindUnmarked(m_, JACK, DIAMONDS, MARK_SPECIAL));
        found(40);
    }
    for (int suit = DIAMONDS; suit <= SPADES; ++suit)
        if (suit != t && tests.HasMarriage(suit)) {
            keep(st_.FindUnmarked(m_, KING, suit, MARK_SEQUENCE));
            keep(st_.FindUnmarked(m_, QUEEN, suit, MARK_SEQUENCE));
            found(20);
        }
    if (st_.FindUnmarked(m_, NINE, t, MARK_SPECIAL) >= 0) {
        const PinSeat& s = st_.seats[m_];
        // FindUnmarked gives a single card, so the hand is walked to keep both nines of trump if
        // both are free.
        for (int i = 0; i < s.count; ++i) {
            PinCard& c = st_.cards[s.hand[i]];
            if (c.rank == NINE && c.suit == t && !c.special)
                c.keep = 1;
        }
        found(10);
    }
    st_.SetAllSelected(m_, false);
    return result;
}

// Run after MarkMeldCards, since the check for a throwaway card below depends on the marks already
// set.
void PinochleAI::MarkPotentialMelds() {
    int t = Trump(), opp = Opponent();
    // A card counts as reachable if it is free in this hand, in the opponent's hand outside any
    // meld, or still in the deck. One lying in an opponent's meld is out of reach.
    auto reachable = [&](int rank, int suit, int kind) {
        if (st_.FindUnmarked(m_, rank, suit, kind) >= 0)
            return true;
        const PinSeat& o = st_.seats[opp];
        for (int i = 0; i < o.count; ++i) {
            const PinCard& c = st_.cards[o.hand[i]];
            if (c.rank == rank && c.suit == suit && c.meldNumber == 0)
                return true;
        }
        return st_.DeckContains(rank, suit);
    };
    auto keep = [&](int card) {
        if (card >= 0)
            st_.cards[card].keep = 1;
    };
    if (reachable(QUEEN, SPADES, MARK_SPECIAL) && reachable(JACK, DIAMONDS, MARK_SPECIAL)) {
        const PinSeat& s = st_.seats[m_];
        for (int i = 0; i < s.count; ++i) {
            PinCard& c = st_.cards[s.hand[i]];
            if ((c.Is(QUEEN, SPADES) || c.Is(JACK, DIAMONDS)) && !c.special)
                c.keep = 1;
        }
    }
    bool run = true;
    for (int rank : {ACE, TEN, KING, QUEEN, JACK})
        run = run && reachable(rank, t, MARK_SEQUENCE);
    // Some of the five may be reachable only elsewhere; for those the search gives -1, which keep
    // ignores.
    if (run)
        for (int rank : {ACE, TEN, KING, QUEEN, JACK})
            keep(st_.FindUnmarked(m_, rank, t, MARK_SEQUENCE));
    // Possible arounds and marriages are kept only if some nine, ten or jack is free to throw.
    // Otherwise marking stops here, so that queens, kings and aces are not all locked up too.
    bool throwaway = false;
    for (int rank : {NINE, TEN, JACK})
        for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
            int c = st_.FindCard(m_, rank, suit);
            throwaway = throwaway || (c >= 0 && !st_.cards[c].keep);
        }
    if (!throwaway)
        return;
    for (int rank : {QUEEN, KING, ACE}) {
        bool around = true;
        for (int suit = DIAMONDS; suit <= SPADES; ++suit)
            around = around && reachable(rank, suit, MARK_GROUP);
        if (around)
            for (int suit = DIAMONDS; suit <= SPADES; ++suit)
                keep(st_.FindUnmarked(m_, rank, suit, MARK_GROUP));
    }
    for (int suit = DIAMONDS; suit <= SPADES; ++suit)
        if (reachable(KING, suit, MARK_SEQUENCE) && reachable(QUEEN, suit, MARK_SEQUENCE)) {
            keep(st_.FindUnmarked(m_, KING, suit, MARK_SEQUENCE));
            keep(st_.FindUnmarked(m_, QUEEN, suit, MARK_SEQUENCE));
        }
}

// ---- the stock phase -------------------------------------------------------------------

int PinochleAI::KeeperLead() {
    MarkMeldCards();
    return LowestUnkept(0);
}

int PinochleAI::KeeperFollow() {
    MarkMeldCards();
    int led = st_.seats[st_.leader].played;
    int lead = SuitOf(led), t = Trump();
    if (st_.CountInSuit(m_, lead) > 0) {
        // Holding the led suit does not bind the choice to it: if no unkept card of it beats the
        // lead, a spare trump is used.
        int c = LowestUnkeptAbove(lead, PowerOf(led));
        if (c < 0 && st_.CountInSuit(m_, t) > 0)
            c = LowestUnkept(t);
        return c;
    }
    if (st_.CountInSuit(m_, t) > 0)
        return LowestUnkept(t);
    return LowestUnkept(0);
}

int PinochleAI::ExpertKeeperLead() {
    int m = MarkMeldCards();
    int t = Trump();
    if (st_.trickNumber == 12) {
        int high = st_.Highest(m_, t);
        int theirs = st_.Highest(Opponent(), t);
        // The last stock trick is fought for with the top trump only if a meld was found and the
        // trump is not part of one.
        if (high >= 0 && !st_.cards[high].keep && PowerOf(high) >= PowerOf(theirs) && m != 0)
            return high;
        return LowestOf(0);
    }
    // From trick 9 on only complete melds are protected, which frees the cards of those merely
    // hoped for.
    if (st_.trickNumber < 9)
        MarkPotentialMelds();
    int c = LowestUnkeptInLongestSuit();
    // The first choice is given up if it is a counter, or a trump while there is no meld to show.
    // It can still come back through the last search if there is nothing else to throw.
    if (c < 0 || (st_.IsTrump(c) && m == 0) || IsCounter(c))
        c = LowestUnkeptNonTrump();
    if (c < 0)
        c = LowestUnkept(0);
    return c;
}

int PinochleAI::ExpertKeeperFollow() {
    int m = MarkMeldCards();
    if (st_.trickNumber < 9)
        MarkPotentialMelds();
    int x = st_.seats[st_.leader].played;
    int lead = SuitOf(x), t = Trump();
    bool last = st_.trickNumber == 12;
    int c = -1;
    // With no meld to show and no points led, the trick is worth little: a plain card below an ace
    // may take it, or a nine or jack is thrown.
    if (m == 0 && !IsCounter(x) && !last) {
        int above = LowestUnkeptAbove(lead, PowerOf(x));
        if (above >= 0 && !st_.IsTrump(above) && !IsAce(above))
            return above;
        int low = LowestUnkeptNonTrump();
        if (low >= 0 && (st_.cards[low].rank == NINE || st_.cards[low].rank == JACK))
            return low;
    }
    if (st_.CountInSuit(m_, lead) > 0) {
        c = LowestUnkeptAbove(lead, PowerOf(x));
        // The check that trump was not led matters: the search above has then already failed among
        // the trumps, and a lower one would be wasted.
        if (c < 0 && st_.CountInSuit(m_, t) > 0 && lead != t)
            c = LowestUnkept(t);
        // In the last stock trick even a card kept for a meld may be spent to win.
        if (c < 0 && last)
            c = LowestAbove(lead, PowerOf(x));
        if (IsAce(c) && !last && (m == 0 || st_.IsTrump(c)))
            c = LowestUnkeptNonTrump();
    } else if (st_.CountInSuit(m_, t) > 0) {
        c = LowestUnkept(t);
        if (IsAce(c) && (!last || m == 0)) {
            c = LowestUnkeptNonTrump();
            if (c < 0)
                c = LowestUnkept(0);
        } else if (c >= 0 && (PowerOf(x) < kTenPower || m == 0)) {
            // A trump below the ace is spent only with a meld to show and a led card of power 5 or
            // more; at power 4 a plain card is thrown instead.
            c = LowestUnkeptNonTrump();
            if (c < 0)
                c = LowestUnkept(0);
        }
    } else {
        c = LowestUnkept(0);
    }
    // The searches widen step by step, and the last one ignores the marks, so a hand made up
    // wholly of kept cards still gives a card.
    if (c < 0)
        c = LowestUnkeptNonTrump();
    if (c < 0)
        c = LowestUnkept(0);
    if (c < 0)
        c = LowestOf(0);
    return c;
}

// ---- the final phase -------------------------------------------------------------------

int PinochleAI::DuelLead() {
    int t = Trump(), opp = Opponent();
    if (st_.seats[m_].count == 2) {
        int c = LastTwoChoice();
        if (c >= 0)
            return c;
    }
    bool oppTrump = st_.CountInSuit(opp, t) > 0;
    // Sure trumps go before the plain winners, because each one pulls a trump that could later
    // ruff them.
    if (oppTrump) {
        int c = st_.Highest(m_, t);
        if (c >= 0 && SureWinner(c))
            return c;
    }
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        if (suit == t)
            continue;
        int c = st_.Highest(m_, suit);
        if (c >= 0 && SureWinner(c))
            return c;
    }
    if (oppTrump) {
        int best = -1;
        for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
            // A suit the opponent lacks draws out a trump, at the price of a low card that is not
            // an ace. Trump needs no exclusion here, as the opponent is known to hold some.
            if (st_.CountInSuit(opp, suit) > 0)
                continue;
            int c = st_.Lowest(m_, suit);
            if (c >= 0 && !IsAce(c) && (best < 0 || PowerOf(c) < PowerOf(best)))
                best = c;
        }
        if (best >= 0)
            return best;
    } else {
        for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
            if (suit == t || st_.CountInSuit(opp, suit) > 0)
                continue;
            int c = st_.Lowest(m_, suit);
            if (c >= 0)
                return c;
        }
    }
    int c = LowestNonTrump();
    return c >= 0 ? c : LowestOf(0);
}

int PinochleAI::DuelFollow() {
    int led = st_.seats[st_.leader].played;
    int lead = SuitOf(led), t = Trump();
    if (st_.CountInSuit(m_, lead) > 0) {
        int above = LowestAbove(lead, PowerOf(led));
        // If the opponent's best card left in the suit is higher than this hand's, the highest is
        // spent now; otherwise the cheapest winner will do and the better one is saved.
        if (above >= 0)
            return OpponentCanWin(lead) ? HighestOf(lead) : above;
        return LowestOf(lead);
    }
    if (st_.CountInSuit(m_, t) > 0)
        return OpponentCanWin(t) ? HighestOf(t) : LowestOf(t);
    // Neither suit nor trump is left, so the trick is lost; the discard comes from a suit without
    // a sure winner if there is one.
    int c = LowestLosingLead();
    return c >= 0 ? c : LowestOf(0);
}

}  // namespace pinochle
