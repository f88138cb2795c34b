#pragma once

// Things a player may find under a file's name instead of the file meant.

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace tumblo::test {

// A named pipe with no writer: reading it would wait for ever.
inline void makeFifo(const std::filesystem::path& path) {
    if (::mkfifo(path.c_str(), 0644) != 0) {
        throw std::runtime_error("cannot make the FIFO " + path.string());
    }
}

// A file of `size` zero bytes that takes no room on the disk.
inline void makeSparseFile(const std::filesystem::path& path, std::uintmax_t size) {
    std::ofstream{path, std::ios::binary};
    std::filesystem::resize_file(path, size);
}

// A symbolic link to the endless device /dev/zero.
inline void linkToZeroDevice(const std::filesystem::path& path) {
    std::filesystem::create_symlink("/dev/zero", path);
}

} // namespace tumblo::test
