#pragma once

#include "pack/level_measures.h"

#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tumblo {

// One line of the pack's table (levels.txt), in playing order.
struct PackEntry {
    // The level file, relative to the pack's folder: "SERIES/NNN-NAME.rlv".
    std::string file;
    LevelMeasures measures;

    friend bool operator==(const PackEntry&, const PackEntry&) = default;
};

// A line of the table: file, par, positions, traps/first pushes, chain,
// wait; columns aligned.
void writeTableRow(std::ostream& out, const PackEntry& entry);

// The comment line that names the columns above the rows.
std::string tableHeading();

// The entries of a table; lines starting with "#" and empty lines are
// comments. Nothing when a line does not read as a row.
std::optional<std::vector<PackEntry>> readPackTable(std::istream& in);

} // namespace tumblo
