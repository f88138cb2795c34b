#pragma once

#include "game/game_host.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace tumblo {

// Stands in for the window: writes every call into `calls` ("redraw",
// "sound solve", "message Gewonnen", "dialog open", ...) and answers the
// dialogs from queues (empty queue: cancelled). The names lead to no file
// unless a test gives the host its files (the desktop's, say).
class RecordingHost final : public NullHost {
  public:
    std::vector<std::string> calls;
    std::vector<TLevel> redrawn;
    MessageId lastMessageId = MessageId::none;
    std::string lastMessageText;
    MessageIcon lastMessageIcon = MessageIcon::information;
    std::deque<std::string> openAnswers;
    std::deque<std::string> saveAnswers;
    std::function<LevelFileRead(const std::string&)> readFile;
    std::function<std::error_code(const std::string&, std::string_view)> writeFile;

    void redraw(const TLevel& level) override {
        calls.emplace_back("redraw");
        redrawn.push_back(level);
    }
    void playEffect(Effect effect) override {
        calls.push_back("sound " + std::string(effectAlias(effect)));
    }
    void showMessage(const Message& message) override {
        calls.push_back("message " + std::string(message.caption));
        lastMessageId = message.id;
        lastMessageText = message.text;
        lastMessageIcon = message.icon;
    }
    std::optional<std::string> askOpenFileName() override {
        calls.emplace_back("dialog open");
        return answer(openAnswers);
    }
    std::optional<std::string> askSaveFileName() override {
        calls.emplace_back("dialog save");
        return answer(saveAnswers);
    }
    LevelFileRead readLevelFile(const std::string& name) override {
        return readFile ? readFile(name) : NullHost::readLevelFile(name);
    }
    std::error_code writeLevelFile(const std::string& name, std::string_view bytes) override {
        return writeFile ? writeFile(name, bytes) : NullHost::writeLevelFile(name, bytes);
    }

  private:
    static std::optional<std::string> answer(std::deque<std::string>& answers) {
        if (answers.empty()) {
            return std::nullopt;
        }
        auto name = answers.front();
        answers.pop_front();
        return name;
    }
};

using Calls = std::vector<std::string>;

} // namespace tumblo
