// The computer player's card play: the lead as maker, maker's partner or
// defender, and the follow to a trick.
#include "games/euchre/EuchreAI.h"

using namespace euchre;

// Picks the card for the current seat: Begin and TrackSuits run first because the choosers take no
// arguments and read the seat, the counts and the voids held in the object. An empty trick goes to
// ChooseLead, which splits by role, and a started one to ChooseFollow. The answer is then checked
// against the rules.
uint8_t EuchreAI::ChoosePlay(EuchreState& s) {
    Begin(s);
    TrackSuits(s);
    uint8_t card = s.trick.count == 0 ? ChooseLead() : ChooseFollow();
    // Whatever the reasoning found, the card is one the hand may play.
    if (card == kNoCard || s.CheckPlay(self_, card) != PLAY_OK) {
        // A chooser that found nothing counts here as well as one that named an illegal card. The
        // first playable card in hand order replaces it.
        ++refusedChoices_;
        for (int i = 0; i < HandCount(); ++i)
            if (s.CheckPlay(self_, HandCard(i)) == PLAY_OK) {
                card = HandCard(i);
                break;
            }
    }
    return card;
}

// ---- leading -------------------------------------------------------------------------------

uint8_t EuchreAI::ChooseLead() {
    if (HandCount() == 1)
        return HandCard(0);
    // The role decides the plan: the maker draws trumps, the maker's partner helps to, and a
    // defender mostly leads side suits. The last card needs no plan, so it has already gone.
    if (IsMaker())
        return MakerLead();
    if (self_ == state_->Partner(state_->maker))
        return PartnerLead();
    return DefenderLead();
}

uint8_t EuchreAI::MakerLead() {
    int t = trumpsHeld_, n = HandCount(), o = trumpsOut_, v = OpponentsVoidInTrump();
    bool alone = state_->alone != 0;
    if (t == 0)
        return LeadWithoutTrump();
    if (t == n)
        return Highest(trump_);
    // With two cards left three tricks are over, so a team count of three means the maker's side
    // took them all and the contract is already made.
    if (n == 2 && t == 1 && state_->TeamTricks(self_) == 3)
        return Highest(trump_);
    // Both opponents are out of trumps, so leading high ones draws nothing. A side suit with its
    // top card in hand comes first, searched in suit order.
    if (v == 2) {
        for (int suit = SPADES; suit <= HEARTS; ++suit)
            if (suit != trump_ && IsBossSuit(suit))
                return Highest(suit);
        return alone ? LeadWithoutTrump() : Lowest(trump_);
    }
    // Holds(k) asks for the k-th best trump still out, counting from 0, and the list includes this
    // hand's own cards.
    bool h0 = Holds(0, trump_) != kNoCard, h1 = Holds(1, trump_) != kNoCard, h2 = Holds(2, trump_) != kNoCard;
    if (h0 && h1) {
        // The flag remembers across tricks that the maker began drawing trumps from the top. It
        // buys one more high trump lead later, after the top two are no longer both in hand.
        if (n >= 4 && o >= 2 && v != 2)
            trumpLeadFlag_ = 1;
        return Highest(trump_);
    }
    // The flag is spent as it is used, so the extra round of trumps happens once, and not at all
    // when none are out.
    if (o != 0 && trumpLeadFlag_) {
        trumpLeadFlag_ = 0;
        return Highest(trump_);
    }
    trumpLeadFlag_ = 0;
    // The limit shrinks with each void opponent: up to three trumps out when neither is void, up
    // to two when one is.
    if (h0 && h2 && o <= 3 - v)
        return Highest(trump_);
    if (skill_ >= 1 && t >= 3 && !h0 && h1 && h2)
        return Highest(trump_);
    if (t == 1 && h0 && (o <= 3 - v || n == 2))
        return Highest(trump_);
    // With the top trump in hand, a singleton boss card waits while trumps are drawn, since a ruff
    // could take it. Without the top trump it is led straight away.
    uint8_t single = FindSingleton(true);
    if (h0 && single != kNoCard)
        return Highest(trump_);
    if (single != kNoCard)
        return single;
    // A lone maker's partner sits out, so this lead is considered only in a shared hand, and only
    // while the partner may still hold a trump to ruff with.
    if (skill_ >= 1 && !alone && !SeatVoid(Partner(), trump_) && LeadSuitOfPartner() != kNoCard)
        return LeadSuitOfPartner();
    return HighestSideCard();
}

uint8_t EuchreAI::PartnerLead() {
    const EuchreState& s = *state_;
    int t = trumpsHeld_, n = HandCount(), v = OpponentsVoidInTrump();
    if (t == 0)
        return LeadWithoutTrump();
    if (t == n)
        return Highest(trump_);
    if (Holds(0, trump_) != kNoCard && v != 2)
        return Highest(trump_);
    // The dealer plays next and is an opponent still thought to hold the king or ace that was
    // turned up. The question is whether the maker can have a trump above it.
    int upRank = CardRank(s.Code(upCard_));
    if (skill_ >= 1 && FirstRoundTrump() && seatOrder_[1] == s.dealer && !UpSeen() && s.maker != s.dealer &&
        (upRank == kKing || upRank == kAce) && outstandingTrumps_[0] > upRank && !SeatVoid(s.maker, trump_)) {
        // All seven slots are compared, so the unused ones must hold nothing above upRank. With a
        // king up and the ace and right bower out, above is 2.
        int above = 0;
        for (int v2 : outstandingTrumps_)
            above += v2 > upRank;
        // Counts the higher trumps that are in this very hand. In that example, holding just the
        // ace gives 1 against 2, so the bower may be with the maker and a low trump is led to it.
        int mine = 0;
        for (int k = 0; k < 3; ++k) {
            uint8_t c = Holds(k, trump_);
            if (c == kNoCard)
                continue;
            int r = CardRank(s.Code(c));
            if (r == kJack || (r == kAce && upRank == kKing))
                ++mine;
        }
        if (above != mine)
            return Lowest(trump_);
    }
    if (t >= 2 && v != 2)
        return Lowest(trump_);
    // A hand with the top trump gets this far only when both opponents are void, because the
    // earlier test has led it otherwise.
    if (Holds(0, trump_) != kNoCard && Holds(1, trump_) != kNoCard)
        return Highest(trump_);
    uint8_t c = FindSingleton(true);
    if (c == kNoCard)
        c = FindSingleton(false);
    return c != kNoCard ? c : HighestSideCard();
}

uint8_t EuchreAI::DefenderLead() {
    const EuchreState& s = *state_;
    int t = trumpsHeld_, o = trumpsOut_;
    bool partnerVoid = SeatVoid(Partner(), trump_);
    // The partner dealt and took up what is now the best trump out, so a low trump can be led to
    // it. A single trump is given up for this only if a boss side card remains to cash.
    if (t != 0 && !partnerVoid) {
        if (skill_ >= 1 && FirstRoundTrump() && Partner() == s.dealer && !UpSeen() &&
            Value(upCard_) == outstandingTrumps_[0] && o <= 1) {
            if (t >= 2 || (t == 1 && HoldsBossSideCard()))
                return Lowest(trump_);
        }
    }
    // A trump lead can no longer pull one from the partner, so the top trump is led at once. A
    // lesser one needs a second trump, a boss side card and few trumps out: at most 2, less one
    // for each void opponent.
    if (t != 0 && partnerVoid) {
        int w = OpponentsVoidInTrump();
        if (uint8_t c = Holds(0, trump_); c != kNoCard)
            return c;
        if (t >= 2 && HoldsBossSideCard() && o <= 2 - w)
            return Highest(trump_);
    }
    // Each step runs only if the previous one found nothing; the closing trump lead covers a hand
    // without side cards.
    uint8_t c = LeadBoss();
    if (c == kNoCard)
        c = LeadSecond(false);
    if (c == kNoCard && skill_ >= 1)
        c = LeadLedSuit();
    if (c == kNoCard)
        c = HighestSideCard();
    if (c == kNoCard)
        c = Highest(trump_);
    return c;
}

// ---- following -----------------------------------------------------------------------------

bool EuchreAI::IsBoss(uint8_t card) const {
    // Asks whether the card can still be beaten, but looks closely only while a first-round up
    // card is unseen; otherwise the answer is true at once. The loop walks the values above the
    // card and stops at the first one that another seat could play.
    const EuchreState& s = *state_;
    if (!FirstRoundTrump() || UpSeen())
        return true;
    int suit = Suit(card);
    int top = suit == trump_ ? kRightBowerValue : kAce;
    for (int v = Value(card) + 1; v <= top; ++v) {
        // The jack of trumps is valued as the right bower and the jack of the same colour as the
        // left, so neither exists at its plain rank.
        if (suit == trump_ && v == kJack)
            continue;
        if (suit != trump_ && v == kJack && suit == sameColourSuit_)
            continue;
        if (IsSeen(v, suit))
            continue;
        uint8_t c;
        if (suit == trump_ && v == kRightBowerValue)
            c = s.rightBower;
        else if (suit == trump_ && v == kLeftBowerValue)
            c = s.leftBower;
        else
            c = s.FindCard(CardCode(v, suit));
        if (s.seats[self_].Holds(c))
            continue;
        // Any other unseen higher card could be with anyone, but the up card is known to be the
        // dealer's. It is harmless once the dealer has played to this trick.
        if (c != upCard_)
            return false;
        bool dealerPlayed = false;
        int played = s.trick.count;
        for (int i = 0; i < played && i < kSeats; ++i)
            dealerPlayed = dealerPlayed || seatOrder_[i] == s.dealer;
        if (!dealerPlayed)
            return false;
    }
    return true;
}

uint8_t EuchreAI::ChooseFollow() {
    const EuchreState& s = *state_;
    if (HandCount() == 1)
        return HandCard(0);
    int led = s.trick.ledSuit;
    // Both fields are set before any helper runs, because FollowAsDefender reads ledTrump_.
    ledSuit_ = led;
    ledTrump_ = led == trump_;
    uint8_t w = s.trick.winningCard;
    int winner = s.trick.currentWinner;
    int count = CountOf(led);
    if (count == 0)
        return ChooseOffSuitPlay();
    if (count == 1)
        return Highest(led);
    uint8_t high = Highest(led);
    // A side card never beats a trump: if a spade was led and ruffed with a nine, even the spade
    // ace counts as losing and the lowest spade goes.
    bool beats = ledTrump_ ? Value(high) > Value(w) : !s.IsTrump(w) && Value(high) > Value(w);
    if (!beats)
        return Lowest(led);
    int next = s.Next(self_);
    if (s.IsMakersTeam(self_)) {
        if (winner == Partner()) {
            if (fourthHand_)
                return Lowest(led);
            if (HandCount() == 2)
                return high;
            // A next player out of the led suit could ruff, so a high card is not risked on top of
            // the partner's.
            if (!s.alone && SeatVoid(next, led))
                return Lowest(led);
            // The dealer plays next with the up card, and it outranks this hand's best, so playing
            // high would only waste a card.
            if (skill_ >= 1 && FirstRoundTrump() && next == s.dealer && !UpSeen() && Suit(upCard_) == led &&
                Value(upCard_) > Value(high))
                return Lowest(led);
            return high;
        }
        if (fourthHand_)
            return LowestWinner(led, Value(w));
        return high;
    }
    return FollowAsDefender(w, winner, led);
}

// Called only when the hand's highest card of the led suit beats the winning one, so LowestWinner
// has a card to find. The choice turns on who is winning: the maker, the maker's partner or this
// seat's own partner.
uint8_t EuchreAI::FollowAsDefender(uint8_t w, int winner, int led) {
    const EuchreState& s = *state_;
    uint8_t high = Highest(led);
    int wv = Value(w);
    const int32_t* ot = outstandingTrumps_;
    bool upUnseen = !UpSeen();
    // Zero for no up card makes each test for an up card above the winner fail.
    int upValue = upCard_ != kNoCard ? Value(upCard_) : 0;
    bool round1 = FirstRoundTrump();
    if (winner == s.maker) {
        if (fourthHand_)
            return LowestWinner(led, wv);
        if (!ledTrump_)
            return high;
        // The maker's partner is still to play and holds the up card. With a queen winning, the
        // ace up and this hand's best the king, the king would lose, so the lowest goes instead.
        if (skill_ >= 1 && !s.alone && upUnseen && s.Partner(s.maker) == s.dealer && upValue > wv)
            return Value(high) > upValue ? LowestWinner(led, upValue) : Lowest(led);
        return LowestWinner(led, wv);
    }
    if (winner == s.Partner(s.maker)) {
        if (fourthHand_)
            return LowestWinner(led, wv);
        if (thirdHand_ && ledTrump_) {
            // A dealer in the first two seats has already played, so an unseen up card cannot fall
            // on this trick and the second-best trump is as good as the best.
            bool dealerEarly = s.dealer == seatOrder_[0] || s.dealer == seatOrder_[1];
            if (Value(high) == ot[0] ||
                (skill_ >= 1 && round1 && dealerEarly && upUnseen && Value(high) == ot[1] && upValue == ot[0]))
                return high;
            return LowestWinner(led, wv);
        }
        if (!ledTrump_)
            return SeatVoid(s.maker, led) ? LowestWinner(led, wv) : high;
        // Second hand to a trump lead.
        bool dealerLed = s.dealer == seatOrder_[0];
        if (Value(high) == ot[0] ||
            (skill_ >= 1 && round1 && dealerLed && upUnseen && Value(high) == ot[1] && upValue == ot[0])) {
            // The up card sitting with the leader is no threat to this trick and is taken off the
            // count: two out including it leaves 1, and the high card is played.
            int m = trumpsOut_;
            if (round1 && dealerLed && upUnseen)
                --m;
            return m == 1 ? high : LowestWinner(led, wv);
        }
        // Exactly one better trump could still come from a later seat, so the hand keeps its
        // strong card for another trick.
        if (Value(high) == ot[1] || (skill_ >= 1 && round1 && dealerLed && upUnseen && Value(high) == ot[2] &&
                                     (upValue == ot[0] || upValue == ot[1])))
            return Lowest(led);
        return LowestWinner(led, wv);
    }
    // The partner is winning.
    if (fourthHand_)
        return Lowest(led);
    // The partner led and the maker has already played, leaving only the maker's partner to come.
    if (ledTrump_ && seatOrder_[1] == s.maker) {
        if (skill_ == 0)
            return high;
        if (!s.alone && round1 && upUnseen && s.Partner(s.maker) == s.dealer && upValue > wv)
            return Value(high) > upValue ? LowestWinner(led, upValue) : Lowest(led);
        return Lowest(led);
    }
    if (ledTrump_) {
        if (IsBoss(w))
            return Lowest(led);
        if (trumpsOut_ == 1 && !SeatVoid(s.maker, trump_) && Value(high) == ot[0])
            return high;
        if (wv <= kQueen || Value(high) >= kAce)
            return high;
        return Lowest(led);
    }
    if (SeatVoid(seatOrder_[3], trump_))
        return Lowest(led);
    // Overtaking the partner must gain more than one step. If two cards beat the partner's and
    // none beats the cheapest winner here, 2 - 0 exceeds 1 and the high card goes; 1 - 0 does not.
    if (Higher(w) - Higher(LowestWinner(led, wv)) > 1)
        return high;
    return Lowest(led);
}

uint8_t EuchreAI::ChooseOffSuitPlay() {
    const EuchreState& s = *state_;
    if (trumpsHeld_ == 0)
        return ChooseThrowOff();
    uint8_t w = s.trick.winningCard;
    int led = s.trick.ledSuit;
    if (s.trick.currentWinner == Partner()) {
        // The partner's trick is left alone when nobody follows, when the next seat is void too,
        // or when no higher card of the suit is out.
        if (fourthHand_ || SeatVoid(s.Next(self_), led) || Higher(w) == 0)
            return ChooseThrowOff();
        if (Higher(w) == 1 && !SeatVoid(seatOrder_[3], led)) {
            if (!IsMaker())
                return ChooseThrowOff();
            // With one higher card out, a skilled maker ruffs the partner's trick only on a bid
            // strength above 30.
            if (skill_ >= 1 && s.seats[self_].bidStrength <= 30)
                return ChooseThrowOff();
        }
        return Lowest(trump_);
    }
    if (thirdHand_ || fourthHand_) {
        // An opponent's trump is overtaken as cheaply as possible, and if the best trump here
        // cannot beat it, none is wasted.
        if (s.IsTrump(w))
            return Value(w) >= Value(Highest(trump_)) ? ChooseThrowOff() : LowestWinner(trump_, Value(w));
        return Lowest(trump_);
    }
    if (skill_ >= 1 && Partner() == s.dealer && FirstRoundTrump() && !UpSeen() &&
        CardRank(s.Code(upCard_)) == outstanding_[led & 3][0])
        return ChooseThrowOff();
    // A defender with three trumps, for instance, throws off when Higher gives 2 for the lowest of
    // them.
    if (!s.IsMakersTeam(self_) && trumpsHeld_ == Higher(Lowest(trump_)) + 1)
        return ChooseThrowOff();
    return Lowest(trump_);
}

uint8_t EuchreAI::ChooseThrowOff() {
    const EuchreState& s = *state_;
    int side = HandCount() - trumpsHeld_;
    if (side == 0)
        return Lowest(trump_);
    if (side == 1) {
        for (int i = 0; i < HandCount(); ++i)
            if (Suit(HandCard(i)) != trump_)
                return HandCard(i);
    }
    // Throwing a lone low card empties its suit, which lets a remaining trump ruff there later.
    if (trumpsHeld_ > 0) {
        uint8_t single = LowestSingleton();
        if (single != kNoCard && CardRank(s.Code(single)) <= kQueen)
            return single;
    }
    uint8_t low = LowestSideCard();
    if (low != kNoCard && (CardRank(s.Code(low)) <= kQueen || skill_ == 0))
        return low;
    // Only kings and aces are left to choose from here. The search takes the first suit in order
    // that fits: led asks for a suit already led, withAce for the ace beside the card.
    auto find = [&](int rank, bool led, bool withAce) -> uint8_t {
        for (int suit = SPADES; suit <= HEARTS; ++suit) {
            if (suit == trump_)
                continue;
            if (led && s.trick.suitLeader[suit] < 0)
                continue;
            uint8_t c = s.FindCard(CardCode(rank, suit));
            if (!s.seats[self_].Holds(c))
                continue;
            if (withAce && !s.seats[self_].Holds(s.FindCard(CardCode(kAce, suit))))
                continue;
            return c;
        }
        return kNoCard;
    };
    // From the cheapest loss to the dearest: a king whose ace stays behind, then a king and an ace
    // from suits already led, then any king, and last any ace.
    uint8_t c = find(kKing, false, true);
    if (c == kNoCard)
        c = find(kKing, true, false);
    if (c == kNoCard)
        c = find(kAce, true, false);
    if (c == kNoCard)
        c = find(kKing, false, false);
    if (c == kNoCard)
        c = find(kAce, false, false);
    return c != kNoCard ? c : low;
}
