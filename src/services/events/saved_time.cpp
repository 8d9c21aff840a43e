/*
 * Writes a time as text and reads it back strictly: parsing accepts a text only if formatting the
 * result gives the same text again.
 */
#include "services/events/saved_time.h"

#include <fmt/core.h>

#include <cstdio>

namespace tarvelo::services {

using namespace std::chrono;

std::string FormatSavedTime(sys_seconds time) {
    // Rounds down even before 1970, so the clock part is never negative: one second before the
    // epoch gives 1969-12-31T23:59:59Z.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<sys_seconds> ParseSavedTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // This scan alone would let through short fields and a missing Z; the comparison below refuses
    // them.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6) return std::nullopt;

    const sys_seconds time = sys_days(year(y) / mo / d) + hours(h) + minutes(mi) + seconds(s);
    // A date or a time that does not exist comes back as another.
    return FormatSavedTime(time) == text ? std::optional(time) : std::nullopt;
}

}  // namespace tarvelo::services
