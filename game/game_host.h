#pragma once

#include "game/level.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace tumblo {

enum class Effect { move, solve, win };

constexpr std::string_view effectAlias(Effect effect) {
    switch (effect) {
    case Effect::move:
        return "move";
    case Effect::solve:
        return "solve";
    case Effect::win:
        return "win";
    }
    return {};
}

enum class MessageIcon { information, error };

// The messages the game shows, each known by its identity: a front end that
// words or shows them its own way goes by it, never by the text. The
// browser refuses a file that is no level at all (notALevel), where the
// desktop opens whatever it reads.
enum class MessageId : std::int32_t { none, won, openFailed, saveFailed, notALevel };

struct Message {
    MessageId id = MessageId::none;
    std::string_view text;
    std::string_view caption;
    MessageIcon icon = MessageIcon::information;
};

// The bytes of a level file as far as its grid reaches, or why it could not
// be read.
struct LevelFileRead {
    std::string bytes;
    std::error_code error;

    explicit operator bool() const { return !error; }
};

// What the game needs from the window around it. The rules call these at
// fixed points; they never wait for anything but the modal boxes.
class GameHost {
  public:
    virtual ~GameHost() = default;

    // Show the grid at once (the window composes and presents one picture).
    virtual void redraw(const TLevel& level) = 0;
    // Start an effect from its beginning without waiting.
    virtual void playEffect(Effect effect) = 0;
    // A modal message box with an OK button.
    virtual void showMessage(const Message& message) = 0;
    // The open and save dialogs: a file name, or nothing when cancelled.
    virtual std::optional<std::string> askOpenFileName() = 0;
    virtual std::optional<std::string> askSaveFileName() = 0;
    // The level file of a name the open dialog gave, and the bytes of a level
    // written under a name the save dialog gave: the host alone knows where
    // names lead. An empty error means the bytes were written.
    virtual LevelFileRead readLevelFile(const std::string& name) = 0;
    virtual std::error_code writeLevelFile(const std::string& name, std::string_view bytes) = 0;
};

// A window that shows nothing, plays nothing, cancels every dialog and has no
// files. Stand-ins derive from it and override only what they care about.
class NullHost : public GameHost {
  public:
    void redraw(const TLevel&) override {}
    void playEffect(Effect) override {}
    void showMessage(const Message&) override {}
    std::optional<std::string> askOpenFileName() override { return std::nullopt; }
    std::optional<std::string> askSaveFileName() override { return std::nullopt; }
    LevelFileRead readLevelFile(const std::string&) override {
        return {{}, std::make_error_code(std::errc::no_such_file_or_directory)};
    }
    std::error_code writeLevelFile(const std::string&, std::string_view) override {
        return std::make_error_code(std::errc::not_supported);
    }
};

} // namespace tumblo
