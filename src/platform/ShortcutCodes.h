// Keys as the shortcut file counts them: the key's virtual-key code plus 8192 for Shift, 16384
// for Ctrl and 32768 for Alt.
#pragma once

#include <QKeySequence>
#include <QString>
#include <Qt>

namespace tavomir {

// The virtual-key code of a Qt key; 0 for a key that has none.
int VirtualKeyCode(int qtKey);
// The shortcut number of a key with the modifiers held.
int ShortcutCode(int qtKey, Qt::KeyboardModifiers modifiers);
// The shortcut of a number: the key in the low byte, Shift, Ctrl and Alt from the bits above it;
// none for a number whose key has no counterpart here (a modifier alone among them).
QKeySequence ShortcutOfCode(int code);
// A shortcut file's text of a shortcut: Qt's portable text ("Ctrl+Y") or a number; none for text
// that is neither.
QKeySequence ShortcutOfText(const QString& text);

}  // namespace tavomir
