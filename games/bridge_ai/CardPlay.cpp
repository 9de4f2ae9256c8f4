// The card play: the context of one decision, the legal cards, the
// candidate entries and their scores (a tiny jitter, a position heuristic
// and, for the table's decision, the play-outs of sampled layouts), and the
// ratings by distance from the best score.
#include "games/bridge/BridgeDeal.h"
#include "games/bridge_ai/BridgePlayerAI.h"
#include "games/bridge_ai/PlayContext.h"

namespace {

// The winning key of a trick card: lower wins.
int WinKey(BridgeCard card, BridgeSuit led, int trumpIndex) {
    // The offsets sort cards into bands: the led suit at its order, discards 13 above, trumps 26
    // lower, so a ruff ends at order - 13 and beats any card of the led suit.
    int key = card.Rank().Order();
    if (card.Suit() != led)
        key += 13;
    if (trumpIndex >= 0 && SuitIndexOf(card.Suit()) == trumpIndex)
        key -= 26;
    return key;
}

}  // namespace

// Derives the fields that depend on the play record; c.play and c.auction must be set before. It
// also runs on a context copied from another decision, so old values are cleared first.
void SetUpPlayContext(PlayContext& c) {
    const BridgePlay& play = *c.play;
    const BridgeAuction& auction = *c.auction;
    c.contractTricks = auction.Contract().Bid().Level().Number() + 6;
    const BridgeStrain trump = play.Trump();
    c.trumpIndex = trump == BridgeStrain::NoTrump ? -1 : SuitIndexOf(trump.Suit());
    c.trickNumber = play.TrickNumber();
    c.seatToPlay = play.PlayerToPlay();
    const BridgeSeat declarer = auction.Declarer();
    // Position 0 is declarer, 1 the left-hand defender, 2 dummy and 3 the right-hand defender.
    c.seats[0] = declarer;
    c.seats[1] = declarer.Next();
    c.seats[2] = declarer.Partner();
    c.seats[3] = declarer.Previous();
    c.position = c.seatToPlay == c.seats[1] ? 1 : c.seatToPlay == c.seats[3] ? 3 : c.seatToPlay == c.seats[2] ? 2 : 0;
    const BridgeSeat leader = play.Leader(c.trickNumber);
    const int n = c.trickNumber;
    c.trickCards[0] = c.trickCards[1] = c.trickCards[2] = BridgeCard();
    if (c.seatToPlay == leader) {
        c.placeInTrick = 0;
        c.winningIndex = -1;
    } else if (c.seatToPlay.Previous() == leader) {
        c.placeInTrick = 1;
        c.trickCards[0] = play.CardPlayed(n, leader);
        c.winningIndex = 0;
    } else if (c.seatToPlay.Partner() == leader) {
        c.placeInTrick = 2;
        c.trickCards[0] = play.CardPlayed(n, leader);
        c.trickCards[1] = play.CardPlayed(n, leader.Next());
        const BridgeSuit led = c.trickCards[0].Suit();
        c.winningIndex = WinKey(c.trickCards[0], led, c.trumpIndex) < WinKey(c.trickCards[1], led, c.trumpIndex) ? 0 : 1;
    } else {
        c.placeInTrick = 3;
        c.trickCards[0] = play.CardPlayed(n, leader);
        c.trickCards[1] = play.CardPlayed(n, leader.Next());
        c.trickCards[2] = play.CardPlayed(n, leader.Partner());
        const BridgeSuit led = c.trickCards[0].Suit();
        const int k0 = WinKey(c.trickCards[0], led, c.trumpIndex), k1 = WinKey(c.trickCards[1], led, c.trumpIndex),
                  k2 = WinKey(c.trickCards[2], led, c.trumpIndex);
        // Two discards of equal rank share a key, but the led card is then lower than both, so
        // that tie never decides.
        c.winningIndex = k0 < k1 && k0 < k2 ? 0 : k1 < k2 ? 1 : 2;
    }
    c.ledSuitIndex = c.placeInTrick > 0 ? SuitIndexOf(c.trickCards[0].Suit()) : -1;
    for (int p = 0; p < 4; ++p)
        c.hands[p] = &play.HandOf(c.seats[p]);
    c.heldCount = c.hands[c.position]->HeldCount();
    for (auto& row : c.shownOut)
        for (int& f : row)
            f = 0;
    // Card k of a hand is the one it played to trick k. In the current trick only hands with n
    // cards played have one: in trick 3, a hand that has played two is skipped.
    for (int k = 1; k <= n; ++k) {
        if (k == n && c.placeInTrick == 0)
            break;
        const BridgeSeat lead = play.Leader(k);
        const BridgeSuit s = play.CardPlayed(k, lead).Suit();
        for (int p = 0; p < 4; ++p) {
            const BridgeHand& h = *c.hands[p];
            if ((k < n || h.PlayedCount() == n) && h.Card(k).Suit() != s)
                c.shownOut[p][SuitIndexOf(s)] = 1;
        }
    }
    // Dummy's cards lie open, so a suit it lacks counts even before it fails to follow.
    for (int i = 0; i < 4; ++i)
        if (c.hands[2]->HeldInSuit(SuitAtIndex(i)) == 0)
            c.shownOut[2][i] = 1;
    c.playedCards.Clear();
    for (int p = 0; p < 4; ++p)
        c.playedCards |= c.hands[p]->PlayedCards();
    c.ownCards = c.hands[c.position]->HeldCards();
    // Dummy's turn sees declarer's hand, every other turn sees dummy's. The unseen cards are thus
    // both defenders' for declarer, and declarer's and partner's for a defender.
    c.visibleCards = c.hands[c.position == 2 ? 0 : 2]->HeldCards();
    c.unseenCards.Fill();
    c.unseenCards -= c.playedCards;
    c.unseenCards -= c.ownCards;
    c.unseenCards -= c.visibleCards;
}

// Needs the seats from SetUpPlayContext. The table is indexed by suit and then position, the
// reverse of shownOut.
void FillShownSuits(PlayContext& c) {
    for (int s = 0; s < 4; ++s)
        for (int p = 0; p < 4; ++p)
            c.shownSuit[s][p] = c.player->AuctionShowsSuit(*c.auction, SuitAtIndex(s), c.seats[p]);
}

// The 3 only marks a legal card here; PickBestCard later replaces it with the real rating, while
// illegal cards keep -1. Entry i stands for HeldCard(i + 1).
void MarkLegalCards(PlayContext& c) {
    const BridgeHand& h = *c.hands[c.position];
    c.legalCount = 0;
    for (int i = 0; i < 13; ++i)
        c.ratings[i] = -1;
    for (int i = 0; i < c.heldCount; ++i) {
        c.ratings[i] = c.play->IsLegal(h.HeldCard(i + 1)) ? 3 : -1;
        if (c.ratings[i] == 3)
            ++c.legalCount;
    }
}

void BuildCandidates(PlayContext& c) {
    if (c.position == 2) {
        c.candidateCount = 0;
        for (int i = 0; i < c.heldCount; ++i)
            if (c.ratings[i] == 3)
                c.candidates[c.candidateCount++] = i;
        return;
    }
    // Outside dummy there is one entry per held card, and an illegal card's entry repeats the
    // nearest legal one before it, or the last legal one if none precedes. With five cards, of
    // which 1 and 3 are legal, the list is 3, 1, 1, 3, 3.
    int lastLegal = 0;
    for (int i = 0; i < c.heldCount; ++i)
        if (c.ratings[i] == 3)
            lastLegal = i;
    c.candidateCount = c.heldCount;
    int before = -1;
    for (int i = 0; i < c.heldCount; ++i) {
        if (c.ratings[i] == 3)
            before = i;
        c.candidates[i] = c.ratings[i] == 3 ? i : before >= 0 ? before : lastLegal;
    }
}

void ScoreCandidates(PlayContext& c) {
    // The jitter stays below 0.00001 in size, enough to part equal scores but far under the 0.1
    // step of the ratings. Each entry draws once, repeats included, so a change in their number
    // shifts the later draws.
    for (int i = 0; i < c.candidateCount; ++i)
        c.scores[i] = (DealRandom::Next() % 100) * -0.0000001;
    using Heuristic = void (*)(PlayContext&, int, BridgeCard);
    // Indexed by position; dummy shares declarer's heuristic.
    static const Heuristic kNotrump[4] = {ScoreNotrumpDeclarer, ScoreNotrumpLeftDefender, ScoreNotrumpDeclarer,
                                          ScoreNotrumpRightDefender};
    static const Heuristic kTrump[4] = {ScoreTrumpDeclarer, ScoreTrumpLeftDefender, ScoreTrumpDeclarer,
                                        ScoreTrumpRightDefender};
    const Heuristic h = (c.trumpIndex < 0 ? kNotrump : kTrump)[c.position];
    const BridgeHand& own = *c.hands[c.position];
    for (int i = 0; i < c.candidateCount; ++i)
        h(c, i, own.HeldCard(c.candidates[i] + 1));
    c.player->Stats().heuristicCalls += c.candidateCount;
}

// On equal scores the last entry wins.
void PickBestCard(PlayContext& c) {
    int best = 0;
    for (int i = 1; i < c.candidateCount; ++i)
        if (c.scores[i] >= c.scores[best])
            best = i;
    for (int i = 0; i < c.candidateCount; ++i) {
        if (i == best)
            continue;
        // Distance from the best score sets the rating: 0.50, 0.45, 0.25 and 0.10 become 3, 2, 1
        // and 0.
        const double d = c.scores[best] - c.scores[i];
        c.ratings[c.candidates[i]] = d < 0.1 ? 2 : d < 0.3 ? 1 : 0;
    }
    // Written last because the loop may have put a lower rating on the same card through a
    // repeated entry.
    c.ratings[c.candidates[best]] = 3;
}

namespace {

void RateCandidates(PlayContext& c, bool sampling) {
    BuildCandidates(c);
    // Dummy's only legal card already holds its 3, so no random number is drawn.
    if (c.position == 2 && c.legalCount == 1)
        return;
    ScoreCandidates(c);
    // Decisions inside play-outs pass false, so a play-out does not start sampling of its own.
    if (sampling) {
        LayoutSample sample;
        c.layouts = &sample;
        SampleLayouts(c, sample);
        ScoreByPlayouts(c);
        // The sample dies with this block, so the pointer to it is dropped here.
        c.layouts = nullptr;
    }
    PickBestCard(c);
}

BridgeCard FirstRatedThree(const PlayContext& c) {
    const BridgeHand& h = *c.hands[c.position];
    for (int i = 0; i < c.heldCount; ++i)
        if (c.ratings[i] == 3)
            return h.HeldCard(i + 1);
    return h.HeldCard(1);
}

}  // namespace

BridgeCard BridgeSAYCPlayerAI::ChooseCard(const BridgePlay& play, const BridgeAuction& auction,
                                          const BridgeRubber& rubber) {
    // The opening lead is made before dummy is in view, while SetUpPlayContext counts dummy as
    // visible, so it is chosen elsewhere.
    if (play.TrickNumber() == 1 && play.PlaceInTrick() == 0)
        return ChooseOpeningLead(play.HandOf(play.PlayerToPlay()), auction, rubber);
    PlayContext c;
    c.play = &play;
    c.auction = &auction;
    c.rubber = &rubber;
    c.player = this;
    SetUpPlayContext(c);
    FillShownSuits(c);
    if (c.heldCount == 1)
        return c.hands[c.position]->HeldCard(1);
    MarkLegalCards(c);
    RateCandidates(c, true);
    return FirstRatedThree(c);
}

// Scores by jitter and heuristic alone. A held card that may not be played gives -1 as well,
// unless it is the last one.
int BridgeSAYCPlayerAI::RateCard(BridgeCard card, const BridgePlay& play, const BridgeAuction& auction,
                                 const BridgeRubber* rubber) {
    PlayContext c;
    c.play = &play;
    c.auction = &auction;
    c.rubber = rubber;
    c.player = this;
    SetUpPlayContext(c);
    FillShownSuits(c);
    ++stats_.nestedDecisions;
    if (c.heldCount == 1)
        return 3;
    MarkLegalCards(c);
    RateCandidates(c, false);
    const BridgeHand& h = *c.hands[c.position];
    for (int i = c.heldCount - 1; i >= 0; --i)
        if (h.HeldCard(i + 1) == card)
            return c.ratings[i];
    return -1;
}

BridgeCard BridgeSAYCPlayerAI::ChooseCardInPlayout(const BridgePlay& play, const PlayContext& parent) {
    // The copy keeps the parent's auction, player and shown suits, which a play-out does not
    // change, so FillShownSuits is not run again; SetUpPlayContext renews what depends on the
    // play.
    PlayContext c = parent;
    c.play = &play;
    SetUpPlayContext(c);
    ++stats_.nestedDecisions;
    if (c.heldCount == 1)
        return c.hands[c.position]->HeldCard(1);
    MarkLegalCards(c);
    RateCandidates(c, false);
    return FirstRatedThree(c);
}
