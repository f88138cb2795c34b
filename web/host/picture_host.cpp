#include "web/host/picture_host.h"

#include "game/moves.h"

namespace tumblo {

void PictureHost::redraw(const TLevel& level) {
    Picture = level;
    PicturePhase = BlinkPhase;
    BlinkPhase = BlinkPhase == 0 ? 1 : 0;
}

void PictureHost::playEffect(Effect effect) {
    switch (effect) {
    case Effect::move:
        Effects |= MoveBit;
        break;
    case Effect::solve:
        Effects |= SolveBit;
        break;
    case Effect::win:
        Effects |= WinBit;
        break;
    }
}

void PictureHost::showMessage(std::string_view text, std::string_view, MessageIcon) {
    ShownMessage = text == WinText ? Message::win : Message::openFailed;
    MessagePicture = Picture;
}

void PictureHost::beginCall() {
    Effects = 0;
    ShownMessage = Message::none;
}

} // namespace tumblo
