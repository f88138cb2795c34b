#include "ui/sound_effects.h"

#include "files/regular_file.h"
#include "media/wave_header.h"
#include "ui/quiet_alsa.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string_view>

namespace tumblo {

namespace {

// One channel per effect, numbered like the effects.
int channelOf(Effect effect) {
    return static_cast<int>(effect);
}

void discardLogMessage(void*, int, SDL_LogPriority, const char*) {}

// Short buffers, so an effect starts right with its key.
constexpr int ChunkSamples = 512;

// The game's effects last a few seconds. A sound is judged by its header
// alone, before anything of it is decoded or converted: one of more than
// two channels, a rate outside 8 to 96 kHz, longer than MaxSeconds, or
// taking more than MaxDecodedBytes decoded or MaxMixedBytes converted to
// the mixer's rate and format is not loaded, so hostile sounds cannot take
// much memory. A larger file is refused unread.
constexpr double MaxSeconds = 10.0;
constexpr double MaxDecodedBytes = 2.0 * 1024 * 1024;
constexpr double MaxMixedBytes = 2.0 * 1024 * 1024;
constexpr unsigned long MinRate = 8000;
constexpr unsigned long MaxRate = 96000;
constexpr std::size_t MaxSoundFileSize = 4 * 1024 * 1024;

// Decoders give at most 4 bytes a sample (32-bit integers or floats).
constexpr double DecodedSampleBytes = 4.0;

bool knownFormat(unsigned format) {
    constexpr unsigned Pcm = 1, MsAdpcm = 2, Float = 3, ALaw = 6, MuLaw = 7, ImaAdpcm = 0x11;
    for (const unsigned known : {Pcm, MsAdpcm, Float, ALaw, MuLaw, ImaAdpcm}) {
        if (format == known) {
            return true;
        }
    }
    return false;
}

// Whether the sound the header describes fits the limits above once decoded
// and converted for the mixer.
bool fitsTheMixer(const WaveShape& shape) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!knownFormat(shape.format) || shape.channels < 1 || shape.channels > 2 ||
        shape.rate < MinRate || shape.rate > MaxRate ||
        Mix_QuerySpec(&rate, &format, &channels) == 0) {
        return false;
    }
    const double frames = static_cast<double>(shape.frames);
    const double seconds = frames / static_cast<double>(shape.rate);
    const double mixedFrameBytes = SDL_AUDIO_BITSIZE(format) / 8.0 * channels;
    return seconds <= MaxSeconds &&
           frames * shape.channels * DecodedSampleBytes <= MaxDecodedBytes &&
           seconds * rate * mixedFrameBytes <= MaxMixedBytes;
}

// The effect in file `name`, or nothing when it is no WAV file that fits.
Mix_Chunk* loadEffect(const std::string& name) {
    const auto bytes = readRegularFile(name, MaxSoundFileSize);
    const auto shape = bytes ? readWaveHeader(*bytes) : std::nullopt;
    if (!shape || !fitsTheMixer(*shape)) {
        return nullptr;
    }
    // The decoder sees what was checked and nothing else.
    const std::string checked = waveOf(*shape);
    return Mix_LoadWAV_RW(SDL_RWFromConstMem(checked.data(), static_cast<int>(checked.size())), 1);
}

} // namespace

void SoundEffects::open(const EffectPaths& files) {
    if (audioOpen_) {
        return;
    }
    silenceAlsaErrors();
    SDL_LogSetOutputFunction(discardLogMessage, nullptr);
    // The window's own event loop handles Ctrl+C and friends, not SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, ChunkSamples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    audioOpen_ = true;
    Mix_AllocateChannels(static_cast<int>(EffectCount));
    for (std::size_t i = 0; i < EffectCount; ++i) {
        chunks_[i] = loadEffect(files[i]);
    }
}

void SoundEffects::play(Effect effect) {
    Mix_Chunk* chunk = chunks_[static_cast<std::size_t>(channelOf(effect))];
    if (audioOpen_ && chunk != nullptr) {
        Mix_PlayChannel(channelOf(effect), chunk, 0);
    }
}

bool SoundEffects::isPlaying(Effect effect) const {
    return audioOpen_ && Mix_Playing(channelOf(effect)) != 0;
}

void SoundEffects::close() {
    if (!audioOpen_) {
        return;
    }
    Mix_HaltChannel(-1);
    for (Mix_Chunk*& chunk : chunks_) {
        Mix_FreeChunk(chunk);
        chunk = nullptr;
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioOpen_ = false;
}

} // namespace tumblo
