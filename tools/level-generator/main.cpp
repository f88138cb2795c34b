// Makes level candidates: a walled field with random ledges, stones of a few
// colours dropped into it, kept when the solver proves that the fewest pushes
// lie in the wanted range and the level opens still.
//
//   tumblo-level-generator SEED MIN MAX COLOURS TRIPLES LEDGES FILE
//
// tries seeds from SEED upwards and writes the first fit to FILE.

#include "game/level_file.h"
#include "solver/push_runner.h"
#include "solver/solver.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <random>
#include <string_view>
#include <vector>

using namespace tumblo;

namespace {

struct Wish {
    int minPushes = 0;
    int maxPushes = 0;
    int colours = 0;
    int triples = 0;
    int ledges = 0;
};

constexpr int Attempts = 20000;
constexpr std::size_t SearchLimit = 150'000;

TLevel framedField() {
    TLevel level = TLevel::blank();
    for (int col = 1; col <= Columns; ++col) {
        level.at(col, 1) = Wall;
        level.at(col, Rows) = Wall;
    }
    for (int row = 1; row <= Rows; ++row) {
        level.at(1, row) = Wall;
        level.at(Columns, row) = Wall;
    }
    return level;
}

TLevel randomLevel(std::mt19937& random, const Wish& wish) {
    TLevel level = framedField();
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int n = 0; n < wish.ledges; ++n) {
        const int row = pick(4, Rows - 1);
        const int length = pick(1, 4);
        const int col = pick(2, Columns - length);
        for (int c = col; c < col + length; ++c) {
            level.at(c, row) = Wall;
        }
    }
    std::vector<CellCode> codes{'1', '2', '3', '4', '5', '6', '7', '8'};
    std::shuffle(codes.begin(), codes.end(), random);
    std::vector<CellCode> stones;
    for (int colour = 0; colour < wish.colours; ++colour) {
        stones.insert(stones.end(), colour < wish.triples ? 3 : 2, codes[colour % codes.size()]);
    }
    for (CellCode code : stones) {
        for (int tries = 0; tries < 100; ++tries) {
            const int col = pick(2, Columns - 1);
            const int row = pick(2, Rows - 1);
            if (level.at(col, row) == Blank) {
                level.at(col, row) = code;
                break;
            }
        }
    }
    return level;
}

bool parse(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

int main(int argc, char** argv) {
    Wish wish;
    int seed = 0;
    if (argc != 8 || !parse(argv[1], seed) || !parse(argv[2], wish.minPushes) ||
        !parse(argv[3], wish.maxPushes) || !parse(argv[4], wish.colours) ||
        !parse(argv[5], wish.triples) || !parse(argv[6], wish.ledges)) {
        std::cerr << "usage: tumblo-level-generator SEED MIN MAX COLOURS TRIPLES LEDGES FILE\n";
        return 2;
    }
    PushRunner runner;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        std::mt19937 random(static_cast<unsigned>(seed + attempt));
        const TLevel candidate = randomLevel(random, wish);
        // Dropped into place: the level must open still, nothing touching.
        const TLevel level = runner.settle(candidate);
        if (countStones(level) != countStones(candidate)) {
            continue;
        }
        const SolveResult result = solve(level, {SearchLimit});
        const auto pushes = static_cast<int>(result.pushes.size());
        if (result.status != SolveStatus::solved || pushes < wish.minPushes ||
            pushes > wish.maxPushes) {
            continue;
        }
        const auto bytes = levelFileBytes(level);
        std::ofstream(argv[7], std::ios::binary).write(bytes.data(), bytes.size());
        std::cout << "seed " << seed + attempt << " pushes " << pushes << " states "
                  << result.states << '\n';
        return 0;
    }
    std::cerr << "no level found\n";
    return 1;
}
