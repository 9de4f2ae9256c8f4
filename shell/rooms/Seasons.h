#pragma once
// The cabin's seasons: 0 winter, 1 spring, 2 summer, 3 fall.
enum Season : int { SEASON_WINTER = 0, SEASON_SPRING = 1, SEASON_SUMMER = 2, SEASON_FALL = 3 };

// The player's season setting: 0 by the clock (northern hemisphere), 1 by the
// clock (southern), 2..5 always winter, spring, summer, fall.
enum SeasonSetting : int {
    SEASONS_NORTH = 0,
    SEASONS_SOUTH = 1,
    SEASONS_WINTER = 2,
    SEASONS_SPRING = 3,
    SEASONS_SUMMER = 4,
    SEASONS_FALL = 5,
};

// The season for a setting on a date (month 1..12, day 1..31). A season
// begins on the 21st of March, June, September and December; the southern
// clock is two seasons on. A setting out of range counts as the northern
// clock.
int SeasonOfDate(int setting, int month, int day);

// The season for a setting today (the local date of the system clock).
int SeasonToday(int setting);
