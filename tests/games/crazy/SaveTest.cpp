// The 396-byte saved block: its layout, what survives a save and an open,
// the checks that refuse a damaged block, and where a reopened game goes on.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "CrazyTestSupport.h"
#include "games/crazy/CrazyRules.h"
#include "shell/UserRecord.h"

using namespace crazy;
using namespace crazytest;

namespace {

constexpr int kSize = CrazyRules::kSaveSize;

// A game waiting for the person at south, who dealt and plays last in the
// first round; the computers' turns are begun and left.
void WaitForSouth(CrazyRules& r, int players = 4, int variant = 0) {
    Deal d;
    d.players = players;
    d.options.variant = variant;
    d.options.winningScore = 300;
    d.hands[SOUTH] = {"8C", "4D", "9H", "JS", "2C"};
    d.starter = "5D";
    DealStacked(r, d, {SOUTH});
    r.BeginTurn();
    // Each pass steps the turn already begun and begins the next, so the loop ends with south's
    // turn begun but not stepped. The step after the loop takes south to the point where input is
    // awaited.
    while (r.Current() != SOUTH) {
        r.TurnStep();
        r.BeginTurn();
    }
    r.TurnStep();
}

std::vector<uint8_t> Saved(const CrazyRules& r) {
    // The filler makes an unwritten byte visible: a field expected to be 0 passes only if
    // WriteSaveBlock really stored the 0, as with byte 69 in the test of the two rule.
    std::vector<uint8_t> b(kSize, 0xEE);
    r.WriteSaveBlock(b.data());
    return b;
}

int16_t I16(const std::vector<uint8_t>& b, int at) { return rec::GetI16(b.data() + at); }

}  // namespace

TEST(CrazySave, TheBlockLayout) {
    CrazyRules r(21);
    WaitForSouth(r);
    // 150 does not fit in a signed byte, whose limit is 127, so this score shows that both bytes
    // of the 16-bit field count.
    r.Seat(EAST).score = 150;
    std::vector<uint8_t> b = Saved(r);
    EXPECT_EQ(b[13], 255);
    EXPECT_EQ(b[66], 1);              // preGame
    EXPECT_EQ(b[67], SOUTH);          // dealer
    EXPECT_EQ(b[68], SOUTH);          // current
    EXPECT_EQ(I16(b, 70), 1);         // the field the table keeps at 1
    // All 52 places of the deck are saved, the dealt cards included; the top index at 126 tells
    // how far the stock reaches into them.
    for (int i = 0; i < 52; ++i)
        EXPECT_EQ(b[74 + i], r.DeckCard(i));
    // The index is read as signed because an empty stock has the top index -1, stored as 255.
    EXPECT_EQ(static_cast<int8_t>(b[126]), r.DeckTop());
    // Seat records: north, south, east, west, 58 bytes from 128.
    for (int s = 0; s < 4; ++s) {
        // The records start at 128, 186, 244 and 302, and the last ends at 360, where the dealt
        // field begins. Five leading bytes, up to 52 cards and a closing 0 fill the 58 bytes
        // exactly.
        const uint8_t* rec = b.data() + 128 + 58 * s;
        EXPECT_EQ(rec[0], s);
        EXPECT_EQ(rec[1], s == SOUTH ? 0 : 1);
        EXPECT_EQ(rec[4], 0);
        for (int i = 0; i < r.Seat(s).hand.count; ++i)
            EXPECT_EQ(rec[5 + i], r.Seat(s).hand.cards[i]);
        // The record holds no hand count at this point of the layout; a 0 after the last card ends
        // the list.
        EXPECT_EQ(rec[5 + r.Seat(s).hand.count], 0);
    }
    EXPECT_EQ(I16(b, 128 + 58 * EAST + 2), 150);
    EXPECT_EQ(rec::GetI32(b.data() + 360), 1);   // dealt
    EXPECT_EQ(b[364], Card("5D"));
    EXPECT_EQ(I16(b, 366), 1);
    EXPECT_EQ(I16(b, 378), 0);
    EXPECT_EQ(I16(b, 380), DIAMONDS);
    EXPECT_EQ(b[382], 0);
    EXPECT_EQ(I16(b, 384), 300);
    EXPECT_EQ(I16(b, 386), 4);
    // Four 16-bit fields from 388 to 395 close the block at its 396 bytes.
    const int16_t reserved[4] = {1, 0, 1, 1};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(I16(b, 388 + 2 * i), reserved[i]);
    EXPECT_TRUE(CrazyRules::CheckSaveBlock(b.data(), kSize));
}

TEST(CrazySave, AScoreOf150AnEmptyDeckAndTheOptionsSurviveASaveAndAnOpen) {
    CrazyRules r(22);
    WaitForSouth(r, 3, 1);
    r.Seat(NORTH).score = 150;
    r.Seat(SOUTH).score = 299;
    // Every card of the stock drawn into east's hand.
    r.SetCurrent(EAST);
    // A drawn card goes to the current seat, which is why east is made current first and south put
    // back afterwards. The loop stops when DrawOne has no card left to give.
    while (r.DrawOne() != kNoCard) {
    }
    r.SetCurrent(SOUTH);
    EXPECT_EQ(r.DeckTop(), -1);
    std::vector<uint8_t> b = Saved(r);
    char why[96] = {};
    ASSERT_TRUE(CrazyRules::CheckSaveBlock(b.data(), kSize, why)) << why;
    // Opened over a table whose player has since changed every option.
    CrazyRules q(99);
    // The variant, player count and winning score all differ from the saved 1, 3 and 300, so the
    // values expected below can come only from the block. The draw mode and the wins are not taken
    // from it and must keep what is set here.
    CrazyOptions o;
    o.variant = 0;
    o.players = 4;
    o.winningScore = 100;
    o.drawMode = 1;
    o.wins = 12;
    q.ReadSaveBlock(b.data(), &o);
    EXPECT_EQ(o.variant, 1);
    EXPECT_EQ(o.players, 3);
    EXPECT_EQ(o.winningScore, 300);
    EXPECT_EQ(o.drawMode, 1);
    EXPECT_EQ(o.wins, 12);
    EXPECT_EQ(q.Seat(NORTH).score, 150);
    EXPECT_EQ(q.Seat(SOUTH).score, 299);
    EXPECT_EQ(q.DeckTop(), -1);
    EXPECT_EQ(q.StockCount(), 0);
    EXPECT_EQ(q.RuleFlags(), 31);
    EXPECT_EQ(q.PlayerCount(), 3);
    // With three players west is the seat left out, although its record is still part of the
    // block.
    EXPECT_EQ(q.Seat(WEST).active, 0);
    EXPECT_EQ(Names(q.Seat(EAST).hand), Names(r.Seat(EAST).hand));
    EXPECT_EQ(q.TalonTop(), Card("5D"));
    // Written again, the block is the same.
    q.Seat(SOUTH).human = 1;
    // South must be marked as a person before this second save, because byte 1 of a seat record
    // differs between a person and a computer and the comparison covers every byte.
    EXPECT_EQ(Saved(q), b);
}

TEST(CrazySave, AReopenedGameGoesOnAtTheSavedCurrentSeat) {
    // The person at south to play after an eight: the marker, then state
    // 108 gives the turn back to south, even with another person north.
    CrazyRules r(23);
    WaitForSouth(r);
    r.Seat(NORTH).human = 1;
    r.SetCurrentSuit(HEARTS);
    std::vector<uint8_t> b = Saved(r);
    // Changing the talon's card alone would leave the eight both here and in the stock, which the
    // check refuses, so the deck must be altered to match.
    b[364] = Card("8S");
    // The eight of spades was in the stock: the cards change places.
    for (int i = 0; i < 52; ++i) {
        // The else matters: two separate ifs would turn the eight into the 5D and at once back
        // again. Swapping keeps each of the 52 cards in the deck exactly once.
        if (b[74 + i] == Card("8S"))
            b[74 + i] = Card("5D");
        else if (b[74 + i] == Card("5D"))
            b[74 + i] = Card("8S");
    }
    ASSERT_TRUE(CrazyRules::CheckSaveBlock(b.data(), kSize));
    CrazyRules q(24);
    q.Seat(NORTH).human = 1;
    q.Seat(SOUTH).human = 1;
    CrazyOptions o;
    q.ReadSaveBlock(b.data(), &o);
    EXPECT_EQ(q.CurrentSuit(), HEARTS);
    EXPECT_EQ(q.ResumeState(), STATE_RESUME);
    EXPECT_EQ(q.ResumeAtFirstHuman(), STATE_HUMAN_TURN);
    // North is seat 0 and also a person, so a plain search from the first seat would stop there;
    // the saved current seat has to win.
    EXPECT_EQ(q.Current(), SOUTH);
    EXPECT_EQ(q.Seat(SOUTH).isTurn, 1);
    EXPECT_EQ(q.Seat(NORTH).isTurn, 0);
    EXPECT_EQ(q.HumanInput(), 1);
    // Without an eight: straight to the current seat, a person's or a
    // computer's.
    CrazyRules p(25);
    WaitForSouth(p);
    b = Saved(p);
    CrazyRules t(26);
    t.Seat(SOUTH).human = 1;
    t.ReadSaveBlock(b.data(), &o);
    EXPECT_EQ(t.ResumeState(), STATE_HUMAN_TURN);
    // Only the current seat changes. No person was set at west, so the same block now leads to a
    // computer's turn.
    b[68] = WEST;
    t.Seat(SOUTH).human = 1;
    t.ReadSaveBlock(b.data(), &o);
    EXPECT_EQ(t.ResumeState(), STATE_COMPUTER_TURN);
}

TEST(CrazySave, TheLiftedTwoRuleSurvivesInAByteTheBlockLeavesFree) {
    CrazyRules r(27);
    WaitForSouth(r, 4, 1);
    std::vector<uint8_t> b = Saved(r);
    EXPECT_EQ(b[69], 0);
    b[69] = 1;
    // The count of twos is a separate field from the lifted rule in byte 69, and both must come
    // back.
    b[376] = 1;
    ASSERT_TRUE(CrazyRules::CheckSaveBlock(b.data(), kSize));
    CrazyRules q(28);
    CrazyOptions o;
    q.ReadSaveBlock(b.data(), &o);
    EXPECT_EQ(q.TwoRuleSuspended(), 1);
    EXPECT_EQ(q.TwosInRow(), 1);
    // Any other value opens with the rule in force.
    for (int value : {2, 7, 128, 255}) {
        b[69] = static_cast<uint8_t>(value);
        ASSERT_TRUE(CrazyRules::CheckSaveBlock(b.data(), kSize)) << value;
        // A fresh table for each value keeps a flag set by an earlier open from hiding the result.
        CrazyRules other(29);
        other.ReadSaveBlock(b.data(), &o);
        EXPECT_EQ(other.TwoRuleSuspended(), 0) << value;
    }
}

TEST(CrazySave, DamagedBlocksAreRefused) {
    CrazyRules r(29);
    WaitForSouth(r);
    const std::vector<uint8_t> good = Saved(r);
    ASSERT_TRUE(CrazyRules::CheckSaveBlock(good.data(), kSize));
    // The last case below relies on this: with an eight on the talon another suit would be legal
    // and the block would not be refused.
    ASSERT_NE(RankOf(good[364]), EIGHT);
    auto set16 = [](std::vector<uint8_t>& b, int at, int v) { rec::SetI16(b.data() + at, static_cast<int16_t>(v)); };
    // Points into the undamaged block, so south[5] stays south's first card whatever a case does
    // to its own copy.
    const uint8_t* south = good.data() + 128 + 58 * SOUTH;
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    } cases[] = {
        {"top index 52", [](std::vector<uint8_t>& b) { b[126] = 52; }},
        {"top index -2", [](std::vector<uint8_t>& b) { b[126] = 0xFE; }},
        {"one player", [&](std::vector<uint8_t>& b) { set16(b, 386, 1); }},
        {"five players", [&](std::vector<uint8_t>& b) { set16(b, 386, 5); }},
        {"direction 2", [&](std::vector<uint8_t>& b) { set16(b, 378, 2); }},
        {"suit 4", [&](std::vector<uint8_t>& b) { set16(b, 380, 4); }},
        {"suit -1", [&](std::vector<uint8_t>& b) { set16(b, 380, -1); }},
        {"talon 53", [&](std::vector<uint8_t>& b) { set16(b, 366, 53); }},
        {"talon one too many", [&](std::vector<uint8_t>& b) { set16(b, 366, 2); }},
        {"penalty 9", [&](std::vector<uint8_t>& b) { set16(b, 370, 9); }},
        {"dealer 4", [](std::vector<uint8_t>& b) { b[67] = 4; }},
        {"current seat out of play", [&](std::vector<uint8_t>& b) {
             // East is a proper seat among four players; it is out of play only once the count
             // drops to 2, so the case needs both changes.
             set16(b, 386, 2);
             b[68] = EAST;
         }},
        {"a deck card twice", [](std::vector<uint8_t>& b) { b[74] = b[75]; }},
        {"a deck byte no card", [](std::vector<uint8_t>& b) { b[80] = 0x0E; }},
        {"a hand card also in the stock",
         [&](std::vector<uint8_t>& b) { b[128 + 58 * NORTH + 5] = b[74]; }},
        {"a card in two hands", [&](std::vector<uint8_t>& b) { b[128 + 58 * NORTH + 5] = south[5]; }},
        {"the talon's card in a hand", [&](std::vector<uint8_t>& b) { b[364] = south[5]; }},
        {"a hand byte no card", [&](std::vector<uint8_t>& b) { b[128 + 58 * WEST + 6] = 0x4D; }},
        {"a negative score", [&](std::vector<uint8_t>& b) { set16(b, 128 + 2, -5); }},
        {"skip 2", [](std::vector<uint8_t>& b) { rec::SetI32(b.data() + 372, 2); }},
        {"twos 5", [&](std::vector<uint8_t>& b) { set16(b, 376, 5); }},
        {"winning score 0", [&](std::vector<uint8_t>& b) { set16(b, 384, 0); }},
        {"winning score 1", [&](std::vector<uint8_t>& b) { set16(b, 384, 1); }},
        {"winning score 250", [&](std::vector<uint8_t>& b) { set16(b, 384, 250); }},
        {"winning score 500", [&](std::vector<uint8_t>& b) { set16(b, 384, 500); }},
        {"winning score -1", [&](std::vector<uint8_t>& b) { set16(b, 384, -1); }},
        {"variant 255", [](std::vector<uint8_t>& b) { b[382] = 255; }},
        {"variant 2", [](std::vector<uint8_t>& b) { b[382] = 2; }},
        // As hearts under the 3 of diamonds: only an eight names a suit.
        {"a suit that is not the talon's top card's",
         [&](std::vector<uint8_t>& b) { set16(b, 380, (SuitOf(good[364]) + 1) % 4); }},
    };
    for (const Case& c : cases) {
        // Every case damages its own copy, so a refusal is due to that one damage alone.
        std::vector<uint8_t> b = good;
        c.damage(b);
        // Starts empty, so a first character other than 0 proves that the check wrote a reason.
        char why[96] = {};
        EXPECT_FALSE(CrazyRules::CheckSaveBlock(b.data(), kSize, why)) << c.what;
        EXPECT_NE(why[0], 0) << c.what;
    }
    // The counterpart of the refused 250 and 500: these four winning scores are accepted.
    for (int score : {100, 200, 300, 400}) {
        std::vector<uint8_t> b = good;
        set16(b, 384, score);
        EXPECT_TRUE(CrazyRules::CheckSaveBlock(b.data(), kSize)) << score;
    }
    std::vector<uint8_t> veryCrazy = good;
    veryCrazy[382] = 1;
    EXPECT_TRUE(CrazyRules::CheckSaveBlock(veryCrazy.data(), kSize));
    // The contents are good here; the size alone, one byte short, must cause the refusal.
    EXPECT_FALSE(CrazyRules::CheckSaveBlock(good.data(), kSize - 1));
    EXPECT_FALSE(CrazyRules::CheckSaveBlock(nullptr, kSize));
}
