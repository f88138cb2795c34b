#pragma once

#include "game/level.h"

#include <bit>
#include <cstdint>

namespace tumblo {

// A row's bit in each of the five columns of a half plane (see Plane).
constexpr std::uint64_t planeRowMask(int row) {
    std::uint64_t bits = 0;
    for (int col = 0; col < Columns / 2; ++col) {
        bits |= std::uint64_t{1} << (col * Rows + row - 1);
    }
    return bits;
}

// One bit for each of the grid's 120 cells, in two 64-bit words: columns
// 1..5 in `low`, columns 6..10 in `high`, each column 12 bits with row 1 in
// its lowest bit. Walking the bits upwards visits the cells column by
// column, top to bottom, as the game's dissolve pass does. A column never
// straddles the two words, so a column is one shift and a mask, and every
// step stays in plain 64-bit operations, which WebAssembly has as well.
struct Plane {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    static constexpr int HalfColumns = Columns / 2;
    static constexpr std::uint64_t ColumnMask = (std::uint64_t{1} << Rows) - 1;
    static constexpr std::uint64_t HalfMask = (std::uint64_t{1} << HalfColumns * Rows) - 1;

    // Bit 0..119: (col - 1) * 12 + (row - 1).
    static constexpr int bitOf(int col, int row) { return (col - 1) * Rows + (row - 1); }
    static constexpr int colOf(int bit) { return bit / Rows + 1; }
    static constexpr int rowOf(int bit) { return bit % Rows + 1; }

    static constexpr Plane cell(int bit) {
        return bit < HalfColumns * Rows ? Plane{std::uint64_t{1} << bit, 0}
                                        : Plane{0, std::uint64_t{1} << (bit - HalfColumns * Rows)};
    }
    constexpr bool has(int bit) const {
        return bit < HalfColumns * Rows ? (low >> bit & 1U) != 0
                                        : (high >> (bit - HalfColumns * Rows) & 1U) != 0;
    }

    // The 12 bits of column 1..10, row 1 lowest.
    constexpr unsigned column(int col) const {
        return static_cast<unsigned>((col <= HalfColumns ? low >> (col - 1) * Rows
                                                         : high >> (col - 1 - HalfColumns) * Rows) &
                                     ColumnMask);
    }
    constexpr void setColumn(int col, unsigned bits) {
        std::uint64_t& word = col <= HalfColumns ? low : high;
        const int shift = (col <= HalfColumns ? col - 1 : col - 1 - HalfColumns) * Rows;
        word = (word & ~(ColumnMask << shift)) | std::uint64_t{bits} << shift;
    }

    constexpr bool any() const { return (low | high) != 0; }
    constexpr int count() const { return std::popcount(low) + std::popcount(high); }
    // The lowest bit set; the plane must not be empty.
    constexpr int first() const {
        return low != 0 ? std::countr_zero(low) : HalfColumns * Rows + std::countr_zero(high);
    }
    constexpr void dropFirst() { low != 0 ? low &= low - 1 : high &= high - 1; }

    // Each bit moved to the cell below, above, right or left of it; bits
    // leaving the grid are lost.
    constexpr Plane down() const { return {(low << 1) & BelowMask, (high << 1) & BelowMask}; }
    constexpr Plane up() const { return {(low >> 1) & ~BottomRows, (high >> 1) & ~BottomRows}; }
    constexpr Plane right() const {
        return {(low << Rows) & HalfMask,
                ((high << Rows) | low >> (HalfColumns - 1) * Rows) & HalfMask};
    }
    constexpr Plane left() const {
        return {(low >> Rows) | (high & ColumnMask) << (HalfColumns - 1) * Rows, high >> Rows};
    }

    constexpr Plane operator&(Plane o) const { return {low & o.low, high & o.high}; }
    constexpr Plane operator|(Plane o) const { return {low | o.low, high | o.high}; }
    constexpr Plane operator^(Plane o) const { return {low ^ o.low, high ^ o.high}; }
    // Within the grid.
    constexpr Plane operator~() const { return {~low & HalfMask, ~high & HalfMask}; }
    constexpr Plane& operator&=(Plane o) { return *this = *this & o; }
    constexpr Plane& operator|=(Plane o) { return *this = *this | o; }
    constexpr Plane& operator^=(Plane o) { return *this = *this ^ o; }

    friend constexpr bool operator==(const Plane&, const Plane&) = default;

  private:
    static constexpr std::uint64_t TopRows = planeRowMask(1);
    static constexpr std::uint64_t BottomRows = planeRowMask(Rows);
    static constexpr std::uint64_t BelowMask = HalfMask & ~TopRows;
};

} // namespace tumblo
