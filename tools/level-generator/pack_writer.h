#pragma once

#include "game/level.h"
#include "pack/level_measures.h"
#include "pack/pack_recipes.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace tumblo {

// Why a level was not measured, for a message.
std::string whyNotMeasured(const Measurement& measurement);

// Writes the levels of a recipe list into a folder, each series in a folder
// of its own, and the table of their measures as levels.txt; each table row
// also goes to `out` as soon as it is known.
class PackWriter {
  public:
    // Without `table` only the level files are written. Levels drawn by
    // hand are read from their files below `drawnFrom`, the recipe list's
    // folder.
    PackWriter(std::filesystem::path folder, std::filesystem::path drawnFrom, bool table,
               std::size_t maxPositions, std::ostream& out, std::ostream& err);

    // The generator's exit status: 0, NothingMade for a level that cannot be
    // made or measured, that does not open still or that repeats another,
    // FileError for a file that cannot be read or written.
    int write(const std::vector<Series>& recipes);

  private:
    int writeLevel(const LevelRecipe& recipe);
    // The level of a recipe, or the exit status why there is none.
    std::variant<TLevel, int> levelOf(const LevelRecipe& recipe);
    int writeTable();

    std::filesystem::path folder_;
    std::filesystem::path drawnFrom_;
    bool table_;
    std::size_t maxPositions_;
    std::ostream& out_;
    std::ostream& err_;
    std::ostringstream rows_;
    std::map<std::string, std::string> fileOfPuzzle_;
};

} // namespace tumblo
