// The readers of Memory Match's and War's saved records: Memory Match's 352
// bytes and War's 640.
#include <cstring>
#include <vector>

#include "fuzz/Readers.h"
#include "games/memory/MemoryRules.h"
#include "games/war/WarRules.h"
#include "games/war/WarRun.h"

namespace {

// Results that nothing else uses are stored here. A write to a volatile has to be carried out, so
// the calls that feed it cannot be dropped as dead code.
volatile uint32_t g_sink;

// Every draw is 0, so what a run does depends on the record's bytes and on no outside randomness.
int NoDice(int) { return 0; }

}  // namespace

void ReadMemoryRecord(const uint8_t* data, size_t size) {
    // Check is told kSaveSize and not the real size, so shorter input has to be turned away first.
    // Longer input is taken, and its tail is ignored.
    if (size < static_cast<size_t>(memory::kSaveSize))
        return;
    const char* why = nullptr;
    if (!memory::MemoryRules::Check(data, memory::kSaveSize, &why))
        return;
    memory::MemoryRules rules(1, NoDice);
    memory::SavedMemory saved = memory::MemoryRules::Read(data);
    rules.Restore(saved);
    uint8_t again[memory::kSaveSize];
    rules.Pack(again, saved.ticks);
    // The deck, the scalars and the hidden flags (as 0 or 1) come back.
    Expect(std::memcmp(data, again, 144) == 0 && std::memcmp(data + 288, again + 288, 64) == 0,
           "an accepted Memory Match record is another game written again");
    // These four-byte values start at byte 144, in the gap the comparison above leaves out. Only
    // zero against nonzero counts: a 7 that comes back as 1 passes, a 7 that comes back as 0 does
    // not.
    for (int i = 0; i < memory::kMaxCards; ++i)
        Expect((memory::GetI32(data, 144 + 4 * i) != 0) == (memory::GetI32(again, 144 + 4 * i) != 0),
               "an accepted Memory Match card changes its place");
    Expect(rules.LayoutCount() > 0, "an accepted Memory Match record has no card to choose");
    // Every card on the board has its twin, or is the lone wild card.
    uint32_t sum = 0;
    for (int k = 0; k < rules.LayoutCount(); ++k) {
        // FindTwin has to give an index for a wild card too. Being wild only excuses the twin from
        // still being on the board.
        int index = rules.LayoutAt(k), twin = rules.FindTwin(index);
        Expect(twin >= 0, "a Memory Match card without its twin");
        Expect(rules.OnBoard(twin) || rules.IsWild(index), "a Memory Match pair half removed");
        int x = 0, y = 0;
        rules.PlaceXY(index, &x, &y);
        Expect(x >= 0 && x < 640 && y >= 0 && y < 480, "a Memory Match card off the table");
        // The sum is unsigned, so it may wrap without undefined behaviour; its value matters to
        // nobody.
        sum += static_cast<uint32_t>(rules.FaceCel(index) + x + y);
    }
    g_sink = sum + static_cast<uint32_t>(rules.Score());
}

std::vector<uint8_t> GoodMemoryRecord() {
    uint8_t block[256] = {};
    memory::PutI32(block, memory::kGridField, 1);
    memory::PutI32(block, memory::kDifficultyField, 2);
    memory::MemoryRules r(5, NoDice);
    r.NewGame(block, 1);
    r.LayOut();
    // Two pairs found and a miss.
    for (int turn = 0; turn < 2; ++turn) {
        // Asking FindTwin for the second card makes the turn a match without searching the layout.
        int a = r.LayoutAt(0);
        r.Choose(a);
        r.Choose(r.FindTwin(a));
        r.RemoveChosen();
        r.ClearChosen();
        r.SetLocked(false);
    }
    std::vector<uint8_t> record(static_cast<size_t>(memory::kSaveSize));
    // The second argument is the tick count, which Read hands back as saved.ticks and
    // ReadMemoryRecord packs again.
    r.Pack(record.data(), 1800);
    return record;
}

std::vector<uint8_t> GoodSavedMemory() {
    std::vector<uint8_t> record = GoodMemoryRecord();
    return SavedFileOf(12, record.data(), memory::kSaveSize);
}

void ReadWarRecord(const uint8_t* data, size_t size) {
    if (size < static_cast<size_t>(war::kSaveSize))
        return;
    const char* why = nullptr;
    if (!war::WarRules::Check(data, war::kSaveSize, &why))
        return;
    war::WarRules rules(1, NoDice);
    // Restore works on rules that are already set up and hold default options, so these two calls
    // stay ahead of it.
    rules.Setup();
    rules.ApplySettings(war::WarOptions());
    // The "Winning" value travels outside the rules: Restore returns it and Pack needs it back, or
    // the record written again would not carry the value that was read.
    int winning = rules.Restore(data);
    // Each seat has 58 bytes, the first seat's from 128 and the second's from 186, and the
    // computer flag is the second byte of each. Any nonzero value counts as set.
    rules.Seat(war::LOWER).computer = data[128 + 1] != 0;
    rules.Seat(war::UPPER).computer = data[186 + 1] != 0;
    uint8_t again[war::kSaveSize];
    rules.Pack(again, winning);
    // The deck, the current seat, the piles and the table (each up to its
    // end mark) and the tanks and counts after the battle record come back;
    // the seats' last cards, which an opened game forgets, aside.
    Expect(std::memcmp(data + 74, again + 74, 53) == 0 && std::memcmp(data + 244, again + 244, 4) == 0 &&
               std::memcmp(data + 564, again + 564, 73) == 0,
           "an accepted War record is another game written again");
    // Compares two zero-ended lists up to and including the end mark. What lies behind the mark is
    // ignored: 5, 9, 0, 77 equals 5, 9, 0, 0. A list that ends sooner in only one record differs
    // at that zero. A full list has no mark and stops at kDeckSize.
    auto sameList = [&](int at) {
        for (int i = 0; i < war::kDeckSize; ++i) {
            if (data[at + i] != again[at + i])
                return false;
            if (data[at + i] == 0)
                break;
        }
        return true;
    };
    // The piles start five bytes into each seat's part, at 133 and at 128 + 58 + 5 = 191.
    for (int seat = 0; seat < 2; ++seat)
        Expect(sameList(128 + 58 * seat + 5), "an accepted War pile changes");
    Expect(sameList(248), "an accepted War table changes");
    // Table card i has two bytes at 300 + 2i and two at 404 + 2i, so the third card uses 304 and
    // 408. The walk stops at the table's end mark, because entries past it belong to no card.
    for (int i = 0; i < war::kDeckSize && data[248 + i] != 0; ++i)
        Expect(std::memcmp(data + 300 + 2 * i, again + 300 + 2 * i, 2) == 0 &&
                   std::memcmp(data + 404 + 2 * i, again + 404 + 2 * i, 2) == 0,
               "an accepted War table card moves");
    // Played on by the computer in both seats, no card is lost or doubled.
    war::WarRunResult r = war::PlayOn(rules, rules.StartTurn(), 4000);
    // Wherever the run stopped, each card must lie on the table or in one of the two piles, so the
    // three sizes add up to the deck.
    size_t cards = rules.Table().size() + rules.Seat(war::UPPER).pile.size() + rules.Seat(war::LOWER).pile.size();
    Expect(cards == static_cast<size_t>(war::kDeckSize), "an accepted War game loses a card");
    g_sink = static_cast<uint32_t>(r.decisions + r.wars);
}

std::vector<uint8_t> GoodWarRecord() {
    war::WarRules r(7, NoDice);
    r.Setup();
    war::WarOptions options;
    options.winning = 1;
    r.ApplySettings(options);
    // A person in the lower seat gives the loop below a STATE_HUMAN to stop at.
    r.Seat(war::LOWER).computer = false;
    r.NewGame();
    r.Deal();
    // Some battles in, at a turn.
    int state = war::STATE_NEXT_TURN;
    // For the first 400 passes a person's turn is played like the computer's; after that the loop
    // stops at the next STATE_HUMAN. A finished game or a count past 100000 ends it in any state.
    for (int pass = 0; pass < 400 || state != war::STATE_HUMAN; ++pass) {
        if (state == war::STATE_NEXT_TURN)
            state = r.NextTurn();
        else if (state == war::STATE_HUMAN || state == war::STATE_COMPUTER || state == war::STATE_WAR_CARD)
            state = r.PlayTopCard().played ? war::STATE_RESOLVE : war::STATE_STEPS;
        else if (state == war::STATE_RESOLVE)
            state = r.Resolve();
        else if (state == war::STATE_STEPS) {
            r.RunAllSteps();
            state = war::STATE_NEXT_TURN;
        }
        if (r.GameOver() || pass > 100000)
            break;
    }
    std::vector<uint8_t> record(static_cast<size_t>(war::kSaveSize));
    // The 1 repeats options.winning, since Pack takes that value from its caller.
    r.Pack(record.data(), 1);
    Expect(war::WarRules::Check(record.data(), war::kSaveSize), "the good War record is refused");
    return record;
}

std::vector<uint8_t> GoodSavedWar() {
    std::vector<uint8_t> record = GoodWarRecord();
    return SavedFileOf(8, record.data(), war::kSaveSize);
}
