#include "platform/Object.h"

#include <gtest/gtest.h>

namespace {
struct Thing : Object {
    char payload[24];
};
}  // namespace

TEST(Object, CountsBytesAndBlocks) {
    int32_t bytes = BytesInUse, blocks = BlocksInUse, live = Object::LiveCount();
    Thing* t = new Thing;
    EXPECT_EQ(BytesInUse, bytes + static_cast<int32_t>(sizeof(Thing)));
    EXPECT_EQ(BlocksInUse, blocks + 1);
    EXPECT_EQ(Object::LiveCount(), live + 1);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(t) % 16, 0u);
    delete t;
    EXPECT_EQ(BytesInUse, bytes);
    EXPECT_EQ(BlocksInUse, blocks);
    EXPECT_EQ(Object::LiveCount(), live);
}
