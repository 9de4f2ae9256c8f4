// Saved games under the sanitizers: every game's part of a saved-game
// file read as its room would, the good files the tests start from, and
// the solitaire save buffers.
#include <cstring>
#include <vector>

#include "fuzz/Readers.h"
#include "games/bridge/BridgeRubber.h"
#include "games/crazy/CrazyRules.h"
#include "games/cribbage/CribbageRecord.h"
#include "games/hearts/HeartsRecord.h"
#include "games/memory/MemoryRules.h"
#include "games/pinochle/PinochleRecord.h"
#include "games/poker/PokerTable.h"
#include "games/solitaire/SolKindTable.h"
#include "games/solitaire/SolSave.h"
#include "games/spades/SpadesRecord.h"
#include "games/war/WarRules.h"
#include "players/SavedGameFile.h"
#include "shell/UserRecord.h"

namespace {

// Runs arbitrary bytes through the saved-game readers and builds well-formed files of the same
// shape. SavedGameAccepted tries the bytes as one game after another and, where a reader takes
// them, loads the state and packs or walks it again; ReadSavedGameFile then reads the header by
// itself. The GoodSaved functions go the other way: they bring a game to some point, write its
// record and have SavedFile put a header before it. What the reads compute ends in g_sink, which
// is volatile so that the stores cannot be dropped as unused.
volatile uint32_t g_sink;

}  // namespace

// ---- saved games -----------------------------------------------------------------------

bool SavedGameAccepted(const uint8_t* data, size_t size) {
    // Returns true if at least one reader takes the bytes. The attempts are independent, not a
    // switch: for most games ReadSavedGame is told only the size of the game part, so one input
    // may pass several of them. They share header, part and why, so each block must be done with
    // part before the next ReadSavedGame. The static header also means two calls must not overlap.
    static SavedGameHeader header;
    uint8_t part[savefile::kMaxGameSize];
    char why[128];
    bool accepted = false;
    if (ReadSavedGame(data, size, hearts::kRecordSize, &header, part, why)) {
        hearts::HeartsState state;
        if (hearts::ReadRecord(part, false, &state, why)) {
            accepted = true;
            // Starts as zeros, so a byte that WriteRecord might leave alone still has a defined
            // value when RecordsEqual reads it.
            uint8_t again[hearts::kRecordSize] = {};
            hearts::WriteRecord(state, hearts::kNoNetworkReplacement, again);
            char text[128];
            hearts::DescribeMove(hearts::RecordMove(part), state, text, sizeof text);
            // The comparison only feeds the sink. A record that comes back different is not
            // reported here; the point is that both buffers and the text get read.
            g_sink = hearts::RecordsEqual(part, again) + static_cast<uint32_t>(text[0]);
        }
    }
    if (ReadSavedGame(data, size, spades::kRecordSize, &header, part, why)) {
        spades::SpadesState state;
        if (spades::ReadRecord(part, false, &state, why)) {
            accepted = true;
            uint8_t again[spades::kRecordSize] = {};
            spades::WriteRecord(state, spades::kNoNetworkReplacement, nullptr, again);
            char text[128];
            spades::DescribeMove(spades::RecordMove(part), state, text, sizeof text);
            g_sink = spades::RecordsEqual(part, again) + static_cast<uint32_t>(text[0]);
        }
    }
    if (ReadSavedGame(data, size, 244, &header, part, why) && GinSavedAccepted(part))
        accepted = true;
    if (ReadSavedGame(data, size, pinochle::kRecordSize, &header, part, why) && PinochleSavedAccepted(part))
        accepted = true;
    if (ReadSavedGame(data, size, poker::kSavedSize, &header, part, why)) {
        poker::SavedPoker saved;
        if (poker::PokerTable::ReadSaved(part, poker::kSavedSize, &saved)) {
            accepted = true;
            // The table the room rebuilds from it, packed again.
            poker::PokerTable table(saved.handCounter);
            // The seats are created and filled before any bankroll is set, since Seat(s) below
            // works on them.
            table.CreateSeats();
            table.SeatPlayers(saved.Occupied());
            // A bankroll of -1 marks a seat with nothing to restore. Zero is a real value and is
            // set like any other.
            for (int s = 0; s < poker::kSeats; ++s)
                if (saved.bankrolls[s] != -1)
                    table.Seat(s).SetBankroll(saved.bankrolls[s]);
            table.SetDealer(saved.dealer);
            table.SetLengthMode(saved.lengthMode);
            table.SetLimitLevel(saved.level);
            table.SetHandCounter(saved.handCounter);
            uint8_t again[poker::kSavedSize];
            table.PackSaved(again);
            char line[48];
            table.LengthLine(line, sizeof line);
            // Compares bytes 0 to 5 and 8 to 43; bytes 6 and 7 are left out of the comparison.
            g_sink = static_cast<uint32_t>(std::memcmp(again, part, 6) + std::memcmp(again + 8, part + 8, 36)) +
                     static_cast<uint32_t>(line[0]) + static_cast<uint32_t>(table.GetAnte());
        }
    }
    if (ReadSavedGame(data, size, crib::kBlockSize, &header, part, why)) {
        // A cribbage game: the block read, written again alike, and every
        // card it places is one the deck holds.
        crib::CribState state;
        if (crib::ReadBlock(part, false, &state, why)) {
            accepted = true;
            uint8_t again[crib::kBlockSize];
            crib::WriteBlock(state, again);
            // Covers bytes 12 to 63 of the block; the first 12 are not compared. The sum is
            // unsigned, so a negative memcmp result simply wraps.
            uint32_t sum = static_cast<uint32_t>(std::memcmp(again + 12, part + 12, 52));
            for (int seat = 0; seat < crib::kSeats; ++seat)
                for (int i = 0; i < state.seats[seat].count; ++i)
                    sum += state.HandCode(seat, i);
            sum += static_cast<uint32_t>(state.CanPlay(state.current)) + static_cast<uint32_t>(state.pile.count);
            g_sink = sum;
        }
    }
    if (ReadSavedGame(data, size, RubberSummary::kSize, &header, part, why)) {
        // A bridge game: the rubber summary checked, loaded and written again.
        RubberSummary summary;
        summary.Read(part);
        if (summary.Validate()) {
            accepted = true;
            BridgeSimplifiedRubber rubber;
            BridgeSimplifiedFourDealRubber fourDeal;
            // Both rubbers are constructed and r refers to the one the summary calls for. The cast
            // gives the two arms a common base type, so the result is a reference to the local
            // object and not a copy. The load and the save below must test IsFourDeal the same
            // way.
            BridgeRubber& r = summary.IsFourDeal() ? static_cast<BridgeRubber&>(fourDeal) : rubber;
            if (summary.IsFourDeal())
                r.LoadFourDealSummary(summary);
            else
                r.LoadSummary(summary);
            RubberSummary again;
            if (summary.IsFourDeal())
                r.SaveFourDealSummary(again);
            else
                r.SaveSummary(again);
            g_sink = uint32_t(again.fields[0] + r.TotalScore(BridgeSide::Side0) + r.PartScore(BridgeSide::Side1));
        }
    }
    if (ReadSavedGame(data, size, crazy::CrazyRules::kSaveSize, &header, part, why) &&
        crazy::CrazyRules::CheckSaveBlock(part, crazy::CrazyRules::kSaveSize)) {
        // The block has passed its check before it goes to the game's own block reader, which is
        // handed exactly the size that was checked. Memory and war below follow the same pattern.
        accepted = true;
        ReadCrazyBlock(part, static_cast<size_t>(crazy::CrazyRules::kSaveSize));
    }
    if (ReadSavedGame(data, size, memory::kSaveSize, &header, part, why) &&
        memory::MemoryRules::Check(part, memory::kSaveSize)) {
        accepted = true;
        ReadMemoryRecord(part, static_cast<size_t>(memory::kSaveSize));
    }
    if (ReadSavedGame(data, size, war::kSaveSize, &header, part, why) && war::WarRules::Check(part, war::kSaveSize)) {
        accepted = true;
        ReadWarRecord(part, static_cast<size_t>(war::kSaveSize));
    }
    // The call stands on the left of the || so that it runs even when a game above has already
    // accepted the bytes. The other way round it would be skipped for those inputs.
    accepted = FamilySavedGameAccepted(data, size) || accepted;
    // The solitaire size depends on the kind, so here the kind byte is taken straight from the
    // file. Input too short to hold that byte counts as kind 0.
    int kind = size > static_cast<size_t>(savefile::kKind) ? data[savefile::kKind] : 0;
    if (sol::IsKind(kind) && ReadSavedGame(data, size, sol::SaveSize(kind), &header, part, why) &&
        sol::CheckSavedGame(part, sol::SaveSize(kind), kind)) {
        accepted = true;
        ReadSolitaireGame(part, static_cast<size_t>(sol::SaveSize(kind)));
    }
    return accepted;
}

// The answer of SavedGameAccepted is ignored: a file that no game accepts still has its header
// read, provided it is at least kHeaderSize bytes long.
void ReadSavedGameFile(const uint8_t* data, size_t size) {
    SavedGameAccepted(data, size);
    if (size < static_cast<size_t>(savefile::kHeaderSize))
        return;
    // The header as the listing reads it, whatever the game part.
    static SavedGameHeader header;
    char why[128];
    // The bytes are copied in without any check, so the header calls below have to cope with
    // whatever values they hold.
    std::memcpy(header.bytes, data, savefile::kHeaderSize);
    char name[savefile::kNameWidth];
    header.Name(name);
    // The header is compared with itself, which exercises BelongsToTable without needing a second
    // file. Both results are added, so neither call can be cut short by the other.
    uint32_t sum = BelongsToTable(header, header) + CheckSavedHeader(header, why);
    for (int i = 0; i < savefile::kSeatCount; ++i) {
        SavedSeat seat;
        header.GetSeat(i, &seat);
        // Goes over the whole of seat.name without stopping at a terminating zero.
        for (char c : seat.name)
            sum += static_cast<uint8_t>(c);
    }
    g_sink = sum + static_cast<uint32_t>(name[0]);
}

namespace {

// Lays out a file as the header followed directly by size bytes of game, with no padding between.
// The seats are the same for every kind: a player at seat 0 and computers at 1 to 3. The kind must
// match the game block, since SavedGameAccepted picks the solitaire size by it.
std::vector<uint8_t> SavedFile(int kind, const uint8_t* game, int size) {
    SavedGameHeader header;
    header.SetKind(kind);
    header.SetName("A saved game");
    header.SetPlayerSeat(0, 3, "Tester");
    for (int i = 1; i < 4; ++i)
        header.SetComputerSeat(i, i + 2, 1);
    // A pattern instead of a blank picture. The cast keeps the low byte, so i = 37 gives 259,
    // stored as 3.
    for (int i = 0; i < savefile::kThumbHeight * savefile::kThumbRowBytes; ++i)
        header.Thumbnail()[i] = static_cast<uint8_t>(i * 7);
    std::vector<uint8_t> file(header.bytes, header.bytes + savefile::kHeaderSize);
    file.insert(file.end(), game, game + size);
    return file;
}

// Deals a hand to the end for the hearts and spades states, whose ApplyDeal and DealNext have the
// same form. DealNext returns a negative number once nothing is left to deal; the codes it hands
// out are not needed.
template <class State>
void DealAll(State& s) {
    uint8_t deck[52];
    // The rank, 2 to 14, goes in the low four bits and the suit, 1 to 4, above them: i = 0 gives
    // 0x12 and i = 51 gives 0x4E. The solitaire codes further down count both from a different
    // start.
    for (int i = 0; i < 52; ++i)
        deck[i] = static_cast<uint8_t>((i % 13 + 2) | (i / 13 + 1) << 4);
    // A deck in a plain order, dealt round the table.
    s.ApplyDeal(deck);
    uint8_t code;
    while (s.DealNext(&code) >= 0) {
    }
}

}  // namespace

std::vector<uint8_t> SavedFileOf(int kind, const uint8_t* game, int size) { return SavedFile(kind, game, size); }

// The record is taken in the middle of a trick, with two cards down and the third seat to act.
std::vector<uint8_t> GoodSavedHearts() {
    hearts::HeartsState s;
    s.StartGame(hearts::HeartsOptions());
    // Seat 0 is set apart from the rest, in line with the header SavedFile writes, where it alone
    // is the player's.
    for (int i = 0; i < hearts::kSeats; ++i)
        s.seats[i].type = static_cast<int16_t>(i == 0 ? 0 : 3);
    s.BeginHand();
    DealAll(s);
    s.SkipPassing();
    for (int i = 0; i < 2; ++i) {
        // Needed before each card, because the card is chosen for actingSeat. The call after the
        // loop does the same for the record, so that it names the seat due next.
        s.UpdateActingSeat();
        s.PlayToTrick(s.FirstLegalCard(s.actingSeat));
    }
    s.UpdateActingSeat();
    uint8_t record[hearts::kRecordSize] = {};
    hearts::WriteRecord(s, hearts::kNoNetworkReplacement, record);
    return SavedFile(2, record, hearts::kRecordSize);
}

// Stops during the bidding: all cards are dealt, one bid of 3 is in, and the acting seat has been
// moved on before the record is written.
std::vector<uint8_t> GoodSavedSpades() {
    spades::SpadesState s;
    s.NewGame();
    for (int i = 0; i < spades::kSeats; ++i)
        s.seats[i].kind = static_cast<int16_t>(i == 0 ? 0 : 3);
    s.BeginHand();
    DealAll(s);
    s.UpdateActingSeat();
    s.ApplyBid(3);
    s.UpdateActingSeat();
    uint8_t record[spades::kRecordSize] = {};
    spades::WriteRecord(s, spades::kNoNetworkReplacement, nullptr, record);
    return SavedFile(3, record, spades::kRecordSize);
}

std::vector<uint8_t> GoodSavedPinochle() {
    std::vector<uint8_t> record;
    // Takes the first record whose move is a play; once record is filled, the empty() test passes
    // over later ones. GoodPinochleRecords must supply at least one, because the lines below write
    // into record without asking.
    for (const std::vector<uint8_t>& r : GoodPinochleRecords())
        if (record.empty() && r[pinochle::kRecordMove] == pinochle::GMPI_PLAY)
            record = r;
    record[pinochle::kRecordMove] = 0;   // saved without a move
    std::memset(record.data() + pinochle::kRecordMove + 1, 0, pinochle::kMoveDataSize);
    return SavedFile(11, record.data(), static_cast<int>(record.size()));
}

std::vector<uint8_t> GoodSavedGin() {
    std::vector<std::vector<uint8_t>> records = GinRecords();
    // Relies on GinRecords returning at least two records. SavedGameAccepted looks for a gin part
    // of 244 bytes, so the record must keep that size.
    std::vector<uint8_t> offer = records[1];
    // Clears bytes 13 to 69.
    std::memset(offer.data() + 13, 0, 57);   // saved without a move
    return SavedFile(5, offer.data(), static_cast<int>(offer.size()));
}

std::vector<uint8_t> GoodSavedPoker() {
    poker::PokerTable t(1);
    t.CreateSeats();
    t.SeatPlayers(4);
    t.SetDealer(2);
    t.SetLengthMode(1);
    t.SetLimitLevel(2);
    t.SetHandCounter(7);
    // Each row is a seat and its bankroll. The four rows match SeatPlayers(4) and leave seats 3
    // and 4 out, so the record has gaps in it; seat 1 has zero, which reading must tell apart from
    // the -1 of an unused seat.
    const int32_t bankrolls[4][2] = {{0, 4100}, {1, 0}, {2, 9900}, {5, 6000}};
    for (const auto& b : bankrolls)
        t.Seat(b[0]).SetBankroll(b[1]);
    uint8_t record[poker::kSavedSize];
    t.PackSaved(record);
    return SavedFile(9, record, poker::kSavedSize);
}

std::vector<uint8_t> GoodSavedCribbage() {
    crib::CribState s;
    s.NewHand();
    s.ChooseDealer(0);
    uint8_t codes[crib::kDeckSize];
    crib::BuiltDeck(codes);
    s.ApplyDeal(codes);
    // The cribbage DealNext takes no argument, so this state cannot go through DealAll.
    while (s.DealNext() >= 0) {
    }
    s.ApplyDiscard(0, 0, 1, nullptr);
    s.ApplyDiscard(1, 2, 5, nullptr);
    s.CutStarter();
    // Plays three cards, each the first in the hand that PlayCard accepts. Three cards count 30 at
    // most, below the limit of 31, so a playable one is always found.
    for (int played = 0; played < 3; ++played) {
        for (int i = 0; i < s.Current().count; ++i)
            if (s.PlayCard(i))
                break;
        // The points go to s.current, so they must be added before NextPegTurn passes the turn.
        s.AddScore(s.current, s.ScorePlay().points);
        s.NextPegTurn();
    }
    uint8_t block[crib::kBlockSize];
    crib::WriteBlock(s, block);
    return SavedFile(1, block, crib::kBlockSize);
}

// Returns the bare block, without a file header, so it can also serve where only the game part is
// wanted; GoodSavedCrazy wraps it.
std::vector<uint8_t> GoodCrazyBlock() {
    crazy::CrazyRules r(4);
    crazy::CrazyOptions o;
    o.variant = 1;
    o.players = 3;
    r.NewGame();
    r.PrepareTable(o, 3);
    DealCrazyEights(r);
    r.Seat(crazy::EAST).score = 150;
    // Runs turns until South is current and its turn has begun, so the block is saved with South
    // to act. Both conditions matter: being current alone is not enough to stop.
    while (r.Current() != crazy::SOUTH || !r.Seat(crazy::SOUTH).isTurn) {
        r.BeginTurn();
        r.TurnStep();
    }
    std::vector<uint8_t> block(static_cast<size_t>(crazy::CrazyRules::kSaveSize));
    r.WriteSaveBlock(block.data());
    return block;
}

std::vector<uint8_t> GoodSavedCrazy() {
    std::vector<uint8_t> block = GoodCrazyBlock();
    return SavedFile(7, block.data(), crazy::CrazyRules::kSaveSize);
}

std::vector<uint8_t> GoodSavedBridge() {
    BridgeSimplifiedRubber r;
    r.Reset();
    r.StartRubber(BridgeSeat::Seat3);
    BridgeContract c;
    c.Set(BridgeDoubling::Doubled, BridgeBid(BridgeLevel::Four, BridgeStrain::Spades));
    // By ordinary bridge scoring four spades doubled is 4 x 30 x 2 = 240 below the line, a game,
    // and the two clubs that follow are 2 x 20 = 40, a part score. The summary thus holds one of
    // each, on opposite sides.
    r.ScoreDeal(BridgeSide::Side1, c, 11, nullptr, nullptr);
    c.Set(BridgeDoubling::Undoubled, BridgeBid(BridgeLevel::Two, BridgeStrain::Clubs));
    r.ScoreDeal(BridgeSide::Side0, c, 9, nullptr, nullptr);
    RubberSummary summary;
    r.SaveSummary(summary);
    uint8_t record[RubberSummary::kSize] = {};
    summary.Write(record);
    return SavedFile(10, record, RubberSummary::kSize);
}

// ---- solitaire --------------------------------------------------------------------------

void ReadSolitaireGame(const uint8_t* data, size_t size) {
    using namespace sol;
    // The lower bound keeps the pointer to the common block, which sits at the end of the data,
    // from falling before its start.
    if (size < static_cast<size_t>(kCommonSize) || size > 4096)
        return;
    const int n = static_cast<int>(size);
    const uint8_t* common = data + n - kCommonSize;
    // The kind comes from the block itself and not from a file header, so the function also works
    // on a bare game part.
    const int kind = common[common::kKind];
    const bool accepted = CheckSavedGame(data, n, kind);
    Expect(accepted == CheckSavedGame(data, n, kind), "a saved game checked twice gives two answers");
    if (!accepted)
        return;
    // What opening the game relies on: the deck's cards take their codes,
    // every saved place names one of them once, a pile holds at most its
    // capacity, and the kind's own bytes name what is there.
    bool seen[4][15] = {};
    for (int i = 0; i < kDeckSize; ++i) {
        // Low four bits are the rank and the rest the suit. The range tests come before seen in
        // the && chain, so the array is never indexed out of bounds. Ranks run to 14 because an
        // ace may be stored as 1 or 14.
        const int code = common[common::kCodes + i], rank = code & 15, suit = code >> 4;
        Expect(suit < 4 && rank >= 1 && rank <= 14 && !seen[suit][rank], "the deck is not one of each card");
        seen[suit][rank] = true;
    }
    const int options = common[common::kOptions];
    const SaveLayout* layout = KindSaveLayout(kind, options);
    Expect(layout != nullptr, "an accepted game of a kind without a layout");
    // For each index into the deck, the pile its card lies on, or -1 while it is on none. Saved
    // places are such indexes, not card codes.
    int pileOf[kDeckSize];
    for (int& p : pileOf)
        p = -1;
    int onPiles = 0;
    for (int g = 0; g < layout->groupCount; ++g) {
        const SaveGroup& group = layout->groups[g];
        for (int k = 0; k < group.piles; ++k) {
            int held = 0;
            // A pile has stride bytes and ends at the first kNoCard. One that fills its stride has
            // no end mark, hence the length test first.
            while (held < group.stride && data[group.offset + group.stride * k + held] != kNoCard) {
                const int place = data[group.offset + group.stride * k + held];
                Expect(place < kDeckSize && pileOf[place] < 0, "a saved place names no card or a card twice");
                pileOf[place] = group.firstPile + k;
                ++held;
            }
            // The stride is only the room in the file; the rules may allow fewer cards, and the
            // options can matter too.
            Expect(held <= PileCapacity(kind, group.firstPile + k, options), "a pile above its capacity");
            onPiles += held;
        }
    }
    // An upper bound, not an equality: with 28 cards on the piles the stock may hold 24 or fewer.
    Expect(common[common::kStockCount] <= kDeckSize - onPiles, "more cards in the stock than off the piles");
    uint32_t sum = static_cast<uint32_t>(onPiles);
    for (int i = 0; i < layout->pileCount; ++i)
        sum += static_cast<uint32_t>(rec::GetI32(data + layout->nextX + 4 * i) + rec::GetI32(data + layout->nextY + 4 * i));
    // A negative baseRank means the layout has no such byte.
    if (layout->baseRank >= 0)
        Expect(data[layout->baseRank] <= 13, "a base rank past the king");
    // The byte is read as signed, so 0xFF becomes -1, the value for no top card.
    const int top = static_cast<int8_t>(common[common::kTop]);
    Expect(top >= -1 && top < kDeckSize, "the deck's top index outside the deck");
    if (top >= 0)
        sum += static_cast<uint32_t>(pileOf[top]);
    if (kind == 103)
        Expect(data[152] >= 1 && data[152] <= 4, "a bowler count outside the seats");
    // The first 208 bytes are links, four to a card, each a deck index or kNoCard. The index is
    // checked before it is used in pileOf.
    if (kind == 121)
        for (int k = 0; k < 4 * kDeckSize; ++k)
            if (data[k] != kNoCard) {
                Expect(data[k] < kDeckSize, "a cover link to no card");
                sum += static_cast<uint32_t>(pileOf[data[k]]);
            }
    g_sink = sum;
}

std::vector<uint8_t> GoodSolitaireGame(int kind) {
    using namespace sol;
    const int size = SaveSize(kind);
    // Filling with kNoCard makes the piles and links start out empty; the common block is then set
    // to zero, which also leaves its options at 0, the value used for the layout and capacities
    // here.
    std::vector<uint8_t> b(static_cast<size_t>(size), kNoCard);
    uint8_t* common = b.data() + size - kCommonSize;
    std::memset(common, 0, kCommonSize);
    const SaveLayout* layout = KindSaveLayout(kind, 0);
    if (!layout)
        return b;
    for (int i = 0; i < layout->pileCount; ++i) {
        rec::SetI32(b.data() + layout->nextX + 4 * i, 100 + 20 * i);
        rec::SetI32(b.data() + layout->nextY + 4 * i, 60);
    }
    // A deal: one card to each pile in turn, while it has room.
    int dealt = 0;
    // Each pass offers one card to every pile, so with four open piles the first gets cards 0, 4,
    // 8 and so on. It ends when the deck is out or when a whole pass places nothing, which keeps
    // full piles from looping forever.
    for (bool more = true; more && dealt < kDeckSize;) {
        more = false;
        for (int g = 0; g < layout->groupCount && dealt < kDeckSize; ++g) {
            const SaveGroup& group = layout->groups[g];
            for (int k = 0; k < group.piles && dealt < kDeckSize; ++k) {
                uint8_t* places = b.data() + group.offset + group.stride * k;
                int held = 0;
                while (held < group.stride && places[held] != kNoCard)
                    ++held;
                if (held >= group.stride || held >= PileCapacity(kind, group.firstPile + k, 0))
                    continue;
                // The place is the running deal count, so no card can be named twice.
                places[held] = static_cast<uint8_t>(dealt);
                common[common::kShown + dealt] = 1;
                common[common::kFaceUp + dealt] = 1;
                common[common::kPlaced + dealt] = 1;
                ++dealt;
                more = true;
            }
        }
    }
    for (int i = 0; i < kDeckSize; ++i) {
        const int rank = i % 13 + 1;
        // Suits count from 0 here: i = 0 gives 0x01 and i = 51 gives 0x3D. Kind 100 stores its
        // aces as 14, so there i = 0 gives 0x0E.
        common[common::kCodes + i] = static_cast<uint8_t>((kind == 100 && rank == 1 ? 14 : rank) | (i / 13) << 4);
        rec::SetI32(common + common::kPositions + 8 * i, 60 + i);
        rec::SetI32(common + common::kPositions + 8 * i + 4, 40 + i);
    }
    common[common::kKind] = static_cast<uint8_t>(kind);
    common[common::kTop] = 51;
    // Whatever found no pile goes to the stock, the most ReadSolitaireGame allows. A kind without
    // a stock records 0, even if cards are left over.
    common[common::kStockCount] = static_cast<uint8_t>(HasStock(kind) ? kDeckSize - dealt : 0);
    rec::SetI32(common + common::kElapsed, 600);
    if (layout->baseRank >= 0)
        b[static_cast<size_t>(layout->baseRank)] = 1;
    // The bytes of its own: one bowler, no redeal made, Pyramid's links.
    if (kind == 103)
        b[152] = 1;
    // Without this the byte would keep the kNoCard it was filled with; the same goes for kind 117
    // below.
    if (kind == 108)
        b[260] = 0;
    if (kind == 117)
        b[324] = 0;
    return b;
}

// One kind goes into both the header and the common block, so the size looked up from the header
// fits the game that follows.
std::vector<uint8_t> GoodSavedSolitaire(int kind) {
    std::vector<uint8_t> game = GoodSolitaireGame(kind);
    return SavedFile(kind, game.data(), static_cast<int>(game.size()));
}
