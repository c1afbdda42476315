// Where a command's pop-up menu opens: below the button that shows the command; and the push
// buttons that run a command.
#pragma once

class QAction;
class QMenu;
class QPushButton;

namespace tavomir {

// The menu opens at the bottom-left corner of the button that shows the action; at the mouse
// pointer when no button shows it (the command came from a menu or a key).
void PopupBelowActionButton(QAction& action, QMenu& menu);

// A click on the button runs the action, and the action knows the button as one of the widgets
// that show it: its pop-up menu opens below the button, and a walk over the window's commands
// finds their buttons.
void RunActionFromButton(QPushButton& button, QAction& action);

}  // namespace tavomir
