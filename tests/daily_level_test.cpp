/*
 * Checks the daily and fresh level generators: dates parse only in strict YYYY-MM-DD form and
 * format back to the same text, weekdays follow the ISO count, and each weekday's par range sits
 * above the day before. Known dates must keep their exact level codes. Fresh levels of each
 * difficulty must have a par inside their grade, replay to a win and hold an even number of
 * stones.
 */
#include "game/level_code.h"
#include "pack/daily_level.h"
#include "solver/push_runner.h"

#include <gtest/gtest.h>

#include <string>

using namespace tumblo;

namespace {

// The solution replays to the win, push by push, from the level as it opens.
bool solves(const GradedLevel& made) {
    // Runs the solution from the settled level, each push starting from the board the one before
    // left; it passes only when run reports the win on the last push, so an early win, no win or
    // an empty solution all fail.
    PushRunner runner;
    TLevel board = runner.settle(made.level);
    for (std::size_t i = 0; i < made.solution.size(); ++i) {
        if (runner.run(board, made.solution[i])) {
            return i + 1 == made.solution.size();
        }
        board = runner.board();
    }
    return false;
}

} // namespace

// Only YYYY-MM-DD with two-digit month and day parses, from 1970 through 9999, under the Gregorian
// leap rule: 2000-02-29 exists and 1900-02-29 does not.
TEST(DailyLevel, DatesReadOnlyWhenTheyAreDaysOfTheCalendar) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"2027-03-14", true},   {"2028-02-29", true},   {"2000-02-29", true},
        {"1970-01-01", true},   {"9999-12-31", true},   {"2027-02-29", false},
        {"1900-02-29", false},  {"1969-12-31", false},  {"2027-04-31", false},
        {"2027-13-01", false},  {"2027-00-10", false},  {"2027-01-00", false},
        {"2027-1-01", false},   {"2027-01-1", false},   {" 2027-01-01", false},
        {"2027-01-01 ", false}, {"2027/01/01", false},  {"+027-01-01", false},
        {"2027-+1-01", false},  {"10000-01-01", false}, {"", false},
    };
    for (const auto& [text, valid] : cases) {
        const auto date = parseDate(text);
        EXPECT_EQ(date.has_value(), valid) << text;
        if (date) {
            // Formatting a parsed date must give back the same text.
            EXPECT_EQ(formatDate(*date), text);
        }
    }
}

TEST(DailyLevel, WeekdaysFollowTheCalendar) {
    // ISO weekdays run from 1 for Monday to 7 for Sunday; 1970-01-01 was a Thursday, so it gives
    // 4.
    EXPECT_EQ(isoWeekday(*parseDate("1970-01-01")), 4);
    EXPECT_EQ(isoWeekday(*parseDate("2000-01-01")), 6);
    EXPECT_EQ(isoWeekday(*parseDate("2026-12-14")), 1);
    EXPECT_EQ(isoWeekday(*parseDate("2027-03-14")), 7);
}

TEST(DailyLevel, TheWeekClimbs) {
    for (int day = 1; day < 7; ++day) {
        // Each weekday's highest par lies below the next day's lowest, so the ranges rise from day
        // 1 to 7 without overlapping.
        EXPECT_LT(dailyGrade(day).maxPar, dailyGrade(day + 1).minPar) << day;
    }
}

// The levels of these days are what every player got: a change of the
// generator or of the solver that gives other levels breaks them.
TEST(DailyLevel, KnownDaysKeepTheirLevels) {
    const struct {
        const char* date;
        int par;
        const char* code;
    } days[] = {
        {"2027-01-01", 11, "L1AAAAAAEbxvGQbxvG4CxvG8ARvNMZBvGQAALscbwAAEbxkG8bxuBFm-XAAAACZAAAAAA"},
        {"2027-01-03", 17, "L1AAAAAAEbxvGQbxvG4CxvG8ARvHUZB0IwAAPAAbwBZAdRkGQbgAD0bxvAUbxvGQAAAAA"},
        {"2030-06-10", 4, "L1AAAAAAEbxvGQbxvG4CxvAEAQAG8ZBvG8bgLG4bwBG8oZYG8ZAAAsbxvAQjU3SwAAAAA"},
    };
    for (const auto& day : days) {
        const GradedLevel made = dailyLevel(*parseDate(day.date));
        EXPECT_EQ(made.par(), day.par) << day.date;
        EXPECT_EQ(linkCode({made.level, {}, 0}), day.code) << day.date;
    }
}

TEST(DailyLevel, FreshLevelsHaveTheParOfTheirDifficulty) {
    for (const Difficulty difficulty : {Difficulty::easy, Difficulty::medium, Difficulty::hard}) {
        // One seed lies near the top of the unsigned range.
        for (const unsigned seed : {1U, 77777U, 4000000000U}) {
            const auto made = freshLevel(difficulty, seed);
            ASSERT_TRUE(made.has_value());
            EXPECT_GE(made->par(), freshGrade(difficulty).minPar);
            EXPECT_LE(made->par(), freshGrade(difficulty).maxPar);
            EXPECT_TRUE(solves(*made));
            EXPECT_EQ(countStones(made->level) % 2, 0);
        }
    }
}
