// Where a command's pop-up menu opens.
#include "ui/MenuPlaces.h"

#include <QAbstractButton>
#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPushButton>

namespace tavomir {

void PopupBelowActionButton(QAction& action, QMenu& menu) {
    for (QObject* shown : action.associatedObjects()) {
        auto* button = qobject_cast<QAbstractButton*>(shown);
        if (button == nullptr || !button->isVisible()) continue;
        menu.popup(button->mapToGlobal(button->rect().bottomLeft()));
        return;
    }
    menu.popup(QCursor::pos());
}

void RunActionFromButton(QPushButton& button, QAction& action) {
    QObject::connect(&button, &QPushButton::clicked, &action, &QAction::trigger);
    button.addAction(&action);
}

}  // namespace tavomir
