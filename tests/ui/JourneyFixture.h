// The fixture of the journeys a user takes through the windows: the program's windows made as the
// windowed program makes them, a script named on the command line, and clicks and keys that land
// on shown widgets only, as a person's would; each journey leaves nothing for the next.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "deck/TDeck.h"
#include "platform/FileOperations.h"
#include "ui/MainWindowFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/ProgramMain.h"
#include "ui/ScreenCapture.h"
#include "ui/TApplicationWindows.h"
#include "ui/TScriptEditor.h"

namespace tavomir {

class JourneyTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        EndJourney();
    }
    void TearDown() override {
        Windows.reset();
        EndJourney();
        MainWindowTest::TearDown();
    }

    // What a journey may leave behind when a check stops it midway goes with it, so that the next
    // one starts as the first did: answers armed for dialogs that never showed, windows and dialogs
    // still shown, and the program's folder dialog in place of none.
    static void EndJourney() {
        DropModalAnswers();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) window->close();
        SetFolderPrompt(nullptr);
    }

    // The windows with the script named on the command line in the main window, shown at 1024x768.
    TfrmMain& StartWithScript(const QString& scriptFile) {
        Windows = std::make_unique<TApplicationWindows>();
        TfrmMain& window = Windows->Main();
        window.Module().SetDialogs(&Dialogs);
        LoadScriptAtStart(window, scriptFile);
        window.showNormal();
        window.resize(1024, 768);
        EXPECT_TRUE(WaitUntilExposed(window));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.CurrentDeck()->Document().FileName == scriptFile; }, 5000));
        return window;
    }

    // A click in the middle of a shown, enabled widget.
    static void Click(QWidget* widget, const char* what) {
        ASSERT_NE(widget, nullptr) << what;
        ASSERT_TRUE(widget->isVisible()) << what;
        ASSERT_TRUE(widget->isEnabled()) << what;
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    template <typename TWidget>
    static void Click(const QWidget& window, const char* name) {
        Click(window.findChild<TWidget*>(QString::fromLatin1(name)), name);
    }
    // The item of a shown pop-up menu, clicked.
    static void ClickMenuItem(QMenu* menu, const QString& caption) {
        ASSERT_NE(menu, nullptr) << caption.toStdString();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000)) << caption.toStdString();
        for (QAction* action : menu->actions()) {
            if (action->text() != caption) continue;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
        FAIL() << "no item " << caption.toStdString();
    }
    // The text typed into the box over what it held.
    static void TypeInto(QLineEdit* box, const QString& text) {
        Click(box, "text box");
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    // The example deck in the test's folder, where its build may write.
    void CopyExample() {
        QDir(Folder.path()).mkpath(QStringLiteral("example"));
        for (const char* name : {"creatures.tvm", "creatures.csv", "emblem.png"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(TAVOMIR_EXAMPLES "/") + QString::fromLatin1(name),
                                    Folder.filePath(QStringLiteral("example/") + QString::fromLatin1(name))))
                << name;
    }
    QString ExampleScript() const { return Folder.filePath(QStringLiteral("example/creatures.tvm")); }

    // A click on the tab at the position.
    static void ClickTab(TfrmMain& window, int position) {
        QTabBar* tabs = window.Tabs().tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(position).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.Tabs().currentIndex() == position; }, 3000));
    }

    // The item of the main window's File menu, chosen with the mouse.
    static void ChooseFromFileMenu(TfrmMain& window, const QString& item) {
        QMenuBar* bar = window.menuBar();
        QAction* file = nullptr;
        for (QAction* menu : bar->actions())
            if (menu->text() == u"&File") file = menu;
        ASSERT_NE(file, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
        ASSERT_NO_FATAL_FAILURE(ClickMenuItem(file->menu(), item));
    }

    // The built deck's virtual table opened from its button under the card, the main window made
    // active again and "Tile windows" chosen from its File menu; the table.
    void TileBesideTheTable(TfrmMain& window, QWidget*& table) {
        table = Windows->Window(QStringLiteral("frmTable"));
        ASSERT_NE(table, nullptr);
        ASSERT_NO_FATAL_FAILURE(Click<QAbstractButton>(window, "btnTable"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return table->isVisible() && table->isActiveWindow(); }, 3000));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }, 3000));
        ASSERT_NO_FATAL_FAILURE(ChooseFromFileMenu(window, QStringLiteral("Tile windows")));
    }

    // Validate and Build from their buttons of the left bar.
    void ValidateAndBuild() {
        TfrmMain& window = Windows->Main();
        Click<QAbstractButton>(window, "btnValidate");
        ASSERT_TRUE(window.CurrentDeck()->Document().Valid) << window.LogText().toStdString();
        Click<QAbstractButton>(window, "btnBuild");
        ASSERT_TRUE(window.CurrentDeck()->Document().Built) << window.LogText().toStdString();
    }

    std::unique_ptr<TApplicationWindows> Windows;
};

}  // namespace tavomir
