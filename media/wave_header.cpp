/*
 * Reads a RIFF WAVE file's chunk list to find its format and data without decoding any sound, and
 * can rebuild a minimal file from what it found. readWaveHeader walks the chunks, hands the first
 * "fmt " body to readFormat, then counts frames in the first following "data" chunk with framesOf.
 * The returned WaveShape holds views into the caller's bytes, so those bytes must outlive it and
 * any waveOf call on it.
 */
#include "media/wave_header.h"

namespace tumblo {

namespace {

constexpr unsigned Extensible = 0xFFFE;
constexpr unsigned MsAdpcm = 2;
constexpr unsigned ImaAdpcm = 0x11;

// Assembles count bytes starting at at, highest byte first, into a little-endian value. The caller
// must make sure all of them lie inside bytes.
unsigned long little(std::string_view bytes, std::size_t at, std::size_t count) {
    unsigned long value = 0;
    for (std::size_t i = count; i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// Reads format at 0, channels at 2, rate at 4, block size at 12 and bits at 14. The byte rate at 8
// is not read.
bool readFormat(std::string_view body, WaveShape& shape) {
    if (body.size() < 16) {
        return false;
    }
    shape.format = static_cast<unsigned>(little(body, 0, 2));
    shape.channels = static_cast<unsigned>(little(body, 2, 2));
    shape.rate = little(body, 4, 4);
    shape.blockAlign = static_cast<unsigned>(little(body, 12, 2));
    shape.bitsPerSample = static_cast<unsigned>(little(body, 14, 2));
    if (shape.format == Extensible) {
        // The sub-format's GUID starts with the format tag.
        if (body.size() < 26) {
            return false;
        }
        shape.format = static_cast<unsigned>(little(body, 24, 2));
    }
    // A nonzero block size is what lets framesOf divide by it.
    return shape.blockAlign != 0;
}

// Frames in the data: whole blocks of samples, or for ADPCM blocks of as
// many frames as the format chunk says.
std::optional<unsigned long long> framesOf(const WaveShape& shape) {
    // Rounded up so a short last ADPCM block still counts. For example, 1000 bytes with 256-byte
    // blocks gives 4 blocks.
    const unsigned long long blocks = (shape.data.size() + shape.blockAlign - 1) / shape.blockAlign;
    if (shape.format != MsAdpcm && shape.format != ImaAdpcm) {
        return shape.data.size() / shape.blockAlign;
    }
    if (shape.formatChunk.size() < 20) {
        return std::nullopt;
    }
    // Offset 18 of an ADPCM format chunk holds the frames per block. For example, 4 blocks of 505
    // frames give 2020 frames.
    return blocks * little(shape.formatChunk, 18, 2);
}

} // namespace

std::optional<WaveShape> readWaveHeader(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") {
        return std::nullopt;
    }
    WaveShape shape;
    bool haveFormat = false;
    // Each chunk needs its 8-byte header in range; a data chunk before any format chunk is
    // skipped.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const unsigned long declared = little(bytes, at + 4, 4);
        // substr clamps to the bytes present, so a declared size past the file's end yields a
        // shorter body.
        const std::string_view body = bytes.substr(at + 8, declared);
        if (id == "fmt " && !haveFormat) {
            shape.formatChunk = body;
            if (!readFormat(body, shape)) {
                return std::nullopt;
            }
            haveFormat = true;
        } else if (id == "data" && haveFormat) {
            shape.data = body;
            const auto frames = framesOf(shape);
            if (!frames) {
                return std::nullopt;
            }
            shape.frames = *frames;
            return shape;
        }
        // Chunks are padded to an even length.
        at += 8 + static_cast<std::size_t>(declared) + (declared & 1U);
    }
    return std::nullopt;
}

// Emits only the format and data chunks, with each size written as four little-endian bytes of the
// body's length and an odd body padded by one zero byte.
std::string waveOf(const WaveShape& shape) {
    const auto chunk = [](std::string_view id, std::string_view body) {
        std::string out(id);
        for (int i = 0; i < 4; ++i) {
            out += static_cast<char>((body.size() >> (8 * i)) & 0xFF);
        }
        out += body;
        if (body.size() % 2 != 0) {
            out += '\0';
        }
        return out;
    };
    const std::string inside =
        std::string("WAVE") + chunk("fmt ", shape.formatChunk) + chunk("data", shape.data);
    return chunk("RIFF", inside);
}

} // namespace tumblo
