#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tumblo {

// What the header of a WAV file says of its sound, read before anything of
// it is decoded: enough to tell how much memory decoding and converting it
// would take.
struct WaveShape {
    // The format tag (1 PCM, 2 MS ADPCM, 3 float, 6 A-law, 7 mu-law, 0x11 IMA
    // ADPCM), that of the sub-format for an extensible header.
    unsigned format = 0;
    unsigned channels = 0;
    unsigned long rate = 0;
    unsigned bitsPerSample = 0;
    unsigned blockAlign = 0;
    // Sample frames the data holds, at most (a last ADPCM block may be short).
    unsigned long long frames = 0;
    // The "fmt " chunk's body, and the data as far as the file holds it.
    std::string_view formatChunk;
    std::string_view data;
};

// The first "fmt " chunk of a RIFF WAVE file and the first "data" chunk
// after it; nothing when there are none, or the format chunk is too short
// for its format, or the block size is 0.
std::optional<WaveShape> readWaveHeader(std::string_view bytes);

// A WAV file of the format chunk and the data alone: what a decoder given
// these bytes decodes is exactly what the header check saw.
std::string waveOf(const WaveShape& shape);

} // namespace tumblo
