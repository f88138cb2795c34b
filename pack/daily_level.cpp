#include "pack/daily_level.h"

#include "game/parse_number.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace tumblo {

namespace {

using namespace std::chrono;

// The seeds of a day: a run of its own, so that no two days share a seed,
// and all of them within 32 bits up to the last year.
constexpr unsigned SeedsPerDay = 1024;
// Fresh levels search as many seeds.
constexpr unsigned FreshSeeds = 1024;

// Monday to Sunday, each a little harder than the day before.
constexpr std::array<Grade, 7> DailyGrades{{
    {{3, 0, 4, 0}, 3, 4},
    {{3, 0, 4, 0}, 5, 6},
    {{3, 0, 4, 0}, 7, 8},
    {{4, 0, 5, 0}, 9, 10},
    {{4, 0, 5, 0}, 11, 13},
    {{4, 0, 5, 0}, 14, 16},
    {{4, 0, 5, 0}, 17, 20},
}};

constexpr std::array<Grade, Difficulties> FreshGrades{{
    {{3, 0, 4, 0}, 3, 6},
    {{4, 0, 5, 0}, 9, 13},
    {{4, 0, 5, 0}, 15, 20},
}};

sys_days daysOf(const CalendarDate& date) {
    return sys_days{year{date.year} / month{static_cast<unsigned>(date.month)} /
                    day{static_cast<unsigned>(date.day)}};
}

} // namespace

std::optional<CalendarDate> parseDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
        return std::nullopt;
    }
    const auto y = parseNumber<int>(text.substr(0, 4));
    const auto m = parseNumber<int>(text.substr(5, 2));
    const auto d = parseNumber<int>(text.substr(8, 2));
    if (!y || !m || !d || *y < FirstDailyYear || *y > LastDailyYear || *m < 1 || *d < 1) {
        return std::nullopt;
    }
    const year_month_day date{year{*y}, month{static_cast<unsigned>(*m)},
                              day{static_cast<unsigned>(*d)}};
    if (!date.ok()) {
        return std::nullopt;
    }
    return CalendarDate{*y, *m, *d};
}

std::string formatDate(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

int isoWeekday(const CalendarDate& date) {
    return static_cast<int>(weekday{daysOf(date)}.iso_encoding());
}

const Grade& dailyGrade(int weekday) {
    return DailyGrades.at(static_cast<std::size_t>(weekday - 1));
}

GradedLevel dailyLevel(const CalendarDate& date) {
    const auto dayNumber = static_cast<unsigned>(daysOf(date).time_since_epoch().count());
    const auto level =
        makeGradedLevel(dayNumber * SeedsPerDay, SeedsPerDay, dailyGrade(isoWeekday(date)));
    // Hundreds of the day's seeds give a solvable level; the test of the
    // daily levels makes sure of it for years of dates.
    return level.value_or(GradedLevel{});
}

const Grade& freshGrade(Difficulty difficulty) {
    return FreshGrades.at(static_cast<std::size_t>(difficulty));
}

std::optional<GradedLevel> freshLevel(Difficulty difficulty, unsigned seed) {
    return makeGradedLevel(seed, FreshSeeds, freshGrade(difficulty));
}

} // namespace tumblo
