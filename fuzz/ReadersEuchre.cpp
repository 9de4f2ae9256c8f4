// The Euchre reader of outside bytes: the 164-byte state record of a
// network game and the 164-byte block of a saved game.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/Readers.h"
#include "games/euchre/EuchreRecord.h"
#include "platform/Random.h"

using namespace euchre;

namespace {

volatile uint32_t g_euchreSink;

// Equal snapshots, each seat's five hand bytes taken as a set (a hand is
// sorted again as it is read).
bool SameSnapshot(const uint8_t* a, const uint8_t* b) {
    for (int o = 0; o < kSnapshotSize; ++o)
        if ((o < 25 || o >= 45) && a[o] != b[o])
            return false;
    for (int seat = 0; seat < kSeats; ++seat) {
        uint8_t p[5], q[5];
        std::memcpy(p, a + 25 + 5 * seat, 5);
        std::memcpy(q, b + 25 + 5 * seat, 5);
        std::sort(p, p + 5);
        std::sort(q, q + 5);
        if (std::memcmp(p, q, 5) != 0)
            return false;
    }
    return true;
}

// A state in its play phase: the seat to play has a card it may play.
void CheckPlayable(const EuchreState& s) {
    if (s.Trump() < 0 || s.current < 0 || s.current == s.SittingOut() || s.trick.IsFull() ||
        s.trick.tricksPlayed >= kTricks)
        return;
    for (const EuchreSeat& seat : s.seats)
        if (seat.count > kHandSize)
            return;
    const EuchreSeat& p = s.seats[s.current];
    if (p.count == 0)
        return;
    bool any = false;
    for (int i = 0; i < p.count; ++i)
        any = any || s.CheckPlay(s.current, p.hand[i]) == PLAY_OK;
    Expect(any, "the Euchre seat to play has no legal card");
}

// Every card of an accepted table in one place at most: the hands, the
// played cards, the trick and the laid-away card; the kitty (positions
// 0..2) in none of them.
void CheckEveryCardOnce(const EuchreState& s) {
    int places[kDeckSize] = {};
    for (const EuchreSeat& seat : s.seats)
        for (int i = 0; i < seat.count; ++i)
            ++places[seat.hand[i] % kDeckSize];
    for (int i = 0; i < s.playedCount; ++i)
        ++places[s.played[i] % kDeckSize];
    for (int i = 0; i < s.trick.count; ++i)
        ++places[s.trick.cards[i] % kDeckSize];
    if (s.dealerDiscard != kNoCard)
        ++places[s.dealerDiscard % kDeckSize];
    for (int i = 0; i < kDeckSize; ++i)
        Expect(places[i] <= (s.upCard == kNoCard || i > 2 ? 1 : 0), "an accepted Euchre card in two places or the kitty");
}

void UseSnapshot(const uint8_t* snapshot) {
    EuchreState s;
    int discardSuit = -1;
    char why[96];
    if (!ReadSnapshot(snapshot, &s, &discardSuit, why))
        return;
    uint8_t again[kSnapshotSize];
    PackSnapshot(s, discardSuit, again);
    Expect(SameSnapshot(snapshot, again), "an accepted Euchre snapshot is another table written again");
    CheckPlayable(s);
    CheckEveryCardOnce(s);
    g_euchreSink = static_cast<uint32_t>(s.Points(0) + s.TeamTricks(1) + s.CountFollowing(2, s.Trump() & 3));
}

}  // namespace

void ReadEuchreRecord(const uint8_t* data, size_t size) {
    if (size < static_cast<size_t>(kRecordSize))
        return;
    // As a network record: its snapshot, and its move against that table.
    UseSnapshot(data + kRecordSnapshot);
    EuchreState s;
    char why[96];
    if (ReadSnapshot(data + kRecordSnapshot, &s, nullptr, why)) {
        EuchreMove move = RecordMove(data);
        char text[96];
        DescribeMove(move, text, sizeof text);
        g_euchreSink = static_cast<uint32_t>(text[0]) + CheckMove(s, move, true, AWAIT_ANY, why);
        g_euchreSink = RecordsEqual(data, data, s.seats[0].count == 0);
    }
    // As a saved game's block.
    if (CheckSaveBlock(data, why)) {
        UseSnapshot(data);
        EuchreState saved;
        Expect(ReadSnapshot(data, &saved, nullptr, why), "a checked Euchre saved block is refused when read");
    }
}

std::vector<std::vector<uint8_t>> EuchreRecords() {
    std::vector<std::vector<uint8_t>> out;
    Random random;
    random.Seed(11);
    EuchreState s;
    s.seats[0].computer = 0;
    for (int i = 1; i < kSeats; ++i)
        s.seats[i].computer = 1;
    s.newGame = 1;
    s.BeginHand();
    s.newGame = 0;
    s.Shuffle(random);
    s.ChooseDealer(1);
    auto write = [&](const EuchreMove* move) {
        std::vector<uint8_t> b(kRecordSize, 0);
        WriteRecord(s, -1, kNoReplacement, move, b.data());
        out.push_back(b);
    };
    for (int seat = EuchreState::NextDealSeat(s.dealer); !s.dealComplete; seat = EuchreState::NextDealSeat(seat))
        s.DealTo(seat);
    s.TurnUpCard();
    s.SetCurrentPlayer(-1);
    EuchreMove order = EuchreMove::Of(MOVE_CHOOSETRUMP, kTakeItUp, 0);
    write(&order);
    s.bid = kTakeItUp;
    s.ProcessBid();
    s.PickUpCard();
    EuchreMove discard = EuchreMove::Of(MOVE_DISCARD, s.Code(s.seats[s.dealer].hand[0]));
    write(&discard);
    s.Discard(s.seats[s.dealer].hand[0]);
    s.StartPlay();
    for (int plays = 0; plays < 11; ++plays) {
        int seat = s.current;
        uint8_t card = kNoCard;
        for (int i = 0; i < s.seats[seat].count && card == kNoCard; ++i)
            if (s.CheckPlay(seat, s.seats[seat].hand[i]) == PLAY_OK)
                card = s.seats[seat].hand[i];
        if (plays == 1 || plays == 10) {
            EuchreMove play = EuchreMove::Of(MOVE_PLAY, s.Code(card));
            write(&play);
            std::vector<uint8_t> block(kSaveSize, 0);
            PackSaveBlock(s, -1, block.data());
            out.push_back(block);
        }
        s.PlayCard(card);
        s.AddToTrick(card, seat);
        if (s.trick.IsFull())
            s.CompleteTrick();
        s.NextTrick();
    }
    return out;
}
