#include "ui/sound_effects.h"

#include "tests/support/deadline.h"
#include "tests/support/odd_files.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include <fcntl.h>
#include <unistd.h>

using namespace tumblo;
using namespace tumblo::test;

namespace {

constexpr Effect AllEffects[] = {Effect::move, Effect::solve, Effect::win};

// Everything written to file descriptor 2 while the object lives.
class StderrCapture {
  public:
    StderrCapture() : saved_(dup(2)) {
        std::fflush(stderr);
        const int file = open(Path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, 2);
        ::close(file);
    }
    ~StderrCapture() { restore(); }

    std::string text() {
        restore();
        std::ifstream in(Path);
        return {std::istreambuf_iterator<char>(in), {}};
    }

  private:
    void restore() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            ::close(saved_);
            saved_ = -1;
        }
    }

    static constexpr const char* Path = "stderr.txt";
    int saved_;
};

// Sets an environment variable, or removes it, for the object's lifetime.
class EnvironmentVariable {
  public:
    EnvironmentVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvironmentVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class SoundEffectsTest : public ::testing::Test {
  protected:
    WorkingTempDirectory dir;
    EnvironmentVariable driver{"SDL_AUDIODRIVER", "dummy"};
    SoundEffects sounds;
};

TEST_F(SoundEffectsTest, EachEffectLoadsAndStartsOnItsOwnChannel) {
    writeWav("sfx01.wav", 2000);
    writeWav("sfx02.wav", 2000);
    writeWav("sfx03.wav", 2000);
    sounds.open();
    ASSERT_TRUE(sounds.isOpen());

    for (const Effect effect : AllEffects) {
        EXPECT_FALSE(sounds.isPlaying(effect));
    }
    for (const Effect effect : AllEffects) {
        sounds.play(effect);
        EXPECT_TRUE(sounds.isPlaying(effect)) << effectAlias(effect);
    }
    sounds.play(Effect::move); // restarting one leaves the others sounding
    for (const Effect effect : AllEffects) {
        EXPECT_TRUE(sounds.isPlaying(effect)) << effectAlias(effect);
    }
    sounds.close();
    EXPECT_FALSE(sounds.isPlaying(Effect::win));
}

TEST_F(SoundEffectsTest, MissingWavStaysSilentWithoutAWord) {
    writeWav("sfx01.wav", 2000);
    writeWav("sfx03.wav", 2000);
    StderrCapture captured;
    sounds.open();
    sounds.play(Effect::solve);
    const bool solvePlaying = sounds.isPlaying(Effect::solve);
    sounds.play(Effect::move);
    const bool movePlaying = sounds.isPlaying(Effect::move);
    sounds.close();
    EXPECT_EQ(captured.text(), "");
    EXPECT_FALSE(solvePlaying);
    EXPECT_TRUE(movePlaying);
}

TEST_F(SoundEffectsTest, NothingIsHeardOrSaidBeforeOpenOrAfterClose) {
    writeWav("sfx01.wav", 2000);
    StderrCapture captured;
    sounds.play(Effect::move);
    sounds.close();
    EXPECT_FALSE(sounds.isPlaying(Effect::move));
    sounds.open();
    sounds.close();
    sounds.play(Effect::move);
    EXPECT_FALSE(sounds.isPlaying(Effect::move));
    EXPECT_EQ(captured.text(), "");
}

// Without the dummy driver SDL tries the real ones; on a machine without a
// sound card ALSA would complain on stderr.
TEST_F(SoundEffectsTest, RealDriversWithoutSoundCardSayNothing) {
    EnvironmentVariable anyDriver("SDL_AUDIODRIVER", nullptr);
    StderrCapture captured;
    sounds.open();
    sounds.play(Effect::win);
    sounds.close();
    EXPECT_EQ(captured.text(), "");
}

// A WAV of `frames` of silence at `rate`, 8-bit mono or 16-bit stereo.
std::string silentWav(std::uint32_t rate, std::uint32_t frames, bool stereo16 = false) {
    const std::uint32_t frameBytes = stereo16 ? 4 : 1;
    const std::uint32_t samples = frames * frameBytes;
    std::string wav;
    const auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav += static_cast<char>((value >> (8 * i)) & 255);
        }
    };
    wav += "RIFF";
    put(36 + samples, 4);
    wav += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(stereo16 ? 2 : 1, 2);
    put(rate, 4);
    put(rate * frameBytes, 4); // bytes per second
    put(frameBytes, 2);
    put(stereo16 ? 16 : 8, 2); // bits per sample
    wav += "data";
    put(samples, 4);
    wav += std::string(samples, static_cast<char>(stereo16 ? 0 : 128));
    return wav;
}

// An IMA ADPCM WAV of silence, mono: `blocks` blocks of 256 bytes, each
// said to hold `framesPerBlock` frames (505 is what 256 bytes hold).
std::string adpcmWav(std::uint32_t rate, std::uint32_t blocks, std::uint32_t framesPerBlock = 505,
                     std::uint16_t channels = 1) {
    constexpr std::uint32_t BlockBytes = 256;
    std::string wav;
    const auto put = [&wav](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            wav += static_cast<char>((value >> (8 * i)) & 255);
        }
    };
    const std::uint32_t data = blocks * BlockBytes;
    wav += "RIFF";
    put(40 + data, 4);
    wav += "WAVEfmt ";
    put(20, 4);
    put(0x11, 2); // IMA ADPCM
    put(channels, 2);
    put(rate, 4);
    put(rate * BlockBytes / 505, 4);
    put(BlockBytes * channels, 2);
    put(4, 2); // bits per sample
    put(2, 2); // extra bytes
    put(framesPerBlock, 2);
    wav += "data";
    put(data, 4);
    wav += std::string(data, '\0');
    return wav;
}

// "sfx02.wav" is something other than the sound meant: only the dissolving
// is silent, nothing is said and nothing waits.
TEST_F(SoundEffectsTest, OutsideFilesLeaveOnlyTheirEffectSilent) {
    struct Case {
        const char* what;
        std::function<void()> make;
        bool heard;
    };
    const Case cases[] = {
        {"a FIFO", [] { makeFifo("sfx02.wav"); }, false},
        {"a link to a device", [] { linkToZeroDevice("sfx02.wav"); }, false},
        {"a folder", [] { std::filesystem::create_directory("sfx02.wav"); }, false},
        {"1 GB, sparse", [] { makeSparseFile("sfx02.wav", 1ULL << 30); }, false},
        {"not a WAV", [] { writeFile("sfx02.wav", "OggS and more"); }, false},
        // 100 kB of 100 Hz sound would take 176 MB at the mixer's rate.
        {"a WAV of a very low rate", [] { writeFile("sfx02.wav", silentWav(100, 100000)); }, false},
        {"a WAV of a low but real rate", [] { writeFile("sfx02.wav", silentWav(8000, 8000)); },
         true},
        // Longer than any effect: 95 s, and 11 s.
        {"8 MiB of CD-like sound at 22,050 Hz",
         [] { writeFile("sfx02.wav", silentWav(22050, (8 << 20) / 4 - 11, true)); }, false},
        {"11 s at 22,050 Hz", [] { writeFile("sfx02.wav", silentWav(22050, 11 * 22050, true)); },
         false},
        {"9 s at 22,050 Hz", [] { writeFile("sfx02.wav", silentWav(22050, 9 * 22050, true)); },
         true},
        {"IMA ADPCM at 22,050 Hz", [] { writeFile("sfx02.wav", adpcmWav(22050, 40)); }, true},
        // 4 MiB of it would decode to 32 MiB and convert to 3 MB a second
        // of sound: refused by the rate before anything is decoded.
        {"IMA ADPCM at 1 MHz", [] { writeFile("sfx02.wav", adpcmWav(1000000, 16384)); }, false},
        // Within every other limit, but each block claims 60,000 frames.
        {"ADPCM blocks claiming more frames than they hold",
         [] { writeFile("sfx02.wav", adpcmWav(22050, 40, 60000)); }, false},
        {"three channels", [] { writeFile("sfx02.wav", adpcmWav(22050, 40, 505, 3)); }, false},
        {"a format no decoder here knows",
         [] {
             std::string wav = silentWav(22050, 22050);
             wav[20] = 0x55; // MPEG layer 3
             writeFile("sfx02.wav", wav);
         },
         false},
        {"a data size past the end of the file",
         [] {
             std::string wav = silentWav(22050, 22050);
             wav[40] = wav[41] = wav[42] = '\xff';
             writeFile("sfx02.wav", wav);
         },
         true},
        {"a link to a WAV",
         [] {
             writeWav("real.wav", 2000);
             std::filesystem::create_symlink("real.wav", "sfx02.wav");
         },
         true},
    };
    for (const Case& c : cases) {
        WorkingTempDirectory folder;
        writeWav("sfx01.wav", 2000);
        c.make();
        StderrCapture captured;
        SoundEffects effects;
        withinDeadline([&] { effects.open(); }, c.what);
        effects.play(Effect::solve);
        effects.play(Effect::move);
        const bool solveHeard = effects.isPlaying(Effect::solve);
        const bool moveHeard = effects.isPlaying(Effect::move);
        effects.close();
        EXPECT_EQ(solveHeard, c.heard) << c.what;
        EXPECT_TRUE(moveHeard) << c.what;
        EXPECT_EQ(captured.text(), "") << c.what;
    }
}

} // namespace
