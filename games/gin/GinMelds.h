#pragma once
// One seat's Gin Rummy cards with the meld fields of each card: finding the
// sets (three or four of a rank) and runs (three or more of a suit in
// sequence, aces low), choosing the arrangement with the least deadwood,
// laying a defender's cards off on the knocker's melds, grouping the melds
// and ordering the cards for the end-of-hand display. No pictures: the
// table lays its card actors out from this.
#include <cstdint>

#include "games/gin/GinCards.h"

namespace gin {

constexpr int kHandCapacity = 11;
constexpr int kMaxSets = 3;
// Every meld an evaluation can form has a group (a hand of 11 cards forms
// at most 11).
constexpr int kMeldGroups = kHandCapacity;
// Lay-offs go on the knocker's first groups only.
constexpr int kLayOffGroups = 3;
constexpr int kNoGroup = -1;
constexpr int kSetIdBase = 100;
constexpr int kLastSetId = 114;

struct MeldCard {
    uint8_t code = kNoCard;
    // The computer player's scores of a discard candidate.
    int32_t keepScore = 0;
    int32_t dangerScore = 0;
    // The chosen arrangement: the meld's id (or the knocker's meld the card
    // is laid off on), 0 for deadwood.
    int32_t meldId = 0;
    // 1 deadwood, 0 melded; -1 only while free runs are marked.
    int32_t deadwood = 0;
    // The arrangement being tried.
    int32_t candidate = 0;
    // Suit + 1, + 11, + 21 for the first, second, third run of a suit.
    int32_t runId = 0;
    // Rank + 100.
    int32_t setId = 0;
    // The knocker's group that takes the card.
    int32_t layOffGroup = kNoGroup;
    // The fourth card of a set or the top card of a run of four or more.
    int32_t extra = 0;

    int Rank() const { return RankOf(code); }
    int Suit() const { return SuitOf(code); }
    int Value() const { return CodeValue(code); }
};

struct MeldGroup {
    int count = 0;
    uint8_t codes[kHandCapacity] = {};
};

class MeldHand {
public:
    int Count() const { return count_; }
    MeldCard& At(int i) { return cards_[i]; }
    const MeldCard& At(int i) const { return cards_[i]; }
    // Index in hand order, -1 when not held.
    int IndexOf(uint8_t code) const;
    // -1 for a rank outside 1..13 or a card not held.
    int FindCard(int rank, int suit) const;
    bool Holds(int rank, int suit) const { return FindCard(rank, suit) >= 0; }
    int CountRank(int rank) const;

    // Adds a card: at the end (the player's own order), or else the hand
    // in rank-then-suit order (ranks 1..13, within a rank spades, clubs,
    // diamonds, hearts). The meld fields start cleared. False when full or
    // already held.
    bool Add(uint8_t code, bool atEnd);
    bool Remove(uint8_t code);
    void Clear();
    // Rank-then-suit order.
    void Sort();
    bool IsSorted() const;
    // The card at from goes to index to; the others keep their order.
    void Move(int from, int to);
    // The card codes in hand order (out holds kHandCapacity).
    int Codes(uint8_t* out) const;

    // The evaluation (done on the rank-then-suit order; the hand's own
    // order stays): meld ids, deadwood flags, the deadwood, the deadwood
    // before lay-offs and the highest deadwood card. With a knocker that
    // has deadwood, the hand's deadwood cards that fit the knocker's first
    // three meld groups are laid off there.
    void Evaluate(const MeldHand* knocker);
    // The meld groups from the meld ids: set ids 100 to 114, then every
    // run id in rising order.
    void GroupMelds();
    void ClearMeldGroups();
    // The end-of-hand display order: the cards of the hand's own melds,
    // then the cards laid off (each id with a gap of three steps after it),
    // a step more, then the deadwood. steps[i] is the cursor step of
    // codes[i] from the hand's home. Returns the count.
    int ShowMeldsOrder(uint8_t* codes, int* steps) const;

    int Deadwood() const { return deadwood_; }
    int DeadwoodBeforeLayOffs() const { return deadwoodBeforeLayOffs_; }
    int HighestDeadwoodValue() const { return highestValue_; }
    // The first card of the highest value among the deadwood; kNoCard.
    uint8_t HighestDeadwoodCard() const { return highestCard_; }
    int SetCount() const { return setCount_; }
    int SetRank(int i) const { return setRank_[i]; }
    int SetSize(int i) const { return setSize_[i]; }
    int GroupCount() const { return groupCount_; }
    const MeldGroup& Group(int i) const { return groups_[i]; }
    // Forgets the results of the last evaluation (a new deal).
    void ClearResults();

private:
    struct Drop {
        int n;
        int rank;
    };
    void EvaluateSorted(const MeldHand* knocker);
    void BuildSuitLists();
    void FindSets();
    void FindRuns();
    void MarkRuns(int suit, int start);
    void ChooseArrangement(const MeldHand* knocker);
    void TryRunsOnly(const MeldHand* knocker);
    void TrySetsOnly(const MeldHand* knocker);
    // sets: -1 every set, else that rank's set only.
    bool TryArrangement(const MeldHand* knocker, int sets, Drop a = {0, 0}, Drop b = {0, 0});
    void DropFromSet(Drop drop);
    void AddFreeRuns();
    void ScoreArrangement(const MeldHand* knocker);
    bool TestLayOff(int i, const MeldHand& knocker, int group);
    bool HoldsDeadwood(int rank, int suit) const;
    void CommitArrangement();

    MeldCard cards_[kHandCapacity];
    int count_ = 0;
    int deadwood_ = 0;
    int deadwoodBeforeLayOffs_ = 0;
    int highestValue_ = 0;
    uint8_t highestCard_ = kNoCard;
    int best_ = 0;
    int setCount_ = 0;
    int setRank_[kMaxSets] = {};
    int setSize_[kMaxSets] = {};
    int suitList_[kSuits][kHandCapacity] = {};
    int suitCount_[kSuits] = {};
    MeldGroup groups_[kMeldGroups];
    int groupCount_ = 0;
};

}  // namespace gin
