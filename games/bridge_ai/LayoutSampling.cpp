// Layout sampling: the unseen cards are dealt again and again between the
// two hidden hands, respecting the suits they have shown out of; each
// layout is graded by how well the hidden seats' calls, lead and cards fit
// it; the best are played to the end once per candidate entry, every card
// chosen by the position heuristics, and the weighted results are added to
// the entries' scores.
#include "games/bridge_ai/BridgePlayerAI.h"
#include "games/bridge_ai/PlayContext.h"

namespace {

// Positions of the first and second hidden seat by the position to play.
constexpr int kFirstHidden[4] = {1, 0, 3, 0};
constexpr int kSecondHidden[4] = {3, 3, 1, 1};

const double kScale0 = 0.6 / 0.1;
const double kScale1 = 0.75 / 0.3;
const double kScale2 = 0.9 / 0.75;

void MarkShownVoids(const PlayContext& c, LayoutSample& s) {
    const int first = kFirstHidden[c.position], second = kSecondHidden[c.position];
    for (int suit = 0; suit < 4; ++suit) {
        const BridgeSuit bs = SuitAtIndex(suit);
        if (c.shownOut[first][suit])
            for (int i = 0; i < s.layoutCount; ++i)
                s.firstHidden[i].SetVoid(bs, true);
        if (c.shownOut[second][suit])
            for (int i = 0; i < s.layoutCount; ++i)
                s.secondHidden[i].SetVoid(bs, true);
    }
}

int CallRating(BridgeSAYCPlayerAI& player, BridgeCall call, const BridgeHand& hand, const BridgeAuction& auction,
               const BridgeRubber* rubber) {
    if (rubber)
        return player.RateCall(call, hand, auction, *rubber);
    int ratings[kCallCount];
    player.RateCalls(hand, auction, nullptr, BiddingScore(), ratings);
    return ratings[CallIndexOf(call)];
}

void GradeLayout(PlayContext& c, LayoutSample& s, int i) {
    BridgeSAYCPlayerAI& player = *c.player;
    ++player.Stats().gradings;
    const BridgeSeat first = c.seats[kFirstHidden[c.position]], second = c.seats[kSecondHidden[c.position]];
    int grade = 3;
    // The auction, call by call.
    BridgeAuction replay;
    replay.Start(c.auction->Dealer());
    for (int k = 1; k <= c.auction->Count(); ++k) {
        const BridgeCall call = c.auction->Call(k);
        const BridgeSeat caller = replay.NextCaller();
        if (caller == first || caller == second) {
            const BridgeHand& hand = caller == first ? s.firstHidden[i] : s.secondHidden[i];
            ++player.Stats().callRatings;
            const int r = CallRating(player, call, hand, replay, c.rubber);
            if (r < grade)
                grade = r;
        }
        replay.AddCall(call);
    }
    // The play so far, from full hands.
    BridgePlay record;
    const int visible = c.position == 2 ? 0 : 2;
    BridgeHand hands[4] = {*c.hands[c.position], *c.hands[visible], s.firstHidden[i], s.secondHidden[i]};
    const BridgeSeat seats[4] = {c.seatToPlay, c.seats[visible], first, second};
    for (int k = 0; k < 4; ++k) {
        hands[k].TakeBackAll();
        record.SetHand(seats[k], hands[k]);
    }
    const BridgeSeat leader = c.seats[1];
    record.Start(leader, c.play->Trump());
    const BridgeCard lead = c.play->CardPlayed(1, leader);
    if (c.position != 1) {
        const int r = player.RateOpeningLead(lead, record.HandOf(leader), *c.auction,
                                             c.rubber ? *c.rubber : BridgeRubber());
        if (r < grade)
            grade = r;
    }
    record.PlayCard(lead);
    while (!(record.TrickNumber() == c.play->TrickNumber() && record.PlaceInTrick() == c.play->PlaceInTrick()) &&
           !record.IsOver()) {
        const BridgeSeat seat = record.PlayerToPlay();
        const BridgeCard card = c.play->CardPlayed(record.TrickNumber(), seat);
        if (seat == first || seat == second) {
            const int r = player.RateCard(card, record, *c.auction, c.rubber);
            if (r < grade)
                grade = r;
        }
        record.PlayCard(card);
    }
    s.layoutClass[i] = grade;
}

int PlayOut(PlayContext& c, BridgePlay& copy, BridgeCard card) {
    ++c.player->Stats().playouts;
    copy.PlayCard(card);
    while (!copy.IsOver())
        copy.PlayCard(c.player->ChooseCardInPlayout(copy, c));
    return copy.TricksTaken(c.seats[2]) + copy.TricksTaken(c.seats[0]);
}

}  // namespace

int LayoutCount(int skill) { return skill == 1 ? 75 : skill == 2 ? 150 : 300; }

int PlayoutCount(int skill) { return skill == 1 ? 4 : skill == 2 ? 8 : 15; }

double LayoutWeight(int layoutClass) {
    return layoutClass == 0 ? 0.1 : layoutClass == 1 ? 0.3 : layoutClass == 2 ? 0.75 : 1.0;
}

double LayoutScale(int layoutClass) {
    return layoutClass == 0 ? kScale0 : layoutClass == 1 ? kScale1 : layoutClass == 2 ? kScale2 : 1.0;
}

void SampleLayouts(PlayContext& c, LayoutSample& s) {
    const int skill = c.player->Skill().Value();
    s.layoutCount = LayoutCount(skill);
    s.playoutCount = PlayoutCount(skill);
    const BridgeHand& first = *c.hands[kFirstHidden[c.position]];
    const BridgeHand& second = *c.hands[kSecondHidden[c.position]];
    for (int i = 0; i < s.layoutCount; ++i) {
        s.firstHidden[i] = BridgeHiddenHand(first);
        s.secondHidden[i] = BridgeHiddenHand(second);
    }
    MarkShownVoids(c, s);
    for (int i = 0; i < s.layoutCount; ++i) {
        s.firstHidden[i].Redeal(s.secondHidden[i]);
        GradeLayout(c, s, i);
        if (LayoutObserver observer = c.player->Observer())
            observer(c.player->ObserverData(), s.firstHidden[i], s.secondHidden[i], s.layoutClass[i]);
    }
    int taken = 0;
    for (int grade = 3; grade >= 0 && taken < s.playoutCount; --grade)
        for (int i = 0; i < s.layoutCount && taken < s.playoutCount; ++i)
            if (s.layoutClass[i] == grade)
                s.playoutOrder[taken++] = i;
    // Ratings below 0 cannot arise for what was actually done; should one,
    // the remaining slots repeat the best layout.
    for (; taken < s.playoutCount; ++taken)
        s.playoutOrder[taken] = taken > 0 ? s.playoutOrder[0] : 0;
}

void ScoreByPlayouts(PlayContext& c) {
    const LayoutSample& s = *c.layouts;
    const double scale = LayoutScale(s.layoutClass[s.playoutOrder[0]]);
    const BridgeSeat firstSeat = c.seats[kFirstHidden[c.position]], secondSeat = c.seats[kSecondHidden[c.position]];
    const bool declarerSide = c.position == 0 || c.position == 2;
    const BridgeHand& own = *c.hands[c.position];
    for (int i = 0; i < c.candidateCount; ++i) {
        const BridgeCard card = own.HeldCard(c.candidates[i] + 1);
        double sum = 0;
        for (int j = 0; j < s.playoutCount; ++j) {
            const int k = s.playoutOrder[j];
            const double w = LayoutWeight(s.layoutClass[k]) * scale;
            BridgePlay copy = *c.play;
            copy.SetTwoHands(firstSeat, s.firstHidden[k], secondSeat, s.secondHidden[k]);
            const int t = PlayOut(c, copy, card);
            if (declarerSide) {
                if (t >= c.contractTricks)
                    sum += 0.5 / s.playoutCount * w;
                sum += t / 10.0 / s.playoutCount * w;
            } else {
                if (t < c.contractTricks)
                    sum += 0.5 / s.playoutCount * w;
                sum += (13 - t) / 10.0 / s.playoutCount * w;
            }
        }
        c.scores[i] += sum;
    }
}
