/*
 * Parses the level generator's command line and runs one of four commands. runLevelGenerator
 * parses the options, picks the command by the first word and passes on the output and error
 * streams. Each command checks its own word count and returns 0, UsageError, NothingMade or
 * FileError. make writes one candidate level, search prints a table row for each seed it can
 * measure, measure prints a row for each level file, and pack reads a recipes file and hands the
 * work to PackWriter.
 */
#include "tools/level-generator/generator_commands.h"

#include "files/level_file_io.h"
#include "pack/pack_recipes.h"
#include "pack/pack_table.h"
#include "tools/level-generator/generator_options.h"
#include "tools/level-generator/pack_writer.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace tumblo {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Usage =
    "usage: tumblo-level-generator make SEED COLOURS TRIPLES LEDGES TOWERS FILE\n"
    "       tumblo-level-generator search SEED COUNT COLOURS TRIPLES LEDGES TOWERS\n"
    "           [--par MIN MAX] [--traps N] [--chain] [--wait] [--max-positions N]\n"
    "       tumblo-level-generator measure [--max-positions N] FILE...\n"
    "       tumblo-level-generator pack [--max-positions N] [--no-table] RECIPES FOLDER";

// Turns a failed saveLevelFile into one error line that names the path.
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
    // The words are the command, SEED, four recipe words and FILE. parseRecipe reads from w[2],
    // and FILE is w[6].
    const auto seed = w.size() == 7 ? parseNumber<unsigned>(w[1]) : std::nullopt;
    const auto recipe = w.size() == 7 ? parseRecipe(&w[2]) : std::nullopt;
    if (!seed || !recipe) {
        err << Usage << '\n';
        return UsageError;
    }
    const auto level = makeCandidate(*seed, *recipe);
    // If the seed gives no candidate, the result is NothingMade and no file is written.
    if (!level) {
        err << "tumblo-level-generator: seed " << *seed << " gives no still level\n";
        return NothingMade;
    }
    return saveLevel(std::string(w[6]), *level, err) ? 0 : FileError;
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
    // Comparing seed - first with count in unsigned arithmetic still works when the seeds wrap
    // around. For example, first 4294967295 with count 2 visits 4294967295 and then 0. A count of
    // 0 visits nothing.
    for (unsigned seed = *first; seed - *first < *count; ++seed) {
        const auto level = makeCandidate(seed, *recipe);
        if (!level) {
            continue;
        }
        // Seeds whose measurement falls short under maxPositions and the wishes are skipped
        // without a word.
        const Measurement measurement = measureLevel(*level, options.maxPositions, options.wish);
        if (measurement.verdict == Verdict::measured) {
            writeTableRow(out, {"seed-" + std::to_string(seed), measurement.measures});
            // Each row is flushed as soon as it is written, so a long search shows results as it
            // goes.
            out.flush();
            ++found;
        }
    }
    return found > 0 ? 0 : NothingMade;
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
            // One bad file does not stop the rest from being measured.
            status = FileError;
            continue;
        }
        const Measurement measurement = measureLevel(*level, options.maxPositions);
        if (measurement.verdict != Verdict::measured) {
            err << "tumblo-level-generator: " << file << ": " << whyNotMeasured(measurement)
                << '\n';
            // FileError, once set, is never replaced, and NothingMade is set only while the status
            // is still 0. So FileError wins whatever the order of failures.
            status = status == 0 ? NothingMade : status;
            continue;
        }
        writeTableRow(out, {file, measurement.measures});
        out.flush();
    }
    return status;
}

// pack RECIPES FOLDER: every level of the recipes into FOLDER, and the
// table of their measures into FOLDER/levels.txt.
int pack(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.words.size() != 3) {
        err << Usage << '\n';
        return UsageError;
    }
    std::ifstream recipesFile{std::string(options.words[1])};
    // readPackRecipes runs only if the file opened.
    const auto recipes = recipesFile ? readPackRecipes(recipesFile) : std::nullopt;
    if (!recipes) {
        err << "tumblo-level-generator: cannot read " << options.words[1] << '\n';
        return FileError;
    }
    // The folder holding the recipes file is passed to PackWriter along with the output folder.
    const fs::path recipesPath(options.words[1]);
    return PackWriter(fs::path(options.words[2]), recipesPath.parent_path(), options.table,
                      options.maxPositions, out, err)
        .write(*recipes);
}

} // namespace

int runLevelGenerator(const std::vector<std::string_view>& args, std::ostream& out,
                      std::ostream& err) {
    const auto options = parseOptions(args);
    // A failed parse and an empty word list both print the usage text.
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
