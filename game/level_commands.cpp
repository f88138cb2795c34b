/*
 * Builds the message for a failed save from an error code, adding a German reason line for common
 * generic-category errors, and makes a level current by setting both the playing board and the
 * start board.
 */
#include "game/level_commands.h"

#include "game/texts.h"

#include <cerrno>

namespace tumblo {

namespace {

std::string_view reasonText(std::error_code reason) {
    // Only generic-category codes are put into words; a code from another category with the same
    // number gets no reason line.
    if (reason.category() != std::generic_category()) {
        return {};
    }
    switch (static_cast<std::errc>(reason.value())) {
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
        return "Sie haben keine Berechtigung, hier zu schreiben.";
    case std::errc::no_space_on_device:
        return "Der Datenträger ist voll.";
    case std::errc::read_only_file_system:
        return "Das Dateisystem ist schreibgeschützt.";
    case std::errc::filename_too_long:
        return "Der Dateiname ist zu lang.";
    case std::errc::no_such_file_or_directory:
    case std::errc::not_a_directory:
        return "Der Ordner existiert nicht.";
    case std::errc::file_too_large:
        return "Die Datei wäre größer, als das System erlaubt.";
    case std::errc::is_a_directory:
        return "Unter diesem Namen gibt es schon einen Ordner.";
    case std::errc::not_supported:
        return "Unter diesem Namen gibt es schon etwas, das keine Datei ist.";
    default:
        break;
    }
    // The quota is full: for the player the same as a full disk.
    return reason.value() == EDQUOT ? "Der Datenträger ist voll." : std::string_view();
}

} // namespace

std::string saveFailedText(std::error_code reason) {
    std::string text(SaveFailedText);
    // With no known reason, the text is SaveFailedText alone, with no trailing newline.
    if (const auto why = reasonText(reason); !why.empty()) {
        text += '\n';
        text += why;
    }
    return text;
}

void startLevel(GameState& state, const TLevel& level) {
    state.Board = level;
    // StartBoard equals the level here; restart and the win sequence copy it back onto Board.
    state.StartBoard = state.Board;
    state.resetCursor();
}

} // namespace tumblo
