// The rules of Go Fish on card codes: deals, turns, asks, books, the pond,
// the memory, the hand's end and the game's end.
#include <gtest/gtest.h>

#include "FishTestSupport.h"
#include "games/gofish/FishComputer.h"
#include "games/gofish/FishRun.h"

using namespace fish;
using fishtest::Card;
using fishtest::Names;
using fishtest::Stack;

namespace {

// Runs the Go Fish rules without a table, calling the steps in the order a hand needs them: deal,
// fill the pond, begin an ask, name seat and rank, ask, then collect or draw. Stack puts chosen
// hands in place with a given seat to move, and Dice scripts the random numbers behind the
// computer's choices. The tests share one reading of the memory: a positive mark means a seat
// showed a rank, a negative one that it lacks it, and zero that nothing is known. The size of a
// mark is its age in asks.
FishOptions Players(int n) {
    FishOptions o;
    o.players = static_cast<int16_t>(n);
    return o;
}

// Deals one card at a time, starting after the dealer. NextSeat passes over seats not in play, so
// they get nothing. The pond has to be filled last, because it takes whatever the deal left in the
// deck.
void Deal(FishRules& r) {
    int target = r.NextSeat(r.Dealer());
    for (int i = 0; i < r.CardsToDeal(); ++i) {
        r.DealCardTo(target);
        target = r.NextSeat(target);
    }
    r.FillPond();
}

}  // namespace

TEST(FishRules, DealSizesAndPondByPlayerCount) {
    struct Case {
        int players, each, pond;
    };
    // The pond is what remains of 52 cards: 52 - 2 * 7 = 38, 52 - 3 * 5 = 37 and 52 - 4 * 5 = 32.
    for (Case c : {Case{2, 7, 38}, Case{3, 5, 37}, Case{4, 5, 32}}) {
        FishRules r(11);
        r.NewGame(Players(c.players));
        r.SetUpHand();
        Deal(r);
        for (int s = 0; s < kSeats; ++s)
            EXPECT_EQ(r.HandCount(s), SeatInPlay(s, c.players) ? c.each : 0) << c.players << " seat " << s;
        EXPECT_EQ(r.PondCount(), c.pond) << c.players;
        // A deck top of -1 means that the deck is used up.
        EXPECT_EQ(r.DeckTop(), -1);
    }
}

TEST(FishRules, TwoPlayersSitBottomAndTopAndSkipTheEmptySeats) {
    FishRules r(3);
    r.NewGame(Players(2));
    r.SetUpHand();
    EXPECT_EQ(r.Seat(1).position, POS_TOP);
    // A seat out of play still has a position, so a position alone does not show that somebody
    // sits there.
    EXPECT_EQ(r.Seat(2).position, POS_LEFT);
    EXPECT_FALSE(r.InPlay(2));
    EXPECT_FALSE(r.InPlay(3));
    EXPECT_EQ(r.NextSeat(0), 1);
    EXPECT_EQ(r.NextSeat(1), 0);
    FishRules three(3);
    three.NewGame(Players(3));
    three.SetUpHand();
    EXPECT_EQ(three.Seat(1).position, POS_LEFT);
    EXPECT_EQ(three.Seat(2).position, POS_TOP);
    EXPECT_EQ(three.NextSeat(2), 0);
}

TEST(FishRules, SeatZeroDealsFirstAndSeatOneAsksFirstThenTheDealMovesOn) {
    FishRules r(5);
    r.NewGame(Players(4));
    r.SetUpHand();
    EXPECT_EQ(r.Dealer(), 0);
    EXPECT_EQ(r.HandNumber(), 1);
    Deal(r);
    // SetUpHand leaves the turn on the dealer, so this step after the deal is what gives seat 1
    // the first ask.
    ASSERT_TRUE(r.AdvanceTurn());
    EXPECT_EQ(r.Turn(), 1);
    // While nobody has asked as a person the dealer stays.
    r.SetUpHand();
    EXPECT_EQ(r.Dealer(), 0);
    // The person's first ask ends the pre-game; the next hand seat 1 deals.
    r.Seat(0).human = 1;
    Deal(r);
    r.SetTurn(0);
    r.BeginAsk();
    EXPECT_EQ(r.InputPhase(), INPUT_ASK);
    r.SetAskedSeat(1);
    // The rank comes from seat 0's own hand, whatever the seed dealt it.
    r.SetAskedRank(RankOf(r.Seat(0).hand.At(0)));
    r.Ask();
    EXPECT_EQ(r.PreGame(), 0);
    r.SetUpHand();
    EXPECT_EQ(r.Dealer(), 1);
    EXPECT_EQ(r.Turn(), 1);
}

TEST(FishRules, HandsStaySortedAndFourOfARankIsABook) {
    FishHandCodes h;
    for (const char* n : {"9D", "3C", "AS", "9H", "3D", "10C"})
        h.InsertSorted(Card(n));
    // A card goes before the first card of a strictly higher rank.
    EXPECT_EQ(Names(h), (std::vector<std::string>{"3C", "3D", "9D", "9H", "10C", "AS"}));
    // Zero stands for no book, which cannot be mistaken for a rank because ranks run from 2 to 14.
    // Two nines are not enough; the two added below make four.
    EXPECT_EQ(h.FindBook(), 0);
    h.InsertSorted(Card("9C"));
    h.InsertSorted(Card("9S"));
    EXPECT_EQ(h.FindBook(), 9);
}

TEST(FishRules, AnAskTakesEveryCardOfTheRankAndKeepsTheTurn) {
    FishRules r(1);
    Stack(r, 3, {{"7D", "2C"}, {"7H", "7S", "KD"}, {"QC"}}, 0);
    r.BeginAsk();
    r.SetAskedSeat(1);
    r.SetAskedRank(7);
    r.Ask();
    ASSERT_TRUE(r.CollectAskedCards());
    EXPECT_EQ(r.TakenCount(), 2);
    r.BeginTake();
    EXPECT_EQ(Names(r.Seat(1).hand), (std::vector<std::string>{"KD"}));
    // The argument is an index into the taken cards, not a seat. With two cards taken, 0 and 1
    // each move one seven into the asker's hand, which stays sorted.
    r.GiveTaken(0);
    r.GiveTaken(1);
    EXPECT_EQ(Names(r.Seat(0).hand), (std::vector<std::string>{"2C", "7D", "7H", "7S"}));
    // Asking shows that seat 0 holds sevens, and giving them up shows that seat 1 has none left.
    EXPECT_EQ(r.Memory(7, 0), 1);
    EXPECT_EQ(r.Memory(7, 1), -1);
}

TEST(FishRules, NoneOfTheRankMarksTheAskedSeatAndFishingTheRankKeepsTheTurn) {
    FishRules r(1);
    Stack(r, 2, {{"7D", "2C"}, {"KD"}}, 0);
    r.BeginAsk();
    r.SetAskedSeat(1);
    r.SetAskedRank(7);
    r.Ask();
    EXPECT_FALSE(r.CollectAskedCards());
    EXPECT_EQ(r.Memory(7, 1), -1);
    // The turn is set to pass first, and only a drawn card of the asked rank takes that back in
    // RevealDrawn.
    r.SetTurnPasses(1);
    uint8_t last = r.PondAt(r.PondCount() - 1);
    ASSERT_NE(last, kNoCard);
    // Drawing only names the last card of the pond. Three cards are held, so the count stays at 52
    // - 3 = 49 until TakeFromPond removes the card.
    uint8_t code = r.DrawFromPond(0);
    EXPECT_EQ(code, last);
    EXPECT_EQ(r.PondCount(), 49);   // the pond keeps it until it is taken
    r.TakeFromPond(code);
    EXPECT_EQ(r.PondCount(), 48);
    // The asked rank is set to match the drawn card, so the catch succeeds whatever card the seed
    // left at the end of the pond.
    r.SetAskedRank(RankOf(code));
    r.RevealDrawn(0, code);
    EXPECT_EQ(r.TurnPasses(), 0);
    EXPECT_EQ(r.Memory(RankOf(code), 0), 1);
    EXPECT_EQ(r.AskedRank(), 0);
}

TEST(FishRules, ADrawnCardWipesTheHasNoneMarksAndKeepsTheHasItMarks) {
    FishRules r(1);
    Stack(r, 2, {{"7D"}, {"KD"}}, 1);
    r.SetMemory(5, 0, -3);
    r.SetMemory(6, 0, 2);
    r.SetMemory(5, 1, -2);
    r.SetAskedRank(9);
    // The 2S is not the nine asked for, so the others learn only that seat 0 has one more card of
    // some rank. Its "has none" marks no longer hold and fall to 0, while its positive marks and
    // the marks of seat 1 stand.
    r.RevealDrawn(0, Card("2S"));
    EXPECT_EQ(r.Memory(5, 0), 0);
    EXPECT_EQ(r.Memory(6, 0), 2);
    EXPECT_EQ(r.Memory(5, 1), -2);
}

TEST(FishRules, TheMemoryAgesAtEveryAsk) {
    FishRules r(1);
    Stack(r, 2, {{"7D"}, {"KD"}}, 0);
    r.SetMemory(3, 1, 1);
    r.SetMemory(4, 1, -1);
    r.SetAskedSeat(1);
    r.SetAskedRank(7);
    r.Ask();
    // Ageing moves a mark one step away from zero on either side and leaves an unknown 0 alone.
    // The mark made by this ask ends at 1, not 2, so it is not aged by its own ask.
    EXPECT_EQ(r.Memory(3, 1), 2);
    EXPECT_EQ(r.Memory(4, 1), -2);
    EXPECT_EQ(r.Memory(5, 1), 0);
    EXPECT_EQ(r.Memory(7, 0), 1);
}

TEST(FishComputer, AsksTheSeatKnownToHoldARankWhileItRemembers) {
    FishRules r(1);
    Stack(r, 2, {{"8C"}, {"7D", "3H"}}, 1);
    // The person asked for sevens two asks ago: memory[7][0] = 2.
    r.SetMemory(7, 0, 2);
    // Seat 0 really holds only an eight, so the seven can come from the memory alone and not from
    // a look at its hand.
    AskChoice a = ChooseAsk(r, 1);
    EXPECT_EQ(a.seat, 0);
    EXPECT_EQ(a.rank, 7);
}

TEST(FishComputer, ForgetsByTheLimitOfItsSkill) {
    struct Case {
        int skill, entry;
        bool remembered;
    };
    // Each pair lies on either side of a limit. An entry counts while it is below 4, 9 or 100 for
    // skills 0, 1 and 2.
    for (Case c : {Case{0, 3, true}, Case{0, 4, false}, Case{1, 8, true}, Case{1, 9, false}, Case{2, 99, true},
                   Case{2, 100, false}}) {
        // Reset for each case, so that all of them draw the same numbers and differ only in skill
        // and entry.
        fishtest::Dice::Reset({0, 1});
        FishRules r(1, fishtest::Dice::Below);
        Stack(r, 3, {{"8C"}, {"KD", "7D"}, {"3H"}}, 1);
        // Seat 2 would be first by the rotation; the remembered seven of seat 0 wins when known.
        r.SetMemory(7, 0, c.entry);
        AskChoice a = ChooseAsk(r, c.skill);
        EXPECT_EQ(a.seat == 0 && a.rank == 7, c.remembered) << c.skill << " " << c.entry;
    }
}

TEST(FishComputer, SkillZeroNeverPrefersARankItShowed) {
    // Seat 1 holds a king and a seven and asked for sevens before (its own
    // mark 1); the random start points at the king.
    for (int skill : {0, 1}) {
        // With a second number of 0 the search starts at the seven, and both skills ask for it.
        // They part only in the second run, which starts at the king.
        fishtest::Dice::Reset({0, 0});
        FishRules r(1, fishtest::Dice::Below);
        Stack(r, 2, {{"8C"}, {"7D", "KD"}}, 1);
        r.SetMemory(7, 1, 1);
        AskChoice a = ChooseAsk(r, skill);
        EXPECT_EQ(a.seat, 0);
        EXPECT_EQ(a.rank, 7);
        fishtest::Dice::Reset({0, 1});
        AskChoice b = ChooseAsk(r, skill);
        // Starting at the king: skill 1 prefers the shown seven, skill 0 takes the king.
        EXPECT_EQ(b.rank, skill == 0 ? 13 : 7) << skill;
    }
}

TEST(FishComputer, AsksTheOnlyOpponentWithCardsAndFallsBackWhenAllIsRuledOut) {
    fishtest::Dice::Reset({0, 0, 0});
    FishRules r(1, fishtest::Dice::Below);
    // Seat 0 has no cards and cannot be asked, which leaves seat 2 whatever the dice say.
    Stack(r, 3, {{}, {"5D", "9S"}, {"9C"}}, 1);
    AskChoice a = ChooseAsk(r, 2);
    EXPECT_EQ(a.seat, 2);
    // Seat 2 is known to lack both ranks: the last card visited, a seat drawn.
    r.SetMemory(5, 2, -1);
    r.SetMemory(9, 2, -1);
    fishtest::Dice::Reset({0, 1, 0});
    AskChoice b = ChooseAsk(r, 2);
    EXPECT_EQ(b.seat, 2);
    EXPECT_EQ(b.rank, 5);   // (size - 1 + 1) mod 2 = 0: the five
}

TEST(FishRules, TheTurnSkipsEmptyHandsAndStopsAfterFourSeats) {
    FishRules r(1);
    Stack(r, 4, {{"2C"}, {}, {"3C"}, {}}, 0);
    ASSERT_TRUE(r.AdvanceTurn());
    EXPECT_EQ(r.Turn(), 2);
    ASSERT_TRUE(r.AdvanceTurn());
    EXPECT_EQ(r.Turn(), 0);
    FishRules empty(1);
    Stack(empty, 4, {{}, {}, {}, {}}, 1);
    EXPECT_FALSE(empty.AdvanceTurn());
    // A failed advance leaves the turn where it was.
    EXPECT_EQ(empty.Turn(), 1);
}

TEST(FishRules, LeadersTieAndThreeHandWinsEndTheGame) {
    FishRules r(1);
    Stack(r, 3, {{}, {}, {}}, 0);
    r.Seat(0).books = 5;
    r.Seat(1).books = 5;
    r.Seat(2).books = 3;
    int leaders[4];
    r.FindLeaders(leaders);
    // Each leader adds one to the array, so the sum of 2 is the tie of seats 0 and 1.
    EXPECT_EQ(leaders[0] + leaders[1] + leaders[2] + leaders[3], 2);
    // IsLeader asks for a sole lead, so a tied seat does not pass.
    EXPECT_FALSE(r.IsLeader(0));
    r.Seat(0).handWins = 2;
    r.Seat(1).handWins = 2;
    // Both tied seats are given the hand and go from 2 wins to 3. GameWinner then names the lower
    // seat.
    r.AwardHand();
    EXPECT_EQ(r.GameWinner(), 0);
    EXPECT_EQ(r.Seat(1).handWins, 3);
    EXPECT_EQ(r.Seat(2).handWins, 0);
}

TEST(FishRules, LayingDownABookScoresAndMarksTheRank) {
    FishRules r(1);
    Stack(r, 2, {{"QD", "QC", "QH", "QS", "2C"}, {"5D"}}, 0);
    ASSERT_EQ(r.FindBook(0), 12);
    uint8_t book[4];
    r.LayDownBook(0, 12, book);
    r.BookDone(0, 12);
    EXPECT_EQ(r.Seat(0).books, 1);
    EXPECT_EQ(Names(r.Seat(0).hand), (std::vector<std::string>{"2C"}));
    // Once the four queens are down, the seat is marked as having none.
    EXPECT_EQ(r.Memory(12, 0), -1);
    EXPECT_EQ(book[3], Card("QS"));
}

TEST(FishRun, WholeGamesEndWithAThirdHandWinAndEveryBookLaidDown) {
    for (int players = 2; players <= 4; ++players)
        for (int seed = 1; seed <= 5; ++seed) {
            FishRules r(seed * 7 + players);
            for (int s = 0; s < kSeats; ++s)
                r.Seat(s).skill = s % 3;
            int winner = PlayGame(r, Players(players));
            // The winner is used as a seat index next, so a game without one must stop the test
            // here.
            ASSERT_NE(winner, kNoSeat) << players << " " << seed;
            EXPECT_GE(r.Seat(winner).handWins, 3);
            int books = 0;
            for (int s = 0; s < kSeats; ++s)
                books += r.Seat(s).books;
            // The 52 cards make 13 books. A game takes at least three hands, so a sum of 13 also
            // shows that the books are counted afresh for each hand.
            EXPECT_EQ(books, 13);
            EXPECT_TRUE(r.AllCardsGone());
        }
}

TEST(FishRemarks, TheHandOverRemarkAndTheQuestionsSpeakers) {
    fishtest::Dice::Reset();
    FishRules r(1, fishtest::Dice::Below);
    Stack(r, 3, {{"2C"}, {"3C"}, {"4C"}}, 1, true);
    r.Seat(0).books = 4;
    r.Seat(1).books = 4;
    r.Seat(2).books = 5;
    // Seat 2 leads alone with 5 books against 4 and 4, so it speaks for itself.
    Remark over = r.ChooseRemark(TALK_HAND_OVER);
    EXPECT_EQ(over.first, SAY_I_WON_THE_GAME);
    EXPECT_EQ(over.seat, 2);
    // A tie of the person and a computer: the person's win is said, by the
    // current computer.
    r.Seat(0).books = 5;
    over = r.ChooseRemark(TALK_HAND_OVER);
    EXPECT_EQ(over.first, SAY_YOU_WON_THE_GAME);
    EXPECT_EQ(over.seat, 1);
    // "Go fish!" by the asked computer; none when the person was asked.
    r.SetAskedSeat(2);
    EXPECT_EQ(r.ChooseRemark(TALK_GO_FISH).first, SAY_GO_FISH);
    EXPECT_EQ(r.ChooseRemark(TALK_GO_FISH).seat, 2);
    r.SetAskedSeat(0);
    // Seat 0 is the person, for whom no computer speaks.
    EXPECT_FALSE(r.ChooseRemark(TALK_GO_FISH).Said());
    r.SetAskedSeat(2);
    EXPECT_EQ(r.ChooseRemark(TALK_CARDS_GIVEN, 3).first, 256);
}
