// The virtual-key codes of Qt's keys and the shortcut numbers made from them.
#include "platform/ShortcutCodes.h"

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

// The three modifier values are single bits above the low byte that holds the key. Added to a code
// below 256 they never carry into each other, so ShortcutOfCode can take a sum apart again with
// masks.
constexpr int ShiftCode = 8192;
constexpr int CtrlCode = 16384;
constexpr int AltCode = 32768;

// KeyOfVirtualCode skips these keys, so 16 gives no key on the way back although VirtualKeyCode
// gives 16 for Shift.
bool IsModifierKey(int qtKey) {
    return qtKey == Qt::Key_Shift || qtKey == Qt::Key_Control || qtKey == Qt::Key_Alt || qtKey == Qt::Key_Meta;
}

// The first key of the table with the code: the unshifted key where two share one.
Qt::Key KeyOfVirtualCode(int code) {
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return static_cast<Qt::Key>(code);
    // 24 codes in a row, in Qt's order: 116 gives Key_F1 + 4, which is F5.
    if (code >= 112 && code <= 135) return static_cast<Qt::Key>(Qt::Key_F1 + (code - 112));
    // The order of the table decides here: 9 gives Tab, not Backtab, and 187 gives Equal, not
    // Plus. Swapping two such entries changes the shortcut a stored number stands for.
    for (const auto& [key, keyCode] : NamedKeys)
        if (keyCode == code && !IsModifierKey(key)) return static_cast<Qt::Key>(key);
    return Qt::Key_unknown;
}

bool IsWholeShortcut(const QKeySequence& keys) {
    if (keys.isEmpty()) return false;
    // Qt does not fail on text it cannot read but puts Key_unknown into the sequence, so a
    // sequence that is not empty still needs each key checked.
    for (int index = 0; index < keys.count(); ++index)
        if (keys[index].key() == Qt::Key_unknown) return false;
    return true;
}

}  // namespace

int VirtualKeyCode(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    // Keys that share a code lose their difference here: Colon and Semicolon both give 186.
    for (const auto& [key, code] : NamedKeys)
        if (key == qtKey) return code;
    return 0;
}

int ShortcutCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    // Ctrl+Shift+F5 makes 116 + 8192 + 16384 = 24692. A key without a code adds 0 and leaves the
    // modifiers alone, which ShortcutOfCode turns into an empty shortcut.
    int code = VirtualKeyCode(qtKey);
    if (modifiers & Qt::ShiftModifier) code += ShiftCode;
    if (modifiers & Qt::ControlModifier) code += CtrlCode;
    if (modifiers & Qt::AltModifier) code += AltCode;
    return code;
}

QKeySequence ShortcutOfCode(int code) {
    if (code <= 0 || code >= 65536) return {};
    // For 16473 the low byte is 89, the letter Y, and the remaining 16384 is the Ctrl bit.
    const Qt::Key key = KeyOfVirtualCode(code & 0xFF);
    if (key == Qt::Key_unknown) return {};
    Qt::KeyboardModifiers modifiers;
    if (code & ShiftCode) modifiers |= Qt::ShiftModifier;
    if (code & CtrlCode) modifiers |= Qt::ControlModifier;
    if (code & AltCode) modifiers |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(modifiers, key));
}

QKeySequence ShortcutOfText(const QString& text) {
    if (text.isEmpty()) return {};
    // Portable text is tried before the number, so "5" means the key 5, while "16473" names no key
    // and goes on to be read as a code.
    const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::PortableText);
    if (IsWholeShortcut(keys)) return keys;
    bool isNumber = false;
    const int code = text.toInt(&isNumber);
    return isNumber ? ShortcutOfCode(code) : QKeySequence();
}

}  // namespace tavomir
