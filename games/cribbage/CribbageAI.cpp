/*
 * Chooses cards for a computer seat from what that seat can know. Laying away tries each pair of
 * the six cards, rates the split, and stores the winning pair in the seat, where pegging later
 * reads the discarded ranks. Pegging sorts the hand, gathers its counts in a PegView, and then
 * narrows down: no card or one card to play, one rank that scores, or a comparison by QuietScore
 * or the look-ahead loop. PickHighest settles both comparisons.
 */
#include "games/cribbage/CribbageAI.h"

#include "platform/Random.h"

namespace crib {

// ---- laying away ---------------------------------------------------------------------

namespace {

// One way to divide the six cards, prepared once so that HandPoints can be asked about every
// starter without walking the subsets again. Four ten-valued cards total 40, so each sum stays
// inside the tables.
struct Split {
    int keptRanks[4];
    int keptValues[4];
    int keptRankCounts[14];
    int discardRanks[2];
    int discardValues[2];
    bool flush;
    // Subsets of the kept four by total value: of one card or more, and of
    // two or more.
    int sumsAny[47];
    int sumsTwoPlus[47];
};

// 2 for each set of two or more that totals 15, the first stretch of three
// or more ranks, and the flush; with a starter of rank k (0 for none).
int HandPoints(const Split& s, int k) {
    int fifteens = s.sumsTwoPlus[15];
    int counts[15];
    for (int r = 0; r < 14; ++r)
        counts[r] = s.keptRankCounts[r];
    // Rank 14 stays empty so that the loop below meets a gap after the king and still counts J Q
    // K.
    counts[14] = 0;
    if (k) {
        // Any kept subset that totals the rest completes 15 with the starter. With 5 J Q K kept
        // and a 5 turned up, three pairs already make 15 and three single cards fill the rest of
        // 10: six fifteens, 12 points.
        int rest = 15 - CountValue(k);
        fifteens += rest > 0 ? s.sumsAny[rest] : 0;
        ++counts[k];
    }
    int points = 2 * fifteens;
    int length = 0, product = 1;
    for (int r = 1; r <= 14; ++r) {
        if (r <= 13 && counts[r]) {
            ++length;
            product *= counts[r];
            continue;
        }
        if (length >= 3) {
            // Duplicates multiply the run: 3 4 4 5 has length 3 and product 2, for 6 points. Five
            // cards can't hold two separate runs of three, so stopping at the first loses nothing.
            points += length * product;
            break;
        }
        length = 0;
        product = 1;
    }
    if (s.flush)
        points += 4;
    return points;
}

// 2 for each set of two or three that totals 15; with a starter, 3 for
// three consecutive ranks.
int CribPoints(const Split& s, int k) {
    int a = s.discardValues[0], b = s.discardValues[1];
    int points = a + b == 15 ? 2 : 0;
    if (!k)
        return points;
    int c = CountValue(k);
    if (a + c == 15)
        points += 2;
    if (b + c == 15)
        points += 2;
    if (a + b + c == 15)
        points += 2;
    int ra = s.discardRanks[0], rb = s.discardRanks[1];
    // For 4, 5, 6 this is (-1) * (-1) * (-2) = -2. The order of the ranks changes only the sign,
    // and equal ranks give 0.
    int product = (ra - rb) * (rb - k) * (ra - k);
    if (product == 2 || product == -2)
        points += 3;
    return points;
}

}  // namespace

int DiscardValue(const CribState& state, int seat, int i, int j, int skill) {
    const SeatState& me = state.seats[seat & 1];
    int sign = me.dealer ? 1 : -1;
    uint8_t cards[kDealt];
    for (int n = 0; n < kDealt; ++n)
        cards[n] = n < me.count ? state.HandCode(seat, n) : CardCode(1, 0);
    int unseenRank[14], unseenSuit[4];
    for (int r = 0; r < 14; ++r)
        unseenRank[r] = 4;
    for (int u = 0; u < 4; ++u)
        unseenSuit[u] = 13;
    for (uint8_t c : cards) {
        --unseenRank[CardRank(c)];
        --unseenSuit[CardSuit(c)];
    }
    int flushSuit = -1;
    // Nine or fewer unseen means that four or more of the six share the suit, which only one suit
    // can do.
    for (int u = 0; u < 4 && flushSuit < 0; ++u)
        if (unseenSuit[u] <= 9)
            flushSuit = u;

    Split s = {};
    int kept = 0, handNobs = 0, cribNobs = 0;
    bool allFlushSuit = flushSuit >= 0;
    for (int n = 0; n < kDealt; ++n) {
        int rank = CardRank(cards[n]), suit = CardSuit(cards[n]);
        if (n == i || n == j) {
            int d = n == i ? 0 : 1;
            s.discardRanks[d] = rank;
            s.discardValues[d] = CountValue(rank);
            // Each unseen card of the jack's suit is a starter that would earn it one point, so
            // the count adds directly to the totals over all starters.
            if (rank == JACK)
                cribNobs += unseenSuit[suit];
            continue;
        }
        s.keptRanks[kept] = rank;
        s.keptValues[kept] = CountValue(rank);
        ++s.keptRankCounts[rank];
        ++kept;
        if (rank == JACK)
            handNobs += unseenSuit[suit];
        if (suit != flushSuit)
            allFlushSuit = false;
    }
    s.flush = allFlushSuit;
    int flushWeight = s.flush ? unseenSuit[flushSuit] : 0;
    for (int mask = 1; mask < 16; ++mask) {
        int sum = 0;
        for (int n = 0; n < 4; ++n)
            if (mask & 1 << n)
                sum += s.keptValues[n];
        ++s.sumsAny[sum];
        if (mask & (mask - 1))
            ++s.sumsTwoPlus[sum];
    }

    int value;
    // A beginner counts only the points in the cards now. Higher skills add up the points over the
    // unseen starters without dividing, so with six distinct cards a certain point weighs 46.
    if (skill <= 0) {
        value = HandPoints(s, 0) + sign * CribPoints(s, 0);
    } else {
        int hand = 0, cribPoints = 0;
        for (int k = 1; k <= 13; ++k) {
            if (!unseenRank[k])
                continue;
            hand += unseenRank[k] * HandPoints(s, k);
            cribPoints += unseenRank[k] * CribPoints(s, k);
        }
        value = hand + handNobs + flushWeight + sign * (cribPoints + cribNobs);
    }
    if (skill >= 2) {
        static const int kLowBonus[5] = {0, 17, 16, 15, 14};
        // At most two cards of a low rank count, so three aces earn 34, as two do.
        for (int r = 1; r <= 4; ++r)
            value += kLowBonus[r] * (s.keptRankCounts[r] < 2 ? s.keptRankCounts[r] : 2);
    }
    return value;
}

DiscardChoice ChooseCribCards(CribState& state, int seat, int skill) {
    SeatState& me = state.seats[seat & 1];
    me.discard[0] = me.discard[1] = -1;
    int best = -100, bi = 0, bj = 1;
    for (int i = 0; i < kDealt - 1; ++i)
        for (int j = i + 1; j < kDealt; ++j) {
            int v = DiscardValue(state, seat, i, j, skill);
            if (v > best) {
                best = v;
                bi = i;
                bj = j;
            }
        }
    DiscardChoice choice;
    choice.first = bj;
    choice.second = bi;
    me.discard[0] = bj;
    me.discard[1] = bi;
    // An index past the hand stores rank 0, which the unseen count in ChoosePegCard skips.
    me.discardRank[0] = bj < me.count ? CardRank(state.HandCode(seat, bj)) : 0;
    me.discardRank[1] = bi < me.count ? CardRank(state.HandCode(seat, bi)) : 0;
    return choice;
}

// ---- pegging -------------------------------------------------------------------------

namespace {

// The facts for one pegging decision, filled by ChoosePegCard and then only read. unseen leaves
// out the cards the seat knows of, mine counts its unplayed cards, and floor is the lowest rank
// considered as the opponent's reply.
struct PegView {
    const PileState* pile;
    int count = 0;                 // c
    int floor = 1;
    bool opponentInPlay = false;
    int opponentCards = 0;
    bool dealer = false;
    int unplayed = 0;              // the seat's unplayed cards are hand 0..unplayed-1
    int ranks[kDealt] = {};
    int values[kDealt] = {};
    int unseen[14] = {};
    int mine[14] = {};

    // Another unplayed card (not index) of the rank / of the value (10 for
    // all tens and courts), needing two when the card itself matches.
    bool HoldsRank(int index, int rank) const {
        if (rank < 1 || rank > 13)
            return false;
        return mine[rank] >= (ranks[index] == rank ? 2 : 1);
    }
    bool HoldsValue(int index, int value) const {
        int n = 0;
        for (int k = 0; k < unplayed; ++k)
            if (values[k] == value)
                ++n;
        return n >= (values[index] == value ? 2 : 1);
    }
    // The best of TryPlay(card, probe, other) over the seat's other unplayed
    // cards that fit under the limit (a probe of 0 for none).
    int BestWithOther(int index, int probe, int limit) const {
        int best = 0;
        for (int k = 0; k < unplayed; ++k) {
            if (k == index || values[k] > limit)
                continue;
            int p = probe ? TryPlay(*pile, ranks[index], probe, ranks[k]) : TryPlay(*pile, ranks[index], ranks[k]);
            if (p > best)
                best = p;
        }
        return best;
    }
};

// Unplayed cards first, then the played ones, each in their order.
void UnplayedFirst(CribState& state, SeatState& me) {
    // Each card matches exactly one pass. ChoosePegCard depends on the result: it stops reading at
    // the first played card, and the index it returns refers to the rearranged hand.
    uint8_t sorted[kDealt];
    int n = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < me.count; ++i)
            if (state.IsPlayed(me.hand[i]) == (pass == 1))
                sorted[n++] = me.hand[i];
    for (int i = 0; i < me.count; ++i)
        me.hand[i] = sorted[i];
}

// The score of a card that nothing scores now (step 7 of the choice).
int QuietScore(const PegView& v, int index, int skill) {
    int c = v.count, value = v.values[index], rank = v.ranks[index];
    int g = c + value;
    int score = 0;
    // When the opponent is out, or even its lowest card would pass 31, only the seat's own next
    // card matters. At g 29 with a floor of 3 the sum is 32, so the best follow-up that fits is
    // the score.
    if (!(v.opponentInPlay && g + v.floor < 32)) {
        int best = 0;
        for (int k = 0; k < v.unplayed; ++k) {
            if (k == index || g + v.values[k] > 31)
                continue;
            int p = TryPlay(*v.pile, rank, v.ranks[k]);
            if (p > best)
                best = p;
        }
        return best;
    }
    if (skill >= 1) {
        if (rank == 1)
            score -= 6;
        if (rank == 2)
            score -= 4;
        bool othersFives = v.unplayed > 1;
        for (int k = 0; k < v.unplayed; ++k)
            if (k != index && v.ranks[k] != 5)
                othersFives = false;
        if (v.opponentCards > 1 && g > 16 && othersFives)
            score -= 3;
        if (rank == JACK && g <= 21 && v.dealer)
            score -= 1;
        if (g > 21 && (v.HoldsRank(index, 31 - g) || (v.mine[rank] >= 2 && g + value <= 31)))
            score += 1;
    }
    // Looks ahead past a ten-valued reply: from g 13 it brings 23, and a held 8 then makes 31. The
    // next test does the same for 15: from g 4 to 14, then a held ace.
    if (g > 10 && g < 21 && v.HoldsValue(index, 21 - g))
        score += 2;
    if (g > 0 && g < 5 && v.HoldsRank(index, 5 - g))
        score += 2;
    if (skill <= 0 && rank == 5 && c == 0)
        score -= 5;
    bool opponent31 = g > 20 && v.floor <= 31 - g;
    bool opponent15 = g > 4 && g < 15 && v.floor <= 15 - g;
    if (skill >= 1 && (opponent31 || opponent15)) {
        // At 5 and 21 every ten-valued card completes the total, the widest set of answers, so
        // these cost the most.
        score -= g == 5 || g == 21 ? 12 : g < 22 ? 4 : 2;
        // Another card of the same value would complete the total: a 7 that brings the count to 8
        // invites a second 7 for 15.
        if (g + value == 15 || g + value == 31)
            score -= 8;
        if (g < 15) {
            int probe = 15 - g;
            int p2 = TryPlay(*v.pile, rank, probe);
            if (p2 > 4)
                score -= 2 * p2 - 4;
            // The seat's best answer to that reply counts in its favour. The count is 15 by then
            // and a card adds at most 10, so no test against 31 is needed.
            int best = 0;
            for (int k = 0; k < v.unplayed; ++k) {
                if (k == index)
                    continue;
                int p = TryPlay(*v.pile, rank, probe, v.ranks[k]);
                if (p > best)
                    best = p;
            }
            score += 2 * best;
        }
        if (g > 21) {
            int p2 = TryPlay(*v.pile, rank, 31 - g);
            if (p2 > 4)
                score -= 4 * p2 - 8;
        }
        if (g == 21) {
            int best = 0;
            for (int probe = 10; probe <= 13; ++probe) {
                int p = TryPlay(*v.pile, rank, probe);
                if (p > best)
                    best = p;
            }
            if (best > 4)
                score -= best - 2;
        }
    }
    // The count if the opponent answers with the same rank. The unseen cards of that rank are the
    // penalty, and a held card that then makes 15 or 31 cancels it: a 4 led and matched gives 8,
    // where a held 7 returns the full amount.
    int g2 = g + value;
    if (g2 <= 31) {
        score -= v.unseen[rank];
        if (v.mine[rank] >= 2 && g2 + value <= 31)
            score += 2;
        if (g2 > 5 && g2 < 15 && v.HoldsRank(index, 15 - g2))
            score += v.unseen[rank];
        if (g2 > 21 && g2 < 31 && v.HoldsRank(index, 31 - g2))
            score += v.unseen[rank];
    }
    return score;
}

// The card of the highest score among the playable ones; ties go to the
// later card, or to the earlier one; a beginner may take the one that
// held the best before.
int PickHighest(const int* scores, const bool* playable, int n, bool laterWins, int skill, Random& random) {
    int best = -1, previous = -1;
    for (int k = 0; k < n; ++k) {
        if (!playable[k])
            continue;
        if (best < 0 || scores[k] > scores[best] || (laterWins && scores[k] == scores[best])) {
            // This is the card that led until now, not always the second highest: scores 7, 9, 8
            // leave the 7, and 9, 5 leave none.
            previous = best;
            best = k;
        }
    }
    // The draw comes before the test of previous, so a beginner uses one random number even
    // without a card to fall back on. Swapping the tests would shift later draws.
    if (skill <= 0 && random.Below(2) != 0 && previous >= 0)
        return previous;
    return best;
}

}  // namespace

int ChoosePegCard(CribState& state, int skill, Random& random) {
    int seat = state.current & 1;
    SeatState& me = state.seats[seat];
    UnplayedFirst(state, me);

    PegView v;
    v.pile = &state.pile;
    v.count = state.pile.count;
    v.floor = me.opponentFloor;
    int other = 1 - seat;
    v.opponentCards = state.CountUnplayed(other);
    v.opponentInPlay = !state.seats[other].goFlag && v.opponentCards > 0;
    v.dealer = me.dealer != 0;
    for (int r = 1; r <= 13; ++r)
        v.unseen[r] = 4;
    auto seen = [&v](int rank) {
        if (rank >= 1 && rank <= 13)
            --v.unseen[rank];
    };
    seen(me.discardRank[0]);
    seen(me.discardRank[1]);
    if (state.starter >= 0)
        seen(CardRank(state.CodeAt(state.starter)));
    for (int i = 0; i < state.playedCount; ++i)
        seen(CardRank(state.CodeAt(state.played[i])));
    for (int i = 0; i < me.count; ++i) {
        if (state.IsPlayed(me.hand[i]))
            break;
        int rank = CardRank(state.HandCode(seat, i));
        v.ranks[v.unplayed] = rank;
        v.values[v.unplayed] = CountValue(rank);
        ++v.mine[rank];
        ++v.unplayed;
        seen(rank);
    }
    me.unplayed = v.unplayed;

    bool playable[kDealt] = {};
    int playableCount = 0, only = -1;
    for (int k = 0; k < v.unplayed; ++k)
        if (v.count + v.values[k] <= 31) {
            playable[k] = true;
            ++playableCount;
            only = k;
        }
    if (playableCount == 0)
        return -1;
    if (playableCount == 1)
        return only;

    int p[kDealt] = {};
    int best = 0, result = -1, ties = 0, scoring = 0, firstRank = 0;
    bool oneRank = true;
    for (int k = 0; k < v.unplayed; ++k) {
        if (!playable[k])
            continue;
        p[k] = TryPlay(state.pile, v.ranks[k]);
        if (p[k] <= 0)
            continue;
        if (!scoring)
            firstRank = v.ranks[k];
        else if (v.ranks[k] != firstRank)
            oneRank = false;
        ++scoring;
        if (p[k] > best) {
            best = p[k];
            result = k;
            ties = 1;
        } else if (p[k] == best) {
            ++ties;
        }
    }
    // Several scoring cards of one rank are a single choice, since each copy scores the same.
    // Above 1 this counts cards, not ranks.
    int kinds = scoring && oneRank ? 1 : scoring;
    if (kinds == 1)
        return result;

    int scores[kDealt];
    if (kinds == 0) {
        for (int k = 0; k < v.unplayed; ++k)
            scores[k] = playable[k] ? QuietScore(v, k, skill) : -200;
        return PickHighest(scores, playable, v.unplayed, true, skill, random);
    }

    if (!(v.opponentInPlay && v.count + v.floor < 30)) {
        // A small score gives way to matching the last card when a second copy also fits: two 4s
        // on a 4 at count 20 reach 24 and 28, a pair and then three alike. A score of 6 or more is
        // taken at once.
        if (best < 6) {
            int last = state.pile.playedCount > 0 ? state.pile.ranks[state.pile.playedCount - 1] : 0;
            for (int k = 0; k < v.unplayed; ++k)
                if (playable[k] && v.count + 2 * v.values[k] <= 31 && v.mine[v.ranks[k]] >= 2 && v.count > 0 &&
                    v.ranks[k] == last)
                    return k;
        }
        return result;
    }
    // Copies of one rank score alike, so when the ties number as many as the seat's cards of that
    // rank, nothing is left to compare.
    if (ties == 1 || (ties == v.mine[v.ranks[result]] && ties >= 2))
        return result;

    // Looking ahead among the cards that score the best now.
    int remembered[2] = {0, 0}, rememberedCount = 0;
    for (int k = 0; k < v.unplayed; ++k) {
        scores[k] = playable[k] && p[k] == best ? 0 : -2000;
        if (scores[k] != 0)
            continue;
        int after = v.count + v.values[k];
        // With ten or more left every rank fits, as court cards count ten: after 21 the limit is
        // 13, after 24 it is 7.
        int limit = 31 - after > 9 ? 13 : 31 - after;
        if (v.floor > limit)
            continue;
        bool again = (rememberedCount > 0 && remembered[0] == v.ranks[k]) ||
                     (rememberedCount > 1 && remembered[1] == v.ranks[k]);
        if (again) {
            // A second copy of a rank already weighed is put far behind the first, so that the
            // first stands for both.
            scores[k] = -2000;
            for (int o = 0; o < v.unplayed; ++o)
                if (o != k && after + v.values[o] <= 31)
                    scores[k] += TryPlay(state.pile, v.ranks[k], v.ranks[o]);
            continue;
        }
        if (rememberedCount < 2)
            remembered[rememberedCount++] = v.ranks[k];
        // Each reply is weighted by the unseen cards of its rank: its points count against the
        // card, the seat's best answer for it. With two unseen, a reply worth 2 and an answer
        // worth 3 add 2 * (3 - 2) = 2.
        for (int o = v.floor; o <= limit; ++o) {
            int p2 = TryPlay(state.pile, v.ranks[k], o);
            scores[k] -= p2 * v.unseen[o];
            int m = v.BestWithOther(k, o, 31 - after - CountValue(o));
            scores[k] += m * v.unseen[o];
        }
    }
    return PickHighest(scores, playable, v.unplayed, false, skill, random);
}

}  // namespace crib
