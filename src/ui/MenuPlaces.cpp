// Where a command's pop-up menu opens.
#include "ui/MenuPlaces.h"

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QKeySequence>
#include <QPushButton>

namespace tavomir {

// Ties buttons, menus and texts to a QAction, which holds the caption, state and keys they follow.
// RunActionFromButton adds the action to the button, and through that PopupBelowActionButton finds
// the button among the action's associated objects. The functions that show texts set them once at
// the call and again whenever the action reports a change.
void PopupBelowActionButton(QAction& action, QMenu& menu) {
    for (QObject* shown : action.associatedObjects()) {
        auto* button = qobject_cast<QAbstractButton*>(shown);
        if (button == nullptr || !button->isVisible()) continue;
        menu.popup(button->mapToGlobal(button->rect().bottomLeft()));
        return;
    }
    menu.popup(QCursor::pos());
}

void PopupBesideButton(const QWidget* button, QMenu& menu) {
    menu.popup(button != nullptr ? button->mapToGlobal(QPoint(button->width(), 0)) : QCursor::pos());
}

void RunActionFromButton(QPushButton& button, QAction& action) {
    QObject::connect(&button, &QPushButton::clicked, &action, &QAction::trigger);
    button.addAction(&action);
}

namespace {

void ShowCaption(QPushButton& button, const QAction& action) {
    button.setText(action.text());
    button.setEnabled(action.isEnabled());
    // setText gives the button the shortcut of its caption's "&" letter anew, so the clearing has
    // to come after it in each update.
    if (action.shortcuts().contains(QKeySequence::mnemonic(action.text()))) button.setShortcut(QKeySequence());
}

// "Text (keys)", or the text alone for an action without keys.
QString WithKeys(const QString& text, const QAction& action) {
    const QKeySequence keys = action.shortcut();
    // Both values go in with one arg call, so a "%2" inside the text is not replaced by the keys.
    return keys.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, keys.toString(QKeySequence::NativeText));
}

}  // namespace

void ShowActionOnButton(QPushButton& button, QAction& action) {
    RunActionFromButton(button, action);
    ShowCaption(button, action);
    // The button is the connection's context, so the lambda is not called after the button is
    // gone.
    QObject::connect(&action, &QAction::changed, &button, [&button, &action] { ShowCaption(button, action); });
}

// Setting an equal text emits no change, so the update ends after one round.
void ShowKeysInCaption(QAction& action, const QString& caption) {
    const auto update = [&action, caption] {
        // Built from the original caption, not from the action's present text, or the keys would
        // pile up with each change.
        const QString shown = WithKeys(caption, action);
        if (action.text() != shown) action.setText(shown);
    };
    update();
    QObject::connect(&action, &QAction::changed, &action, update);
}

void ShowKeysInHint(QAction& action, const QString& hint) {
    const auto update = [&action, hint] {
        const QString shown = WithKeys(hint, action);
        // Each setter emits changed and so runs this update again; the comparisons end that
        // recursion.
        if (action.toolTip() != shown) action.setToolTip(shown);
        if (action.statusTip() != shown) action.setStatusTip(shown);
    };
    update();
    QObject::connect(&action, &QAction::changed, &action, update);
}

}  // namespace tavomir
