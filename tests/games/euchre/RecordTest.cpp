// The Euchre records: moves in the 164-byte state record, the snapshot
// written and read back, its checks, the saved game's block, the
// comparison of two records and the moves a game accepts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "EuchreCards.h"
#include "games/euchre/EuchreAI.h"
#include "games/euchre/EuchreRecord.h"
#include "platform/Random.h"

using namespace euchre;
using namespace euchre_test;

namespace {

// These are seat indices, not table positions. The snapshot offsets below are built from them:
// five hand slots a seat from byte 25, so West's begin at 30 and North's at 35.
constexpr int kWest = 1, kNorth = 2;

// A hand of four computer seats shuffled with the seed, played by the
// computer player up to the given number of cards after the bidding
// (-1: stop in the bidding, the first bidder to act).
EuchreState HandInPlay(int seed, int cards, EuchreAI* aiOut = nullptr) {
    // One generator feeds the shuffle and the dealer draw, the other the computer player's
    // choices. The coins are static but reseeded at every call, so a hand doesn't carry on from
    // the sequence the previous call left behind. An AI passed in aiOut keeps its own generator
    // and ignores these coins.
    Random deck;
    deck.Seed(seed);
    static Random coins;
    coins.Seed(seed + 1);
    EuchreAI local(&coins);
    EuchreAI& ai = aiOut ? *aiOut : local;
    // The deck generator isn't reseeded between attempts, so each retry shuffles from where the
    // last one stopped and gets another deal. Fifty is the bound that keeps an unlucky seed from
    // looping on.
    for (int attempt = 0; attempt < 50; ++attempt) {
        EuchreState s;
        for (EuchreSeat& seat : s.seats)
            seat.computer = 1;
        // BeginHand reads newGame to start the points from zero. The flag is cleared straight
        // after, so that the table looks like one with a game under way.
        s.newGame = 1;
        s.BeginHand();
        s.newGame = 0;
        ai.BuildStrengthTable();
        s.Shuffle(deck);
        s.ChooseDealer(static_cast<int>(deck.Below(4)));
        // Dealing starts at the seat after the dealer and runs until the state itself reports the
        // deal complete; the loop doesn't count cards.
        for (int seat = EuchreState::NextDealSeat(s.dealer); !s.dealComplete; seat = EuchreState::NextDealSeat(seat))
            s.DealTo(seat);
        s.TurnUpCard();
        // The argument -1 means the seat after the current one, here the first bidder, to the
        // dealer's left.
        s.SetCurrentPlayer(-1);
        // This return comes before any bid, so a bidding table is the first attempt's deal and is
        // never rejected as a lone or thrown-in hand.
        if (cards < 0)
            return s;
        BidOutcome outcome;
        // ProcessBid works from s.bid and s.alone, so both must be stored before the call. It
        // leaves the move to the next bidder to the caller, which is why SetCurrentPlayer follows
        // when nobody has settled the trump.
        do {
            int alone = 0;
            s.bid = ai.ChooseBid(s, &alone);
            s.alone = alone;
            outcome = s.ProcessBid();
            if (outcome == BID_NEXT_BIDDER)
                s.SetCurrentPlayer(-1);
        } while (outcome == BID_NEXT_BIDDER);
        // Lone hands are dropped as well as thrown-in ones. The tests that count cards rely on
        // four-card tricks: with 6 cards played, one trick is complete and two cards lie on the
        // table.
        if (outcome == BID_THROWN_IN || s.alone)
            continue;
        // The dealer holds six cards between the pick-up and the discard, and must be back to five
        // before play starts. ChooseDiscard returns an index into the hand, not a card.
        if (outcome == BID_PICK_UP) {
            s.PickUpCard();
            uint8_t card = s.seats[s.dealer].hand[ai.ChooseDiscard(s)];
            s.Discard(card);
        }
        s.StartPlay();
        ai.StartPlay(s);
        // The seat is read before the card is played, since AddToTrick needs to know who played
        // it. CompleteTrick must credit a full trick before NextTrick moves on to the winner's
        // lead; on an unfinished trick NextTrick just passes the turn. Callers must ask for no
        // more than the 20 cards of a hand.
        for (int i = 0; i < cards; ++i) {
            int seat = s.current;
            uint8_t card = ai.ChoosePlay(s);
            s.PlayCard(card);
            s.AddToTrick(card, seat);
            if (s.trick.IsFull())
                s.CompleteTrick();
            s.NextTrick();
        }
        return s;
    }
    // A default table comes back when all fifty attempts were thrown in or played alone.
    return EuchreState();
}

// Byte 12 holds the replaced seat, or 255 for none. Byte 13 is the move's type as a character, 105
// being 'i', and its data follows from byte 14: the suit (hearts is 3), then the alone flag.
TEST(EuchreRecord, ChoosingHeartsAloneWritesItsMoveAtByteThirteen) {
    EuchreState s;
    uint8_t record[kRecordSize] = {};
    EuchreMove move = EuchreMove::Of(MOVE_CHOOSETRUMP, HEARTS, 1);
    WriteRecord(s, -1, kNoReplacement, &move, record);
    EXPECT_EQ(record[13], 105);
    EXPECT_EQ(record[14], 3);
    EXPECT_EQ(record[15], 1);
    EXPECT_EQ(record[12], 255);
    // A pass is the signed byte -1.
    move = EuchreMove::Of(MOVE_CHOOSETRUMP, static_cast<uint8_t>(kPass), 0);
    WriteRecord(s, -1, 3, &move, record);
    EXPECT_EQ(record[14], 255);
    EXPECT_EQ(record[12], 3);
    // RecordMove reads the same move back out of the record, so the type must survive as the
    // character written.
    EXPECT_EQ(RecordMove(record).type, 'i');
}

// The offsets are a fixed layout, so they are spelled out here as numbers and not taken from the
// writer. Changing one breaks records already written. After six cards one trick of four is in the
// played list and two cards are in the trick, so byte 77 and byte 96 are the first empty entries.
TEST(EuchreRecord, TheSnapshotLaysOutTheTableAtItsOffsets) {
    EuchreState s = HandInPlay(7, 6);
    s.sortMode = 2;
    s.stickTheDealer = 1;
    uint8_t record[kRecordSize] = {};
    WriteRecord(s, 2, kNoReplacement, nullptr, record);
    const uint8_t* snap = record + kRecordSnapshot;
    EXPECT_EQ(0, std::memcmp(snap, s.deck, kDeckSize));
    // Hands are packed from the left and the rest of the five slots is filled with 255. A seat
    // that has played to both tricks holds three cards, so its last two slots are 255.
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(snap[25 + 5 * seat + i], i < s.seats[seat].count ? s.seats[seat].hand[i] : 255);
        EXPECT_EQ(snap[45 + seat], s.seats[seat].tricks);
    }
    EXPECT_EQ(snap[73], s.played[0]);
    EXPECT_EQ(snap[73 + 4], 255);   // one trick played
    EXPECT_EQ(snap[94], s.trick.cards[0]);
    EXPECT_EQ(snap[95], s.trick.cards[1]);
    EXPECT_EQ(snap[96], 255);
    EXPECT_EQ(snap[106], 1);
    // Trump is stored as a signed byte, so that no trump can be told from suit 0.
    EXPECT_EQ(static_cast<int8_t>(snap[111]), s.Trump());
    EXPECT_EQ(snap[114], 4);
    EXPECT_EQ(snap[115], 2);
    EXPECT_EQ(snap[116], s.current);
    EXPECT_EQ(snap[117], s.maker);
    EXPECT_EQ(snap[118], s.dealer);
    EXPECT_EQ(snap[119], s.rightBower);
    EXPECT_EQ(snap[121], s.upCard);
    EXPECT_EQ(snap[123], 0);
    // The sort order and the stick-the-dealer flag are not part of the snapshot. They take the
    // last two bytes of the 164-byte record, right behind it.
    EXPECT_EQ(record[162], 2);
    EXPECT_EQ(record[163], 1);
}

// The counts pick out different stages: bidding, play before the first card, three cards in the
// first trick, and one card after two and after four full tricks (9 = 8 + 1, 17 = 16 + 1). The
// void set by hand makes sure at least one such flag has to make the trip.
TEST(EuchreRecord, ASnapshotReadsBackToTheSameBytes) {
    for (int cards : {-1, 0, 3, 9, 17}) {
        EuchreState s = HandInPlay(11 + cards, cards);
        s.seats[kWest].SetVoid(HEARTS);
        uint8_t a[kSnapshotSize], b[kSnapshotSize];
        PackSnapshot(s, 1, a);
        EuchreState r;
        int discardSuit = -1;
        char why[96] = "";
        ASSERT_TRUE(ReadSnapshot(a, &r, &discardSuit, why)) << cards << " " << why;
        EXPECT_EQ(discardSuit, 1);
        // Packing the state just read and comparing bytes covers every field the snapshot carries
        // without listing them. What the reader works out for itself, such as the trick's count
        // and seats, needs the separate checks below.
        PackSnapshot(r, discardSuit, b);
        EXPECT_EQ(0, std::memcmp(a, b, kSnapshotSize)) << cards;
        EXPECT_EQ(r.trick.count, s.trick.count);
        // The trick's cards lie before current, counter-clockwise.
        for (int i = 0; i < s.trick.count; ++i)
            EXPECT_EQ(r.trick.seats[i], s.trick.seats[i]) << cards;
    }
}

// A hand has five slots in the snapshot, but a dealer who has picked up holds six cards until the
// discard. The writer leaves the turned card out of the slots, and the reader has to put it back
// from the rest of the table.
TEST(EuchreRecord, ADealerOfSixCardsGetsTheTurnedCardBack) {
    EuchreState s;
    s.newGame = 1;
    s.BeginHand();
    s.dealer = kWest;
    for (int seat = 2; !s.dealComplete; seat = (seat + 1) & 3)
        s.DealTo(seat);
    s.TurnUpCard();
    // North, the seat after the dealer, orders the card up. ProcessBid makes West the one to act,
    // and PickUpCard then gives West the sixth card.
    s.current = kNorth;
    s.bid = kTakeItUp;
    s.ProcessBid();
    s.PickUpCard();
    ASSERT_EQ(s.seats[kWest].count, 6);
    uint8_t snap[kSnapshotSize];
    PackSnapshot(s, -1, snap);
    for (int i = 0; i < 5; ++i)
        EXPECT_NE(snap[25 + 5 * kWest + i], s.upCard);
    EuchreState r;
    char why[96] = "";
    ASSERT_TRUE(ReadSnapshot(snap, &r, nullptr, why)) << why;
    EXPECT_EQ(r.seats[kWest].count, 6);
    EXPECT_TRUE(r.seats[kWest].Holds(s.upCard));
}

// Each entry spoils one byte of a good snapshot, so a refusal can be traced to that byte. A
// refused read must also leave the caller's state as it was, because the caller goes on using it.
TEST(EuchreRecord, ADamagedSnapshotIsRefusedAndChangesNothing) {
    EuchreState s = HandInPlay(5, 5);
    uint8_t good[kSnapshotSize];
    PackSnapshot(s, -1, good);
    struct Damage {
        const char* what;
        int offset;
        int value;
    };
    // Several values are just past their limit: 0x18 is the eight of clubs where the lowest rank
    // is nine, and 6 points are one above a target of 5. Others are valid alone but clash with the
    // rest, such as three tricks for seat 0 when one has been played, or 255 in its second slot
    // with a card still in the third.
    const Damage damages[] = {
        {"a code twice", 1, -1},   // byte 1 takes byte 0's code
        {"a code outside the deck", 0, 0x18},
        {"a card position past the deck", 25, 30},
        {"a hand with a hole", 26, 255},
        {"the marked card past the deck", 24, 40},
        {"tricks that don't add up", 45, 3},
        {"points above the target", 53, 6},
        {"a void flag of 2", 60, 2},
        {"round 0", 103, 0},
        {"a bid of 5", 104, 5},
        {"the reserved trick byte", 105, 1},
        {"led suit 4", 107, 4},
        {"trick size 2", 114, 2},
        {"discard suit 4", 115, 4},
        {"current seat 4", 116, 4},
        {"the maker gone while trump stands", 117, 255},
        {"the wrong right bower", 119, 0},
        {"target choice 3", 123, 3},
    };
    for (const Damage& d : damages) {
        uint8_t bad[kSnapshotSize];
        std::memcpy(bad, good, sizeof bad);
        // The value -1 is a marker and is not stored: it copies the first deck code over another
        // one, so that a card appears twice in the deck.
        bad[d.offset] = d.value < 0 ? bad[0] : static_cast<uint8_t>(d.value);
        if (std::string(d.what) == "a card position past the deck")
            bad[25] = 30;
        EuchreState r;
        // No target choice gives 9 (they give 5, 7 and 10), so finding it afterwards shows that
        // the failed read didn't write to r.
        r.target = 9;
        char why[96] = "";
        EXPECT_FALSE(ReadSnapshot(bad, &r, nullptr, why)) << d.what;
        EXPECT_EQ(r.target, 9) << d.what;
    }
    // A card in two places.
    uint8_t twice[kSnapshotSize];
    std::memcpy(twice, good, sizeof twice);
    // North's first slot now repeats seat 0's first card. Both positions are valid by themselves,
    // so the reader must compare the hands with one another. The call also passes null for both
    // optional outputs.
    twice[25 + 5 * kNorth] = twice[25];
    EuchreState r;
    EXPECT_FALSE(ReadSnapshot(twice, &r, nullptr, nullptr));
}

// The first hand in play (six cards after the bidding) of the seeds from 1
// whose dealer picked the turned card up, or whose trump was named with
// the turned card left on the deck, and whose right bower is still held.
EuchreState FirstHandInPlay(bool pickedUp) {
    // The right bower must still be in a hand because one case below overwrites its slot. s.bid
    // still holds the bid that settled the trump, since nothing after the bidding changes it here,
    // and so tells a pick-up from a named suit.
    for (int seed = 1; seed < 500; ++seed) {
        EuchreState s = HandInPlay(seed, 6);
        bool held = false;
        for (const EuchreSeat& seat : s.seats)
            held = held || seat.Holds(s.rightBower);
        if (s.Trump() >= 0 && (s.bid == kTakeItUp) == pickedUp && held)
            return s;
    }
    return EuchreState();
}

TEST(EuchreRecord, EveryCardOfTheDeckIsInExactlyOnePlace) {
    // The kitty is deck positions 0..2, the turned card position 3; the
    // twenty dealt cards are 4..23.
    EuchreState pickedUp = FirstHandInPlay(true);
    EuchreState turnedDown = FirstHandInPlay(false);
    // These two checks also catch a search that found no fitting seed, before the cases below are
    // built from its table.
    ASSERT_NE(pickedUp.dealerDiscard, kNoCard);
    ASSERT_EQ(turnedDown.dealerDiscard, kNoCard);
    EuchreState bidding = HandInPlay(21, -1);
    // This gives the snapshot offset of the card's slot, for example 25 + 5 * 2 + 1 = 36 for
    // North's second card, or -1 when no hand holds it.
    auto seatHolding = [](const EuchreState& s, uint8_t card) {
        for (int seat = 0; seat < kSeats; ++seat)
            for (int i = 0; i < s.seats[seat].count; ++i)
                if (s.seats[seat].hand[i] == card)
                    return 25 + 5 * seat + i;
        return -1;
    };
    // Position 3 is passed in by the cases so that the slot they overwrite is not the turned
    // card's own.
    auto handCardOtherThan = [](const EuchreState& s, uint8_t card) {
        for (int seat = 0; seat < kSeats; ++seat)
            for (int i = 0; i < s.seats[seat].count; ++i)
                if (s.seats[seat].hand[i] != card)
                    return 25 + 5 * seat + i;
        return -1;
    };
    struct Damage {
        const char* what;
        const EuchreState* state;
        int offset;   // a byte of the snapshot
        uint8_t value;
    };
    // Every value put in is a deck position that exists, so a range check lets it through. What
    // must fail is the count of places: the card written turns up where it can't be, and the one
    // it replaces is gone.
    const Damage damages[] = {
        {"a kitty card in place of the right bower", &turnedDown, seatHolding(turnedDown, turnedDown.rightBower), 0},
        {"a kitty card in place of a hand card", &pickedUp, handCardOtherThan(pickedUp, 3), 2},
        {"a kitty card among the played cards", &pickedUp, 73, 1},
        {"a kitty card in the trick", &turnedDown, 94, 0},
        {"the turned-down card in a hand", &turnedDown, handCardOtherThan(turnedDown, 3), 3},
        {"the laid-away card back in a hand", &pickedUp, handCardOtherThan(pickedUp, 3), pickedUp.dealerDiscard},
        {"a kitty card laid away", &pickedUp, 122, 1},
        {"the turned card off its place", &turnedDown, 121, 0},
        {"a kitty card in a hand while bidding", &bidding, 25, 0},
        {"the turned card in a hand while bidding", &bidding, 30, 3},
    };
    for (const Damage& d : damages) {
        // An offset of -1 means the lookup found no slot. It has to stop here, before it is used
        // as an index.
        ASSERT_GE(d.offset, 0) << d.what;
        uint8_t block[kSaveSize];
        PackSaveBlock(*d.state, -1, block);
        char why[96] = "";
        // A hand in its bidding is refused as a saved game even when undamaged, so CheckSaveBlock
        // is asked about the hands in play and ReadSnapshot about all of them. The block begins
        // with the snapshot, so it can be read directly.
        bool inPlay = d.state != &bidding;
        if (inPlay) {
            ASSERT_TRUE(CheckSaveBlock(block, why)) << d.what << ": " << why;
        }
        EuchreState r;
        // The untouched block must read first, and the new byte must differ from the old one.
        // Without both checks a refusal could have another cause, or the damage could be no
        // damage.
        ASSERT_TRUE(ReadSnapshot(block, &r, nullptr, why)) << d.what << ": " << why;
        ASSERT_NE(block[d.offset], d.value) << d.what;
        block[d.offset] = d.value;
        if (inPlay) {
            EXPECT_FALSE(CheckSaveBlock(block, why)) << d.what;
        }
        r.target = 9;
        EXPECT_FALSE(ReadSnapshot(block, &r, nullptr, why)) << d.what;
        EXPECT_EQ(r.target, 9) << d.what;
    }
}

TEST(EuchreRecord, TheTableBeforeEveryMoveOfWholeGamesReadsBack) {
    // The tables a record carries: before the seeding and the deal, each
    // bid, the discard (the dealer holding six) and each card, lone hands
    // and hands thrown in among them.
    Random deck, coins;
    deck.Seed(31);
    coins.Seed(32);
    EuchreAI ai(&coins);
    int tables = 0, alone = 0, thrownIn = 0;
    // An ASSERT inside this lambda leaves the lambda alone, not the test. That is why the loops
    // below ask HasFatalFailure before they go on.
    auto readsBack = [&tables](const EuchreState& s, const char* when) {
        uint8_t a[kSnapshotSize], b[kSnapshotSize];
        PackSnapshot(s, -1, a);
        EuchreState r = s;
        char why[96] = "";
        ASSERT_TRUE(ReadSnapshot(a, &r, nullptr, why)) << when << ": " << why;
        PackSnapshot(r, -1, b);
        EXPECT_EQ(0, std::memcmp(a, b, kSnapshotSize)) << when;
        ++tables;
    };
    // Odd games stick the dealer and even ones don't, so both rules supply tables.
    for (int game = 0; game < 30 && !HasFatalFailure(); ++game) {
        EuchreState s;
        for (EuchreSeat& seat : s.seats)
            seat.computer = 1;
        s.newGame = 1;
        s.stickTheDealer = game % 2;
        for (int hand = 0; hand < 100 && !s.gameOver && !HasFatalFailure(); ++hand) {
            // newGame is cleared after the first hand has begun, so that later hands of the same
            // game keep their points and the game can reach its target.
            s.BeginHand();
            s.newGame = 0;
            readsBack(s, "the seeding");
            ai.BuildStrengthTable();
            s.Shuffle(deck);
            s.ChooseDealer(static_cast<int>(deck.Below(kSeats)));
            for (int seat = EuchreState::NextDealSeat(s.dealer); !s.dealComplete; seat = EuchreState::NextDealSeat(seat))
                s.DealTo(seat);
            s.TurnUpCard();
            s.SetCurrentPlayer(-1);
            BidOutcome outcome;
            do {
                readsBack(s, "a bid");
                int lone = 0;
                s.bid = ai.ChooseBid(s, &lone);
                s.alone = lone;
                outcome = s.ProcessBid();
                if (outcome == BID_NEXT_BIDDER)
                    s.SetCurrentPlayer(-1);
            } while (outcome == BID_NEXT_BIDDER);
            if (outcome == BID_THROWN_IN) {
                ++thrownIn;
                readsBack(s, "a hand thrown in");
                continue;
            }
            alone += s.alone;
            if (s.bid >= SPADES && s.bid <= HEARTS)
                ai.SetTrump(s.bid);
            ai.SetLeftBower(s.leftBower);
            // SetUpLoneHand is called for a lone hand even if nobody picks up, since it also sets
            // who acts next. It returns true when the dealer takes the turned card, and false when
            // the dealer is the partner sitting out.
            if (outcome == BID_PICK_UP || (outcome == BID_ALONE && s.SetUpLoneHand())) {
                readsBack(s, "the pick-up");
                s.PickUpCard();
                readsBack(s, "the discard");
                uint8_t card = s.seats[s.dealer].hand[ai.ChooseDiscard(s)];
                // The computer player is told of the discard, with its suit after the bowers are
                // counted, while the card is still in the dealer's hand.
                ai.SetDealerDiscard(card, s.EffectiveSuit(card));
                s.Discard(card);
            }
            s.StartPlay();
            ai.StartPlay(s);
            bool last = false;
            while (!last && !HasFatalFailure()) {
                readsBack(s, "a card");
                int seat = s.current;
                uint8_t card = ai.ChoosePlay(s);
                ASSERT_TRUE(s.PlayCard(card));
                s.AddToTrick(card, seat);
                if (s.trick.IsFull())
                    s.CompleteTrick();
                // NextTrick returns true once the hand's last trick is over, which ends the loop
                // without counting tricks. ScoreHand then adds the points and may set gameOver.
                last = s.NextTrick();
            }
            s.ScoreHand();
            readsBack(s, "the score");
        }
    }
    // These minimums show that the games really passed through lone and thrown-in hands. Otherwise
    // the test could pass without having packed one.
    EXPECT_GT(alone, 0);
    EXPECT_GT(thrownIn, 0);
    EXPECT_GT(tables, 3000);
}

// The block is the snapshot, the two option bytes at 124 and 125, and nine 32-bit words from byte
// 128. Word n is at 128 + 4n, so cardMoving is word 2 at 136, round is word 7 at 156 and bid is
// word 8 at 160.
TEST(EuchreRecord, TheSavedBlockHoldsTheSnapshotTheOptionsAndNineWords) {
    EuchreState s = HandInPlay(3, 2);
    s.sortMode = 0;
    s.stickTheDealer = 1;
    s.cardMoving = 1;
    uint8_t block[kSaveSize];
    PackSaveBlock(s, -1, block);
    uint8_t snap[kSnapshotSize];
    PackSnapshot(s, -1, snap);
    EXPECT_EQ(0, std::memcmp(block, snap, kSnapshotSize));
    EXPECT_EQ(block[124], 0);
    EXPECT_EQ(block[125], 1);
    EXPECT_EQ(block[126], 0);
    EXPECT_EQ(block[136], 1);   // cardMoving
    EXPECT_EQ(block[156], s.round);
    // The word is stored low byte first. The cast back to a signed value lets a pass, -1, compare
    // equal.
    EXPECT_EQ(static_cast<int32_t>(block[160] | block[161] << 8 | block[162] << 16 | block[163] << 24), s.bid);
    char why[96] = "";
    EXPECT_TRUE(CheckSaveBlock(block, why)) << why;
    uint8_t bad[kSaveSize];
    std::memcpy(bad, block, sizeof bad);
    bad[124] = 3;
    EXPECT_FALSE(CheckSaveBlock(bad, why));
    std::memcpy(bad, block, sizeof bad);
    bad[128] = 2;   // preGame
    EXPECT_FALSE(CheckSaveBlock(bad, why));
    std::memcpy(bad, block, sizeof bad);
    bad[156] = 7;   // round
    EXPECT_FALSE(CheckSaveBlock(bad, why));
    // A hand still in its bidding is no saved game.
    EuchreState bidding = HandInPlay(3, -1);
    PackSaveBlock(bidding, -1, block);
    EXPECT_FALSE(CheckSaveBlock(block, why));
}

// The offsets here count from the start of the record, 38 more than in the snapshot: the maker is
// byte 117 there and 155 here, the tricks of seat 2 are 47 and 85. Each check starts from a fresh
// copy of a, so one difference is tested at a time.
TEST(EuchreRecord, RecordsCompareByTheFieldsBothMachinesShare) {
    EuchreState s = HandInPlay(9, 6);
    uint8_t a[kRecordSize] = {}, b[kRecordSize] = {};
    WriteRecord(s, -1, kNoReplacement, nullptr, a);
    std::memcpy(b, a, sizeof b);
    EXPECT_TRUE(RecordsEqual(a, b, false));
    // The played cards differ: equal only while seat 0 holds no card.
    std::swap(b[111], b[112]);
    EXPECT_FALSE(RecordsEqual(a, b, false));
    EXPECT_TRUE(RecordsEqual(a, b, true));
    std::memcpy(b, a, sizeof b);
    b[155] ^= 1;   // the maker
    EXPECT_FALSE(RecordsEqual(a, b, true));
    std::memcpy(b, a, sizeof b);
    b[85] += 1;    // tricks of seat 2
    EXPECT_FALSE(RecordsEqual(a, b, true));
    std::memcpy(b, a, sizeof b);
    b[70] ^= 1;    // a hand card: not compared
    EXPECT_TRUE(RecordsEqual(a, b, false));
    std::memcpy(b, a, sizeof b);
    b[161] = 2;    // the target: compared only in network records
    EXPECT_TRUE(RecordsEqual(a, b, false));
    // Setting byte 12 to 4 in both records makes the differing target count, though it was passed
    // over just above.
    a[12] = b[12] = 4;
    EXPECT_FALSE(RecordsEqual(a, b, false));
}

// Seeds and bids are printed as signed bytes, so 255 appears as -1. Cards are printed as decimal
// codes, 0x1B as 27. A deal shows its first four cards and then dots.
TEST(EuchreRecord, MovesAreDescribedForTheSessionLog) {
    char text[96];
    EuchreMove m;
    DescribeMove(m, text, sizeof text);
    EXPECT_STREQ(text, "NONE");
    DescribeMove(EuchreMove::Of(MOVE_SEEDAI, kNextHandSeed, 2), text, sizeof text);
    EXPECT_STREQ(text, "SEEDAI: seed = -100");
    DescribeMove(EuchreMove::Of(MOVE_CHOOSETRUMP, static_cast<uint8_t>(-1), 0), text, sizeof text);
    EXPECT_STREQ(text, "CHOOSETRUMP: theBid = -1, alone = 0.");
    DescribeMove(EuchreMove::Of(MOVE_DISCARD, 0x1B), text, sizeof text);
    EXPECT_STREQ(text, "DISCARD: cardIndex = 27");
    DescribeMove(EuchreMove::Of(MOVE_PLAY, 0x3E), text, sizeof text);
    EXPECT_STREQ(text, "PLAY: cardIndex = 62");
    EuchreMove deal = EuchreMove::Of(MOVE_DEAL, 0x3E, 0x3D);
    deal.data[2] = 0x3C;
    deal.data[3] = 0x3B;
    DescribeMove(deal, text, sizeof text);
    EXPECT_STREQ(text, "DEAL: card1 = 62, card2 = 61, card3 = 60, card4 = 59 ...");
}

// CheckMove judges a move against the table, the kind of move awaited and whether the game is on a
// network. Each group below starts from a move that is accepted and changes one thing about it.
TEST(EuchreRecord, OnlyMovesTheTableCanTakeNowAreAccepted) {
    EuchreState bidding = HandInPlay(21, -1);
    int upSuit = CardSuit(bidding.Code(bidding.upCard));
    char why[96];
    auto ok = [&why](const EuchreState& s, const EuchreMove& m, bool network = true, Awaiting a = AWAIT_ANY) {
        return CheckMove(s, m, network, a, why);
    };
    EXPECT_TRUE(ok(bidding, EuchreMove::Of(MOVE_CHOOSETRUMP, kTakeItUp, 1)));
    EXPECT_TRUE(ok(bidding, EuchreMove::Of(MOVE_CHOOSETRUMP, 255, 0)));
    EXPECT_FALSE(ok(bidding, EuchreMove::Of(MOVE_CHOOSETRUMP, 255, 1)));          // a pass alone
    EXPECT_FALSE(ok(bidding, EuchreMove::Of(MOVE_CHOOSETRUMP, (upSuit + 1) & 3, 0)));   // a suit in round 1
    EXPECT_FALSE(ok(bidding, EuchreMove::Of(MOVE_CHOOSETRUMP, 5, 0)));
    EXPECT_FALSE(ok(bidding, EuchreMove::Of(MOVE_CHOOSETRUMP, kTakeItUp, 2)));
    EXPECT_FALSE(ok(bidding, EuchreMove::Of(MOVE_CHOOSETRUMP, kTakeItUp, 0), true, AWAIT_PLAY));
    // Setting the round by hand is enough to switch the bidding rules: the turned card can't be
    // taken up any more, and its suit is the one that can't be named.
    EuchreState round2 = bidding;
    round2.round = 2;
    EXPECT_FALSE(ok(round2, EuchreMove::Of(MOVE_CHOOSETRUMP, static_cast<uint8_t>(upSuit), 0)));
    EXPECT_FALSE(ok(round2, EuchreMove::Of(MOVE_CHOOSETRUMP, kTakeItUp, 0)));
    EXPECT_TRUE(ok(round2, EuchreMove::Of(MOVE_CHOOSETRUMP, static_cast<uint8_t>((upSuit + 1) & 3), 0)));
    round2.stickTheDealer = 1;
    round2.current = round2.dealer;
    EXPECT_FALSE(ok(round2, EuchreMove::Of(MOVE_CHOOSETRUMP, 255, 0)));    // the stuck dealer
    // Plays: held by the current seat and legal.
    EuchreState play = HandInPlay(21, 1);
    int cur = play.current;
    // One card has been led, so the current seat may have to follow suit. The hand may hold no
    // illegal card at all, and then illegal stays -1 and that check is skipped.
    int legal = -1, illegal = -1;
    for (int i = 0; i < play.seats[cur].count; ++i) {
        uint8_t c = play.seats[cur].hand[i];
        (play.CheckPlay(cur, c) == PLAY_OK ? legal : illegal) = c;
    }
    ASSERT_GE(legal, 0);
    // A play names the card by its code, not by its deck position, which is why each position goes
    // through Code first.
    EXPECT_TRUE(ok(play, EuchreMove::Of(MOVE_PLAY, play.Code(static_cast<uint8_t>(legal)))));
    if (illegal >= 0) {
        EXPECT_FALSE(ok(play, EuchreMove::Of(MOVE_PLAY, play.Code(static_cast<uint8_t>(illegal)))));
    }
    uint8_t other = play.seats[(cur + 1) & 3].hand[0];
    EXPECT_FALSE(ok(play, EuchreMove::Of(MOVE_PLAY, play.Code(other))));
    EXPECT_FALSE(ok(play, EuchreMove::Of(MOVE_PLAY, 0x05)));
    EuchreMove padded = EuchreMove::Of(MOVE_PLAY, play.Code(static_cast<uint8_t>(legal)));
    // The bytes behind the card must be zero, so even a legal card is refused with something left
    // in them.
    padded.data[7] = 1;
    EXPECT_FALSE(ok(play, padded));
    EXPECT_FALSE(ok(play, EuchreMove::Of(MOVE_DISCARD, play.Code(static_cast<uint8_t>(legal)))));
    // The deal: a permutation of the deck.
    EuchreMove deal;
    deal.type = MOVE_DEAL;
    std::memcpy(deal.data, EuchreState().deck, kDeckSize);
    EXPECT_TRUE(ok(bidding, deal));
    deal.data[5] = deal.data[6];
    EXPECT_FALSE(ok(bidding, deal));
    // The seeding: occupants, skills, positions a permutation, dealer.
    EuchreMove setup;
    setup.type = MOVE_SEEDAI;
    // Four bytes each for occupants, skills and positions come first, and the dealer is byte 13.
    // Below, writing 1 to byte 9 puts seats 0 and 1 both at position 1.
    const uint8_t bytes[14] = {100, 100, 4, 7, 0, 0, 2, 2, 1, 3, 0, 2, 5, 1};
    std::memcpy(setup.data, bytes, sizeof bytes);
    // (The room's first hand: no dealer before.)
    EuchreState first;
    EXPECT_TRUE(ok(first, setup, true, AWAIT_SETUP));
    EXPECT_FALSE(ok(bidding, setup, true, AWAIT_BID));
    EuchreMove bad = setup;
    bad.data[9] = 1;   // two seats at one position
    EXPECT_FALSE(ok(bidding, bad));
    bad = setup;
    bad.data[2] = 10;
    EXPECT_FALSE(ok(bidding, bad));
    bad = setup;
    bad.data[13] = 4;
    EXPECT_FALSE(ok(bidding, bad));
    // The short form for a next hand carries the marker in byte 0 and the dealer in byte 1. The
    // dealer must be the seat after the last one.
    uint8_t next = static_cast<uint8_t>(bidding.Next(bidding.dealer));
    EXPECT_TRUE(ok(bidding, EuchreMove::Of(MOVE_SEEDAI, kNextHandSeed, next)));
    EXPECT_FALSE(ok(bidding, EuchreMove::Of(MOVE_SEEDAI, kNextHandSeed, 4)));
    // Received in a local game, a seeding is let through and changes nothing.
    EXPECT_TRUE(ok(bidding, bad, false));
    EXPECT_FALSE(ok(bidding, EuchreMove::Of(77)));
}

TEST(EuchreRecord, ASeatingComesAtANewGameKeepsThePeopleAndEveryHandNamesTheNextDealer) {
    // Two people in seats 0 and 1, nobody in seats 2 and 3; West dealt the
    // last hand, so North deals the next (clockwise: N, E, S, W).
    EuchreState s;
    s.dealer = 1;
    const uint8_t north = 2;
    SeatPlayers players;
    players.person[0] = players.person[1] = true;
    players.nobody[2] = players.nobody[3] = true;
    // For example, {100, 100, 4, 7} gives the two people skill 0 and the two computer seats skill
    // 2, and puts all four at their local positions. The dealer goes into byte 13.
    auto seating = [](std::initializer_list<uint8_t> occupants, uint8_t dealer) {
        EuchreMove m;
        m.type = MOVE_SEEDAI;
        int i = 0;
        for (uint8_t o : occupants) {
            m.data[i] = o;
            m.data[4 + i] = o == kHumanOccupant ? 0 : 2;
            m.data[8 + i] = static_cast<uint8_t>(LocalPosition(i));
            ++i;
        }
        m.data[12] = 5;
        m.data[13] = dealer;
        return m;
    };
    struct Case {
        const char* what;
        EuchreMove move;
        Awaiting awaiting;
        bool taken;
    };
    // Each refused case departs from an accepted one in one respect: when it comes, who sits in a
    // seat, or who deals. With West as the last dealer, only seat 2 may be named, so 1 and 0 both
    // fail.
    const Case cases[] = {
        {"the seating of a new game", seating({100, 100, 4, 7}, north), AWAIT_SETUP, true},
        {"the seeding of a new game's hand", EuchreMove::Of(MOVE_SEEDAI, kNextHandSeed, north), AWAIT_SETUP, true},
        {"the seeding of the next hand", EuchreMove::Of(MOVE_SEEDAI, kNextHandSeed, north), AWAIT_SEED, true},
        {"a seating in a game under way", seating({100, 100, 4, 7}, north), AWAIT_SEED, false},
        {"a seating that makes a person a computer", seating({100, 3, 4, 7}, north), AWAIT_SETUP, false},
        {"a seating that leaves a seat to nobody", seating({100, 100, 100, 7}, north), AWAIT_SETUP, false},
        {"a seating that names another dealer", seating({100, 100, 4, 7}, 1), AWAIT_SETUP, false},
        {"a seeding that names another dealer", EuchreMove::Of(MOVE_SEEDAI, kNextHandSeed, 0), AWAIT_SEED, false},
        {"a seeding where the dealer deals again", EuchreMove::Of(MOVE_SEEDAI, kNextHandSeed, 1), AWAIT_SEED, false},
    };
    for (const Case& c : cases) {
        char why[96] = "";
        EXPECT_EQ(CheckMove(s, c.move, true, c.awaiting, why, &players), c.taken) << c.what << ": " << why;
    }
}

}  // namespace
