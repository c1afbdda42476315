// Every command of the main window can be reached: a menu item, a button that shows or runs it,
// or a key. The few commands that only other commands run are named with the reason.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <map>
#include <set>

#include "ui/MainWindowFixture.h"

namespace tavomir {
namespace {

// The commands with no menu item, button or key of their own, and why.
const std::map<QString, const char*>& WithoutOwnPlace() {
    static const std::map<QString, const char*> reasons{
        {QStringLiteral("actBuildPreVisual"), "the visual editor's entry runs it before the editor opens"},
    };
    return reasons;
}

// The actions that the menus of the window hold, their sub-menus included, as a user finds them
// on opening the menu (some fill themselves then).
void CollectMenuActions(QMenu& menu, std::set<const QAction*>& reached) {
    emit menu.aboutToShow();
    for (const QAction* action : menu.actions()) {
        reached.insert(action);
        if (QMenu* sub = action->menu()) CollectMenuActions(*sub, reached);
    }
}

std::set<const QAction*> ReachedActions(const TfrmMain& window) {
    std::set<const QAction*> reached;
    for (QMenu* menu : window.findChildren<QMenu*>()) CollectMenuActions(*menu, reached);
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (const auto* tool = qobject_cast<const QToolButton*>(button); tool != nullptr && tool->defaultAction() != nullptr)
            reached.insert(tool->defaultAction());
    }
    for (const QAction* action : window.findChildren<QAction*>()) {
        if (!action->shortcuts().isEmpty()) reached.insert(action);
        for (const QObject* shown : action->associatedObjects())
            if (qobject_cast<const QAbstractButton*>(shown) != nullptr) reached.insert(action);
    }
    return reached;
}

TEST_F(MainWindowTest, EveryActionHasAMenuItemAButtonOrAKey) {
    TfrmMain& window = StartWindow();
    const std::set<const QAction*> reached = ReachedActions(window);
    QStringList unreached;
    QStringList named;
    for (const QAction* action : window.findChildren<QAction*>()) {
        const QString name = action->objectName();
        if (!name.startsWith(QStringLiteral("act"))) continue;
        named.append(name);
        if (reached.count(action) == 0 && WithoutOwnPlace().count(name) == 0) unreached.append(name);
    }
    EXPECT_TRUE(unreached.isEmpty()) << unreached.join(QLatin1Char(' ')).toStdString();
    // A name on the list that no action carries any more is a stale reason.
    for (const auto& entry : WithoutOwnPlace()) EXPECT_TRUE(named.contains(entry.first)) << entry.first.toStdString();
}

}  // namespace
}  // namespace tavomir
