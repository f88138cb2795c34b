#include "game/level_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <streambuf>

namespace tumblo {

namespace fs = std::filesystem;

namespace {

constexpr int CR = 13;
constexpr int LF = 10;
constexpr int CtrlZ = 26;

// A read position in the file where Ctrl-Z, like a read error, is the end:
// it is never taken, so every later read meets it again.
class LevelReader {
  public:
    explicit LevelReader(std::istream& in) : buf_(in.rdbuf()) {}

    int peek() {
        if (buf_ == nullptr) {
            return EndOfFile;
        }
        const auto c = buf_->sgetc();
        if (c == std::char_traits<char>::eof() || c == CtrlZ) {
            return EndOfFile;
        }
        return static_cast<unsigned char>(c);
    }

    void advance() { buf_->sbumpc(); }

    static constexpr int EndOfFile = -1;

  private:
    std::streambuf* buf_;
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

// A fresh name beside the target, so a half-written file never takes its place.
std::FILE* createTemporaryBeside(const fs::path& target, fs::path& tmpPath) {
    std::random_device entropy;
    for (int attempt = 0; attempt < 16; ++attempt) {
        std::string name = ".";
        name += target.filename().string();
        name += '.';
        name += std::to_string(entropy());
        name += ".tmp";
        tmpPath = target;
        tmpPath.replace_filename(name);
        // "x": fail rather than reuse a file that is already there.
        if (std::FILE* file = std::fopen(tmpPath.c_str(), "wbx")) {
            return file;
        }
        if (errno != EEXIST) {
            return nullptr;
        }
    }
    return nullptr;
}

} // namespace

void readLevel(std::istream& in, TLevel& board) {
    LevelReader reader(in);
    for (int row = 1; row <= Rows; ++row) {
        readLine(reader, board, row);
    }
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

std::optional<TLevel> loadLevelFile(const std::string& path) {
    std::error_code error;
    // Only a regular file: a folder reads as nothing, a device or pipe may
    // never end.
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        return std::nullopt;
    }
    TLevel level = TLevel::blank();
    readLevel(in, level);
    return level;
}

bool saveLevelFile(const std::string& path, const TLevel& level) {
    const fs::path target(path);
    fs::path tmpPath;
    std::FILE* file = createTemporaryBeside(target, tmpPath);
    if (file == nullptr) {
        return false;
    }
    const auto bytes = levelFileBytes(level);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;

    std::error_code error;
    if (ok) {
        // Keep the permissions of the file being replaced.
        const auto old = fs::status(target, error);
        if (!error && fs::is_regular_file(old)) {
            fs::permissions(tmpPath, old.permissions(), error);
        }
        fs::rename(tmpPath, target, error);
        ok = !error;
    }
    if (!ok) {
        fs::remove(tmpPath, error);
    }
    return ok;
}

} // namespace tumblo
