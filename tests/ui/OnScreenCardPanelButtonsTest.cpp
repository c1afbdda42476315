// The command buttons of the card panel on a real X server: each, clicked where the screen shows
// it, opens its window or menu, and every caption of the panel fits its button at 1024x768. Run
// by CTest in a virtual X server; skipped on the offscreen platform.
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <functional>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "ui/MainWindowFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/ScreenCapture.h"
#include "ui/TApplicationWindows.h"
#include "ui/TScriptFiles.h"
#include "ui/TfrmModTGC.h"
#include "ui/TfrmVisual.h"

namespace tavomir {
namespace {

// A deck with a VISUAL block for the visual editor and a DECK line for the table.
constexpr const char* PanelDeck = "CARDSIZE=6,9\nVISUAL=\nRECTANGLE=1-10,10%,10%,20%,20%,#FF0000\nENDVISUAL\n"
                                  "DECK=1-10,Main,#FF0000,300\n";

class OnScreenCardPanelButtons : public MainWindowTest {
protected:
    // The whole program's windows with the deck built, the main window at 1024x768.
    TfrmMain& StartProgram() {
        Windows = std::make_unique<TApplicationWindows>();
        TfrmMain& window = Windows->Main();
        window.Module().SetDialogs(&Dialogs);
        window.Module().SetIE11Asked(true);
        window.ScriptFiles().OpenScriptFile(WriteScript("panel.tvm", PanelDeck));
        window.showNormal();
        window.resize(1024, 768);
        EXPECT_TRUE(WaitUntilExposed(window));
        window.actValidateExecute();
        window.actBuildExecute();
        EXPECT_TRUE(window.CurrentDeck()->Document().Built);
        Settle(300);
        return window;
    }
    void TearDown() override {
        Windows.reset();
        MainWindowTest::TearDown();
    }
    bool Shown(const char* name) const { return Windows->Window(QString::fromLatin1(name))->isVisible(); }

    std::unique_ptr<TApplicationWindows> Windows;
};

QToolButton& PanelButton(const TfrmMain& window, const char* name) {
    auto* button = window.findChild<QToolButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return *button;
}

TEST_F(OnScreenCardPanelButtons, EachCommandButtonOpensItsWindow) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmMain& window = StartProgram();
    bool visualShown = false;
    bool gameCrafterShown = false;
    const struct {
        const char* button;
        std::function<void()> before;
        std::function<bool()> opened;
    } cases[] = {
        {"btnVisual",
         [&] {
             AnswerNextModal<TfrmVisual>([&](TfrmVisual& editor) {
                 visualShown = editor.isVisible();
                 editor.SetModified(false);
                 editor.actCancelExecute();
             });
         },
         [&] { return visualShown; }},
        {"btnScript", {}, [&] { return Shown("frmScriptList"); }},
        {"btnTable", {}, [&] { return Shown("frmTable"); }},
        {"btnExport", {}, [&] { return window.findChild<QMenu*>(QStringLiteral("popExport"))->isVisible(); }},
        {"btnModTGC",
         [&] {
             AnswerNextModal<TfrmModTGC>([&](TfrmModTGC& dialog) {
                 gameCrafterShown = dialog.isVisible();
                 dialog.reject();
             });
         },
         [&] { return gameCrafterShown; }},
        {"btnSimulator", {}, [&] { return Shown("frmSimulator"); }},
    };
    for (const auto& testCase : cases) {
        QToolButton& button = PanelButton(window, testCase.button);
        ASSERT_TRUE(button.isVisible()) << testCase.button;
        ASSERT_TRUE(button.isEnabled()) << testCase.button;
        if (testCase.before) testCase.before();
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
        EXPECT_TRUE(QTest::qWaitFor(testCase.opened, 3000)) << testCase.button;
        if (auto* menu = window.findChild<QMenu*>(QStringLiteral("popExport")); menu->isVisible()) menu->hide();
        window.activateWindow();
    }
}

// At 1024x768 every button of the panel shows its whole caption, one under another, none over
// the card number or each other.
TEST_F(OnScreenCardPanelButtons, TheCaptionsFitTheirButtonsAt1024x768) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmMain& window = StartProgram();
    auto* panel = window.findChild<QWidget*>(QStringLiteral("pnRightClientClient"));
    ASSERT_NE(panel, nullptr);
    QList<QToolButton*> buttons = panel->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(buttons.size(), 16);  // four moves and six rows of two
    for (const QToolButton* button : buttons) {
        if (!button->isVisible()) continue;
        const QString caption = button->text();
        const QSize needed(button->fontMetrics().horizontalAdvance(caption) + 4, button->fontMetrics().height());
        EXPECT_GE(button->width(), needed.width()) << caption.toStdString();
        EXPECT_GE(button->height(), needed.height()) << caption.toStdString();
        EXPECT_TRUE(panel->rect().contains(button->geometry())) << caption.toStdString();
        for (const QToolButton* other : buttons)
            if (other != button && other->isVisible())
                EXPECT_FALSE(button->geometry().intersects(other->geometry()))
                    << caption.toStdString() << " / " << other->text().toStdString();
    }
    const QImage screen = Rgb(window.screen()->grabWindow(window.winId()).toImage());
    const QToolButton& table = PanelButton(window, "btnTable");
    const QImage shown = screen.copy(QRect(table.mapTo(&window, QPoint(0, 0)), table.size()));
    EXPECT_GT(PixelsNear(shown, shown.rect(), table.palette().color(QPalette::ButtonText)), 10) << "the caption is drawn";
}

}  // namespace
}  // namespace tavomir
