/*
 * Builds a level pack from recipe series. Each recipe yields a level, either generated from a seed
 * or read from a hand-drawn file. The level is checked, rejected if its puzzle key repeats an
 * earlier one, saved, and optionally measured. Measured rows collect in rows_ for levels.txt and
 * are echoed to out as they arrive. The first failing level stops the run with its status. rows_
 * and fileOfPuzzle_ are never cleared, so a second write call would see the first call's levels as
 * repeats.
 */
#include "tools/level-generator/pack_writer.h"

#include "files/level_file_io.h"
#include "pack/candidate.h"
#include "pack/level_identity.h"
#include "pack/pack_table.h"
#include "solver/push_runner.h"
#include "tools/level-generator/generator_options.h"

#include <fstream>
#include <string_view>
#include <utility>

namespace tumblo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TableHeader =
    "# The Tumblo level pack in playing order, series after series, with each\n"
    "# level's measures (README, \"Designing levels\"). Written by\n"
    "# tumblo-level-generator pack from tools/level-generator/pack-recipes.txt.\n"
    "#\n"
    "# par: fewest pushes; positions: positions the solver met proving it;\n"
    "# traps: first pushes after which the level cannot be cleared / all first\n"
    "# pushes; chain, wait: whether every shortest solution needs a chain\n"
    "# reaction, a waiting stone.\n"
    "#\n";

} // namespace

// The message for a level that was not measured.
std::string whyNotMeasured(const Measurement& measurement) {
    // Any other verdict is taken to be a search cut off by the position limit, and tooBigAt names
    // which search that was.
    if (measurement.verdict == Verdict::unsolvable) {
        return "cannot be cleared";
    }
    return "the search for " + std::string(measurement.tooBigAt) +
           " met more positions than allowed";
}

PackWriter::PackWriter(fs::path folder, fs::path drawnFrom, bool table, std::size_t maxPositions,
                       std::ostream& out, std::ostream& err)
    : folder_(std::move(folder)), drawnFrom_(std::move(drawnFrom)), table_(table),
      maxPositions_(maxPositions), out_(out), err_(err) {
    // The header goes in once here; write adds each series heading and its rows below it.
    rows_ << TableHeader << tableHeading();
}

int PackWriter::write(const std::vector<Series>& recipes) {
    std::error_code ignored; // a folder that cannot be made shows when a file is written
    fs::create_directories(folder_, ignored);
    for (const Series& series : recipes) {
        fs::create_directories(folder_ / series.folder, ignored);
        // The heading enters rows_ even without a table, but rows_ is then never written out.
        rows_ << "\n# " << series.title << '\n';
        for (const LevelRecipe& recipe : series.levels) {
            // The first nonzero status ends the run: levels.txt is not written, and level files
            // saved so far stay on disk.
            if (const int status = writeLevel(recipe); status != 0) {
                return status;
            }
        }
    }
    return table_ ? writeTable() : 0;
}

std::variant<TLevel, int> PackWriter::levelOf(const LevelRecipe& recipe) {
    // An empty drawn name means the level is generated from the seed and recipe.
    if (recipe.drawn.empty()) {
        if (auto level = makeCandidate(recipe.seed, recipe.recipe)) {
            return *level;
        }
        err_ << "tumblo-level-generator: " << recipe.file << ": seed " << recipe.seed
             << " gives no still level\n";
        return NothingMade;
    }
    // A drawn name is resolved against drawnFrom_, the recipe list's folder, not against the
    // output folder.
    const fs::path drawn = drawnFrom_ / recipe.drawn;
    const auto level = loadLevelFile(drawn.string());
    if (!level) {
        err_ << "tumblo-level-generator: cannot read " << drawn.string() << '\n';
        return FileError;
    }
    // A file with LF alone at its line ends, say, fills only the top row.
    if (countStones(*level) == 0) {
        err_ << "tumblo-level-generator: " << drawn.string() << " holds no stone\n";
        return NothingMade;
    }
    // Played, it would start with stones falling or dissolving.
    if (PushRunner().settle(*level) != *level) {
        err_ << "tumblo-level-generator: " << drawn.string() << " does not open still\n";
        return NothingMade;
    }
    return *level;
}

int PackWriter::writeLevel(const LevelRecipe& recipe) {
    const auto made = levelOf(recipe);
    if (const int* status = std::get_if<int>(&made)) {
        return *status;
    }
    const TLevel& level = std::get<TLevel>(made);
    // emplace keeps the first file for a key. A repeat reports that earlier file, and because this
    // check comes before saving, the repeated level is never written.
    const auto [same, isNew] = fileOfPuzzle_.emplace(puzzleKey(level), recipe.file);
    if (!isNew) {
        err_ << "tumblo-level-generator: " << recipe.file << " is the same puzzle as "
             << same->second << '\n';
        return NothingMade;
    }
    const fs::path path = folder_ / recipe.file;
    if (!saveLevelFile(path.string(), level)) {
        err_ << "tumblo-level-generator: cannot write " << path.string() << '\n';
        return FileError;
    }
    // Without a table no measuring is done, so the possibly long solver search is skipped.
    if (!table_) {
        return 0;
    }
    const Measurement measurement = measureLevel(level, maxPositions_);
    if (measurement.verdict != Verdict::measured) {
        err_ << "tumblo-level-generator: " << recipe.file << ": " << whyNotMeasured(measurement)
             << '\n';
        return NothingMade;
    }
    // Each row goes both to the table text and to out_. The flush shows progress while later
    // levels are still being measured.
    writeTableRow(rows_, {recipe.file, measurement.measures});
    writeTableRow(out_, {recipe.file, measurement.measures});
    out_.flush();
    return 0;
}

int PackWriter::writeTable() {
    const fs::path path = folder_ / "levels.txt";
    // Binary mode keeps the "\n" line ends as they are on every platform.
    std::ofstream file(path, std::ios::binary);
    file << rows_.str();
    // Closing before the check lets a failure during the final flush show up in the stream state.
    file.close();
    if (!file) {
        err_ << "tumblo-level-generator: cannot write " << path.string() << '\n';
        return FileError;
    }
    return 0;
}

} // namespace tumblo
