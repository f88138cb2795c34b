#include "tools/level-generator/generator_commands.h"

#include "game/level_file.h"
#include "pack/candidate.h"
#include "pack/level_identity.h"
#include "pack/level_measures.h"
#include "pack/pack_recipes.h"
#include "pack/pack_table.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

namespace tumblo {

namespace {

namespace fs = std::filesystem;

constexpr int NothingFound = 1;
constexpr int UsageError = 2;
constexpr int FileError = 3;

// Enough for every level of the pack; a search that needs more is cut off.
constexpr std::size_t DefaultMaxPositions = 3'000'000;

constexpr std::string_view Usage =
    "usage: tumblo-level-generator make SEED COLOURS TRIPLES LEDGES TOWERS FILE\n"
    "       tumblo-level-generator search SEED COUNT COLOURS TRIPLES LEDGES TOWERS\n"
    "           [--par MIN MAX] [--traps N] [--chain] [--wait] [--max-positions N]\n"
    "       tumblo-level-generator measure [--max-positions N] FILE...\n"
    "       tumblo-level-generator pack [--max-positions N] [--no-table] RECIPES FOLDER";

template <typename Number> std::optional<Number> parseNumber(std::string_view word) {
    Number value{};
    const auto end = word.data() + word.size();
    const auto [ptr, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// COLOURS TRIPLES LEDGES TOWERS, from `words`.
std::optional<Recipe> parseRecipe(const std::string_view* words) {
    Recipe recipe;
    int* fields[] = {&recipe.colours, &recipe.triples, &recipe.ledges, &recipe.towers};
    for (int* field : fields) {
        const auto value = parseNumber<int>(*words++);
        if (!value) {
            return std::nullopt;
        }
        *field = *value;
    }
    return recipe.isValid() ? std::optional<Recipe>(recipe) : std::nullopt;
}

// The arguments left once the options are taken out.
struct Options {
    std::size_t maxPositions = DefaultMaxPositions;
    Wish wish;
    bool table = true;
    std::vector<std::string_view> words;
};

std::optional<Options> parseOptions(const std::vector<std::string_view>& args) {
    Options options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto valueAt = [&](std::size_t at) {
            return at < args.size() ? parseNumber<int>(args[at]) : std::nullopt;
        };
        if (args[i] == "--max-positions") {
            const auto value = valueAt(++i);
            if (!value || *value < 1) {
                return std::nullopt;
            }
            options.maxPositions = static_cast<std::size_t>(*value);
        } else if (args[i] == "--par") {
            const auto low = valueAt(++i);
            const auto high = valueAt(++i);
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

bool saveLevel(const fs::path& path, const TLevel& level, std::ostream& err) {
    if (!saveLevelFile(path.string(), level)) {
        err << "tumblo-level-generator: cannot write " << path.string() << '\n';
        return false;
    }
    return true;
}

// make SEED COLOURS TRIPLES LEDGES TOWERS FILE
int make(const Options& options, std::ostream& err) {
    const auto& w = options.words;
    const auto seed = w.size() == 7 ? parseNumber<unsigned>(w[1]) : std::nullopt;
    const auto recipe = w.size() == 7 ? parseRecipe(&w[2]) : std::nullopt;
    if (!seed || !recipe) {
        err << Usage << '\n';
        return UsageError;
    }
    const auto level = makeCandidate(*seed, *recipe);
    if (!level) {
        err << "tumblo-level-generator: seed " << *seed << " gives no still level\n";
        return NothingFound;
    }
    return saveLevel(std::string(w[6]), *level, err) ? 0 : FileError;
}

// The message for a level that was not measured.
std::string whyNotMeasured(const Measurement& measurement) {
    if (measurement.verdict == Verdict::unsolvable) {
        return "cannot be cleared";
    }
    return "the search for " + std::string(measurement.tooBigAt) +
           " met more positions than allowed";
}

// search SEED COUNT COLOURS TRIPLES LEDGES TOWERS: a table row for every
// seed that fits.
int search(const Options& options, std::ostream& out, std::ostream& err) {
    const auto& w = options.words;
    const auto first = w.size() == 7 ? parseNumber<unsigned>(w[1]) : std::nullopt;
    const auto count = w.size() == 7 ? parseNumber<unsigned>(w[2]) : std::nullopt;
    const auto recipe = w.size() == 7 ? parseRecipe(&w[3]) : std::nullopt;
    if (!first || !count || !recipe) {
        err << Usage << '\n';
        return UsageError;
    }
    int found = 0;
    for (unsigned seed = *first; seed - *first < *count; ++seed) {
        const auto level = makeCandidate(seed, *recipe);
        if (!level) {
            continue;
        }
        const Measurement measurement = measureLevel(*level, options.maxPositions, options.wish);
        if (measurement.verdict == Verdict::measured) {
            writeTableRow(out, {"seed-" + std::to_string(seed), measurement.measures});
            out.flush();
            ++found;
        }
    }
    return found > 0 ? 0 : NothingFound;
}

// measure FILE...: a table row for every level file.
int measure(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.words.size() < 2) {
        err << Usage << '\n';
        return UsageError;
    }
    int status = 0;
    for (std::size_t i = 1; i < options.words.size(); ++i) {
        const std::string file(options.words[i]);
        const auto level = loadLevelFile(file);
        if (!level) {
            err << "tumblo-level-generator: cannot open " << file << '\n';
            status = FileError;
            continue;
        }
        const Measurement measurement = measureLevel(*level, options.maxPositions);
        if (measurement.verdict != Verdict::measured) {
            err << "tumblo-level-generator: " << file << ": " << whyNotMeasured(measurement)
                << '\n';
            status = status == 0 ? NothingFound : status;
            continue;
        }
        writeTableRow(out, {file, measurement.measures});
        out.flush();
    }
    return status;
}

constexpr std::string_view TableHeader =
    "# The Tumblo level pack in playing order, series after series, with each\n"
    "# level's measures (README, \"Designing levels\"). Written by\n"
    "# tumblo-level-generator pack from tools/level-generator/pack-recipes.txt.\n"
    "#\n"
    "# par: fewest pushes; positions: positions the solver met proving it;\n"
    "# traps: first pushes after which the level cannot be cleared / all first\n"
    "# pushes; chain, wait: whether every shortest solution needs a chain\n"
    "# reaction, a waiting stone.\n";

// Writes the levels of the recipes into a folder, each series in its own
// folder, and keeps the table of their measures.
class PackWriter {
  public:
    PackWriter(const Options& options, fs::path folder, std::ostream& out, std::ostream& err)
        : options_(options), folder_(std::move(folder)), out_(out), err_(err) {
        table_ << TableHeader;
    }

    int write(const std::vector<Series>& recipes) {
        for (const Series& series : recipes) {
            std::error_code ignored; // a folder that is not there shows when a level is written
            fs::create_directories(folder_ / series.folder, ignored);
            table_ << "\n# " << series.title << '\n';
            for (const LevelRecipe& recipe : series.levels) {
                if (const int status = writeLevel(recipe); status != 0) {
                    return status;
                }
            }
        }
        return options_.table ? writeTable() : 0;
    }

  private:
    int writeLevel(const LevelRecipe& recipe) {
        const auto level = makeCandidate(recipe.seed, recipe.recipe);
        if (!level) {
            err_ << "tumblo-level-generator: " << recipe.file << ": seed " << recipe.seed
                 << " gives no still level\n";
            return NothingFound;
        }
        const auto [same, isNew] = fileOfPuzzle_.emplace(puzzleKey(*level), recipe.file);
        if (!isNew) {
            err_ << "tumblo-level-generator: " << recipe.file << " is the same puzzle as "
                 << same->second << '\n';
            return NothingFound;
        }
        if (!saveLevel(folder_ / recipe.file, *level, err_)) {
            return FileError;
        }
        if (!options_.table) {
            return 0;
        }
        const Measurement measurement = measureLevel(*level, options_.maxPositions);
        if (measurement.verdict != Verdict::measured) {
            err_ << "tumblo-level-generator: " << recipe.file << ": " << whyNotMeasured(measurement)
                 << '\n';
            return NothingFound;
        }
        writeTableRow(table_, {recipe.file, measurement.measures});
        writeTableRow(out_, {recipe.file, measurement.measures});
        out_.flush();
        return 0;
    }

    int writeTable() {
        const fs::path path = folder_ / "levels.txt";
        std::ofstream file(path, std::ios::binary);
        file << table_.str();
        file.close();
        if (!file) {
            err_ << "tumblo-level-generator: cannot write " << path.string() << '\n';
            return FileError;
        }
        return 0;
    }

    const Options& options_;
    fs::path folder_;
    std::ostream& out_;
    std::ostream& err_;
    std::ostringstream table_;
    std::map<std::string, std::string> fileOfPuzzle_;
};

// pack RECIPES FOLDER: every level of the recipes into FOLDER, and the
// table of their measures into FOLDER/levels.txt.
int pack(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.words.size() != 3) {
        err << Usage << '\n';
        return UsageError;
    }
    std::ifstream recipesFile{std::string(options.words[1])};
    const auto recipes = recipesFile ? readPackRecipes(recipesFile) : std::nullopt;
    if (!recipes) {
        err << "tumblo-level-generator: cannot read " << options.words[1] << '\n';
        return FileError;
    }
    return PackWriter(options, fs::path(options.words[2]), out, err).write(*recipes);
}

} // namespace

int runLevelGenerator(const std::vector<std::string_view>& args, std::ostream& out,
                      std::ostream& err) {
    const auto options = parseOptions(args);
    if (!options || options->words.empty()) {
        err << Usage << '\n';
        return UsageError;
    }
    const std::string_view command = options->words.front();
    if (command == "make") {
        return make(*options, err);
    }
    if (command == "search") {
        return search(*options, out, err);
    }
    if (command == "measure") {
        return measure(*options, out, err);
    }
    if (command == "pack") {
        return pack(*options, out, err);
    }
    err << Usage << '\n';
    return UsageError;
}

} // namespace tumblo
