// The table without pictures: seating, limits, money texts, the deck and
// the deal, moves, the end of a game, statistics and the saved record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "PokerTestSupport.h"
#include "games/poker/PokerTable.h"
#include "shell/UserRecord.h"

using namespace poker;
using pokertest::Dice;

namespace {

// Gives FormatMoney a buffer with room to spare; the longest text checked here, "$1,234,567", has
// ten characters.
std::string Money(int64_t amount) {
    char text[32];
    FormatMoney(amount, text, sizeof text);
    return text;
}

// Draws the table as one character per seat, seat 0 first: a dot for an empty seat, P for the
// person and C for a computer player. A whole seating can then be compared as a single string.
std::string Occupied(const PokerTable& t) {
    std::string s;
    for (int i = 0; i < kSeats; ++i)
        s += t.Seat(i).IsEmpty() ? '.' : t.Seat(i).GetSeatKind() == SEAT_HUMAN ? 'P' : 'C';
    return s;
}

void Put32(uint8_t* b, int32_t v) { rec::SetI32(b, v); }

// A table with its seats created but nobody seated; tests that need players call SeatPlayers
// themselves. Its random numbers come from Dice, which is reset before each test so that no test
// depends on the ones run before it.
class Table : public ::testing::Test {
protected:
    void SetUp() override {
        Dice::Reset();
        table.CreateSeats();
    }
    // Fills seats from 0 upward and leaves those after the end of the list as they were. The sixth
    // amount is the person's, at seat 5, and a list must not be longer than the table has seats.
    void Bankrolls(std::initializer_list<int32_t> amounts) {
        int s = 0;
        for (int32_t a : amounts)
            table.Seat(s++).SetBankroll(a);
    }
    PokerTable table{1, Dice::Below};
};

}  // namespace

// Beyond the place of the commas, 1,005 and 25,050 check that a group after a comma keeps its
// leading zeros.
TEST(Money, Texts) {
    EXPECT_EQ(Money(0), "$0");
    EXPECT_EQ(Money(50), "$50");
    EXPECT_EQ(Money(999), "$999");
    EXPECT_EQ(Money(1000), "$1,000");
    EXPECT_EQ(Money(1005), "$1,005");
    EXPECT_EQ(Money(25050), "$25,050");
    EXPECT_EQ(Money(1000000), "$1,000,000");
    EXPECT_EQ(Money(1234567), "$1,234,567");
}

// The person has seat 5 at every table size. Computer players fill seats 0 to 4 in order and only
// then 6 and 7, so seats 6 and 7 stay empty up to six players.
TEST_F(Table, SeatingForTwoToEightPlayers) {
    const char* expected[] = {"C....P..", "CC...P..", "CCC..P..", "CCCC.P..", "CCCCCP..", "CCCCCPC.", "CCCCCPCC"};
    for (int players = 2; players <= 8; ++players) {
        table.SeatPlayers(players);
        EXPECT_EQ(Occupied(table), expected[players - 2]) << players;
        for (int s = 0; s < kSeats; ++s)
            EXPECT_EQ(table.Seat(s).GetHandStatus(), table.Seat(s).IsEmpty() ? NOT_IN_HAND : ACTIVE);
    }
    // Counts outside the range are brought to its nearest end: 1 seats two players and 40 seats
    // eight. The first call follows a full table, so it also shows that seats no longer needed are
    // emptied.
    table.SeatPlayers(1);
    EXPECT_EQ(Occupied(table), "C....P..");
    table.SeatPlayers(40);
    EXPECT_EQ(Occupied(table), "CCCCCPCC");
}

// The cases run on one table, so each starts from the level the one before it left. The result of
// AdjustLimits reports a rise only: going from level 4 back to 1 gives false. In the last case the
// broke seat is left out of the average, which is 12,000 and gives level 4; shared between both
// seats it would be 6,000 and level 1.
TEST_F(Table, LimitsFollowTheAverageBankroll) {
    table.SeatPlayers(2);
    struct Case {
        int32_t a, b;
        int level;
        bool raised;
    } cases[] = {{6000, 6000, 1, false}, {6001, 6001, 2, true}, {10000, 10000, 3, true},
                 {10001, 10001, 4, true}, {2000, 2000, 1, false}, {12000, 0, 4, true}};
    for (const Case& c : cases) {
        table.Seat(0).SetBankroll(c.a);
        table.Seat(5).SetBankroll(c.b);
        EXPECT_EQ(table.AdjustLimits(), c.raised) << c.a;
        EXPECT_EQ(table.GetLimitLevel(), c.level) << c.a;
    }
    struct Limits {
        int level;
        int32_t ante, small, minimum, before, after;
    } limits[] = {{1, 100, 250, 50, 250, 500},
                  {2, 200, 500, 100, 500, 1000},
                  {3, 300, 750, 200, 1000, 2000},
                  {4, 500, 1000, 500, 2500, 5000},
                  {7, 100, 250, 50, 250, 500}};
    // The last row sets level 7, which is no level of its own and gives the amounts of level 1.
    for (const Limits& l : limits) {
        table.SetLimitLevel(l.level);
        EXPECT_EQ(table.GetAnte(), l.ante);
        EXPECT_EQ(table.GetSmallBet(), l.small);
        EXPECT_EQ(table.GetMinBet(), l.minimum);
        EXPECT_EQ(table.GetMaxBetBeforeDraw(), l.before);
        EXPECT_EQ(table.GetMaxBetAfterDraw(), l.after);
    }
}

TEST_F(Table, DeckOrderAndDealing) {
    table.SeatPlayers(2);
    // False leaves the deck unshuffled, from the ace of spades down to the two of clubs, so the
    // cards dealt can be named in advance.
    table.RestartDeck(false);
    EXPECT_EQ(table.DeckCard(0), pokertest::Code("AS"));
    EXPECT_EQ(table.DeckCard(51), pokertest::Code("2C"));
    // The refused deal uses up no card: the next one still gives the ace of spades.
    EXPECT_EQ(table.DealCardTo(3, nullptr), kNoPokerCard);   // an empty seat
    EXPECT_EQ(table.DealCardTo(0, nullptr), pokertest::Code("AS"));
    EXPECT_EQ(table.DealCardTo(0, nullptr), pokertest::Code("KS"));
    EXPECT_EQ(table.Seat(0).CardAt(0), pokertest::Code("KS"));   // the newest card first
    table.RestartDeck(true);
    EXPECT_EQ(table.GetDealPosition(), 0);
    // Indexed by card code, which fits in a byte. Fifty-two positions without a repeat prove that
    // shuffling neither lost nor doubled a card.
    bool seen[256] = {};
    for (int i = 0; i < kPokerDeckSize; ++i) {
        EXPECT_FALSE(seen[table.DeckCard(i)]);
        seen[table.DeckCard(i)] = true;
    }
}

// Once the deck is dealt out, the discards of the hand are shuffled and
// dealt on.
TEST_F(Table, DealingOnFromTheDiscards) {
    // Seat 0 is dealt the whole deck and throws away its first twenty cards as they come, so
    // exactly those twenty are there to be dealt on.
    table.SeatPlayers(8);
    table.RestartDeck(true);
    bool reshuffled = false;
    for (int i = 0; i < kPokerDeckSize; ++i) {
        table.DealCardTo(0, &reshuffled);
        // The reshuffle comes together with the last card, not with the deal after it. The flag is
        // compared on every round, so DealCardTo must also set it back to false when nothing was
        // shuffled.
        EXPECT_EQ(reshuffled, i == kPokerDeckSize - 1) << i;
        if (i < 20)
            table.AddDiscard(table.Seat(0).RemoveCardAt(0));
    }
    // The twenty cards thrown away are dealt on, each once.
    bool seen[256] = {};
    for (int i = 0; i < 20; ++i) {
        uint8_t code = table.DealCardTo(1, &reshuffled);
        ASSERT_TRUE(IsCardCode(code));
        EXPECT_FALSE(seen[code]);
        seen[code] = true;
        EXPECT_EQ(reshuffled, i == 19) << i;
        // Seat 1 drops each card at once, so its hand does not grow over the twenty deals.
        table.Seat(1).ClearCards();
    }
}

// ApplyMove works on the current seat, here 5. An action is only noted as pending with its amount,
// while a discard takes the cards out of the hand at once and gives back their codes.
TEST_F(Table, MovesSetThePendingActionAndDiscard) {
    table.SeatPlayers(2);
    table.RestartDeck(false);
    for (int i = 0; i < 5; ++i)
        table.DealCardTo(5, nullptr);
    table.SetCurrentSeat(5);
    ASSERT_TRUE(table.ApplyMove(PokerMove::Action(250, RAISE)));
    EXPECT_EQ(table.Seat(5).pendingAction, RAISE);
    EXPECT_EQ(table.Seat(5).pendingAmount, 250);
    // Read before the discard, which removes this card. New cards go to the front, so position 4
    // holds the first one dealt, the ace of spades.
    uint8_t last = table.Seat(5).CardAt(4);
    int32_t marks[5] = {1, 0, 0, 0, 0};
    uint8_t out[5];
    int n = 0;
    // Flag i belongs to hand position 4 - i, the same reversed order in which the discard dialog
    // shows its cards.
    ASSERT_TRUE(table.ApplyMove(PokerMove::Discard(marks), out, &n));
    ASSERT_EQ(n, 1);
    EXPECT_EQ(out[0], last);   // flag 0 is the card at position 4
    EXPECT_EQ(table.Seat(5).CardCount(), 4);
    EXPECT_EQ(table.Seat(5).discardCount, 1);
    EXPECT_EQ(table.DiscardAt(0), last);
    PokerMove other;
    other.type = 'X';
    // A move of an unknown type is refused by the return value.
    EXPECT_FALSE(table.ApplyMove(other));
}

// The lowest rank comes first, and equal ranks go by suit: the club stands before the heart with
// the nines and before the spade with the kings.
TEST_F(Table, SortsByRankThenSuit) {
    PokerSeat& seat = table.Seat(0);
    for (const char* c : {"9H", "KC", "2D", "KS", "9C"})
        seat.AddCardToFront(pokertest::Code(c));
    seat.SortHand();
    std::string order;
    for (int i = 0; i < seat.CardCount(); ++i)
        order += CardName(seat.CardAt(i)) + std::string(" ");
    EXPECT_EQ(order, "2D 9C 9H KC KS ");
}

// Seats 0 and 1 are computer players and seat 5 is the person. A broke person ends the game in
// every mode, and so does being the only one with money. Otherwise mode 0 goes on however many
// hands were played, while modes 1 and 2 stop once the counter reaches 25 or 50. The person then
// wins with the highest bankroll, and a tie for it, 7,450 each, counts as a win.
TEST_F(Table, GameOver) {
    table.SeatPlayers(3);
    char text[64];
    bool wins = false;
    struct Case {
        int mode;
        int32_t hands;
        int32_t b0, b1, b5;
        bool over;
        const char* text;
        bool playerWins;
    } cases[] = {
        {0, 100, 5000, 5000, 0, true, "You are Out of Money -- Game Over", false},
        {1, 3, 5000, 5000, 0, true, "You are Out of Money -- Game Over", false},
        {0, 3, 0, 0, 15000, true, "You Win!", true},
        {0, 60, 100, 5000, 9900, false, "", false},
        {1, 24, 100, 9000, 5900, false, "", false},
        {1, 25, 100, 9000, 5900, true, "Game Over", false},
        {1, 25, 100, 7450, 7450, true, "You Win!", true},
        {2, 49, 100, 9000, 5900, false, "", false},
        {2, 50, 100, 3000, 11900, true, "You Win!", true},
        {2, 51, 100, 9000, 5900, true, "Game Over", false},
    };
    // The text and the flag are carried from case to case, so a game that goes on must empty the
    // one and clear the other. The fourth case shows this, as it follows a win.
    for (const Case& c : cases) {
        table.SetLengthMode(c.mode);
        table.SetHandCounter(c.hands);
        table.Seat(0).SetBankroll(c.b0);
        table.Seat(1).SetBankroll(c.b1);
        table.Seat(5).SetBankroll(c.b5);
        EXPECT_EQ(table.IsGameOver(text, sizeof text, &wins), c.over) << c.mode << " " << c.hands;
        EXPECT_STREQ(text, c.text);
        EXPECT_EQ(wins, c.playerWins);
    }
}

// A counter of 0 reads as hand 1, since that hand is about to be played; from then on the counter
// is shown as it is. Without a hand limit the counter does not appear at all.
TEST_F(Table, LengthLine) {
    char line[40];
    table.SetLengthMode(1);
    table.SetHandCounter(0);
    table.LengthLine(line, sizeof line);
    EXPECT_STREQ(line, "Hand 1 of 25");
    table.SetLengthMode(2);
    table.SetHandCounter(7);
    table.LengthLine(line, sizeof line);
    EXPECT_STREQ(line, "Hand 7 of 50");
    table.SetLengthMode(0);
    table.LengthLine(line, sizeof line);
    EXPECT_STREQ(line, "Take it all to win.");
}

// The block holds the games at offset 4, the wins at 8 and the net winnings at 12, and its first
// four bytes stay untouched. A game adds the final bankroll less the starting 5,000: the loss
// gives -5,000 and the win +1,000, together -4,000.
TEST_F(Table, StatisticsOfAGame) {
    uint8_t block[16] = {};
    table.Seat(5).SetBankroll(0);
    table.RecordGameResult(block, false);
    table.Seat(5).SetBankroll(6000);
    table.RecordGameResult(block, true);
    uint8_t expected[16] = {};
    Put32(expected + 4, 2);
    Put32(expected + 8, 1);
    Put32(expected + 12, -4000);
    EXPECT_EQ(std::memcmp(block, expected, 16), 0);
    // Net winnings stop at the ends of 32 bits.
    Put32(block + 12, INT32_MAX - 10);
    // This win would add 35,000 where only 10 are left below the largest value, so the sum stops
    // there instead of wrapping round.
    table.Seat(5).SetBankroll(40000);
    table.RecordGameResult(block, true);
    Put32(expected + 12, INT32_MAX);
    EXPECT_EQ(std::memcmp(block + 12, expected + 12, 4), 0);
}

// Five players leave seat 4 empty, so it is missing from the order even though it was given a
// bankroll. The three seats with 3,000 follow in seat order, and unused places are filled with -1.
TEST_F(Table, BankrollOrderAndDistance) {
    table.SeatPlayers(5);
    Bankrolls({3000, 9000, 3000, 5000, 0, 3000});
    int order[kSeats];
    table.SeatsByBankroll(order);
    int expected[kSeats] = {1, 3, 0, 2, 5, -1, -1, -1};
    for (int i = 0; i < kSeats; ++i)
        EXPECT_EQ(order[i], expected[i]) << i;
    EXPECT_TRUE(table.IsFarAhead(1));    // 9000 - 5000 > 5000 / 3
    EXPECT_FALSE(table.IsFarAhead(3));
    // Seat 0 shares the lowest bankroll with two others, so nobody at the bottom is clearly
    // behind.
    EXPECT_FALSE(table.IsFarBehind(0));
    table.Seat(5).SetBankroll(1000);
    EXPECT_TRUE(table.IsFarBehind(5));   // 3000 - 1000 > 1000 / 3
}

// The record holds the dealer, the length mode and the limit level as 16-bit numbers at 0, 2 and
// 4, the hand counter at 8 and eight 32-bit bankrolls from 12. An empty seat is saved as -1
// whatever amount it holds, as seats 3 and 4 show, so that 0 can mean a seated player who is
// broke.
TEST_F(Table, SavedRecord) {
    table.SeatPlayers(4);
    table.SetDealer(2);
    table.SetLengthMode(1);
    table.SetLimitLevel(3);
    table.SetHandCounter(12);
    Bankrolls({100, 200, 300, 0, 0, 19400});
    uint8_t saved[kSavedSize];
    // The filler makes a byte that PackSaved leaves unwritten show up in the comparison, such as
    // the two zero bytes at offset 6.
    std::memset(saved, 0xAB, sizeof saved);
    table.PackSaved(saved);
    uint8_t expected[kSavedSize] = {2, 0, 1, 0, 3, 0, 0, 0, 12, 0, 0, 0};
    int32_t rolls[8] = {100, 200, 300, -1, -1, 19400, -1, -1};
    for (int s = 0; s < 8; ++s)
        Put32(expected + 12 + 4 * s, rolls[s]);
    EXPECT_EQ(std::memcmp(saved, expected, kSavedSize), 0);
    EXPECT_TRUE(PokerTable::CheckSaved(saved, kSavedSize));
    EXPECT_FALSE(PokerTable::CheckSaved(saved, kSavedSize - 1));
    // Each entry spoils one field of the good record: a 32-bit value where word is set, otherwise
    // a 16-bit one whose high byte is zero. In the 25-hand mode used here the counter may be at
    // most 24, because a game at 25 is already over.
    struct Damage {
        int offset;
        int32_t value;
        bool word;
        const char* why;
    } damages[] = {
        {0, 8, false, "dealer outside 0-7"},   {0, 3, false, "dealer at an empty seat"},
        {2, 3, false, "length mode"},          {4, 0, false, "limit level 0"},
        {4, 5, false, "limit level 5"},        {8, 25, true, "hand counter at the limit"},
        {8, -1, true, "negative hand counter"}, {12 + 4 * 5, -1, true, "the player's seat empty"},
        {12 + 4 * 1, -1, true, "a gap in the seating"}, {12 + 4 * 6, 10, true, "seat 6 before seat 3"},
        {12, -2, true, "negative bankroll"},   {12, kMaxSavedBankroll + 1, true, "bankroll too large"},
        {12 + 4 * 0, -1, true, "nobody against the player"},
    };
    for (const Damage& d : damages) {
        uint8_t bad[kSavedSize];
        std::memcpy(bad, saved, kSavedSize);
        if (d.word) {
            Put32(bad + d.offset, d.value);
        } else {
            bad[d.offset] = static_cast<uint8_t>(d.value);
            bad[d.offset + 1] = 0;
        }
        // This case needs more than one change: all three opponents are removed and the dealer is
        // moved to the person's seat. Otherwise the dealer at empty seat 2 would be reason enough
        // to refuse the record. The case is picked by its text, which must match the entry above.
        if (std::string(d.why) == "nobody against the player") {
            for (int s : {0, 1, 2})
                Put32(bad + 12 + 4 * s, -1);
            bad[0] = 5;
        }
        EXPECT_FALSE(PokerTable::CheckSaved(bad, kSavedSize)) << d.why;
    }
}

// A number of players outside 2..8 reads as the default, 8.
TEST(Block, APlayerCountOutOfRangeReadsAsTheDefault) {
    uint8_t block[16] = {};
    struct Case {
        int16_t stored;
        int players;
    } cases[] = {{8, 8}, {4, 4}, {2, 2}, {1, 8}, {0, 8}, {-5, 8}, {9, 8}, {300, 8}};
    for (const Case& c : cases) {
        // The count is stored as a 16-bit number, low byte first, so -5 becomes FB FF and 300
        // becomes 2C 01.
        block[0] = static_cast<uint8_t>(c.stored & 0xFF);
        block[1] = static_cast<uint8_t>((c.stored >> 8) & 0xFF);
        EXPECT_EQ(PlayersOfBlock(block), c.players) << c.stored;
    }
}
