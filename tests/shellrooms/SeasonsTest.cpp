/*
 * Checks SeasonOfDate directly, without a game or fixture, since its result depends only on the
 * setting, month and day passed in. A table covers the two clock settings on both sides of each
 * northern turning day, and settings outside the valid range; a loop over the year covers the four
 * fixed seasons.
 */
#include <gtest/gtest.h>

#include "shell/rooms/Seasons.h"

namespace {

struct DateCase {
    int setting, month, day, season;
};

TEST(Seasons, ByTheClock) {
    const DateCase cases[] = {
        // Northern clock: seasons turn after the 20th of the third month.
        {SEASONS_NORTH, 1, 1, SEASON_WINTER},
        {SEASONS_NORTH, 3, 20, SEASON_WINTER},
        {SEASONS_NORTH, 3, 21, SEASON_SPRING},
        {SEASONS_NORTH, 4, 1, SEASON_SPRING},
        {SEASONS_NORTH, 6, 20, SEASON_SPRING},
        {SEASONS_NORTH, 6, 21, SEASON_SUMMER},
        {SEASONS_NORTH, 9, 20, SEASON_SUMMER},
        {SEASONS_NORTH, 9, 21, SEASON_FALL},
        {SEASONS_NORTH, 12, 20, SEASON_FALL},
        {SEASONS_NORTH, 12, 21, SEASON_WINTER},
        {SEASONS_NORTH, 12, 31, SEASON_WINTER},
        // Southern clock: two seasons on.
        {SEASONS_SOUTH, 3, 20, SEASON_SUMMER},
        {SEASONS_SOUTH, 3, 21, SEASON_FALL},
        {SEASONS_SOUTH, 7, 4, SEASON_WINTER},
        {SEASONS_SOUTH, 12, 21, SEASON_SUMMER},
        // A damaged setting reads as the northern clock.
        {-1, 3, 21, SEASON_SPRING},
        {6, 8, 1, SEASON_SUMMER},
    };
    // All rows share one expectation, so the message names the setting and date of the row that
    // failed.
    for (const DateCase& c : cases)
        EXPECT_EQ(SeasonOfDate(c.setting, c.month, c.day), c.season)
            << "setting " << c.setting << " on " << c.month << "/" << c.day;
}

TEST(Seasons, ChosenSeasonIgnoresTheDate) {
    // The days 15 and 25 lie on either side of the turn after the 20th. For example, 25 December
    // is winter by the northern clock, yet a chosen Fall must stay Fall.
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(SeasonOfDate(SEASONS_WINTER, month, 15), SEASON_WINTER);
        EXPECT_EQ(SeasonOfDate(SEASONS_SPRING, month, 15), SEASON_SPRING);
        EXPECT_EQ(SeasonOfDate(SEASONS_SUMMER, month, 25), SEASON_SUMMER);
        EXPECT_EQ(SeasonOfDate(SEASONS_FALL, month, 25), SEASON_FALL);
    }
}

}  // namespace
