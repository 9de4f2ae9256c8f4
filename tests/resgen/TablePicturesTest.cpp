// The game tables' generated pictures, read back from the built packs and
// put where the tables show them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/pinochle/PinochleTable.h"
#include "games/war/WarTables.h"
#include "platform/Object.h"
#include "resources/Resource.h"
#include "resources/Sprite.h"
#include "tools/resgen/src/Manifest.h"

namespace {

// The alpha of a cel's pixel in cel coordinates, 0 outside the cel.
int AlphaAt(TSprite* s, int cel, int x, int y) {
    if (x < 0 || y < 0 || x >= s->CelWidth(0, cel) || y >= s->CelHeight(0, cel))
        return 0;
    ::Rgba colour{};
    int kind = 0;
    s->GetPixel(0, cel, x, y, &colour, &kind);
    return kind == kRunTransparent ? 0 : colour.a;
}

class TablePictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The build writes the packs into build/resource; the manager looks in ./resource.
        ASSERT_EQ(chdir(ZC_BINARY_DIR), 0);
        manager_ = new ResourceManager;
    }
    static void TearDownTestSuite() {
        delete manager_;
        manager_ = nullptr;
    }
    void TearDown() override {
        for (TSprite* s : held_)
            manager_->Release(s);
        held_.clear();
    }
    TSprite* Picture(int number) {
        auto* s = static_cast<TSprite*>(manager_->Get(resgen::kTex, number, MakeSpriteResource));
        if (s)
            held_.push_back(s);
        return s;
    }
    static ResourceManager* manager_;
    std::vector<TSprite*> held_;
};
ResourceManager* TablePictures::manager_ = nullptr;

struct Box {
    int x, y, w, h;
};

// The pixels of a view's cel drawn (alpha above 64) inside a box of the table.
int DrawnInside(TSprite* s, int cel, int viewX, int viewY, const Box& b) {
    int n = 0;
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x)
            n += AlphaAt(s, cel, x - viewX - s->CelOffsetX(0, cel), y - viewY - s->CelOffsetY(0, cel)) > 64 ? 1 : 0;
    return n;
}

// The text box of each balloon cel: 124 by 73 at (kBalloonTextX, kBalloonTextY - 10).
const int kBalloonTextX[7] = {54, 42, 55, 67, 76, 67, 54}, kBalloonTextY[7] = {60, 54, 48, 47, 55, 60, 47};

// A seat of the Go Fish table: where its character sits (its face 100 by 84)
// and where its speech balloon stands, with the balloon's cel.
struct FishSeat {
    const char* name;
    int faceX, faceY, balloonX, balloonY, cel;
};
const FishSeat kFishSeats[] = {
    {"bottom", 200, 305, 0, 0, 0},
    {"left", 10, 155, 80, 110, 4},
    {"top", 165, 10, 230, -33, 4},
    {"right", 530, 155, 330, 42, 2},
};

}  // namespace

// A computer's question shows in its seat's balloon: the tail (the drawn
// pixel farthest from the middle of the balloon's text box) points to the
// face of the seat that speaks.
TEST_F(TablePictures, EachGoFishBalloonsTailPointsToItsSpeaker) {
    TSprite* balloons = Picture(25042);
    ASSERT_NE(balloons, nullptr);
    for (const FishSeat& seat : kFishSeats) {
        if (seat.faceY == 305)
            continue;   // the person's own seat asks through the table, not a balloon
        SCOPED_TRACE(seat.name);
        double cx = seat.balloonX + kBalloonTextX[seat.cel] + 62, cy = seat.balloonY + kBalloonTextY[seat.cel] - 10 + 36.5;
        double tipX = 0, tipY = 0, far = -1;
        for (int y = 0; y < balloons->CelHeight(0, seat.cel); ++y)
            for (int x = 0; x < balloons->CelWidth(0, seat.cel); ++x) {
                if (AlphaAt(balloons, seat.cel, x, y) <= 128)
                    continue;
                double px = seat.balloonX + x, py = seat.balloonY + y, d = std::hypot(px - cx, py - cy);
                if (d > far)
                    far = d, tipX = px, tipY = py;
            }
        ASSERT_GT(far, 0);
        double toTip = std::atan2(tipY - cy, tipX - cx);
        double toFace = std::atan2(seat.faceY + 42 - cy, seat.faceX + 50 - cx);
        double apart = std::abs(std::remainder(toTip - toFace, 2 * M_PI));
        EXPECT_LT(apart, 20 * M_PI / 180) << "the tail ends at " << tipX << ", " << tipY;
    }
}

// While a seat fishes, its rod, line and the card reeled in stay off the
// seat's own name plate (under its face, at the seat + (1, 84)).
TEST_F(TablePictures, AGoFishRodLeavesTheFishersNamePlateClear) {
    TSprite* plate = Picture(27657);
    ASSERT_NE(plate, nullptr);
    const int rods[4] = {2479, 2497, 2498, 2493};
    for (int position = 0; position < 4; ++position) {
        const FishSeat& seat = kFishSeats[position];
        SCOPED_TRACE(seat.name);
        TSprite* rod = Picture(rods[position]);
        ASSERT_NE(rod, nullptr);
        Box plateBox{seat.faceX + 1, seat.faceY + 84, plate->CelWidth(0, 0), plate->CelHeight(0, 0)};
        for (int cel = 0; cel < rod->CelCount(0); ++cel)
            EXPECT_EQ(DrawnInside(rod, cel, 0, 0, plateBox), 0) << "cel " << cel;
    }
}

// A balloon and its tail are one piece of paper: from the middle of the text
// box out to the tail's tip every pixel is drawn.
TEST_F(TablePictures, EveryBalloonIsWholeFromItsMiddleToItsTip) {
    TSprite* balloons = Picture(25042);
    ASSERT_NE(balloons, nullptr);
    for (int cel = 0; cel < balloons->CelCount(0); ++cel) {
        SCOPED_TRACE("cel " + std::to_string(cel));
        double cx = kBalloonTextX[cel] + 62, cy = kBalloonTextY[cel] - 10 + 36.5, tipX = cx, tipY = cy, far = -1;
        for (int y = 0; y < balloons->CelHeight(0, cel); ++y)
            for (int x = 0; x < balloons->CelWidth(0, cel); ++x)
                if (AlphaAt(balloons, cel, x, y) > 128 && std::hypot(x - cx, y - cy) > far)
                    far = std::hypot(x - cx, y - cy), tipX = x, tipY = y;
        int gaps = 0;
        for (double t = 0; t <= 0.95; t += 0.01)
            gaps += AlphaAt(balloons, cel, int(cx + (tipX - cx) * t), int(cy + (tipY - cy) * t)) < 200 ? 1 : 0;
        EXPECT_EQ(gaps, 0) << "towards the tip at " << tipX << ", " << tipY;
    }
}

// A played eight grows into the named suit's marker over the talon: the
// first cel leaves the played card showing as it is (whatever its suit and
// card faces), and from there the marker only gathers until it stands whole.
TEST_F(TablePictures, TheEightsSuitMarkerGrowsOutOfThePlayedCard) {
    for (int number = 27659; number <= 27674; ++number) {
        SCOPED_TRACE("picture " + std::to_string(number));
        TSprite* morph = Picture(number);
        ASSERT_NE(morph, nullptr);
        ASSERT_EQ(morph->CelCount(0), 27);
        int w = morph->CelWidth(0, 0), h = morph->CelHeight(0, 0), drawn = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                drawn += AlphaAt(morph, 0, x, y) > 0 ? 1 : 0;
        EXPECT_EQ(drawn, 0) << "the first cel draws over the played card";
        int last = -1;
        for (int cel = 0; cel < 27; ++cel) {
            int a = AlphaAt(morph, cel, w / 2, h / 2);
            EXPECT_GE(a, last) << "cel " << cel;
            last = a;
        }
        EXPECT_EQ(last, 255);
    }
}

// A harmless shot lands 100 to 100 + reach pixels from the shooter's turret
// along its aim, and its crater is placed at that point: the crater stays off
// the shooter (its hull and barrel, turned to that aim), from every seat at
// every target, at the shortest and the longest draw.
TEST_F(TablePictures, AHarmlessShotsCraterStaysOffTheShooter) {
    TSprite* crater = Picture(war::kCraterPicture);
    ASSERT_NE(crater, nullptr);
    for (int shooter = 0; shooter < 6; ++shooter)
        for (int target = 0; target < 6; ++target) {
            if (war::UpperRow(shooter) == war::UpperRow(target))
                continue;
            int aim = war::AimFor(shooter, target);
            war::Point home = war::TankHome(shooter);
            TSprite* tank = Picture(war::TankPicture(0, war::UpperRow(shooter), false));
            ASSERT_NE(tank, nullptr);
            int tankCel = war::AimCel(aim, war::UpperRow(shooter));
            for (int draw : {0, war::AimReach(aim) - 1}) {
                SCOPED_TRACE("tank " + std::to_string(shooter) + " at tank " + std::to_string(target) + ", draw " +
                             std::to_string(draw));
                war::Point land = war::ImpactPoint(shooter, home.x, home.y, aim, draw);
                Box drawn{land.x + crater->CelOffsetX(0, 0), land.y + crater->CelOffsetY(0, 0), crater->CelWidth(0, 0),
                          crater->CelHeight(0, 0)};
                EXPECT_EQ(DrawnInside(tank, tankCel, home.x, home.y, drawn), 0)
                    << "the crater at " << drawn.x << ", " << drawn.y << " lies on the shooter";
            }
        }
}

// Before a head-to-head peek, the banner naming who begins (at 0, -8) is
// shown on the peek screen (at 0, 0): the screen lies under the whole banner
// rather than a panel of its own stacked above it.
TEST_F(TablePictures, TheMemoryBannerLiesOnThePeekScreen) {
    TSprite* banner = Picture(2528);
    TSprite* peek = Picture(2523);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(peek, nullptr);
    int left = banner->CelOffsetX(0, 0), top = -8 + banner->CelOffsetY(0, 0), uncovered = 0;
    for (int y = top; y < top + banner->CelHeight(0, 0); ++y)
        for (int x = left; x < left + banner->CelWidth(0, 0); ++x)
            uncovered += AlphaAt(peek, 0, x - peek->CelOffsetX(0, 0), y - peek->CelOffsetY(0, 0)) == 0 ? 1 : 0;
    EXPECT_EQ(uncovered, 0);
}

// Without a peek the banner (at 0, -8) stands on its backdrop (at 0, 0): the
// backdrop keeps to a few pixels round the banner, off the table beside it
// and off both seats (their faces and plates, 100 by 128 from 5, 222 and
// 531, 222).
TEST_F(TablePictures, TheMemoryBannersBackdropKeepsCloseToTheBanner) {
    TSprite* banner = Picture(2528);
    TSprite* backdrop = Picture(2529);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(backdrop, nullptr);
    for (Box seat : {Box{5, 222, 100, 128}, Box{531, 222, 100, 128}})
        EXPECT_EQ(DrawnInside(backdrop, 0, 0, 0, seat), 0) << "the seat at " << seat.x;
    const int margin = 12;
    int left = banner->CelOffsetX(0, 0) - margin, top = -8 + banner->CelOffsetY(0, 0) - margin;
    int right = left + banner->CelWidth(0, 0) + 2 * margin, bottom = top + banner->CelHeight(0, 0) + 2 * margin;
    int all = DrawnInside(backdrop, 0, 0, 0, Box{0, 0, 640, 480});
    int near = DrawnInside(backdrop, 0, 0, 0, Box{left, top, right - left, bottom - top});
    EXPECT_GT(all, 0);
    EXPECT_EQ(all - near, 0) << "pixels drawn farther than " << margin << " from the banner";
}

namespace {
// The relative luminance of a colour and the contrast of two.
double Luminance(const ::Rgba& c) {
    auto lin = [](int v) {
        double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double Contrast(const ::Rgba& a, const ::Rgba& b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
}  // namespace

// Pinochle's score panel (at 3, 3) shows the partners' names from (11, 9)
// and their scores from (108, 9): in the table's score font and in its
// narrow face they read on the panel's wood and on its space look, the
// letters' ink at least 4.5 times as bright as the panel or a fifth as dark.
TEST_F(TablePictures, PinochlesScoreTextsReadOnTheScorePanel) {
    for (int font : {pinochle::PinochleTable::kScoreFont, pinochle::PinochleTable::kNarrowScoreFont}) {
        uint8_t* block = nullptr;
        int32_t length = 0;
        ASSERT_TRUE(manager_->ReadFromPacks(4, font, &block, &length) && block) << "font " << font;
        std::vector<uint8_t> data(block, block + length);
        CountedFree(block);
        ASSERT_GE(data.size(), 12u + 256 * 8);
        auto u16 = [&](size_t o) { return int(data[o] | (data[o + 1] << 8)); };
        TSprite* sheet = Picture(u16(0));
        ASSERT_NE(sheet, nullptr);
        std::vector<::Rgba> ink;
        for (char letter : {'M', '8'}) {
            size_t g = 12 + size_t(uint8_t(letter)) * 8;
            for (int y = u16(g); y <= u16(g + 4); ++y)
                for (int x = u16(g + 2); x <= u16(g + 6); ++x) {
                    ::Rgba colour{};
                    int kind = 0;
                    sheet->GetPixel(0, 0, x, y, &colour, &kind);
                    if (kind != kRunTransparent && colour.a >= 200)
                        ink.push_back(colour);
                }
        }
        ASSERT_FALSE(ink.empty()) << "font " << font;
        for (int panel : {pinochle::PinochleTable::kScorePanel, pinochle::PinochleTable::kScorePanelSpace}) {
            TSprite* p = Picture(panel);
            ASSERT_NE(p, nullptr);
            for (Box text : {Box{11, 9, 90, 27}, Box{108, 9, 35, 25}}) {
                ::Rgba behind{};
                int kind = 0;
                p->GetPixel(0, 0, text.x - 3 + text.w / 2, text.y - 3 + text.h / 2, &behind, &kind);
                double best = 0;
                for (const ::Rgba& c : ink)
                    best = std::max(best, Contrast(c, behind));
                EXPECT_GE(best, 4.5) << "font " << font << " on picture " << panel << " at " << text.x;
            }
        }
    }
}

// Pinochle's meld panel (300 by 148): its twelve tile slots (six across, 48
// apart, in two rows 28 apart, at the tiles' own offset) show as empty
// places before any meld fills them, and the dark band behind the
// instructions (from y 104) ends well short of the buttons at x 222.
TEST_F(TablePictures, ThePinochleMeldPanelShowsItsSlotsAndKeepsItsBandOffTheButtons) {
    TSprite* panel = Picture(25312);
    TSprite* tiles = Picture(25311);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(tiles, nullptr);
    auto colour = [&](int x, int y) {
        ::Rgba c{};
        int kind = 0;
        panel->GetPixel(0, 0, x, y, &c, &kind);
        return c;
    };
    int w = tiles->CelWidth(0, 0), h = tiles->CelHeight(0, 0);
    for (int slot = 0; slot < 12; ++slot) {
        int x = 48 * (slot % 6) + tiles->CelOffsetX(0, 0), y = (slot < 6 ? 0 : 28) + tiles->CelOffsetY(0, 0);
        // The slot's left edge against the panel's face beside it (just
        // inside the first slot of a row: the panel's edge lies further out).
        int outside = slot % 6 == 0 ? x + w + 1 : x - 1;
        EXPECT_GE(Contrast(colour(x, y + h / 2), colour(outside, y + h / 2)), 1.4) << "slot " << slot;
    }
    for (int y = 110; y < 140; y += 10) {
        EXPECT_LT(Luminance(colour(100, y)), 0.25) << "the band at y " << y;
        for (int x = 214; x < 222; ++x)
            EXPECT_GT(Luminance(colour(x, y)), 0.5) << "the band reaches " << x << ", " << y;
    }
}
