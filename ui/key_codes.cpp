/*
 * Maps a Qt key to a Windows virtual-key code. Digits, letters and function keys are computed from
 * contiguous ranges, and other keys come from fixed tables. With the keypad flag, the keypad
 * operator table is tried before the named keys, so one Qt key can give two codes.
 */
#include "ui/key_codes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tumblo {

namespace {

using KeyCode = std::pair<int, std::uint16_t>;

// Several Qt keys share a code, e.g. Return and Enter (13) or Semicolon and Udiaeresis (186). Each
// Qt key appears once, so no entry shadows another.
constexpr std::array<KeyCode, 48> NamedKeys = {{
    {Qt::Key_Backspace, 8},      {Qt::Key_Tab, 9},          {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},         {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},         {Qt::Key_Control, 17},     {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},         {Qt::Key_Pause, 19},       {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},        {Qt::Key_Space, 32},       {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},      {Qt::Key_End, 35},         {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},          {Qt::Key_Up, 38},          {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},          {Qt::Key_Print, 44},       {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},        {Qt::Key_Meta, 91},        {Qt::Key_Super_L, 91},
    {Qt::Key_Super_R, 92},       {Qt::Key_Menu, 93},        {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},   {Qt::Key_Semicolon, 186},  {Qt::Key_Udiaeresis, 186},
    {Qt::Key_Equal, 187},        {Qt::Key_Plus, 187},       {Qt::Key_Comma, 188},
    {Qt::Key_Minus, 189},        {Qt::Key_Period, 190},     {Qt::Key_Slash, 191},
    {Qt::Key_NumberSign, 191},   {Qt::Key_QuoteLeft, 192},  {Qt::Key_Odiaeresis, 192},
    {Qt::Key_BracketLeft, 219},  {Qt::Key_ssharp, 219},     {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221}, {Qt::Key_Apostrophe, 222}, {Qt::Key_Adiaeresis, 222},
}};

// Keypad keys that have codes of their own on the keypad.
constexpr std::array<KeyCode, 5> KeypadOperators = {{
    {Qt::Key_Asterisk, 106},
    {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 109},
    {Qt::Key_Period, 110},
    {Qt::Key_Slash, 111},
}};

// Linear search; 0 means "not found", so no table entry may map a key to 0.
template <std::size_t N> std::uint16_t lookUp(const std::array<KeyCode, N>& table, int key) {
    const auto found = std::find_if(table.begin(), table.end(),
                                    [key](const KeyCode& k) { return k.first == key; });
    return found == table.end() ? 0 : found->second;
}

} // namespace

std::uint16_t virtualKeyCode(int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        // Keypad digits are 96..105 and main digits 48..57: keypad 7 gives 96 + 7 = 103.
        return static_cast<std::uint16_t>(keypad ? 96 + digit : '0' + digit);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return static_cast<std::uint16_t>('A' + (key - Qt::Key_A));
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        // F1 is 112, so F12 gives 112 + 11 = 123.
        return static_cast<std::uint16_t>(112 + (key - Qt::Key_F1));
    }
    if (keypad) {
        // Only these five operators differ on the keypad: keypad Plus gives 107, main Plus 187.
        // Keypad Enter or arrows fall through to the named table.
        if (const std::uint16_t code = lookUp(KeypadOperators, key); code != 0) {
            return code;
        }
    }
    return lookUp(NamedKeys, key);
}

} // namespace tumblo
