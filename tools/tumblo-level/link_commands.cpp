/*
 * Implements three commands: link encodes a level file as a link fragment, optionally with a
 * shortest solution from the solver and a push count to beat; unlink decodes a fragment back into
 * a level file and prints the solution and challenge it carries; daily writes the level chosen for
 * a date and prints its par. Each command checks its arguments before it reads or writes any file.
 * Bad arguments, unreadable or unwritable files and broken links all give status 2, and save
 * prints its own error line for the two writing commands.
 */
#include "tools/tumblo-level/link_commands.h"

#include "files/level_file_io.h"
#include "game/level_code.h"
#include "game/parse_number.h"
#include "pack/daily_level.h"
#include "solver/solver.h"
#include "tools/tumblo-level/level_reading.h"

#include <optional>
#include <string>

namespace tumblo {

namespace {

// These match the exit statuses listed in the tool's help.
constexpr int Unsolvable = 1;
constexpr int UsageError = 2;
constexpr int SearchLimitReached = 3;

bool save(std::string_view file, const TLevel& level, std::ostream& err) {
    const SaveResult saved = saveLevelFile(std::string(file), level);
    if (!saved) {
        err << "tumblo-level: cannot write " << file << ": " << saved.error.message() << '\n';
    }
    return static_cast<bool>(saved);
}

// true is a push to the right, the same meaning linkCommand gives the flag when it builds
// link.solution.
const char* directionName(bool right) {
    return right ? "RIGHT" : "LEFT";
}

} // namespace

int linkCommand(const std::vector<std::string_view>& args, std::size_t searchBytes,
                std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "usage: tumblo-level link FILE [--solution] [--challenge N]\n";
        return UsageError;
    }
    bool withSolution = false;
    LevelLink link;
    // args[0] is FILE, so options start at 1. Each option may appear once: a second --solution, or
    // a second --challenge once one is set, falls to the usage error, and so does --challenge
    // given as the last word without N.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--solution" && !withSolution) {
            withSolution = true;
        } else if (args[i] == "--challenge" && i + 1 < args.size() && link.challenge == 0) {
            const auto count = parseNumber<int>(args[++i]);
            // 0 is not allowed, because a challenge of 0 means the link has none: unlink prints a
            // challenge only when it is above 0.
            if (!count || *count < 1 || *count > MaxLinkChallenge) {
                err << "tumblo-level: --challenge needs a push count from 1 to " << MaxLinkChallenge
                    << '\n';
                return UsageError;
            }
            link.challenge = *count;
        } else {
            err << "usage: tumblo-level link FILE [--solution] [--challenge N]\n";
            return UsageError;
        }
    }
    // The file is read only after every option was accepted, so a usage error never opens it.
    const auto level = readLevel(args[0], err);
    if (!level) {
        return UsageError;
    }
    link.level = *level;
    if (withSolution) {
        // The search may keep as many boards as statesWithin says fit into `searchBytes` for this
        // level.
        const SolveResult result = solve(*level, SolveLimits{statesWithin(*level, searchBytes)});
        if (result.status != SolveStatus::solved) {
            err << "tumblo-level: "
                << (result.status == SolveStatus::unsolvable ? "the level cannot be cleared"
                                                             : "the search reached its limit")
                << '\n';
            // The message and the exit status make the same choice: 1 for a level that cannot be
            // cleared, 3 in every other unsolved case.
            return result.status == SolveStatus::unsolvable ? Unsolvable : SearchLimitReached;
        }
        for (const Push& push : result.pushes) {
            // Each push keeps the stone's column and row and becomes a right/left flag.
            link.solution.push_back({push.col, push.row, push.direction == Direction::right});
        }
    }
    // The '#' is printed here because linkCode returns the code without it.
    out << '#' << linkCode(link) << '\n';
    return 0;
}

int unlinkCommand(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: tumblo-level unlink FRAGMENT OUT\n";
        return UsageError;
    }
    // A whole link may come as well: its fragment is what counts.
    std::string_view code = args[0];
    // Cutting up to the '#' keeps the '#' itself, e.g. "play#abc" becomes "#abc"; a fragment with
    // no '#' is passed on unchanged.
    if (const std::size_t hash = code.find('#'); hash != std::string_view::npos) {
        code.remove_prefix(hash);
    }
    const LinkReading reading = readLinkCode(code);
    if (reading.error != LinkError::none) {
        err << "tumblo-level: not a level link: " << linkErrorName(reading.error) << '\n';
        return UsageError;
    }
    // The file is written before anything is printed, so a failed write leaves `out` empty.
    if (!save(args[1], reading.link.level, err)) {
        return UsageError;
    }
    // A link without a solution prints no "solution" line at all, not "solution 0".
    if (!reading.link.solution.empty()) {
        out << "solution " << reading.link.solution.size() << '\n';
        for (const LinkPush& push : reading.link.solution) {
            out << push.col << ' ' << push.row << ' ' << directionName(push.right) << '\n';
        }
    }
    if (reading.link.challenge > 0) {
        out << "challenge " << reading.link.challenge << '\n';
    }
    return 0;
}

int dailyCommand(const std::vector<std::string_view>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: tumblo-level daily YYYY-MM-DD OUT\n";
        return UsageError;
    }
    // Only dates from FirstDailyYear to LastDailyYear in the form YYYY-MM-DD are accepted.
    const auto date = parseDate(args[0]);
    if (!date) {
        err << "tumblo-level: no date from " << FirstDailyYear << " to " << LastDailyYear
            << " in the form YYYY-MM-DD: " << args[0] << '\n';
        return UsageError;
    }
    const GradedLevel daily = dailyLevel(*date);
    if (!save(args[1], daily.level, err)) {
        return UsageError;
    }
    out << "par " << daily.par() << '\n';
    return 0;
}

} // namespace tumblo
