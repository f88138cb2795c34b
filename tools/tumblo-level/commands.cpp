#include "commands.h"

#include "grid_text.h"
#include "key_names.h"
#include "level_commands.h"
#include "level_file.h"
#include "moves.h"
#include "printing_host.h"

#include <optional>
#include <string>

namespace tumblo {

namespace {

constexpr int UsageError = 2;

constexpr std::string_view Usage = "usage: tumblo-level show FILE | play (FILE | --builtin) KEY...";

// The state right after start-up, or right after opening `source`.
std::optional<GameState> startingState(std::string_view source, std::ostream& err) {
    GameState state;
    if (source == "--builtin") {
        return state;
    }
    const auto level = loadLevelFile(std::string(source));
    if (!level) {
        err << "tumblo-level: cannot open " << source << '\n';
        return std::nullopt;
    }
    startLevel(state, *level);
    return state;
}

int show(std::string_view file, std::ostream& out, std::ostream& err) {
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
        FormKeyDown(*state, host, key);
    }
    printGrid(out, state->Board);
    out << "cursor " << state->CursorCol << ' ' << state->CursorRow << '\n'
        << "selected " << (state->Selected ? 1 : 0) << '\n'
        << "stones " << countStones(state->Board) << '\n';
    return 0;
}

} // namespace

int runTumbloLevel(const std::vector<std::string_view>& args, std::ostream& out,
                   std::ostream& err) {
    if (args.size() == 2 && args[0] == "show") {
        return show(args[1], out, err);
    }
    if (args.size() >= 2 && args[0] == "play") {
        return play(args[1], {args.begin() + 2, args.end()}, out, err);
    }
    err << Usage << '\n';
    return UsageError;
}

} // namespace tumblo
