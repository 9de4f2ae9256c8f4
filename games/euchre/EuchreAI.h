#pragma once
// The computer player of Euchre: one object decides for every computer
// seat (the bid in either round with the alone flag, the dealer's discard,
// the card to lead or to follow with). Its judgement rests on a table of
// trump-holding strengths, a valuation of the side suits, thresholds by the
// seat's skill, and a record of the cards still out and the seats known to
// be void in a suit. A coin breaks its ties.
#include <cstdint>

#include "games/euchre/EuchreRules.h"
#include "scene/kelObject.h"

class Random;

class EuchreAI : public kelObject {
public:
    static constexpr int kStrengthEntries = 127;

    // Coins from the generator given, or from the application's.
    explicit EuchreAI(Random* coins = nullptr);

    // The strength table filled, the lead flag cleared, no discard known.
    void BuildStrengthTable();
    int Strength(int mask) const { return mask >= 0 && mask < kStrengthEntries ? strength_[mask] : 0; }
    void SetTrump(int suit) { trump_ = suit; }
    void SetLeftBower(uint8_t card) { leftBower_ = card; }
    // Play begins with the current seat leading: the order of the first
    // trick, the bowers, the up card and trump learnt.
    void StartPlay(const euchre::EuchreState& s);
    // A computer dealer's discard and its effective suit.
    void SetDealerDiscard(uint8_t card, int suit) {
        dealerDiscard_ = card;
        discardSuit_ = suit;
    }
    int GetDiscardSuit() const { return discardSuit_; }
    void SetDiscardSuit(int suit) { discardSuit_ = suit; }
    int GetTrumpLeadFlag() const { return trumpLeadFlag_; }

    // ---- the decisions, for the current seat ----
    // -1 pass, 0..3 a suit (second round), 4 take it up (first round).
    int ChooseBid(euchre::EuchreState& s, int* alone);
    // The index in the dealer's six cards of the card to lay away.
    int ChooseDiscard(const euchre::EuchreState& s);
    // The card (its deck position) to play; every seat that the cards show
    // void is marked so on the state.
    uint8_t ChoosePlay(euchre::EuchreState& s);

    // ---- parts of the judgement, open for the tests ----
    int TrumpStrength(const euchre::EuchreState& s, int suit, int upRank, bool shifted);
    int SideSuitValue(const euchre::EuchreState& s, int suit, int trump, int buried) const;
    int SideStrength(const euchre::EuchreState& s, int trump, int buried) const;
    int UpCardAdjustment(const euchre::EuchreState& s, int upRank) const;
    int ForcedTrump(const euchre::EuchreState& s, int upSuit) const;
    // The thresholds ChooseBid set for its last decision.
    int OrderThreshold() const { return orderThreshold_; }
    int AloneThreshold() const { return aloneThreshold_; }
    int DealerBonus() const { return dealerBonus_; }
    void SetThresholds(const euchre::EuchreState& s);
    // Plays the reasoning chose that the rules refused (a legal card was
    // played instead); none is expected.
    int RefusedChoices() const { return refusedChoices_; }

private:
    // The seat a bid decision is for: the current one.
    static int Decider(const euchre::EuchreState& s) { return s.current >= 0 ? s.current & 3 : 0; }

    // ---- tracking ----
    void Begin(const euchre::EuchreState& s);
    bool SeenCard(uint8_t card) const;
    bool IsSeen(int value, int suit) const;
    void TrackSuits(euchre::EuchreState& s);
    const int32_t* OutList(int suit) const { return suit == trump_ ? outstandingTrumps_ : outstanding_[suit & 3]; }
    bool UpSeen() const;
    bool FirstRoundTrump() const { return state_->round == 1; }

    // ---- selections (kNoCard when nothing qualifies) ----
    int HandCount() const;
    uint8_t HandCard(int i) const;
    int Suit(uint8_t card) const { return state_->EffectiveSuit(card); }
    int Value(uint8_t card) const { return state_->Value(card); }
    int CountOf(int suit) const;
    uint8_t Highest(int suit, uint8_t except = euchre::kNoCard) const;
    uint8_t Lowest(int suit) const;
    uint8_t Holds(int k, int suit) const;
    bool IsBossSuit(int suit) const;
    bool HoldsBossSideCard() const;
    uint8_t FindSingleton(bool bossOnly);
    uint8_t HighestSideCard();
    uint8_t LowestSideCard();
    uint8_t LowestSingleton();
    uint8_t LowestWinner(int suit, int value) const;
    int Higher(uint8_t card) const;
    uint8_t LeadSuitOfPartner();
    uint8_t LeadLedSuit();
    uint8_t LeadUnledSuit();
    uint8_t LeadBoss() const;
    uint8_t LeadSecond(bool lowCount);
    uint8_t LeadWithoutTrump();
    uint8_t LeadBySuitLeader(bool partnerOnly);
    int OpponentsVoidInTrump() const;
    bool Coin();

    // ---- the plays ----
    uint8_t ChooseLead();
    uint8_t MakerLead();
    uint8_t PartnerLead();
    uint8_t DefenderLead();
    uint8_t ChooseFollow();
    uint8_t FollowAsDefender(uint8_t winning, int winner, int led);
    uint8_t ChooseOffSuitPlay();
    uint8_t ChooseThrowOff();
    bool IsBoss(uint8_t card) const;

    int Partner() const { return state_->Partner(self_); }
    bool IsMaker() const { return self_ == state_->maker; }
    bool SeatVoid(int seat, int suit) const { return seat >= 0 && state_->seats[seat & 3].IsVoid(suit); }

    int32_t seatOrder_[euchre::kSeats] = {0, 1, 2, 3};
    uint8_t leftBower_ = euchre::kNoCard;
    uint8_t upCard_ = euchre::kNoCard;
    uint8_t dealerDiscard_ = euchre::kNoCard;
    int32_t trump_ = -1;
    int32_t ledSuit_ = -1;
    int32_t discardSuit_ = -1;
    int32_t self_ = 0;
    int32_t dealerBonus_ = 0;
    int32_t trumpLeadFlag_ = 0;
    int32_t ledTrump_ = 0;
    int32_t skill_ = 2;
    int32_t orderThreshold_ = 0, aloneThreshold_ = 0;
    int32_t secondHand_ = 0, thirdHand_ = 0, fourthHand_ = 0;
    int32_t outstandingTrumps_[7] = {};
    int32_t outstanding_[4][7] = {};
    int32_t strength_[kStrengthEntries] = {};
    int32_t sameColourSuit_ = 0;
    int32_t trumpsHeld_ = 0;
    int32_t trumpsOut_ = 0;
    int32_t suitOut_[4] = {};
    int32_t refusedChoices_ = 0;

    // The state the decision reads, and the coins.
    euchre::EuchreState* state_ = nullptr;
    Random* coins_ = nullptr;
};
