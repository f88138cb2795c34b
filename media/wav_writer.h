#pragma once

#include <filesystem>
#include <vector>

namespace tumblo {

inline constexpr int SampleRate = 44100;

// Writes mono 16-bit PCM with the canonical 44-byte RIFF header. Samples are
// expected in [-1, 1]; anything outside is clamped. Throws std::runtime_error
// when the file cannot be written.
void writeWav(const std::vector<double>& samples, const std::filesystem::path& file);

} // namespace tumblo
