#pragma once
// The Gin Rummy computer player: whether to take the up card or the top
// discard, which card to discard and whether to knock. It reads the table
// (the pile, the limits, the turn counter, the cards a refused knock
// showed) and its own hand's melds, never the other hand; only whether the
// skill is 0 (Beginner) changes its play.
#include <cstdint>

#include "games/gin/GinState.h"

class Random;

namespace gin {

struct DiscardChoice {
    uint8_t card = kNoCard;
    bool knock = false;
    bool gin = false;
    // The evaluation it chose from (11 cards).
    int deadwood = 0;
    int highestDeadwood = 0;
};

class GinComputer {
public:
    // coin: the generator of its coin flips; none, the application's.
    GinComputer(GinState& state, int seat, int skill, Random* coin = nullptr)
        : s_(state), seat_(seat & 1), skill_(skill), coin_(coin) {}

    // Take the top discard (the up card in the offer)? May evaluate the
    // hand; a card passed on before is never taken back.
    bool WantsUpCard();
    // The discard of an 11-card hand and whether it knocks (with gin when
    // the hand has no deadwood).
    DiscardChoice PickDiscard();

    // ---- the parts of the discard choice (over the candidates) ----
    // The hand's deadwood cards in hand order (indices; out holds 11).
    int CollectDiscardCandidates(int* out) const;
    void ScoreKeepValue(const int* candidates, int n);
    void ScoreDanger(const int* candidates, int n);
    // Candidates of danger 20 or more go when another is below 20.
    int DropDangerousCandidates(int* candidates, int n) const;
    int ChooseLowestCandidate(const int* candidates, int n) const;
    // The last card with the extra-card flag, else the first card.
    uint8_t PickGinDiscard() const;
    int CountDiscardedRank(int rank) const { return s_.CountPileRank(rank); }
    bool IsDiscarded(int rank, int suit) const { return s_.InPile(rank, suit); }

private:
    MeldHand& Hand() const { return s_.seats[seat_].hand; }
    // Held and deadwood, or held with all four of its rank.
    bool Usable(int rank, int suit) const;
    bool Unseen(int rank, int suit) const;
    // 0 to n - 1 from the coin's generator.
    int Flip(int n) const;

    GinState& s_;
    int seat_;
    int skill_;
    Random* coin_;
};

// A whole hand of two computer players (seat skills given) from a deck
// order: the deal, the offer, draws and discards until a knock is scored
// or the stock runs down. True when a knock ended it.
bool PlayComputerHand(GinState& state, const uint8_t* deckCodes, const int skills[kSeats], HandOutcome* outcome);

}  // namespace gin
