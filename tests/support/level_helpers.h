#pragma once

#include "game/level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string_view>

namespace tumblo {

// Lets GoogleTest show a grid as its 12 rows when a comparison fails.
inline void PrintTo(const TLevel& level, std::ostream* out) {
    for (int row = 1; row <= Rows; ++row) {
        *out << "\n|";
        for (CellCode code : level.row(row)) {
            *out << static_cast<char>(code);
        }
        *out << '|';
    }
}

// A grid whose lowest rows are `rows` (10 characters each) and whose rows
// above them are empty.
inline TLevel bottomRows(std::initializer_list<std::string_view> rows) {
    TLevel level = TLevel::blank();
    int row = Rows - static_cast<int>(rows.size()) + 1;
    for (std::string_view text : rows) {
        EXPECT_EQ(text.size(), static_cast<std::size_t>(Columns)) << "row \"" << text << '"';
        const int cells = std::min(Columns, static_cast<int>(text.size()));
        for (int col = 1; col <= cells; ++col) {
            level.at(col, row) = static_cast<CellCode>(text[col - 1]);
        }
        ++row;
    }
    return level;
}

} // namespace tumblo
