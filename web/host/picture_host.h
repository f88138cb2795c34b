#pragma once

#include "game/game_host.h"

#include <cstdint>
#include <string>

namespace tumblo {

// What the page needs to know after a call into the game: the board of the
// last redraw and the blink phase it was drawn with, the effects started,
// and the message shown (with the board on screen while it was up). The
// page draws the last picture once the call returns: within one call every
// picture but the last is replaced before the browser could show it.
class PictureHost : public NullHost {
  public:
    enum EffectBits : std::int32_t { MoveBit = 1, SolveBit = 2, WinBit = 4 };
    enum class Message : std::int32_t { none, win, openFailed };

    void redraw(const TLevel& level) override;
    void playEffect(Effect effect) override;
    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) override;
    // The dialogs are NullHost's, always cancelled: the browser offers the
    // next level after a win itself, and saves a level as a download.

    // Forgets the effects and the message of the last call.
    void beginCall();

    TLevel Picture = DefaultLevel;
    TLevel MessagePicture = DefaultLevel;
    std::int32_t PicturePhase = 0; // the blink phase the last picture used
    std::int32_t BlinkPhase = 0;   // flips with every picture, as on the desktop
    std::int32_t Effects = 0;
    Message ShownMessage = Message::none;
};

} // namespace tumblo
