/*
 * Records what the game asks its window to show.
 */
#include "web/host/picture_host.h"

namespace tumblo {

void PictureHost::redraw(const TLevel& level) {
    Picture = level;
    // The picture keeps the phase it was drawn with; the next one gets the other.
    PicturePhase = BlinkPhase;
    BlinkPhase = BlinkPhase == 0 ? 1 : 0;
}

void PictureHost::playEffect(Effect effect) {
    Effects.push_back(effect);
}

void PictureHost::showMessage(const Message& message) {
    ShownMessage = message.id;
    MessagePicture = Picture;
}

void PictureHost::beginCall() {
    Effects.clear();
    ShownMessage = MessageId::none;
}

} // namespace tumblo
