/*
 * Keeps one hand's money seat by seat and works out who acts next, when betting stops and who wins
 * what. An action applies to the seat at currentIndex_, books any money it puts in, then steps on
 * and returns the next index or a negative result. Contributions run through the whole hand, so
 * betLevel_ is a level for the hand and not for the round. At the showdown the caller repeats
 * NextLayer, then NextToShow with SetShownValue until it gives -1, then AwardPot, until NextLayer
 * returns 0.
 */
#include "games/poker/PokerPot.h"

using namespace pot_result;

void PokerPot::Setup(int seatCount) {
    Free();
    if (seatCount < 1)
        seatCount = 1;
    if (seatCount > kMaxSeats)
        seatCount = kMaxSeats;
    setUp_ = 1;
    seatCount_ = static_cast<int16_t>(seatCount);
    roundOpen_ = 0;
    anteOpen_ = 0;
    potTotal_ = 0;
    layerLevel_ = 0;
    betLevel_ = 0;
    returned_ = 0;
    returnedTo_ = 0;
    currentIndex_ = 0;
    for (int i = 0; i < seatCount; ++i) {
        // Stamps start as the seat indices, so if nobody bets the last seat ranks highest. Bets
        // and raises draw from stampCounter_, which starts above all of these.
        stamp_[i] = static_cast<int16_t>(i);
        shownValue_[i] = HandValue();
    }
    stampCounter_ = static_cast<int16_t>(seatCount);
    revealCursor_ = -1;
}

void PokerPot::Free() {
    for (int i = 0; i < kMaxSeats; ++i) {
        folded_[i] = allIn_[i] = acted_[i] = shown_[i] = 0;
        // A set flag means no split share is waiting, so NextSplitWinner finds nobody until
        // AwardPot records a tie.
        paid_[i] = 1;
        stamp_[i] = 0;
        roundRaises_[i] = roundCalls_[i] = roundChecks_[i] = 0;
        handRaises_[i] = handCalls_[i] = handChecks_[i] = 0;
        contribution_[i] = winnings_[i] = 0;
        shownValue_[i] = HandValue();
    }
    seatCount_ = 0;
    setUp_ = 0;
}

// ---- stepping --------------------------------------------------------------------------

PotResult PokerPot::NextToAct() {
    // Folded and all-in seats are passed over. Arriving back at start means no other seat can act,
    // whatever the state of start itself.
    int start = currentIndex_;
    int i = Next(start);
    while (i != start && Out(i))
        i = Next(i);
    currentIndex_ = static_cast<int16_t>(i);
    if (i != start)
        return static_cast<PotResult>(i);
    roundOpen_ = 0;
    // This test must come before ReturnUncalled: with a single unfolded seat there is no second
    // contribution, so the whole pot would go back and no layer would be left to award.
    if (CountNotFolded() == 1)
        return OneLeft;
    ReturnUncalled();
    return BettingClosed;
}

int PokerPot::NextForAnte() {
    int start = currentIndex_;
    int i = Next(start);
    while (i != start && Out(i))
        i = Next(i);
    currentIndex_ = static_cast<int16_t>(i);
    return i;
}

// ---- the ante --------------------------------------------------------------------------

void PokerPot::StartAnte(int32_t ante, int first) {
    anteOpen_ = 1;
    currentIndex_ = static_cast<int16_t>(Valid(first) ? first : 0);
    for (int i = 0; i < kMaxSeats; ++i)
        acted_[i] = 0;
    anteAmount_ = ante;
}

// acted_ marks the seats that have anted, so the ante is complete when the next seat able to act
// already has the mark. If at most one seat can still bet, no betting round follows and the
// unmatched part goes back at once.
PotResult PokerPot::AfterAnte() {
    int next = NextForAnte();
    if (!acted_[next])
        return static_cast<PotResult>(next);
    anteOpen_ = 0;
    if (CountCanBet() <= 1) {
        ReturnUncalled();
        return BettingClosed;
    }
    return RoundOver;
}

PotResult PokerPot::Ante() {
    if (!seatCount_)
        return RoundOver;
    Put(anteAmount_);
    acted_[currentIndex_] = 1;
    return AfterAnte();
}

PotResult PokerPot::AnteAllIn(int32_t amount) {
    if (!seatCount_)
        return RoundOver;
    // An amount of 0 stands for the full ante, for a seat whose last money is exactly that.
    Put(amount == 0 ? anteAmount_ : amount);
    acted_[currentIndex_] = 1;
    allIn_[currentIndex_] = 1;
    return AfterAnte();
}

// ---- a betting round -------------------------------------------------------------------

void PokerPot::OpenRound(int first, int raises) {
    raisesLeft_ = static_cast<int16_t>(raises);
    roundOpen_ = 1;
    currentIndex_ = static_cast<int16_t>(Valid(first) ? first : 0);
    // The level starts from what the first seat has already paid: after antes of 10 it is 10, and
    // nobody who paid 10 owes anything.
    betLevel_ = contribution_[currentIndex_];
    for (int i = 0; i < kMaxSeats; ++i) {
        acted_[i] = 0;
        roundRaises_[i] = roundCalls_[i] = roundChecks_[i] = 0;
    }
}

PotResult PokerPot::Check() {
    if (!seatCount_)
        return RoundOver;
    int me = currentIndex_;
    acted_[me] = 1;
    ++roundChecks_[me];
    ++handChecks_[me];
    PotResult r = NextToAct();
    if (r < 0)
        return r;
    if (CompleteAt(r)) {
        roundOpen_ = 0;
        return RoundOver;
    }
    return r;
}

PotResult PokerPot::Bet(int32_t amount) { return Open(amount, false); }

PotResult PokerPot::BetAllIn(int32_t amount) { return Open(amount, true); }

PotResult PokerPot::Open(int32_t amount, bool allIn) {
    if (!seatCount_)
        return RoundOver;
    int me = currentIndex_;
    Put(amount);
    // With 10 from each seat and a bet of 20 the level becomes 30, so the others owe 20.
    // raisesLeft_ stays as it is, though the raise counters and the stamp do change.
    betLevel_ += amount;
    NewStamp();
    ++handRaises_[me];
    ++roundRaises_[me];
    if (allIn)
        allIn_[me] = 1;
    else
        acted_[me] = 1;
    return NextToAct();
}

PotResult PokerPot::Call() {
    if (!seatCount_)
        return RoundOver;
    int me = currentIndex_;
    Put(GetAmountToCall());
    acted_[me] = 1;
    ++handCalls_[me];
    ++roundCalls_[me];
    PotResult r = NextToAct();
    if (r < 0)
        return r;
    if (CompleteAt(r)) {
        roundOpen_ = 0;
        // The caller can still bet, so a count of 1 means the others are folded or all-in and
        // further rounds would have no opponent.
        if (CountCanBet() == 1) {
            ReturnUncalled();
            return BettingClosed;
        }
        return RoundOver;
    }
    return r;
}

PotResult PokerPot::CallAllIn(int32_t amount) {
    if (!seatCount_)
        return RoundOver;
    int me = currentIndex_;
    Put(amount == 0 ? GetAmountToCall() : amount);
    allIn_[me] = 1;
    ++handCalls_[me];
    ++roundCalls_[me];
    PotResult r = NextToAct();
    if (r < 0)
        return r;
    // The next seat still owes money and must answer, even if it is the only one left able to bet.
    if (contribution_[r] != betLevel_)
        return r;
    if (CountCanBet() <= 1) {
        roundOpen_ = 0;
        ReturnUncalled();
        return BettingClosed;
    }
    // A seat that has matched the level but not yet acted still gets its turn.
    if (acted_[r]) {
        roundOpen_ = 0;
        return RoundOver;
    }
    return r;
}

PotResult PokerPot::Raise(int32_t amount) {
    if (!seatCount_)
        return RoundOver;
    int me = currentIndex_;
    Put(GetAmountToCall() + amount);
    // At level 30, a seat with 10 in that raises by 20 pays 40 and sets the level to 50. The
    // others keep their acted_ marks; it is their lower contribution that makes CompleteAt fail
    // and brings them back to act.
    betLevel_ = contribution_[me];
    NewStamp();
    ++handRaises_[me];
    ++roundRaises_[me];
    --raisesLeft_;
    acted_[me] = 1;
    return NextToAct();
}

PotResult PokerPot::RaiseAllIn(int32_t amount) {
    if (!seatCount_)
        return RoundOver;
    // Raise moves currentIndex_ on, so the seat is remembered first. Marking it all-in afterwards
    // is enough, because NextToAct doesn't test the seat it starts from.
    int me = currentIndex_;
    PotResult r = Raise(amount);
    allIn_[me] = 1;
    return r;
}

PotResult PokerPot::Fold() {
    if (!seatCount_)
        return RoundOver;
    folded_[currentIndex_] = 1;
    PotResult r = NextToAct();
    if (r < 0)
        return r;
    if (CountNotFolded() == 1) {
        roundOpen_ = 0;
        return OneLeft;
    }
    if (CountCanBet() <= 1) {
        // The last seat able to bet may still face an all-in bet, and then has to call or fold
        // before betting closes.
        if (contribution_[r] != betLevel_)
            return r;
        roundOpen_ = 0;
        ReturnUncalled();
        return BettingClosed;
    }
    if (CompleteAt(r)) {
        roundOpen_ = 0;
        return RoundOver;
    }
    return r;
}

// ---- queries ---------------------------------------------------------------------------

int32_t PokerPot::GetAmountToCall() const {
    return Valid(currentIndex_) ? betLevel_ - contribution_[currentIndex_] : 0;
}

bool PokerPot::CanRaise() const {
    if (!FacesBet())
        return false;
    int canBet = CountCanBet();
    // The raise cap doesn't bind once two seats or fewer can bet, so raisesLeft_ may go below 0.
    // With only one such seat nobody could answer a raise.
    return (raisesLeft_ != 0 || canBet <= 2) && canBet != 1;
}

int PokerPot::CountCanBet() const {
    int n = 0;
    for (int i = 0; i < seatCount_; ++i)
        if (!Out(i))
            ++n;
    return n;
}

int PokerPot::CountNotFolded() const {
    int n = 0;
    for (int i = 0; i < seatCount_; ++i)
        if (!folded_[i])
            ++n;
    return n;
}

int PokerPot::FirstNotFolded() const {
    for (int i = 0; i < seatCount_; ++i)
        if (!folded_[i])
            return i;
    return -1;
}

// Cuts the highest unfolded contribution down to the second highest. On a tie for the top the two
// are equal and nothing goes back to that seat.
void PokerPot::ReturnUncalled() {
    int top = -1;
    for (int i = 0; i < seatCount_; ++i)
        if (!folded_[i] && (top < 0 || contribution_[i] > contribution_[top]))
            top = i;
    if (top < 0)
        return;
    int32_t second = 0;
    for (int i = 0; i < seatCount_; ++i)
        if (i != top && !folded_[i] && contribution_[i] > second)
            second = contribution_[i];
    returnedTo_ = static_cast<int16_t>(top);
    returned_ = contribution_[top] - second;
    if (returned_ < 0)
        returned_ = 0;
    contribution_[top] -= returned_;
    potTotal_ -= returned_;
    // Folded money above the new top goes to the same seat. With 80 unfolded, 30 all-in and 50
    // folded, the first seat gets back 50 and then 20 from the folder, leaving 30 from each and a
    // pot of 90.
    for (int i = 0; i < seatCount_; ++i)
        if (folded_[i] && contribution_[i] > contribution_[top]) {
            int32_t excess = contribution_[i] - contribution_[top];
            returned_ += excess;
            potTotal_ -= excess;
            contribution_[i] = contribution_[top];
        }
}

// ---- the showdown ----------------------------------------------------------------------

int PokerPot::NextLayer() {
    layerLevel_ = 0;
    for (int i = 0; i < seatCount_; ++i)
        if (!folded_[i] && contribution_[i] > layerLevel_)
            layerLevel_ = contribution_[i];
    if (layerLevel_ > 0) {
        revealCursor_ = -1;
        return 1;
    }
    // No unfolded money is left, so the hand is over and GetTotal reports 0 from here on.
    setUp_ = 0;
    return 0;
}

int PokerPot::NextToShow() {
    // The contender with the latest bet or raise shows first, then the others in table order. The
    // cursor stays put for the layer, and the same index is returned until SetShownValue marks it.
    if (revealCursor_ < 0) {
        int best = -1;
        for (int i = 0; i < seatCount_; ++i)
            if (Contender(i) && (best < 0 || stamp_[i] > stamp_[best]))
                best = i;
        if (best < 0)
            return -1;
        revealCursor_ = static_cast<int16_t>(best);
    }
    if (!shown_[revealCursor_])
        return revealCursor_;
    for (int i = Next(revealCursor_); i != revealCursor_; i = Next(i))
        if (Contender(i) && !shown_[i])
            return i;
    return -1;
}

void PokerPot::SetShownValue(int index, HandValue value) {
    if (!Valid(index))
        return;
    shown_[index] = 1;
    shownValue_[index] = value;
}

// Takes what lies above the highest unfolded seat that hasn't shown, from folded seats too. With
// 100, 100 and 40 in and the first two shown, it takes 60 + 60 = 120 and leaves 40 each for the
// next layer. All contenders must have shown, or the cut falls at the layer's own level.
int32_t PokerPot::TakeLayer() {
    int32_t below = 0;
    for (int i = 0; i < seatCount_; ++i)
        if (!folded_[i] && !shown_[i] && contribution_[i] > below)
            below = contribution_[i];
    int32_t amount = 0;
    for (int i = 0; i < seatCount_; ++i) {
        // Winnings cover one layer only, so they must be read before the next award.
        if (shown_[i])
            winnings_[i] = 0;
        if (contribution_[i] > below) {
            int32_t excess = contribution_[i] - below;
            amount += excess;
            potTotal_ -= excess;
            contribution_[i] = below;
        }
    }
    return amount;
}

PotResult PokerPot::AwardPot() {
    for (int i = 0; i < kMaxSeats; ++i)
        paid_[i] = 1;
    int w = -1, ties = 0;
    for (int i = 0; i < seatCount_; ++i) {
        if (!Contender(i))
            continue;
        if (w < 0 || shownValue_[i] > shownValue_[w]) {
            w = i;
            ties = 1;
        } else if (shownValue_[i] == shownValue_[w]) {
            ++ties;
        }
    }
    if (w < 0)
        return 0;
    HandValue best = shownValue_[w];
    int32_t amount = TakeLayer();
    if (ties <= 1) {
        winnings_[w] = amount;
        return static_cast<PotResult>(w);
    }
    int32_t share = amount / ties, rest = amount % ties;
    int odd = w;
    // TakeLayer has lowered the contributions, so Contender can no longer pick out the tied seats;
    // the shown value does it instead.
    for (int i = 0; i < seatCount_; ++i)
        if (!folded_[i] && shown_[i] && shownValue_[i] == best) {
            winnings_[i] += share;
            paid_[i] = 0;
            if (stamp_[i] > stamp_[odd])
                odd = i;
        }
    // The remainder goes whole to the tied seat with the latest stamp: 125 between two gives 62
    // each and 1 more to that seat.
    winnings_[odd] += rest;
    return Split;
}

// Hands out each tied seat once, in index order, then -1.
int PokerPot::NextSplitWinner() {
    for (int i = 0; i < seatCount_; ++i)
        if (!paid_[i]) {
            paid_[i] = 1;
            return i;
        }
    return -1;
}
