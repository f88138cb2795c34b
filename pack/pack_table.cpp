#include "pack/pack_table.h"

#include <iomanip>
#include <sstream>

namespace tumblo {

namespace {

const char* yesNo(bool value) {
    return value ? "yes" : "no";
}

std::optional<bool> readYesNo(const std::string& word) {
    if (word == "yes" || word == "no") {
        return word == "yes";
    }
    return std::nullopt;
}

std::optional<PackEntry> readRow(const std::string& line) {
    std::istringstream in(line);
    PackEntry entry;
    LevelMeasures& m = entry.measures;
    char slash = 0;
    std::string chain;
    std::string wait;
    std::string rest;
    if (!(in >> entry.file >> m.par >> m.positions >> m.traps >> slash >> m.firstPushes >> chain >>
          wait) ||
        slash != '/' || in >> rest) {
        return std::nullopt;
    }
    const auto needsChain = readYesNo(chain);
    const auto needsWait = readYesNo(wait);
    if (!needsChain || !needsWait) {
        return std::nullopt;
    }
    m.needsChain = *needsChain;
    m.needsWait = *needsWait;
    return entry;
}

} // namespace

void writeTableRow(std::ostream& out, const PackEntry& entry) {
    const LevelMeasures& m = entry.measures;
    std::ostringstream traps;
    traps << m.traps << '/' << m.firstPushes;
    out << std::left << std::setw(44) << entry.file << std::right << std::setw(4) << m.par
        << std::setw(11) << m.positions << std::setw(7) << traps.str() << "  " << std::left
        << std::setw(5) << yesNo(m.needsChain) << ' ' << yesNo(m.needsWait) << '\n';
}

std::optional<std::vector<PackEntry>> readPackTable(std::istream& in) {
    std::vector<PackEntry> entries;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        auto entry = readRow(line);
        if (!entry) {
            return std::nullopt;
        }
        entries.push_back(*entry);
    }
    return entries;
}

} // namespace tumblo
