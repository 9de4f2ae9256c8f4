// The 196-byte state record: its bytes, reading it back, refusing damaged
// records and moves, comparing and describing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "games/spades/SpadesRecord.h"
#include "games/spades/SpadesState.h"

using namespace spades;

namespace {

// The first hand dealt from the built deck, bids 3, 0 (double nil), 4, 2,
// then trick 1 played to the table by seats 1 and 2.
SpadesState MidTrick() {
    // Kind 0 is the person and 3 a computer player, so seat 0 is the person's and the other three
    // are run by the computer.
    SpadesState s;
    for (int i = 0; i < 4; ++i)
        s.seats[i].kind = i == 0 ? 0 : 3;
    s.NewGame();
    s.BeginHand();
    uint8_t deck[52];
    std::memcpy(deck, s.deck, 52);
    s.ApplyDeal(deck);
    uint8_t code;
    // DealNext returns a negative value once the deck is empty, so this deals all 52 cards and
    // leaves deckTop at -1, the 0xFF expected in byte 73.
    while (s.DealNext(&code) >= 0) {
    }
    const int bids[] = {4, 3, kDoubleNilBid, 2};   // by seat; seat 1 leads
    for (int i = 0; i < 4; ++i) {
        s.UpdateActingSeat();
        // Indexed by the acting seat, not by i: seat 1 bids first, so i = 0 applies bids[1] = 3.
        // UpdateActingSeat has to run before each bid, or the same seat would be looked up again.
        s.ApplyBid(bids[s.actingSeat]);
    }
    for (int i = 0; i < 2; ++i) {
        s.UpdateActingSeat();
        int reason;
        const SpadesSeat& seat = s.seats[s.actingSeat];
        for (int c = 0; c < seat.count; ++c) {
            if (s.IsLegalPlay(s.actingSeat, seat.hand[c], &reason)) {
                s.ApplyPlay(seat.hand[c]);
                // The break is needed because seat is a live reference: ApplyPlay has just taken a
                // card out of the hand this loop walks.
                break;
            }
        }
    }
    // With cards from seats 1 and 2 on the table, this hands the turn to seat 3, which the tests
    // below count on as the acting seat.
    s.UpdateActingSeat();
    // Set by hand to give values one unsigned byte can't hold: a negative score for seat 0's team
    // and one above 255 for seat 3's.
    s.seats[0].score = -42;
    s.seats[0].bags = 3;
    s.seats[3].score = 310;
    s.seats[3].bags = 7;
    s.seats[1].voidShown[HEARTS] = 1;
    return s;
}

// Filled with 0xEE rather than zero, so a byte WriteRecord leaves alone can be told from one it
// sets to 0.
struct Record {
    uint8_t bytes[kRecordSize];
    Record() { std::memset(bytes, 0xEE, sizeof bytes); }
};

// Without a move the record is a plain snapshot: byte 13, the move type, and the 52 move bytes
// after it are 0.
Record Written(const SpadesState& s, const SpadesMove* move = nullptr) {
    Record r;
    WriteRecord(s, kNoNetworkReplacement, move, r.bytes);
    return r;
}

}  // namespace

// Pins the layout by literal offsets: header 0..11, move 12..65, game fields 66..75, then four
// seats of 30 bytes from 76, which ends at 76 + 4 * 30 = 196. A field that moves in WriteRecord
// fails here even if ReadRecord moves with it.
TEST(SpadesRecord, BytesByOffset) {
    SpadesState s = MidTrick();
    s.handNumber = 3;
    Record r = Written(s);
    const uint8_t* b = r.bytes;
    EXPECT_EQ(b[0], 0xEE) << "the session header is left alone";
    EXPECT_EQ(b[11], 0xEE);
    EXPECT_EQ(b[12], 255);
    EXPECT_EQ(b[13], 0) << "a snapshot carries no move";
    for (int i = 14; i < 66; ++i)
        EXPECT_EQ(b[i], 0);
    EXPECT_EQ(b[66], 0) << "dealer";
    EXPECT_EQ(b[67], 1) << "leader";
    EXPECT_EQ(b[68], 1);
    EXPECT_EQ(b[69], 0);
    EXPECT_EQ(b[70], 3);
    EXPECT_EQ(b[71], 0);
    EXPECT_EQ(b[72], 1) << "trick number";
    EXPECT_EQ(b[73], 0xFF) << "deck top -1";
    EXPECT_EQ(b[74], 1) << "a person has bid";
    EXPECT_EQ(b[75], 0);

    // Within a seat: 0 position, 1 kind, 2 bid, 3 tricks, 4 bags, 5 double nil, 6 and 7 score, 8
    // trick card, 12..24 hand, 26..29 voids by suit.
    const uint8_t* south = b + 76;
    EXPECT_EQ(south[0], 0);
    EXPECT_EQ(south[1], 0);
    EXPECT_EQ(south[2], 4);
    EXPECT_EQ(south[3], 0);
    EXPECT_EQ(south[4], 3);
    EXPECT_EQ(south[5], 0);
    // Scores are 16 bits, low byte first, in two's complement: -42 is 0xFFD6, so 0xD6 here and
    // 0xFF in the next byte.
    EXPECT_EQ(south[6], static_cast<uint8_t>(-42));
    EXPECT_EQ(south[7], 0xFF);
    EXPECT_EQ(south[8], 0);
    EXPECT_EQ(south[10], 0);
    for (int c = 0; c < 13; ++c)
        EXPECT_EQ(south[12 + c], s.seats[0].hand[c]) << c;
    EXPECT_EQ(south[25], 0);

    const uint8_t* west = b + 106;
    EXPECT_EQ(west[0], 1);
    EXPECT_EQ(west[1], 3);
    EXPECT_EQ(west[2], 3);
    // West led the trick, so its card has left the hand for byte 8 and the hand's last slot, 12 +
    // 12 = 24, is empty.
    EXPECT_EQ(west[8], s.seats[1].trickCard);
    EXPECT_NE(west[8], 0);
    EXPECT_EQ(west[24], 0) << "a hand of 12 ends with a zero";
    EXPECT_EQ(west[28], 1) << "void in hearts";
    EXPECT_EQ(west[26], 0);

    const uint8_t* north = b + 136;
    // A double nil is stored as bid 0 plus a flag. The value 100 is used for the bid move, not in
    // the seat's bid byte.
    EXPECT_EQ(north[2], 0);
    EXPECT_EQ(north[5], 1) << "double nil travels in byte 5";

    const uint8_t* east = b + 166;
    EXPECT_EQ(east[0], 3);
    // 310 = 256 + 54, so the low byte is 54 and the high byte 1.
    EXPECT_EQ(east[6], 310 & 255);
    EXPECT_EQ(east[7], 310 >> 8);
    EXPECT_EQ(east[4], 7);
    EXPECT_EQ(east[8], 0);

    // The hand number travels as its low byte and stops at 127.
    s.handNumber = 200;
    Record big = Written(s);
    EXPECT_EQ(big.bytes[70], 127);
    EXPECT_EQ(big.bytes[71], 0);
}

// Writes, reads and writes again. The second record must match the first byte for byte, which also
// covers fields without a check of their own here, such as the void flags.
TEST(SpadesRecord, ReadsBackWhatItWrote) {
    SpadesState s = MidTrick();
    Record r = Written(s);
    SpadesState t;   // a fresh table with the deck as built
    char why[96] = "";
    ASSERT_TRUE(ReadRecord(r.bytes, false, &t, why)) << why;
    EXPECT_EQ(t.dealer, s.dealer);
    EXPECT_EQ(t.leader, s.leader);
    EXPECT_EQ(t.trickNumber, 1);
    EXPECT_EQ(t.deckTop, -1);
    // Follows from the leader and the table: seat 1 led, seats 1 and 2 have trick cards, so seat 3
    // is next.
    EXPECT_EQ(t.actingSeat, 3);
    EXPECT_EQ(t.seats[2].doubleNil, 1);
    EXPECT_EQ(t.seats[2].bid, 0);
    EXPECT_EQ(t.TeamScore(0), -42);
    EXPECT_EQ(t.TeamBags(1), 7);
    EXPECT_EQ(t.playedCount, 0) << "trick 1: nothing collected";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.seats[i].count, s.seats[i].count);
        // Compares all 13 slots, so the empty ones behind a shorter hand must match too.
        EXPECT_EQ(std::memcmp(t.seats[i].hand, s.seats[i].hand, 13), 0);
        EXPECT_EQ(t.seats[i].trickCard, s.seats[i].trickCard);
    }
    Record again = Written(t);
    EXPECT_TRUE(RecordsEqual(r.bytes, again.bytes));
    // RecordsEqual ignores some bytes, the double nil flag among them, so the raw comparison is
    // needed as well. It starts at 12 because the header isn't WriteRecord's to fill.
    EXPECT_EQ(std::memcmp(r.bytes + 12, again.bytes + 12, kRecordSize - 12), 0);
}

// The record has no field for the played pile. The reader has to work it out from the cards that
// are in no hand and not on the table, so the order of play is lost and deck order takes its
// place.
TEST(SpadesRecord, PlayedCardsAreRebuiltInDeckOrder) {
    SpadesState s = MidTrick();
    // Finish trick 1 so that four cards lie in the played pile.
    for (int i = 0; i < 2; ++i) {
        int reason;
        const SpadesSeat& seat = s.seats[s.actingSeat];
        for (int c = 0; c < seat.count; ++c)
            if (s.IsLegalPlay(s.actingSeat, seat.hand[c], &reason) && s.ApplyPlay(seat.hand[c]))
                break;
        // Moves the turn on from seat 3 to seat 0, so the second pass reads the right hand.
        s.UpdateActingSeat();
    }
    // After these steps the four cards are in the pile, the table is empty and trick 2 has begun,
    // so the record has cards the reader must place in the pile.
    s.EndTrick();
    s.CollectTrick();
    s.UpdateActingSeat();
    Record r = Written(s);
    SpadesState t;
    char why[96] = "";
    ASSERT_TRUE(ReadRecord(r.bytes, false, &t, why)) << why;
    ASSERT_EQ(t.playedCount, 4);
    for (int i = 1; i < 4; ++i) {
        // a and b are the deck positions of two neighbours in the pile. A strict a < b for each
        // pair also rules out the same card appearing twice.
        int a = 0, b = 0;
        while (t.deck[a] != t.played[i - 1])
            ++a;
        while (t.deck[b] != t.played[i])
            ++b;
        EXPECT_LT(a, b);
    }
    EXPECT_EQ(t.trickNumber, 2);
}

// Each case spoils one rule in a record that is otherwise valid, so a refusal can be put down to
// that rule. A new check in ReadRecord needs a case here.
TEST(SpadesRecord, DamagedRecordsAreRefused) {
    const SpadesState good = MidTrick();
    const Record base = Written(good);
    struct Case {
        const char* what;
        std::function<void(uint8_t*)> damage;
    };
    // Offsets read as 76 + 30 * seat + field, so 76 + 30 + 11 is West's byte 11. The score cases
    // change the high byte and keep the low 0xD6: 0x7FD6 is 32726 and 0x80D6 is -32554.
    const Case cases[] = {
        {"dealer 4", [](uint8_t* b) { b[66] = 4; }},
        {"leader -1", [](uint8_t* b) { b[67] = 0xFF; }},
        {"hand 0", [](uint8_t* b) { b[70] = 0; }},
        {"hand with its high byte set", [](uint8_t* b) { b[71] = 1; }},
        {"spare game field 2", [](uint8_t* b) { b[68] = 2; }},
        {"spare game field with its high byte set", [](uint8_t* b) { b[69] = 1; }},
        {"spare seat field", [](uint8_t* b) { b[76 + 30 + 11] = 1; }},
        {"a score beyond any game", [](uint8_t* b) { b[76 + 7] = 0x7F; }},
        {"a score far below any game", [](uint8_t* b) { b[76 + 7] = 0x80; }},
        {"trick 14", [](uint8_t* b) { b[72] = 14; }},
        {"dealing during play", [](uint8_t* b) { b[73] = 3; }},
        {"byte 74 is 2", [](uint8_t* b) { b[74] = 2; }},
        {"position twice", [](uint8_t* b) { b[76 + 30] = 0; }},
        {"kind 9", [](uint8_t* b) { b[76 + 31] = 9; }},
        {"the person's seat run by the computer", [](uint8_t* b) { b[76 + 1] = 3; }},
        {"bid 14", [](uint8_t* b) { b[76 + 2] = 14; }},
        {"double nil with a bid of 4", [](uint8_t* b) { b[76 + 5] = 1; }},
        {"tricks -1", [](uint8_t* b) { b[76 + 3] = 0xFF; }},
        {"bags 10", [](uint8_t* b) { b[76 + 4] = 10; }},
        {"no card code", [](uint8_t* b) { b[76 + 12] = 0x1F; }},
        {"a card twice", [](uint8_t* b) { b[76 + 13] = b[76 + 12]; }},
        {"a card in two hands", [](uint8_t* b) { b[106 + 12] = b[76 + 12]; }},
        {"a hand out of order", [](uint8_t* b) { std::swap(b[76 + 12], b[76 + 13]); }},
        {"a gap in a hand", [](uint8_t* b) { b[76 + 15] = 0; }},
        {"a missing card", [](uint8_t* b) { b[76 + 24] = 0; }},
        {"a trick card also in a hand", [](uint8_t* b) { b[106 + 8] = b[76 + 12]; }},
        {"a gap in the trick on the table", [](uint8_t* b) {
             // North takes its card back and East plays its last one.
             uint8_t* north = b + 136;
             // North holds 12 cards, so its last slot is free for the card it takes back. Sorting
             // then restores the hand's order, which would otherwise be a fault of its own.
             north[12 + 12] = north[8];
             north[8] = 0;
             std::sort(north + 12, north + 25);
             // All 52 cards are still present once each. What is wrong is the order on the table:
             // West and East have played while North, between them, has not.
             uint8_t* east = b + 166;
             east[8] = east[12 + 12];
             east[12 + 12] = 0;
         }},
        {"a void byte of 2", [](uint8_t* b) { b[76 + 27] = 2; }},
        {"a trick taken in trick 1", [](uint8_t* b) { b[76 + 3] = 1; }},
        {"an unknown move", [](uint8_t* b) { b[13] = 'Z'; }},
        {"a seating move without a network", [](uint8_t* b) { b[13] = 'F'; }},
        {"a bid during play", [](uint8_t* b) {
             // A bid of 3 is a good value in itself. It is refused because all four seats have bid
             // and play has begun.
             b[13] = 'H';
             b[14] = 3;
         }},
        {"a play of a card East doesn't hold", [](uint8_t* b) {
             // East is to play, but the card comes from South's hand.
             b[13] = 'I';
             b[14] = b[76 + 12];
         }},
        {"a deal during play", [](uint8_t* b) { b[13] = 'G'; }},
    };
    for (const Case& c : cases) {
        Record r = base;
        c.damage(r.bytes);
        SpadesState t;
        // The record says hand 1, so 77 survives only if ReadRecord leaves the target alone until
        // every check has passed.
        t.handNumber = 77;
        char why[96] = "";
        EXPECT_FALSE(ReadRecord(r.bytes, false, &t, why)) << c.what;
        EXPECT_NE(why[0], 0) << c.what;
        EXPECT_EQ(t.handNumber, 77) << c.what << ": a refused record changes nothing";
    }
}

TEST(SpadesRecord, MovesInARecordAreCheckedAgainstItsState) {
    SpadesState s = MidTrick();
    // East (seat 3) is to play: a legal card is accepted, an illegal one not.
    const SpadesSeat& east = s.seats[3];
    int lead = s.LeadSuit();
    // 0 is no card code, so it stands for "none found". The loop keeps the last legal and the last
    // illegal card of the hand.
    uint8_t legal = 0, illegal = 0;
    for (int c = 0; c < east.count; ++c) {
        int reason;
        (s.IsLegalPlay(3, east.hand[c], &reason) ? legal : illegal) = east.hand[c];
    }
    ASSERT_NE(legal, 0);
    SpadesMove play = SpadesMove::Of(MOVE_PLAY, legal);
    Record r = Written(s, &play);
    SpadesState t;
    char why[96] = "";
    EXPECT_TRUE(ReadRecord(r.bytes, false, &t, why)) << why;
    // Runs when the deal gives East both a card of the lead suit and a card it may not play.
    if (illegal && east.CountSuit(lead)) {
        SpadesMove bad = SpadesMove::Of(MOVE_PLAY, illegal);
        Record rb = Written(s, &bad);
        EXPECT_FALSE(ReadRecord(rb.bytes, false, &t, why));
    }
    // A play uses data[0] alone. The card is still legal here, so the stray byte is the sole
    // reason to refuse.
    play.data[5] = 1;
    Record junk = Written(s, &play);
    EXPECT_FALSE(ReadRecord(junk.bytes, false, &t, why)) << "unused move bytes must be 0";

    // Before the deal: a deal must be a permutation of the 52 cards.
    SpadesState before;
    for (int i = 0; i < 4; ++i)
        before.seats[i].kind = i == 0 ? 0 : 3;
    SpadesMove deal;
    deal.type = MOVE_DEAL;
    std::memcpy(deal.data, before.deck, 52);
    Record d = Written(before, &deal);
    EXPECT_TRUE(ReadRecord(d.bytes, false, &t, why)) << why;
    // Copying one slot over its neighbour leaves 52 valid codes with one card twice and another
    // missing, so checking each code by itself would not catch it.
    deal.data[7] = deal.data[8];
    Record dd = Written(before, &deal);
    EXPECT_FALSE(ReadRecord(dd.bytes, false, &t, why));

    // Bids: 0..13 and 100.
    SpadesState bidding;
    for (int i = 0; i < 4; ++i)
        bidding.seats[i].kind = i == 0 ? 0 : 3;
    bidding.NewGame();
    bidding.BeginHand();
    bidding.ApplyDeal(bidding.deck);
    uint8_t code;
    while (bidding.DealNext(&code) >= 0) {
    }
    // Values on both sides of each limit: 0, 1, 13 and 100 pass, while 14, 99, 101 and 255 fail.
    // IsBidValue supplies the expected answer, so reader and rule must agree.
    for (int value : {0, 1, 13, 100, 14, 99, 101, 255}) {
        SpadesMove bid = SpadesMove::Of(MOVE_BID, static_cast<uint8_t>(value));
        Record rb = Written(bidding, &bid);
        EXPECT_EQ(ReadRecord(rb.bytes, false, &t, why), IsBidValue(value)) << value;
    }
}

// In a network game the seating comes before the first deal: the player to
// act can't seat the table again during the game.
TEST(SpadesRecord, TheSeatingMoveComesBeforeTheFirstDeal) {
    SpadesState fresh;
    fresh.NewGame();
    fresh.BeginHand();
    SpadesMove seed = SpadesMove::Of(MOVE_SEED, 100);
    seed.data[1] = 100;
    seed.data[2] = 4;
    seed.data[3] = 5;
    // Bytes 4..7 get the kinds 0, 0, 3, 3, two persons and two computer players, and bytes 8..11
    // the numbers 0 to 3. Byte 12 is the one DescribeMove prints as the seed.
    for (int i = 0; i < 4; ++i) {
        seed.data[4 + i] = static_cast<uint8_t>(i < 2 ? 0 : 3);
        seed.data[8 + i] = static_cast<uint8_t>(i);
    }
    seed.data[12] = 6;
    // Differs from fresh in the hand number alone, so the refusal comes from the first hand being
    // over.
    SpadesState later = fresh;
    later.handNumber = 2;
    char why[96] = "";
    EXPECT_TRUE(CheckMove(fresh, seed, true, why)) << why;
    EXPECT_FALSE(CheckMove(later, seed, true, why));
    EXPECT_FALSE(CheckMove(MidTrick(), seed, true, why));
}

// Shows which differences RecordsEqual overlooks and which it reports.
TEST(SpadesRecord, Comparing) {
    SpadesState s = MidTrick();
    Record a = Written(s);
    Record b = a;
    b.bytes[74] ^= 1;   // not compared
    b.bytes[13] = 'I';  // nor the move
    // The double nil flag is ignored too, so equal records may still disagree about a nil bid.
    b.bytes[76 + 5] = 1;
    b.bytes[0] = 9;
    EXPECT_TRUE(RecordsEqual(a.bytes, b.bytes));
    // Each offset is changed alone, and flipping a bit with ^= changes the byte whatever it held.
    // The last offset, 166 + 29 = 195, is the end of the record.
    for (int offset : {12, 66, 67, 68, 69, 70, 71, 72, 73, 76, 80, 82, 83, 84, 86, 87, 88, 100, 102, 105, 166 + 29}) {
        Record c = a;
        c.bytes[offset] ^= 0x10;
        EXPECT_FALSE(RecordsEqual(a.bytes, c.bytes)) << offset;
    }
    // The same cards in another order differ.
    Record d = a;
    std::swap(d.bytes[76 + 12], d.bytes[76 + 13]);
    EXPECT_FALSE(RecordsEqual(a.bytes, d.bytes));
}

// A bid or play move holds no seat, so the name in the text comes from the state's acting seat. A
// type it doesn't know gives an empty string.
TEST(SpadesRecord, DescribingMoves) {
    SpadesState s = MidTrick();   // East acts
    char text[128];
    struct {
        SpadesMove move;
        const char* text;
    } cases[] = {
        {SpadesMove(), "NONE"},
        {SpadesMove::Of(MOVE_BID, 7), "BID: EAST: 7"},
        {SpadesMove::Of(MOVE_BID, 100), "BID: EAST: 100"},
        {SpadesMove::Of(MOVE_PLAY, CardCode(12, HEARTS)), "PLAY: EAST: QH"},
        {SpadesMove::Of(MOVE_PLAY, CardCode(10, SPADES)), "PLAY: EAST: 10S"},
        {SpadesMove::Of('Q', 1), ""},
    };
    for (auto& c : cases) {
        DescribeMove(c.move, s, text, sizeof text);
        EXPECT_STREQ(text, c.text);
    }
    SpadesMove deal;
    deal.type = MOVE_DEAL;
    std::memcpy(deal.data, s.deck, 52);
    DescribeMove(deal, s, text, sizeof text);
    // A deal is described by the raw codes of its first four cards, not by their names. The built
    // deck starts at 78 and counts down.
    EXPECT_STREQ(text, "DEAL: card1 = 78, card2 = 77, card3 = 76, card4 = 75");
    SpadesMove seed;
    seed.type = MOVE_SEED;
    seed.data[12] = 5;
    DescribeMove(seed, s, text, sizeof text);
    EXPECT_STREQ(text, "SEEDAI: seed = 5");
}
