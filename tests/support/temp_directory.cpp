/*
 * Makes a uniquely named folder under the system temporary directory with mkdtemp and deletes it
 * recursively on destruction. WorkingTempDirectory also makes that folder the process's current
 * directory and restores the previous one afterwards. writeFile and readFile copy whole files in
 * binary mode and report a failure as a non-fatal test expectation.
 */
#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tumblo::test {

namespace fs = std::filesystem;

TempDirectory::TempDirectory() {
    std::string pattern = (fs::temp_directory_path() / "tumblo-test-XXXXXX").string();
    // mkdtemp replaces XXXXXX inside the buffer, so `pattern` becomes the real path. If it fails,
    // the unreplaced pattern is stored.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
    }
    path_ = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    // The error code overload keeps removal failures from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

// previous_ is read in the initializer list, before the body changes the directory.
WorkingTempDirectory::WorkingTempDirectory() : previous_(fs::current_path()) {
    fs::current_path(path());
}

WorkingTempDirectory::~WorkingTempDirectory() {
    fs::current_path(previous_);
}

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out.good()) << "cannot write " << path;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace tumblo::test
