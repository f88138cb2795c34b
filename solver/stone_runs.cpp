#include "solver/stone_runs.h"

namespace tumblo {

StoneRuns::StoneRuns(const FastBoard& start) {
    // Flood from every stone: down into any open cell, sideways likewise
    // (another stone may hold it up there).
    std::array<bool, FastBoard::Size> reached{};
    std::vector<int> todo;
    for (int index = 0; index < FastBoard::Size; ++index) {
        if (FastBoard::isStone(start[index])) {
            reached[index] = true;
            todo.push_back(index);
        }
    }
    while (!todo.empty()) {
        const int index = todo.back();
        todo.pop_back();
        for (const int step : {FastBoard::Down, FastBoard::Left, FastBoard::Right}) {
            const int next = index + step;
            if (start[next] != FastBoard::Wall && !reached[next]) {
                reached[next] = true;
                todo.push_back(next);
            }
        }
    }
    numbers_.fill(NoCell);
    for (int index = 0; index < FastBoard::Size; ++index) {
        if (reached[index]) {
            numbers_[index] = static_cast<std::uint8_t>(indices_.size());
            indices_.push_back(static_cast<std::uint8_t>(index));
        }
    }
    cellCount_ = static_cast<int>(indices_.size());
    // Reached cells of a column are closed downwards up to the next wall:
    // each run is a bottom cell and the reached cells above it.
    for (int col = 1; col <= Columns; ++col) {
        for (int row = 1; row <= Rows; ++row) {
            const int index = FastBoard::index(col, row);
            if (!reached[index] || start[index + FastBoard::Down] != FastBoard::Wall) {
                continue;
            }
            int length = 1;
            while (reached[index - length]) {
                ++length;
            }
            runs_.push_back({static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(length)});
        }
    }
}

} // namespace tumblo
