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

std::optional<std::string> PrintingHost::askOpenFileName() {
    out_ << "dialog open\n";
    return std::nullopt;
}

std::optional<std::string> PrintingHost::askSaveFileName() {
    out_ << "dialog save\n";
    return std::nullopt;
}

} // namespace tumblo
