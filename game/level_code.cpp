/*
 * Converts a level, with an optional solution and challenge, to fragment text and back. Writing
 * uses the compact form when every cell is a wall, a blank or a stone 1..8, packing three cells'
 * tile digits into 10 bits; otherwise each cell becomes a byte. BitWriter turns the bits into
 * base64 characters. Reading checks the head and the exact level length, decodes with BitReader,
 * then takes the solution and challenge sections in that order. Leftover text, nonzero padding, or
 * a byte form the compact one could hold are refused.
 */
#include "game/level_code.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace tumblo {

namespace {

// A character's position in this string is its six-bit value. The dot is not in it, so a dot can
// only start a section.
constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::string_view CompactHead = "L1";
constexpr std::string_view BytesHead = "X1";
constexpr std::string_view SolutionHead = ".s";
constexpr std::string_view ChallengeHead = ".c";

constexpr int CellsPerGroup = 3;
constexpr int GroupBits = 10; // three decimal digits: below 1000 < 1024
constexpr int Groups = Rows * Columns / CellsPerGroup;
// 40 groups of 10 bits make 400 bits, rounded up to 67 characters whose last one carries 4 bits
// and 2 zero bits. The byte form's 960 bits fill exactly 160 characters.
constexpr std::size_t CompactChars = (Groups * GroupBits + 5) / 6;
constexpr std::size_t BytesChars = Rows * Columns * 4 / 3;
static_assert(CompactHead.size() + CompactChars == CompactLevelCodeLength);

int sextet(char c) {
    const std::size_t at = Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Bits written most significant first, six to a character.
class BitWriter {
  public:
    // Shifts bits into pending_ one at a time and emits a character for every six. For example,
    // put(432, 10) emits the character for 011011 and leaves 0000 pending with count_ 4.
    void put(unsigned value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            pending_ = (pending_ << 1) | ((value >> i) & 1U);
            if (++count_ == 6) {
                text_ += Alphabet[pending_];
                pending_ = 0;
                count_ = 0;
            }
        }
    }
    // The last character, its unused low bits zero.
    std::string finish() {
        if (count_ > 0) {
            text_ += Alphabet[pending_ << (6 - count_)];
        }
        return std::move(text_);
    }

  private:
    std::string text_;
    unsigned pending_ = 0;
    int count_ = 0;
};

// The reverse: nothing when a character is not of the alphabet.
class BitReader {
  public:
    explicit BitReader(std::string_view text) : text_(text) {}

    std::optional<unsigned> take(int bits) {
        unsigned value = 0;
        for (int i = 0; i < bits; ++i) {
            // position_ counts bits: bit k sits in character k / 6, at place 5 - k % 6 from the
            // bottom, which matches the writer's most-significant-first order.
            const std::size_t at = position_ / 6;
            if (at >= text_.size()) {
                return std::nullopt;
            }
            const int six = sextet(text_[at]);
            if (six < 0) {
                return std::nullopt;
            }
            value = (value << 1) | ((static_cast<unsigned>(six) >> (5 - position_ % 6)) & 1U);
            ++position_;
        }
        return value;
    }
    // Whether what is left of the last character is zero bits, so that each
    // content has exactly one code.
    bool restIsZero() {
        // Consumes bits up to the next character boundary, then requires that no whole character
        // follows. A compact level stops at bit 400, so two bits are checked and reading must end
        // at character 67.
        while (position_ % 6 != 0) {
            const auto bit = take(1);
            if (!bit || *bit != 0) {
                return false;
            }
        }
        return position_ / 6 == text_.size();
    }

  private:
    std::string_view text_;
    std::size_t position_ = 0;
};

// The digit of a cell in the compact form: its tile, for the ten codes that
// have one of their own.
std::optional<unsigned> compactDigit(CellCode code) {
    if (code == Wall || code == Blank || (code >= '1' && code <= '8')) {
        return static_cast<unsigned>(tileIndex(code));
    }
    return std::nullopt;
}

bool fitsCompact(const TLevel& level) {
    for (const CellCode code : level.cells) {
        if (!compactDigit(code)) {
            return false;
        }
    }
    return true;
}

std::string levelCode(const TLevel& level) {
    BitWriter bits;
    if (fitsCompact(level)) {
        for (int group = 0; group < Groups; ++group) {
            unsigned value = 0;
            for (int i = 0; i < CellsPerGroup; ++i) {
                // Example: cells wall, blank, blank have tiles 0, 1, 1 and give 11; stones 3, 2, 1
                // give 432.
                value = value * 10 + *compactDigit(level.cells[group * CellsPerGroup + i]);
            }
            bits.put(value, GroupBits);
        }
        return std::string(CompactHead) + bits.finish();
    }
    for (const CellCode code : level.cells) {
        bits.put(code, 8);
    }
    return std::string(BytesHead) + bits.finish();
}

std::optional<TLevel> readLevelPart(std::string_view head, std::string_view text) {
    BitReader bits(text);
    TLevel level;
    if (head == CompactHead) {
        for (int group = 0; group < Groups; ++group) {
            auto value = bits.take(GroupBits);
            // Values 1000..1023 fit in 10 bits but are not three digits, so they are refused.
            if (!value || *value >= 1000) {
                return std::nullopt;
            }
            // Digits come out last cell first: 432 sets the third cell from 2, the second from 3
            // and the first from 4.
            for (int i = CellsPerGroup - 1; i >= 0; --i) {
                level.cells[group * CellsPerGroup + i] = codeOfTile(static_cast<int>(*value % 10));
                *value /= 10;
            }
        }
    } else {
        for (CellCode& cell : level.cells) {
            const auto value = bits.take(8);
            if (!value) {
                return std::nullopt;
            }
            cell = static_cast<CellCode>(*value);
        }
    }
    // Each level has one code: the long form only for what the short one
    // cannot hold.
    if (!bits.restIsZero() || (head == BytesHead && fitsCompact(level))) {
        return std::nullopt;
    }
    return level;
}

bool validPush(const LinkPush& push) {
    return push.col >= 1 && push.col <= Columns && push.row >= 1 && push.row <= Rows;
}

std::optional<std::vector<LinkPush>> readSolution(std::string_view text) {
    // A byte takes 8 bits: 4 characters hold 3 bytes, and no count of
    // characters leaves 6 bits or more unused.
    const std::size_t count = text.size() * 6 / 8;
    // A length is accepted only if it is exactly what count bytes need. 2, 3 and 4 characters hold
    // 1, 2 and 3 bytes; 5 characters give count 3, which needs only 4, so 5 fails.
    if (count == 0 || count > MaxLinkPushes || (count * 8 + 5) / 6 != text.size()) {
        return std::nullopt;
    }
    BitReader bits(text);
    std::vector<LinkPush> pushes;
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = bits.take(8);
        // Values 240..255 name no cell. Example: 27 is cell 13 with the low bit set, which is
        // column 4, row 2, pushed right.
        if (!value || *value >= 2 * Rows * Columns) {
            return std::nullopt;
        }
        const int cell = static_cast<int>(*value / 2);
        pushes.push_back({cell % Columns + 1, cell / Columns + 1, (*value & 1U) != 0});
    }
    if (!bits.restIsZero()) {
        return std::nullopt;
    }
    return pushes;
}

std::optional<int> readChallenge(std::string_view text) {
    // One to four digits with no leading zero, so only 1..9999 pass.
    if (text.empty() || text.size() > 4 || text[0] == '0') {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// The text up to the next "." (or to the end).
std::string_view partUntilDot(std::string_view text) {
    // When there is no dot, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find('.'));
}

} // namespace

std::string linkCode(const LevelLink& link) {
    std::string code = levelCode(link.level);
    // The section is written only when every push lies in the grid; one bad push drops the whole
    // solution, while the level and challenge are still written.
    if (!link.solution.empty() && link.solution.size() <= MaxLinkPushes) {
        BitWriter bits;
        bool valid = true;
        for (const LinkPush& push : link.solution) {
            valid = valid && validPush(push);
            // A valid push's cell index is 0..119, so doubled plus the direction bit it is at most
            // 239, one byte.
            const int cell = (push.row - 1) * Columns + (push.col - 1);
            bits.put(static_cast<unsigned>(cell * 2 + (push.right ? 1 : 0)), 8);
        }
        if (valid) {
            code += std::string(SolutionHead) + bits.finish();
        }
    }
    if (link.challenge >= 1 && link.challenge <= MaxLinkChallenge) {
        code += std::string(ChallengeHead) + std::to_string(link.challenge);
    }
    return code;
}

LinkReading readLinkCode(std::string_view code) {
    if (!code.empty() && code.front() == '#') {
        code.remove_prefix(1);
    }
    if (code.empty()) {
        return {LinkError::empty, {}};
    }
    if (code.size() > MaxLinkCodeLength) {
        return {LinkError::tooLong, {}};
    }
    // A code shorter than two characters gives a shorter head and is reported as an unknown
    // version.
    const std::string_view head = code.substr(0, 2);
    if (head != CompactHead && head != BytesHead) {
        return {LinkError::unknownVersion, {}};
    }
    const std::size_t length = head == CompactHead ? CompactChars : BytesChars;
    code.remove_prefix(head.size());
    const std::string_view levelText = partUntilDot(code);
    // The level part runs to the first dot and must have exactly its form's length; any other
    // length is badLevel without decoding.
    const auto level = levelText.size() == length ? readLevelPart(head, levelText) : std::nullopt;
    if (!level) {
        return {LinkError::badLevel, {}};
    }
    LinkReading reading;
    reading.link.level = *level;
    code.remove_prefix(levelText.size());
    // Sections are tried only as solution, then challenge. A challenge before a solution, or a
    // repeated section, leaves text behind and ends as badSection.
    if (code.starts_with(SolutionHead)) {
        code.remove_prefix(SolutionHead.size());
        const std::string_view text = partUntilDot(code);
        const auto solution = readSolution(text);
        if (!solution) {
            return {LinkError::badSolution, {}};
        }
        reading.link.solution = *solution;
        code.remove_prefix(text.size());
    }
    if (code.starts_with(ChallengeHead)) {
        code.remove_prefix(ChallengeHead.size());
        const std::string_view text = partUntilDot(code);
        const auto challenge = readChallenge(text);
        if (!challenge) {
            return {LinkError::badChallenge, {}};
        }
        reading.link.challenge = *challenge;
        code.remove_prefix(text.size());
    }
    if (!code.empty()) {
        return {LinkError::badSection, {}};
    }
    return reading;
}

const char* linkErrorName(LinkError error) {
    switch (error) {
    case LinkError::none:
        return "no error";
    case LinkError::empty:
        return "the code is empty";
    case LinkError::tooLong:
        return "the code is too long";
    case LinkError::unknownVersion:
        return "the code is of an unknown form or version";
    case LinkError::badLevel:
        return "the level in the code is damaged";
    case LinkError::badSolution:
        return "the solution in the code is damaged";
    case LinkError::badChallenge:
        return "the challenge in the code is damaged";
    case LinkError::badSection:
        return "the code has an unknown part after the level";
    }
    return "unknown error";
}

} // namespace tumblo
