/*
 * Finds the melds in a pinochle hand, either in the whole hand or in the cards a person has
 * selected. FindMeld builds a Finder whose Find walks through the kinds of meld in a fixed order
 * and stops at the first one its tests report. It then writes the meld to the seat's list, gives
 * the cards a meld number and a class mark, and repeats while further copies hold. The marks are
 * the shared state: the tests look for unmarked cards, so each recorded meld changes the next
 * answer. MeldAll calls FindMeld until it returns 0.
 */
#include "games/pinochle/PinochleMelds.h"

#include <initializer_list>

namespace pinochle {

namespace {

// The three tables share one index: row 2 is QUEEN, MELD_QUEENS and the points 60, 600, 1200 and
// 2400 for one to four sets.
constexpr int kAroundRanks[4] = {ACE, KING, QUEEN, JACK};
constexpr int kAroundTypes[4] = {MELD_ACES, MELD_KINGS, MELD_QUEENS, MELD_JACKS};
constexpr int kAroundPoints[4][4] = {
    {100, 1000, 2000, 4000}, {80, 800, 1600, 3200}, {60, 600, 1200, 2400}, {40, 400, 800, 1600}};

// Whether a card of the rank and suit in the hand never was melded.
bool HasNew(const PinochleState& st, int seat, int rank, int suit) {
    const PinSeat& s = st.seats[seat & 3];
    for (int i = 0; i < s.count; ++i) {
        const PinCard& c = st.cards[s.hand[i]];
        // Number 0 can mean never melded because Finder raises the counter before it numbers the
        // cards of a new meld.
        if (c.Is(rank, suit) && c.meldNumber == 0)
            return true;
    }
    return false;
}

// Whether a selected card that the test takes never was melded.
template <class Test>
bool SelectedNew(const PinochleState& st, int seat, Test take) {
    const PinSeat& s = st.seats[seat & 3];
    for (int i = 0; i < s.count; ++i) {
        const PinCard& c = st.cards[s.hand[i]];
        if (c.selected && c.meldNumber == 0 && take(c))
            return true;
    }
    return false;
}

// An empty selection passes, so callers also ask for a count or for a certain selected card.
bool AllSelectedAre(const PinochleState& st, int seat, int rank, int suit) {
    const PinSeat& s = st.seats[seat & 3];
    for (int i = 0; i < s.count; ++i) {
        const PinCard& c = st.cards[s.hand[i]];
        if (c.selected && !c.Is(rank, suit))
            return false;
    }
    return true;
}

// One search for one seat. The state is held by reference, directly and inside tests_, so a mark
// set by one of the Mark methods is seen by the next test at once. The object must not outlive
// that state; FindMeld keeps it on the stack for a single Find.
class Finder {
public:
    Finder(PinochleState& state, int seat, bool useSelection)
        : st_(state), seat_(seat), human_(useSelection), tests_{state, seat, useSelection} {}

    int Find();

private:
    bool TwoHand() const { return st_.IsTwoHand(); }
    int Trump() const { return st_.trumpSuit; }
    PinSeat& Seat() { return st_.seats[seat_ & 3]; }
    // Stops at kMaxMeldNumber, so further melds share the last number instead of passing the limit
    // that ReadRecord and CheckMove set. It must run before the cards of a new meld are marked:
    // after MeldAll sets the counter to 0, a card numbered without it would still look never
    // melded.
    void NextNumber() {
        if (Seat().meldCounter < kMaxMeldNumber)
            ++Seat().meldCounter;
    }
    // The meld's card of that rank and suit: the person's first selected one
    // is unselected, the first in hand order without the class mark takes
    // the meld number and the mark.
    void MarkCard(int rank, int suit, int kind);
    void MarkRun();
    void MarkReducedRun();
    bool ReducedRunHolds() const;

    PinochleState& st_;
    int seat_;
    bool human_;
    MeldTests tests_;
};

void Finder::MarkCard(int rank, int suit, int kind) {
    // The selection only names a rank and suit: the copy unselected here and the copy marked below
    // may be different cards. Unselecting one card per copy lets the tests count what remains, so
    // ten selected trumps that form two runs drop to five after the first.
    if (human_) {
        int sel = st_.FindSelected(seat_, rank, suit);
        if (sel >= 0)
            st_.cards[sel].selected = 0;
    }
    // Only the mark of this kind rules a card out. A queen of spades used in a marriage can
    // therefore still be taken for queens around or a pinochle, and then gets the later meld's
    // number.
    int c = st_.FindUnmarked(seat_, rank, suit, kind);
    if (c >= 0) {
        st_.cards[c].meldNumber = Seat().meldCounter;
        st_.cards[c].SetMark(kind, true);
    }
}

void Finder::MarkRun() {
    NextNumber();
    for (int rank : {ACE, TEN, KING, QUEEN, JACK})
        MarkCard(rank, Trump(), MARK_SEQUENCE);
}

void Finder::MarkReducedRun() {
    NextNumber();
    MarkCard(ACE, Trump(), MARK_SEQUENCE);
    MarkCard(TEN, Trump(), MARK_SEQUENCE);
    // King and queen already carry the sequence mark from the royal marriage, so MarkCard would
    // pass over them. They are looked up with FindCard instead and move to the number of the new
    // run.
    for (int rank : {KING, QUEEN}) {
        if (human_) {
            int sel = st_.FindSelected(seat_, rank, Trump());
            if (sel >= 0)
                st_.cards[sel].selected = 0;
        }
        int c = st_.FindCard(seat_, rank, Trump());
        if (c >= 0) {
            st_.cards[c].meldNumber = Seat().meldCounter;
            st_.cards[c].sequence = 1;
        }
    }
    MarkCard(JACK, Trump(), MARK_SEQUENCE);
}

// Ace, ten and jack must be free of the sequence mark while king and queen must have it. The marks
// alone would not do, since a full run also sets them on its king and queen; the entry in the meld
// list shows that a royal marriage is there to build on.
bool Finder::ReducedRunHolds() const {
    int t = st_.trumpSuit;
    int index = -1;
    return st_.FindUnmarked(seat_, ACE, t, MARK_SEQUENCE) >= 0 && st_.FindUnmarked(seat_, TEN, t, MARK_SEQUENCE) >= 0 &&
           st_.FindMarked(seat_, KING, t, MARK_SEQUENCE) >= 0 && st_.FindMarked(seat_, QUEEN, t, MARK_SEQUENCE) >= 0 &&
           st_.seats[seat_ & 3].FindMeldEntry(MELD_ROYAL_MARRIAGE, t, &index) > 0 &&
           st_.FindUnmarked(seat_, JACK, t, MARK_SEQUENCE) >= 0 && tests_.HasRunSelected();
}

// Runs come before royal marriages because both need a king and queen of trump without the
// sequence mark. If the marriage were taken first, HasRun would fail on those same cards.
int Finder::Find() {
    bool merge = !TwoHand();
    int t = Trump();
    // 1. Runs.
    if (tests_.HasRun()) {
        AddMeld(st_, seat_, MELD_RUN, t, merge);
        MarkRun();
        int points = 150;
        // Outside Two-Hand up to three more runs are taken in the same call. The points are
        // replaced, not added: two runs give 1500 and four give 6000.
        if (!TwoHand()) {
            static const int kMore[3] = {1500, 3000, 6000};
            for (int k = 0; k < 3 && tests_.HasRun(); ++k) {
                AddMeld(st_, seat_, MELD_RUN, t, merge);
                MarkRun();
                points = kMore[k];
            }
        }
        return points;
    }
    // 2. A run laid over a royal marriage already melded.
    if (ReducedRunHolds()) {
        // Outside Two-Hand the points are those of the runs less 40 for each royal marriage
        // beneath them: 150 - 40 = 110, 1500 - 80 = 1420, 3000 - 120 = 2880 and 6000 - 160 = 5840.
        int points = TwoHand() ? 150 : 110;
        MarkReducedRun();
        AddMeld(st_, seat_, MELD_REDUCED_RUN, t, merge);
        if (TwoHand())
            return 150;
        static const int kMore[3] = {1420, 2880, 5840};
        for (int k = 0; k < 3 && ReducedRunHolds(); ++k) {
            MarkReducedRun();
            AddMeld(st_, seat_, MELD_REDUCED_RUN, t, merge);
            points = kMore[k];
        }
        return points;
    }
    // 3. Royal marriages: the copies share their numbers in pairs.
    if (tests_.HasRoyalMarriage()) {
        AddMeld(st_, seat_, MELD_ROYAL_MARRIAGE, t, merge);
        NextNumber();
        MarkCard(KING, t, MARK_SEQUENCE);
        MarkCard(QUEEN, t, MARK_SEQUENCE);
        int points = 40;
        if (!TwoHand())
            for (int k = 2; k <= 4 && tests_.HasRoyalMarriage(); ++k) {
                // Copies one and two keep one number, three and four get the next. From a counter
                // of 4, four royal marriages are numbered 5, 5, 6, 6 and give 40 * 4 = 160 points.
                if (k == 3)
                    NextNumber();
                AddMeld(st_, seat_, MELD_ROYAL_MARRIAGE, t, merge);
                MarkCard(KING, t, MARK_SEQUENCE);
                MarkCard(QUEEN, t, MARK_SEQUENCE);
                points = 40 * k;
            }
        return points;
    }
    // 4 to 7. Aces, kings, queens, jacks around.
    for (int a = 0; a < 4; ++a) {
        int rank = kAroundRanks[a];
        if (!tests_.HasAround(rank))
            continue;
        int points = kAroundPoints[a][0];
        // Unlike marriages, each set around takes a number of its own. Two-Hand stops at one set;
        // elsewhere three sets of kings bring k to 2 and give 1600.
        for (int k = 0; k < (TwoHand() ? 1 : 4); ++k) {
            if (k > 0 && !tests_.HasAround(rank))
                break;
            AddMeld(st_, seat_, kAroundTypes[a], 0, merge);
            NextNumber();
            for (int suit = DIAMONDS; suit <= SPADES; ++suit)
                MarkCard(rank, suit, MARK_GROUP);
            points = kAroundPoints[a][k];
        }
        // One rank ends the call. Lower ranks that also hold are found by the next call, when this
        // one has no free set left or has reached its limit.
        return points;
    }
    // 8. Pinochles.
    if (tests_.HasPinochle()) {
        // Applies when an earlier call took the first pinochle. Its 40 points and the 260 here
        // make the 300 that two pinochles found in one call give below.
        if (TwoHand() && st_.FindMarked(seat_, JACK, DIAMONDS, MARK_SPECIAL) >= 0 &&
            st_.FindMarked(seat_, QUEEN, SPADES, MARK_SPECIAL) >= 0) {
            // The second pinochle of a Two-Hand game, beside the first.
            int number = 0;
            // The second copy joins the number that the marked jack of diamonds carries, so the
            // counter is not raised.
            const PinSeat& s = Seat();
            for (int i = 0; i < s.count; ++i) {
                const PinCard& c = st_.cards[s.hand[i]];
                if (c.Is(JACK, DIAMONDS) && c.special)
                    number = c.meldNumber;
            }
            for (int rank : {JACK, QUEEN}) {
                int suit = rank == JACK ? DIAMONDS : SPADES;
                if (human_) {
                    int sel = st_.FindSelected(seat_, rank, suit);
                    if (sel >= 0)
                        st_.cards[sel].selected = 0;
                }
                int c = st_.FindUnmarked(seat_, rank, suit, MARK_SPECIAL);
                if (c >= 0) {
                    st_.cards[c].meldNumber = static_cast<uint8_t>(number);
                    st_.cards[c].sequence = 1;
                }
            }
            AddMeld(st_, seat_, MELD_PINOCHLE, 0, true);
            return 260;
        }
        AddMeld(st_, seat_, MELD_PINOCHLE, 0, merge);
        NextNumber();
        MarkCard(QUEEN, SPADES, MARK_SPECIAL);
        MarkCard(JACK, DIAMONDS, MARK_SPECIAL);
        int points = 40;
        // The second copy shares the first one's number, the third raises the counter and the
        // fourth shares that. Only PGT_DOUBLEPACK goes past two. The points are running totals:
        // 40, 300, 900, 2700.
        if (tests_.HasPinochle()) {
            AddMeld(st_, seat_, MELD_PINOCHLE, 0, true);
            MarkCard(QUEEN, SPADES, MARK_SPECIAL);
            MarkCard(JACK, DIAMONDS, MARK_SPECIAL);
            points = 300;
            if (st_.type == PGT_DOUBLEPACK && tests_.HasPinochle()) {
                NextNumber();
                AddMeld(st_, seat_, MELD_PINOCHLE, 0, true);
                MarkCard(QUEEN, SPADES, MARK_SPECIAL);
                MarkCard(JACK, DIAMONDS, MARK_SPECIAL);
                points = 900;
                if (tests_.HasPinochle()) {
                    AddMeld(st_, seat_, MELD_PINOCHLE, 0, true);
                    MarkCard(QUEEN, SPADES, MARK_SPECIAL);
                    MarkCard(JACK, DIAMONDS, MARK_SPECIAL);
                    points = 2700;
                }
            }
        }
        return points;
    }
    // 9. The nine of trump.
    if (tests_.HasDix()) {
        AddMeld(st_, seat_, MELD_DIX, t, merge);
        NextNumber();
        MarkCard(NINE, t, MARK_SPECIAL);
        int points = 10;
        // At most two nines are taken in a call, and both keep the same meld number.
        if (!TwoHand() && tests_.HasDix()) {
            AddMeld(st_, seat_, MELD_DIX, t, merge);
            MarkCard(NINE, t, MARK_SPECIAL);
            points = 20;
        }
        return points;
    }
    // 10. Marriages, one suit a call.
    for (int suit = DIAMONDS; suit <= SPADES; ++suit) {
        // King and queen of trump are left to the royal marriage above, which gives 40 instead of
        // 20.
        if (suit == t || !tests_.HasMarriage(suit))
            continue;
        AddMeld(st_, seat_, MELD_MARRIAGE, suit, merge);
        NextNumber();
        MarkCard(KING, suit, MARK_SEQUENCE);
        MarkCard(QUEEN, suit, MARK_SEQUENCE);
        if (TwoHand())
            return 20;
        int points = 20;
        // Numbers are shared in pairs as for royal marriages; three marriages in one suit give 20
        // * 3 = 60.
        for (int k = 2; k <= 4 && tests_.HasMarriage(suit); ++k) {
            if (k == 3)
                NextNumber();
            AddMeld(st_, seat_, MELD_MARRIAGE, suit, merge);
            MarkCard(KING, suit, MARK_SEQUENCE);
            MarkCard(QUEEN, suit, MARK_SEQUENCE);
            points = 20 * k;
        }
        return points;
    }
    // A 0 ends the loop in MeldAll, so a branch that records a meld has to return something else.
    return 0;
}

}  // namespace

// ---- the seat's meld tests -------------------------------------------------------------

bool MeldTests::HasRun() const {
    int t = state.trumpSuit;
    if (useSelection) {
        // The selection must be a multiple of five, all in trump, with each rank filling a fifth
        // of it: ten cards pass only as two of each rank.
        int n = state.CountSelected(seat);
        if (n == 0 || n % 5 != 0 || state.CountSelectedInSuit(seat, t) != n)
            return false;
        for (int rank : {ACE, TEN, KING, QUEEN, JACK})
            if (state.FindSelected(seat, rank, t) < 0 || state.CountSelectedOfRank(seat, rank) != n / 5)
                return false;
    }
    // A fitting selection is not enough. The hand must still have a copy of each rank without the
    // sequence mark, since a selected card may already serve in a run or marriage.
    for (int rank : {ACE, TEN, KING, QUEEN, JACK})
        if (state.FindUnmarked(seat, rank, t, MARK_SEQUENCE) < 0)
            return false;
    return true;
}

bool MeldTests::HasRoyalMarriage() const {
    int t = state.trumpSuit;
    if (useSelection) {
        int n = state.CountSelected(seat);
        if (n == 0 || n % 2 != 0 || state.CountSelectedInSuit(seat, t) != n)
            return false;
        for (int rank : {KING, QUEEN})
            if (state.FindSelected(seat, rank, t) < 0 || state.CountSelectedOfRank(seat, rank) != n / 2)
                return false;
    }
    return state.FindUnmarked(seat, KING, t, MARK_SEQUENCE) >= 0 && state.FindUnmarked(seat, QUEEN, t, MARK_SEQUENCE) >= 0;
}

bool MeldTests::HasAround(int rank) const {
    // Kings and queens around need a card never melded in Two-Hand.
    bool needNew = state.IsTwoHand() && (rank == KING || rank == QUEEN);
    if (useSelection) {
        int n = state.CountSelected(seat);
        // Suit 0 has to match any suit here, because the loop below wants the same cards to cover
        // all four suits.
        if (n == 0 || n % 4 != 0 || !AllSelectedAre(state, seat, rank, 0))
            return false;
        for (int suit = DIAMONDS; suit <= SPADES; ++suit)
            if (state.FindSelected(seat, rank, suit) < 0)
                return false;
        if (needNew && !SelectedNew(state, seat, [rank](const PinCard& c) { return c.rank == rank; }))
            return false;
    }
    for (int suit = DIAMONDS; suit <= SPADES; ++suit)
        if (state.FindUnmarked(seat, rank, suit, MARK_GROUP) < 0)
            return false;
    return !needNew || HasNew(state, seat, rank, 0);
}

bool MeldTests::HasPinochle() const {
    bool twoHand = state.IsTwoHand();
    if (useSelection) {
        int n = state.CountSelected(seat);
        if (n == 0 || n % 2 != 0)
            return false;
        if (state.FindSelected(seat, QUEEN, SPADES) < 0 || state.FindSelected(seat, JACK, DIAMONDS) < 0)
            return false;
        if (state.CountSelectedInSuit(seat, DIAMONDS) != n / 2 || state.CountSelectedInSuit(seat, SPADES) != n / 2 ||
            state.CountSelectedOfRank(seat, JACK) != n / 2 || state.CountSelectedOfRank(seat, QUEEN) != n / 2)
            return false;
        if (twoHand &&
            !SelectedNew(state, seat, [](const PinCard& c) { return c.Is(QUEEN, SPADES) || c.Is(JACK, DIAMONDS); }))
            return false;
    }
    if (state.FindUnmarked(seat, QUEEN, SPADES, MARK_SPECIAL) < 0 ||
        state.FindUnmarked(seat, JACK, DIAMONDS, MARK_SPECIAL) < 0)
        return false;
    // In Two-Hand one fresh card is enough: a new jack of diamonds may join a queen of spades that
    // was already used in another class of meld.
    return !twoHand || HasNew(state, seat, QUEEN, SPADES) || HasNew(state, seat, JACK, DIAMONDS);
}

// Trump is not refused here; Find skips that suit before it asks.
bool MeldTests::HasMarriage(int suit) const {
    bool twoHand = state.IsTwoHand();
    if (useSelection) {
        int n = state.CountSelected(seat);
        if (n == 0 || n % 2 != 0 || state.CountSelectedInSuit(seat, suit) != n)
            return false;
        for (int rank : {KING, QUEEN})
            if (state.FindSelected(seat, rank, suit) < 0 || state.CountSelectedOfRank(seat, rank) != n / 2)
                return false;
        // Testing the suit alone is enough, because the counts above leave only kings and queens
        // of this suit in the selection.
        if (twoHand && !SelectedNew(state, seat, [suit](const PinCard& c) { return c.suit == suit; }))
            return false;
    }
    if (state.FindUnmarked(seat, KING, suit, MARK_SEQUENCE) < 0 || state.FindUnmarked(seat, QUEEN, suit, MARK_SEQUENCE) < 0)
        return false;
    return !twoHand || HasNew(state, seat, KING, suit) || HasNew(state, seat, QUEEN, suit);
}

bool MeldTests::HasDix() const {
    int t = state.trumpSuit;
    if (useSelection) {
        // FindSelected is needed beside AllSelectedAre, which is also true when nothing is
        // selected.
        if (state.FindSelected(seat, NINE, t) < 0 || !AllSelectedAre(state, seat, NINE, t))
            return false;
    }
    return state.FindUnmarked(seat, NINE, t, MARK_SPECIAL) >= 0;
}

bool MeldTests::HasRunSelected() const {
    // Without a selection to check, the answer is left to the hand tests in ReducedRunHolds.
    if (!useSelection)
        return true;
    int t = state.trumpSuit;
    for (int rank : {ACE, TEN, KING, QUEEN, JACK})
        if (state.FindSelected(seat, rank, t) < 0)
            return false;
    return true;
}

// ---- the finder ------------------------------------------------------------------------

int FindMeld(PinochleState& state, int seat, bool useSelection) {
    // Until a trump suit is set, the run, royal marriage and nine tests have no suit to look for,
    // so nothing is recorded.
    if (state.trumpSuit < DIAMONDS || state.trumpSuit > SPADES)
        return 0;
    Finder finder(state, seat, useSelection);
    return finder.Find();
}

int MeldAll(PinochleState& state, int seat) {
    PinSeat& s = state.seats[seat & 3];
    s.meldCounter = 0;
    // In the auction types the list and the cards' marks are wiped before the search, so a second
    // call finds the same melds again instead of adding to them.
    if (state.IsAuction()) {
        s.ClearMelds();
        for (int i = 0; i < s.count; ++i)
            state.cards[s.hand[i]].ClearMelds();
    }
    state.SetAllSelected(seat, true);
    // Each call records at least one entry, and the list holds twelve.
    for (int guard = 0; guard < 64 && FindMeld(state, seat, false) != 0; ++guard) {
    }
    s.meldTotal = static_cast<int16_t>(state.TotalMeld(seat));
    state.SetAllSelected(seat, false);
    return s.meldTotal;
}

}  // namespace pinochle
