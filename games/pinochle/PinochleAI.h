#pragma once
// The pinochle computer player: the strength of a hand and its trump, the
// bid, the meld (through the meld finder) and the card to play, chosen by
// skill and by the seat's place in the trick from the seat's own hand, the
// cards in the trick, the melds the seats show and what their plays
// revealed (the Two-Hand routines also read the other hand and the stock).
// It writes its reasoning to the debug log in lines beginning "ai: ".
#include <cstdint>

#include "games/pinochle/PinochleState.h"

namespace pinochle {

class PinochleAI {
public:
    explicit PinochleAI(PinochleState& state) : st_(state) {}

    // The hand's strength; the best trump goes to the seat's trump choice
    // (ties to the later suit). Leaves the state's trump at spades and the
    // seat's melds as the spades trial made them.
    int EvaluateHand(int seat);
    // 0 passes, else the new bid.
    int Bid(int seat);
    // The card (a deck index) the seat plays; -1 only for an empty hand.
    int ChooseCard(int seat, int skill);
    int TrickPosition() const { return st_.TrickPosition(); }
    void CountSuits(int seat);
    // The name used in the log lines.
    void SetSeatName(int seat, const char* name);
    // Without logging the reasoning (the benchmark's games).
    void SetLogging(bool on) { logging_ = on; }

    // ---- the pickers (deck indices, -1 for none; suit 0 is any) ----
    int HighestOf(int suit);
    int LowestOf(int suit);
    int LowestNonTrump();
    int LowestAbove(int suit, int power);
    int LowestCounterAbove(int suit, int power);
    int HighestNonCounter(int suit);
    int LowestUnkept(int suit);
    int LowestUnkeptNonTrump();
    int LowestUnkeptInLongestSuit();
    int LowestUnkeptAbove(int suit, int power);

    // ---- card counting and inference (for the deciding seat) ----
    int HighestOut(int suit) const;
    int OutCount(int power, int suit) const;
    int OutCount(int suit) const { return OutCount(0, suit); }
    int Shown(int seat, int power, int suit) const;
    int Shown(int seat, int suit) const { return Shown(seat, 0, suit); }
    int Unshown(int seat) const;
    bool PartnerShows(int card) const;
    bool Void(int seat, int suit) const;
    int HighestPossible(int seat, int suit) const;
    bool OpponentsOutOf(int suit) const;
    bool OpponentsHold(int suit) const;
    bool LeftCannotRuff(int suit) const;
    bool SafeFromRuff(int suit) const;
    bool ForceTrumps() const;
    // Seat the decisions are made for (the routines' M).
    void Decide(int seat);

    // ---- Two-Hand terms ----
    bool SureWinner(int card) const;
    bool OpponentCanWin(int suit) const;
    bool Outranks(int x, int y) const;
    // The last-two choice of the final phase, -1 when it names nothing.
    int LastTwoChoice();
    // Keep marks on the cards of the melds in hand; non-zero when any.
    int MarkMeldCards();
    void MarkPotentialMelds();

private:
    // The four-seat routines.
    int SimpleLead();
    int SimpleSecond();
    int SimpleThird();
    int SimpleFourth();
    int CheapWin();
    int PartnerThird();
    int PartnerFourth();
    int ExpertLead();
    int ExpertSecond();
    int ExpertThird();
    int SoloLead();
    int SoloSecond();
    int SoloThird();
    // The routines' last resort: the lowest lead, trump or card.
    int Fallback();
    // The Two-Hand routines.
    int KeeperLead();
    int KeeperFollow();
    int ExpertKeeperLead();
    int ExpertKeeperFollow();
    int DuelLead();
    int DuelFollow();
    int LowestLosingLead();
    void ClearKeeps();
    // A seat of a Four-Hand game that can trump the lead.
    bool CanRuff(int seat) const;

    int Opponent() const { return st_.NextSeat(m_); }
    int PartnerSeat() const { return st_.Partner(m_); }
    int LeftSeat() const { return st_.LeftOpponent(m_); }
    int RightSeat() const { return st_.RightOpponent(m_); }
    int Trump() const { return st_.trumpSuit; }
    int PowerOf(int card) const { return card >= 0 ? st_.cards[card].GetPower() : 0; }
    int SuitOf(int card) const { return card >= 0 ? st_.cards[card].suit : 0; }
    bool IsAce(int card) const { return card >= 0 && st_.cards[card].rank == ACE; }
    bool IsCounter(int card) const { return card >= 0 && PowerOf(card) > 3; }
    // The winning card of the trick and its seat.
    int WinningCard() const;
    bool PartnerWins() const;
    __attribute__((format(printf, 2, 3))) void Log(const char* format, ...) const;
    const char* Name(int seat) const;

    PinochleState& st_;
    int m_ = 0;
    int skill_ = 1;
    int leadSuit_ = 0;
    int leadCount_ = 0;
    int trumpCount_ = 0;
    int suitCounts_[5] = {};
    bool logging_ = true;
    char names_[kSeats][16] = {};
};

}  // namespace pinochle
