// What the characters say after a bid, a play, a trick and a hand.
#include "games/spades/SpadesGame.h"
#include "platform/Random.h"
#include "scene/kelScript.h"
#include "table/Character.h"
#include "table/SpeechSituations.h"

using namespace spades;

namespace {

// One candidate remark; a speaker of -1 means nobody. The last four fields go unchanged to the
// character's speech call.
struct SpokenRemark {
    int speaker = -1;   // seat
    int situation = -1;
    int generic = -1;
    double chance = 0.5;
    double importance = 1.0;

    // Overwrites all five fields, so an argument left out returns to its default instead of
    // keeping an earlier value.
    void Set(int seat, int s, int g = -1, double c = 0.5, double i = 1.0) {
        speaker = seat;
        situation = s;
        generic = g;
        chance = c;
        importance = i;
    }
};

}  // namespace

// Picks at most one remark for the event and then moves the script on, remark or not. The cases
// are tried from most to least telling, and the first that applies ends the search. Both exits go
// through finish, which must run or the script would get neither its next state nor its timer.
void SpadesGame::Speak(int kind, kelScript* script, int nextState, int delay) {
    SpadesState& s = state_;
    int south = s.SeatAtPosition(SOUTH), east = s.SeatAtPosition(EAST);
    int north = s.SeatAtPosition(NORTH), west = s.SeatAtPosition(WEST);
    int ns = s.TeamScore(south), ew = s.TeamScore(east);
    // Scores left from an earlier game must not count as a change, so hand 1 is measured from 0.
    if (s.handNumber == 1)
        previousScores_[0] = previousScores_[1] = 0;
    int nsChange = ns - previousScores_[0], ewChange = ew - previousScores_[1];
    // At the end of a trick the four hands are equally long, so South's count is the number of
    // tricks still to play.
    int cardsLeft = s.seats[south].count;

    auto hasCharacter = [&](int seat) {
        SpadesPlayer* p = players_[seat & 3];
        return p && p->GetCharacter() && p->GetCharacter()->IsComputer();
    };
    // The seat must be played by the computer and also have a computer character to speak for it.
    auto computer = [&](int seat) { return IsComputerSeat(seat) && hasCharacter(seat); };
    int computers[4], count = 0;
    for (int i = 0; i < kSeats; ++i)
        if (computer(i))
            computers[count++] = i;

    auto finish = [&](const SpokenRemark* r) {
        // The scores are renewed on each call, so a change is measured from the previous call,
        // whatever its kind.
        previousScores_[0] = ns;
        previousScores_[1] = ew;
        if (script)
            script->SetNextState(nextState);
        BoardCharacter* c = r && r->speaker >= 0 && players_[r->speaker] ? players_[r->speaker]->GetCharacter()
                                                                           : nullptr;
        // With a speaker, the script and the delay are handed to the speech call; without one the
        // timer is set here, so play goes on.
        if (c && c->IsComputer())
            c->DoLipSyncComplete(r->situation, r->generic, r->chance, r->importance, script, delay);
        else if (script)
            script->SetTimer(delay);
    };
    // Besides having nobody to speak, this keeps RandomBelow from being called with 0.
    if (count == 0) {
        finish(nullptr);
        return;
    }
    int randomSpeaker = computers[RandomBelow(count)];
    SpokenRemark r;
    bool found = false;
    const SpadesSeat& acting = s.seats[s.actingSeat];

    switch (kind) {
    case AFTER_BID:
        if (computer(s.actingSeat)) {
            // A bid of 4 gives SAY_BID_1 + 3, so the bid remarks must stay consecutive in the
            // list. At a bid of 0 the doubleNil flag picks the remark.
            int situation = acting.bid > 0       ? SAY_BID_1 + acting.bid - 1
                            : acting.doubleNil ? SAY_BID_DOUBLE_NIL
                                               : SAY_BID_NIL;
            r.Set(s.actingSeat, situation, SAY_NONE, 0, 1.0);
            found = true;
        }
        break;
    case AFTER_PLAY: {
        int player = s.actingSeat;
        SpadesSeat& p = s.seats[player];
        int lead = s.LeadSuit();
        // An early trump: a spade on another suit's lead while at most 4 cards of that suit are
        // among the played ones. One earlier round that everybody followed makes 4 and passes; two
        // make 8 and do not. The flag keeps a seat from being remarked on again.
        if (!p.trumpRemarkMade && player != s.leader && CardSuit(p.trickCard) == SPADES && lead != SPADES &&
            CountSuit(s.played, s.playedCount, lead) <= 4) {
            if (computer(player)) {
                r.Set(player, SAY_TRUMPED_BY_ME);
                found = true;
            } else if (!IsComputerSeat(player) && randomSpeaker != s.PartnerSeat(player)) {
                r.Set(randomSpeaker, SAY_TRUMPED_BY_YOU);
                found = true;
            }
            // Both flags are set even if nobody spoke. The second keeps the winner from commenting
            // on the same trick at its end.
            p.trumpRemarkMade = 1;
            p.trumpedThisTrick = 1;
        }
        break;
    }
    case TRICK_END: {
        int W = s.TrickWinner();
        if (W < 0)
            break;
        const SpadesSeat& w = s.seats[W];
        int partner = s.PartnerSeat(W);
        const SpadesSeat& pa = s.seats[partner];
        // The trick just won is not yet in the seat's count, hence the 1 added here and the test
        // for zero tricks below.
        int teamTricks = s.TeamTricks(W) + 1;
        int teamBid = s.TeamBid(W);
        int bags = s.TeamBags(W);
        int lead = s.LeadSuit();
        // Applies to the first trick a nil bidder takes. The break stands outside the speaker
        // tests, so no lesser remark follows if neither partner can talk.
        if (w.BidNil() && !w.tricks) {
            if (computer(W))
                r.Set(W, SAY_NIL_BROKEN, SAY_BAD_TURN, 0.1, 1.0), found = true;
            else if (computer(partner))
                r.Set(partner, SAY_PARTNER_NIL_BROKEN, SAY_BAD_TURN, 0.1, 1.0), found = true;
            break;
        }
        // With 7 bags and a bid of 5, the 8th trick gives 8 - 5 = 3 = 10 - 7. Testing for equality
        // limits the remark to the trick that brings the tenth bag.
        if (teamTricks - teamBid == 10 - bags) {
            if (computer(W))
                r.Set(W, SAY_TENTH_BAG, SAY_BAD_FOR_ME, 0.1, 1.0), found = true;
            else if (computer(partner) && !pa.BidNil())
                r.Set(partner, SAY_TENTH_BAG), found = true;
            break;
        }
        // True on the very trick that fills the contract; later overtricks no longer match.
        if (teamTricks == teamBid && w.BidNumber() && pa.BidNumber()) {
            if (computer(W)) {
                int situation = IsComputerSeat(partner) ? SAY_MADE_OUR_BID : SAY_MADE_OUR_BID_PARTNER;
                if (RandomBelow(2) == 1)
                    situation = SAY_GOOD_TURN;
                r.Set(W, situation), found = true;
            } else if (computer(partner)) {
                r.Set(partner, RandomBelow(2) ? SAY_GOOD_TURN : SAY_MADE_OUR_BID_PARTNER), found = true;
            }
            break;
        }
        bool wEastWest = w.position == EAST || w.position == WEST;
        // The other side has just lost its last chance: with a bid of 6, 2 tricks taken and 3
        // cards left it can reach 5. Equality catches the trick on which it first falls one short.
        // If no computer sits with the winners, the search goes on below.
        if (wEastWest && s.seats[south].BidNumber() && s.seats[north].BidNumber() &&
            s.TeamTricks(south) + cardsLeft == s.TeamBid(south) - 1) {
            int speaker = computer(east) ? east : computer(west) ? west : -1;
            if (speaker >= 0) {
                bool humanNS = !IsComputerSeat(south) || !IsComputerSeat(north);
                int situation = nsChange > -80 ? (RandomBelow(2) ? SAY_YOU_CANNOT_MAKE_IT : SAY_THEY_CANNOT_MAKE_IT)
                                                : humanNS ? SAY_YOU_ARE_SET_AGAIN : SAY_THEY_ARE_SET_AGAIN;
                r.Set(speaker, situation, SAY_GOOD_TURN, 0.1, 1.0), found = true;
                break;
            }
        }
        // The same test with the sides exchanged; South's card count serves here too.
        if (!wEastWest && s.seats[east].BidNumber() && s.seats[west].BidNumber() &&
            s.TeamTricks(east) + cardsLeft == s.TeamBid(east) - 1) {
            int speaker = computer(south) ? south : computer(north) ? north : -1;
            if (speaker >= 0) {
                bool humanEW = !IsComputerSeat(east) || !IsComputerSeat(west);
                // A loss of 80 or more picks the "again" remark, and the "you" form is used if a
                // person sits in the losing pair.
                int situation = ewChange <= -80 ? (humanEW ? SAY_YOU_ARE_SET_AGAIN : SAY_THEY_ARE_SET_AGAIN)
                                                 : humanEW ? SAY_YOU_CANNOT_MAKE_IT : SAY_THEY_CANNOT_MAKE_IT;
                r.Set(speaker, situation, SAY_GOOD_TURN, 0.1, 1.0), found = true;
                break;
            }
        }
        // The winner's side is still short but can get there: with 3 of 5 tricks made, the winner
        // needs at least 2 cards left.
        if (computer(W) && !w.trumpedThisTrick && teamTricks < teamBid && teamBid - teamTricks <= w.count) {
            if (CardSuit(w.trickCard) == SPADES && lead != SPADES)
                r.Set(W, SAY_GOOD_FOR_ME, SAY_NONE, 0.5, 0.5);
            else
                r.Set(W, SAY_GOOD_TURN, SAY_NONE, 0.5, 0.25);
            found = true;
            break;
        }
        // Looks for a losing computer that followed suit with a queen or better while its side
        // still needs tricks. If two qualify, the higher seat number speaks.
        int last = -1;
        for (int x = 0; x < kSeats; ++x) {
            if (x == W || x == partner || !computer(x))
                continue;
            const SpadesSeat& sx = s.seats[x];
            if (s.TeamTricks(x) < s.TeamBid(x) && !sx.BidNil() && CardSuit(sx.trickCard) == lead &&
                CardRank(sx.trickCard) >= kQueen)
                last = x;
        }
        if (last >= 0)
            r.Set(last, SAY_BAD_TURN, SAY_NONE, 0.5, 0.25), found = true;
        break;
    }
    case HAND_END: {
        if (s.GameEnded() && ns != ew) {
            bool nsLead = ns > ew;
            // South or East speaks for the winning side if it is a computer, otherwise the
            // partner.
            int first = nsLead ? south : east, second = nsLead ? north : west;
            int speaker = computer(first) ? first : computer(second) ? second : -1;
            if (speaker >= 0) {
                int margin = nsLead ? ns - ew : ew - ns;
                // A lead of 300 or more, of 51 to 299, and of 1 to 50 each has its remark. The
                // increment below relies on the team version following directly after each one in
                // the list.
                int situation = margin >= 300  ? SAY_WON_BY_A_MILE
                                : margin >= 51 ? SAY_WON_COMFORTABLY
                                               : SAY_WON_BY_A_HAIR;
                // With a computer partner, the remark to the team.
                if (IsComputerSeat(s.PartnerSeat(speaker)))
                    ++situation;
                r.Set(speaker, situation);
                found = true;
                break;
            }
        }
        // Double nil made, then (after the scores) nil made.
        auto madeNil = [&](bool doubleOnly, int made, int opponent, int partnerRemark) {
            // Goes through the seats and stops at the first remark. A computer speaks of its own
            // nil; for a person's nil the opponents are tried before the partner, and if nobody
            // speaks the next seat is looked at.
            for (int x = 0; x < kSeats; ++x) {
                const SpadesSeat& sx = s.seats[x];
                if (!sx.BidNil() || sx.tricks || (doubleOnly && !sx.doubleNil))
                    continue;
                if (computer(x)) {
                    r.Set(x, made, SAY_GOOD_FOR_ME, 0.5, 1.0);
                    return true;
                }
                // The next seat and that seat's partner are the two opponents.
                int left = s.NextSeat(x), right = s.PartnerSeat(left), partner = s.PartnerSeat(x);
                if (computer(left) && RandomBelow(4) == 0) {
                    r.Set(left, opponent);
                    return true;
                }
                // With both opponents computers, the first speaks in 1 of 4 cases and the second
                // in 3 of 16, which leaves 9 of 16 to the partner.
                if (computer(right) && RandomBelow(4) == 0) {
                    r.Set(right, opponent);
                    return true;
                }
                if (computer(partner)) {
                    r.Set(partner, partnerRemark, SAY_GOOD_TURN, 0.1, 1.0);
                    return true;
                }
            }
            return false;
        };
        // A double nil comes before the remark that both sides lost points, and that one before a
        // plain nil.
        if (madeNil(true, SAY_MADE_DOUBLE_NIL, SAY_GOOD_FOR_YOU, SAY_PARTNER_MADE_DOUBLE_NIL)) {
            found = true;
            break;
        }
        if (nsChange < 0 && ewChange < 0) {
            r.Set(randomSpeaker, SAY_BOTH_SIDES_FELL, SAY_BAD_TURN, 0.1, 1.0);
            found = true;
            break;
        }
        found = madeNil(false, SAY_MADE_NIL, SAY_GOOD_FOR_YOU, SAY_PARTNER_MADE_NIL);
        break;
    }
    default:
        break;
    }
    // Passing null when nothing was found moves the script on without speech.
    finish(found ? &r : nullptr);
}
