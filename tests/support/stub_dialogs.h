/*
 * Each dialog call is added to a log: boxes go to `messages`, questions to `questions`, and file
 * dialogs to `shownDialogs` with their preselected files. The call is answered by popping the
 * front of `answers` or `files`. pop gives an empty optional when the queue is empty, and value_or
 * turns that into false or no file.
 */
#pragma once

#include "ui/form_dialogs.h"

#include <QFileDialog>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

namespace tumblo::test {

// Answers the window's boxes and dialogs from queues and records what was
// asked. An empty queue answers Cancel.
class StubDialogs : public FormDialogs {
  public:
    struct Box {
        QString text;
        QString caption;
        QMessageBox::Icon icon;
        QString details;
    };

    using FormDialogs::message;
    void message(QWidget*, const QString& text, const QString& caption, QMessageBox::Icon icon,
                 const QString& details) override {
        messages.push_back({text, caption, icon, details});
    }

    bool askOkCancel(QWidget*, const QString& text, const QString& caption) override {
        questions.push_back({text, caption, QMessageBox::Information, {}});
        return pop(answers).value_or(false);
    }

    std::optional<QString> chooseFile(QFileDialog& dialog) override {
        shownDialogs.push_back(&dialog);
        // Records the files the dialog already had selected when it was shown, so tests can check
        // how it was preset.
        offeredFiles.push_back(dialog.selectedFiles());
        // A queued nullopt answers Cancel, the same as an empty queue.
        return pop(files).value_or(std::nullopt);
    }

    std::vector<Box> messages;
    std::vector<Box> questions;
    std::deque<bool> answers;
    std::deque<std::optional<QString>> files;
    std::vector<QFileDialog*> shownDialogs;
    std::vector<QStringList> offeredFiles;

  private:
    // Moves the front element out and removes it, so each queued answer is used exactly once.
    template <typename T> static std::optional<T> pop(std::deque<T>& queue) {
        std::optional<T> front;
        if (!queue.empty()) {
            front.emplace(std::move(queue.front()));
            queue.pop_front();
        }
        return front;
    }
};

} // namespace tumblo::test
