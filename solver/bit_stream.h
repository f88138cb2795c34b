#pragma once

#include <algorithm>
#include <cstdint>

namespace tumblo {

// Fills words from the lowest bit up, a value at a time.
class BitWriter {
  public:
    explicit BitWriter(std::uint64_t* out) : out_(out) {}

    // `value` < 2^bits.
    void put(std::uint64_t value, unsigned bits) {
        word_ |= value << used_;
        used_ += bits;
        if (used_ >= 64) {
            *out_++ = word_;
            used_ -= 64;
            word_ = value >> 1 >> (bits - 1 - used_); // what did not fit, or 0
        }
    }
    // Writes the last word begun and zeros up to `end`.
    void finish(std::uint64_t* end) {
        if (out_ != end) {
            *out_++ = word_;
        }
        std::fill(out_, end, 0);
    }

  private:
    std::uint64_t* out_;
    std::uint64_t word_ = 0;
    unsigned used_ = 0;
};

class BitReader {
  public:
    explicit BitReader(const std::uint64_t* in) : in_(in) {}

    std::uint64_t get(unsigned bits) {
        std::uint64_t value = *in_ >> used_;
        used_ += bits;
        if (used_ >= 64) {
            ++in_;
            used_ -= 64;
            if (used_ != 0) {
                value |= *in_ << (bits - used_);
            }
        }
        return value & ((std::uint64_t{1} << bits) - 1);
    }

  private:
    const std::uint64_t* in_;
    unsigned used_ = 0;
};

} // namespace tumblo
