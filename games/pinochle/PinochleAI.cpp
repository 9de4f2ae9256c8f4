// The computer player's hand evaluation, bidding, card pickers, card
// counting and inference, and the choice of the routine that picks a card.
#include "games/pinochle/PinochleAI.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "games/pinochle/PinochleMelds.h"
#include "platform/Debug.h"
#include "platform/Random.h"

namespace pinochle {

// Formats into a fixed buffer, so a line longer than 255 characters is cut. The result goes out
// through "%s", which keeps a percent sign in a seat name from being read as a format.
void PinochleAI::Log(const char* format, ...) const {
    if (!logging_)
        return;
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    DebugPrintf("%s", line);
}

// Seat numbers wrap with & 3, names are cut to 15 characters, and a null name is stored as empty.
void PinochleAI::SetSeatName(int seat, const char* name) {
    std::snprintf(names_[seat & 3], sizeof names_[0], "%s", name ? name : "");
}

const char* PinochleAI::Name(int seat) const { return names_[seat & 3]; }

void PinochleAI::Decide(int seat) { m_ = seat & 3; }

// Makes the seat the deciding one and caches its suit counts, the led suit and the trump count.
// Fallback reads these cached values, so this has to run again whenever the hand or the trick has
// changed.
void PinochleAI::CountSuits(int seat) {
    m_ = seat & 3;
    for (int& n : suitCounts_)
        n = 0;
    const PinSeat& s = st_.seats[m_];
    for (int i = 0; i < s.count; ++i) {
        int suit = st_.cards[s.hand[i]].suit;
        if (suit >= DIAMONDS && suit <= SPADES)
            ++suitCounts_[suit];
    }
    leadSuit_ = st_.LeadSuit();
    leadCount_ = leadSuit_ ? suitCounts_[leadSuit_] : 0;
    // Trump is used as an index, so a value outside the four suits gives a count of 0.
    trumpCount_ = Trump() >= DIAMONDS && Trump() <= SPADES ? suitCounts_[Trump()] : 0;
}

// ---- evaluation and bidding ------------------------------------------------------------

int PinochleAI::EvaluateHand(int seat) {
    // Tries each suit as trump and keeps the strongest. The strength is the meld plus 20 for each
    // ace, 10 for each ten and 20 for each trump beyond three. A meld of 40 with two aces, one ten
    // and five trumps gives 40 + 40 + 10 + 40 = 130.
    int best = 0, bestMeld = 0;
    PinSeat& s = st_.seats[seat & 3];
    int aces = 0, tens = 0;
    for (int i = 0; i < s.count; ++i) {
        aces += st_.cards[s.hand[i]].rank == ACE;
        tens += st_.cards[s.hand[i]].rank == TEN;
    }
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        // MeldAll works on the shared state, so the trial trump is written there and the seat's
        // melds from the previous trial are cleared first.
        st_.trumpSuit = static_cast<int16_t>(suit);
        s.ClearMelds();
        int m = MeldAll(st_, seat);
        int v = m + 20 * aces + 10 * tens;
        int n = st_.CountInSuit(seat, suit);
        if (n > 3)
            v += 20 * (n - 3);
        // In the double-pack game a suit without both its king and queen in hand is worth 0 as
        // trump.
        if (st_.type == PGT_DOUBLEPACK && (st_.FindCard(seat, KING, suit) < 0 || st_.FindCard(seat, QUEEN, suit) < 0))
            v = 0;
        // Because best starts at 0 and ties are taken, even a suit worth 0 sets trumpChoice, so a
        // hand worth nothing still names a trump.
        if (v >= best) {
            best = v;
            bestMeld = m;
            s.trumpChoice = static_cast<int16_t>(suit);
        }
    }
    Log("ai: %s will bid %d with %d in meld\n", Name(seat), best, bestMeld);
    return best;
}

// The hand's strength plus a margin of 50, or 100 in double pack, gives a ceiling c, and no bid
// returned goes above it. EvaluateHand runs its trials on the shared state, so bidding also
// changes the trump and the seat's melds there.
int PinochleAI::Bid(int seat) {
    bool doublePack = st_.type == PGT_DOUBLEPACK;
    int c = EvaluateHand(seat) + (doublePack ? 100 : 50);
    int high = st_.highBid;
    int left = st_.LeftOpponent(seat), right = st_.RightOpponent(seat), partner = st_.Partner(seat);
    const PinSeat& L = st_.seats[left];
    const PinSeat& R = st_.seats[right];
    const PinSeat& P = st_.seats[partner];
    // Once an opponent has bid, the ceiling rises if the partner is far from the score limit and
    // the left opponent is near it. In double pack a partner at 1000 has 2550 to go and an
    // opponent at 3200 has 350, so c gains 100.
    if (L.hasBid || R.hasBid) {
        if (doublePack && 3550 - P.gameScore > 2000 && 3550 - L.gameScore < 500)
            c += 100;
        else if (!doublePack && 1000 - P.gameScore > 400 && 1000 - L.gameScore < 100)
            c += 50;
    }
    // With both opponents out and the partner having bid, the seat raises by 50 or passes. At c =
    // 300 a high bid of 250 becomes 300, while 260 returns 0. The last test excludes a seat that
    // is its own partner.
    if (L.passed && R.passed && P.hasBid && partner != seat)
        return high <= c - 50 ? high + 50 : 0;
    // A jump of 50 needs at least 100 of room and a lucky roll; otherwise the raise is 10. With c
    // = 300 and a high bid of 200 the answer is 250 or 210, and at 290 it is 300.
    if (high <= c - 100 && RandomBetween(1, 10) > 5)
        return high + 50;
    if (high <= c - 10)
        return high + 10;
    return 0;
}

// ---- pickers ---------------------------------------------------------------------------

int PinochleAI::HighestOf(int suit) {
    Log("ai: trying to play the highest card in suit\n");
    return st_.Highest(m_, suit);
}

int PinochleAI::LowestOf(int suit) {
    Log("ai: trying to play the lowest card in suit\n");
    return st_.Lowest(m_, suit);
}

int PinochleAI::LowestNonTrump() {
    Log("ai: trying to play the lowest card in non-trump suit\n");
    // Takes the lowest card of each side suit and keeps the weakest of them. On equal power the
    // earlier suit stays.
    int best = -1;
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        if (suit == Trump())
            continue;
        int c = st_.Lowest(m_, suit);
        if (c >= 0 && (best < 0 || PowerOf(c) < PowerOf(best)))
            best = c;
    }
    return best;
}

// The card must be strictly stronger than power, and on a tie the one nearer the front of the hand
// is kept.
int PinochleAI::LowestAbove(int suit, int power) {
    const PinSeat& s = st_.seats[m_];
    int best = -1;
    for (int i = 0; i < s.count; ++i) {
        int c = s.hand[i];
        if ((suit == 0 || SuitOf(c) == suit) && PowerOf(c) > power && (best < 0 || PowerOf(c) < PowerOf(best)))
            best = c;
    }
    if (best >= 0)
        Log("ai: trying to play the minimal card in suit %d above rank: %d\n", suit, power);
    else
        Log("ai: Couldn't find a minimal card in suit %d above rank: %d\n", suit, power);
    return best;
}

// Counters are the cards with power above 3, so the floor is never lower than that. A power of 1
// asks for at least 4, while a power of 5 asks for more than 5.
int PinochleAI::LowestCounterAbove(int suit, int power) { return LowestAbove(suit, power > 3 ? power : 3); }

// Scans from the end of the hand, so the card nearest the end wins a tie. A hand with nothing but
// counters in the suit gives -1.
int PinochleAI::HighestNonCounter(int suit) {
    const PinSeat& s = st_.seats[m_];
    int best = -1;
    for (int i = s.count - 1; i >= 0; --i) {
        int c = s.hand[i];
        if ((suit == 0 || SuitOf(c) == suit) && PowerOf(c) <= 3 && (best < 0 || PowerOf(c) > PowerOf(best)))
            best = c;
    }
    return best;
}

namespace {
// The lowest card (nearest the end on ties) the test takes, -1 for none.
template <class Test>
int LowestWhere(const PinochleState& st, int seat, Test take) {
    const PinSeat& s = st.seats[seat & 3];
    int best = -1;
    for (int i = s.count - 1; i >= 0; --i) {
        int c = s.hand[i];
        if (take(st.cards[c]) && (best < 0 || st.cards[c].GetPower() < st.cards[best].GetPower()))
            best = c;
    }
    return best;
}
}  // namespace

int PinochleAI::LowestUnkept(int suit) {
    return LowestWhere(st_, m_, [suit](const PinCard& c) { return (suit == 0 || c.suit == suit) && !c.keep; });
}

int PinochleAI::LowestUnkeptNonTrump() {
    int t = Trump();
    return LowestWhere(st_, m_, [t](const PinCard& c) { return c.suit != t && !c.keep; });
}

// The length includes cards marked to be kept, so the result is -1 when every card of the longest
// suit is marked. Suits of equal length go to the earlier one.
int PinochleAI::LowestUnkeptInLongestSuit() {
    int longest = 0, n = 0;
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        int k = st_.CountInSuit(m_, suit);
        if (k > n) {
            n = k;
            longest = suit;
        }
    }
    return longest ? LowestUnkept(longest) : -1;
}

// Works as LowestAbove does, but passes over cards marked to be kept.
int PinochleAI::LowestUnkeptAbove(int suit, int power) {
    const PinSeat& s = st_.seats[m_];
    int best = -1;
    for (int i = 0; i < s.count; ++i) {
        int c = s.hand[i];
        if ((suit == 0 || SuitOf(c) == suit) && PowerOf(c) > power && !st_.cards[c].keep &&
            (best < 0 || PowerOf(c) < PowerOf(best)))
            best = c;
    }
    return best;
}

// ---- counting and inference ------------------------------------------------------------

int PinochleAI::HighestOut(int suit) const {
    // Looks at the cards still held by every seat, the deciding seat included, so the answer may
    // be one of its own cards.
    int best = -1;
    for (int seat = 0; seat < st_.SeatCount(); ++seat) {
        const PinSeat& s = st_.seats[seat];
        for (int i = 0; i < s.count; ++i) {
            int c = s.hand[i];
            if (SuitOf(c) == suit && (best < 0 || PowerOf(c) > PowerOf(best)))
                best = c;
        }
    }
    return best;
}

// A power of 0 counts every rank of the suit. The deciding seat's own cards are included, so
// callers subtract them to learn what the others hold.
int PinochleAI::OutCount(int power, int suit) const {
    int n = 0;
    for (int seat = 0; seat < st_.SeatCount(); ++seat) {
        const PinSeat& s = st_.seats[seat];
        for (int i = 0; i < s.count; ++i) {
            int c = s.hand[i];
            n += SuitOf(c) == suit && (power == 0 || PowerOf(c) == power);
        }
    }
    return n;
}

// Counts cards that are both part of a meld and still in the hand. These are the cards whose
// holder the inference treats as known.
int PinochleAI::Shown(int seat, int power, int suit) const {
    const PinSeat& s = st_.seats[seat & 3];
    int n = 0;
    for (int i = 0; i < s.count; ++i) {
        const PinCard& c = st_.cards[s.hand[i]];
        n += c.meldNumber > 0 && c.suit == suit && (power == 0 || c.GetPower() == power);
    }
    return n;
}

int PinochleAI::Unshown(int seat) const {
    const PinSeat& s = st_.seats[seat & 3];
    int n = 0;
    for (int i = 0; i < s.count; ++i)
        n += st_.cards[s.hand[i]].meldNumber == 0;
    return n;
}

bool PinochleAI::PartnerShows(int card) const {
    if (card < 0)
        return false;
    return Shown(PartnerSeat(), PowerOf(card), SuitOf(card)) > 0;
}

// Judges whether seat x has run out of a suit, first from known facts and then by likelihood. A
// true result may therefore be an estimate and not a certainty.
bool PinochleAI::Void(int x, int suit) const {
    if (suit < DIAMONDS || suit > SPADES)
        return false;
    x &= 3;
    const PinSeat& X = st_.seats[x];
    // A recorded void settles the question, and so does a shown card of the suit, which proves the
    // opposite.
    if (X.voids[suit])
        return true;
    if (Shown(x, suit) > 0)
        return false;
    int others[2] = {-1, -1}, k = 0;
    for (int s = 0; s < st_.SeatCount() && k < 2; ++s)
        if (s != m_ && s != x)
            others[k++] = s;
    // The reckoning below needs two other seats besides x and the deciding one. With fewer the
    // answer is false.
    if (k < 2)
        return false;
    int g = others[0], f = others[1];
    int out = OutCount(suit), mine = st_.CountInSuit(m_, suit);
    // If both other seats are void and the deciding seat does not hold all that is left, x must
    // hold the rest.
    if (mine < out && st_.seats[g].voids[suit] && st_.seats[f].voids[suit])
        return false;
    // d is the number of cards of the suit whose holder is still unknown. At 0 they are all placed
    // elsewhere, so x has none.
    int d = out - mine - Shown(g, suit) - Shown(f, suit);
    if (d == 0)
        return true;
    int ux = Unshown(x), ug = Unshown(g), uf = Unshown(f);
    if (d == 1)
        return ux < ug + uf;
    // q is the chance that one unplaced card lies with the other seats and not with x, judged by
    // their unshown cards. A seat known to be void is left out. With 4 unshown cards at x and 8 at
    // each of the others, q is 16 / 20 = 0.8.
    float q;
    // With no unshown cards to divide by, zero / zero gives a NaN. Comparisons with it are false,
    // so x is then not called void.
    float zero = 0.0f;
    if (st_.seats[g].voids[suit])
        q = uf + ux ? static_cast<float>(uf) / static_cast<float>(uf + ux) : zero / zero;
    else if (st_.seats[f].voids[suit])
        q = ug + ux ? static_cast<float>(ug) / static_cast<float>(ug + ux) : zero / zero;
    else
        q = ug + uf + ux ? static_cast<float>(ug + uf) / static_cast<float>(ug + uf + ux) : zero / zero;
    // All d cards must miss x, so q is multiplied d times and has to reach one half. For q = 0.8
    // that is 0.64 for two cards and 0.512 for three, both void, but 0.41 for four, which is not.
    // More than four falls through to false.
    if (d == 2)
        return q * q >= 0.5f;
    if (d == 3)
        return q * q * q >= 0.5f;
    if (d == 4)
        return q * q * q * q >= 0.5f;
    return false;
}

// Finds the greatest power x may still hold in the suit, or -1 when x is judged void. It starts at
// the strongest card left and steps down past each power whose copies are all placed elsewhere.
int PinochleAI::HighestPossible(int x, int suit) const {
    if (Void(x, suit))
        return -1;
    int others[2] = {-1, -1}, k = 0;
    for (int s = 0; s < st_.SeatCount() && k < 2; ++s)
        if (s != m_ && s != (x & 3))
            others[k++] = s;
    int top = HighestOut(suit);
    int n = top >= 0 ? PowerOf(top) : 6;
    // A power is accounted for when the copies left equal those the other seats show plus those in
    // the deciding seat's hand. If the top power is 6 and its copies are all placed, n falls to 5,
    // and it stays there if one 5 is unplaced.
    auto accounted = [&](int power) {
        int shown = 0;
        for (int i = 0; i < k; ++i)
            shown += Shown(others[i], power, suit);
        int own = 0;
        const PinSeat& M = st_.seats[m_];
        for (int i = 0; i < M.count; ++i)
            own += SuitOf(M.hand[i]) == suit && PowerOf(M.hand[i]) == power;
        return OutCount(power, suit) == shown + own;
    };
    while (n > 0 && accounted(n))
        --n;
    // The limit recorded for the seat can lower the result further, but not raise it.
    int recorded = st_.seats[x & 3].highestPossible[suit];
    return n < recorded ? n : recorded;
}

// True when both opponents are judged void, or when the seat's own cards and those its partner
// shows make up all that is left of the suit.
bool PinochleAI::OpponentsOutOf(int suit) const {
    if (Void(LeftSeat(), suit) && Void(RightSeat(), suit))
        return true;
    return st_.CountInSuit(m_, suit) + Shown(PartnerSeat(), suit) == OutCount(suit);
}

// This is not the opposite of OpponentsOutOf. When just one opponent is void and some cards remain
// unplaced, both functions return false.
bool PinochleAI::OpponentsHold(int suit) const {
    return !Void(LeftSeat(), suit) && !Void(RightSeat(), suit) &&
           st_.CountInSuit(m_, suit) + Shown(PartnerSeat(), suit) != OutCount(suit);
}

// The tests run from certain to estimated. Left cannot ruff a trump lead, nor ruff without trumps,
// nor when the remaining trumps are all placed elsewhere, nor while it shows a card of the suit it
// must follow. After those the answer rests on whether Void judges it out of the suit.
bool PinochleAI::LeftCannotRuff(int suit) const {
    int t = Trump(), left = LeftSeat();
    if (suit == t || Void(left, t))
        return true;
    if (st_.CountInSuit(m_, t) + Shown(PartnerSeat(), t) + Shown(RightSeat(), t) == OutCount(t))
        return true;
    if (Shown(left, suit) > 0)
        return true;
    if (Void(left, suit) && (Shown(left, t) > 0 || !Void(left, t)))
        return false;
    return !Void(left, suit);
}

bool PinochleAI::SafeFromRuff(int suit) const {
    int t = Trump(), left = LeftSeat(), right = RightSeat(), partner = PartnerSeat();
    // Opponents without trumps cannot ruff. Failing that, each opponent has to be ruled out,
    // either by being void in trump or by showing a card of the suit that it must follow with.
    if (OpponentsOutOf(t))
        return true;
    bool leftShows = Shown(left, suit) > 0, rightShows = Shown(right, suit) > 0;
    if (leftShows && rightShows)
        return true;
    if (Void(left, t) && rightShows)
        return true;
    if (Void(right, t) && leftShows)
        return true;
    // An opponent judged void in the suit but not in trump is the plain case of a possible ruff,
    // tested for each side in turn.
    if (Void(left, suit) && (Shown(left, t) > 0 || !Void(left, t)))
        return false;
    if (Void(right, suit) && (Shown(right, t) > 0 || !Void(right, t)))
        return false;
    // Exactly one card of the suit is unplaced, so at most one opponent can follow. If one of them
    // shows that card, the other is checked for shown trumps; if neither does, the lead is refused
    // when both may hold trumps.
    if (st_.CountInSuit(m_, suit) + Shown(partner, suit) + 1 == OutCount(suit)) {
        if (!leftShows && !rightShows) {
            if (OpponentsHold(t))
                return false;
        } else if (leftShows) {
            if (Shown(right, t) > 0)
                return false;
        } else if (Shown(left, t) > 0) {
            return false;
        }
    }
    if (Void(partner, t) && st_.CountInSuit(m_, t) == 0 && OutCount(t) > 0 &&
        ((Void(left, suit) && !Void(left, t)) || (Void(right, suit) && !Void(right, t))))
        return false;
    if (!Void(left, t) && Void(left, suit))
        return OpponentsHold(suit);
    if (Void(right, t))
        return true;
    return !Void(right, suit) ? true : OpponentsHold(suit);
}

// Drawing trumps is worth it when both opponents may hold some, or when they are not proved out
// and the partner has none to lose.
bool PinochleAI::ForceTrumps() const {
    return OpponentsHold(Trump()) || (!OpponentsOutOf(Trump()) && Void(PartnerSeat(), Trump()));
}

// ---- the trick -------------------------------------------------------------------------

int PinochleAI::WinningCard() const {
    int w = st_.TrickWinner();
    return w >= 0 ? st_.seats[w].played : -1;
}

// The seat itself is ruled out first, since a seat without a partner may be given as its own.
bool PinochleAI::PartnerWins() const {
    int w = st_.TrickWinner();
    return w >= 0 && w != m_ && w == PartnerSeat();
}

// Goes by the counts cached in CountSuits: the lowest card of the led suit, then the lowest trump,
// then the lowest card of any suit.
int PinochleAI::Fallback() {
    if (leadSuit_ && leadCount_ > 0)
        return LowestOf(leadSuit_);
    if (trumpCount_ > 0)
        return LowestOf(Trump());
    return LowestOf(0);
}

// ---- the choice ------------------------------------------------------------------------

int PinochleAI::ChooseCard(int seat, int skill) {
    // The pickers and the inference work for m_, so it is set before any routine is called.
    m_ = seat & 3;
    skill_ = skill;
    const PinSeat& s = st_.seats[m_];
    if (s.count <= 0)
        return -1;
    // A single card leaves no choice, so the routines are skipped.
    if (s.count == 1)
        return s.hand[0];
    int p = TrickPosition();
    int card = -1;
    if (st_.IsTwoHand()) {
        // For the first 12 tricks the keeper routines weigh which cards to hold back for melds.
        // Later tricks use the duel routines.
        bool stock = st_.trickNumber <= 12;
        if (stock) {
            if (skill == 0)
                card = LowestOf(0);
            else if (skill == 1)
                card = p == 0 ? KeeperLead() : KeeperFollow();
            else if (skill == 2)
                card = p == 0 ? ExpertKeeperLead() : ExpertKeeperFollow();
            // The keep marks are stored on the shared cards, so they are wiped after the pick and
            // do not affect the next one.
            ClearKeeps();
        } else if (p == 0) {
            card = skill == 2 ? DuelLead() : skill == 0 || skill == 1 ? HighestOf(0) : -1;
        } else {
            CountSuits(m_);
            card = skill == 0 ? SimpleThird() : skill == 1 || skill == 2 ? DuelFollow() : -1;
        }
    } else if (skill >= 0 && skill <= 2 && p >= 0 && p <= 3) {
        // The routine by skill and place in the trick.
        using Routine = int (PinochleAI::*)();
        // Rows are the skill and columns the place in the trick. A skill 1 seat playing third uses
        // PartnerThird here, but CheapWin in the table below, which serves the four-hand type. The
        // range test above keeps both indexes inside the tables.
        static const Routine kTeam[3][4] = {
            {&PinochleAI::SimpleLead, &PinochleAI::SimpleSecond, &PinochleAI::SimpleThird, &PinochleAI::SimpleFourth},
            {&PinochleAI::SimpleLead, &PinochleAI::SimpleSecond, &PinochleAI::PartnerThird, &PinochleAI::PartnerFourth},
            {&PinochleAI::ExpertLead, &PinochleAI::ExpertSecond, &PinochleAI::ExpertThird, &PinochleAI::PartnerFourth}};
        static const Routine kSolo[3][4] = {
            {&PinochleAI::SimpleLead, &PinochleAI::SimpleSecond, &PinochleAI::SimpleThird, &PinochleAI::SimpleFourth},
            {&PinochleAI::SimpleLead, &PinochleAI::SimpleSecond, &PinochleAI::CheapWin, &PinochleAI::CheapWin},
            {&PinochleAI::SoloLead, &PinochleAI::SoloSecond, &PinochleAI::SoloThird, &PinochleAI::CheapWin}};
        // The routines rely on the cached suit counts, so these are refreshed just before the
        // call.
        CountSuits(m_);
        Routine r = st_.type == PGT_FOURHANDPINOCHLE ? kSolo[skill][p] : kTeam[skill][p];
        card = (this->*r)();
    }
    // A routine that finds nothing, or a skill with no routine, ends here with the lowest card of
    // the hand.
    if (card < 0)
        card = st_.Lowest(m_, 0);
    return card;
}

}  // namespace pinochle
