#pragma once

#include "game/parse_number.h"
#include "pack/candidate.h"

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumblo {

// How one level of the pack is made.
struct LevelRecipe {
    // The level file, relative to the pack's folder: "SERIES/NNN-NAME.rlv".
    std::string file;
    unsigned seed = 0;
    Recipe recipe;
    // A level drawn by hand instead: its file, relative to the recipe list.
    // Empty for a level made from its seed.
    std::string drawn;
};

// A series of levels of about one difficulty, in its own folder.
struct Series {
    std::string folder; // "1-anfaenger"
    std::string title;  // "Anfänger"
    std::vector<LevelRecipe> levels;
};

// COLOURS TRIPLES LEDGES TOWERS from the four words at `words`; nothing
// when one does not read or the recipe makes no sense.
std::optional<Recipe> parseRecipe(const std::string_view* words);

// The pack's recipe list. Lines starting with "#" and empty lines are
// comments; "series FOLDER TITLE" opens a series; each level of it is a
// line "NAME SEED COLOURS TRIPLES LEDGES TOWERS", the level file NNN-NAME.rlv
// in the series' folder, NNN its place in the whole list (001, 002, ...); a
// level drawn by hand is a line "NAME drawn FILE". Nothing when a line does
// not read.
std::optional<std::vector<Series>> readPackRecipes(std::istream& in);

} // namespace tumblo
