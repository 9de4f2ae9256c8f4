// The trick half of the pinochle rules: who may play what, who takes a
// trick, what a play tells of a hand, the counters, the Two-Hand draws, the
// scoring of a hand and the end of a game.
#include "games/pinochle/PinochleState.h"

namespace pinochle {

// Before a lead the answer is 0, so a caller that indexes by suit has to check the range first, as
// NotePlay does. Masking with 3 keeps the seat index within 0 to 3.
int PinochleState::LeadSuit() const {
    int lead = seats[leader & 3].played;
    return lead >= 0 ? static_cast<int>(cards[lead].suit) : 0;
}

// Walks in play order from the leader and stops at the given seat or at the first one still to
// play. The result is a power, or 0 when no card of the suit was laid before the seat.
int PinochleState::HighestBefore(int suit, int seat) const {
    int best = 0;
    int s = leader;
    for (int k = 0; k < SeatCount(); ++k, s = NextSeat(s)) {
        if (s == seat || seats[s].played < 0)
            break;
        const PinCard& c = cards[seats[s].played];
        if (c.suit == suit && c.GetPower() > best)
            best = c.GetPower();
    }
    return best;
}

// A trump lead does not count as trumping, since trumps on it are merely following suit. That
// keeps the heading rule in IsLegalPlay in force when trump is led.
bool PinochleState::TrickTrumped() const {
    int lead = seats[leader & 3].played;
    if (lead < 0 || IsTrump(lead))
        return false;
    for (int i = 0; i < SeatCount(); ++i)
        if (IsTrump(seats[i].played))
            return true;
    return false;
}

// Differs from TrickTrumped in stopping short of the seat, so NotePlay can ask it once the seat's
// own trump is already on the table without counting that card.
bool PinochleState::TrumpedBefore(int seat) const {
    int lead = seats[leader & 3].played;
    if (lead < 0 || IsTrump(lead))
        return false;
    int s = leader;
    for (int k = 0; k < SeatCount(); ++k, s = NextSeat(s)) {
        if (s == seat || seats[s].played < 0)
            break;
        if (IsTrump(seats[s].played))
            return true;
    }
    return false;
}

bool PinochleState::LedTrump() const { return IsTrump(seats[leader & 3].played); }

bool PinochleState::Beats(int card, int winning) const {
    if (card < 0)
        return false;
    if (winning < 0)
        return true;
    bool ct = IsTrump(card), wt = IsTrump(winning);
    if (wt && !ct)
        return false;
    if (!wt && ct)
        return true;
    int lead = LeadSuit();
    // Power has to be strictly greater, so of two equal cards, which a pinochle deck contains, the
    // earlier one keeps the trick. A plain card outside the led suit falls through to false
    // whatever its power.
    if ((ct && wt) || (cards[card].suit == lead && cards[winning].suit == lead))
        return cards[card].GetPower() > cards[winning].GetPower();
    return false;
}

// Gives -1 for the leader and for a trick not yet led, as there is nothing to beat. Seats that
// have not played are passed over.
int PinochleState::WinnerBefore(int seat) const {
    int lead = seats[leader & 3].played;
    if (lead < 0 || seat == leader)
        return -1;
    int winner = leader, best = lead;
    int s = NextSeat(leader);
    for (int k = 0; k < 3; ++k, s = NextSeat(s)) {
        if (s == seat)
            break;
        int c = seats[s].played;
        if (c >= 0 && Beats(c, best)) {
            best = c;
            winner = s;
        }
    }
    return winner;
}

// Trumps laid on a plain lead are ignored here, unlike in WinnerBefore. With powers 2 and 5 in the
// led suit and a trump on top, the result is still 5.
int PinochleState::WinningPowerInSuit() const {
    int lead = seats[leader & 3].played;
    if (lead < 0)
        return 0;
    int best = lead;
    int s = NextSeat(leader);
    for (int k = 1; k < SeatCount(); ++k, s = NextSeat(s)) {
        int c = seats[s].played;
        if (c >= 0 && cards[c].suit == cards[lead].suit && Beats(c, best))
            best = c;
    }
    return cards[best].GetPower();
}

int PinochleState::TrickPosition() const {
    int n = 0;
    for (int i = 0; i < SeatCount(); ++i)
        n += seats[i].played >= 0;
    return n;
}

bool PinochleState::IsLegalPlay(int card, int* reason) const {
    // The reason is filled in before any test, even for a play that turns out legal, so it means
    // something only when the result is false.
    if (reason)
        *reason = MUST_FOLLOW;
    // CloseTrick sets the holder to -1, so cards already gathered are refused here.
    if (card < 0 || card >= deckSize || cards[card].holder < 0)
        return false;
    int owner = cards[card].holder;
    int lead = seats[leader & 3].played;
    if (owner == leader || lead < 0)
        return true;
    const PinCard& c = cards[card];
    int led = cards[lead].suit, trump = trumpSuit;
    const PinSeat& s = seats[owner];
    bool holdsLed = false, holdsTrump = false, holdsHigherLed = false, holdsHigherTrump = false;
    // These are the marks to beat. The scan of the hand below notes whether the owner holds
    // anything above them, because heading and overtrumping are demanded only of a hand that is
    // able to do it.
    int highLed = HighestInTrick(led), highTrump = HighestInTrick(trump);
    for (int i = 0; i < s.count; ++i) {
        const PinCard& h = cards[s.hand[i]];
        if (h.suit == led) {
            holdsLed = true;
            holdsHigherLed = holdsHigherLed || h.GetPower() > highLed;
        }
        if (h.suit == trump) {
            holdsTrump = true;
            holdsHigherTrump = holdsHigherTrump || h.GetPower() > highTrump;
        }
    }
    if (c.suit != led && holdsLed)
        return false;
    // With power 3 highest in the led suit, a hand holding a 2 and a 5 of it must play the 5. The
    // duty lapses once a plain lead has been trumped, since no card of the led suit can win then,
    // and it does not bind a plain lead in Two-Hand.
    if (c.suit == led && c.GetPower() <= highLed && holdsHigherLed && !TrickTrumped() && !(IsTwoHand() && led != trump)) {
        if (reason)
            *reason = MUST_HEAD;
        return false;
    }
    // The owner is known to be void in the led suit by now, because the follow-suit test came
    // first. A free discard is therefore left to a hand without trumps too.
    if (c.suit != led && c.suit != trump && holdsTrump) {
        if (reason)
            *reason = MUST_TRUMP;
        return false;
    }
    // Applies when a plain lead is being trumped. A trump lead is settled by the heading test
    // above, which reports MUST_HEAD instead.
    if (c.suit == trump && c.GetPower() <= highTrump && holdsHigherTrump) {
        if (reason)
            *reason = MUST_OVERTRUMP;
        return false;
    }
    return true;
}

// While RulesApply is false the first card in hand order will do. An empty hand gives -1.
int PinochleState::FirstLegalCard(int seat) const {
    const PinSeat& s = seats[seat & 3];
    for (int i = 0; i < s.count; ++i)
        if (!RulesApply() || IsLegalPlay(s.hand[i], nullptr))
            return s.hand[i];
    return -1;
}

// ---- plays -----------------------------------------------------------------------------

bool PinochleState::ApplyPlay(int seat, int handIndex) {
    // Refuses a second card in the same trick and an index outside the hand. Legality is not
    // tested here, so a caller that needs it asks IsLegalPlay first.
    PinSeat& s = seats[seat & 3];
    if (s.played >= 0 || handIndex < 0 || handIndex >= s.count)
        return false;
    NotePlay(seat, s.hand[handIndex]);
    return true;
}

void PinochleState::NotePlay(int seat, int card) {
    PinSeat& s = seats[seat & 3];
    s.played = static_cast<int16_t>(card);
    RemoveFromHand(seat, card);
    // The card stays assigned to its player while it lies on the table; CloseTrick ends that.
    cards[card].holder = static_cast<int8_t>(seat & 3);
    cards[card].selected = 0;
    if (seat == leader)
        return;
    int led = LeadSuit(), trump = trumpSuit;
    const PinCard& c = cards[card];
    if (led < DIAMONDS || led > SPADES)
        return;
    // Following without beating the best card shows that nothing higher was available under the
    // heading rule. A power 3 laid under a 4 sets the ceiling to 4, not 3, because an equal card
    // may still be held. Once the trick is trumped there is no duty to head, so nothing is
    // learned.
    if (c.suit == led) {
        int high = HighestBefore(led, seat);
        if (high >= c.GetPower() && !TrickTrumped())
            s.highestPossible[led] = static_cast<int16_t>(high);
        return;
    }
    s.voids[led] = 1;
    if (trump < DIAMONDS || trump > SPADES)
        return;
    // Neither following nor trumping shows two voids at once, since a hand holding trump would
    // have had to use it.
    if (c.suit != trump) {
        s.voids[trump] = 1;
    } else if (TrumpedBefore(seat)) {
        // A trump that fails to beat an earlier one sets a ceiling in trump, by the same reasoning
        // as in the led suit.
        int high = HighestBefore(trump, seat);
        if (high >= c.GetPower())
            s.highestPossible[trump] = static_cast<int16_t>(high);
    }
}

// Reads the cards still on the table, so it has to run before CloseTrick clears them and moves
// trickNumber on.
void PinochleState::CountTrick() {
    int w = TrickWinner();
    if (w < 0)
        return;
    int counters = 0, points = 0;
    for (int i = 0; i < SeatCount(); ++i) {
        int c = seats[i].played;
        if (c < 0)
            continue;
        int rank = cards[c].rank;
        counters += IsCounterRank(rank) ? 10 : 0;
        // Two-Hand scores by rank, so an ace taking a ten brings 11 + 10 = 21. The other games use
        // the flat 10 for each counter card tallied above.
        points += rank == ACE ? 11 : rank == TEN ? 10 : rank == KING ? 4 : rank == QUEEN ? 3 : rank == JACK ? 2 : 0;
    }
    PinSeat& ws = seats[w];
    int partner = Partner(w);
    if (IsTwoHand()) {
        ws.counters = static_cast<int16_t>(ws.counters + points);
    } else {
        ws.counters = static_cast<int16_t>(ws.counters + counters);
        // Partners carry the same running total, which is why TeamTotal and ScoreHand add the
        // partner's meld but not the partner's counters.
        if (IsPartnership())
            seats[partner].counters = static_cast<int16_t>(seats[partner].counters + counters);
    }
    // Tricks are numbered from 1, so the number equals the trick count of the hand on the last
    // one, and its taker earns the bonus.
    bool last = trickNumber == (IsTwoHand() ? 24 : HandSize());
    if (!last)
        return;
    if (IsPartnership()) {
        int bonus = type == PGT_DOUBLEPACK ? 20 : 10;
        ws.counters = static_cast<int16_t>(ws.counters + bonus);
        seats[partner].counters = static_cast<int16_t>(seats[partner].counters + bonus);
    } else {
        ws.counters = static_cast<int16_t>(ws.counters + 10);
    }
}

int PinochleState::GatherTrick() {
    int w = TrickWinner();
    if (w < 0)
        return -1;
    // Between this step and CloseTrick the leader is already the winner, so LeadSuit would report
    // the winner's card as the lead.
    trickWinner = static_cast<int16_t>(w);
    prevLeader = leader;
    leader = static_cast<int16_t>(w);
    return w;
}

// Cards enter the pile starting with the new leader's, when GatherTrick has run. Clearing the
// holder and the played slot is what lets the next trick begin.
void PinochleState::CloseTrick() {
    int s = leader;
    for (int k = 0; k < SeatCount(); ++k, s = NextSeat(s)) {
        int c = seats[s].played;
        if (c < 0)
            continue;
        cards[c].holder = -1;
        if (pileCount < kMaxDeck)
            pile[pileCount++] = static_cast<int16_t>(c);
        seats[s].played = -1;
    }
    ++trickNumber;
}

int PinochleState::DrawCard(int seat) {
    int card = -1;
    // The stock is taken from the top index down to 0, and the turned-up card goes last. With
    // deckTop at 0 the draw returns card 0 and leaves -1, so the next draw takes the turned-up
    // card, and the one after returns -1.
    if (deckTop >= 0 && deckTop < deckSize) {
        card = deckTop--;
    } else if (turnedUp >= 0) {
        card = turnedUp;
        turnedUp = -1;
    }
    if (card >= 0)
        InsertSorted(seat, card);
    return card;
}

// ---- scores ----------------------------------------------------------------------------

int PinochleState::CountersInPile() const {
    int n = 0;
    for (int i = 0; i < pileCount; ++i)
        n += IsCounterRank(cards[pile[i]].rank);
    return n;
}

// CountersInPile counts cards, not points, hence the factor: with 10 counters in a single-pack
// pile, (25 - 10) * 10 = 150 points are still out.
int PinochleState::CountersOut() const { return ((type == PGT_DOUBLEPACK ? 50 : 25) - CountersInPile()) * 10; }

bool PinochleState::IsBiddingSide(int seat) const {
    return bidWinner >= 0 && (seat == bidWinner || Partner(seat) == bidWinner);
}

// An upper limit for the side: both melds, what it has taken, and everything still out.
int PinochleState::TeamTotal(int seat) const {
    return seats[seat & 3].meldTotal + seats[Partner(seat)].meldTotal + seats[seat & 3].counters + CountersOut();
}

bool PinochleState::ContractMade(int seat) const {
    return IsBiddingSide(seat) &&
           seats[seat & 3].counters + seats[seat & 3].meldTotal + seats[Partner(seat)].meldTotal > highBid;
}

bool PinochleState::DefendersSet(int seat) const {
    // Reads handScore, so it is meaningful after ScoreHand. A failed bid stored there as -highBid
    // still compares below highBid.
    return bidWinner >= 0 && !IsBiddingSide(seat) && seats[bidWinner].handScore < highBid;
}

bool PinochleState::OwnSideSet(int seat) const {
    return bidWinner >= 0 && IsBiddingSide(seat) && seats[bidWinner].handScore < highBid;
}

bool PinochleState::IsAhead(int seat) const { return seats[seat & 3].gameScore > seats[LeftOpponent(seat)].gameScore; }

bool PinochleState::IsPartnerWinning(int seat) const {
    int lead = seats[leader & 3].played;
    if (lead < 0)
        return false;
    int winner = -1, best = -1;
    int s = leader;
    for (int k = 0; k < SeatCount(); ++k, s = NextSeat(s)) {
        int c = seats[s].played;
        // The seat's own card is skipped, so the answer concerns the other players' cards even
        // after the seat has played.
        if (s == seat || c < 0)
            continue;
        if (best < 0 || Beats(c, best)) {
            best = c;
            winner = s;
        }
    }
    return winner >= 0 && winner != seat && winner == Partner(seat);
}

// Meld counts only for a side that took at least one counter; otherwise the hand scores 0. Run it
// once per hand, because the last loop adds to gameScore.
void PinochleState::ScoreHand() {
    for (int i = 0; i < SeatCount(); ++i) {
        PinSeat& s = seats[i];
        if (IsPartnership())
            s.handScore = static_cast<int16_t>(s.counters <= 0 ? 0 : s.counters + s.meldTotal + seats[Partner(i)].meldTotal);
        else
            s.handScore = static_cast<int16_t>(s.counters > 0 ? s.counters + s.meldTotal : 0);
    }
    // A missed bid replaces the whole score. With a bid of 300, meld of 120 and counters of 150,
    // the 270 becomes -300 for the bidder and the partner. This must come before the totals are
    // added up.
    if (IsAuction() && bidWinner >= 0 && seats[bidWinner].handScore < highBid) {
        seats[bidWinner].handScore = static_cast<int16_t>(-highBid);
        seats[Partner(bidWinner)].handScore = static_cast<int16_t>(-highBid);
    }
    for (int i = 0; i < SeatCount(); ++i)
        seats[i].gameScore = static_cast<int16_t>(seats[i].gameScore + seats[i].handScore);
}

bool PinochleState::GameOverReached() const {
    int target = TargetScore(type);
    for (int i = 0; i < SeatCount(); ++i)
        if (seats[i].gameScore >= target)
            return true;
    return false;
}

// The first seat with the highest score wins unless another side has equalled it. Partners share a
// score, so an equal partner is not a tie.
int PinochleState::GameWinner(bool* tie) const {
    int w = 0;
    for (int i = 1; i < SeatCount(); ++i)
        if (seats[i].gameScore > seats[w].gameScore)
            w = i;
    bool tied = false;
    for (int i = 0; i < SeatCount(); ++i) {
        if (i == w || seats[i].gameScore != seats[w].gameScore)
            continue;
        if (IsPartnership() && i == Partner(w))
            continue;
        tied = true;
        // A tie passes to the first other tied seat that a computer plays. If seats 0 and 1 are
        // level and seat 1 is a computer, seat 1 wins; with no such seat the lowest tied one
        // stays.
        if (IsComputer(i)) {
            w = i;
            break;
        }
    }
    if (tie)
        *tie = tied;
    return w;
}

// Resets the bidding and the trick count but keeps gameScore, which runs on from hand to hand.
// Trick number 0 marks a hand whose play has not begun.
void PinochleState::NextHand() {
    ++handNumber;
    trickNumber = 0;
    highBid = static_cast<int16_t>(OpeningHighBid(type));
    bidWinner = -1;
    trumpNamed = 0;
}

}  // namespace pinochle
