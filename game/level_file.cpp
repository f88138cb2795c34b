#include "game/level_file.h"

namespace tumblo {

namespace {

constexpr char CR = 13;
constexpr char LF = 10;
constexpr char CtrlZ = 26;

// A read position in the bytes where Ctrl-Z, like their end, ends the file:
// it is never taken, so every later read meets it again.
class LevelReader {
  public:
    explicit LevelReader(std::string_view bytes) : bytes_(bytes) {}

    int peek() const {
        if (position_ == bytes_.size() || bytes_[position_] == CtrlZ) {
            return EndOfFile;
        }
        return static_cast<unsigned char>(bytes_[position_]);
    }

    void advance() { ++position_; }

    static constexpr int EndOfFile = -1;

  private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

void readLine(LevelReader& reader, TLevel& board, int row) {
    for (int col = 1; col <= Columns; ++col) {
        const int c = reader.peek();
        if (c == LevelReader::EndOfFile || c == CR) {
            break;
        }
        board.at(col, row) = static_cast<CellCode>(c);
        reader.advance();
    }
    // Skip the rest of the line, through its CR and an LF right after it.
    for (int c = reader.peek(); c != LevelReader::EndOfFile; c = reader.peek()) {
        reader.advance();
        if (c == CR) {
            if (reader.peek() == LF) {
                reader.advance();
            }
            return;
        }
    }
}

} // namespace

void readLevel(std::string_view bytes, TLevel& board) {
    LevelReader reader(bytes);
    for (int row = 1; row <= Rows; ++row) {
        readLine(reader, board, row);
    }
}

TLevel levelFromBytes(std::string_view bytes) {
    TLevel level = TLevel::blank();
    readLevel(bytes, level);
    return level;
}

bool holdsLevel(std::string_view bytes) {
    // A byte no cell has shows what the file did not write.
    constexpr CellCode Unwritten = 0;
    TLevel level;
    level.cells.fill(Unwritten);
    readLevel(bytes, level);
    bool coloured = false;
    for (const CellCode code : level.cells) {
        if (code != Unwritten && (code < ' ' || code > '~')) {
            return false;
        }
        coloured = coloured || (code >= '1' && code <= '8');
    }
    return coloured;
}

std::array<char, CanonicalFileSize> levelFileBytes(const TLevel& level) {
    std::array<char, CanonicalFileSize> bytes{};
    auto out = bytes.begin();
    for (int row = 1; row <= Rows; ++row) {
        for (CellCode code : level.row(row)) {
            *out++ = static_cast<char>(code);
        }
        *out++ = CR;
        *out++ = LF;
    }
    return bytes;
}

bool GridExtent::take(std::string_view more) {
    for (char c : more) {
        if (c == CtrlZ || (c == CR && ++lineEnds_ == Rows)) {
            complete_ = true;
            break;
        }
    }
    return complete_;
}

} // namespace tumblo
