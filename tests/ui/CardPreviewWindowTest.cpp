// The card preview window on the offscreen platform: its zoom and caption, the toggle of the
// main window, the navigation by buttons, keys and wheel, the measures written into the script,
// the double click and "Save as...".
#include <QAction>
#include <QImageReader>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "deck/store/TDMData.h"
#include "render/DrawingSupport.h"
#include "ui/CardPreviewWindowFixture.h"
#include "ui/TCardImageView.h"
#include "ui/TScriptEditor.h"
#include "ui/TCardPanel.h"

namespace tavomir {
namespace {

// Drives the preview window through its child widgets, found by object name, and through key and
// wheel events, then compares the picture's size, the window title and the current card of the
// deck's store. The fixture supplies the main window, opened or also built, and the preview that
// belongs to its current deck. Preview and main window share one card store, so a move made in
// either has to show in both. Tests that end the window and start another take new references, and
// a test that lends its own dialogs gives the fixture's back before it returns.
QToolButton* Button(QWidget& window, const char* name) { return window.findChild<QToolButton*>(QLatin1String(name)); }
// The size of this view is the size at which the card is drawn, so the tests read the effect of
// zoom and stretch from it and not from the window around it.
TCardImageView* CardImage(TfrmReport& preview) { return preview.findChild<TCardImageView*>("dbiPreview"); }

// A 708 x 1063 card bitmap drawn with OVERSAMPLE 2, at zoom 3.
TEST_F(CardPreviewWindowTest, ZoomThreeOfAnOversampledCardNamesTheCardsOwnPixels) {
    TfrmMain& window = StartWindow();
    TDeck& deck = *window.CurrentDeck();
    // Puts the bitmap straight into the deck's work bitmaps, so the sizes under test don't depend
    // on a script or a build.
    deck.CardState().Work.Bitmap(0) = QImage(708, 1063, QImage::Format_RGB32);
    deck.Preview().Oversample = 2;
    TfrmReport& preview = PreviewOf(window);
    preview.SetStretch(false);
    preview.SetZoom(3);
    // The zoom works on the bitmap's height before rounding: 1063 * 3 / 2 = 1594.5 gives 1594,
    // where three times the rounded 532 would give 1596. The width is 708 * 3 / 2 = 1062.
    EXPECT_EQ(CardImage(preview)->size(), QSize(1062, 1594));
    // The title keeps to the card's own size whatever the zoom: 708 / 2 = 354, and 1063 / 2 =
    // 531.5 gives 532.
    EXPECT_EQ(preview.windowTitle(), "Card 354 x 532");

    preview.SetZoom(1);
    EXPECT_EQ(CardImage(preview)->size(), QSize(354, 532));
    preview.resize(400, 600);
    preview.SetStretch(true);
    // The caption names the mode in force, not the one a click would bring.
    EXPECT_EQ(Button(preview, "btnStretch")->text(), "Zoom to fit");
    const QSize fitted = CardImage(preview)->size();
    EXPECT_LE(fitted.width(), 400);
    // While stretched, the title also carries the fitted size in brackets.
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Card 354 x 532 (%1 x %2)").arg(fitted.width()).arg(fitted.height()));
    Button(preview, "btnStretch")->click();
    EXPECT_FALSE(preview.IsStretched());
    EXPECT_EQ(Button(preview, "btnStretch")->text(), "Actual size");
    // Leaving the stretch returns to the zoom set before it, here 1.
    EXPECT_EQ(CardImage(preview)->size(), QSize(354, 532));
}

// The main window's "Card preview" button shows the window; its close button hides it and
// releases the button; the stretch switch outlives the window in "preview_stretch".
TEST_F(CardPreviewWindowTest, TheToolButtonAndTheCloseButtonShowAndHideIt) {
    TfrmMain& window = BuiltWindow();
    auto* toggle = window.findChild<QToolButton*>("btnCardPre");
    toggle->click();
    TfrmReport& preview = PreviewOf(window);
    EXPECT_TRUE(preview.isVisible());
    EXPECT_TRUE(window.CurrentDeck()->Document().PreviewVisible);
    EXPECT_FALSE(CardImage(preview)->Image().isNull());
    const TDeckGeometry& geometry = window.CurrentDeck()->Geometry();
    // Only the beginning is compared, because a stretched preview adds the fitted size to its
    // title.
    EXPECT_TRUE(preview.windowTitle().startsWith(
        QStringLiteral("Card %1 x %2").arg(geometry.CardPixelWidth).arg(geometry.CardPixelHeight)))
        << preview.windowTitle().toStdString();
    preview.SetStretch(true);
    preview.close();
    EXPECT_FALSE(window.CurrentDeck()->Document().PreviewVisible);
    EXPECT_FALSE(toggle->isChecked());

    // Ends the window and starts a second one, so the switch can only be known from the saved
    // settings. The earlier references are not used after this.
    EndWindow();
    TfrmMain& again = StartWindow();
    EXPECT_TRUE(PreviewOf(again).IsStretched());

    // A child copy's "/NOINISAVE" keeps the switch as the file has it.
    again.Module().SetNoIniSave(true);
    // Changes the switch in this window only. Nothing may be written now, so the third window must
    // still find the value true.
    PreviewOf(again).SetStretch(false);
    EndWindow();
    EXPECT_TRUE(PreviewOf(StartWindow()).IsStretched());
}

TEST_F(CardPreviewWindowTest, ButtonsKeysAndWheelMoveThroughTheCards) {
    TfrmMain& window = BuiltWindow();
    TfrmReport& preview = PreviewOf(window);
    // The build leaves the first card current, so both ways back are closed from the start.
    EXPECT_FALSE(Button(preview, "btnFirst")->isEnabled());
    EXPECT_FALSE(Button(preview, "btnPrior")->isEnabled());
    EXPECT_TRUE(Button(preview, "btnNext")->isEnabled());
    Button(preview, "btnLast")->click();
    EXPECT_EQ(CurrentCard(window), 10);
    EXPECT_EQ(window.findChild<QPushButton*>("dbtNum")->text(), "10") << "the main window follows";
    EXPECT_FALSE(Button(preview, "btnNext")->isEnabled());
    EXPECT_FALSE(Button(preview, "btnLast")->isEnabled());

    // This moves the store alone. The refresh in the next line is what tells the panel and the
    // preview about it.
    window.CurrentDeck()->CardStore().LocateCard(8);
    window.CardPanel().RefreshNavigation(true);
    EXPECT_TRUE(Button(preview, "btnLast")->isEnabled()) << "the main window's moves reach the preview";
    // Ten steps from card 8 would be 18, past the last card.
    QTest::keyClick(&preview, Qt::Key_PageDown);
    EXPECT_EQ(CurrentCard(window), 10) << "ten steps on stop at the last card";
    QTest::keyClick(&preview, Qt::Key_Home);
    EXPECT_EQ(CurrentCard(window), 1);
    QTest::keyClick(Button(preview, "btnSave"), Qt::Key_Right);
    EXPECT_EQ(CurrentCard(window), 2) << "keys reach the window before its controls";
    QTest::keyClick(&preview, Qt::Key_End);
    QTest::keyClick(&preview, Qt::Key_Left);
    EXPECT_EQ(CurrentCard(window), 9);

    auto* zoom = preview.findChild<QSlider*>("trbZoom");
    // The zoom stands at 1 before this. If the slider also handled the key, it would go to 3.
    QTest::keyClick(zoom, Qt::Key_Up);
    EXPECT_EQ(zoom->value(), 2) << "one step, not one from the track bar as well";
    // Ten presses from 2 would reach 12, so the result shows the upper limit of 8.
    for (int press = 0; press < 10; ++press) QTest::keyClick(&preview, Qt::Key_Up);
    EXPECT_EQ(preview.GetZoom(), 8);
    QTest::keyClick(&preview, Qt::Key_Down);
    EXPECT_EQ(preview.GetZoom(), 7);

    QWidget* viewport = preview.findChild<QScrollArea*>("sbDBCard")->viewport();
    // One notch of a wheel is a delta of 120, negative when turned towards the user. The event
    // goes to the viewport, the widget under the pointer inside a scroll area.
    const auto turn = [viewport](int delta) {
        QWheelEvent wheel(QPointF(5, 5), viewport->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
    };
    turn(-120);
    EXPECT_EQ(CurrentCard(window), 10) << "towards the user: the next card";
    turn(120);
    EXPECT_EQ(CurrentCard(window), 9);
}

TEST_F(CardPreviewWindowTest, AnEmptyCardStoreDisablesEveryButton) {
    // The script is opened but not built, so the store has no card to show.
    TfrmMain& window = OpenedWindow();
    TfrmReport& preview = PreviewOf(window);
    window.CurrentDeck()->SetPreviewVisible(true);
    ASSERT_TRUE(preview.isVisible());
    for (const char* name : {"btnFirst", "btnPrior", "btnNext", "btnLast"})
        EXPECT_FALSE(Button(preview, name)->isEnabled()) << name;
    EXPECT_TRUE(CardImage(preview)->Image().isNull());
    // A move key with nothing to move to must be harmless, and the picture stays empty.
    QTest::keyClick(&preview, Qt::Key_End);
    EXPECT_TRUE(CardImage(preview)->Image().isNull());
}

// At zoom 2 the 6 x 9 cm card has a pixel at its very centre: 3 cm, 4.5 cm or 50%.
TEST_F(CardPreviewWindowTest, AltClickWritesThePositionIntoTheScript) {
    TfrmMain& window = BuiltWindow();
    TfrmReport& preview = PreviewOf(window);
    preview.SetStretch(false);
    preview.SetZoom(2);
    TCardImageView* card = CardImage(preview);
    TScriptEditor* editor = window.CurrentEditor();
    // Text inserted at the start of the last line ends the script, so endsWith sees just what the
    // clicks wrote.
    editor->setCursorPosition(editor->lines() - 1, 0);
    const QPoint centre(card->width() / 2, card->height() / 2);
    // The percentages come first and the centimetres are appended straight after them, so the
    // second check finds both without a separator.
    QTest::mouseClick(card, Qt::LeftButton, Qt::AltModifier | Qt::ShiftModifier, centre);
    EXPECT_TRUE(editor->text().endsWith("50.00%,50.00%")) << editor->text().toStdString();
    QTest::mouseClick(card, Qt::LeftButton, Qt::AltModifier, centre);
    EXPECT_TRUE(editor->text().endsWith("50.00%,50.00%3.00,4.50")) << editor->text().toStdString();
}

TEST_F(CardPreviewWindowTest, DoubleClickBuildsOrElseValidates) {
    TfrmMain& window = OpenedWindow();
    TfrmReport& preview = PreviewOf(window);
    // On a deck not yet valid the double click only validates. The second one finds it valid and
    // builds.
    QTest::mouseDClick(CardImage(preview), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_TRUE(window.CurrentDeck()->Document().Valid);
    EXPECT_FALSE(window.CurrentDeck()->Document().Built);
    QTest::mouseDClick(CardImage(preview), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_TRUE(window.CurrentDeck()->Document().Built);
}

// The offered name is the first free "Clipboard" number on the desktop; the file holds the card
// with the deck's 300 DPI as pixels per metre.
TEST_F(CardPreviewWindowTest, SaveAsWritesTheCardAsPngWithTheDecksResolution) {
    TfrmMain& window = BuiltWindow();
    TOfferedNameDialogs dialogs;
    dialogs.Choice = Folder.filePath("card.png");
    // The module now uses this local object, so the fixture's dialogs must be set again before the
    // test returns.
    window.Module().SetDialogs(&dialogs);
    TfrmReport& preview = PreviewOf(window);
    Button(preview, "btnSave")->click();
    EXPECT_EQ(dialogs.Offered.Filter, "PNG image (*.png)|*.png");
    EXPECT_EQ(dialogs.Offered.FileName, FirstFreeClipboardName(DesktopFolder()));
    const QImage saved(dialogs.Choice);
    ASSERT_FALSE(saved.isNull());
    const QImage card = window.CurrentDeck()->CardStore().GetCardImage();
    // Images of different formats can compare as unequal, and a PNG need not load in the format it
    // was saved from, so both are brought to RGB32 first.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), card.convertToFormat(QImage::Format_RGB32));
    // 300 dots per inch / 0.0254 m = 11811.02, stored as a whole number.
    EXPECT_EQ(saved.dotsPerMeterX(), 11811);
    EXPECT_EQ(saved.dotsPerMeterY(), 11811);

    // An empty choice makes the dialog return false, as if cancelled. The earlier file is removed
    // as well, so finding none proves that nothing was written.
    dialogs.Choice.clear();
    QFile::remove(Folder.filePath("card.png"));
    Button(preview, "btnSave")->click();
    EXPECT_FALSE(QFile::exists(Folder.filePath("card.png"))) << "cancelled";
    window.Module().SetDialogs(&Dialogs);
}

}  // namespace
}  // namespace tavomir
