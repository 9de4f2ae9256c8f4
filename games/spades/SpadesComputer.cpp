// The computer player of Spades: bidding by the hand and the scores, and
// playing by a plan of the tricks the hand should win. It reads only what a
// player at the table could know; the lower skills blur that knowledge with
// random errors.
#include <algorithm>

#include "games/spades/SpadesGame.h"
#include "platform/Random.h"
#include "table/Character.h"

using namespace spades;

namespace {

int Clamp(int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; }

// A count of cards as a lower skill misjudges it: off by up to three for a
// beginner, one for an intermediate, kept within 1..13.
int Blur(int count, int skill) {
    // RandomBelow(7) gives 0 to 6, so the error runs from -3 to +3: a count of 2 becomes -1 to 5
    // and is held to 1 to 5. A true count of 0 therefore comes out as at least 1 for the lower
    // skills.
    if (skill == SpadesGame::BEGINNER)
        return Clamp(count + 3 - RandomBelow(7), 1, 13);
    if (skill == SpadesGame::INTERMEDIATE)
        return Clamp(count + 1 - RandomBelow(3), 1, 13);
    return count;
}

}  // namespace

int SpadesGame::SkillOf(int seat) const {
    // A seated character's own skill comes first; skills_ serves seats without one.
    if (BoardCharacter* c = SeatCharacter(seat))
        return c->GetSkill();
    return skills_[seat & 3];
}

// Fills ai_ for one seat and must run before the bidding and playing code, which reads scores,
// bags and skill from it. It fails, leaving ai_ as it was, if the seat is out of range or the seat
// links lead back to the same seat.
bool SpadesGame::SetUpAIContext(int seat) {
    if (seat < 0 || seat >= kSeats)
        return false;
    const SpadesState& s = state_;
    int partner = s.PartnerSeat(seat), left = s.NextSeat(seat), right = s.PartnerSeat(left);
    if (partner == seat || left == seat || right == seat || right == left)
        return false;
    ai_.seat = seat;
    ai_.ownScore = s.TeamScore(seat);
    ai_.ownBags = s.TeamBags(seat);
    ai_.oppScore = s.TeamScore(left);
    ai_.oppBags = s.TeamBags(left);
    ai_.skill = SkillOf(seat);
    ai_.leftOpponent = left;
    return true;
}

// Estimates the points a bid is worth: a bid of 4 counts 40, nil 100, double nil 200, and a seat
// that has not bid yet is taken as 30.
int SpadesGame::BidValue(int seat) const {
    const SpadesSeat& s = state_.seats[seat & 3];
    if (!s.HasBid())
        return 30;
    if (s.BidNil())
        return s.doubleNil ? 200 : 100;
    return 10 * s.bid;
}

// ---- knowledge ------------------------------------------------------------------

int SpadesGame::LiveRank(uint8_t card) {
    // Counts the card itself and the higher ones of its suit not yet played, so before blurring 1
    // means that nothing can outrank it in suit. A queen with just the ace gone gives 2. Higher
    // cards in the player's own hand are counted as well.
    int suit = CardSuit(card), live = 1;
    for (int r = CardRank(card) + 1; r <= kAce; ++r)
        if (!ContainsCard(state_.played, state_.playedCount, CardCode(r, suit)))
            ++live;
    return Blur(live, ai_.skill);
}

// True if the player's own cards and the played ones make up the whole suit, so that nobody else
// has one. A beginner tosses a coin, and an intermediate does so one time in four, which makes it
// wrong about one time in eight. Two calls with the same arguments can therefore disagree.
bool SpadesGame::SuitExhausted(int seat, int suit) {
    if (IsBeginner())
        return RandomBelow(2) == 0;
    if (IsIntermediate() && RandomBelow(4) == 0)
        return RandomBelow(2) == 0;
    return state_.seats[seat & 3].CountSuit(suit) + CountSuit(state_.played, state_.playedCount, suit) == 13;
}

bool SpadesGame::KnownVoid(int seat, int suit) {
    if (IsBeginner())
        return RandomBelow(2) == 1;
    if (IsIntermediate() && RandomBelow(4) == 0)
        return RandomBelow(2) == 1;
    // The range test keeps suit 0, which an empty card byte gives, from being used as an index.
    return suit >= 1 && suit <= 4 && state_.seats[seat & 3].voidShown[suit] != 0;
}

int SpadesGame::PlayedCount(int suit) {
    return Blur(CountSuit(state_.played, state_.playedCount, suit), ai_.skill);
}

// ---- bidding ----------------------------------------------------------------------

bool SpadesGame::WantsDoubleNil(int seat) {
    const SpadesState& s = state_;
    int partner = s.PartnerSeat(seat), left = s.NextSeat(seat), right = s.PartnerSeat(left);
    if (!s.seats[partner].BidNumber())
        return false;
    // Both sides are projected to the end of the hand. Own 300 with a partner's bid of 4 gives 300
    // + 30 + 40 = 370; opponents at 450 with bids of 2 and 3 reach 500. That is far enough behind
    // to risk a double nil if their bags allow it.
    int own = ai_.ownScore + 30 + BidValue(partner);
    int opp = ai_.oppScore + BidValue(left) + BidValue(right);
    if (IsBeginner())
        return opp >= 510 + 2 * ai_.oppBags && own <= 430 + 2 * ai_.ownBags;
    const SpadesSeat& l = s.seats[left];
    const SpadesSeat& r = s.seats[right];
    // An opponent who has not bid counts as -1 here but as 30 points in opp.
    int oppBids = (l.HasBid() ? l.bid : -1) + (r.HasBid() ? r.bid : -1);
    return !l.BidNil() && !r.BidNil() && opp >= 500 && oppBids <= 5 && ai_.oppBags <= 8 && own <= 480;
}

// Looks for reasons to refuse nil and accepts if none is found. Beginners skip the two tests on
// the score and on a partner who already bid nil.
bool SpadesGame::WantsNil(int seat) {
    const SpadesState& s = state_;
    const SpadesSeat& me = s.seats[seat];
    if (!IsBeginner()) {
        if (ai_.ownScore >= 450 && ai_.oppScore < 300)
            return false;
        if (s.seats[s.PartnerSeat(seat)].BidNil())
            return false;
    }
    // Spades are the main danger: none from the jack up, no more than three, and ranks adding up
    // to 25 at most. 10, 9 and 6 just pass, while 10, 9 and 7 do not.
    if (CountInRange(me.hand, me.count, SPADES, kJack, kAce) > 0 || me.CountSuit(SPADES) > 3 ||
        RankSum(me.hand, me.count, SPADES) > 25)
        return false;
    for (int suit = DIAMONDS; suit <= HEARTS; ++suit) {
        int required = 0;
        if (CountInRange(me.hand, me.count, suit, kQueen, kAce) > 0) {
            // A queen or higher needs three cards from 2 to 9 in its suit to hide behind.
            if (CountInRange(me.hand, me.count, suit, 2, 9) < 3)
                return false;
            required = 3;
        }
        int shortSuits = 0;
        for (int other = DIAMONDS; other <= SPADES; ++other)
            if (other != suit && me.CountSuit(other) <= 1)
                ++shortSuits;
        int pairs = 0;
        // Neighbouring high cards held together ask for two more low cards per pair. King and
        // queen without the jack raise the need from 3 to 5 cards of 2 to 10; failing that, one
        // other suit with at most one card excuses the pair, as it gives a chance to throw cards
        // away.
        for (int high = kQueen; high <= kAce; ++high) {
            if (!me.Holds(CardCode(high - 1, suit)) || !me.Holds(CardCode(high, suit)))
                continue;
            required += 2;
            ++pairs;
            if (CountInRange(me.hand, me.count, suit, 2, 10) < required && shortSuits < pairs)
                return false;
        }
    }
    return true;
}

int SpadesGame::RegularBid(int seat) {
    if (WantsDoubleNil(seat))
        return kDoubleNilBid;
    if (WantsNil(seat))
        return kNilBid;
    const SpadesState& s = state_;
    const SpadesSeat& me = s.seats[seat];
    int partner = s.PartnerSeat(seat), left = s.NextSeat(seat), right = s.PartnerSeat(left);
    int spades = me.CountSuit(SPADES);
    // T is the tricks counted so far, S the spades used up in counting them, U the doubtful
    // honours, and N the spades in an unbroken run down from the ace. N becomes the lowest bid
    // allowed at the end.
    int T = 0, S = 0, U = 0, N = 0;
    int others = 0;
    bool allOthersBid = true;
    for (int o : {partner, left, right}) {
        if (s.seats[o].HasBid())
            others += s.seats[o].bid;
        else
            allOthersBid = false;
    }
    // When the other bids already fill the 13 tricks, the more hopeful tricks below are not
    // counted.
    bool crowded = others >= 13;
    auto holdsFrom = [&](int rank, int suit) {
        // For a rank above the ace the loop does not run and the answer is true, so the ace itself
        // has a complete run above it.
        for (int r = rank; r <= kAce; ++r)
            if (!me.Holds(CardCode(r, suit)))
                return false;
        return true;
    };

    for (int i = 0; i < me.count; ++i) {
        uint8_t c = me.hand[i];
        int r = CardRank(c), suit = CardSuit(c);
        if (suit == SPADES) {
            if (holdsFrom(r, SPADES))
                ++N;
            bool topRun = holdsFrom(r + 1, SPADES);
            if (r == kAce) {
                ++T;
                ++S;
            } else if (r >= 10) {
                if (topRun) {
                    ++T;
                    ++S;
                } else if (spades - S > 15 - r) {
                    // An honour also counts if enough spades remain to draw out those above it. A
                    // queen needs 15 - 12 = 3 spades, so with four spades and none used it adds
                    // one trick and uses three.
                    ++T;
                    S += 15 - r;
                } else if (!crowded && spades >= 4) {
                    ++T;
                    ++S;
                } else {
                    ++U;
                }
            } else if (topRun || (r >= 6 && spades >= 7)) {
                // Below the ten, a spade counts if all above it are held, or from the six up in a
                // hand of seven or more spades.
                ++T;
                ++S;
            }
        } else {
            // Length decides about side honours: a king counts with two to seven cards in the suit
            // and a queen with exactly three. Otherwise they go to the doubtful ones.
            int n = me.CountSuit(suit);
            if (r == kAce)
                ++T;
            else if (r == kKing)
                (n >= 2 && n <= 7 ? T : U) += 1;
            else if (r == kQueen)
                (n == 3 ? T : U) += 1;
        }
    }

    if (!IsBeginner()) {
        for (int suit = DIAMONDS; suit <= HEARTS; ++suit) {
            int n = me.CountSuit(suit);
            // Short suits promise ruffs as long as unused spades remain. A void passes both tests
            // and can add two tricks, or one if the table is crowded.
            if (n <= 2 && !crowded && S < spades) {
                ++T;
                ++S;
            }
            if (n == 0 && S < spades) {
                ++T;
                ++S;
            }
        }
    }

    if (allOthersBid) {
        int A = others;
        // The last bidder knows the table's total. If the others bid just 3, up to two doubtful
        // honours are added. If the total passes 13, the bid shrinks: with others at 10, T 6 and N
        // 2 it becomes max(3, 4) = 4.
        if (A <= 5)
            T += std::min(U, 5 - A);
        if (T + A > 13)
            T = A + N > 13 ? N : std::max(13 - A, (T + N) / 2);
    }

    const SpadesSeat& p = s.seats[partner];
    if (!IsBeginner() && T != 0 && p.HasBid()) {
        int own = ai_.ownScore + 10 * T + BidValue(partner);
        int opp = ai_.oppScore + BidValue(left) + BidValue(right);
        if (own >= 510 && opp < 500) {
            // If the bid would carry the side well past 500, it is lowered towards what 500 needs.
            // A projected 540 allows a cut of 4, but with six bags the cut stops at 2, since the
            // tricks not bid may turn into bags.
            int room = 8 - ai_.ownBags;
            if (room > 0)
                T = std::max(1, T - std::min((own - 500) / 10, room));
        }
    }
    // Partners together should not bid more than 13: a partner's 9 cuts 6 down to 4.
    if (p.HasBid() && p.bid + T > 13)
        T = std::max(1, 13 - p.bid);
    if (IsBeginner() && RandomBelow(2) == 0)
        --T;
    // At least 1, because a bid of 0 would mean nil. N can lift the result again after the cuts
    // above.
    return std::max(std::max(T, 1), N);
}

void SpadesGame::ComputerBid(int seat) {
    if (!SetUpAIContext(seat))
        return;
    SendCardMove(MOVE_BID, static_cast<uint8_t>(RegularBid(seat)));
}

// ---- the plan -----------------------------------------------------------------------

int SpadesGame::RateCard(int seat, uint8_t card) {
    const SpadesState& s = state_;
    const SpadesSeat& me = s.seats[seat];
    // Without six spades, those that are not sure get the lowest rating, so side cards are planned
    // first.
    if (CardSuit(card) == SPADES)
        return me.CountSuit(SPADES) >= 6 ? CardRank(card) + 50 : 10;
    int suit = CardSuit(card);
    int live = LiveRank(card);
    int rating = 100 - 10 * live;
    int left = s.NextSeat(seat), right = s.PartnerSeat(left), partner = s.PartnerSeat(seat);
    // A suit an opponent may ruff loses more than one the partner may ruff.
    if (SuitExhausted(seat, suit) || KnownVoid(left, suit) || KnownVoid(right, suit))
        rating -= 40;
    else if (KnownVoid(partner, suit))
        rating -= 20;
    int p = PlayedCount(suit);
    if (p > 6)
        rating -= 5 * (p - 6);
    int h = me.CountSuit(suit);
    if (h > 5)
        rating -= 5 * (h - 5);
    // Too few cards to outlast the higher ones: a lone ten with four higher cards live starts at
    // 50 and drops to 20.
    if (h < live - 1)
        rating -= 30;
    return std::max(rating, 10);
}

// Leaves in planMark_ a 2 for sure spade tricks, a 1 for the cards meant to fill the rest of the
// bid and a 0 for spare cards, and returns the number of sure ones. The choosing functions rely on
// these marks matching the current hand order.
int SpadesGame::PlanTricks(int seat) {
    const SpadesSeat& me = state_.seats[seat];
    for (int16_t& m : planMark_)
        m = 0;
    int W = 0, outstanding = 0, firstSure = me.count;
    for (int r = kAce; r >= 2; --r) {
        uint8_t c = CardCode(r, SPADES);
        // Played spades no longer threaten; a beginner forgets this and counts them as still out.
        if (!IsBeginner() && ContainsCard(state_.played, state_.playedCount, c))
            continue;
        int at = me.IndexOf(c);
        if (at < 0) {
            // A higher spade held elsewhere is paid for with one of the player's own. With king
            // and queen against the ace, the king is given up and the queen is sure, so W is 1.
            ++outstanding;
        } else if (outstanding > 0) {
            --outstanding;
        } else {
            planMark_[at] = 2;
            ++W;
            firstSure = std::min(firstSure, at);
        }
    }
    // In hand order the spades come last, so the cards before the first sure one are the side
    // suits and the low spades. Those above it that were given up keep mark 0.
    for (int i = 0; i < firstSure; ++i)
        planMark_[i] = static_cast<int16_t>(RateCard(seat, me.hand[i]));
    int needed = me.bid - (me.tricks + W);
    // Picks the best ratings first, and the later card on a tie, until the bid is covered. If
    // nothing is needed, no card is marked.
    for (int rating = 100; rating >= 10 && needed > 0; --rating)
        for (int i = me.count - 1; i >= 0 && needed > 0; --i)
            if (planMark_[i] == rating) {
                planMark_[i] = 1;
                --needed;
            }
    // Ratings start at 10, so this wipes the leftover ones and spares marks 1 and 2.
    for (int16_t& m : planMark_)
        if (m > 2)
            m = 0;
    return W;
}

// ---- whether to win ----------------------------------------------------------------

bool SpadesGame::OpponentsThreaten(int seat, bool oppsMade, bool oppsCan, bool ownMade, bool ownCan) const {
    const SpadesState& s = state_;
    int partner = s.PartnerSeat(seat), left = s.NextSeat(seat), right = s.PartnerSeat(left);
    // Bids are added only for a side that has made them or still can. Opponents at 450 with bids
    // worth 60 reach 510 and threaten a side that ends at 500.
    int opp = ai_.oppScore + (oppsMade || oppsCan ? BidValue(left) + BidValue(right) : 0);
    int own = ai_.ownScore + (ownMade || ownCan ? BidValue(seat) + BidValue(partner) : 0);
    return opp > 500 && opp > own;
}

// Starts from the player's own bid and then lets later rules overturn the answer, so their order
// matters. Beginners get just the first answer and the nil rule at the end. W is the count of sure
// tricks from PlanTricks.
bool SpadesGame::ShouldWinTricks(int seat, int W) {
    const SpadesState& s = state_;
    const SpadesSeat& me = s.seats[seat];
    int partner = s.PartnerSeat(seat), left = s.NextSeat(seat), right = s.PartnerSeat(left);
    const SpadesSeat& pa = s.seats[partner];
    const SpadesSeat& l = s.seats[left];
    const SpadesSeat& r = s.seats[right];
    auto bidOf = [](const SpadesSeat& x) { return x.bid > 0 ? x.bid : 0; };
    int need = bidOf(me) + bidOf(pa) - me.tricks - pa.tricks;
    int oppNeed = bidOf(l) + bidOf(r) - l.tricks - r.tricks;
    // Tricks left including the current one: 1 in trick 13.
    int left14 = 14 - s.trickNumber;
    int partnerOver = pa.BidNumber() && pa.tricks > pa.bid ? pa.tricks - pa.bid : 0;
    // A side with a broken nil does not count as having made its bids, even with enough tricks.
    bool oppsMade = oppNeed <= 0 && !(l.BidNil() && l.tricks) && !(r.BidNil() && r.tricks);
    bool oppsCan = oppsMade || oppNeed <= left14;
    bool ownMade = need <= 0 && !(me.BidNil() && me.tricks) && !(pa.BidNil() && pa.tricks);
    bool ownCan = ownMade || need <= left14;
    bool smart = !IsBeginner();
    bool leading = seat == s.leader && !me.trickCard;
    int winner = s.TrickWinner();
    bool partnerWinning = winner == partner;
    bool partnerMade = pa.tricks >= pa.bid;

    bool want = me.tricks + W + partnerOver < me.bid;
    if (smart && oppsMade && !ownCan)
        want = false;
    if (smart && OpponentsThreaten(seat, oppsMade, oppsCan, ownMade, ownCan)) {
        // With the opponents' bid made, tricks left to them become bags: six bags and four tricks
        // to go can bring them to ten.
        if (oppsMade && ai_.oppBags + left14 >= 10)
            want = false;
        // Tries to set opponents who need more than half of what is left, such as 3 of 5.
        if (!oppsMade && oppNeed > left14 / 2)
            want = true;
    }
    // Steps in for a partner who is short when the side needs as many tricks as will remain after
    // this one, unless the partner is already winning it.
    if (smart && !want && ownCan && !partnerMade && (!pa.trickCard || !partnerWinning) &&
        need >= 13 - s.trickNumber) {
        want = true;
        tacticFlag_ = 1;
    }
    if (smart && want) {
        bool leave = !partnerMade || (s.trickNumber >= 7 && me.bid > me.tricks + W && pa.BidNumber());
        if (leave && pa.trickCard && partnerWinning) {
            uint8_t c = pa.trickCard;
            bool spade = CardSuit(c) == SPADES;
            // The partner's winning card is left alone if it will probably hold: the left opponent
            // has already played, it is a spade above the six or a late spade, or at most one
            // higher card seems live.
            if (l.trickCard || (spade && CardRank(c) > 6) || (spade && s.trickNumber > 10) || LiveRank(c) <= 2) {
                want = false;
                // With want false, this flag makes the following and discarding code give up low
                // cards and save the high ones.
                tacticFlag_ = 1;
            }
        }
    }
    if (smart && !want && s.trickNumber >= 8 && need != 0 && partnerWinning && W >= need)
        want = true;
    // Taking tricks protects a partner's unbroken nil, up to eight bags.
    if (smart && !want && pa.BidNil() && !pa.tricks && ai_.ownBags < 9)
        want = true;
    if (smart && want && !leading && !pa.trickCard && r.trickCard) {
        int suit = CardSuit(r.trickCard);
        // Does not ruff if the left opponent, with an unbroken nil, may still have to follow suit
        // and be left with the trick.
        if (!me.CountSuit(suit) && !KnownVoid(left, suit) && l.BidNil() && !l.tricks) {
            want = false;
            tacticFlag_ = 1;
        }
    }
    if (smart && leading && need >= 13 - s.trickNumber)
        want = true;
    // Comes last so that a nil bidder overrides the rules above. Clearing the flag makes it shed
    // its highest losing cards.
    if (me.BidNil()) {
        want = false;
        tacticFlag_ = 0;
    }
    return want;
}

// ---- tests on the trick ------------------------------------------------------------

bool SpadesGame::WinsSoFar(int seat, uint8_t card) const {
    const SpadesState& s = state_;
    // Before a lead the card is judged as if it led its own suit. Seats still to play are not
    // considered.
    int lead = s.seats[s.leader].trickCard ? s.LeadSuit() : CardSuit(card);
    for (int o = 0; o < kSeats; ++o)
        if (o != seat && s.seats[o].trickCard && SpadesState::Beats(s.seats[o].trickCard, card, lead))
            return false;
    return true;
}

bool SpadesGame::GivesTrickToNilOpponent(int seat, uint8_t card) const {
    int left = state_.NextSeat(seat), right = state_.PartnerSeat(left);
    if (!state_.seats[left].trickCard || !state_.seats[right].trickCard)
        return false;
    // The card is tried on a copy, so the real trick stays untouched. Both opponents must have
    // played, or the trick could still change hands between them.
    SpadesState trial = state_;
    trial.seats[seat].trickCard = card;
    int winner = trial.TrickWinner();
    return (winner == left || winner == right) && trial.seats[winner].BidNil() && !trial.seats[winner].tricks;
}

bool SpadesGame::MayRuff(int deciding, int seat, int suit) {
    const SpadesState& s = state_;
    const SpadesSeat& x = s.seats[seat];
    // A seat that has played is judged by its card alone, without guessing.
    if (x.trickCard)
        return CardSuit(x.trickCard) == SPADES;
    // No ruff is expected from a seat without spades or one that has its bid, nor when more than
    // ten spades are accounted for, which leaves two at most for the other hands.
    if (KnownVoid(seat, SPADES) || SuitExhausted(deciding, SPADES) || x.tricks >= x.bid ||
        s.seats[deciding].CountSuit(SPADES) + CountSuit(s.played, s.playedCount, SPADES) > 10)
        return false;
    return KnownVoid(seat, suit) || SuitExhausted(deciding, suit);
}

bool SpadesGame::TrickMayBeRuffed(int seat, int suit, bool deep) {
    if (suit == SPADES)
        return false;
    const SpadesState& s = state_;
    int partner = s.PartnerSeat(seat), left = s.NextSeat(seat), right = s.PartnerSeat(left);
    // An empty trick card has suit 0 and so does not look like a spade.
    for (int o : {left, right, partner})
        if (CardSuit(s.seats[o].trickCard) == SPADES)
            return true;
    if (deep && !IsBeginner())
        return MayRuff(seat, left, suit) || MayRuff(seat, partner, suit);
    return false;
}

int SpadesGame::ShortestSideSuit(int seat) const {
    const SpadesSeat& me = state_.seats[seat];
    int best = DIAMONDS;
    // The earlier suit wins a tie. The result may be a suit with no cards at all; the callers'
    // searches then match nothing and go on to their next rule.
    for (int suit = CLUBS; suit <= HEARTS; ++suit)
        if (me.CountSuit(suit) < me.CountSuit(best))
            best = suit;
    return best;
}

// ---- choosing the card -------------------------------------------------------------

uint8_t SpadesGame::ChooseCard(int seat) {
    // The marks must be ready before a chooser runs, and the flag is cleared first because
    // ShouldWinTricks does not set it on every path.
    int W = PlanTricks(seat);
    tacticFlag_ = 0;
    bool want = ShouldWinTricks(seat, W);
    const SpadesState& s = state_;
    if (seat == s.leader && !s.seats[seat].trickCard)
        return ChooseLead(seat, want);
    if (s.seats[seat].CountSuit(s.LeadSuit()))
        return ChooseFollow(seat, want);
    return ChooseDiscard(seat, want, W);
}

// Goes through its rules in order and returns the first match. Several of them do not check
// legality, so the result depends on ComputerCard to replace a spade that may not be led yet.
uint8_t SpadesGame::ChooseLead(int seat, bool want) {
    const SpadesState& s = state_;
    const SpadesSeat& me = s.seats[seat];
    const int n = me.count;
    int partner = s.PartnerSeat(seat), left = s.NextSeat(seat), right = s.PartnerSeat(left);
    const SpadesSeat& pa = s.seats[partner];
    bool broken = s.SpadesBroken();
    auto card = [&](int i) { return me.hand[i]; };
    auto side = [&](int i) { return CardSuit(card(i)) != SPADES; };
    int reason;

    if (want) {
        if (!IsBeginner() && pa.BidNil() && !pa.tricks) {
            // Covers a partner's nil with the strongest lead: the first pass takes cards with
            // nothing unplayed above them, later passes allow one more higher card at a time. Sure
            // spades, spades from the ten up and suits the partner lacks are taken at once.
            for (int a = 0; a <= 9; ++a) {
                for (int i = n - 1; i >= 0; --i) {
                    uint8_t c = card(i);
                    if (!s.IsLegalPlay(seat, c, &reason))
                        continue;
                    int higher = 0;
                    for (int r = CardRank(c) + 1; r <= kAce; ++r)
                        higher += !ContainsCard(s.played, s.playedCount, CardCode(r, CardSuit(c)));
                    if (planMark_[i] == 2 || KnownVoid(partner, CardSuit(c)) ||
                        (CardSuit(c) == SPADES && CardRank(c) >= 10) || higher == a)
                        return c;
                }
            }
        }
        // Cashes a planned side winner while it is the highest card left.
        for (int i = n - 1; i >= 0; --i)
            if (side(i) && planMark_[i] == 1 && LiveRank(card(i)) == 1)
                return card(i);
        int single = 0, pair = 0;
        for (int suit = DIAMONDS; suit <= HEARTS; ++suit) {
            int count = me.CountSuit(suit);
            if (count == 1)
                single = suit;
            else if (count == 2 && !pair)
                pair = suit;
        }
        // Leads the lowest card of a singleton suit, or else of a doubleton, to become void and
        // ruff later.
        if (int suit = single ? single : pair) {
            for (int i = 0; i < n; ++i)
                if (CardSuit(card(i)) == suit)
                    return card(i);
        }
        // Going down from the high end, finds a card below a planned winner of the same suit and
        // leads it, keeping the winner in hand. Suits run from 1 to 4, hence five slots.
        bool seen[5] = {};
        for (int i = n - 1; i >= 0; --i) {
            int suit = CardSuit(card(i));
            if (planMark_[i] == 1)
                seen[suit] = true;
            else if (seen[suit] && (suit != SPADES || broken))
                return card(i);
        }
        if (IsExpert() && broken)
            for (int i = n - 1; i >= 0; --i)
                if (!side(i) && CardRank(card(i)) < 10)
                    return card(i);
        if (!IsBeginner()) {
            int shortest = ShortestSideSuit(seat);
            for (int i = n - 1; i >= 0; --i)
                if (CardSuit(card(i)) == shortest && planMark_[i] == 0)
                    return card(i);
        }
        for (int i = n - 1; i >= 0; --i)
            if (planMark_[i] == 0 && (side(i) || broken))
                return card(i);
    } else {
        if (me.BidNil() && s.trickNumber == 1) {
            int best = -1;
            for (int i = 0; i < n; ++i) {
                if (!side(i))
                    continue;
                // A nil bidder opens with its lowest side card, and on equal ranks from the
                // shorter suit: a two from a doubleton goes before a two from four cards. A hand
                // of spades alone returns 0, and ComputerCard finds the card.
                if (best < 0 || CardRank(card(i)) < CardRank(card(best)) ||
                    (CardRank(card(i)) == CardRank(card(best)) &&
                     me.CountSuit(CardSuit(card(i))) < me.CountSuit(CardSuit(card(best)))))
                    best = i;
            }
            return best < 0 ? 0 : card(best);
        }
        if (pa.tricks < pa.bid && !KnownVoid(partner, SPADES)) {
            // Gives a partner who is short of tricks a suit to ruff.
            for (int i = n - 1; i >= 0; --i)
                if (side(i) && (KnownVoid(partner, CardSuit(card(i))) || SuitExhausted(seat, CardSuit(card(i)))))
                    return card(i);
        }
        if (!IsBeginner()) {
            const SpadesSeat& l = s.seats[left];
            const SpadesSeat& r = s.seats[right];
            // With the other three bids filled, further tricks are just bags, so it leads a low
            // card in a suit that at least one opponent may still hold.
            if (pa.tricks >= pa.bid && l.tricks >= l.bid && r.tricks >= r.bid) {
                for (int i = 0; i < n; ++i) {
                    int suit = CardSuit(card(i));
                    if (!(KnownVoid(left, suit) && KnownVoid(right, suit)))
                        return card(i);
                }
            }
            int shortest = ShortestSideSuit(seat);
            for (int i = 0; i < n; ++i)
                if (planMark_[i] == 0 && CardSuit(card(i)) == shortest)
                    return card(i);
        }
        for (int i = 0; i < n; ++i)
            if (planMark_[i] == 0 && side(i))
                return card(i);
    }
    return n ? card(0) : 0;
}

uint8_t SpadesGame::ChooseFollow(int seat, bool want) {
    const SpadesState& s = state_;
    const SpadesSeat& me = s.seats[seat];
    int lead = s.LeadSuit();
    int partner = s.PartnerSeat(seat);
    const SpadesSeat& pa = s.seats[partner];
    // The lead-suit cards from the lowest to the highest, with their marks.
    uint8_t cards[kHandSize];
    int marks[kHandSize];
    int n = 0;
    for (int i = 0; i < me.count; ++i)
        if (CardSuit(me.hand[i]) == lead) {
            marks[n] = planMark_[i];
            cards[n++] = me.hand[i];
        }
    if (!n)
        return 0;
    // Leaving an opponent's unbroken nil on top comes before the player's own wishes; the highest
    // card that does so is used up.
    for (int i = n - 1; i >= 0; --i)
        if (GivesTrickToNilOpponent(seat, cards[i]))
            return cards[i];
    // The partner's nil is about to break, so this seat tries to take the trick over, unless it
    // has an unbroken nil of its own.
    bool cover = pa.BidNil() && !pa.tricks && s.TrickWinner() == partner && (!me.BidNil() || me.tricks);
    if (cover)
        want = true;
    if (want) {
        // A high card is not spent on a trick that may be ruffed, except to rescue the partner's
        // nil.
        if (!TrickMayBeRuffed(seat, lead, true) || cover) {
            if (LiveRank(cards[n - 1]) == 1)
                return cards[n - 1];
            for (int i = n - 1; i >= 0; --i)
                if (WinsSoFar(seat, cards[i]))
                    return cards[i];
        }
        // The trick cannot sensibly be won, so the lowest spare card goes and planned winners stay
        // if possible.
        for (int i = 0; i < n; ++i)
            if (marks[i] == 0)
                return cards[i];
        return cards[0];
    }
    // A spade on the trick already beats the lead suit, so the highest card can be shed without
    // winning, or the lowest if high ones are to be saved.
    if (TrickMayBeRuffed(seat, lead, false))
        return tacticFlag_ ? cards[0] : cards[n - 1];
    if (tacticFlag_) {
        for (int i = 0; i < n; ++i)
            if (!WinsSoFar(seat, cards[i]))
                return cards[i];
    } else {
        // Ducks with the highest card that still loses, which gets rid of a possible unwanted
        // winner.
        for (int i = n - 1; i >= 0; --i)
            if (!WinsSoFar(seat, cards[i]))
                return cards[i];
    }
    int played = 0;
    for (const SpadesSeat& x : s.seats)
        played += x.trickCard ? 1 : 0;
    // Here the whole suit beats the table. The last player will win in any case and spends the
    // highest; earlier players go low so that someone may still beat them.
    if (played == 3 && tacticFlag_)
        return cards[n - 1];
    return cards[0];
}

uint8_t SpadesGame::ChooseDiscard(int seat, bool want, int W) {
    const SpadesState& s = state_;
    const SpadesSeat& me = s.seats[seat];
    const int n = me.count;
    int partner = s.PartnerSeat(seat);
    const SpadesSeat& pa = s.seats[partner];
    auto card = [&](int i) { return me.hand[i]; };
    auto spade = [&](int i) { return CardSuit(card(i)) == SPADES; };
    auto wins = [&](int i) { return WinsSoFar(seat, card(i)); };
    int reason;

    // A chance to leave an opponent's nil with the trick turns off winning. The rescue of the
    // partner's nil is tested afterwards and so has the last word.
    for (int i = 0; i < n; ++i)
        if (GivesTrickToNilOpponent(seat, card(i))) {
            want = false;
            break;
        }
    if (pa.BidNil() && !pa.tricks && s.TrickWinner() == partner && (!me.BidNil() || me.tricks))
        want = true;

    if (want) {
        if (!IsBeginner() && !pa.trickCard && pa.BidNil() && !pa.tricks) {
            // Ruffs ahead of a nil partner. If the partner is known to lack the suit led, the
            // highest spade goes, so that a spade from the partner can fall under it; otherwise
            // the lowest is enough.
            bool fromHigh = KnownVoid(partner, s.LeadSuit());
            for (int k = 0; k < n; ++k) {
                int i = fromHigh ? n - 1 - k : k;
                if (spade(i) && s.IsLegalPlay(seat, card(i), &reason))
                    return card(i);
            }
        }
        // Holding at most half of the unplayed spades, it ruffs as cheaply as it can: with five
        // played, up to four of the remaining eight. A longer holding ruffs from the top.
        if (me.CountSuit(SPADES) <= (13 - CountSuit(s.played, s.playedCount, SPADES)) / 2)
            for (int i = 0; i < n; ++i)
                if (spade(i) && wins(i))
                    return card(i);
        for (int i = n - 1; i >= 0; --i)
            if (spade(i) && wins(i))
                return card(i);
        int rest = me.bid + pa.bid - pa.tricks - W - me.tricks;
        int bids = 0;
        for (const SpadesSeat& x : s.seats)
            bids += x.bid > 0 ? x.bid : 0;
        // No spade wins, so a spare one can go under the higher spade if the side needs no more
        // tricks, or few in a hand with low bids.
        if (rest <= 0 || (bids <= 9 && s.trickNumber <= 9 && rest <= 2))
            for (int i = n - 1; i >= 0; --i)
                if (spade(i) && planMark_[i] == 0 && !wins(i))
                    return card(i);
        // Otherwise a spare card from the shortest side suit brings a void nearer.
        int shortest = ShortestSideSuit(seat);
        for (int i = n - 1; i >= 0; --i)
            if (planMark_[i] == 0 && CardSuit(card(i)) == shortest)
                return card(i);
        for (int i = 0; i < n; ++i)
            if (planMark_[i] == 0)
                return card(i);
        return n ? card(0) : 0;
    }

    if (tacticFlag_)
        for (int i = 0; i < n; ++i)
            if (planMark_[i] == 0 && !wins(i))
                return card(i);
    // Not wanting the trick, it first drops high spades under a higher one, then planned winners,
    // then other losing spades, since these are the cards likeliest to take tricks later.
    for (int i = n - 1; i >= 0; --i)
        if (spade(i) && CardRank(card(i)) >= 10 && !wins(i))
            return card(i);
    for (int i = n - 1; i >= 0; --i)
        if (planMark_[i] == 1 && !wins(i))
            return card(i);
    for (int i = n - 1; i >= 0; --i)
        if (spade(i) && !wins(i))
            return card(i);
    int best = -1;
    // The highest losing card goes next; >= gives a tie to the later suit in hand order.
    for (int i = 0; i < n; ++i)
        if (!wins(i) && (best < 0 || CardRank(card(i)) >= CardRank(card(best))))
            best = i;
    if (best >= 0)
        return card(best);
    // Reached when no card loses, so a trick is unavoidable and the highest spade is used up on
    // it.
    for (int i = n - 1; i >= 0; --i)
        if (spade(i))
            return card(i);
    for (int i = 0; i < n; ++i)
        if (best < 0 || CardRank(card(i)) >= CardRank(card(best)))
            best = i;
    return best >= 0 ? card(best) : 0;
}

uint8_t SpadesGame::ComputerCard(int seat) {
    if (!SetUpAIContext(seat))
        return 0;
    const SpadesSeat& me = state_.seats[seat];
    uint8_t c = ChooseCard(seat);
    int reason;
    // The choosers may return 0 or a card that is not allowed, so the choice is checked here and
    // replaced by the first legal card in hand order. 0 remains if there is none, and ComputerPlay
    // then sends nothing.
    if (c && state_.IsLegalPlay(seat, c, &reason))
        return c;
    for (int i = 0; i < me.count; ++i)
        if (state_.IsLegalPlay(seat, me.hand[i], &reason))
            return me.hand[i];
    return 0;
}

void SpadesGame::ComputerPlay(int seat) {
    uint8_t c = ComputerCard(seat);
    if (c)
        SendCardMove(MOVE_PLAY, c);
}
