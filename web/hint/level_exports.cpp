// The level maker as the worker calls it: the level of a day and fresh
// levels of a difficulty, made by the level generator and graded by the
// solver, as tumblo-level makes them.
#include "pack/daily_level.h"
#include "web/hint/made_level.h"

#include <emscripten/emscripten.h>

#include <cstring>
#include <optional>

namespace {

tumblo::MadeLevel made;

const tumblo::MadeLevel* answer(const std::optional<tumblo::GradedLevel>& level, int weekday) {
    made = tumblo::MadeLevel{};
    if (!level || level->solution.empty() || level->solution.size() > tumblo::MaxLinkPushes) {
        return &made;
    }
    made.status = tumblo::MadeLevel::made;
    made.par = level->par();
    made.weekday = weekday;
    made.seed = level->seed;
    std::memcpy(made.cells, level->level.cells.data(), sizeof made.cells);
    std::uint8_t* out = made.pushes;
    for (const tumblo::Push& push : level->solution) {
        *out++ = static_cast<std::uint8_t>(push.col);
        *out++ = static_cast<std::uint8_t>(push.row);
        *out++ = push.direction == tumblo::Direction::right ? 1 : 0;
    }
    return &made;
}

} // namespace

extern "C" {

// The level of the day; noLevel for a day that is not in the calendar.
EMSCRIPTEN_KEEPALIVE const tumblo::MadeLevel* hint_daily(int year, int month, int day) {
    const tumblo::CalendarDate date{year, month, day};
    if (!tumblo::parseDate(tumblo::formatDate(date))) {
        return answer(std::nullopt, 0);
    }
    return answer(tumblo::dailyLevel(date), tumblo::isoWeekday(date));
}

// A fresh level of the difficulty (a tumblo::Difficulty) from the seed on.
EMSCRIPTEN_KEEPALIVE const tumblo::MadeLevel* hint_fresh(int difficulty, unsigned seed) {
    if (difficulty < 0 || difficulty >= tumblo::Difficulties) {
        return answer(std::nullopt, 0);
    }
    return answer(tumblo::freshLevel(static_cast<tumblo::Difficulty>(difficulty), seed), 0);
}

} // extern "C"
