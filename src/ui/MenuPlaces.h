// Where a command's pop-up menu opens: below the button that shows the command.
#pragma once

class QAction;
class QMenu;

namespace tavomir {

// The menu opens at the bottom-left corner of the button that shows the action; at the mouse
// pointer when no button shows it (the command came from a menu or a key).
void PopupBelowActionButton(QAction& action, QMenu& menu);

}  // namespace tavomir
