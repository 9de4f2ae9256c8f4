/*
 * Decides a computer player's moves in Gin Rummy and can play out a whole hand between two such
 * players. WantsUpCard looks for a set, a run, an early chance or a knock in the top discard.
 * PickDiscard evaluates the hand, knocks if it can, and otherwise scores the loose cards and
 * throws the one least worth keeping. The scores are stored in the hand's cards, so the scoring
 * steps must run in their order. PlayComputerHand makes a new player object for each turn; what
 * must last between turns lives in the shared GinState.
 */
#include "games/gin/GinComputer.h"

#include "platform/Random.h"

namespace gin {

namespace {
// A certain danger of 16 is still below the limit of 20, so by itself it does not remove a
// candidate.
constexpr int kDangerous = 20;
constexpr int kCertain = 16;
}  // namespace

// A card of a full set of four counts as free because the other three still make a set.
bool GinComputer::Usable(int rank, int suit) const {
    int i = Hand().FindCard(rank, suit);
    return i >= 0 && (Hand().At(i).meldId == 0 || Hand().CountRank(rank) == 4);
}

int GinComputer::Flip(int n) const {
    return coin_ ? static_cast<int>(coin_->Below(static_cast<uint32_t>(n))) : RandomBelow(n);
}

// Such a card may be in the stock or in the other hand; the player does not know which.
bool GinComputer::Unseen(int rank, int suit) const { return !Hand().Holds(rank, suit) && !s_.InPile(rank, suit); }

// ---- taking the top discard -----------------------------------------------------------------

bool GinComputer::WantsUpCard() {
    Seat& me = s_.seats[seat_];
    MeldHand& h = me.hand;
    uint8_t q = s_.UpCard();
    if (q == kNoCard)
        return false;
    int r = RankOf(q), suit = SuitOf(q);
    // A remembered pass refuses the same card once and is then cleared. This matters when a card
    // passed in the offer is still on top as the draws begin.
    if (q == me.passedCard) {
        me.passedCard = kNoCard;
        return false;
    }
    int pairs = 0;
    // Cards already in runs are left out, as using them for a set would break the run. Two others
    // of the rank make three with the discard.
    for (int i = 0; i < h.Count(); ++i)
        pairs += h.At(i).Rank() == r && (h.At(i).meldId == 0 || h.At(i).meldId > kSetIdBase);
    if (pairs >= 2)
        return true;

    // q among the suit's cards that are not in sets, in rank order.
    int ranks[kHandCapacity + 1];
    // The discard is slotted into the suit's ranks, which relies on the hand holding each suit in
    // rising order. With 4, 6, 7 held and a 5 offered the list is 4, 5, 6, 7 and at is 1; the
    // window 4, 5, 6 covers it, so the card is taken.
    int n = 0, at = -1;
    for (int i = 0; i < h.Count(); ++i) {
        const MeldCard& c = h.At(i);
        if (c.Suit() != suit || c.meldId > kSetIdBase)
            continue;
        if (at < 0 && c.Rank() > r) {
            at = n;
            ranks[n++] = r;
        }
        ranks[n++] = c.Rank();
    }
    if (at < 0) {
        at = n;
        ranks[n++] = r;
    }
    for (int i = 0; i + 2 < n; ++i)
        if (ranks[i + 1] == ranks[i] + 1 && ranks[i + 2] == ranks[i] + 2 && at >= i && at <= i + 2)
            return true;

    if (s_.turnCounter <= 1) {
        // Refreshes the meld marks before the loose cards are counted.
        h.Evaluate(nullptr);
        int loose = 0;
        for (int i = 0; i < h.Count(); ++i)
            loose += h.At(i).Rank() == r && h.At(i).meldId == 0;
        // An ace is taken two times in three, a two one time in two and a three not at all. The
        // answer is final, so the knock test below is not reached.
        if (r <= 3)
            return Flip(4 - r) != 0;
        if (r <= 8) {
            auto looseNeighbour = [&](int rank) {
                int i = h.FindCard(rank, suit);
                return i >= 0 && h.At(i).meldId == 0;
            };
            if (loose > 0 || looseNeighbour(r - 1) || looseNeighbour(r + 1))
                return true;
        }
    }
    // Estimates the deadwood after taking this card and throwing the highest loose one: 18 with a
    // highest of 10 and a two offered gives 18 - 10 + 2 = 10.
    if (r <= 7 && h.Deadwood() - h.HighestDeadwoodValue() + r <= s_.knockLimit)
        return true;
    if (s_.turnCounter >= 3) {
        int deadwood = 0;
        bool ofRank = false;
        for (int i = 0; i < h.Count(); ++i)
            if (h.At(i).meldId == 0) {
                ++deadwood;
                ofRank |= h.At(i).Rank() == r;
            }
        if (deadwood == 2 && ofRank && s_.CountRevealedRank(r) <= 2)
            return true;
    }
    return false;
}

// ---- the discard ---------------------------------------------------------------------------

DiscardChoice GinComputer::PickDiscard() {
    MeldHand& h = Hand();
    h.Evaluate(nullptr);
    DiscardChoice choice;
    choice.deadwood = h.Deadwood();
    choice.highestDeadwood = h.HighestDeadwoodValue();
    if (choice.deadwood == 0) {
        choice.knock = choice.gin = true;
        choice.card = PickGinDiscard();
        return choice;
    }
    // Tests what is left once the highest loose card is thrown: 17 with a highest of 10 leaves 7.
    if (choice.deadwood - choice.highestDeadwood <= s_.knockLimitCopy) {
        choice.knock = true;
        choice.card = h.HighestDeadwoodCard();
        return choice;
    }
    int candidates[kHandCapacity];
    int n = CollectDiscardCandidates(candidates);
    // The order matters: ScoreKeepValue sets keepScore, ScoreDanger adds to it and sets
    // dangerScore, and the last two steps read both. The candidates are indices, so the hand must
    // not be rearranged in between.
    ScoreKeepValue(candidates, n);
    ScoreDanger(candidates, n);
    n = DropDangerousCandidates(candidates, n);
    int i = ChooseLowestCandidate(candidates, n);
    choice.card = i >= 0 ? h.At(i).code : h.HighestDeadwoodCard();
    return choice;
}

uint8_t GinComputer::PickGinDiscard() const {
    const MeldHand& h = Hand();
    for (int i = h.Count() - 1; i >= 0; --i)
        if (h.At(i).extra)
            return h.At(i).code;
    return h.Count() ? h.At(0).code : kNoCard;
}

int GinComputer::CollectDiscardCandidates(int* out) const {
    int n = 0;
    for (int i = 0; i < Hand().Count(); ++i)
        if (Hand().At(i).meldId == 0)
            out[n++] = i;
    return n;
}

void GinComputer::ScoreKeepValue(const int* candidates, int n) {
    MeldHand& h = Hand();
    for (int k = 0; k < n; ++k)
        h.At(candidates[k]).keepScore = 0;
    int t = s_.turnCounter;
    for (int k = 0; k < n; ++k) {
        MeldCard& c = h.At(candidates[k]);
        int r = c.Rank(), s = c.Suit();
        int sameRank = 0;
        for (int j = 0; j < n; ++j)
            sameRank += h.At(candidates[j]).Rank() == r;
        int keep = 0;
        // A pair can still grow by the two other cards of its rank, less those in the pile: with
        // one of them discarded it adds 1.
        if (sameRank == 2)
            keep += 2 - CountDiscardedRank(r);
        // Two neighbours can become a run at either end, one point for each end card not in the
        // pile. A 6 beside a 5 gets 2 if neither the 4 nor the 7 is discarded; a king has only the
        // lower end.
        if (r > 2 && Usable(r - 1, s)) {
            keep += 1 - IsDiscarded(r - 2, s);
            if (r < 13)
                keep += 1 - IsDiscarded(r + 1, s);
        }
        if (r < 12 && Usable(r + 1, s)) {
            keep += 1 - IsDiscarded(r + 2, s);
            if (r > 1)
                keep += 1 - IsDiscarded(r - 1, s);
        }
        if (skill_ == 0) {
            c.keepScore = keep;
            break;
        }
        // With a gap of one, only the middle card completes the run, so at most one point is
        // added.
        if (r > 2 && Usable(r - 2, s))
            keep += 1 - IsDiscarded(r - 1, s);
        if (r < 12 && Usable(r + 2, s))
            keep += 1 - IsDiscarded(r + 1, s);
        if (r <= 3)
            keep += 4 - r;
        // As the hand goes on high cards lose value: from turn 5 tens and courts lose t - 4, and
        // by turn 8 everything from seven up loses 4.
        if ((t > 4 && r >= 10) || (t > 5 && r >= 9) || (t > 6 && r >= 8) || (t > 7 && r >= 7))
            keep -= t - 4;
        c.keepScore = keep;
    }
}

void GinComputer::ScoreDanger(const int* candidates, int n) {
    MeldHand& h = Hand();
    for (int k = 0; k < n; ++k) {
        MeldCard& c = h.At(candidates[k]);
        int r = c.Rank(), s = c.Suit();
        bool above = r != 13 && Unseen(r + 1, s);
        bool below = r != 1 && Unseen(r - 1, s);
        int d = above + below;
        // Counts the cards of this rank neither held nor in the pile. A single card with none
        // discarded leaves 3 and adds 2.
        int left = 4 - h.CountRank(r) - s_.CountPileRank(r);
        d += left == 3 ? 2 : (left == 2 ? 1 : 0);
        if (r <= 3)
            d += 4 - r;
        if (r >= 8)
            d -= 1;
        int f = s_.CountRevealedRank(r);
        int seen = s_.CountPileRank(r) + h.CountRank(r);
        if (f == 1 && s_.revealedCount < 10)
            d += seen == 2 ? 2 : 4;
        if (f >= 2)
            d = kCertain;
        // Revealed cards of the suit count by position: two that would form a run with this card
        // make the danger certain, as a revealed 5 and 6 do for a 7. One neighbour alone adds 2
        // for each open way to extend.
        if (s_.IsRevealed(r - 1, s)) {
            if (s_.IsRevealed(r - 2, s) || s_.IsRevealed(r + 1, s)) {
                d = kCertain;
            } else {
                if (Unseen(r - 2, s))
                    d += 2;
                if (above)
                    d += 2;
            }
        }
        if (s_.IsRevealed(r + 1, s)) {
            if (s_.IsRevealed(r + 2, s) || s_.IsRevealed(r - 1, s)) {
                d = kCertain;
            } else {
                if (Unseen(r + 2, s))
                    d += 2;
                if (below)
                    d += 2;
            }
        }
        if (d != kCertain) {
            if (s_.IsRevealed(r - 2, s))
                d += below ? 2 : 1;
            if (s_.IsRevealed(r + 2, s))
                d += above ? 2 : 1;
        }
        // Danger also makes a card more worth keeping, in whole fifths: 16 adds 3, while 4 adds
        // nothing.
        c.keepScore += d / 5;
        c.dangerScore = d;
    }
}

int GinComputer::DropDangerousCandidates(int* candidates, int n) const {
    bool safe = false;
    for (int k = 0; k < n; ++k)
        safe |= Hand().At(candidates[k]).dangerScore < kDangerous;
    // If every candidate is dangerous all stay, so the list is not emptied.
    if (!safe)
        return n;
    int kept = 0;
    for (int k = 0; k < n; ++k)
        if (Hand().At(candidates[k]).dangerScore < kDangerous)
            candidates[kept++] = candidates[k];
    return kept;
}

int GinComputer::ChooseLowestCandidate(const int* candidates, int n) const {
    if (n <= 0)
        return -1;
    int best = candidates[0];
    for (int k = 1; k < n; ++k) {
        const MeldCard& c = Hand().At(candidates[k]);
        const MeldCard& b = Hand().At(best);
        // Comparisons are strict, so on a full tie the earlier card in the hand stays. Above skill
        // 0 equal keep scores go to the lower danger, then to the higher rank, which sheds more
        // deadwood.
        if (c.keepScore < b.keepScore) {
            best = candidates[k];
        } else if (c.keepScore == b.keepScore && skill_ > 0) {
            if (c.dangerScore < b.dangerScore || (c.dangerScore == b.dangerScore && c.Rank() > b.Rank()))
                best = candidates[k];
        }
    }
    return best;
}

// ---- a whole hand ------------------------------------------------------------------------------

bool PlayComputerHand(GinState& s, const uint8_t* deckCodes, const int skills[kSeats], HandOutcome* outcome) {
    s.StartHand();
    if (!s.ApplyDeal(deckCodes))
        return false;
    s.DealAll();
    s.TurnUpCard();
    s.NextPlayer();
    s.flow = FLOW_OFFER;
    while (s.flow == FLOW_OFFER) {
        GinComputer computer(s, s.current, skills[s.current]);
        Seat& me = s.CurrentSeat();
        me.mayTakeUpCard = 0;
        if (computer.WantsUpCard()) {
            s.TakeFromPile();
        } else {
            // Remembered so that WantsUpCard refuses this card if it meets it again.
            me.passedCard = s.UpCard();
            if (!s.Pass())
                s.flow = FLOW_DRAW;
        }
    }
    // The bound of 104 turns makes the loop end even if no knock and no low stock stops it.
    for (int turns = 0; turns < 2 * kDeckSize; ++turns) {
        GinComputer computer(s, s.current, skills[s.current]);
        if (s.flow == FLOW_DRAW) {
            if (computer.WantsUpCard())
                s.TakeFromPile();
            else
                s.DrawFromStock();
        }
        // Read before the discard, as the calls below may change the flow. A player who took the
        // up card in the offer skips the draw on this turn.
        bool afterUpCard = s.flow == FLOW_TAKEN_UP;
        DiscardChoice d = computer.PickDiscard();
        if (d.knock) {
            s.Knock();
            s.computerKnocked = 1;
        }
        s.Discard(d.card);
        if (s.knockPending) {
            if (!s.ResolveKnock())
                return false;
            // Both hands are evaluated before scoring, so that the score rests on current melds.
            s.EvaluateBothHands();
            HandOutcome o = s.ScoreHand();
            if (outcome)
                *outcome = o;
            return true;
        }
        if (!afterUpCard && s.StockCount() <= kDrawnStock)
            return false;
        s.NextPlayer();
        s.flow = FLOW_DRAW;
    }
    return false;
}

}  // namespace gin
