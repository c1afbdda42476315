// Every window as it opens on the screen the test runs on: it fits the screen's room, shows every
// caption whole and lays no control over another. CTest runs these on a 1024 x 768 and on a
// 1600 x 1000 virtual X screen; skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGraphicsView>
#include <QScrollArea>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>
#include <QSet>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <tuple>

#include "deck/TDeck.h"
#include "ui/CardPreviewWindowFixture.h"
#include "ui/LayoutFaults.h"
#include "ui/ScreenCapture.h"
#include "ui/TApplicationWindows.h"
#include "ui/TCardImageView.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmGradient.h"
#include "ui/TfrmPlaceholders.h"
#include "platform/FormPlacement.h"
#include "ui/TfrmSaveImgMT.h"
#include "ui/TfrmVisual.h"
#include "ui/TfrmWizKey.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {
namespace {

// A 6 x 9 cm deck of ten cards with a VISUAL block for the visual editor.
constexpr const char* VisualDeck =
    "CARDSIZE=6,9\nRECTANGLE=\"1-10\", 2, 3, 2, 2, #00FF00\nVISUAL=1-10\nCIRCLE=1-10,1,1,2,2,#FF0000\n"
    "ENDVISUAL\nFONT=Arial, 16, , #000000\nTEXT=\"1-10\", \"Card \xC2\xA7\", 0, 6, 6, 1, CENTER, CENTER\n";

std::string Joined(const QStringList& faults) { return faults.join(u'\n').toStdString(); }

// The faults of a window once it is on the screen and laid out. The screen of a faulty window is
// kept as a picture beside the test's other screenshots.
QStringList FaultsShown(QWidget& window) {
    if (!WaitUntilExposed(window)) return {window.objectName() + QStringLiteral(" never showed")};
    Settle(300);
    const QStringList faults = LayoutFaults(window);
    if (!faults.isEmpty() || qEnvironmentVariableIsSet("TAVOMIR_KEEP_SCREENS")) {
        const QSize screen = window.screen()->size();
        window.screen()->grabWindow(0).save(QStringLiteral("window_sizes_%1_%2x%3.png")
                                                .arg(window.objectName())
                                                .arg(screen.width())
                                                .arg(screen.height()));
    }
    return faults;
}

// Runs the call, which shows a dialog of the type modally, and gives back the dialog's faults;
// the dialog is then closed by the given answer.
template <typename TDialog>
QStringList FaultsOfModal(const std::function<void()>& call, const std::function<void(TDialog&)>& close) {
    QStringList faults = {QStringLiteral("no dialog showed")};
    QPointer<QTimer> timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &faults, close] {
        auto* dialog = dynamic_cast<TDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        timer->stop();
        timer->deleteLater();
        faults = FaultsShown(*dialog);
        close(*dialog);
    });
    timer->start();
    call();
    delete timer;
    return faults;
}

class OnScreenWindowSizesTest : public CardPreviewWindowTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
        CardPreviewWindowTest::SetUp();
    }
    // The main window as the program shows it at start.
    TfrmMain& ShownWindow(const QByteArray& script) {
        TfrmMain& window = BuiltWindow(script);
        window.show();
        return window;
    }
};

TEST_F(OnScreenWindowSizesTest, EveryProgramWindowFitsTheScreenWithItsCaptionsWhole) {
    const TApplicationWindows windows;
    for (const QString& name : windows.CreationOrder()) {
        QWidget* window = windows.Window(name);
        ASSERT_NE(window, nullptr) << name.toStdString();
        window->show();
        EXPECT_EQ(Joined(FaultsShown(*window)), std::string()) << name.toStdString();
        window->hide();
    }
}

TEST_F(OnScreenWindowSizesTest, TheMainWindowWithABuiltDeckFitsTheScreenWithItsCaptionsWhole) {
    TfrmMain& window = ShownWindow(VisualDeck);
    EXPECT_EQ(Joined(FaultsShown(window)), std::string());
}

// The window, shown maximised, restored by the window manager (as its title bar's restore button
// does): the normal size it comes back to, once the manager has framed it.
bool RestoredFromMaximized(QWidget& window) {
    if (!QTest::qWaitFor([&window] { return window.isMaximized(); }, 5000)) return false;
    Settle(300);
    const QRect maximized = window.geometry();
    window.showNormal();
    if (!QTest::qWaitFor([&window, maximized] { return !window.isMaximized() && window.geometry() != maximized; }, 5000))
        return false;
    Settle(300);
    return true;
}

// The main window opens maximised; restored, it lies inside the screen with its frame.
TEST_F(OnScreenWindowSizesTest, TheRestoredMainWindowFitsTheScreenWithItsFrame) {
    TfrmMain& window = ShownWindow(VisualDeck);
    ASSERT_TRUE(WaitUntilExposed(window));
    ASSERT_TRUE(RestoredFromMaximized(window));
    EXPECT_EQ(Joined(FaultsShown(window)), std::string());
}

// The items of a shown menu that lie outside the screen; every submenu is opened by a click on its
// item and searched the same way.
QStringList ItemsOffTheScreen(QMenu& menu) {
    QStringList off;
    const QRect screen = menu.screen()->geometry();
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        const QRect place(menu.mapToGlobal(menu.actionGeometry(action).topLeft()), menu.actionGeometry(action).size());
        if (!screen.contains(place)) off.append(action->text());
        QMenu* submenu = action->menu();
        if (submenu == nullptr || off.contains(action->text())) continue;
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(action).center());
        if (!QTest::qWaitFor([submenu] { return submenu->isVisible(); }, 3000)) {
            off.append(action->text() + QStringLiteral(" (did not open)"));
            continue;
        }
        off += ItemsOffTheScreen(*submenu);
        submenu->hide();
    }
    return off;
}

// A right click on an empty line offers every directive, and on a label line waiting for its
// value every function, each item inside the screen.
TEST_F(OnScreenWindowSizesTest, TheEditorsMenusShowEveryNameInsideTheScreen) {
    TfrmMain& window = OpenedWindow(QByteArray(FirstDeck) + "[x]=\n\n");
    window.show();
    ASSERT_TRUE(WaitUntilExposed(window));
    TScriptEditor& editor = *window.CurrentEditor();
    int labelLine = 0;
    while (labelLine < editor.lines() && !editor.text(labelLine).startsWith(QStringLiteral("[x]="))) ++labelLine;
    ASSERT_LT(labelLine + 1, editor.lines());
    for (const auto& [line, menuName, names] : {std::tuple{labelLine + 1, "popEditDir", KeywordCount},
                                                 std::tuple{labelLine, "popEditFun", FunctionCount}}) {
        const long position = editor.positionFromLineIndex(line, 0);
        const QPoint point(int(editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position)) + 2,
                           int(editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position)) + 4);
        QTest::mouseClick(editor.viewport(), Qt::RightButton, Qt::NoModifier, point);
        auto* menu = window.findChild<QMenu*>(QString::fromLatin1(menuName));
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000)) << menuName;
        Settle(200);
        EXPECT_EQ(ItemsOffTheScreen(*menu).join(u' ').toStdString(), std::string()) << menuName;
        int offered = 0;
        const std::function<void(const QMenu&)> count = [&](const QMenu& shown) {
            for (const QAction* action : shown.actions())
                if (action->menu() != nullptr) count(*action->menu());
                else if (action->data().toInt() > 0) ++offered;
        };
        count(*menu);
        EXPECT_EQ(offered, names) << menuName;
        if (qEnvironmentVariableIsSet("TAVOMIR_KEEP_SCREENS"))
            window.screen()->grabWindow(0).save(QStringLiteral("menu_%1.png").arg(QString::fromLatin1(menuName)));
        menu->hide();
    }
}

// The panels round the editor give up width in a window narrower than designed: the editor keeps
// close to half of it.
TEST_F(OnScreenWindowSizesTest, TheEditorKeepsItsShareOfTheWindow) {
    TfrmMain& window = ShownWindow(VisualDeck);
    ASSERT_TRUE(WaitUntilExposed(window));
    Settle(300);
    EXPECT_GE(window.CurrentEditor()->width() * 100, window.width() * 45)
        << window.CurrentEditor()->width() << " of " << window.width();
}

TEST_F(OnScreenWindowSizesTest, TheVisualEditorFitsTheScreenWithItsToolsReadable) {
    TfrmMain& window = ShownWindow(VisualDeck);
    ASSERT_TRUE(WaitUntilExposed(window));
    window.CurrentEditor()->setCursorPosition(3, 0);
    QSize cardArea;
    QSize view;
    const QStringList faults = FaultsOfModal<TfrmVisual>([&window] { window.actVisualExecute(); },
                                                         [&cardArea, &view](TfrmVisual& visual) {
                                                             cardArea = visual.View()->sceneRect().size().toSize();
                                                             view = visual.View()->viewport()->size();
                                                             visual.reject();
                                                         });
    EXPECT_EQ(Joined(faults), std::string());
    // The whole card shows in the view.
    EXPECT_LE(cardArea.width(), view.width());
    EXPECT_LE(cardArea.height(), view.height());
}

TEST_F(OnScreenWindowSizesTest, TheDirectiveWizardFitsTheScreenWithItsCaptionsWhole) {
    TfrmMain& window = ShownWindow(VisualDeck);
    ASSERT_TRUE(WaitUntilExposed(window));
    window.CurrentEditor()->setCursorPosition(1, 0);
    QSize rows;
    QSize shown;
    const QStringList faults = FaultsOfModal<TfrmWizKey>([&window] { window.Action(QStringLiteral("actModify"))->trigger(); },
                                                         [&rows, &shown](TfrmWizKey& wizard) {
                                                             auto* box = wizard.findChild<QScrollArea*>(QStringLiteral("sbWork"));
                                                             rows = box->widget()->size();
                                                             shown = box->viewport()->size();
                                                             wizard.actCancelExecute();
                                                         });
    EXPECT_EQ(Joined(faults), std::string());
    // Every row shows, and as much of their width as the screen has room for.
    EXPECT_GE(shown.height(), rows.height());
    const int room = QGuiApplication::primaryScreen()->availableGeometry().width();
    EXPECT_GE(shown.width(), std::min(rows.width(), room - 40)) << rows.width() << " in " << room;
}

TEST_F(OnScreenWindowSizesTest, TheMultiThreadedSaveDialogFitsTheScreenWithItsCaptionsWhole) {
    TfrmMain& window = ShownWindow(VisualDeck);
    ASSERT_TRUE(WaitUntilExposed(window));
    const QStringList faults = FaultsOfModal<TfrmSaveImgMT>([&window] { window.Action(QStringLiteral("actSaveImgMT"))->trigger(); },
                                                            [](TfrmSaveImgMT& dialog) { dialog.reject(); });
    EXPECT_EQ(Joined(faults), std::string());
}

// The dialogs the main window's buttons open, each as its button opens it.
TEST_F(OnScreenWindowSizesTest, TheMainWindowsDialogsFitTheScreenWithTheirCaptionsWhole) {
    TfrmMain& window = ShownWindow(VisualDeck);
    ASSERT_TRUE(WaitUntilExposed(window));
    for (const char* action : {"actSetup", "actNewWizard", "actSaveImg", "actCreateGIF", "actCreateTIFF", "actConvertPDF",
                               "actModTTS", "actModSGG", "actInfo", "actGotoCard", "actPickExpression",
                               "actPickGradient", "actPickLabel", "actPickSymbol"}) {
        QAction* command = window.Action(QString::fromLatin1(action));
        ASSERT_NE(command, nullptr) << action;
        if (!command->isEnabled()) continue;
        const QStringList faults = FaultsOfModal<QDialog>([command] { command->trigger(); },
                                                          [](QDialog& dialog) { dialog.reject(); });
        EXPECT_EQ(Joined(faults), std::string()) << action;
    }
}

// The print preview opens with every command of its tool bar on it, Print included: none hides
// behind the bar's arrow for more.
TEST_F(OnScreenWindowSizesTest, ThePrintPreviewShowsEveryToolBarCommand) {
    TfrmMain& window = ShownWindow(VisualDeck);
    ASSERT_TRUE(WaitUntilExposed(window));
    QStringList hidden;
    bool printShown = false;
    const QStringList faults = FaultsOfModal<QPrintPreviewDialog>(
        [&window] { window.Action(QStringLiteral("actPrint"))->trigger(); },
        [&hidden, &printShown](QPrintPreviewDialog& preview) {
            auto* bar = preview.findChild<QToolBar*>();
            if (bar != nullptr)
                for (QAction* action : bar->actions()) {
                    QWidget* shown = bar->widgetForAction(action);
                    if (action->isSeparator() || !action->isVisible()) continue;
                    const bool visible = shown != nullptr && shown->isVisible();
                    if (!visible) hidden.append(action->text().isEmpty() ? action->objectName() : action->text());
                    if (action->text().contains(QStringLiteral("Print")) && visible) printShown = true;
                }
            preview.reject();
        });
    EXPECT_EQ(Joined(faults), std::string());
    EXPECT_EQ(hidden.join(u',').toStdString(), std::string());
    EXPECT_TRUE(printShown);
}

// Restored from its maximised start, the print preview keeps a usable size: inside the screen,
// Print on its tool bar, and the page, fitted to the view, at least half the room high.
TEST_F(OnScreenWindowSizesTest, TheRestoredPrintPreviewShowsItsPageAndPrint) {
    TfrmMain& window = ShownWindow(VisualDeck);
    ASSERT_TRUE(WaitUntilExposed(window));
    bool restored = false;
    bool printShown = false;
    QSize view;
    const QStringList faults = FaultsOfModal<QPrintPreviewDialog>(
        [&window] { window.Action(QStringLiteral("actPrint"))->trigger(); },
        [&restored, &printShown, &view](QPrintPreviewDialog& preview) {
            restored = RestoredFromMaximized(preview);
            const QStringList restoredFaults = FaultsShown(preview);
            for (const QString& fault : restoredFaults) ADD_FAILURE() << "restored: " << fault.toStdString();
            if (auto* bar = preview.findChild<QToolBar*>())
                for (QAction* action : bar->actions()) {
                    QWidget* shown = bar->widgetForAction(action);
                    if (action->text().contains(QStringLiteral("Print")) && shown != nullptr && shown->isVisible()) printShown = true;
                }
            if (auto* pages = preview.findChild<QPrintPreviewWidget*>()) view = pages->size();
            preview.reject();
        });
    EXPECT_EQ(Joined(faults), std::string());
    ASSERT_TRUE(restored);
    EXPECT_TRUE(printShown);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(view.height() * 2, room.height()) << view.width() << "x" << view.height();
}

// The windows that stay open beside the main window: the deck's log and the deck comparison.
TEST_F(OnScreenWindowSizesTest, TheWindowsBesideTheMainWindowFitTheScreenWithTheirCaptionsWhole) {
    TfrmMain& window = ShownWindow(VisualDeck);
    ASSERT_TRUE(WaitUntilExposed(window));
    const auto shownWindows = [] {
        QSet<QWidget*> shown;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible()) shown.insert(top);
        return shown;
    };
    const QSet<QWidget*> before = shownWindows();
    window.CurrentDeck()->SetLogVisible(true);
    window.findChild<QAbstractButton*>(QStringLiteral("btnDeckComp"))->click();
    Settle(300);
    const QSet<QWidget*> opened = shownWindows() - before;
    EXPECT_GE(opened.size(), 2);
    for (QWidget* shown : opened) EXPECT_EQ(Joined(FaultsShown(*shown)), std::string()) << shown->objectName().toStdString();
}

TEST_F(OnScreenWindowSizesTest, TheGradientDialogFitsTheScreenWithItsCaptionsWhole) {
    TDeck deck;
    TfrmGradient dialog(&deck);
    dialog.LoadGradientText(QStringLiteral("#0000FF#FF0000@0"));
    dialog.show();
    // Measured once the window manager has placed and sized it, as a person first sees it.
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(200);
    EXPECT_EQ(Joined(FaultsShown(dialog)), std::string());
}

// A window opens at the size it was closed with; one stored on a larger screen opens inside this one.
TEST_F(OnScreenWindowSizesTest, AWindowComesBackAtItsLastSizeInsideTheScreen) {
    {
        TfrmPlaceholders window(nullptr, nullptr);
        window.show();
        ASSERT_TRUE(WaitUntilExposed(window));
        window.setGeometry(30, 40, 260, 340);
        Settle(200);
    }
    {
        TfrmPlaceholders window(nullptr, nullptr);
        EXPECT_EQ(window.size(), QSize(260, 340));
    }
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_TRUE(SaveFormPlacement(QStringLiteral("form_hol"),
                                  TFormPlacement{room.width() - 100, 50, room.width() + 500, room.height() + 400, false}));
    TfrmPlaceholders window(nullptr, nullptr);
    window.show();
    EXPECT_EQ(Joined(FaultsShown(window)), std::string());
}

// The card preview and the canvas view open on the whole card, fitted to the window.
TEST_F(OnScreenWindowSizesTest, TheCardPreviewAndTheCanvasShowTheWholeCard) {
    TfrmMain& window = ShownWindow(VisualDeck);
    window.CurrentDeck()->SetPreviewVisible(true);
    window.CurrentDeck()->SetCanvasViewVisible(true);
    for (QWidget* shown : {static_cast<QWidget*>(&PreviewOf(window)), static_cast<QWidget*>(&CanvasOf(window))}) {
        EXPECT_EQ(Joined(FaultsShown(*shown)), std::string()) << shown->objectName().toStdString();
        auto* scrollBox = shown->findChild<QAbstractScrollArea*>();
        auto* picture = shown->findChild<TCardImageView*>();
        ASSERT_NE(scrollBox, nullptr);
        ASSERT_NE(picture, nullptr);
        const QSize room = scrollBox->viewport()->size();
        EXPECT_LE(picture->width(), room.width()) << shown->objectName().toStdString();
        EXPECT_LE(picture->height(), room.height()) << shown->objectName().toStdString();
        // Fitted: the picture fills the room one way.
        EXPECT_TRUE(picture->width() >= room.width() - 2 || picture->height() >= room.height() - 2)
            << shown->objectName().toStdString() << " " << picture->width() << "x" << picture->height();
    }
}

}  // namespace
}  // namespace tavomir
