/*
 * Checks the free helpers for hit tests, overlap areas, file lengths and opening documents, and
 * the UniHandle memory handle, against values worked out by hand. The tests don't depend on each
 * other. The handle test measures a global byte count, so it compares with the count at its start
 * and not with zero.
 */
#include "platform/Util.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/Rect.h"
#include "platform/UniHandle.h"

namespace {
struct Pt {
    int x, y;
};
}  // namespace

TEST(PointInPolygon, SquareTriangleAndConcave) {
    // The border counts as inside: (10, 5) on the right edge and the corner (0, 0) give 1, while
    // (5, 11), one step past the bottom, gives 0.
    const Pt square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct {
        Pt p;
        int inside;
    } cases[] = {
        {{5, 5}, 1}, {{10, 5}, 1}, {{15, 5}, 0}, {{0, 0}, 1}, {{10, 10}, 1}, {{-1, 5}, 0},
        {{5, 10}, 1}, {{5, 11}, 0}, {{0, 5}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointInPolygon(c.p, square, 4), c.inside) << c.p.x << "," << c.p.y;

    const Pt triangle[] = {{0, 0}, {20, 0}, {10, 20}};
    EXPECT_EQ(PointInPolygon(Pt{10, 5}, triangle, 3), 1);
    // At y = 15 the left edge has reached x = 7.5, so x = 2 is outside although the bounding box
    // holds it.
    EXPECT_EQ(PointInPolygon(Pt{2, 15}, triangle, 3), 0);
    EXPECT_EQ(PointInPolygon(Pt{5, 10}, triangle, 3), 1);   // on the slanted edge

    // A U shape: the notch between the arms is outside.
    const Pt u[] = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}};
    EXPECT_EQ(PointInPolygon(Pt{15, 20}, u, 8), 0);
    EXPECT_EQ(PointInPolygon(Pt{5, 20}, u, 8), 1);
    EXPECT_EQ(PointInPolygon(Pt{25, 20}, u, 8), 1);
    EXPECT_EQ(PointInPolygon(Pt{15, 5}, u, 8), 1);
    EXPECT_EQ(PointInPolygon(Pt{-5, 10}, u, 8), 0);   // level with the notch's floor

    // Two points enclose nothing, so even a point that is one of them gives 0.
    EXPECT_EQ(PointInPolygon(Pt{0, 0}, square, 2), 0);
}

TEST(RectOverlapArea, IntersectionAreas) {
    // The common part runs from 5 to 10 both ways: 5 x 5 = 25. Right and bottom are exclusive, so
    // the next pair, touching at x = 10, shares nothing.
    EXPECT_EQ(RectOverlapArea(Rect{0, 0, 10, 10}, Rect{5, 5, 20, 20}), 25);
    EXPECT_EQ(RectOverlapArea(Rect{0, 0, 10, 10}, Rect{10, 0, 20, 10}), 0);
    EXPECT_EQ(RectOverlapArea(Rect{0, 0, 10, 10}, Rect{2, 2, 4, 4}), 4);
    EXPECT_EQ(RectOverlapArea(Rect{0, 0, 10, 10}, Rect{30, 30, 40, 40}), 0);
}

TEST(FileLength, KeepsThePosition) {
    TempDir dir;
    std::FILE* f = std::fopen(dir.Write("f.bin", std::string(1234, 'x')).c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // Starting at 100 shows both that the length is the whole 1234 and not the 1134 left, and that
    // the position is put back.
    std::fseek(f, 100, SEEK_SET);
    EXPECT_EQ(FileLength(f), 1234);
    EXPECT_EQ(std::ftell(f), 100);
    std::fclose(f);
    EXPECT_EQ(FileLength(nullptr), -1);
}

TEST(OpenDocument, RefusesPathsAndUnknownAddresses) {
    EXPECT_FALSE(OpenDocument(nullptr));
    EXPECT_FALSE(OpenDocument(""));
    EXPECT_FALSE(OpenDocument("https://elsewhere.example/"));
    EXPECT_FALSE(OpenDocument("../secret.txt"));
    EXPECT_FALSE(OpenDocument("/etc/passwd"));
    EXPECT_FALSE(OpenDocument("--help"));
    EXPECT_FALSE(OpenDocument("NOSUCHFILE.HLP"));
}

TEST(UniHandle, LocksResizesAndCounts) {
    int32_t bytes = BytesInUse;
    {
        UniHandle h(100);
        EXPECT_EQ(BytesInUse, bytes + 100);
        auto* p = static_cast<uint8_t*>(h.Lock());
        ASSERT_NE(p, nullptr);
        // Locks nest: the second returns the same address and raises the count to 2.
        EXPECT_EQ(h.Lock(), p);
        EXPECT_EQ(h.LockCount(), 2);
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(p[i], 0);
        p[99] = 7;
        h.Unlock();
        h.Unlock();
        h.Unlock();   // below zero: nothing
        EXPECT_EQ(h.LockCount(), 0);

        h.Lock();
        EXPECT_NE(h.Resize(300), nullptr);   // unlocks completely first
        EXPECT_EQ(h.LockCount(), 0);
        EXPECT_EQ(BytesInUse, bytes + 300);
        p = static_cast<uint8_t*>(h.Lock());
        EXPECT_EQ(p[99], 7);
        EXPECT_EQ(p[299], 0);
        h.Unlock();
        // Size 0 gives the block back, so Lock has nothing to return, yet the handle can be
        // resized into use again.
        EXPECT_EQ(h.Resize(0), nullptr);
        EXPECT_EQ(h.Lock(), nullptr);
        EXPECT_EQ(BytesInUse, bytes);
        h.Resize(50);
        // The handle goes out of scope while locked; its 50 bytes must still leave the count.
        h.Lock();
    }
    EXPECT_EQ(BytesInUse, bytes);
}
