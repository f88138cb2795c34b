#include "pack/pack_recipes.h"

#include <charconv>
#include <sstream>

namespace tumblo {

namespace {

template <typename Number> bool parseNumber(const std::string& word, Number& value) {
    const auto end = word.data() + word.size();
    const auto [ptr, error] = std::from_chars(word.data(), end, value);
    return !word.empty() && error == std::errc() && ptr == end;
}

template <typename Number> bool readNumber(std::istream& in, Number& value) {
    std::string word;
    in >> word;
    return parseNumber(word, value);
}

// "NAME SEED COLOURS TRIPLES LEDGES TOWERS" or "NAME drawn FILE".
bool readLevel(const std::string& line, Series& series) {
    std::istringstream in(line);
    LevelRecipe level;
    std::string name;
    std::string second;
    in >> name >> second;
    bool read = false;
    if (second == "drawn") {
        in >> level.drawn;
        read = !level.drawn.empty();
    } else {
        Recipe& r = level.recipe;
        read = parseNumber(second, level.seed) && readNumber(in, r.colours) &&
               readNumber(in, r.triples) && readNumber(in, r.ledges) && readNumber(in, r.towers) &&
               r.isValid();
    }
    std::string rest;
    if (!read || in >> rest) {
        return false;
    }
    level.file = series.folder + '/' + name + ".rlv";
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
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        const bool read = line.rfind("series ", 0) == 0
                              ? readSeries(line, pack)
                              : !pack.empty() && readLevel(line, pack.back());
        if (!read) {
            return std::nullopt;
        }
    }
    return pack;
}

} // namespace tumblo
