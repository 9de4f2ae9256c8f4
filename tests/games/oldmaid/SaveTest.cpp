// The 134-byte saved state of Old Maid: its layout, a game packed and
// unpacked, and the blocks the check refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "games/oldmaid/OldMaidRun.h"

using namespace oldmaid;

namespace {

// A hand after its deal and first pairs, seat 1 to draw; seat 2 with one
// troll mark.
OldMaidRules InPlay(int choice) {
    OldMaidRules r(5, 6);
    r.Start(choice, 1);
    // Dealing starts left of the dealer, so with dealer 0 seat 1 gets the first card. A kNoCard
    // result also ends the loop, in case the deck runs out first.
    int seat = OldMaidRules::NextSeatIndex(r.Dealer());
    while (!r.DealComplete() && r.DealNextCard(seat) != kNoCard)
        seat = OldMaidRules::NextSeatIndex(seat);
    // Four rounds, one for each seat, beginning and ending at seat 1. A seat must be reported done
    // before the check for the end of the first pairs, and the turn passes on last; after the
    // fourth round the phase is PHASE_DRAW.
    for (int n = 0; n < kSeats; ++n) {
        int i, j, s = r.Current();
        // The search starts afresh after every throw, since removing two cards shifts the indices
        // behind them.
        while (r.FindPair(s, &i, &j))
            r.ThrowPair(s, r.Seat(s).hand.At(i), r.Seat(s).hand.At(j), true);
        r.SeatDone();
        r.CheckInitialPairsDone();
        r.NextPlayer();
    }
    // A mark that differs from the other seats' lets the tests see that it lands in the right
    // seat's part of the block.
    r.Seat(2).trollMarks = 1;
    r.Seat(r.Current()).mayPick = 1;
    return r;
}

}  // namespace

TEST(OldMaidSave, TheLayoutOfTheBlock) {
    OldMaidRules r = InPlay(DECK_STANDARD);
    uint8_t b[OldMaidRules::kSaveSize];
    r.Pack(b);
    EXPECT_EQ(b[0], PHASE_DRAW);
    EXPECT_EQ(b[1], DECK_STANDARD);
    EXPECT_EQ(b[2], 1);
    EXPECT_EQ(b[3], 1);   // seat 1 draws first
    EXPECT_EQ(b[4], 0);   // dealt by seat 0
    EXPECT_EQ(b[5], 1);
    // The bytes are unsigned, so a stored -1 reads as 0xFF until it is cast.
    EXPECT_EQ(static_cast<int8_t>(b[6]), -1);
    EXPECT_EQ(b[60], 4);
    // The standard deck: 51 codes, 0xFF at positions 51 and 52.
    for (int i = 0; i < 51; ++i)
        EXPECT_EQ(b[7 + i], r.DeckCard(i));
    // These are b[58] and b[59], the last two of the 53 deck entries from b[7]; b[60] follows with
    // the number of seats done.
    EXPECT_EQ(b[7 + 51], 0xFF);
    EXPECT_EQ(b[7 + 52], 0xFF);
    // Seat 2's marks at 64 + 36 (16 bits), its hand at 66 + 36 as deck
    // positions, -1 after the last.
    EXPECT_EQ(b[64 + 36], 1);
    EXPECT_EQ(b[65 + 36], 0);
    const OldMaidHand& h = r.Seat(2).hand;
    // The seats lie 18 bytes apart and a hand has 14 slots. Seat 2's slots are 102 to 115, so with
    // 14 cards the end mark read below would fall on byte 116, in seat 3's part.
    ASSERT_LT(h.count, 14);
    // A slot holds a position in the deck, not a card code, so DeckCard has to turn it back before
    // the comparison.
    for (int i = 0; i < h.count; ++i)
        EXPECT_EQ(r.DeckCard(static_cast<int8_t>(b[66 + 36 + i])), h.cards[i]);
    EXPECT_EQ(static_cast<int8_t>(b[66 + 36 + h.count]), -1);
    // With the troll deck its card's code is 0x5F.
    OldMaidRules t = InPlay(DECK_TROLL);
    t.Pack(b);
    // The deck is shuffled, so the troll card may be at any of the 53 positions.
    bool troll = false;
    for (int i = 0; i < 53; ++i)
        troll = troll || b[7 + i] == 0x5F;
    EXPECT_TRUE(troll);
    EXPECT_NE(b[7 + 52], 0xFF);
}

TEST(OldMaidSave, PackedUnpackedAndPackedAgainIsTheSame) {
    for (int choice : {DECK_STANDARD, DECK_TROLL}) {
        OldMaidRules r = InPlay(choice);
        uint8_t b[OldMaidRules::kSaveSize], again[OldMaidRules::kSaveSize];
        r.Pack(b);
        char why[96] = {};
        ASSERT_TRUE(OldMaidRules::CheckSaved(b, OldMaidRules::kSaveSize, why)) << why;
        // Built with other arguments and never started, so what it packs has to come from the
        // block.
        OldMaidRules other(1, 2);
        other.Unpack(b);
        other.Pack(again);
        // Comparing the bytes covers every field the block has; the lines below check the live
        // game through its own accessors. PlayOn comes last because it changes that game.
        EXPECT_EQ(std::memcmp(b, again, sizeof b), 0) << choice;
        EXPECT_EQ(other.Seat(2).trollMarks, 1);
        EXPECT_EQ(other.Current(), r.Current());
        EXPECT_EQ(other.Phase(), PHASE_DRAW);
        for (int s = 0; s < kSeats; ++s)
            EXPECT_EQ(other.Seat(s).hand.count, r.Seat(s).hand.count);
        // The restored game plays on to its loser.
        EXPECT_GE(PlayOn(other), 0);
    }
}

TEST(OldMaidSave, TheCheckRefusesDamagedBlocks) {
    OldMaidRules r = InPlay(DECK_STANDARD);
    uint8_t good[OldMaidRules::kSaveSize];
    r.Pack(good);
    int someHeld = -1;   // a deck position held by seat 1
    // Byte 84 is the first slot of seat 1's hand. The case of a position held twice copies it into
    // byte 66, the first slot of seat 0.
    someHeld = static_cast<int8_t>(good[66 + 18]);
    struct Case {
        const char* what;
        std::function<void(uint8_t*)> damage;
    };
    // The values sit just past a limit where there is one: position 51 in a deck of 0 to 50, or a
    // third troll mark, which would have ended the game. Marks are 16 bits, low byte first, so
    // 0xFF in byte 65 makes seat 0's count 0xFF00, or -256. The lone card is dropped from seat 1's
    // hand without its partner.
    const Case cases[] = {
        {"the dealing phase", [](uint8_t* b) { b[0] = 0; }},
        {"a phase past drawing", [](uint8_t* b) { b[0] = 3; }},
        {"a seat past 3", [](uint8_t* b) { b[3] = 4; }},
        {"a negative dealer", [](uint8_t* b) { b[4] = 0xFF; }},
        {"seats done past 4", [](uint8_t* b) { b[60] = 5; }},
        {"the troll card in the standard deck", [](uint8_t* b) { b[7 + 3] = 0x5F; }},
        {"a card twice", [](uint8_t* b) { b[7 + 3] = b[7 + 4]; }},
        {"a card past the standard deck", [](uint8_t* b) { b[7 + 51] = 0x12; }},
        {"a code that is no card", [](uint8_t* b) { b[7 + 8] = 0x1F; }},
        {"a position held twice", [someHeld](uint8_t* b) { b[66] = static_cast<uint8_t>(someHeld); }},
        {"a position past the deck", [](uint8_t* b) { b[66 + 18] = 51; }},
        {"a third troll mark", [](uint8_t* b) { b[64 + 36] = 3; }},
        {"negative troll marks", [](uint8_t* b) { b[65] = 0xFF; }},
        {"a lone card thrown away", [](uint8_t* b) { b[66 + 18] = 0xFF; }},
    };
    char why[96];
    ASSERT_TRUE(OldMaidRules::CheckSaved(good, OldMaidRules::kSaveSize, why)) << why;
    // One byte too many is refused even though the block itself is good. The reason buffer may be
    // left out.
    EXPECT_FALSE(OldMaidRules::CheckSaved(good, OldMaidRules::kSaveSize + 1));
    for (const Case& c : cases) {
        uint8_t b[OldMaidRules::kSaveSize];
        std::memcpy(b, good, sizeof b);
        c.damage(b);
        EXPECT_FALSE(OldMaidRules::CheckSaved(b, OldMaidRules::kSaveSize, why)) << c.what;
    }
    // The troll deck's troll card thrown away.
    OldMaidRules t = InPlay(DECK_TROLL);
    uint8_t b[OldMaidRules::kSaveSize];
    t.Pack(b);
    // The troll card has no partner, so it can never leave play as half of a pair and some hand
    // must hold it. The loop wipes it from whichever of the 4 * 14 slots has its position; empty
    // slots read as -1 and never match.
    int trollPosition = t.DeckPosition(kTrollCode);
    for (int s = 0; s < kSeats; ++s)
        for (int i = 0; i < 14; ++i)
            if (static_cast<int8_t>(b[66 + 18 * s + i]) == trollPosition)
                b[66 + 18 * s + i] = 0xFF;
    EXPECT_FALSE(OldMaidRules::CheckSaved(b, OldMaidRules::kSaveSize, why));
}

TEST(OldMaidSave, ADeckChoiceOrHintsOutsideTheirValuesAreRefused) {
    OldMaidRules t = InPlay(DECK_TROLL);
    uint8_t good[OldMaidRules::kSaveSize];
    t.Pack(good);
    ASSERT_TRUE(OldMaidRules::CheckSaved(good, OldMaidRules::kSaveSize));
    // The first three rows spoil the deck choice and keep hints at 1; the last two keep deck 2 and
    // spoil the hints. A -1 is stored as 0xFF.
    const struct {
        int deck, hints;
    } kCases[] = {{0, 1}, {3, 1}, {-1, 1}, {2, 2}, {2, -1}};
    for (const auto& c : kCases) {
        uint8_t b[OldMaidRules::kSaveSize];
        std::memcpy(b, good, sizeof b);
        b[1] = static_cast<uint8_t>(c.deck);
        b[2] = static_cast<uint8_t>(c.hints);
        char why[96] = {};
        EXPECT_FALSE(OldMaidRules::CheckSaved(b, OldMaidRules::kSaveSize, why)) << c.deck << " " << c.hints;
    }
}

TEST(OldMaidSave, ABlockHoldingADeckChoiceOf257Or513PlaysTheTrollDeckAndSavesWhatItsCheckTakes) {
    // 257 is 0x0101 and 513 is 0x0201, so both have a low byte of 1. The saved game keeps the
    // choice in a single byte, so a reader that looked at that byte alone would take them for a
    // choice of 1; the whole 32-bit value has to be judged.
    for (int stored : {257, 513, 0, -1}) {
        uint8_t block[OldMaidOptions::kBytes] = {};
        block[0] = static_cast<uint8_t>(stored);
        block[1] = static_cast<uint8_t>(stored >> 8);
        // The upper two bytes extend the sign, so -1 becomes four bytes of 0xFF and the other
        // values get zeros.
        block[2] = block[3] = static_cast<uint8_t>(stored < 0 ? 0xFF : 0);
        block[4] = 7;   // hints, on
        OldMaidOptions o = OldMaidOptions::Read(block);
        EXPECT_EQ(o.deck, DECK_TROLL) << stored;
        // Any non-zero value such as 7 has to come out as exactly 1, because the check on a saved
        // game refuses hints of 2.
        EXPECT_EQ(o.hints, 1) << stored;
        OldMaidRules r(5, 6);
        r.Start(o.deck, o.hints);
        EXPECT_EQ(r.DeckCount(), kFullDeck) << stored;
        // A second game is taken past its deal and first pairs, since the check refuses a block
        // still in the dealing phase.
        OldMaidRules t = InPlay(o.deck);
        uint8_t b[OldMaidRules::kSaveSize];
        t.Pack(b);
        char why[96] = {};
        EXPECT_TRUE(OldMaidRules::CheckSaved(b, OldMaidRules::kSaveSize, why)) << stored << ": " << why;
    }
}

TEST(OldMaidSave, OnlyThePersonsSeatWaitsForAClickWhenReopened) {
    // InPlay leaves seat 1, a computer's, to pick.
    OldMaidRules r = InPlay(DECK_STANDARD);
    uint8_t b[OldMaidRules::kSaveSize];
    r.Pack(b);
    ASSERT_TRUE(OldMaidRules::CheckSaved(b, OldMaidRules::kSaveSize));
    EXPECT_FALSE(OldMaidRules::WaitsOnlyForThePerson(b));
    // Only the current seat is changed, in the packed bytes, so the same position is judged as the
    // person's turn.
    b[3] = kPersonSeat;
    EXPECT_TRUE(OldMaidRules::WaitsOnlyForThePerson(b));
    // Seat 1 after its draw made a pair: it throws it away itself.
    r.Seat(1).mayPick = 0;
    // Packing again also puts seat 1 back into b[3]. With no pick pending and no pair in its hand,
    // that seat has nothing left to do by itself.
    r.Pack(b);
    EXPECT_TRUE(OldMaidRules::WaitsOnlyForThePerson(b));
    const OldMaidHand& source = r.Seat(SourceSeat(1)).hand;
    uint8_t pairing = kNoCard;
    // Seat 1 threw away all its pairs in InPlay, so it needs a card from its source that matches a
    // rank it still holds. The outer loop ends once one is found.
    for (int i = 0; i < source.count && pairing == kNoCard; ++i)
        for (int j = 0; j < r.Seat(1).hand.count; ++j)
            if (RankOf(source.cards[i]) == RankOf(r.Seat(1).hand.cards[j]))
                pairing = source.cards[i];
    // Without a match there is no card to draw, so the test stops here instead of passing kNoCard
    // to Draw.
    ASSERT_NE(pairing, kNoCard);
    r.Draw(pairing, true);
    r.Pack(b);
    ASSERT_TRUE(OldMaidRules::CheckSaved(b, OldMaidRules::kSaveSize));
    // The drawn card gives seat 1 a pair, which a computer throws away without a click, so the
    // game would move on unaided. With the person's seat as the current one, the same hand waits
    // again.
    EXPECT_FALSE(OldMaidRules::WaitsOnlyForThePerson(b));
    b[3] = kPersonSeat;
    EXPECT_TRUE(OldMaidRules::WaitsOnlyForThePerson(b));
}
