/*
 * Turns the generator's arguments into an Options value. Each known flag sets one field, and a
 * flag that takes values consumes the arguments after it. Any other word starting with "--"
 * rejects the whole line, and every remaining word is kept in order in words.
 */
#include "tools/level-generator/generator_options.h"

namespace tumblo {

std::optional<Options> parseOptions(const std::vector<std::string_view>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Yields nothing both when the index runs past the end and when the argument does not
        // parse, so "--traps" at the end fails like "--traps x".
        const auto valueAt = [&](std::size_t at) {
            return at < args.size() ? parseNumber<int>(args[at]) : std::nullopt;
        };
        if (args[i] == "--max-positions") {
            // Advancing i here keeps the loop from reading the value again as a word.
            const auto value = valueAt(++i);
            if (!value || *value < 1) {
                return std::nullopt;
            }
            options.maxPositions = static_cast<std::size_t>(*value);
        } else if (args[i] == "--par") {
            const auto low = valueAt(++i);
            const auto high = valueAt(++i);
            // For example, "--par 4 2" fails because high is below low, while "--par 3 3" asks for
            // par exactly 3.
            if (!low || !high || *low < 1 || *high < *low) {
                return std::nullopt;
            }
            options.wish.minPar = *low;
            options.wish.maxPar = *high;
        } else if (args[i] == "--traps") {
            const auto value = valueAt(++i);
            if (!value || *value < 0) {
                return std::nullopt;
            }
            options.wish.minTraps = *value;
        } else if (args[i] == "--chain") {
            options.wish.chain = true;
        } else if (args[i] == "--wait") {
            options.wish.wait = true;
        } else if (args[i] == "--no-table") {
            options.table = false;
        } else if (args[i].starts_with("--")) {
            return std::nullopt;
        } else {
            options.words.push_back(args[i]);
        }
    }
    return options;
}

} // namespace tumblo
