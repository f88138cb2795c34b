#pragma once

#include "game/play_session.h"
#include "web/host/page_view.h"
#include "web/host/picture_host.h"

#include <cstdint>
#include <optional>
#include <string>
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
    // The bytes of a level file as the game reads them; a file too large
    // for the game gets its message, and one that holds no level at all
    // (no coloured stone, or bytes no level file has) is refused.
    const PageView& openLevelBytes(std::string_view bytes);
    const PageView& moveCursor(int col, int row);
    // Editor mode on or off. Leaving it without a change keeps the level as
    // it was, history and all; after painting, the board is a new level.
    const PageView& toggleEditor();
    const PageView& paintAt(int x, int y);
    // A tick of the blink timer: the board drawn again.
    const PageView& blink();
    // The view as it stands, without a call.
    const PageView& view() { return view_; }
    // The session as PlaySession::save writes it (empty in editor mode, where
    // there is no game to keep), and one such read back.
    std::string saveSession() const;
    const PageView& restoreSession(std::string_view bytes);

    const PlaySession& session() const { return session_; }

  private:
    // Begins a call: no effects, no message, no stages yet.
    void begin();
    const PageView& finish(bool done, const KeyReport* report = nullptr);

    PlaySession session_;
    // The session as it was when the editor was entered.
    std::optional<PlaySession> beforeEditor_;
    PictureHost host_;
    PageView view_;
    TLevel before_;
};

} // namespace tumblo
