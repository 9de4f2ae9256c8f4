#pragma once
// The decks' shuffle over any row of items: five passes, in each of which
// every position j in order swaps with a partner drawn below count - 1.
// Rows of fewer than two items are left as they are.
#include "platform/Random.h"

template <class Swap>
void ShuffleFivePasses(int count, Random& random, Swap&& swap) {
    if (count < 2)
        return;
    for (int pass = 0; pass < 5; ++pass)
        for (int j = 0; j < count; ++j)
            swap(j, static_cast<int>(random.Below(static_cast<uint32_t>(count - 1))));
}
