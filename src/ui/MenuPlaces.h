// Where a command's pop-up menu opens: below the button that shows the command; the push buttons
// that run a command; and captions and hints that say a command's keys.
#pragma once

#include <QString>

class QAction;
class QMenu;
class QPushButton;
class QWidget;

namespace tavomir {

// The menu opens at the bottom-left corner of the button that shows the action; at the mouse
// pointer when no button shows it (the command came from a menu or a key).
void PopupBelowActionButton(QAction& action, QMenu& menu);
// The menu opens at the top-right corner of the button, beside it rather than over it; at the mouse
// pointer without a button.
void PopupBesideButton(const QWidget* button, QMenu& menu);

// A click on the button runs the action, and the action knows the button as one of the widgets
// that show it: its pop-up menu opens below the button, and a walk over the window's commands
// finds their buttons.
void RunActionFromButton(QPushButton& button, QAction& action);

// The button runs the action and shows its caption and enabled state, also as they change. A
// caption's "&" underlines its letter; when the action's own key is that letter with Alt, the
// button takes no key of its own, which Qt would find ambiguous and run neither.
void ShowActionOnButton(QPushButton& button, QAction& action);

// The action's caption (or, for a button that shows a character, its hint) is the text followed
// by the action's keys in brackets, kept so when the keys change (the keys file).
void ShowKeysInCaption(QAction& action, const QString& caption);
void ShowKeysInHint(QAction& action, const QString& hint);

}  // namespace tavomir
