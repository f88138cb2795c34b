/*
 * Reads a pack's recipe list line by line into series of level recipes. Lines starting with
 * "series " go to readSeries, and any other line that is not a comment goes to readLevel for the
 * latest series. Levels are numbered across the whole pack, so the file names sort in playing
 * order. Any line that does not read, or a level line before the first series, rejects the whole
 * list.
 */
#include "pack/pack_recipes.h"

#include <iterator>
#include <sstream>

namespace tumblo {

std::optional<Recipe> parseRecipe(const std::string_view* words) {
    Recipe recipe;
    // Filled in word order; exactly four words are read from `words`, so the caller must have
    // them.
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

namespace {

// "001", "042": a level's place in the whole pack, so that the open dialog
// lists the files in playing order.
std::string levelNumber(int number) {
    std::string digits = std::to_string(number);
    // 7 gives "007" and 42 gives "042"; four or more digits stay as they are, so 1234 gives
    // "1234".
    return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

// "NAME SEED COLOURS TRIPLES LEDGES TOWERS" or "NAME drawn FILE", the level
// numbered `number` of the pack.
bool readLevel(const std::string& line, Series& series, int number) {
    std::istringstream in(line);
    // `words` views the strings in `text`, so `text` must outlive it.
    const std::vector<std::string> text{std::istream_iterator<std::string>(in), {}};
    const std::vector<std::string_view> words(text.begin(), text.end());
    LevelRecipe level;
    if (words.size() == 3 && words[1] == "drawn") {
        level.drawn = words[2];
    } else {
        // Any count of words other than six, or three with "drawn", fails the line.
        const auto seed = words.size() == 6 ? parseNumber<unsigned>(words[1]) : std::nullopt;
        const auto recipe = words.size() == 6 ? parseRecipe(&words[2]) : std::nullopt;
        if (!seed || !recipe) {
            return false;
        }
        level.seed = *seed;
        level.recipe = *recipe;
    }
    // Folder "1-anfaenger", number 5 and name "start" give "1-anfaenger/005-start.rlv"; drawn
    // levels get such a file too.
    level.file = series.folder + '/' + levelNumber(number) + '-' + text[0] + ".rlv";
    series.levels.push_back(level);
    return true;
}

bool readSeries(const std::string& line, std::vector<Series>& pack) {
    std::istringstream in(line);
    std::string word;
    Series series;
    in >> word >> series.folder >> std::ws;
    std::getline(in, series.title);
    if (series.folder.empty() || series.title.empty()) {
        return false;
    }
    pack.push_back(series);
    return true;
}

} // namespace

std::optional<std::vector<Series>> readPackRecipes(std::istream& in) {
    std::vector<Series> pack;
    int levels = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const bool read = line.rfind("series ", 0) == 0
                              ? readSeries(line, pack)
                              : !pack.empty() && readLevel(line, pack.back(), ++levels);
        if (!read) {
            return std::nullopt;
        }
    }
    return pack;
}

} // namespace tumblo
