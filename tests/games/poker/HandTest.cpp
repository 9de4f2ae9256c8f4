// Whole hands without pictures: the deal, antes, betting, the draw, the
// showdown and the remarks, with the person's answers given at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PokerTestSupport.h"
#include "games/poker/PokerDriver.h"

using namespace poker;
using pokertest::Dice;

namespace {

// Answers every dialog as soon as it opens and keeps what the table showed.
class InstantView : public PokerView {
public:
    std::vector<std::string> events;
    std::vector<Remark> remarks;
    // What the person does: 1 check or call, 2 open or raise, 3 fold.
    std::function<int()> play = [] { return 1; };
    std::function<int32_t(int32_t minimum)> bet = [](int32_t minimum) { return minimum; };
    int cancelBets = 0;
    int32_t marks[5] = {};
    int playDialogs = 0, betDialogs = 0, discardDialogs = 0;
    int answers[20] = {};
    int32_t betAmount = 0;

    void ShowAction(int seat, int code, int32_t amount) override {
        events.push_back(std::to_string(seat) + ":" + std::to_string(code) + ":" + std::to_string(amount));
    }
    void Say(const Remark& r) override { remarks.push_back(r); }
    void OpenPlayDialog(int32_t, int32_t, bool, bool, int) override {
        ++playDialogs;
        answers[1] = play();
    }
    void OpenBetDialog(bool, int32_t, int32_t minimum, int32_t) override {
        ++betDialogs;
        if (cancelBets > 0) {
            --cancelBets;
            answers[2] = play_dialog::Cancel;
            return;
        }
        betAmount = bet(minimum);
        answers[2] = play_dialog::OK;
    }
    void OpenDiscardDialog(int, int) override {
        ++discardDialogs;
        answers[3] = play_dialog::OK;
    }
    int Answer(int dialog) override { return answers[dialog]; }
    void SetAnswer(int dialog, int value) override { answers[dialog] = value; }
    int32_t BetAmount() override { return betAmount; }
    void ReadDiscardMarks(int32_t out[5]) override {
        for (int i = 0; i < 5; ++i)
            out[i] = marks[i];
    }
    bool Saw(const std::string& event) const {
        for (const std::string& e : events)
            if (e == event)
                return true;
        return false;
    }
};

class Hands : public ::testing::Test {
protected:
    void SetUp() override { Dice::Reset(); }
    void Table(int players, int dealer = 0) {
        table.CreateSeats();
        table.SeatPlayers(players);
        table.SetStartingBankrolls();
        table.SetDealer(dealer);
    }
    // The person antes (or sits out) and the hand runs to its end.
    int Hand(bool ante = true) {
        table.Seat(kHumanSeat).SetHandStatus(ante ? ACTIVE : NOT_IN_HAND);
        table.SetHandCounter(table.GetHandCounter() + 1);
        table.AdjustLimits();
        return driver.RunHand();
    }
    int64_t Money() const {
        int64_t sum = 0;
        for (int s = 0; s < kSeats; ++s)
            if (!table.Seat(s).IsEmpty())
                sum += table.Seat(s).GetBankroll();
        return sum;
    }
    PokerTable table{7, Dice::Below};
    PokerAI ai{table};
    InstantView view;
    PokerDriver driver{table, ai, view};
};

}  // namespace

// Many hands at full tables with the application's generator: every hand
// ends, no money is made or lost, nobody goes below zero.
TEST_F(Hands, ComputerHandsKeepTheMoney) {
    PokerTable t(3, nullptr);
    PokerAI a(t);
    InstantView v;
    v.play = [] { return 1; };
    PokerDriver d(t, a, v);
    t.CreateSeats();
    t.SeatPlayers(8);
    t.SetStartingBankrolls();
    int64_t money = 8 * kStartingBankroll;
    int showdowns = 0;
    for (int hand = 0; hand < 300; ++hand) {
        t.Seat(kHumanSeat).SetHandStatus(hand % 3 ? ACTIVE : NOT_IN_HAND);
        t.AdjustLimits();
        ASSERT_GT(d.RunHand(), 0) << "hand " << hand;
        int64_t sum = 0;
        for (int s = 0; s < kSeats; ++s) {
            ASSERT_GE(t.Seat(s).GetBankroll(), 0);
            sum += t.Seat(s).GetBankroll();
        }
        ASSERT_EQ(sum, money) << "hand " << hand;
        showdowns += t.Pot().IsSetUp() ? 0 : 1;
    }
    EXPECT_GT(showdowns, 0);
    EXPECT_GT(v.playDialogs, 0);
    EXPECT_GT(v.discardDialogs, 0);
}

TEST_F(Hands, ExactlyTheAnteGoesAllIn) {
    Table(3);
    table.Seat(1).SetBankroll(100);
    view.play = [] { return 1; };
    ASSERT_GT(Hand(), 0);
    EXPECT_TRUE(view.Saw("1:9:0"));   // "All-In" at the ante
}

// Everyone folds to the bettor: no draw, no second round, the bettor takes
// the whole pot.
TEST_F(Hands, FoldsEndTheHandWithoutADraw) {
    Table(2, 5);   // the dealer moves on to seat 0: the person acts first
    view.play = [] { return 3; };   // and folds
    ASSERT_GT(Hand(), 0);
    EXPECT_EQ(view.discardDialogs, 0);
    EXPECT_EQ(driver.afterDraw, 0);
    EXPECT_EQ(table.Seat(0).GetBankroll(), kStartingBankroll + 100);
    EXPECT_EQ(table.Seat(kHumanSeat).GetBankroll(), kStartingBankroll - 100);
}

TEST_F(Hands, CancelledBetShowsThePlayDialogAgain) {
    Table(2, 5);   // the person acts first
    bool raised = false;
    view.play = [&] {
        if (raised)
            return 1;
        raised = true;
        return 2;
    };
    view.cancelBets = 1;
    ASSERT_GT(Hand(), 0);
    EXPECT_GE(view.betDialogs, 1);
    EXPECT_GE(view.playDialogs, 2);
}

TEST_F(Hands, ThePersonOpensAndTheChipsMove) {
    Table(2, 5);
    int opens = 0;
    view.play = [&] { return opens++ == 0 ? 2 : 1; };
    view.bet = [](int32_t minimum) { return minimum * 3; };
    ASSERT_GT(Hand(), 0);
    EXPECT_TRUE(view.Saw("5:1:150"));   // "Open :" $150
    EXPECT_EQ(Money(), 2 * kStartingBankroll);
}

// A raise that would leave less than the minimum bet above the call is a
// call; a bet of exactly the bankroll is an all-in bet.
TEST_F(Hands, RaisesAndBetsAtTheEdgeOfTheBankroll) {
    Table(2, 0);
    table.SetLimitLevel(1);
    table.RestartDeck(false);
    PokerPot& pot = table.Pot();
    table.Seat(0).SetPotIndex(0);
    table.Seat(5).SetPotIndex(1);
    // Both ante 100; seat 0 is to open the round with the bankroll given.
    auto antedRound = [&](int32_t bankroll) {
        pot.Setup(2);
        pot.StartAnte(100, 0);
        pot.Ante();
        pot.Ante();
        pot.OpenRound(0, kRaiseCap);
        table.SetCurrentSeat(0);
        table.Seat(0).SetBankroll(bankroll);
    };
    antedRound(400);
    ASSERT_EQ(driver.SeatBet(false, 200), 1);
    table.SetCurrentSeat(5);
    table.Seat(5).SetBankroll(230);   // 200 to call leaves 30, below the minimum 50
    EXPECT_EQ(driver.SeatRaise(false, 100), pot_result::RoundOver);
    EXPECT_TRUE(view.Saw("5:3:0"));   // "Call"
    EXPECT_EQ(table.Seat(5).GetBankroll(), 30);
    EXPECT_EQ(driver.talkKind, TalkKind::CALL);

    antedRound(200);
    driver.SeatBet(false, 200);
    EXPECT_TRUE(view.Saw("0:9:0"));
    EXPECT_EQ(table.Seat(0).GetHandStatus(), ALL_IN);
    EXPECT_EQ(table.Seat(0).GetBankroll(), 0);
}

// An ante round closed by an all-in ante: the uncalled part goes back, the
// draw still takes place, the second round is skipped.
TEST_F(Hands, AllInAnteSkipsTheBetting) {
    Table(2, 5);
    table.Seat(0).SetBankroll(40);
    ASSERT_GT(Hand(), 0);
    EXPECT_EQ(driver.bettingClosed, 1);
    EXPECT_EQ(view.playDialogs, 0);
    EXPECT_EQ(view.discardDialogs, 1);
    EXPECT_EQ(Money(), kStartingBankroll + 40);
}

// Fewer than two seats that can play: no hand.
TEST_F(Hands, TooFewPlayersDealsNothing) {
    Table(2);
    table.Seat(0).SetBankroll(0);
    ASSERT_GT(Hand(), 0);
    EXPECT_EQ(driver.dealtCount, 1);
    EXPECT_EQ(table.Seat(5).CardCount(), 0);
    EXPECT_EQ(Money(), kStartingBankroll);
}

TEST_F(Hands, TheDrawGoesRoundFromAfterTheDealer) {
    Table(4, 0);   // seats 0, 1, 2 and the person; the dealer moves to 1, seat 2 draws first
    view.play = [] { return 1; };
    std::vector<int> order;
    class Recorder : public InstantView {
    public:
        std::vector<int>* order = nullptr;
        bool foldedEarly[kSeats] = {};
        void ShowAction(int seat, int code, int32_t amount) override {
            InstantView::ShowAction(seat, code, amount);
            if (code >= balloon::StandPat && code <= balloon::StandPat + 3)
                order->push_back(seat);
            if (code == balloon::Fold && order->empty())
                foldedEarly[seat] = true;
        }
    } recorder;
    recorder.order = &order;
    PokerDriver d(table, ai, recorder);
    table.Seat(kHumanSeat).SetHandStatus(ACTIVE);
    ASSERT_GT(d.RunHand(), 0);
    std::vector<int> drew;
    for (int s : order)
        if (drew.empty() || drew.back() != s)
            drew.push_back(s);
    ASSERT_FALSE(drew.empty());
    std::vector<int> expected;
    for (int s : {2, 5, 0, 1})
        if (!recorder.foldedEarly[s])
            expected.push_back(s);
    EXPECT_EQ(drew, expected);
}

// A computer player who went all in and lost everything takes the word at
// the end of the hand; with two, the lower seat.
TEST_F(Hands, RuinedPlayerSpeaksFirst) {
    Table(4);
    table.Seat(1).SetBankroll(0);
    table.Seat(2).SetBankroll(0);
    for (int s : {0, 1, 2, 5})
        table.Seat(s).SetHandStatus(s == 0 ? ACTIVE : ALL_IN);
    Remark r = TalkRemark(table, 0, SAY_PART_SCORE_OURS, 1.0);
    EXPECT_EQ(r.seat, 1);
    EXPECT_EQ(r.situation, SAY_BAD_TURN);
    EXPECT_EQ(TalkRemark(table, 0, SAY_YOU_TOOK_IT_UNCONTESTED, 1.0).situation, SAY_BAD_TURN);
    // Not for a bet or for a win against a strong hand.
    EXPECT_EQ(TalkRemark(table, 0, SAY_I_RAISE, 1.0).situation, SAY_I_RAISE);
    EXPECT_EQ(TalkRemark(table, 0, SAY_I_BEAT_YOUR_STRONG_HAND, 1.0).situation, SAY_I_BEAT_YOUR_STRONG_HAND);
    // The person with nothing does not take this turn.
    table.Seat(1).SetBankroll(100);
    table.Seat(2).SetBankroll(100);
    table.Seat(5).SetBankroll(0);
    Dice::Reset({1, 1, 1});
    EXPECT_NE(TalkRemark(table, 0, SAY_PART_SCORE_OURS, 1.0).situation, SAY_BAD_TURN);
}

TEST_F(Hands, WinnersRemarks) {
    Table(3);
    for (int s : {0, 1, 5})
        table.Seat(s).SetHandStatus(ACTIVE);
    table.Seat(0).SetBankroll(9000);
    table.Seat(1).SetBankroll(3000);
    table.Seat(5).SetBankroll(3000);
    // Far ahead: half of the time "far ahead again".
    Dice::Reset({1});
    EXPECT_EQ(TalkRemark(table, 0, SAY_PART_SCORE_OURS, 1.0).situation, SAY_FAR_AHEAD_AGAIN);
    // Otherwise R(4) may hand the word to a far-behind seat, and R(2) picks
    // between the two sets of lines.
    table.Seat(0).SetBankroll(3500);
    table.Seat(1).SetBankroll(1000);
    Dice::Reset({0});
    Remark behind = TalkRemark(table, 0, SAY_PART_SCORE_OURS, 0.5);
    EXPECT_EQ(behind.seat, 1);
    EXPECT_EQ(behind.situation, SAY_FAR_BEHIND);
    Dice::Reset({1, 0});
    EXPECT_EQ(TalkRemark(table, 0, SAY_PART_SCORE_OURS, 1.0).situation, SAY_GOOD_TURN);
    Dice::Reset({1, 1});
    Remark plain = TalkRemark(table, 0, SAY_PART_SCORE_OURS, 1.0);
    EXPECT_EQ(plain.situation, SAY_PART_SCORE_OURS);
    EXPECT_DOUBLE_EQ(plain.chance, 0.1);
    Remark uncontested = TalkRemark(table, 0, SAY_TOOK_IT_UNCONTESTED, 1.0);
    EXPECT_EQ(uncontested.generic, SAY_PART_SCORE_OURS);
    // The person far ahead: half of the time "you are far ahead".
    table.Seat(5).SetBankroll(9000);
    Dice::Reset({1});
    EXPECT_EQ(TalkRemark(table, 1, SAY_YOU_TOOK_THE_POT, 1.0).situation, SAY_YOU_FAR_AHEAD);
}

// Two players at level 1, a fold before any bet: the 200 of antes is a
// small pot, so the winner's remark is that of a showdown win.
TEST_F(Hands, SmallUncontestedPotGetsTheShowdownRemark) {
    Table(2, 5);   // the person acts first and folds
    view.play = [] { return 3; };
    ASSERT_GT(Hand(), 0);
    EXPECT_EQ(driver.talkKind, TalkKind::SHOWDOWN_WIN);
    EXPECT_EQ(driver.talkSeat, 0);
    ASSERT_FALSE(view.remarks.empty());
    int said = view.remarks.back().situation;
    EXPECT_TRUE(said == SAY_PART_SCORE_OURS || said == SAY_GOOD_TURN) << said;
}
