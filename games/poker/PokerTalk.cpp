/*
 * Picks which seat speaks after a poker event and which line it is asked for.
 * WonAgainstPlayerRemark and GameOverRemark choose a situation, and the latter also a speaker,
 * from hands or bankrolls, then go through TalkRemark, which may swap the situation or give the
 * word to another seat. The table is only read; the result is a Remark value, empty when nobody
 * speaks.
 */
#include "games/poker/PokerTalk.h"

namespace poker {

bool IsStrong(const PokerSeat& seat) { return seat.GetHand().Evaluate().GetCategory() >= hand_category::Straight; }

Remark TalkRemark(const PokerTable& t, int speaker, int s, double importance) {
    Remark r;
    // A computer player in the hand with no money left outranks the asked line, so this scan runs
    // first and returns at once. The lowest such seat wins, even if it is not the speaker.
    if (s == SAY_PART_SCORE_OURS || s == SAY_YOU_TOOK_THE_POT || s == SAY_TOOK_IT_UNCONTESTED ||
        s == SAY_YOU_TOOK_IT_UNCONTESTED || s == SAY_YOU_BEAT_MY_STRONG_HAND) {
        for (int i = 0; i < kSeats; ++i) {
            const PokerSeat& seat = t.Seat(i);
            if (seat.GetHandStatus() != NOT_IN_HAND && seat.GetSeatKind() == SEAT_COMPUTER &&
                seat.GetBankroll() == 0) {
                r.seat = i;
                r.situation = SAY_BAD_TURN;
                r.importance = 1.0;
                return r;
            }
        }
    }
    if (s == SAY_PART_SCORE_OURS) {
        if (t.IsFarAhead(speaker) && t.R(2) != 0)
            s = SAY_FAR_AHEAD_AGAIN;
        // s is tested again so that a far-behind loser cannot displace a far-ahead line chosen
        // just above.
        if (s == SAY_PART_SCORE_OURS && t.R(4) == 0) {
            for (int i = 0; i < kSeats; ++i) {
                const PokerSeat& seat = t.Seat(i);
                int status = seat.GetHandStatus();
                if ((status == ACTIVE || status == FOLDED) && i != speaker && seat.GetSeatKind() == SEAT_COMPUTER &&
                    t.IsFarBehind(i)) {
                    r.seat = i;
                    r.situation = SAY_FAR_BEHIND;
                    r.importance = importance;
                    return r;
                }
            }
        }
    }
    if (s == SAY_YOU_TOOK_THE_POT) {
        if (t.IsFarAhead(kHumanSeat) && t.R(2) != 0)
            s = SAY_YOU_FAR_AHEAD;
        if (t.IsFarBehind(kHumanSeat) && t.R(2) != 0)
            s = SAY_YOU_FAR_BEHIND;
    }
    // Set only for three specific situations, which carry a broader one along; for the others it
    // stays -1.
    int generic = -1;
    if (s == SAY_TOOK_IT_UNCONTESTED)
        generic = SAY_PART_SCORE_OURS;
    else if (s == SAY_YOU_TOOK_IT_UNCONTESTED)
        generic = SAY_YOU_TOOK_THE_POT;
    else if (s == SAY_YOU_BEAT_MY_STRONG_HAND)
        generic = SAY_BAD_TURN;
    if (s == SAY_PART_SCORE_OURS && t.R(2) == 0)
        s = SAY_GOOD_TURN;
    if (s < 0 || speaker < 0)
        return r;
    r.seat = speaker;
    r.situation = s;
    r.generic = generic;
    r.chance = 0.1;
    r.importance = importance;
    return r;
}

Remark WonAgainstPlayerRemark(const PokerTable& t, int speaker) {
    bool playerStrong = IsStrong(t.Seat(kHumanSeat));
    return TalkRemark(t, speaker, playerStrong ? SAY_I_BEAT_YOUR_STRONG_HAND : SAY_PART_SCORE_OURS, 1.0);
}

Remark GameOverRemark(const PokerTable& t) {
    int occupied = t.CountOccupied();
    int32_t margin = 300 * occupied;
    int leader = -1;
    for (int s = 0; s < kSeats; ++s)
        if (!t.Seat(s).IsEmpty() && (leader < 0 || t.Seat(s).GetBankroll() > t.Seat(leader).GetBankroll()))
            leader = s;
    if (leader < 0)
        leader = kHumanSeat;
    int32_t top = t.Seat(leader).GetBankroll();
    bool close = false;
    // With four occupied seats the margin is 1200: under a leader holding 5000, 3801 counts as
    // close and 3800 does not. A bankroll equal to the leader's is skipped, so a tie alone is not
    // close.
    for (int s = 0; s < kSeats; ++s)
        if (s != leader && !t.Seat(s).IsEmpty() && t.Seat(s).GetBankroll() != top &&
            static_cast<int64_t>(t.Seat(s).GetBankroll()) > static_cast<int64_t>(top) - margin)
            close = true;
    if (leader != kHumanSeat)
        return TalkRemark(t, leader, close ? SAY_I_LEAD_CLOSELY : SAY_I_WON_THE_GAME, 1.0);
    // The human leads, so the first other occupied seat met within kSeats steps speaks; with none,
    // the Remark is empty.
    int s = t.R(8);
    for (int step = 0; step < kSeats; ++step, s = PokerTable::NextSeat(s))
        if (s != kHumanSeat && !t.Seat(s).IsEmpty())
            return TalkRemark(t, s, close ? SAY_YOU_LEAD_CLOSELY : SAY_YOU_WON_THE_GAME, 1.0);
    return Remark();
}

}  // namespace poker
