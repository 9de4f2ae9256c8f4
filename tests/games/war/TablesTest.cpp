// The fixed tables of War's show: the tanks' aim, places and pictures, the
// helicopter's announcements and pan, the pile pictures and the victory
// letters.
#include <gtest/gtest.h>

#include <vector>

#include "games/war/WarTables.h"

using namespace war;

namespace {

// Pins single entries and band edges of lookups that take plain numbers and return pictures,
// sounds, places or offsets, so no scene is needed. Positions 0 to 2 are the upper row and 3 to 5
// the lower. Several lookups answer -1 where they have no entry, which a caller has to handle
// before using the result.
TEST(WarTables, TheAimATankTakesAtItsTarget) {
    EXPECT_EQ(AimFor(4, 2), 4);
    EXPECT_EQ(AimFor(1, 5), 3);
    EXPECT_EQ(AimFor(5, 0), 0);
    EXPECT_EQ(AimFor(0, 3), 2);
    EXPECT_EQ(AimFor(3, 2), 4);
    EXPECT_EQ(AimFor(2, 3), 0);
    // Both positions are in the upper row, so there is no aim to take.
    EXPECT_EQ(AimFor(0, 1), -1);
    // The cel of each aim in the upper and the lower row.
    const int upper[5] = {9, 5, 0, 13, 17}, lower[5] = {17, 13, 1, 5, 9};
    // The lower row uses the upper row's side cels in reverse order, 9, 5, 13, 17 becoming 17, 13,
    // 5, 9; only the straight aim has a cel of its own in each row, 0 and 1.
    for (int aim = 0; aim < 5; ++aim) {
        EXPECT_EQ(AimCel(aim, true), upper[aim]);
        EXPECT_EQ(AimCel(aim, false), lower[aim]);
    }
    EXPECT_EQ(AimAngle(0), -45);
    EXPECT_EQ(AimReach(4), 170);
    EXPECT_EQ(AimReach(2), 125);
}

TEST(WarTables, TanksTheirShadowsAndPictures) {
    EXPECT_EQ(TankHome(0).x, 349);
    EXPECT_EQ(TankHome(2).y, 9);
    EXPECT_EQ(TankHome(3).x, 339);
    EXPECT_EQ(TankHome(5).y, 235);
    EXPECT_EQ(ShadowPlace(1).x, 475);
    EXPECT_EQ(ShadowPlace(4).y, 386);
    EXPECT_EQ(TankPicture(0, true, false), 2392);
    EXPECT_EQ(TankPicture(0, false, false), 2391);
    EXPECT_EQ(TankPicture(1, true, false), 2394);
    EXPECT_EQ(TankPicture(1, false, false), 2393);
    // The third argument moves each picture up by 8, as from 2392 to 2400, and the upper row's
    // number is one above the lower's.
    EXPECT_EQ(TankPicture(0, true, true), 2400);
    EXPECT_EQ(TankPicture(0, false, true), 2399);
    EXPECT_EQ(TankPicture(1, true, true), 2402);
    EXPECT_EQ(TankPicture(1, false, true), 2401);
}

TEST(WarTables, FlyBySoundsByTargetTanksAndSide) {
    EXPECT_EQ(TanksLeftSound(6, 0, 2), 4072);
    EXPECT_EQ(TanksLeftSound(9, 1, 5), 4075);
    EXPECT_EQ(TanksLeftSound(3, 0, 2), 4063);
    EXPECT_EQ(TanksLeftSound(3, 1, 1), 4033);
    EXPECT_EQ(TanksLeftSound(9, 0, 1), 4070);
    EXPECT_EQ(TanksLeftSound(9, 1, 6), 4036);
    // No entry: -1, which the game turns into 4033.
    EXPECT_EQ(TanksLeftSound(3, 0, 3), -1);
    EXPECT_EQ(TanksLeftSound(6, 1, 0), -1);
    EXPECT_EQ(kNoFlyBySound, 4033);
    EXPECT_EQ(CharacterSound(0), 4050);
    EXPECT_EQ(CharacterSound(4), 4042);
    EXPECT_EQ(CharacterSound(8), 4049);
    // The gap lies inside the range, as 8 has a sound again, so a bounds check on the index is not
    // enough.
    EXPECT_EQ(CharacterSound(6), -1);
    EXPECT_EQ(LossSound(0), 4025);
    EXPECT_EQ(LossSound(1), 4060);
}

TEST(WarTables, TheHelicoptersSoundPansWithItsX) {
    EXPECT_EQ(PanFor(-300), 10922);
    // The pan moves in three steps, not gradually; 270 and 370 both still belong to the middle
    // one.
    EXPECT_EQ(PanFor(269), 10922);
    EXPECT_EQ(PanFor(270), 32768);
    EXPECT_EQ(PanFor(370), 32768);
    EXPECT_EQ(PanFor(371), 54612);
    EXPECT_EQ(PanFor(650), 54612);
}

TEST(WarTables, PilePicturesByCount) {
    EXPECT_EQ(PileFor(0).edge, 0);
    EXPECT_EQ(PileFor(1).edge, 27629);
    EXPECT_EQ(PileFor(1).dx, 1);
    // Each loop tests both ends of a band, 2 to 5 and then 6 to 10. From 11 up the picture is the
    // one a single card gets.
    for (int c : {2, 5}) {
        EXPECT_EQ(PileFor(c).edge, 27631);
        EXPECT_EQ(PileFor(c).dx, -3);
        EXPECT_EQ(PileFor(c).dy, 4);
    }
    for (int c : {6, 10}) {
        EXPECT_EQ(PileFor(c).edge, 27630);
        EXPECT_EQ(PileFor(c).dx, -1);
        EXPECT_EQ(PileFor(c).dy, 2);
    }
    EXPECT_EQ(PileFor(11).edge, 27629);
    EXPECT_EQ(PileFor(52).dy, 0);
}

TEST(WarTables, TheVictoryLettersOfBartWins) {
    std::vector<Letter> letters = LayOutLetters("Bart Wins!");
    std::vector<int> xs, glyphs;
    for (const Letter& l : letters) {
        xs.push_back(l.x);
        glyphs.push_back(l.glyph);
    }
    // Places are 23 pixels apart from 123. The space yields no letter but keeps its place, so W,
    // the sixth character, stands at 123 + 5 * 23 = 238.
    EXPECT_EQ(xs, (std::vector<int>{123, 146, 169, 192, 238, 261, 284, 307, 330}));
    EXPECT_EQ(glyphs, (std::vector<int>{1, 0, 17, 19, 22, 8, 13, 18, 37}));
    EXPECT_EQ(kLetterY, 220);
}

TEST(WarTables, GlyphsAndGaps) {
    EXPECT_EQ(GlyphOf('a'), 0);
    EXPECT_EQ(GlyphOf('Z'), 25);
    EXPECT_EQ(GlyphOf('1'), 26);
    EXPECT_EQ(GlyphOf('9'), 34);
    EXPECT_EQ(GlyphOf('0'), 35);
    EXPECT_EQ(GlyphOf('-'), 36);
    EXPECT_EQ(GlyphOf('?'), 38);
    EXPECT_EQ(GlyphOf('\''), 39);
    EXPECT_EQ(GlyphOf('.'), 40);
    EXPECT_EQ(GlyphOf('&'), -1);
    // A character outside the glyphs leaves a gap of 23 pixels.
    std::vector<Letter> letters = LayOutLetters("A&B Win!");
    // Eight characters less the ampersand and the space leave six letters.
    ASSERT_EQ(letters.size(), 6u);
    EXPECT_EQ(letters[0].x, 123);
    EXPECT_EQ(letters[1].x, 169);
    // More than 30 drawable characters: the rest are dropped.
    EXPECT_EQ(LayOutLetters(std::string(40, 'x')).size(), 30u);
}

TEST(WarTables, SkirmishChancesOnASmallMachine) {
    for (int attitude : {0, 7, 16}) {
        Chances c = SkirmishChances(attitude, true);
        EXPECT_EQ(c.c1, 10);
        // The whole chance of 10 sits in c1, whatever the attitude.
        EXPECT_EQ(c.c2 + c.c3 + c.c4, 0);
    }
}

TEST(WarTables, AHarmlessShotsImpact) {
    // From position 0 at its home, aim 2 (straight down), a draw of 0.
    Point p = ImpactPoint(0, 349, 9, 2, 0);
    // The distance is 100 plus the draw, so a draw of 0 lands 100 below the starting point at
    // (385, 43).
    EXPECT_EQ(p.x, 349 + 36);
    EXPECT_EQ(p.y, 9 + 34 + 100);
    // 45 degrees to the right from the lower row, reach 170 drawn 69.
    p = ImpactPoint(3, 339, 235, 4, 69);
    // The distance is 100 + 69 = 169, one short of the reach. Each diagonal part is about 119.5,
    // cut to 119 before it is added or subtracted, giving (504, 204); cutting the finished y
    // instead would give 203.
    EXPECT_EQ(p.x, 339 + 46 + static_cast<int>(0.70710678 * 169));
    EXPECT_EQ(p.y, 235 + 88 - static_cast<int>(0.70710678 * 169));
}

}  // namespace
