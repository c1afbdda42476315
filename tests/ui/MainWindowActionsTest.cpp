// Every command of the main window can be reached: a menu item, a button that shows or runs it,
// or a key. The few commands that only other commands run are named with the reason. Every
// command's key, pressed in the window as a user presses it, runs the command.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <set>

#include "deck/TDeck.h"
#include "ui/MainWindowFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/OpenedUrls.h"
#include "ui/TScriptEditor.h"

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

// The commands whose keys do not run them in a window with a built deck, and why.
const std::map<QString, const char*>& KeysThatRunNoCommand() {
    static const std::map<QString, const char*> reasons{
        // The editor's own keys: the commands of the editor's menus do the same through the
        // editor, which takes these keys itself.
        {QStringLiteral("actEditUndo"), "the editor's own key"},
        {QStringLiteral("actEditRedo"), "the editor's own key"},
        {QStringLiteral("actEditCut"), "the editor's own key"},
        {QStringLiteral("actEditCopy"), "the editor's own key"},
        {QStringLiteral("actEditPaste"), "the editor's own key"},
        {QStringLiteral("actEditSelectAll"), "the editor's own key"},
        // The editor's context help takes Ctrl+F1 while the editor has the focus; elsewhere in
        // the window the key makes the black and white layout (a test of its own below).
        {QStringLiteral("actAutoLayoutMono"), "the editor's context help"},
    };
    return reasons;
}

class MainWindowKeysTest : public MainWindowTest {
protected:
    // The first tab shows the deck, validated and built, and the editor has the focus.
    void ShowBuiltDeck(TfrmMain& window) {
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown != &window && shown->isVisible()) shown->hide();
        window.SelectDeckTab(0);
        TDeck& deck = *window.CurrentDeck();
        if (deck.Document().FileName != Script || deck.Document().Modified || !deck.Document().Built) {
            deck.SetModified(false);
            window.ScriptFiles().OpenScriptFile(Script);
            window.actValidateExecute();
            window.actBuildExecute();
        }
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        window.CurrentEditor()->setFocus();
        window.CurrentEditor()->setCursorPosition(0, 0);
        ASSERT_TRUE(window.CurrentDeck()->Document().Built) << window.LogText().toStdString();
    }

    QString Script;
};

TEST_F(MainWindowKeysTest, EveryCommandsKeyRunsItInTheWindow) {
    Script = WriteScript(QStringLiteral("keys.tvm"));
    TfrmMain& window = StartWindow();
    window.show();
    TModalRefusals<QDialog> refusals;
    TOpenedUrls opened{QStringList{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")}};
    QList<QAction*> actions = window.findChildren<QAction*>();
    std::sort(actions.begin(), actions.end(), [](const QAction* a, const QAction* b) { return a->objectName() < b->objectName(); });
    QStringList silent;
    int pressed = 0;
    for (QAction* action : actions) {
        const QString name = action->objectName();
        if (!name.startsWith(QStringLiteral("act")) || KeysThatRunNoCommand().count(name) > 0) continue;
        // F1 to F4 are the window's keys only while it is active.
        ShowBuiltDeck(window);
        if (HasFatalFailure()) return;
        if (action->shortcut().isEmpty()) continue;
        // Commands the window keeps off until they can act stay off here too: Cancel without a
        // build, the navigation without more cards.
        if (!action->isEnabled() || !action->isVisible()) continue;
        QSignalSpy ran(action, &QAction::triggered);
        const QKeyCombination key = action->shortcut()[0];
        QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
        ++pressed;
        if (ran.count() == 0) silent.append(name + QStringLiteral(" (") + action->shortcut().toString() + u')');
        for (QMenu* menu : window.findChildren<QMenu*>())
            if (menu->isVisible()) menu->hide();
    }
    EXPECT_TRUE(silent.isEmpty()) << silent.join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(pressed, 0);
}

// Ctrl+F1 is the editor's context help while the editor has the focus, and the black and white
// layout anywhere else in the window.
TEST_F(MainWindowKeysTest, CtrlF1IsTheEditorsContextHelpThereAndTheBlackAndWhiteLayoutElsewhere) {
    Script = WriteScript(QStringLiteral("keys.tvm"));
    TfrmMain& window = StartWindow();
    window.show();
    TModalRefusals<QDialog> refusals;
    ShowBuiltDeck(window);
    if (HasFatalFailure()) return;
    QAction* layout = window.Action(QStringLiteral("actAutoLayoutMono"));
    QSignalSpy ran(layout, &QAction::triggered);
    QTest::keyClick(window.CurrentEditor(), Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(ran.count(), 0);
    auto* log = window.findChild<QWidget*>(QStringLiteral("meLog"));
    ASSERT_NE(log, nullptr);
    log->setFocus();
    QTest::keyClick(log, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(ran.count(), 1);
}

// A button's underlined letter is its command's key with Alt; a key whose command is off types
// nothing into the script.
TEST_F(MainWindowKeysTest, TheAltKeyOfACommandThatIsOffTypesNothing) {
    TfrmMain& window = StartWindow();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.CurrentEditor()->setText(QStringLiteral("CARDSIZE=6,9"));
    window.CurrentEditor()->setFocus();
    // Not validated: Build is off.
    ASSERT_FALSE(window.Action(QStringLiteral("actBuild"))->isEnabled());
    QTest::keyClick(window.CurrentEditor(), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(window.CurrentEditor()->text(), QStringLiteral("CARDSIZE=6,9"));
    EXPECT_FALSE(window.CurrentDeck()->Document().Built);
}

}  // namespace
}  // namespace tavomir
