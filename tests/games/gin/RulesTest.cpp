// Gin Rummy rules without the table: the deal and the up card, the offer,
// drawing and discarding, knocks that stand or are refused, the scoring of
// hands, games and matches, the statistics and the remarks.
#include <gtest/gtest.h>

#include "tests/games/gin/GinCardNames.h"
#include "games/gin/GinState.h"
#include "shell/UserRecord.h"

using namespace gin;

namespace {

// A deck whose position i holds the i-th card of the list (52 names).
void SetDeck(GinState& s, const std::vector<uint8_t>& codes) {
    // ASSERT macros return from the function they stand in, which is why this helper returns void.
    // A failure here ends only the helper: the calling test is marked failed but runs on with
    // whatever deck it had.
    ASSERT_EQ(codes.size(), 52u);
    ASSERT_TRUE(s.ApplyDeal(codes.data()));
}

// A card stands at index suit * 13 + rank - 1, so index 31 is rank 6 of suit 2 (26 + 5) and index
// 51 is rank 13 of suit 3. Tests use these indexes to name a dealt card without knowing its code.
std::vector<uint8_t> OrderedDeck() {
    std::vector<uint8_t> d;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 1; rank <= 13; ++rank)
            d.push_back(CardCode(rank, suit));
    return d;
}

// Replaces the hand and leaves the deck alone, so a card named here may still be in the stock.
// Tests that use it score hands and do not go on to draw.
void SetHand(GinState& s, int seat, const char* names) {
    s.seats[seat].hand.Clear();
    for (uint8_t c : Cards(names))
        s.seats[seat].hand.Add(c, false);
}

// Seat `knocker` knocks with the hands given (10 cards each) and the knock
// is resolved and scored.
HandOutcome Score(GinState& s, int knocker, const char* k, const char* d, bool computerKnock = false) {
    SetHand(s, knocker, k);
    SetHand(s, GinState::OtherSeat(knocker), d);
    // Knock takes no seat, so the current player has to be set first to say who is knocking.
    s.current = knocker;
    s.Knock();
    s.computerKnocked = computerKnock;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. A refused knock is reported, and scoring still goes on.
    EXPECT_EQ(s.ResolveKnock(), 1);
    // Deadwood and lay-offs must be worked out before ScoreHand, which turns them into points.
    s.EvaluateBothHands();
    return s.ScoreHand();
}

// Three runs and the 6H, so deadwood is 6.
constexpr const char* kKnockerSix = "2S 3S 4S 5C 6C 7C 8D 9D 10D 6H";
// Three sets of three and the 6S. The 6S does not reach the knocker's spade run, which ends at 4,
// so nothing is laid off and deadwood is also 6: the tie needed for an undercut.
constexpr const char* kDefenderSix = "AC AD AH 2C 2D 2H 3C 3D 3H 6S";
// The JD lengthens the diamond run in place of the odd 6H, leaving no deadwood.
constexpr const char* kKnockerGin = "2S 3S 4S 5C 6C 7C 8D 9D 10D JD";
// Queens and kings are sets; 5 + 8 + 2 + 3 leaves 18. The 5S and 8C would fit the knocker's runs,
// so a score built on 18 also proves that nothing may be laid off against gin.
constexpr const char* kDefenderEighteen = "5S 8C QD QC QH KS KC KD 2H 3H";
constexpr const char* kKnockerFive = "2S 3S 4S 5C 6C 7C 8D 9D 10D 5H";
// Again 18, from 8 + 8 + 1 + 1, but here none of the four odd cards fits a run of the knocker.
// Against the 5 of kKnockerFive the difference stays 13.
constexpr const char* kDefenderEighteenLaidOff = "QD QC QH KS KC KD 8H 8S AH AD";

}  // namespace

// Cards leave the deck from index 51 downwards, one to each seat in turn. Twenty dealt cards use
// indexes 51 to 32, so 32 remain and index 31 becomes the up card.
TEST(GinRules, TheNonDealerGetsTheFirstCardAndTheUpCardIsTheStocksTop) {
    GinState s;
    s.StartMatch(Options{}, false);
    EXPECT_EQ(s.dealer, 1);
    s.StartHand();
    // No up card has been turned yet, and -1 marks that.
    EXPECT_EQ(s.upRank, -1);
    SetDeck(s, OrderedDeck());
    EXPECT_EQ(s.DealNext(), 0);
    EXPECT_EQ(s.DealNext(), 1);
    s.DealAll();
    EXPECT_EQ(s.dealDone, 1);
    // Once both hands are full, DealNext answers -1 instead of a seat, which lets a caller deal
    // one card at a time until it stops.
    EXPECT_EQ(s.DealNext(), -1);
    EXPECT_EQ(s.seats[0].hand.Count(), 10);
    EXPECT_EQ(s.seats[1].hand.Count(), 10);
    // Seat 0 holds positions 51, 49, ... 33 (hearts K, J, 9 ... and the
    // diamonds K..), seat 1 positions 50 .. 32.
    EXPECT_GE(s.seats[0].hand.IndexOf(OrderedDeck()[51]), 0);
    EXPECT_GE(s.seats[1].hand.IndexOf(OrderedDeck()[50]), 0);
    EXPECT_GE(s.seats[0].hand.IndexOf(OrderedDeck()[33]), 0);
    EXPECT_TRUE(s.seats[0].hand.IsSorted());
    EXPECT_EQ(s.StockCount(), 32);
    EXPECT_EQ(s.TurnUpCard(), OrderedDeck()[31]);
    EXPECT_EQ(s.StockCount(), 31);
    EXPECT_EQ(s.UpCard(), OrderedDeck()[31]);
    EXPECT_EQ(s.pileCount, 1);
    // The first change of player after the deal picks the non-dealer and does not yet raise the
    // turn counter.
    EXPECT_EQ(s.NextPlayer(), 0);
    EXPECT_EQ(s.turnCounter, 0);
}

TEST(GinRules, TheTurnCounterRisesAtEverySecondChange) {
    GinState s;
    s.StartMatch(Options{}, false);
    s.StartHand();
    int counts[6];
    for (int& c : counts) {
        s.NextPlayer();
        c = s.turnCounter;
    }
    // The first change leaves 0, and the second, fourth and sixth each add one. The counter
    // therefore goes up when the turn comes to the dealer, not once per player.
    EXPECT_EQ(std::vector<int>(counts, counts + 6), (std::vector<int>{0, 1, 1, 2, 2, 3}));
}

// In Oklahoma Gin the limit is the card's rank capped at 10, except that an ace gives 0: a 7 gives
// 7, a king gives 10 while its rank is still kept as 13. In plain Gin Rummy both limit and rank
// are 10 whatever card is turned, as the AS and 3H rows show.
TEST(GinRules, OklahomaUpCardSetsTheKnockLimit) {
    const struct {
        int gameType;
        const char* upCard;
        int limit;
        int rank;
    } cases[] = {{OKLAHOMA_GIN, "AS", 0, 1},  {OKLAHOMA_GIN, "7H", 7, 7},  {OKLAHOMA_GIN, "KD", 10, 13},
                 {OKLAHOMA_GIN, "10C", 10, 10}, {OKLAHOMA_GIN, "4C", 4, 4}, {GIN_RUMMY, "AS", 10, 10},
                 {GIN_RUMMY, "3H", 10, 10}};
    for (const auto& c : cases) {
        GinState s;
        Options o;
        o.gameType = c.gameType;
        s.StartMatch(o, false);
        s.StartHand();
        std::vector<uint8_t> deck = OrderedDeck();
        // Index 31 is the card left on top after twenty are dealt. Swapping, rather than
        // overwriting, keeps all 52 cards in the deck exactly once.
        std::swap(deck[31], deck[static_cast<size_t>(std::find(deck.begin(), deck.end(), C(c.upCard)) - deck.begin())]);
        SetDeck(s, deck);
        s.DealAll();
        EXPECT_EQ(s.TurnUpCard(), C(c.upCard));
        EXPECT_EQ(s.knockLimit, c.limit) << c.upCard;
        EXPECT_EQ(s.knockLimitCopy, c.limit) << c.upCard;
        EXPECT_EQ(s.upRank, c.rank) << c.upCard;
    }
}

TEST(GinRules, BothPassingLeavesTheDrawToTheNonDealer) {
    GinState s;
    s.StartMatch(Options{}, false);
    s.StartHand();
    SetDeck(s, OrderedDeck());
    s.DealAll();
    uint8_t up = s.TurnUpCard();
    s.NextPlayer();
    // The flow is set by hand because no table is running to move the game into the offer.
    s.flow = FLOW_OFFER;
    // Pass returns true while the other seat still has to answer, and false once both have
    // declined. Either way it hands the turn over, so after two passes seat 0 is current again.
    EXPECT_TRUE(s.Pass());   // the non-dealer: the offer goes on
    EXPECT_EQ(s.seats[0].passedCard, up);
    EXPECT_EQ(s.current, 1);
    EXPECT_FALSE(s.Pass());   // the dealer: both have passed
    EXPECT_EQ(s.seats[1].passedCard, kNoCard);
    EXPECT_EQ(s.current, 0);
    // The sum checks both flags at once: neither seat may still take the up card after the offer
    // has closed.
    EXPECT_EQ(s.seats[0].mayTakeUpCard + s.seats[1].mayTakeUpCard, 0);
}

TEST(GinRules, TakingAndDiscardingMoveCardsAndTheFlow) {
    GinState s;
    Options o;
    o.manualSort = 1;
    s.StartMatch(o, false);
    s.StartHand();
    // Seat 1 is marked as the opponent so that manual sorting, switched on above, leaves its hand
    // alone; the sort check near the end depends on this.
    s.seats[1].opponent = 1;
    SetDeck(s, OrderedDeck());
    s.DealAll();
    uint8_t up = s.TurnUpCard();
    s.NextPlayer();
    s.flow = FLOW_DRAW;
    // Permission to take from the pile is a separate flag from the flow. Taking the card uses it
    // up, as the check for 0 below shows.
    s.mayTakeDiscard = 1;
    EXPECT_EQ(s.TakeFromPile(), up);
    EXPECT_EQ(s.flow, FLOW_DRAWN);
    EXPECT_EQ(s.drawnFromStock, 0);
    EXPECT_EQ(s.mayTakeDiscard, 0);
    // The up card was the only card in the pile, so taking it leaves the pile empty and UpCard
    // reports kNoCard.
    EXPECT_EQ(s.pileCount, 0);
    EXPECT_EQ(s.UpCard(), kNoCard);
    // Manual sorting keeps the person's order: the new card at the end.
    EXPECT_EQ(s.seats[0].hand.At(10).code, up);
    EXPECT_FALSE(s.Discard(C("AS")) && s.seats[1].hand.IndexOf(C("AS")) >= 0);
    uint8_t first = s.seats[0].hand.At(0).code;
    EXPECT_TRUE(s.Discard(first));
    EXPECT_EQ(s.UpCard(), first);
    s.NextPlayer();
    s.flow = FLOW_DRAW;
    // The top card is read before the draw, since drawing moves the top on.
    uint8_t top = s.deck[s.top];
    EXPECT_EQ(s.DrawFromStock(), top);
    EXPECT_EQ(s.drawnFromStock, 1);
    // 52 cards less 20 dealt, 1 turned up and 1 drawn leaves 30.
    EXPECT_EQ(s.StockCount(), 30);
    // The other hand is always in rank-then-suit order.
    EXPECT_TRUE(s.seats[1].hand.IsSorted());
    // This card went from seat 0's hand to the pile, so seat 1 does not hold it and the discard is
    // refused.
    EXPECT_FALSE(s.Discard(first));
}

// A hand is worth the deadwood points plus the gin or undercut bonus of 25, and a spade up card in
// Oklahoma Gin adds that sum once more. Gin against 18 gives 18 + 25 = 43, doubled to 86. In an
// undercut the defender is the winner, and equal deadwood is enough. The plain Gin Rummy rows also
// have a spade up card, to show that it earns nothing there.
TEST(GinRules, HandsAreScoredFromTheirDeadwood) {
    const struct {
        const char* what;
        int gameType;
        const char* upSuit;
        int knocker;
        const char* knockerHand;
        const char* defenderHand;
        int winner, deadwoodPoints, gin, undercut, spades, points;
    } cases[] = {
        {"equal deadwood is an undercut", GIN_RUMMY, "S", 0, kKnockerSix, kDefenderSix, 1, 0, 0, 25, 0, 25},
        {"an undercut of seat 1", GIN_RUMMY, "S", 1, kKnockerSix, kDefenderSix, 0, 0, 0, 25, 0, 25},
        {"gin takes the defender's deadwood", GIN_RUMMY, "S", 0, kKnockerGin, kDefenderEighteen, 0, 18, 25, 0, 0, 43},
        {"a knock wins the difference", GIN_RUMMY, "S", 1, kKnockerFive, kDefenderEighteenLaidOff, 1, 13, 0, 0, 0, 13},
        {"a spade up card doubles", OKLAHOMA_GIN, "S", 1, kKnockerFive, kDefenderEighteenLaidOff, 1, 13, 0, 0, 13, 26},
        {"gin doubled", OKLAHOMA_GIN, "S", 0, kKnockerGin, kDefenderEighteen, 0, 18, 25, 0, 43, 86},
        {"an undercut doubled", OKLAHOMA_GIN, "S", 0, kKnockerSix, kDefenderSix, 1, 0, 0, 25, 25, 50},
        {"a heart up card does not", OKLAHOMA_GIN, "H", 0, kKnockerGin, kDefenderEighteen, 0, 18, 25, 0, 0, 43},
    };
    for (const auto& c : cases) {
        GinState s;
        Options o;
        o.gameType = c.gameType;
        s.StartMatch(o, false);
        s.StartHand();
        // No card is turned up in this test, so the suit is written directly. It must come after
        // StartHand, which begins a fresh hand.
        s.upSuit = c.upSuit[0] == 'S' ? SPADES : HEARTS;
        HandOutcome out = Score(s, c.knocker, c.knockerHand, c.defenderHand);
        const Seat& w = s.seats[c.winner];
        EXPECT_EQ(out.winner, c.winner) << c.what;
        EXPECT_EQ(w.handWinner, 1) << c.what;
        EXPECT_EQ(s.seats[1 - c.winner].handWinner, 0) << c.what;
        EXPECT_EQ(w.deadwoodPoints, c.deadwoodPoints) << c.what;
        EXPECT_EQ(w.ginBonus, c.gin) << c.what;
        EXPECT_EQ(w.undercutBonus, c.undercut) << c.what;
        EXPECT_EQ(w.spadesBonus, c.spades) << c.what;
        EXPECT_EQ(w.handPoints, c.points) << c.what;
        // The game score began at 0, so after one hand it equals the hand's points.
        EXPECT_EQ(w.gameScore, c.points) << c.what;
        EXPECT_EQ(w.handWins, 1) << c.what;
        EXPECT_EQ(s.seats[1 - c.winner].handPoints, 0) << c.what;
        // The winner of a hand deals the next one, even where that is the seat that dealt before.
        EXPECT_EQ(s.dealer, c.winner) << c.what;
        // The largest row is worth 86, still short of the 100 that ends a game.
        EXPECT_FALSE(out.gameOver) << c.what;
    }
}

TEST(GinRules, DefenderLayOffsCountAsLayoffPoints) {
    GinState s;
    s.StartMatch(Options{}, false);
    s.StartHand();
    // The defender's odd cards are 3S, 4S, 9D and 9C, 25 in all. The 4S goes on the 5-6-7 of
    // spades and only then does the 3S fit, so 7 points are laid off and 18 remain. Less the
    // knocker's 2H, that makes 16.
    Score(s, 0, "5S 6S 7S 8C 8D 8H JC JD JH 2H", "3S 4S KC KD KH QC QD QH 9D 9C");
    EXPECT_EQ(s.seats[1].deadwood, 18);
    EXPECT_EQ(s.seats[1].layOffPoints, 7);
    EXPECT_EQ(s.seats[0].layOffPoints, 0);
    EXPECT_EQ(s.seats[0].deadwoodPoints, 16);
}

TEST(GinRules, GinAgainstNoDeadwoodWinsTheBonusOnly) {
    GinState s;
    s.StartMatch(Options{}, false);
    s.StartHand();
    // As three sets this hand would leave the 4C over. As runs, ace to 4 in clubs and ace to 3 in
    // diamonds and hearts, it has no deadwood, so the evaluation must find the better split. Equal
    // deadwood is no undercut against gin: the knocker still wins, with 0 + 25.
    HandOutcome out = Score(s, 0, kKnockerGin, "AC AD AH 2C 2D 2H 3C 3D 3H 4C");
    EXPECT_TRUE(out.gin);
    EXPECT_EQ(out.winner, 0);
    EXPECT_EQ(s.seats[0].handPoints, 25);
}

// The winner starts at 90 and gains 13, ending on 103 with four hands won. Each hand won is worth
// 25 on the line, so 100 against the loser's 50. In the first case the total is 103 + 100 + 100 -
// 40 - 50 = 213. Against a loser with nothing, the shutout bonus repeats score and game bonus,
// 203, and the total is 506.
TEST(GinRules, AGameEndsAtOneHundredWithItsBonuses) {
    const struct {
        int loserScore, loserWins;
        int gameBonus, shutout, winnerLine, loserLine, total;
    } cases[] = {
        {40, 2, 100, 0, 100, 50, 103 + 100 + 100 - 40 - 50},
        {0, 0, 100, 203, 100, 0, 103 + 100 + 203 + 100},
    };
    for (const auto& c : cases) {
        GinState s;
        s.StartMatch(Options{}, false);
        s.StartHand();
        s.seats[0].gameScore = 90;
        s.seats[0].handWins = 3;
        s.seats[1].gameScore = c.loserScore;
        s.seats[1].handWins = c.loserWins;
        s.seats[0].matchTotal = 50;
        HandOutcome out = Score(s, 0, kKnockerFive, kDefenderEighteenLaidOff);
        ASSERT_EQ(out.winner, 0);
        EXPECT_TRUE(out.gameOver);
        EXPECT_EQ(out.shutout, c.shutout != 0);
        EXPECT_EQ(s.gameWinner, 0);
        EXPECT_EQ(s.gameLoser, 1);
        EXPECT_EQ(s.seats[0].gameScore, 103);
        EXPECT_EQ(s.seats[0].gameBonus, c.gameBonus);
        EXPECT_EQ(s.seats[0].shutoutBonus, c.shutout);
        EXPECT_EQ(s.seats[0].lineBonus, c.winnerLine);
        EXPECT_EQ(s.seats[1].lineBonus, c.loserLine);
        EXPECT_EQ(s.seats[0].gameTotal, c.total);
        // The loser's score and line bonus are taken off the winner's total, not credited to the
        // loser.
        EXPECT_EQ(s.seats[1].gameTotal, 0);
        EXPECT_EQ(s.seats[0].matchTotal, 50 + c.total);
        EXPECT_EQ(s.seats[0].gameWins, 1);
        EXPECT_EQ(s.seats[1].gameWins, 0);
        // Only the figures of the finished game are cleared; the match total has to survive into
        // the next game.
        s.ResetGameScores();
        EXPECT_EQ(s.seats[0].gameScore + s.seats[0].handWins + s.seats[0].gameTotal + s.seats[0].lineBonus, 0);
        EXPECT_EQ(s.seats[0].matchTotal, 50 + c.total);
    }
}

TEST(GinRules, MatchesEndByGamesOrByTarget) {
    GinState s;
    Options games;
    games.matchType = 1;
    games.gamesInMatch = 3;
    s.StartMatch(games, false);
    s.seats[0].gameWins = 2;
    s.seats[1].gameWins = 0;
    // A match by games runs its full length: at 2 to 0 the third game is still due, although the
    // leader cannot be overtaken in wins.
    EXPECT_FALSE(s.IsMatchOver());
    s.seats[1].gameWins = 1;
    EXPECT_TRUE(s.IsMatchOver());
    s.seats[0].matchTotal = 300;
    s.seats[1].matchTotal = 310;
    // Seat 0 took the last game and has more wins, yet seat 1 wins the match, because match totals
    // decide. Equal totals give -1.
    s.gameWinner = 0;
    EXPECT_EQ(s.MatchWinner(), 1);
    s.seats[1].matchTotal = 300;
    EXPECT_EQ(s.MatchWinner(), -1);

    Options target;
    // Of the match types tried, only 1 counts games; 2, 0 and even 5 play to the target, which is
    // reached at exactly 300.
    for (int type : {2, 0, 5}) {
        target.matchType = type;
        target.matchTarget = 300;
        // The state is reused, and seat 0 still has 300 from the steps above. StartMatch has to
        // clear the totals, or the check at 299 would find the match already over.
        s.StartMatch(target, false);
        s.seats[1].matchTotal = 299;
        EXPECT_FALSE(s.IsMatchOver()) << type;
        s.seats[1].matchTotal = 300;
        EXPECT_TRUE(s.IsMatchOver()) << type;
        s.gameWinner = 1;
        EXPECT_EQ(s.MatchWinner(), 1);
    }
}

TEST(GinRules, KnocksStandOrAreRefused) {
    // Aces and a heart run are melds; 2 + 3 + 10 leaves 15.
    constexpr const char* kFifteen = "AS AC AD 5H 6H 7H 8H 2C 3D KC";
    // A spade run and a club run are melds; the three court cards leave 30, and none can be laid
    // off on kFifteen.
    constexpr const char* kThirty = "2S 3S 4S 5C 6C 7C 8C QD KD JS";
    // The three nines complete the melds, so deadwood is 0.
    constexpr const char* kNothing = "2S 3S 4S 5C 6C 7C 8C 9D 9S 9C";
    // Deals both hands anew before each knock, since the state is shared by all the steps below.
    // The result is 1 when the knock stands and 0 when it is refused.
    auto knock = [](GinState& s, const char* defender) {
        SetHand(s, 0, kFifteen);
        SetHand(s, 1, defender);
        s.current = 0;
        s.Knock();
        return s.ResolveKnock();
    };
    // The person knocks with 15 against 30: refused, the cards shown.
    GinState s;
    s.StartMatch(Options{}, false);
    s.StartHand();
    EXPECT_EQ(knock(s, kThirty), 0);
    // A refusal undoes the knock: no knocker, nothing pending and, below, no melds left grouped in
    // the hand, so play can go on.
    EXPECT_EQ(s.knocker, -1);
    EXPECT_EQ(s.knockPending, 0);
    EXPECT_EQ(s.revealedCount, 10);
    EXPECT_TRUE(s.IsRevealed(13, CLUBS));
    EXPECT_EQ(s.seats[0].hand.GroupCount(), 0);
    // Shown once only.
    EXPECT_EQ(knock(s, kThirty), 0);
    EXPECT_EQ(s.revealedCount, 10);
    // Against less deadwood the knock stands, to be scored as an undercut.
    EXPECT_EQ(knock(s, kNothing), 1);
    // The computer's knock always stands.
    s.computerKnocked = 1;
    EXPECT_EQ(knock(s, kThirty), 1);
    // In a network game only the limit counts.
    s.network = true;
    // Cleared so that the computer's privilege cannot decide the network cases.
    s.computerKnocked = 0;
    // The same hands stood as an undercut outside a network game. Here 15 is over the limit, and
    // the defender's deadwood no longer matters.
    EXPECT_EQ(knock(s, kNothing), 0);
    s.knockLimit = 15;
    // Deadwood equal to the limit is enough, though the defender's 30 would have had this knock
    // refused outside a network game.
    EXPECT_EQ(knock(s, kThirty), 1);
}

TEST(GinRules, DeadwoodWithoutADiscardIsEvaluatedWithoutIt) {
    GinState s;
    s.StartMatch(Options{}, false);
    s.StartHand();
    SetHand(s, 0, "2S 3S 4S 5C 6C 7C 8D 9D 10D 6H KS");
    s.current = 0;
    EXPECT_EQ(s.DeadwoodWithout(C("KS")), 6);
    // A melded card breaks its meld.
    EXPECT_EQ(s.DeadwoodWithout(C("3S")), 2 + 4 + 6 + 10);
}

namespace {
// Bytes 0 to 5 of a block: Oklahoma Gin, manual sorting, a match by games
// of 7 games, a target of 1000.
void StoreOptions(uint8_t* b) {
    b[0] = 2;
    b[1] = 1;
    b[2] = 1;
    b[3] = 7;
    rec::SetI16(b + 4, 1000);
}
}  // namespace

TEST(GinRules, OptionsComeFromTheBlocksFirstSixBytes) {
    uint8_t b[block::kSize] = {};
    StoreOptions(b);
    b[6] = b[7] = 0xFF;   // not used
    Options o = Options::FromBlock(b);
    EXPECT_EQ(o.gameType, OKLAHOMA_GIN);
    EXPECT_EQ(o.manualSort, 1);
    EXPECT_TRUE(o.ByGames());
    EXPECT_EQ(o.gamesInMatch, 7);
    EXPECT_EQ(o.matchTarget, 1000);
    uint8_t out[block::kSize] = {};
    o.ToBlock(out);
    // Reading and writing back must reproduce the six option bytes exactly. The next check shows
    // that ToBlock leaves byte 6 as it was, so it can write into a block that holds other data.
    EXPECT_EQ(0, std::memcmp(out, b, 6));
    EXPECT_EQ(out[6], 0);
    // Only a match type of 1 means a match by games, so other values, -1 included, count as a
    // match to a target.
    for (int type : {0, 2, 3, -1}) {
        o.matchType = type;
        EXPECT_FALSE(o.ByGames()) << type;
    }
    Options n = Options::Network(1);
    EXPECT_EQ(n.gameType, GIN_RUMMY);
    EXPECT_TRUE(n.ByGames());
    EXPECT_EQ(n.gamesInMatch, 3);
    EXPECT_EQ(n.manualSort, 1);
}

// A field out of range reads as its default (Gin Rummy, 5 games, a target
// of 500); the other fields keep their values, and any nonzero manual
// sort byte is on.
TEST(GinRules, OptionsOutOfRangeReadAsTheirDefaults) {
    // Each row changes one field of the block from StoreOptions. The values accepted are a set,
    // not a span: 4 games lies between 3 and 7 but falls back to 5, and a target of 750 falls back
    // to 500.
    struct Case {
        int at;
        int stored;
        int gameType, manualSort, gamesInMatch, matchTarget;
    } cases[] = {
        {0, 0, 1, 1, 7, 1000},   {0, 3, 1, 1, 7, 1000},   {0, 255, 1, 1, 7, 1000}, {1, 5, 2, 0, 7, 1000},
        {1, 0, 2, 0, 7, 1000},   {3, 4, 2, 1, 5, 1000},   {3, 0, 2, 1, 5, 1000},   {3, 9, 2, 1, 5, 1000},
        {3, 3, 2, 1, 3, 1000},   {4, 750, 2, 1, 7, 500},  {4, 0, 2, 1, 7, 500},    {4, -300, 2, 1, 7, 500},
        {4, 300, 2, 1, 7, 300},
    };
    for (const Case& c : cases) {
        uint8_t b[block::kSize] = {};
        StoreOptions(b);
        // The target takes two bytes and may be negative, so it is stored whole; writing b[4]
        // alone would leave half of the old 1000 in place.
        if (c.at == 4)
            rec::SetI16(b + 4, static_cast<int16_t>(c.stored));
        else
            b[c.at] = static_cast<uint8_t>(c.stored);
        Options o = Options::FromBlock(b);
        EXPECT_EQ(o.gameType, c.gameType) << "offset " << c.at << " holding " << c.stored;
        EXPECT_EQ(o.manualSort, c.manualSort) << "offset " << c.at << " holding " << c.stored;
        EXPECT_EQ(o.gamesInMatch, c.gamesInMatch) << "offset " << c.at << " holding " << c.stored;
        EXPECT_EQ(o.matchTarget, c.matchTarget) << "offset " << c.at << " holding " << c.stored;
        // No row touches byte 2, so the match type must still read as by games.
        EXPECT_TRUE(o.ByGames());
    }
}

// The block carries only a count and a whole-number average, so each new hand is worked in from
// those two. Seat 0's points alone are recorded, and the second argument says whether a match has
// just ended.
TEST(GinRules, StatisticsKeepTheBestAndTheAverageHand) {
    GinState s;
    s.StartMatch(Options{}, false);
    uint8_t b[block::kSize] = {};
    for (int points : {30, 30, 30}) {
        s.seats[0].handPoints = points;
        s.UpdateStatistics(b, false);
    }
    EXPECT_EQ(rec::GetI32(b + block::kHandsRecorded), 3);
    EXPECT_EQ(rec::GetI32(b + block::kAverageHand), 30);
    EXPECT_EQ(rec::GetI32(b + block::kBestHand), 30);
    s.seats[0].handPoints = 0;   // a hand seat 0 lost
    s.UpdateStatistics(b, false);
    // A lost hand counts as 0: (30 * 3 + 0) / 4 is 22.5, stored as 22.
    EXPECT_EQ(rec::GetI32(b + block::kAverageHand), 22);
    s.seats[0].handPoints = 61;
    s.UpdateStatistics(b, false);
    EXPECT_EQ(rec::GetI32(b + block::kBestHand), 61);
    // The new average starts from the stored 22, not from the real sum: 149 / 5 gives 29, where
    // the five hands themselves (151 / 5) would give 30.
    EXPECT_EQ(rec::GetI32(b + block::kAverageHand), (22 * 4 + 61) / 5);
    EXPECT_EQ(rec::GetI32(b + block::kMatchesPlayed), 0);

    // A tied match of games: played, not won.
    Options games;
    games.matchType = 1;
    games.gamesInMatch = 3;
    s.StartMatch(games, false);
    s.seats[0].matchTotal = s.seats[1].matchTotal = 400;
    s.UpdateStatistics(b, true);
    EXPECT_EQ(rec::GetI32(b + block::kMatchesPlayed), 1);
    EXPECT_EQ(rec::GetI32(b + block::kMatchWins), 0);
    // One point ahead is enough for a win. The counts add up in the block across calls, so played
    // goes to 2 and won to 1.
    s.seats[0].matchTotal = 401;
    s.UpdateStatistics(b, true);
    EXPECT_EQ(rec::GetI32(b + block::kMatchesPlayed), 2);
    EXPECT_EQ(rec::GetI32(b + block::kMatchWins), 1);
}

// Without gin or undercut, the remark depends on who knocked and on the gap in deadwood: up to 3,
// from 4 to 20, or more. With seat 0 knocking on 4, a defender's 7 gives 35, 8 and 24 give 208,
// and 25 gives 33. The rows sit on both sides of each step to catch a limit moved by one.
TEST(GinRules, SeatOneRemarksOnTheScoredHand) {
    const struct {
        int knocker;
        bool gin, undercut;
        int dead0, dead1;
        int situation, general;
        double chance, importance;
    } cases[] = {
        {0, true, false, 0, 12, 208, -1, 0, 0.5},   {1, true, false, 12, 0, 145, -1, 0, 1.0},
        {0, false, true, 6, 6, 148, 0, 0.5, 0.5},   {1, false, true, 6, 6, 147, 5, 0.5, 0.5},
        {0, false, false, 4, 6, 35, -1, 0, 0.5},    {0, false, false, 4, 7, 35, -1, 0, 0.5},
        {0, false, false, 4, 8, 208, -1, 0, 0.5},   {0, false, false, 4, 24, 208, -1, 0, 0.5},
        {0, false, false, 4, 25, 33, -1, 0, 0.5},   {1, false, false, 5, 5, 34, -1, 0, 0.5},
        {1, false, false, 8, 5, 34, -1, 0, 0.5},    {1, false, false, 9, 5, 207, -1, 0, 0.5},
        {1, false, false, 25, 5, 207, -1, 0, 0.5},  {1, false, false, 26, 5, 32, -1, 0, 0.5},
    };
    for (const auto& c : cases) {
        // No match is started: the remark is drawn from the two deadwood counts and the three
        // outcome fields set below.
        GinState s;
        s.seats[0].deadwood = c.dead0;
        s.seats[1].deadwood = c.dead1;
        HandOutcome o;
        o.knocker = c.knocker;
        o.gin = c.gin;
        o.undercut = c.undercut;
        Remark r = s.HandRemark(o);
        EXPECT_EQ(r.situation, c.situation) << c.dead0 << " " << c.dead1;
        EXPECT_EQ(r.general, c.general) << c.dead0 << " " << c.dead1;
        EXPECT_DOUBLE_EQ(r.chance, c.chance);
        EXPECT_DOUBLE_EQ(r.importance, c.importance);
    }
}
