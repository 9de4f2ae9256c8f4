#pragma once
// The computer player of Hearts: the three cards a computer seat passes,
// the card it plays, and every seat's belief about who is trying to shoot
// the moon. One object serves all seats. Its play is rule-based: measures
// of what it knows (its hand, the completed tricks, the trick on the
// table, the points and the suits each seat has shown void in) and a
// fixed decision tree that picks a card by one of a few picking modes.
#include <cstdint>

#include "games/hearts/HeartsState.h"
#include "scene/kelObject.h"

class Random;

class HeartsAI : public kelObject {
public:
    // Picking modes of a lead.
    enum LeadMode : int { LEAD_HIGHEST = 5, LEAD_SECOND_HIGHEST = 6, LEAD_LOWEST = 7, LEAD_SECOND_LOWEST = 8,
                          LEAD_SAFE = 14 };
    // Picking modes of a follow or discard.
    enum FollowMode : int {
        FOLLOW_HIGHEST_HEART = 0,
        FOLLOW_HIGH_BELOW_QUEEN = 1,
        FOLLOW_LOWEST_SAFE = 2,
        FOLLOW_QUEEN_OR_HEART = 3,
        FOLLOW_QUEEN = 4,
        FOLLOW_HIGHEST = 5,
        FOLLOW_SECOND_HIGHEST = 6,
        FOLLOW_LOWEST = 7,
        FOLLOW_SECOND_LOWEST = 8,
        FOLLOW_QUEEN_OR_SPADE = 9,
        FOLLOW_LOWEST_ABOVE = 10,
        FOLLOW_HIGHEST_BELOW = 11,
        FOLLOW_LOWEST_SURE = 12,
        FOLLOW_LOWEST_ANY = 13,
    };
    static constexpr int kNone = -1;

    HeartsAI();
    ~HeartsAI() override = default;

    // The generator for coin flips and random choices (the application's
    // through the scene services unless set).
    void SetRandom(Random* random) { random_ = random; }
    // Skill 0 Beginner, 1 Intermediate, 2 Expert, per seat.
    void SetSkill(int seat, int skill) { skills_[seat & 3] = skill; }
    int GetSkill(int seat) const { return skills_[seat & 3]; }

    // Three distinct cards of the seat's hand, in the order chosen.
    void ChoosePass(hearts::HeartsState& state, int seat, uint8_t out[3]);
    // The card to play, or kNoCard.
    uint8_t ChoosePlay(hearts::HeartsState& state, int seat);
    // Revises the observer's moon suspect after the subject played (and at
    // decision time for all four subjects).
    void UpdateMoonSuspect(hearts::HeartsState& state, int observer, int subject);

    // Queries on the hand and skill the last call left (the game's speech
    // uses them).
    bool KnowsVoid(int seat, int suit);
    int VoidCountAmongWaiting(int suit);
    int WaitingCount() const;
    // Whether the seat may try for all 26 points (hand and skill as set).
    bool CanShootMoon(int seat);
    // Sets the hand under evaluation and the skill used by the queries.
    void Evaluate(hearts::HeartsState& state, int seat, int skill);

private:
    struct FollowAnalysis;
    // The cards a decision looks at, taken from the state when a decision or
    // a query from outside begins: a bit per card (16 a suit, by rank) and
    // counts by suit of the hand under evaluation, the pile and the trick on
    // the table.
    struct Known {
        uint64_t hand = 0, pile = 0, trick = 0;
        int handSuit[5] = {}, pileSuit[5] = {}, trickSuit[5] = {};
    };
    void TakeCards();
    static Known known_;   // of the decision in progress (one at a time)
    // No bit for a code outside the four suits (no card is known there).
    static uint64_t Bit(uint8_t code) {
        const int suit = code >> 4;
        return suit >= 1 && suit <= 4 ? uint64_t{1} << ((suit - 1) * 16 + (code & 15)) : 0;
    }
    // How many ranks low to high (inclusive, within 2 to ace) of a suit no
    // one knows of.
    int UnknownRanks(int suit, int low, int high) const;
    int MyCount(int suit) const { return suit >= 1 && suit <= 4 ? known_.handSuit[suit] : 0; }
    bool IHold(uint8_t code) const { return code != hearts::kNoCard && (known_.hand & Bit(code)) != 0; }
    int PileCount(int suit) const { return suit >= 1 && suit <= 4 ? known_.pileSuit[suit] : 0; }
    bool InPile(uint8_t code) const { return code != hearts::kNoCard && (known_.pile & Bit(code)) != 0; }
    int WaitingVoids(int suit);

    int RandomBelow(int n);
    const hearts::HeartsSeat& Me() const { return state_->seats[me_]; }
    bool OnTrick(uint8_t code) const;
    int TrickCountSuit(int suit) const;
    bool Outstanding(uint8_t code) const;
    int HigherOutstanding(int suit, int rank) const;
    int LowerOutstanding(int suit, int rank) const;
    int OutstandingCount(int suit) const { return HigherOutstanding(suit, 1); }
    bool AllOthersVoid(int suit) const;
    bool KnownVoid(int seat, int suit);
    int PointsTaken() const;
    int TrickHigh() const;
    int TrickHighSeat() const;
    bool SureWinner(int rank, int suit) const;
    int AllPointsHolder() const;
    bool HolderInPlay(int holder) const;
    int SafeOpponents();
    bool MayDumpPoints(int seat);
    bool NoDumpDanger(int suit);
    int SuitValue(int suit);
    void ComputeSuitValues();
    void ComputeSpadeMeasures();
    bool SpadeDanger(bool followForm);
    bool HoldsQueen() const { return IHold(hearts::kQueenOfSpades); }
    bool QueenGone() const { return InPile(hearts::kQueenOfSpades); }

    // Cards of the hand.
    uint8_t NthHighest(int suit, int n) const;
    uint8_t NthLowest(int suit, int n) const;
    uint8_t LowestCard() const;
    uint8_t LowestNotOfSuit(int suit) const;

    // Leading.
    bool HeartsMayBeLead() const;
    uint8_t PickLead(int suit, int first, int second, bool avoidQueen);
    uint8_t LeadCard(int suit, int mode);
    uint8_t SafeLead();
    bool CanLeadSafely(int suit, bool bestVariant);
    uint8_t ChooseLead();
    uint8_t ShooterLead();
    void AnalyseLead();

    // Following and discarding.
    uint8_t PickFollow(int suit, int first, int second = kNone);
    uint8_t FollowCard(int suit, int mode);
    uint8_t ChooseFollow();
    uint8_t ChooseDiscard(const FollowAnalysis& f);
    int DumpScore(int suit);
    int KeepScore(int suit, bool spadeDanger, int heartsDump);

    Random* random_ = nullptr;
    int skills_[hearts::kSeats] = {2, 2, 2, 2};
    hearts::HeartsState* state_ = nullptr;
    int me_ = 0;
    int skill_ = 2;
    int marks_[hearts::kHandSize] = {};
    int values_[5] = {};
    int queens_ = 0, kings_ = 0, aces_ = 0;
    int lowSpades_ = 0;
    int highSpadeClass_ = 0;
    int averageClub_ = 0, averageDiamond_ = 0;

    // Lead measures.
    bool heartsMayLead_ = false;
    bool spadeDanger_ = false;
    int longestSuit_ = 0;
    int suitOrder_[4] = {};
    int bestValid_ = 0, secondValid_ = 0;
    bool suspectedByOthers_ = false;
    int highestSpade_ = 0;
    int bestLeadSuit_ = 0;
    int masterSuit_ = 0;
    int exitSuit_ = 0;
};
