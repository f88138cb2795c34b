#pragma once

#include "game/play_session.h"
#include "web/host/page_view.h"
#include "web/host/picture_host.h"

#include <cstdint>
#include <string_view>

namespace tumblo {

// The game as the page plays it: a play session with its window, and the
// view of what each call did, which the page reads after it.
class WebGame {
  public:
    const PageView& pressKey(std::uint16_t key);
    const PageView& restart();
    const PageView& undo();
    const PageView& startLevel(const TLevel& level);
    const PageView& openLevelBytes(std::string_view bytes);
    const PageView& moveCursor(int col, int row);
    const PageView& toggleEditor();
    const PageView& paintAt(int x, int y);
    // A tick of the blink timer: the board drawn again.
    const PageView& blink();
    // The view as it stands, without a call.
    const PageView& view() { return view_; }

    const PlaySession& session() const { return session_; }

  private:
    // Begins a call: no effects, no message, no stages yet.
    void begin();
    const PageView& finish(bool done, const KeyReport* report = nullptr);

    PlaySession session_;
    PictureHost host_;
    PageView view_;
    TLevel before_;
};

} // namespace tumblo
