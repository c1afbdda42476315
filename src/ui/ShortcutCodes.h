// Keys as the shortcut file counts them: the key's virtual-key code plus 8192 for Shift, 16384
// for Ctrl and 32768 for Alt.
#pragma once

#include <Qt>

namespace tavomir {

// The virtual-key code of a Qt key; 0 for a key that has none.
int VirtualKeyCode(int qtKey);
// The shortcut number of a key with the modifiers held.
int ShortcutCode(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace tavomir
