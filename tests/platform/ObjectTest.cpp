/*
 * Checks the counted allocation behind Object and the memory budget. The tests swap in a failing
 * allocator, a purge hook and a message box observer, make one allocation and look at the
 * counters. These hooks are global, so each test takes its own down again.
 */
#include "platform/Object.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/MessageBox.h"
#include "platform/System.h"

namespace {
struct Thing : Object {
    char payload[24];
};

int g_boxes = 0;
// Counts only a box with exactly this text and caption, so the count checks the wording too.
bool CountBox(const char* text, const char* caption, uint32_t, int* answer) {
    if (std::string(text) == "Out Of Memory!" && std::string(caption) == "Zevra Error")
        ++g_boxes;
    *answer = IDOK;
    return true;
}
void* NoMemory(std::size_t) { return nullptr; }

int g_purges = 0;
int g_lastBudget = 99;
void CountPurge(int32_t budget) {
    ++g_purges;
    g_lastBudget = budget;
}
void AllocatingPurge(int32_t budget) {
    CountPurge(budget);
    // An allocation inside a purge does not purge again.
    void* inner = CountedAlloc(8);
    CountedFree(inner);
}
}  // namespace

TEST(Object, CountsBytesBlocksAndSerials) {
    // The counters cover the whole process, so the tests compare with the values at the start and
    // not with zero.
    int32_t bytes = BytesInUse, blocks = BlocksInUse, live = Object::LiveCount();
    Thing* t = new Thing;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Serial(), Object::LastSerial());
    EXPECT_EQ(BytesInUse, bytes + static_cast<int32_t>(sizeof(Thing)));
    EXPECT_EQ(BlocksInUse, blocks + 1);
    EXPECT_EQ(Object::LiveCount(), live + 1);
    EXPECT_GE(PeakBytesInUse, BytesInUse);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(t) % 16, 0u);
    delete t;
    EXPECT_EQ(BytesInUse, bytes);
    EXPECT_EQ(BlocksInUse, blocks);
    EXPECT_EQ(Object::LiveCount(), live);

    delete static_cast<Thing*>(nullptr);
    EXPECT_EQ(BytesInUse, bytes);
    EXPECT_EQ(BlocksInUse, blocks);
}

TEST(Object, FailedAllocationPurgesShowsOneBoxAndGivesNull) {
    SetMessageBoxObserver(CountBox);
    SetPurgeHook(CountPurge);
    SetRawAllocator(NoMemory);
    g_boxes = g_purges = 0;
    int32_t bytes = BytesInUse, blocks = BlocksInUse;
    Thing* t = new Thing;
    // The hooks come off before the checks, so that they act on this one allocation only.
    SetRawAllocator(nullptr);
    SetPurgeHook(nullptr);
    SetMessageBoxObserver(nullptr);
    // A failed new gives null here instead of throwing, so callers have to test the pointer.
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(g_boxes, 1);
    EXPECT_EQ(g_purges, 2);        // to the budget, then everything
    EXPECT_EQ(g_lastBudget, 0);
    EXPECT_EQ(BytesInUse, bytes);
    EXPECT_EQ(BlocksInUse, blocks);
}

TEST(Object, EveryAllocationPurgesToTheBudgetOnce) {
    SetPurgeHook(AllocatingPurge);
    g_purges = 0;
    Thing* t = new Thing;
    SetPurgeHook(nullptr);
    EXPECT_EQ(g_purges, 1);
    // -1 asks for a purge down to the budget, 0 for a purge of everything.
    EXPECT_EQ(g_lastBudget, -1);
    delete t;
}

// The rows agree with a budget of the total less 4 MB, but at least 8 MB and at most 0x7FFFFFFF:
// 64 - 4 = 60, while 6 - 4 = 2 is raised to 8. Memory counts as low below 0xA00000 bytes, and
// 0x9FFFFF is one byte short of that.
TEST(MemoryBudget, FollowsPhysicalMemory) {
    struct Case {
        uint64_t total;
        int32_t budget;
        bool low;
    } cases[] = {
        {6ull << 20, 8 << 20, true},
        {12ull << 20, 8 << 20, false},
        {64ull << 20, 60 << 20, false},
        {0x9FFFFF, 8 << 20, true},
        {0xA00000, 8 << 20, false},
        {16ull << 30, 0x7FFFFFFF, false},   // 16 GB: clamped, not wrapped
        {4ull << 30, 0x7FFFFFFF, false},
    };
    for (const Case& c : cases) {
        SetMemoryValues(c.total);
        EXPECT_EQ(MemoryBudget, c.budget) << c.total;
        EXPECT_EQ(LowMemory, c.low) << c.total;
        EXPECT_EQ(TotalPhysicalMemory, c.total);
    }
}
