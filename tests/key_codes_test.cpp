/*
 * Checks that virtualKeyCode turns a Qt key and its modifiers into the expected numeric code.
 * Letters and top-row digits keep their ASCII values. Keypad digits and operators take codes of
 * their own when KeypadModifier is set, and keys without a code give 0.
 */
#include "ui/key_codes.h"

#include <gtest/gtest.h>

using namespace tumblo;

namespace {

TEST(KeyCodesTest, QtKeysGiveTheirVirtualKeyCodes) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::uint16_t code;
    };
    // Shift, Control and Alt leave the code alone, so Shift with Z still gives 90. Keypad digits
    // run from 96, so keypad 7 gives 103. Return and keypad Enter share 13.
    const Case cases[] = {
        {Qt::Key_Space, Qt::NoModifier, 32},
        {Qt::Key_Left, Qt::NoModifier, 37},
        {Qt::Key_Up, Qt::ShiftModifier, 38},
        {Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier, 39},
        {Qt::Key_Down, Qt::KeypadModifier, 40},
        {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_0, Qt::NoModifier, 48},
        {Qt::Key_9, Qt::NoModifier, 57},
        {Qt::Key_0, Qt::KeypadModifier, 96},
        {Qt::Key_7, Qt::KeypadModifier, 103},
        {Qt::Key_F1, Qt::NoModifier, 112},
        {Qt::Key_F4, Qt::ShiftModifier, 115},
        {Qt::Key_F12, Qt::NoModifier, 123},
        {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},
        {Qt::Key_Tab, Qt::ControlModifier, 9},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Control, Qt::ControlModifier, 17},
        {Qt::Key_Alt, Qt::AltModifier, 18},
        {Qt::Key_Delete, Qt::NoModifier, 46},
        {Qt::Key_Minus, Qt::NoModifier, 189},
        {Qt::Key_Minus, Qt::KeypadModifier, 109},
        {Qt::Key_Plus, Qt::KeypadModifier, 107},
        {Qt::Key_Adiaeresis, Qt::NoModifier, 222},
        {Qt::Key_unknown, Qt::NoModifier, 0},
        {Qt::Key_VolumeUp, Qt::NoModifier, 0},
    };
    for (const Case& c : cases) {
        // On a failure the Qt key is printed in hex, as Qt's key values are usually read.
        EXPECT_EQ(virtualKeyCode(c.key, c.modifiers), c.code) << "Qt key 0x" << std::hex << c.key;
    }
}

} // namespace
