#pragma once

#include "pack/graded_level.h"

#include <optional>
#include <string>
#include <string_view>

namespace tumblo {

// A day of the calendar (the proleptic Gregorian one), from 1970 on.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;

    friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

inline constexpr int FirstDailyYear = 1970;
inline constexpr int LastDailyYear = 9999;

// "YYYY-MM-DD", a day that exists between the first and the last year of
// the daily levels; nothing for any other text.
std::optional<CalendarDate> parseDate(std::string_view text);
std::string formatDate(const CalendarDate& date);
// 1 Monday .. 7 Sunday.
int isoWeekday(const CalendarDate& date);

// The level of the day: the same for every player and every program, made
// from the date alone. Easy on Mondays, harder through the week, hardest on
// Sundays; every one solvable, with its par. `date` must be a valid day.
GradedLevel dailyLevel(const CalendarDate& date);
// The range of pars of the day of the week (1 Monday .. 7 Sunday).
const Grade& dailyGrade(int weekday);

// A fresh level for the "new level" of the browser edition.
enum class Difficulty { easy = 0, medium = 1, hard = 2 };
inline constexpr int Difficulties = 3;
const Grade& freshGrade(Difficulty difficulty);
// A level of the difficulty from the seeds `seed` on: nothing only when no
// seed of the search gave a solvable level.
std::optional<GradedLevel> freshLevel(Difficulty difficulty, unsigned seed);

} // namespace tumblo
