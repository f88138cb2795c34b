#pragma once

#include "game/game_host.h"

#include <ostream>

namespace tumblo {

// A window stand-in that writes each event on its own line, so a key
// sequence can be replayed without a screen.
class PrintingHost final : public NullHost {
  public:
    explicit PrintingHost(std::ostream& out) : out_(out) {}

    void redraw(const TLevel& level) override;
    void playEffect(Effect effect) override;
    void showMessage(const Message& message) override;

  private:
    std::ostream& out_;
};

} // namespace tumblo
