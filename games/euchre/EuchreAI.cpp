// The computer player's bids, discard, card tracking and the selections its
// plays are made of; the leads and follows are in EuchreAIPlay.cpp.
#include "games/euchre/EuchreAI.h"

#include "platform/Random.h"

using namespace euchre;

namespace {

// Strengths of the trump holdings by mask: 1 nine, 2 ten, 4 queen, 8 king,
// 16 ace, 32 left bower, 64 right bower.
const int32_t kStrengths[EuchreAI::kStrengthEntries] = {
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,    // 0
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  14, 28, 30, 50,   // 16
    0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  16, 30, 30, 50,   // 32
    0,  22, 22, 46, 24, 46, 46, 50, 27, 46, 46, 50, 46, 50, 50, 50,   // 48
    0,  0,  0,  14, 0,  15, 16, 30, 0,  20, 21, 30, 22, 30, 30, 50,   // 64
    16, 23, 24, 30, 25, 46, 46, 50, 28, 46, 46, 50, 46, 50, 50, 50,   // 80
    20, 38, 38, 46, 38, 46, 46, 50, 38, 46, 46, 50, 46, 50, 50, 50,   // 96
    38, 46, 46, 50, 46, 50, 50, 50, 46, 50, 50, 50, 50, 50, 50,       // 112
};

// The mask bit of a trump by its printed rank. A jack here is the right bower; the left bower
// comes from another suit, so the caller adds its 32. Rank 0 or an unknown rank adds nothing.
int RankBit(int rank) {
    switch (rank) {
    case kNine: return 1;
    case kTen: return 2;
    case kJack: return 64;
    case kQueen: return 4;
    case kKing: return 8;
    case kAce: return 16;
    default: return 0;
    }
}

}  // namespace

EuchreAI::EuchreAI(Random* coins) : coins_(coins) {}

bool EuchreAI::Coin() {
    // The injected generator takes precedence over the application's. With neither, the answer is
    // false, and a tie then keeps the card found first.
    Random* r = coins_ ? coins_ : ApplicationRandom();
    return r && r->Below(2) != 0;
}

void EuchreAI::BuildStrengthTable() {
    for (int i = 0; i < kStrengthEntries; ++i)
        strength_[i] = kStrengths[i];
    trumpLeadFlag_ = 0;
    // -1 matches no suit, so TrackSuits counts no discard of the dealer until a suit is set.
    discardSuit_ = -1;
}

// Takes over what holds for a whole hand. Begin refreshes trump_ and leftBower_ but not upCard_,
// which UpSeen reads, so this has to run for each hand before TrackSuits.
void EuchreAI::StartPlay(const EuchreState& s) {
    int seat = s.current >= 0 ? s.current : 0;
    for (int i = 0; i < kSeats; ++i) {
        seatOrder_[i] = seat;
        seat = s.Next(seat);
    }
    leftBower_ = s.leftBower;
    upCard_ = s.upCard;
    trump_ = s.Trump();
}

// ---- bidding -------------------------------------------------------------------------------

int EuchreAI::TrumpStrength(const EuchreState& s, int suit, int upRank, bool shifted) {
    // Collects the trumps the hand would have if suit were trump into a mask and looks up its
    // strength. Nine, ace and jack of the suit give 1 + 16 + 64 = 81, and kStrengths has 23 there.
    // A result of 0 makes ChooseBid disregard the suit, whatever the side cards are worth.
    int self = Decider(s);
    const EuchreSeat& me = s.seats[self];
    int mask = 0;
    for (int i = 0; i < me.count; ++i) {
        uint8_t code = s.Code(me.hand[i]);
        if (CardSuit(code) == suit)
            mask |= RankBit(CardRank(code));
        else if (CardRank(code) == kJack && CardSuit(code) == SameColourSuit(suit))
            mask |= 32;
    }
    bool dealer = self == s.dealer;
    // The dealer would pick the up card up, so it counts as held. Round two passes upRank 0, which
    // adds nothing.
    if (upRank > 0 && dealer)
        mask |= RankBit(upRank);
    if (shifted) {
        bool right = (mask & 64) != 0;
        // The jack that would be the left bower has been turned down, so the cards below it each
        // move up one place while the right bower stays. Queen, king and ace, 4 + 8 + 16 = 28,
        // become 56, and the strength rises from 14 to 27.
        mask = (mask & 31) << 1;
        if (right)
            mask |= 64;
    }
    if (dealer) {
        dealerBonus_ = 2;
        // 96 is 64 + 32, so this holds only with both bowers: the right bower with all five lower
        // trumps gives 95. One side ace or two side kings then raise the bonus from 2 to 5.
        if (mask >= 96) {
            int count = 0;
            for (int i = 0; i < me.count; ++i) {
                uint8_t code = s.Code(me.hand[i]);
                if (CardSuit(code) == suit)
                    continue;
                count += CardRank(code) == kKing ? 1 : CardRank(code) == kAce ? 2 : 0;
            }
            if (count >= 2)
                dealerBonus_ = 5;
        }
    }
    return Strength(mask);
}

// Values a side suit by its length n and top rank m, leaving out the left bower, which counts
// among the trumps in j. Only one or two cards score; a void or a longer suit gives 0. A buried
// ace lifts the cards below it: a lone king goes from 5 to 7, a lone queen from 2 to 5.
int EuchreAI::SideSuitValue(const EuchreState& s, int suit, int trump, int buried) const {
    const EuchreSeat& me = s.seats[Decider(s)];
    int n = 0, m = 0, j = 0;
    for (int i = 0; i < me.count; ++i) {
        uint8_t code = s.Code(me.hand[i]);
        int cs = CardSuit(code), r = CardRank(code);
        if (cs == trump || (r == kJack && cs == SameColourSuit(trump)))
            ++j;
        if (cs != suit || (r == kJack && suit == SameColourSuit(trump)))
            continue;
        ++n;
        if (r > m)
            m = r;
    }
    if (n == 1) {
        if (m == kAce)
            return 7;
        if (m == kKing)
            return buried == kAce ? 7 : 5;
        if (m == kQueen)
            return buried == kAce ? 5 : 2;
    } else if (n == 2) {
        // Three trumps and these two cards make up a whole five-card hand, so there is no other
        // side suit to lose in; hence 13 instead of 6.
        if (m == kAce)
            return j == 3 ? 13 : 6;
        if (m == kKing)
            return buried == kAce ? (j == 3 ? 13 : 6) : 4;
    }
    return 0;
}

int EuchreAI::SideStrength(const EuchreState& s, int trump, int buried) const {
    int total = 0;
    for (int suit = SPADES; suit <= HEARTS; ++suit)
        if (suit != trump)
            total += SideSuitValue(s, suit, trump, buried);
    return total;
}

int EuchreAI::UpCardAdjustment(const EuchreState& s, int upRank) const {
    int self = Decider(s);
    // TrumpStrength has already counted the up card in the dealer's mask; adding it here would
    // count it twice.
    if (self == s.dealer)
        return 0;
    int a;
    switch (upRank) {
    case kNine: a = 3; break;
    case kTen: a = 4; break;
    case kQueen: a = 5; break;
    case kKing: a = 6; break;
    case kAce: a = 7; break;
    case kJack: a = 12; break;
    default: a = 0; break;
    }
    // The seat after the dealer takes one less, except for a jack. With an ace up, the dealer's
    // partner gets +7, the seat after the dealer -6 and the other opponent -7.
    if (upRank != kJack && s.Next(s.dealer) == self)
        --a;
    return s.Partner(self) == s.dealer ? a : -a;
}

int EuchreAI::ForcedTrump(const EuchreState& s, int upSuit) const {
    const EuchreSeat& me = s.seats[Decider(s)];
    int best = -1, bestWeight = 0;
    for (int suit = SPADES; suit <= HEARTS; ++suit) {
        if (suit == upSuit)
            continue;
        int w = 0;
        for (int i = 0; i < me.count && i < kHandSize; ++i) {
            uint8_t code = s.Code(me.hand[i]);
            int cs = CardSuit(code), r = CardRank(code);
            bool ofSuit = cs == suit;
            if (!ofSuit && !(r == kJack && Colour(cs) == Colour(suit)))
                continue;
            // With the doubling below, each card turns w into 4w + 200 + add. One card gives at
            // most 206 and two give at least 1005, so length decides before rank. The jack of the
            // same colour counts like the suit's own jack, as it would be the left bower.
            w = w * 2 + 100;
            int add = 6;
            if (ofSuit)
                add = r == kNine ? 1 : r == kTen ? 2 : r == kJack ? 6 : r == kQueen ? 3 : r == kKing ? 4 : 5;
            w = w * 2 + add;
        }
        if (w > bestWeight) {
            bestWeight = w;
            best = suit;
        }
    }
    if (best >= 0)
        return best;
    // Nothing in any other suit: the first suit that may be named.
    return upSuit == SPADES ? CLUBS : SPADES;
}

void EuchreAI::SetThresholds(const EuchreState& s) {
    // Reads self_, which ChooseBid must set first. More skill lowers both thresholds, so a
    // stronger player bids on less.
    skill_ = s.seats[self_].skill;
    if (skill_ <= 0) {
        orderThreshold_ = 28;
        aloneThreshold_ = 60;
    } else if (skill_ == 1) {
        orderThreshold_ = 23;
        aloneThreshold_ = 50;
    } else {
        orderThreshold_ = 20;
        aloneThreshold_ = s.seats[s.Partner(self_)].computer ? 39 : 41;
        // Four or more points behind, a skilled player takes more risk: ordering needs 18 instead
        // of 20.
        if (s.Points(s.Next(self_)) >= s.Points(self_) + 4) {
            orderThreshold_ = 18;
            aloneThreshold_ = 38;
        }
    }
    // The dealer may not pass here. A threshold of 1 accepts any suit with some strength, and
    // ChooseBid also takes the value 1 as the sign to call ForcedTrump.
    if (s.stickTheDealer && s.round == 2 && self_ == s.dealer)
        orderThreshold_ = 1;
}

int EuchreAI::ChooseBid(EuchreState& s, int* alone) {
    state_ = &s;
    self_ = s.current >= 0 ? s.current : 0;
    SetThresholds(s);
    int goAlone = 0;
    dealerBonus_ = 0;
    uint8_t upCode = s.Code(s.upCard);
    int upSuit = CardSuit(upCode), upRank = CardRank(upCode);
    // With two points or fewer to go, going alone gains nothing, as a march with the partner
    // already scores two.
    bool nearTarget = s.target - s.Points(self_) <= 2;
    int bid = kPass;
    if (s.round <= 1) {
        int e = TrumpStrength(s, upSuit, upRank, false);
        int f = SideStrength(s, upSuit, 0);
        // No trump strength means no bid, however good the side cards. Holding 81 (23) and a lone
        // side ace (7), with a king up and the partner dealing (+6), the total is 36: enough to
        // order at skill 1, while 23 + 7 = 30 stays below the 50 for going alone.
        int total = e ? e + f + UpCardAdjustment(s, upRank) : 0;
        // The test for going alone uses the hand strength without the up card adjustment or the
        // dealer's bonus; the bonus joins the total only when this test fails.
        if (e + f >= aloneThreshold_)
            goAlone = nearTarget ? 0 : 1;
        else
            total += dealerBonus_;
        s.seats[self_].bidStrength = total;
        if (total >= orderThreshold_)
            bid = kTakeItUp;
    } else {
        int buried = skill_ >= 1 && (upRank == kAce || upRank == kKing) ? upRank : 0;
        int best = 0, bestSuit = -1;
        for (int suit = SPADES; suit <= HEARTS; ++suit) {
            if (suit == upSuit)
                continue;
            // A turned-down jack would have been the left bower of the other suit of its colour,
            // so that suit's trumps move up. Skill 0 overlooks this.
            bool shifted = skill_ >= 1 && upRank == kJack && Colour(suit) == Colour(upSuit);
            int strength = TrumpStrength(s, suit, 0, shifted);
            int total = strength ? strength + SideStrength(s, suit, buried) : 0;
            // The strict comparison keeps the earlier suit on equal totals and never picks a suit
            // worth 0.
            if (total > best) {
                best = total;
                bestSuit = suit;
            }
        }
        if (best >= aloneThreshold_)
            goAlone = nearTarget ? 0 : 1;
        s.seats[self_].bidStrength = best;
        // With a threshold of 1, ForcedTrump is reached only when no suit scored at all.
        if (bestSuit >= 0 && best >= orderThreshold_)
            bid = bestSuit;
        else if (orderThreshold_ == 1)
            bid = ForcedTrump(s, upSuit);
    }
    if (bid == kPass)
        goAlone = 0;
    if (alone)
        *alone = goAlone;
    return bid;
}

// ---- the discard ---------------------------------------------------------------------------

int EuchreAI::ChooseDiscard(const EuchreState& s) {
    // The selection helpers read state_, self_ and trump_, so these are set before the first
    // CountOf. The decider is the dealer here, not the current seat.
    state_ = const_cast<EuchreState*>(&s);
    self_ = s.dealer >= 0 ? s.dealer : 0;
    skill_ = s.seats[self_].skill;
    trump_ = s.Trump();
    int t = CountOf(trump_);
    uint8_t card = kNoCard;
    // A hand of nothing but trumps has no side card to give up.
    if (t >= kMaxHand) {
        card = Lowest(trump_);
    } else if (t >= 4 || skill_ == 0) {
        card = LowestSideCard();
    } else {
        // Discarding a singleton leaves a suit void, so that it can be trumped later. Up to a
        // queen it goes at once; a lone king goes only at skill 2 with a single trump. With three
        // trumps, a lone king and the ten and nine of another suit, the king stays and the nine
        // goes.
        uint8_t single = LowestSingleton();
        if (single != kNoCard && CardRank(s.Code(single)) <= kQueen)
            card = single;
        else if (t >= 2)
            card = LowestSideCard();
        else if (t == 1 && skill_ >= 2 && single != kNoCard && CardRank(s.Code(single)) <= kKing)
            card = single;
        else
            card = LowestSideCard();
    }
    int index = s.seats[self_].IndexOf(card);
    return index >= 0 ? index : 0;
}

// ---- tracking ------------------------------------------------------------------------------

void EuchreAI::Begin(const EuchreState& s) {
    // Prepares the fields that TrackSuits and the selections below read, so it comes before them.
    // CountOf needs state_, self_ and trump_, which is why trumpsHeld_ is filled last.
    state_ = const_cast<EuchreState*>(&s);
    self_ = s.current >= 0 ? s.current : 0;
    skill_ = s.seats[self_].skill;
    trump_ = s.Trump();
    leftBower_ = s.leftBower;
    int inTrick = s.trick.count;
    secondHand_ = inTrick == 1;
    thirdHand_ = inTrick == 2;
    fourthHand_ = inTrick == 3;
    // Without a left bower the colour is worked out from the trump suit; the mask keeps a negative
    // trump_ within 0 to 3.
    sameColourSuit_ = leftBower_ != kNoCard ? CardSuit(s.Code(leftBower_)) : SameColourSuit(trump_ & 3);
    trumpsHeld_ = CountOf(trump_);
}

bool EuchreAI::SeenCard(uint8_t card) const {
    const EuchreState& s = *state_;
    if (card == kNoCard)
        return false;
    for (int i = 0; i < s.playedCount; ++i)
        if (s.played[i] == card)
            return true;
    for (int i = 0; i < s.trick.count; ++i)
        if (s.trick.cards[i] == card)
            return true;
    // Only the dealer knows the card he buried, so it counts as seen for him alone. Cards in the
    // player's own hand do not count as seen; the outstanding lists depend on that.
    return FirstRoundTrump() && self_ == s.dealer && card == dealerDiscard_;
}

bool EuchreAI::IsSeen(int value, int suit) const {
    const EuchreState& s = *state_;
    uint8_t card;
    // The bowers rank by special values, not by their printed rank, so their cards come from the
    // state and not from a card code.
    if (suit == trump_ && value == kRightBowerValue)
        card = s.rightBower;
    else if (suit == trump_ && value == kLeftBowerValue)
        card = s.leftBower;
    else
        card = s.FindCard(CardCode(value, suit));
    return SeenCard(card);
}

bool EuchreAI::UpSeen() const { return upCard_ == kNoCard || SeenCard(upCard_); }

// Works in two passes: first the unseen values of each suit, highest first and filled up with
// zeros, then the number of cards still out. The place in a list is the rank among the cards left:
// once the ace of a side suit is played, 13 stands first and the king is the boss.
void EuchreAI::TrackSuits(EuchreState& s) {
    for (int suit = SPADES; suit <= HEARTS; ++suit) {
        int32_t* list = outstanding_[suit];
        for (int i = 0; i < 7; ++i)
            list[i] = 0;
        int n = 0;
        if (suit == trump_) {
            for (int i = 0; i < 7; ++i)
                outstandingTrumps_[i] = 0;
            // No 11 appears, as the jacks are the bowers 16 and 15. The suit of the same colour
            // skips its jack below for the same reason.
            static const int kTrumpValues[7] = {16, 15, 14, 13, 12, 10, 9};
            for (int v : kTrumpValues)
                if (!IsSeen(v, suit)) {
                    outstandingTrumps_[n] = v;
                    list[n++] = v;
                }
        } else {
            static const int kRanks[6] = {14, 13, 12, 11, 10, 9};
            for (int r : kRanks) {
                if (r == kJack && suit == sameColourSuit_)
                    continue;
                if (!IsSeen(r, suit))
                    list[n++] = r;
            }
        }
    }
    uint8_t upCode = s.Code(s.upCard);
    for (int suit = SPADES; suit <= HEARTS; ++suit) {
        int known = 0;
        for (int i = 0; i < s.playedCount; ++i)
            known += Suit(s.played[i]) == suit;
        for (int i = 0; i < s.trick.count; ++i)
            known += Suit(s.trick.cards[i]) == suit;
        // The own hand counts as known here, so suitOut_ and trumpsOut_ leave it out, while the
        // outstanding lists above still contain it.
        known += CountOf(suit);
        // Adds a card whose place is known although it was not played: the one turned down in
        // round two, the dealer's own discard, or, for the dealer's partner, the up card waiting
        // in the dealer's hand. UpSeen keeps that last one from being counted twice after it is
        // played.
        if (s.upCard != kNoCard) {
            if (s.round == 2 && Suit(s.upCard) == suit)
                ++known;
            else if (s.round == 1 && self_ == s.dealer && suit == discardSuit_)
                ++known;
            else if (s.round == 1 && self_ == s.Partner(s.dealer) && suit == CardSuit(upCode) && !UpSeen())
                ++known;
        }
        // Trump has 7 cards with both bowers, the suit of its colour 5, the others 6 each: 7 + 5 +
        // 6 + 6 = 24, the whole deck.
        int full;
        if (suit == trump_) {
            full = 7;
            trumpsOut_ = full - known;
        } else if (suit == sameColourSuit_) {
            full = 5;
            suitOut_[suit] = full - known;
        } else {
            full = 6;
            suitOut_[suit] = full - known;
        }
        // With three trumps played, one on the table, two in hand and the up card known, 7 of 7
        // are placed, so neither opponent can have one. The partner is not marked, because the up
        // card counted above may be in his hand.
        if (known >= full) {
            s.seats[s.Next(self_)].SetVoid(suit);
            s.seats[s.Partner(s.Next(self_))].SetVoid(suit);
        }
    }
}

// ---- selections ----------------------------------------------------------------------------

int EuchreAI::HandCount() const { return state_->seats[self_].count; }

uint8_t EuchreAI::HandCard(int i) const { return state_->seats[self_].hand[i]; }

// The full counts of 7 and 5 in TrackSuits rely on Suit placing the left bower with the trumps.
int EuchreAI::CountOf(int suit) const {
    int n = 0;
    for (int i = 0; i < HandCount(); ++i)
        n += Suit(HandCard(i)) == suit;
    return n;
}

uint8_t EuchreAI::Highest(int suit, uint8_t except) const {
    uint8_t best = kNoCard;
    for (int i = 0; i < HandCount(); ++i) {
        uint8_t c = HandCard(i);
        if (c == except || Suit(c) != suit)
            continue;
        if (best == kNoCard || Value(c) > Value(best))
            best = c;
    }
    return best;
}

uint8_t EuchreAI::Lowest(int suit) const {
    uint8_t best = kNoCard;
    for (int i = 0; i < HandCount(); ++i) {
        uint8_t c = HandCard(i);
        if (Suit(c) != suit)
            continue;
        if (best == kNoCard || Value(c) < Value(best))
            best = c;
    }
    return best;
}

// Finds the card in hand that is k-th among those unplayed, 0 being the boss. With the king gone,
// a side list starts 14, 12, so k = 1 asks for the queen. A zero entry means the list has ended.
// TrackSuits must have run for the current trick.
uint8_t EuchreAI::Holds(int k, int suit) const {
    if (k < 0 || k >= 7 || !IsSuit(suit))
        return kNoCard;
    int want = OutList(suit)[k];
    if (!want)
        return kNoCard;
    for (int i = 0; i < HandCount(); ++i) {
        uint8_t c = HandCard(i);
        if (Suit(c) == suit && Value(c) == want)
            return c;
    }
    return kNoCard;
}

bool EuchreAI::IsBossSuit(int suit) const {
    uint8_t h = Highest(suit);
    // The list still contains the own cards, so equality with its first entry means that nothing
    // higher is left elsewhere.
    return h != kNoCard && Value(h) == OutList(suit)[0];
}

bool EuchreAI::HoldsBossSideCard() const {
    for (int suit = SPADES; suit <= HEARTS; ++suit)
        if (suit != trump_ && IsBossSuit(suit))
            return true;
    return false;
}

uint8_t EuchreAI::FindSingleton(bool bossOnly) {
    uint8_t best = kNoCard;
    for (int suit = SPADES; suit <= HEARTS; ++suit) {
        if (suit == trump_ || CountOf(suit) != 1)
            continue;
        uint8_t c = Highest(suit);
        // A boss singleton is returned at the first suit that has one, without comparing the
        // others.
        if (bossOnly) {
            if (Value(c) == OutList(suit)[0])
                return c;
            continue;
        }
        if (best == kNoCard || Value(c) > Value(best) || (Value(c) == Value(best) && Coin()))
            best = c;
    }
    return best;
}

uint8_t EuchreAI::HighestSideCard() {
    uint8_t best = kNoCard;
    for (int suit = SPADES; suit <= HEARTS; ++suit) {
        if (suit == trump_)
            continue;
        for (int i = 0; i < HandCount(); ++i) {
            uint8_t c = HandCard(i);
            if (Suit(c) != suit)
                continue;
            // The coin is tossed only on equal values, since the conditions stop early. Among
            // three equal cards the last wins half the time and the first two a quarter each.
            if (best == kNoCard || Value(c) > Value(best) || (Value(c) == Value(best) && Coin()))
                best = c;
        }
    }
    return best;
}

uint8_t EuchreAI::LowestSideCard() {
    uint8_t best = kNoCard;
    for (int suit = SPADES; suit <= HEARTS; ++suit) {
        if (suit == trump_)
            continue;
        for (int i = 0; i < HandCount(); ++i) {
            uint8_t c = HandCard(i);
            if (Suit(c) != suit)
                continue;
            if (best == kNoCard || Value(c) < Value(best) || (Value(c) == Value(best) && Coin()))
                best = c;
        }
    }
    return best;
}

uint8_t EuchreAI::LowestSingleton() {
    uint8_t best = kNoCard;
    for (int suit = SPADES; suit <= HEARTS; ++suit) {
        if (suit == trump_ || CountOf(suit) != 1)
            continue;
        uint8_t c = Highest(suit);
        if (best == kNoCard || Value(c) < Value(best) || (Value(c) == Value(best) && Coin()))
            best = c;
    }
    return best;
}

uint8_t EuchreAI::LowestWinner(int suit, int value) const {
    uint8_t best = kNoCard;
    for (int i = 0; i < HandCount(); ++i) {
        uint8_t c = HandCard(i);
        // The card must beat value strictly. Taking the lowest that does saves the stronger ones;
        // kNoCard means the suit cannot win.
        if (Suit(c) != suit || Value(c) <= value)
            continue;
        if (best == kNoCard || Value(c) < Value(best))
            best = c;
    }
    return best;
}

int EuchreAI::Higher(uint8_t card) const {
    if (card == kNoCard)
        return 0;
    const int32_t* list = OutList(Suit(card));
    int n = 0;
    // Counts unplayed cards above this one, including any in the own hand. The zeros at the end of
    // the list never count. A king in an untouched side suit gives 1, for the ace.
    for (int i = 0; i < 7; ++i)
        n += list[i] > Value(card);
    return n;
}

uint8_t EuchreAI::LeadBySuitLeader(bool partnerOnly) {
    uint8_t best = kNoCard;
    int partner = Partner();
    for (int suit = SPADES; suit <= HEARTS; ++suit) {
        if (suit == trump_)
            continue;
        int leader = state_->trick.suitLeader[suit];
        // A negative leader marks a suit that has not been led, which is left to LeadUnledSuit and
        // LeadBoss.
        if (leader < 0 || (partnerOnly && leader != partner))
            continue;
        uint8_t c = Highest(suit);
        if (c == kNoCard)
            continue;
        if (best == kNoCard || Value(c) > Value(best) || (Value(c) == Value(best) && Coin()))
            best = c;
    }
    return best;
}

uint8_t EuchreAI::LeadSuitOfPartner() { return LeadBySuitLeader(true); }

uint8_t EuchreAI::LeadLedSuit() { return LeadBySuitLeader(false); }

uint8_t EuchreAI::LeadUnledSuit() {
    uint8_t kept = kNoCard;
    for (int suit = SPADES; suit <= HEARTS; ++suit) {
        if (state_->trick.suitLeader[suit] >= 0)
            continue;
        uint8_t c = Highest(suit);
        if (c == kNoCard)
            continue;
        // Each further suit replaces the kept card on a coin toss, whatever their values, so later
        // suits are favoured. The trump suit is not skipped: a hand with trumps could get one
        // back.
        if (kept == kNoCard || Coin())
            kept = c;
    }
    return kept;
}

uint8_t EuchreAI::LeadBoss() const {
    uint8_t kept = kNoCard;
    int keptOut = 0;
    for (int suit = HEARTS; suit >= SPADES; --suit) {
        if (state_->trick.suitLeader[suit] >= 0 || !IsBossSuit(suit))
            continue;
        // Prefers the boss whose suit has the most cards out, as the others are then likelier to
        // follow suit than to trump. On a tie the suit met first, counting down from HEARTS,
        // stays.
        if (kept == kNoCard || suitOut_[suit] > keptOut) {
            kept = Highest(suit);
            keptOut = suitOut_[suit];
        }
    }
    return kept;
}

uint8_t EuchreAI::LeadSecond(bool lowCount) {
    uint8_t kept = kNoCard;
    // 9 lies above the 6 cards a side suit can have out, so the first suit examined replaces it.
    int keptOut = lowCount ? 9 : 0;
    for (int suit = SPADES; suit <= HEARTS; ++suit) {
        if (suit == trump_)
            continue;
        uint8_t c = Holds(1, suit);
        int out = suitOut_[suit];
        if (lowCount ? out < keptOut : out > keptOut) {
            kept = c;
            keptOut = out;
        } else if (out == keptOut && Coin()) {
            kept = c;
        }
    }
    return kept;
}

int EuchreAI::OpponentsVoidInTrump() const {
    int next = state_->Next(self_);
    // Adds up to 0, 1 or 2 opponents known to have no trump; 2 means that neither can trump a side
    // lead.
    return SeatVoid(next, trump_) + SeatVoid(state_->Partner(next), trump_);
}

uint8_t EuchreAI::LeadWithoutTrump() {
    uint8_t c = LeadBoss();
    if (c != kNoCard)
        return c;
    // When little or no trumping is to be feared, the second-best cards come next, then the
    // partner's suit if he may still trump and is in play. Otherwise a suit not yet led is tried,
    // where the opponents are likelier to have to follow. trumpsOut_ leaves out the own hand.
    if (OpponentsVoidInTrump() == 2 || trumpsOut_ < 2) {
        c = LeadSecond(true);
        if (c != kNoCard)
            return c;
        if (skill_ >= 1 && !state_->alone && !SeatVoid(Partner(), trump_)) {
            c = LeadSuitOfPartner();
            if (c != kNoCard)
                return c;
        }
    } else {
        c = LeadUnledSuit();
        if (c != kNoCard)
            return c;
    }
    return HighestSideCard();
}
