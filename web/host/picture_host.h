#pragma once

#include "game/game_host.h"

#include <cstdint>
#include <vector>

namespace tumblo {

// The game's window in the browser: it notes the board of the last redraw
// and the blink phase it was drawn with, the effects started, and the
// message shown (with the board on screen while it was up). Within one
// call every picture but the last is replaced before the browser could
// show it; the page shows the stages between from the key's report.
// The dialogs are NullHost's, always cancelled: the browser offers the next
// level after a win itself, and saves a level as a download.
class PictureHost : public NullHost {
  public:
    void redraw(const TLevel& level) override;
    void playEffect(Effect effect) override;
    void showMessage(const Message& message) override;

    // Forgets the effects and the message of the last call.
    void beginCall();

    TLevel Picture = DefaultLevel;
    TLevel MessagePicture = DefaultLevel;
    std::int32_t PicturePhase = 0; // the blink phase the last picture used
    std::int32_t BlinkPhase = 0;   // flips with every picture, as on the desktop
    std::vector<Effect> Effects;
    MessageId ShownMessage = MessageId::none;
};

} // namespace tumblo
