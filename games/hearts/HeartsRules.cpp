/*
 * Applies a played card to the hand and turns what happened into talk for the computer characters.
 * PlayCard and EndOfTrickRemark choose a remark code from the state; PlanRemark later turns such a
 * code into a speaker and the situations to voice. PlayCard and PlanRemark share CertainToWin,
 * which asks the HeartsAI about the seats still waiting to play. Only PlayCard changes the
 * HeartsState. PlanRemark looks up the trick winner and the acting seat again when called, so its
 * answer depends on the state at that moment, not on the one that produced the code.
 */
#include "games/hearts/HeartsRules.h"

#include "table/SpeechSituations.h"

#include "games/hearts/HeartsAI.h"
#include "platform/Random.h"
#include "scene/SceneServices.h"

namespace hearts {

bool CertainToWin(const HeartsState& state, HeartsAI& ai) {
    int winner = state.TrickWinner();
    if (winner < 0)
        return false;
    uint8_t card = state.seats[winner].played;
    int suit = CardSuit(card);
    // Also true when both counts are 0, with nobody left to play.
    if (ai.VoidCountAmongWaiting(suit) == ai.WaitingCount())
        return true;
    // For the ace the loop does not run and 0 == 0 gives true; a card two ranks below it needs
    // both higher cards in the pile.
    int higherInPile = 0;
    for (int r = CardRank(card) + 1; r <= ACE; ++r)
        if (state.PileHolds(CardCode(r, suit)))
            ++higherInPile;
    return higherInPile == ACE - CardRank(card);
}

bool PlayCard(HeartsState& state, HeartsAI& ai, uint8_t code, int* remark) {
    // Taken before PlayToTrick, so that the steps below concern the seat that played even if
    // actingSeat moves on.
    int seat = state.actingSeat;
    if (!state.PlayToTrick(code))
        return false;
    int pending = REMARK_NONE;
    HeartsSeat& me = state.seats[seat];
    bool allPlayed = state.AllPlayed();
    int pointTakers = 0;
    for (const HeartsSeat& s : state.seats)
        if (s.handPoints != 0)
            ++pointTakers;
    int led = state.LedSuit();
    if (seat == state.leader) {
        // Tested with the card already on the trick, so it relies on HeartsBroken not yet counting
        // this heart.
        if (IsHeart(code) && !state.HeartsBroken()) {
            // Leading a heart before they are broken is taken as proof that the hand holds nothing
            // else.
            me.voids[DIAMONDS] = me.voids[CLUBS] = me.voids[SPADES] = 1;
            pending = REMARK_HEARTS_BROKEN;
        }
    } else if (CardSuit(code) != led) {
        // Keeps the index into voids within the suit numbers 1 to 4.
        if (led >= 1 && led <= 4)
            me.voids[led] = 1;
        if (IsHeart(code)) {
            if (!state.HeartsBroken())
                pending = REMARK_HEARTS_BROKEN;
            else if (pointTakers > 1 && !allPlayed)
                pending = REMARK_HEART_ON_SURE_TRICK;
        }
    }
    // Leaves out just one case, a single seat holding all points so far, which may still be
    // shooting the moon. Later assignments to pending replace earlier ones.
    if (pointTakers == 0 || pointTakers > 1) {
        int rank = CardRank(code);
        // Throwing the king or ace of spades on another suit sheds a card that could have caught
        // the queen.
        if (led != SPADES && CardSuit(code) == SPADES && rank >= KING && !state.QueenPlayed())
            pending = REMARK_HIGH_SPADE;
        if ((IsHeart(code) || code == kQueenOfSpades) && !allPlayed && pending != REMARK_HEARTS_BROKEN) {
            int winner = state.TrickWinner();
            if (winner >= 0 && state.seats[winner].IsComputer() && CertainToWin(state, ai))
                pending = REMARK_POINTS_ON_SURE_TRICK;
        }
    }
    // Comes last so that the queen outranks every remark chosen above.
    if (code == kQueenOfSpades)
        pending = REMARK_QUEEN;
    // Runs after the card and the voids are recorded, since the suspicion is revised from that
    // state.
    for (int other = 0; other < kSeats; ++other)
        if (other != seat)
            ai.UpdateMoonSuspect(state, other, seat);
    if (remark)
        *remark = pending;
    return true;
}

// Expects the trick's points to be in lastTrickPoints and handPoints already. The tests run in
// order and the first match wins. A trick without points returns early, so a moon is announced
// only on the trick that completes it.
int EndOfTrickRemark(const HeartsState& state, int winner) {
    if (winner < 0 || winner >= kSeats)
        return REMARK_NONE;
    const HeartsSeat& w = state.seats[winner];
    int trickPoints = w.lastTrickPoints;
    if (trickPoints == 0)
        return REMARK_NONE;
    if (w.handPoints == 26)
        return REMARK_MOON;
    int others = 0;
    for (int i = 0; i < kSeats; ++i)
        if (i != winner)
            others += state.seats[i].handPoints;
    // These are the winner's first points of the hand. If one other seat holds all the rest, its
    // run has just been stopped: the winner takes 5 while a single seat has 20, so others is 20
    // and equals that seat's points.
    if (trickPoints == w.handPoints) {
        bool queenOut = !state.QueenPlayed();
        for (int q = 0; q < kSeats; ++q) {
            const HeartsSeat& s = state.seats[q];
            bool many = s.handPoints >= 20 || (s.handPoints > 7 && queenOut);
            bool human = !s.IsComputer() || !w.IsComputer();
            if (many && human && others == s.handPoints)
                return REMARK_MANY_POINTS;
        }
    }
    // With nobody else scoring, a 13-point trick on top of 4 makes 17 and counts as clean; 13 as
    // the first points stays a plain big trick.
    if (trickPoints > 12)
        return others == 0 && w.handPoints > 16 ? REMARK_BIG_CLEAN_TRICK : REMARK_BIG_TRICK;
    if (others != 0 && trickPoints > 2)
        return REMARK_POINTED_TRICK;
    return REMARK_NONE;
}

namespace {
int Draw(Random* random, int n) {
    // A single choice uses up no random number.
    if (n <= 1)
        return 0;
    return random ? static_cast<int>(random->Below(static_cast<uint32_t>(n))) : scene::RandomBelow(n);
}
}  // namespace

RemarkPlan PlanRemark(const HeartsState& state, HeartsAI& ai, int remark, int index, const bool computer[kSeats],
                      const int skill[kSeats], Random* random) {
    RemarkPlan plan;
    int candidates[kSeats];
    int count = 0;
    for (int i = 0; i < kSeats; ++i)
        if (computer[i])
            candidates[count++] = i;
    if (count == 0)
        return plan;
    // Needs count above 0, which the early return ensures.
    auto randomComputer = [&]() { return candidates[Draw(random, count)]; };
    int acting = state.actingSeat >= 0 && state.actingSeat < kSeats ? state.actingSeat : 0;
    bool actorIsComputer = computer[acting];
    int alternative = -1;
    int speaker = -1;
    int winner = state.TrickWinner();
    // The trick's winner speaks when a computer seat, else any computer seat
    // with the other situation; true for the winner.
    auto byWinner = [&](int won, int other) {
        bool winnerSpeaks = winner >= 0 && computer[winner];
        speaker = winnerSpeaks ? winner : randomComputer();
        plan.situation = winnerSpeaks ? won : other;
        return winnerSpeaks;
    };
    switch (remark) {
    case REMARK_GAME_OVER: {
        // A tie is coded by adding 100 to the seat: 2 means seat 2 won, 102 a tie naming seat 2. A
        // seat out of range becomes 0.
        int named = index % 100;
        bool tie = index >= 100;
        if (named < 0 || named >= kSeats)
            named = 0;
        if (!tie) {
            if (computer[named]) {
                speaker = named;
                plan.situation = SAY_I_WON_THE_GAME;
            } else {
                speaker = randomComputer();
                plan.situation = SAY_YOU_WON_THE_GAME;
            }
        } else {
            speaker = computer[named] ? named : randomComputer();
            plan.situation = SAY_TIE_GAME;
        }
        break;
    }
    case REMARK_HEARTS_BROKEN:
        plan.situation = actorIsComputer ? SAY_HEARTS_BROKEN_BY_ME : SAY_HEARTS_BROKEN_BY_YOU;
        speaker = actorIsComputer ? acting : randomComputer();
        break;
    case REMARK_MOON:
        byWinner(SAY_MOON_SHOT_BY_ME, SAY_MOON_SHOT_BY_YOU);
        break;
    case REMARK_MANY_POINTS: {
        bool queenOut = !state.QueenPlayed();
        // The limits match those in EndOfTrickRemark. There is no break, so the last matching seat
        // decides.
        for (int e = 0; e < kSeats; ++e) {
            int points = state.seats[e].handPoints;
            if (!(points > 19 || (points > 7 && queenOut)))
                continue;
            if (!computer[e] && winner >= 0 && computer[winner]) {
                speaker = winner;
                plan.situation = SAY_MANY_POINTS_ON_YOU;
                plan.generic = SAY_GOOD_FOR_ME;
                alternative = SAY_GOOD_TURN;
            } else if (computer[e]) {
                speaker = e;
                plan.situation = SAY_MANY_POINTS_ON_ME;
                plan.generic = SAY_BAD_TURN;
                alternative = -1;
            }
        }
        break;
    }
    case REMARK_BIG_CLEAN_TRICK:
        byWinner(SAY_EVERYTHING_SO_FAR_ME, SAY_EVERYTHING_SO_FAR_YOU);
        break;
    case REMARK_BIG_TRICK:
        plan.generic = byWinner(SAY_BIG_TRICK_ON_ME, SAY_BIG_TRICK_ON_YOU) ? SAY_BAD_TURN : SAY_BAD_FOR_YOU;
        break;
    case REMARK_HEART_ON_SURE_TRICK:
        // PlayCard sets this code without asking CertainToWin, so the test is made here. Speaker
        // and listener must be a computer and a person, and the speaker's skill must be 2.
        if (winner >= 0 && !actorIsComputer && computer[winner] && CertainToWin(state, ai)) {
            if (skill[winner] == 2) {
                speaker = winner;
                plan.situation = SAY_HEART_DUMPED_ON_ME;
                plan.generic = SAY_BAD_TURN;
            }
        } else if (winner >= 0 && actorIsComputer && !computer[winner] && CertainToWin(state, ai)) {
            if (skill[acting] == 2) {
                speaker = acting;
                plan.situation = SAY_HEART_DUMPED_ON_YOU;
                plan.generic = SAY_GOOD_FOR_ME;
            }
        }
        break;
    case REMARK_QUEEN:
        plan.situation = actorIsComputer ? SAY_QUEEN_PLAYED_BY_ME : SAY_QUEEN_PLAYED_BY_YOU;
        speaker = actorIsComputer ? acting : randomComputer();
        break;
    case REMARK_POINTED_TRICK:
        byWinner(SAY_BAD_TURN, SAY_BAD_FOR_YOU);
        break;
    case REMARK_POINTS_ON_SURE_TRICK:
        if (winner >= 0 && skill[winner] == 2 && computer[winner]) {
            speaker = winner;
            plan.situation = SAY_BAD_TURN;
        }
        break;
    case REMARK_HIGH_SPADE:
        plan.situation = actorIsComputer ? SAY_GOOD_FOR_ME : SAY_GOOD_FOR_YOU;
        speaker = actorIsComputer ? acting : randomComputer();
        break;
    default:
        break;
    }
    // Filling in a speaker does not force speech: with neither a situation nor a generic one,
    // Speaks stays false.
    if (speaker < 0)
        speaker = actorIsComputer ? acting : randomComputer();
    if (plan.generic != -1 && alternative != -1 && Draw(random, 2) != 0)
        plan.generic = alternative;
    plan.speaker = speaker;
    return plan;
}

}  // namespace hearts
