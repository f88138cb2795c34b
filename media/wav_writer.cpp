/*
 * Builds a mono 16-bit PCM WAV file in memory and writes it out in one go. The header fields come
 * from SampleRate and the fixed format. Each sample in [-1, 1] is scaled to a signed 16-bit value.
 */
#include "media/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace tumblo {

namespace {

// WAV stores numbers little-endian, low byte first.
void putU16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void putU32(std::string& out, std::uint32_t v) {
    putU16(out, static_cast<std::uint16_t>(v & 0xffff));
    putU16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

void writeWav(const std::vector<double>& samples, const std::filesystem::path& file) {
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bitsPerSample = 16;
    constexpr std::uint16_t blockAlign = channels * bitsPerSample / 8;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * blockAlign);

    std::string bytes = "RIFF";
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 24 of the format chunk
    // and 8 of the data chunk header, hence 36 plus the data.
    putU32(bytes, 36 + dataSize);
    bytes += "WAVEfmt ";
    putU32(bytes, 16);
    putU16(bytes, 1); // PCM
    putU16(bytes, channels);
    putU32(bytes, SampleRate);
    putU32(bytes, SampleRate * blockAlign);
    putU16(bytes, blockAlign);
    putU16(bytes, bitsPerSample);
    bytes += "data";
    putU32(bytes, dataSize);

    for (const double s : samples) {
        // Clamped, then scaled by 32767, so 0.5 becomes lround(16383.5) = 16384, and -1 gives
        // -32767, never -32768.
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        // Going through int16 keeps the two's-complement bit pattern for negative values, so -1 is
        // written as 0xFFFF.
        putU16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }

    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace tumblo
