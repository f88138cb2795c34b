#include "ui/sound_effects.h"

#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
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

} // namespace
