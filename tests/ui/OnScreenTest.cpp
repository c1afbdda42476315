// The main window on a real X server: what the screen shows after a script was opened and
// validated, read from the screen itself. Run by CTest in a virtual X server; skipped on the
// offscreen platform.
#include <QGuiApplication>
#include <QImage>
#include <QGraphicsView>
#include <QLabel>
#include <QScreen>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>

#include "deck/TDeck.h"
#include "ui/MainWindowFixture.h"
#include "ui/ScreenCapture.h"
#include "ui/TableWindowFixture.h"
#include "ui/TfrmCardList.h"
#include "ui/TScriptEditor.h"
#include "ui/TStatusLabel.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

using OnScreenTest = MainWindowTest;

TEST_F(OnScreenTest, TheWindowShowsTheScriptAndTheValidStatus) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("first.tvm"));
    window.showNormal();
    window.resize(1000, 700);
    ASSERT_TRUE(WaitUntilExposed(window));
    // A blinking caret would make the screen and the editor's own drawing differ by chance.
    TScriptEditor* editor = window.CurrentEditor();
    ASSERT_NE(editor, nullptr);
    editor->SendScintilla(QsciScintillaBase::SCI_SETCARETSTYLE, 0L);
    window.actValidateExecute();
    Settle(500);
    ASSERT_EQ(window.StatusText(), QStringLiteral("Deck valid"));

    const QImage screen = Rgb(window.screen()->grabWindow(window.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    const qreal scale = screen.width() / qreal(window.width());
    ASSERT_EQ(scale, 1.0);  // the comparisons below are pixel for pixel
    const auto onScreen = [&](const QWidget* widget) {
        return screen.copy(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size()));
    };

    // The status bar shows "Deck valid": its pixels are those of a status label showing that text,
    // and not those of one showing nothing.
    const auto* status = window.findChild<QLabel*>(QStringLiteral("labLog"));
    ASSERT_NE(status, nullptr);
    const QImage statusOnScreen = onScreen(status);
    EXPECT_LE(DifferingPixels(statusOnScreen, LabelShowing<TStatusLabel>(*status, QStringLiteral("Deck valid"))), 4);
    EXPECT_GT(DifferingPixels(statusOnScreen, LabelShowing<TStatusLabel>(*status, QString())), 20);

    // The editor shows the script from its first line: the screen holds what the editor draws, and
    // the first line's band holds its directive name in the keyword colour (red unless set
    // otherwise).
    QWidget* viewport = editor->viewport();
    const QImage editorOnScreen = onScreen(viewport);
    EXPECT_LE(DifferingPixels(editorOnScreen, Rgb(viewport->grab().toImage())), 4);
    EXPECT_EQ(editor->text(0).trimmed(), QStringLiteral("CARDSIZE=6,9"));
    EXPECT_EQ(editor->firstVisibleLine(), 0);
    const int lineHeight = int(editor->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0L));
    ASSERT_GT(lineHeight, 0);
    const QRect firstLine(0, 0, viewport->width(), lineHeight);
    EXPECT_GT(PixelsNear(editorOnScreen, firstLine, QColor(255, 0, 0)), 20);
    if (HasFailure()) screen.save(QStringLiteral("ui_screen_failure.png"));
}

using OnScreenTfrmTable = TableWindowTest;

// After Reset table the screen shows the red deck where the layout puts it (300 pixels high, in
// the cards' proportions, in the middle of the view) and the two yellow tokens with their numbers
// in the top-left corner.
TEST_F(OnScreenTfrmTable, ResetTableShowsTheDeckAndTheNumberedTokens) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmTable& table = ShowTable(false);
    table.showNormal();
    table.resize(1000, 800);
    ASSERT_TRUE(WaitUntilExposed(table));
    Settle(300);
    table.PrepareTable();
    Settle(300);
    const QWidget* view = table.View()->viewport();
    const QSize viewSize = table.View()->size();
    const QRect deck((viewSize.width() - 220) / 2, (viewSize.height() - 300) / 2, 200, 300);
    const TTableObject& deckObject = *table.Model().Objects()[0];
    ASSERT_EQ(QRect(deckObject.GetLeft(), deckObject.GetTop(), deckObject.GetWidth(), deckObject.GetHeight()), deck);

    const QImage screen = Rgb(table.screen()->grabWindow(table.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    const auto onScreen = [&](const QRect& place) { return QRect(view->mapTo(&table, place.topLeft()), place.size()); };
    EXPECT_GT(PixelsNear(screen, onScreen(deck.adjusted(2, 2, -2, -2)), QColor(255, 0, 0)), 196 * 296 * 9 / 10);
    for (const QRect& token : {QRect(20, 20, 60, 40), QRect(100, 20, 60, 40)}) {
        const QRect place = onScreen(token);
        EXPECT_GT(PixelsNear(screen, place, QColor(255, 255, 0)), 60 * 40 / 2);
        // The number is drawn in black on the token.
        EXPECT_GT(PixelsNear(screen, place, QColor(0, 0, 0)), 20);
    }
}

// The dialog shows one thumbnail per card, each in its card's colour.
TEST(OnScreenTfrmCardList, TheDialogShowsTheThumbnails) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmCardList dialog;
    dialog.SetImageSize(QSize(60, 90));
    const QList<QColor> colours = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 200, 0)};
    QImage card(60, 90, QImage::Format_ARGB32);
    for (int number = 1; number <= 3; ++number) {
        card.fill(colours[number - 1]);
        dialog.AddCard(card, number, 1);
    }
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(300);
    const QImage screen = Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    for (const QColor& colour : colours) EXPECT_GT(PixelsNear(screen, screen.rect(), colour), 60 * 90 / 2) << colour.name().toStdString();
}

}  // namespace
}  // namespace tavomir
