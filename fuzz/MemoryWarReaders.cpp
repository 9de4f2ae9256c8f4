// The readers of Memory Match's and War's saved records: Memory Match's 352 bytes.
#include <cstring>
#include <vector>

#include "fuzz/Readers.h"
#include "games/memory/MemoryRules.h"

namespace {

volatile uint32_t g_sink;

int NoDice(int) { return 0; }

}  // namespace

void ReadMemoryRecord(const uint8_t* data, size_t size) {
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
    for (int i = 0; i < memory::kMaxCards; ++i)
        Expect((memory::GetI32(data, 144 + 4 * i) != 0) == (memory::GetI32(again, 144 + 4 * i) != 0),
               "an accepted Memory Match card changes its place");
    Expect(rules.LayoutCount() > 0, "an accepted Memory Match record has no card to choose");
    // Every card on the board has its twin, or is the lone wild card.
    uint32_t sum = 0;
    for (int k = 0; k < rules.LayoutCount(); ++k) {
        int index = rules.LayoutAt(k), twin = rules.FindTwin(index);
        Expect(twin >= 0, "a Memory Match card without its twin");
        Expect(rules.OnBoard(twin) || rules.IsWild(index), "a Memory Match pair half removed");
        int x = 0, y = 0;
        rules.PlaceXY(index, &x, &y);
        Expect(x >= 0 && x < 640 && y >= 0 && y < 480, "a Memory Match card off the table");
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
        int a = r.LayoutAt(0);
        r.Choose(a);
        r.Choose(r.FindTwin(a));
        r.RemoveChosen();
        r.ClearChosen();
        r.SetLocked(false);
    }
    std::vector<uint8_t> record(static_cast<size_t>(memory::kSaveSize));
    r.Pack(record.data(), 1800);
    return record;
}

std::vector<uint8_t> GoodSavedMemory() {
    std::vector<uint8_t> record = GoodMemoryRecord();
    return SavedFileOf(12, record.data(), memory::kSaveSize);
}
