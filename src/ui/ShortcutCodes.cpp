// The virtual-key codes of Qt's keys and the shortcut numbers made from them.
#include "ui/ShortcutCodes.h"

#include <utility>

namespace tavomir {

namespace {

// Keys whose codes follow no range of Qt's.
constexpr std::pair<int, int> NamedKeys[] = {
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},         {Qt::Key_Backtab, 9},    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},      {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20},   {Qt::Key_Escape, 27},    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34},   {Qt::Key_End, 35},       {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},      {Qt::Key_Up, 38},         {Qt::Key_Right, 39},     {Qt::Key_Down, 40},
    {Qt::Key_Print, 44},     {Qt::Key_Insert, 45},     {Qt::Key_Delete, 46},    {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},      {Qt::Key_NumLock, 144},   {Qt::Key_ScrollLock, 145},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},    {Qt::Key_Equal, 187},    {Qt::Key_Plus, 187},
    {Qt::Key_Comma, 188},    {Qt::Key_Less, 188},      {Qt::Key_Minus, 189},    {Qt::Key_Underscore, 189},
    {Qt::Key_Period, 190},   {Qt::Key_Greater, 190},   {Qt::Key_Slash, 191},    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192}, {Qt::Key_AsciiTilde, 192}, {Qt::Key_BracketLeft, 219}, {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220}, {Qt::Key_Bar, 220},      {Qt::Key_BracketRight, 221}, {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222}, {Qt::Key_QuoteDbl, 222},
};

}  // namespace

int VirtualKeyCode(int qtKey) {
    // Qt gives letters and digits their upper-case ASCII values, which are also their virtual-key
    // codes: Key_A is 65 in both.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    // Both numberings run without gaps from F1, which is 112, so F5 gives 116 and F24 gives 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    // Several Qt keys may share a code, since Qt reports the shifted character as a key of its
    // own: Key_Semicolon and Key_Colon both give 186.
    for (const auto& [key, code] : NamedKeys)
        if (key == qtKey) return code;
    return 0;
}

// The codes stay below 256, so the modifier amounts never overlap them: Ctrl+Shift+A is 65 + 8192
// + 16384 = 24641. Other modifiers, such as Meta or the keypad flag, are ignored.
int ShortcutCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    // A key without a code adds 0, so with Ctrl held the result is still 16384, not 0.
    int code = VirtualKeyCode(qtKey);
    if (modifiers & Qt::ShiftModifier) code += 8192;
    if (modifiers & Qt::ControlModifier) code += 16384;
    if (modifiers & Qt::AltModifier) code += 32768;
    return code;
}

}  // namespace tavomir
