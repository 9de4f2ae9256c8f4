/*
 * Pins the generator's output for fixed seeds, so a change to seeding or stepping shows at once.
 * Bounded numbers are checked against the raw words they are made from, and the shared generator
 * against a private one given the same seed.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Random, R250SequencesForFixedSeeds) {
    struct Case {
        int32_t seed;
        int skip;
        std::vector<uint32_t> expected;
    } cases[] = {
        {12345, 0, {0xcc0be1be, 0xa3b84141, 0xd38829fb, 0x87b4ea9d, 0x451f9095}},
        {12345, 300, {0x2872f0b5, 0x70fdfab7, 0xac2f85b4}},   // past the wrap of the position
        {0, 0, {0x800, 0x0, 0x0, 0x80000000}},                // only the 32 set words
        {-7, 0, {0xaf27f71e, 0x52f51221, 0x07233e9b}},
    };
    for (const Case& c : cases) {
        Random r;
        r.Seed(c.seed);
        EXPECT_EQ(r.GetSeed(), c.seed);
        for (int i = 0; i < c.skip; ++i)
            r.Next();
        for (uint32_t e : c.expected)
            EXPECT_EQ(r.Next(), e) << "seed " << c.seed;
    }
    Random fresh;   // seeded with 0
    EXPECT_EQ(fresh.Next(), 0x800u);
}

TEST(Random, BelowMasksAndRejects) {
    Random r;
    r.Seed(12345);
    const uint32_t expected[] = {1, 29, 21, 26, 27, 23, 11, 12, 32, 44};
    // The first words for this seed end in the six bits 62, 1, 59, 29 and 21. 62 and 59 are not
    // below 52 and are dropped, which leaves 1, 29, 21.
    for (uint32_t e : expected)
        EXPECT_EQ(r.Below(52), e);

    // Below(2) masks with 3: it takes words until one masks to 0 or 1.
    Random a, b;
    a.Seed(99);
    b.Seed(99);
    for (int i = 0; i < 50; ++i) {
        uint32_t v = a.Below(2);
        uint32_t w;
        do
            w = b.Next() & 3;
        while (w >= 2);
        EXPECT_EQ(v, w);
    }
}

TEST(Random, SeedRestartsTheSequence) {
    Random r;
    r.Seed(77);
    uint32_t first = r.Next(), second = r.Next();
    r.Seed(77);
    EXPECT_EQ(r.Next(), first);
    EXPECT_EQ(r.Next(), second);
}

TEST(Random, ApplicationWideHelpers) {
    ApplicationRandom()->Seed(5);
    Random copy;
    copy.Seed(5);
    EXPECT_EQ(RandomBelow(0), 0);   // the generator is not touched
    EXPECT_EQ(RandomBelow(-3), 0);
    EXPECT_EQ(RandomBetween(3, 3), 3);
    // RandomBetween(3, 3) moves the generator as Below(1) does, so the copy needs the same call to
    // stay in step.
    copy.Below(1);
    EXPECT_EQ(ApplicationRandom()->Next(), copy.Next());
    for (int i = 0; i < 200; ++i) {
        // Both ends can come up: -2 to 4 is seven values.
        int v = RandomBetween(-2, 4);
        EXPECT_GE(v, -2);
        EXPECT_LE(v, 4);
    }
}
