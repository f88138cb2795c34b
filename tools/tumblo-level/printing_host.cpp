/*
 * Writes each game event as one line: a redraw without the board itself, a sound by its alias, a
 * message by its caption.
 */
#include "tools/tumblo-level/printing_host.h"

namespace tumblo {

void PrintingHost::redraw(const TLevel&) {
    out_ << "redraw\n";
}

void PrintingHost::playEffect(Effect effect) {
    out_ << "sound " << effectAlias(effect) << '\n';
}

void PrintingHost::showMessage(const Message& message) {
    out_ << "message " << message.caption << '\n';
}

} // namespace tumblo
