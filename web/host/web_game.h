#pragma once

#include "game/command.h"
#include "game/play_session.h"
#include "game/wording.h"
#include "web/host/page_view.h"

#include <string>
#include <string_view>

namespace tumblo {

// The game as the page plays it: a play session, and the view of what each
// command did, turned from its outcome, which the page reads after it. The
// page draws every stage of a key itself, so the session is played without
// a window.
class WebGame {
  public:
    const PageView& play(const Command& command);
    // The language of the sentences the view carries.
    void setLanguage(const Wording& words) { words_ = &words; }
    // The view as it stands, without a call.
    const PageView& view() const { return view_; }
    // The session as PlaySession::save writes it (empty in editor mode, where
    // there is no game to keep), and one such read back.
    std::string saveSession() const;
    const PageView& restoreSession(std::string_view bytes);

    const PlaySession& session() const { return session_; }

  private:
    const PageView& show(const Outcome& outcome);

    PlaySession session_;
    PageView view_;
    const Wording* words_ = &german();
};

} // namespace tumblo
