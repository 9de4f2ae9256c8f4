/*
 * Chooses whom the current seat asks and for which rank, in steps from the surest to a guess. A
 * remembered holder comes first, then, above skill 0, ranks with a positive memory for the asker's
 * own seat, then any rank not ruled out. Random starting points vary the later choices.
 */
#include "games/gofish/FishComputer.h"

namespace fish {

AskChoice ChooseAsk(const FishRules& rules, int skill) {
    AskChoice choice;
    int me = rules.Turn();
    const FishHandCodes& hand = rules.Seat(me).hand;
    int limit = MemoryLimit(skill);
    int candidates[kSeats], count = 0;
    for (int s = 0; s < kSeats; ++s)
        if (s != me && rules.HandCount(s) > 0)
            candidates[count++] = s;
    if (count == 0 || hand.count == 0)
        return choice;
    // A seat known to hold a rank of the hand.
    for (int i = 0; i < hand.count; ++i) {
        int rank = RankOf(hand.cards[i]);
        for (int c = 0; c < count; ++c) {
            int e = rules.Memory(rank, candidates[c]);
            // At skill 0 the limit is 4, so only entries 1 to 3 count as known.
            if (e > 0 && e < limit)
                return {candidates[c], rank};
        }
    }
    // From here the seats and the cards are visited from random starts.
    int start = rules.Draw(count);
    int order[kSeats];
    for (int c = 0; c < count; ++c)
        order[c] = candidates[(c + start) % count];
    int first = rules.Draw(hand.count);
    auto notRuledOut = [&](int rank, int seat) {
        int e = rules.Memory(rank, seat);
        // A negative entry rules the seat out until it passes the limit: with limit 4, -4 still
        // does and -5 no longer does.
        return e >= 0 || e < -limit;
    };
    if (skill != 0)
        for (int j = 0; j < hand.count; ++j) {
            int rank = RankOf(hand.cards[(j + first) % hand.count]);
            if (rules.Memory(rank, me) <= 0)
                continue;
            for (int c = 0; c < count; ++c)
                if (notRuledOut(rank, order[c]))
                    return {order[c], rank};
        }
    for (int j = 0; j < hand.count; ++j) {
        int rank = RankOf(hand.cards[(j + first) % hand.count]);
        for (int c = 0; c < count; ++c)
            if (notRuledOut(rank, order[c]))
                return {order[c], rank};
    }
    // Everything is ruled out, so the last card visited is asked of a random seat.
    int last = RankOf(hand.cards[(hand.count - 1 + first) % hand.count]);
    return {order[rules.Draw(count)], last};
}

}  // namespace fish
