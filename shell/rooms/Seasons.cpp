/*
 * Turns the player's season setting and a date into one of the four season numbers, reading
 * today's date from the system clock where asked.
 */
#include "shell/rooms/Seasons.h"

#include <ctime>

#include "os/Os.h"

int SeasonOfDate(int setting, int month, int day) {
    if (setting >= SEASONS_WINTER && setting <= SEASONS_FALL)
        return setting - SEASONS_WINTER;
    if (month < 1 || month > 12)
        month = 1;
    int season = (month - 1) / 3;
    // December 21: (12 - 1) / 3 is 3, and the step on wraps to 0, winter.
    if (month % 3 == 0 && day > 20)
        season = (season + 1) % 4;
    if (setting == SEASONS_SOUTH)
        season = (season + 2) % 4;
    return season;
}

int SeasonToday(int setting) {
    std::time_t now = static_cast<std::time_t>(os::CalendarTime());
    std::tm local{};
    if (!localtime_r(&now, &local))
        return SeasonOfDate(setting, 1, 1);
    return SeasonOfDate(setting, local.tm_mon + 1, local.tm_mday);
}
