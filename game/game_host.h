#pragma once

#include "game/level.h"

#include <optional>
#include <string>
#include <string_view>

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
    virtual void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) = 0;
    // The open and save dialogs: a file name, or nothing when cancelled.
    virtual std::optional<std::string> askOpenFileName() = 0;
    virtual std::optional<std::string> askSaveFileName() = 0;
};

// A window that shows nothing, plays nothing and cancels every dialog. Stand-ins
// derive from it and override only what they care about.
class NullHost : public GameHost {
  public:
    void redraw(const TLevel&) override {}
    void playEffect(Effect) override {}
    void showMessage(std::string_view, std::string_view, MessageIcon) override {}
    std::optional<std::string> askOpenFileName() override { return std::nullopt; }
    std::optional<std::string> askSaveFileName() override { return std::nullopt; }
};

} // namespace tumblo
