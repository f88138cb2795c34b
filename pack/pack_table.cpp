/*
 * Writes and reads the pack's table of measures through one list of column descriptions, so the
 * layout and the parsing stay in step. Each column has a heading, a gap, a width, an alignment,
 * and a writer and a reader for its part of a PackEntry. Rows are read back by splitting on
 * whitespace, so columns are told apart by their order, not their position, and no written word
 * may contain a space.
 */
#include "pack/pack_table.h"

#include "game/parse_number.h"

#include <iterator>
#include <sstream>

namespace tumblo {

namespace {

enum class Align { left, right };

// One column of the table: its heading, how its word is laid out, and how
// an entry is written into it and read back from it.
struct TableColumn {
    std::string_view heading;
    // Spaces before the column.
    int gap;
    // The column's width; a word is never cut. 0: as wide as the word.
    int width;
    Align align;
    // The writer turns an entry into the column's word; the reader parses a word into the entry
    // and returns false when it does not read. Captureless lambdas convert to these function
    // pointers, which lets the table be constexpr.
    std::string (*write)(const PackEntry& entry);
    bool (*read)(std::string_view word, PackEntry& entry);
};

std::string yesNo(bool value) {
    return value ? "yes" : "no";
}

// Any word other than "yes" or "no" is rejected, though the value has been set to false by then.
bool readYesNo(std::string_view word, bool& value) {
    value = word == "yes";
    return word == "yes" || word == "no";
}

// On a word that does not read, the value is left unchanged and false is returned.
template <typename Number> bool readNumber(std::string_view word, Number& value) {
    const auto number = parseNumber<Number>(word);
    value = number.value_or(value);
    return number.has_value();
}

// "traps/first pushes".
bool readTraps(std::string_view word, LevelMeasures& m) {
    // "2/9" gives traps 2 and first pushes 9; a missing slash or a half that does not read fails,
    // though the traps may already be set when the second half fails.
    const auto slash = word.find('/');
    return slash != std::string_view::npos && readNumber(word.substr(0, slash), m.traps) &&
           readNumber(word.substr(slash + 1), m.firstPushes);
}

// The order of the entries is the order of the columns both ways, and readRow wants exactly one
// word per column.
constexpr TableColumn TableColumns[] = {
    {"file", 0, 44, Align::left, [](const PackEntry& e) { return e.file; },
     [](std::string_view word, PackEntry& e) {
         e.file = word;
         return true;
     }},
    {"par", 0, 4, Align::right, [](const PackEntry& e) { return std::to_string(e.measures.par); },
     [](std::string_view word, PackEntry& e) { return readNumber(word, e.measures.par); }},
    {"positions", 0, 11, Align::right,
     [](const PackEntry& e) { return std::to_string(e.measures.positions); },
     [](std::string_view word, PackEntry& e) { return readNumber(word, e.measures.positions); }},
    {"traps", 0, 7, Align::right,
     [](const PackEntry& e) {
         return std::to_string(e.measures.traps) + '/' + std::to_string(e.measures.firstPushes);
     },
     [](std::string_view word, PackEntry& e) { return readTraps(word, e.measures); }},
    {"chain", 2, 5, Align::left, [](const PackEntry& e) { return yesNo(e.measures.needsChain); },
     [](std::string_view word, PackEntry& e) { return readYesNo(word, e.measures.needsChain); }},
    {"wait", 1, 0, Align::left, [](const PackEntry& e) { return yesNo(e.measures.needsWait); },
     [](std::string_view word, PackEntry& e) { return readYesNo(word, e.measures.needsWait); }},
};

// Right-aligned "12" in width 4 becomes "  12" after the gap; width 0 adds no padding, and a
// longer word is written whole, pushing the later columns right.
std::string laidOut(const TableColumn& column, std::string_view word, int width) {
    const std::string padding(std::max<int>(0, width - static_cast<int>(word.size())), ' ');
    const std::string gap(column.gap, ' ');
    return column.align == Align::left ? gap + std::string(word) + padding
                                       : gap + padding + std::string(word);
}

std::optional<PackEntry> readRow(const std::string& line) {
    std::istringstream in(line);
    const std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
    if (words.size() != std::size(TableColumns)) {
        return std::nullopt;
    }
    PackEntry entry;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!TableColumns[i].read(words[i], entry)) {
            return std::nullopt;
        }
    }
    return entry;
}

} // namespace

std::string tableHeading() {
    // The "# " that makes it a comment takes the first column's first places.
    std::string line = "# ";
    bool first = true;
    for (const TableColumn& column : TableColumns) {
        // The first column is two places narrower here, so "# file" spans the same 44 places as a
        // row's file column.
        line += laidOut(column, column.heading, column.width - (first ? 2 : 0));
        first = false;
    }
    return line + '\n';
}

void writeTableRow(std::ostream& out, const PackEntry& entry) {
    for (const TableColumn& column : TableColumns) {
        out << laidOut(column, column.write(entry), column.width);
    }
    out << '\n';
}

std::optional<std::vector<PackEntry>> readPackTable(std::istream& in) {
    std::vector<PackEntry> entries;
    for (std::string line; std::getline(in, line);) {
        // Only a '#' in the very first place makes a comment; an indented line starting with '#'
        // is read as a row.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        auto entry = readRow(line);
        if (!entry) {
            // One row that does not read fails the whole table.
            return std::nullopt;
        }
        entries.push_back(*entry);
    }
    return entries;
}

} // namespace tumblo
