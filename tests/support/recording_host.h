/*
 * Records every host callback the game code makes, so tests can compare the order of redraws,
 * sounds and messages with an expected list. Tests can also look at each board that was drawn and
 * at the last message shown.
 */
#pragma once

#include "game/game_host.h"

#include <string>
#include <vector>

namespace tumblo {

// Stands in for the window: writes every call into `calls` ("redraw",
// "sound solve", "message Gewonnen", ...).
class RecordingHost final : public NullHost {
  public:
    std::vector<std::string> calls;
    std::vector<TLevel> redrawn;
    MessageId lastMessageId = MessageId::none;
    std::string lastMessageText;
    MessageIcon lastMessageIcon = MessageIcon::information;

    void redraw(const TLevel& level) override {
        calls.emplace_back("redraw");
        // Stores a copy of every board passed to redraw, so tests can check the boards in between
        // and not only the final one.
        redrawn.push_back(level);
    }
    void playEffect(Effect effect) override {
        calls.push_back("sound " + std::string(effectAlias(effect)));
    }
    void showMessage(const Message& message) override {
        // Only the caption goes into `calls`. The id, text and icon are kept apart, and each later
        // message overwrites them.
        calls.push_back("message " + std::string(message.caption));
        lastMessageId = message.id;
        lastMessageText = message.text;
        lastMessageIcon = message.icon;
    }
};

using Calls = std::vector<std::string>;

} // namespace tumblo
