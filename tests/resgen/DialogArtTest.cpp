// The Getting Started pictures agree with what their labels say.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/resgen/src/DialogArt.h"

using namespace resgen;

TEST(DialogArt, ThePeggingPictureCountsFifteenThenThirtyOne) {
    // The labels: "15 for 2" on the way, "31" with the last card.
    int count = 0;
    bool fifteen = false;
    for (const PictureCard& card : PeggingPictureCards()) {
        count += std::min(card.rank, 10);
        fifteen = fifteen || count == 15;
    }
    EXPECT_TRUE(fifteen);
    EXPECT_EQ(count, 31);
}
