#pragma once
// The money of one hand and the rules of betting, by pot index (a seat's
// place among the seats dealt in): antes, the betting rounds with the raise
// cap, all-ins, the uncalled amount that goes back, and at the showdown the
// layers of the pot from the largest contributions down, the order in which
// hands are shown and the awards with split shares and odd units.
#include <cstdint>

#include "games/poker/HandValue.h"

// The result of an ante or betting action: 0 or more is the pot index to
// act next.
using PotResult = int16_t;
namespace pot_result {
constexpr PotResult RoundOver = -1;
constexpr PotResult OneLeft = -2;
constexpr PotResult BettingClosed = -3;
constexpr PotResult Split = -4;
}  // namespace pot_result

class PokerPot {
public:
    static constexpr int kMaxSeats = 8;

    PokerPot() = default;
    ~PokerPot() { Free(); }

    void Setup(int seatCount);
    void Free();

    // ---- the ante ----
    void StartAnte(int32_t ante, int first);
    PotResult Ante();
    PotResult AnteAllIn(int32_t amount);

    // ---- a betting round ----
    void OpenRound(int first, int raises);
    PotResult Check();
    PotResult Bet(int32_t amount);
    PotResult BetAllIn(int32_t amount);
    PotResult Call();
    PotResult CallAllIn(int32_t amount);
    PotResult Raise(int32_t amount);
    PotResult RaiseAllIn(int32_t amount);
    PotResult Fold();

    // ---- queries ----
    int32_t GetAmountToCall() const;
    bool CanCheck() const { return roundOpen_ && GetAmountToCall() == 0; }
    bool FacesBet() const { return roundOpen_ && GetAmountToCall() > 0; }
    bool CanRaise() const;
    int32_t GetTotal() const { return setUp_ ? potTotal_ : 0; }
    int32_t GetReturned() const { return returned_; }
    int GetReturnedTo() const { return returnedTo_; }
    int GetRoundRaises(int i) const { return Valid(i) ? roundRaises_[i] : 0; }
    int GetRoundCalls(int i) const { return Valid(i) ? roundCalls_[i] : 0; }
    int GetRoundChecks(int i) const { return Valid(i) ? roundChecks_[i] : 0; }
    int GetHandRaises(int i) const { return Valid(i) ? handRaises_[i] : 0; }
    int GetHandCalls(int i) const { return Valid(i) ? handCalls_[i] : 0; }
    int GetHandChecks(int i) const { return Valid(i) ? handChecks_[i] : 0; }
    int CountCanBet() const;
    int CountNotFolded() const;
    int FirstNotFolded() const;

    // ---- the showdown ----
    int NextLayer();
    int NextToShow();
    void SetShownValue(int index, HandValue value);
    PotResult AwardPot();
    int32_t GetWinnings(int index) const { return Valid(index) ? winnings_[index] : 0; }
    int NextSplitWinner();

    // ---- for the table's display and the tests ----
    bool IsSetUp() const { return setUp_ != 0; }
    bool IsRoundOpen() const { return roundOpen_ != 0; }
    int GetSeatCount() const { return seatCount_; }
    int GetCurrentIndex() const { return currentIndex_; }
    int32_t GetContribution(int i) const { return Valid(i) ? contribution_[i] : 0; }
    int32_t GetBetLevel() const { return betLevel_; }
    int GetRaisesLeft() const { return raisesLeft_; }
    int GetStamp(int i) const { return Valid(i) ? stamp_[i] : 0; }
    bool IsFolded(int i) const { return Valid(i) && folded_[i]; }
    bool IsAllIn(int i) const { return Valid(i) && allIn_[i]; }

private:
    bool Valid(int i) const { return i >= 0 && i < seatCount_; }
    int Next(int i) const { return i + 1 >= seatCount_ ? 0 : i + 1; }
    bool Out(int i) const { return folded_[i] || allIn_[i]; }
    PotResult NextToAct();
    // A bet that opens the round: no raise counted.
    PotResult Open(int32_t amount, bool allIn);
    int NextForAnte();
    PotResult AfterAnte();
    bool CompleteAt(int r) const { return acted_[r] && contribution_[r] == betLevel_; }
    void NewStamp() { stamp_[currentIndex_] = stampCounter_++; }
    void Put(int32_t amount) {
        potTotal_ += amount;
        contribution_[currentIndex_] += amount;
    }
    void ReturnUncalled();
    bool Contender(int i) const { return !folded_[i] && contribution_[i] == layerLevel_; }
    int32_t TakeLayer();

    int32_t setUp_ = 0;
    int32_t roundOpen_ = 0;
    int32_t anteOpen_ = 0;
    int16_t seatCount_ = 0;
    int16_t currentIndex_ = 0;
    int32_t potTotal_ = 0;
    int32_t betLevel_ = 0;
    int32_t anteAmount_ = 0;
    int32_t returned_ = 0;
    int16_t returnedTo_ = 0;
    int32_t layerLevel_ = 0;
    int16_t stampCounter_ = 0;
    int16_t revealCursor_ = -1;
    int32_t folded_[kMaxSeats] = {};
    int32_t allIn_[kMaxSeats] = {};
    int32_t acted_[kMaxSeats] = {};
    int32_t shown_[kMaxSeats] = {};
    int32_t paid_[kMaxSeats] = {};
    int16_t stamp_[kMaxSeats] = {};
    int16_t roundRaises_[kMaxSeats] = {}, roundCalls_[kMaxSeats] = {}, roundChecks_[kMaxSeats] = {};
    int16_t handRaises_[kMaxSeats] = {}, handCalls_[kMaxSeats] = {}, handChecks_[kMaxSeats] = {};
    int32_t contribution_[kMaxSeats] = {};
    int32_t winnings_[kMaxSeats] = {};
    HandValue shownValue_[kMaxSeats];
    int16_t raisesLeft_ = 0;
};
