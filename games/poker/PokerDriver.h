#pragma once
// One hand of five card draw as two numbered runs of steps: the deal (the
// dealer moves on, the deck is shuffled, the antes are taken, five cards go
// to every seat in the hand one at a time) and the play (the first betting
// round, the draw, the second round, the showdown with its layers or the
// uncontested win, and the remark at the end). Each step says which step
// comes next and after how many ticks, or that it waits for a cue (a card
// arriving, a character done talking, a dialog answered). What the table
// shows and asks the person goes through a PokerView.
#include <cstdint>

#include "games/poker/PokerAI.h"
#include "games/poker/PokerTalk.h"

namespace poker {

// Balloons on a seat's panel.
namespace balloon {
constexpr int Open = 1;
constexpr int Raise = 2;
constexpr int Call = 3;
constexpr int Fold = 4;
constexpr int Check = 5;
constexpr int AllIn = 9;
constexpr int Thinking = 99;
constexpr int StandPat = 100;   // 100 + n: "Draw n"
}  // namespace balloon

// The play dialogs and their answer slots.
namespace play_dialog {
constexpr int MakePlay = 1;
constexpr int Bet = 2;
constexpr int Discard = 3;
constexpr int Ante = 4;
constexpr int OK = 30001;
constexpr int Cancel = 30002;
}  // namespace play_dialog

enum class TalkKind { NONE, FOLD, CHECK, CALL, BET, RAISE, SHOWDOWN_WIN, UNCONTESTED_WIN };

// What the hand shows and asks; the base shows nothing and answers nothing.
class PokerView {
public:
    virtual ~PokerView() = default;
    virtual void TableReset(bool withPot) { (void)withPot; }
    virtual void HandTextChanged() {}
    virtual void DealerMarker() {}
    virtual void DeckRestarted() {}
    // The pot text, and a chip for an amount above 0.
    virtual void ShowPot(int32_t amount) { (void)amount; }
    virtual void ChipSound() {}
    virtual void BankrollChanged(int seat) { (void)seat; }
    virtual void ShowAction(int seat, int code, int32_t amount) { (void)seat, (void)code, (void)amount; }
    virtual void ClearAction(int seat) { (void)seat; }
    // A card flies to the seat; its arrival cues the hand.
    virtual void CardDealt(int seat, uint8_t code, bool faceUp, bool reshuffled) {
        (void)seat, (void)code, (void)faceUp, (void)reshuffled;
    }
    // The seat's cards (every seat's for -1) in their order, each face as it is.
    virtual void LayOutHand(int seat) { (void)seat; }
    virtual void ShowHand(int seat, bool faceUp) { (void)seat, (void)faceUp; }
    virtual void HideCards(int seat) { (void)seat; }
    virtual void CardsDiscarded(int seat, const uint8_t* codes, int count, bool faceUp) {
        (void)seat, (void)codes, (void)count, (void)faceUp;
    }
    // -1: nobody.
    virtual void SetTurn(int seat) { (void)seat; }
    virtual void ShowHandName(int seat, HandCategory category) { (void)seat, (void)category; }
    virtual void WinnerMarker(int seat) { (void)seat; }
    // The line is said, then the hand is cued (at once when nothing is said).
    virtual void Say(const Remark& remark) { (void)remark; }
    virtual void OpenPlayDialog(int32_t bankroll, int32_t toCall, bool canRaise, bool canCheck, int raiseCheck) {
        (void)bankroll, (void)toCall, (void)canRaise, (void)canCheck, (void)raiseCheck;
    }
    virtual void OpenBetDialog(bool raise, int32_t bankroll, int32_t minimum, int32_t maximum) {
        (void)raise, (void)bankroll, (void)minimum, (void)maximum;
    }
    virtual void OpenDiscardDialog(int seat, int maxMarks) { (void)seat, (void)maxMarks; }
    virtual int Answer(int dialog) {
        (void)dialog;
        return -1;
    }
    virtual void SetAnswer(int dialog, int value) { (void)dialog, (void)value; }
    virtual int32_t BetAmount() { return 0; }
    virtual void ReadDiscardMarks(int32_t marks[5]) {
        for (int i = 0; i < 5; ++i)
            marks[i] = 0;
    }
    // A computer seat's pause before it acts.
    virtual int ThinkTicks() { return 0; }
};

class PokerDriver {
public:
    static constexpr int kWait = -1;
    static constexpr int kDone = -100;
    struct Next {
        int state;
        int ticks;   // kWait: until a cue
    };

    PokerDriver(PokerTable& table, PokerAI& ai, PokerView& view) : t_(table), ai_(ai), view_(view) {}

    Next DealStep(int state);
    Next PlayStep(int state);
    // Both runs of one hand straight through, for a view that answers and
    // cues at once: the steps taken, -1 when the hand never ended.
    int RunHand(int stepLimit = 20000);

    // ---- one seat's money and decision ----
    PotResult SeatAnte();
    PotResult SeatCall(bool dryRun);
    PotResult SeatBet(bool dryRun, int32_t amount);
    PotResult SeatRaise(bool dryRun, int32_t amount);
    // The current seat's BetChoice, 5 for the player's seat.
    int DecideAction();

    // ---- the hand's variables ----
    int dealtCount = 0;
    int activeCount = 0;
    int afterDraw = 0;
    int bettingClosed = 0;
    int betCancelled = 0;
    int action = 0;
    int32_t amount = 0;
    int nextResult = 0;
    TalkKind talkKind = TalkKind::NONE;
    int talkSeat = 0;
    int winnerIndex = 0;
    int32_t computerMarks[5] = {};
    int cardsDrawn = 0;
    int32_t available = 0;
    int lastDealtSeat = 0;
    int cardRound = 0, cardInRound = 0;

private:
    PokerSeat& Current() { return t_.Seat(t_.GetCurrentSeat()); }
    int FirstAfterDealer(int status) const;
    void PayBack();
    void Pay(int potIndex);
    int32_t RoundMax() const { return afterDraw ? t_.GetMaxBetAfterDraw() : t_.GetMaxBetBeforeDraw(); }
    // The line of the end of the hand.
    Remark EndOfHandRemark();
    bool BigPot();
    int KthComputer(bool activeOnly, int k) const;

    PokerTable& t_;
    PokerAI& ai_;
    PokerView& view_;
};

}  // namespace poker
