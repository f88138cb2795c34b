#pragma once

#include "game/level.h"

#include <cstdint>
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

// The messages the game shows, each known by its identity: a front end that
// words or shows them its own way goes by it, never by the text. The
// browser refuses a file that is no level at all (notALevel) or larger than
// any level file (tooLarge), where the desktop opens whatever it reads and
// its files/ refuse what is too large before the game sees it.
enum class MessageId : std::int32_t { none, won, openFailed, saveFailed, notALevel, tooLarge };

struct Message {
    MessageId id = MessageId::none;
    std::string_view text;
    std::string_view caption;
    MessageIcon icon = MessageIcon::information;
};

// What the game needs from the window around it: the platform under the
// shell. The rules call these at fixed points, as a key goes; they never wait
// for anything but a modal message box. Files and their dialogs are the
// window's own business, never the game's.
class GameHost {
  public:
    virtual ~GameHost() = default;

    // Show the grid at once (the window composes and presents one picture).
    virtual void redraw(const TLevel& level) = 0;
    // Start an effect from its beginning without waiting.
    virtual void playEffect(Effect effect) = 0;
    // A modal message box with an OK button.
    virtual void showMessage(const Message& message) = 0;
};

// A window that shows nothing and plays nothing. Stand-ins derive from it and
// override only what they care about.
class NullHost : public GameHost {
  public:
    void redraw(const TLevel&) override {}
    void playEffect(Effect) override {}
    void showMessage(const Message&) override {}
};

} // namespace tumblo
