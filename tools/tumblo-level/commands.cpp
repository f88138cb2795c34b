/*
 * Runs the tumblo-level command line. runTumbloLevel checks the command word and answers help
 * requests. It then passes show, play and solve to the functions here, and link, unlink and daily
 * to their own handlers. show, play and solve all start from startingState, which reads a level
 * file or keeps the start-up state for --builtin. Results go to `out` and diagnostics to `err`,
 * and the return value is one of the exit statuses defined at the top.
 */
#include "tools/tumblo-level/commands.h"

#include "files/level_file_io.h"
#include "game/level_commands.h"
#include "game/moves.h"
#include "game/parse_number.h"
#include "solver/key_sequence.h"
#include "solver/solver.h"
#include "tools/tumblo-level/grid_text.h"
#include "tools/tumblo-level/help.h"
#include "tools/tumblo-level/key_names.h"
#include "tools/tumblo-level/level_reading.h"
#include "tools/tumblo-level/link_commands.h"
#include "tools/tumblo-level/printing_host.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tumblo {

namespace {

// These values are the exit statuses the command returns; 0 means done.
constexpr int Unsolvable = 1;
constexpr int UsageError = 2;
constexpr int SearchLimitReached = 3;
constexpr int SolverFault = 4;

constexpr std::string_view Usage =
    "usage: tumblo-level show FILE | play (FILE | --builtin) KEY... | "
    "solve (FILE | --builtin) [--max-states N] | link FILE [--solution] [--challenge N] | "
    "unlink FRAGMENT OUT | daily YYYY-MM-DD OUT";

// The state right after start-up, or right after opening `source`.
std::optional<GameState> startingState(std::string_view source, std::ostream& err) {
    GameState state;
    // --builtin keeps the default-constructed state and skips startLevel.
    if (source == "--builtin") {
        return state;
    }
    const auto level = readLevel(source, err);
    if (!level) {
        return std::nullopt;
    }
    startLevel(state, *level);
    return state;
}

int show(std::string_view file, std::ostream& out, std::ostream& err) {
    // show accepts only a file and rejects --builtin with the usage line.
    if (file == "--builtin") {
        err << Usage << '\n';
        return UsageError;
    }
    const auto state = startingState(file, err);
    if (!state) {
        return UsageError;
    }
    printGrid(out, state->Board);
    out << "stones " << countStones(state->Board) << '\n';
    return 0;
}

int play(std::string_view source, const std::vector<std::string_view>& keyWords, std::ostream& out,
         std::ostream& err) {
    // Every key word is parsed before the level is read, so an unknown key fails with status 2
    // before any file is opened.
    std::vector<std::uint16_t> keys;
    for (auto word : keyWords) {
        const auto key = parseKey(word);
        if (!key) {
            err << "tumblo-level: unknown key " << word << '\n';
            return UsageError;
        }
        keys.push_back(*key);
    }
    auto state = startingState(source, err);
    if (!state) {
        return UsageError;
    }
    PrintingHost host(out);
    for (auto key : keys) {
        // Each key goes through pressKey, and the PrintingHost writes the resulting effects to
        // `out` before the final grid is printed.
        pressKey(*state, host, key);
    }
    printGrid(out, state->Board);
    out << "cursor " << state->CursorCol << ' ' << state->CursorRow << '\n'
        << "selected " << (state->Selected ? 1 : 0) << '\n'
        << "stones " << countStones(state->Board) << '\n';
    return 0;
}

std::optional<std::size_t> parseCount(std::string_view word) {
    const auto count = parseNumber<std::size_t>(word);
    // Zero is rejected in the same way as a word that is not a number.
    return count && *count > 0 ? count : std::nullopt;
}

const char* directionName(Direction direction) {
    return direction == Direction::left ? "LEFT" : "RIGHT";
}

// Without --max-states the search keeps as many states as fit in
// `searchBytes`.
int solveCommand(std::string_view source, std::optional<std::size_t> maxStates,
                 std::size_t searchBytes, std::ostream& out, std::ostream& err) {
    const auto state = startingState(source, err);
    if (!state) {
        return UsageError;
    }
    // Without --max-states, the limit is however many states fit in searchBytes.
    const SolveLimits limits{maxStates.value_or(statesWithin(state->Board, searchBytes))};
    const SolveResult result = solve(state->Board, limits);
    if (result.status == SolveStatus::unsolvable) {
        out << "unsolvable\n";
        return Unsolvable;
    }
    if (result.status == SolveStatus::limitReached) {
        out << "search limit reached after " << result.states << " states\n";
        // Stopping below the limit means memory ran out first. Reaching the default limit gets its
        // own hint, and an explicit --max-states that was reached adds no message. For example, a
        // limit of 1000 that stops at 600 states reports running out of memory.
        if (result.states < limits.maxStates || limits.maxStates == 0) {
            err << "tumblo-level: the search ran out of memory; --max-states N sets a lower "
                   "limit\n";
        } else if (!maxStates) {
            err << "tumblo-level: the search stopped at its default limit of " << limits.maxStates
                << " states (" << (searchBytes >> 20)
                << " MB of memory); --max-states N sets another\n";
        }
        return SearchLimitReached;
    }
    // The pushes are replayed into key presses, and if that replay does not reach the win the
    // status is 4.
    const auto keys = keysForPushes(state->Board, result.pushes);
    if (!keys) {
        err << "tumblo-level: the solution does not replay to the win\n";
        return SolverFault;
    }
    out << "pushes " << result.pushes.size() << '\n';
    for (const Push& push : result.pushes) {
        out << push.col << ' ' << push.row << ' ' << directionName(push.direction) << '\n';
    }
    out << "keys\n";
    for (std::size_t i = 0; i < keys->size(); ++i) {
        out << (i == 0 ? "" : " ") << keyName((*keys)[i]);
    }
    out << '\n';
    return 0;
}

// solve (FILE | --builtin) [--max-states N]
int solveArgs(const std::vector<std::string_view>& args, std::size_t searchBytes, std::ostream& out,
              std::ostream& err) {
    std::optional<std::size_t> maxStates;
    // Only two forms are accepted: "solve X" and "solve X --max-states N".
    if (args.size() == 4 && args[2] == "--max-states") {
        maxStates = parseCount(args[3]);
        if (!maxStates) {
            err << "tumblo-level: --max-states needs a positive number\n";
            return UsageError;
        }
    } else if (args.size() != 2) {
        err << Usage << '\n';
        return UsageError;
    }
    return solveCommand(args[1], maxStates, searchBytes, out, err);
}

} // namespace

int runTumbloLevel(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err,
                   std::size_t searchBytes) {
    // A first word that does not start with '-' must name a known command. Words that start with
    // '-' pass on to the later checks.
    if (!args.empty() && !args[0].starts_with('-') && !commandHelp(args[0])) {
        err << "tumblo-level: unknown command " << args[0]
            << " (show, play, solve, link, unlink or daily; --help tells more)\n";
        return UsageError;
    }
    // A help flag anywhere after the command word prints that command's help and takes priority
    // over running the command.
    if (!args.empty() && std::any_of(args.begin() + 1, args.end(), asksForHelp)) {
        if (const auto help = commandHelp(args[0])) {
            out << *help;
            return 0;
        }
    }
    // show takes exactly one argument, while play accepts any number of keys after its source.
    if (args.size() == 2 && args[0] == "show") {
        return show(args[1], out, err);
    }
    if (args.size() >= 2 && args[0] == "play") {
        return play(args[1], {args.begin() + 2, args.end()}, out, err);
    }
    if (!args.empty() && args[0] == "solve") {
        return solveArgs(args, searchBytes, out, err);
    }
    // `rest` leaves out the command word. It is empty when there are no arguments at all.
    const std::vector<std::string_view> rest(args.empty() ? args.end() : args.begin() + 1,
                                             args.end());
    if (!args.empty() && args[0] == "link") {
        return linkCommand(rest, searchBytes, out, err);
    }
    if (!args.empty() && args[0] == "unlink") {
        return unlinkCommand(rest, out, err);
    }
    if (!args.empty() && args[0] == "daily") {
        return dailyCommand(rest, out, err);
    }
    err << Usage << '\n';
    return UsageError;
}

} // namespace tumblo
