// The virtual table window without a screen: the Table action, the resets' status texts, the
// actions' captions and shortcuts, its settings, the records it keeps while shown, and the card
// list dialog.
#include "ui/TableWindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGraphicsView>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include "deck/TDeck.h"
#include "engine/TEngine.h"
#include "platform/SettingsFile.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmCardList.h"

namespace tavomir {
namespace {

// ShowTable(false) leaves the built table hidden, so it is the action's own trigger that shows it.
// The action is looked up by its object name and must already be enabled, since the deck is built.
TEST_F(TableWindowTest, TheTableActionShowsTheBuiltDeckAndItsTokens) {
    TfrmTable& table = ShowTable(false);
    QAction* action = Window->findChild<QAction*>(QStringLiteral("actTable"));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_TRUE(table.isVisible());
    EXPECT_EQ(table.windowTitle(), QStringLiteral("Virtual Table"));
    int decks = 0, tokens = 0;
    for (const auto& object : table.Model().Objects()) {
        decks += object->IsDeck() ? 1 : 0;
        tokens += object->IsToken() ? 1 : 0;
    }
    EXPECT_EQ(decks, 1);
    EXPECT_EQ(tokens, 2);
    // The deck is the first object and the two tokens follow it. Other tests here rely on that
    // order when they take Objects()[0] as the deck and Objects()[1] as a token.
    EXPECT_EQ(table.Model().Objects()[0]->Name, QStringLiteral("Main"));
}

// A TABLE line deals cards to the table: its build opens the table with the deck; a script with
// decks but no TABLE line leaves the table to its button.
TEST_F(TableWindowTest, ABuildThatDealsCardsOpensTheTable) {
    const struct {
        const char* script;
        bool opened;
    } cases[] = {
        {"CARDSIZE=6,9\nRECTANGLE=\"1-10\", 0, 0, 6, 9, #00FF00\nDECK=1-10,Main,#FF0000,300\nTABLE=3\n", true},
        {TableDeck, false},
    };
    // Each pass starts a main window and a table of its own, so a table opened by the first script
    // cannot count for the second.
    for (const auto& testCase : cases) {
        TfrmTable& table = ShowTable(false, testCase.script);
        EXPECT_EQ(table.isVisible(), testCase.opened) << testCase.script;
        if (testCase.opened) {
            ASSERT_FALSE(table.Model().Objects().empty());
            EXPECT_EQ(table.Model().Objects()[0]->Name, QStringLiteral("Main"));
            // The user closed it: building the card shown, quietly, does not bring it back.
            table.hide();
            Window->actBuildCardExecute();
            // Checked so that a table still hidden below means the build left it alone, not that
            // the build failed.
            EXPECT_TRUE(Window->CurrentDeck()->Document().Built);
            EXPECT_FALSE(table.isVisible());
        }
        // The table goes before the window, in the same order as the fixture's TearDown, because
        // it was constructed on that window's engine.
        Table.reset();
        EndWindow();
    }
}

// Three cases in turn: nothing selected, a token selected, and the deck selected. The first two
// must leave the same message, because a token does not count as a deck.
TEST_F(TableWindowTest, ResetDeckNeedsASelectedDeck) {
    TfrmTable& table = ShowTable();
    table.Action(QStringLiteral("actResetDeck"))->trigger();
    EXPECT_EQ(table.StatusText(), QStringLiteral("You must select a deck"));
    TTableObject* token = table.Model().Objects()[1].get();
    table.SetSelected(token);
    table.actResetDeckExecute();
    EXPECT_EQ(table.StatusText(), QStringLiteral("You must select a deck"));
    TTableObject* deck = table.Model().Objects()[0].get();
    // Moves the deck away from where the build placed it, so that the position after the reset
    // tells whether the move was kept.
    deck->Layer.Location.moveTo(5, 6);
    table.SetSelected(deck);
    table.actResetDeckExecute();
    EXPECT_EQ(table.StatusText(), QString());
    // The reset replaces the deck's object, so the selection is dropped and the pointer taken
    // above must not be used again. The new object is found at the end of the list, no longer at
    // index 0.
    EXPECT_EQ(table.Selected(), nullptr);
    // The rebuilt deck stays where it was moved to; Reset table puts it back.
    const TTableObject& rebuilt = *table.Model().Objects().back();
    EXPECT_EQ(QPoint(rebuilt.GetLeft(), rebuilt.GetTop()), QPoint(5, 6));
    table.Action(QStringLiteral("actResetTable"))->trigger();
    // The list is read afresh here, because references to objects from before a reset may no
    // longer be valid. A left edge other than 5 shows that the moved position is gone.
    EXPECT_NE(table.Model().Objects()[0]->GetLeft(), 5);
}

TEST_F(TableWindowTest, ActionsCarryTheirCaptionsHintsAndShortcuts) {
    TfrmTable& table = ShowTable();
    struct TRow {
        const char* Name;
        const char* Caption;
        const char* Hint;
        QKeySequence Shortcut;
    };
    // An empty Hint means that the action has no status tip, and an empty QKeySequence that it has
    // no shortcut. The last row has no caption either, so it can be recognised only by its name
    // and key.
    const TRow rows[] = {
        {"actResetTable", "Reset table", "Reset all the objects on the table", QKeySequence(QStringLiteral("Ctrl+T"))},
        {"actResetDecks", "Reset all decks", "Reset all the decks on the table", QKeySequence(QStringLiteral("Ctrl+A"))},
        {"actResetDeck", "Reset deck", "Reset the current deck", QKeySequence(QStringLiteral("Ctrl+R"))},
        {"actDisplayDeck", "Display deck", "Place all the cards from a deck on the table", QKeySequence(QStringLiteral("Ctrl+V"))},
        {"actSelectCard", "Select a card", "Select a single card from a deck", QKeySequence(QStringLiteral("Ctrl+S"))},
        {"actDelete", "Delete", "", QKeySequence(QStringLiteral("Del"))},
        {"actViewAll", "1:1", "", QKeySequence()},
        {"actSaveImage", "Save image", "", QKeySequence(QStringLiteral("Ctrl+I"))},
        {"actClose", "Close", "", QKeySequence()},
        {"actDuplicateToken", "Duplicate token", "", QKeySequence(QStringLiteral("Ctrl+D"))},
        {"actTokenMapSave", "Save token map", "", QKeySequence()},
        {"actTokenMapAdd", "Add token map", "", QKeySequence()},
        {"actDblClick", "", "", QKeySequence(QStringLiteral("Ins"))},
    };
    for (const TRow& row : rows) {
        const QAction* action = table.Action(QString::fromLatin1(row.Name));
        ASSERT_NE(action, nullptr) << row.Name;
        EXPECT_EQ(action->text(), QString::fromLatin1(row.Caption)) << row.Name;
        // QAction::toolTip falls back to the action's text when no tool tip is set, so a captioned
        // action has its status tip compared with the hint. An action with neither gives an empty
        // tool tip, and its hint must then be empty. A null QString equals an empty one, so both
        // forms match.
        EXPECT_EQ(action->toolTip().isEmpty() ? QString() : action->statusTip(), QString::fromLatin1(row.Hint)) << row.Name;
        EXPECT_EQ(action->shortcut(), row.Shortcut) << row.Name;
    }
}

// The zoom track bar gives a tenth of its position; "1:1" goes back to 1.
TEST_F(TableWindowTest, ZoomFollowsTheTrackBar) {
    TfrmTable& table = ShowTable();
    auto* zoom = table.findChild<QSlider*>(QStringLiteral("trbZoom"));
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->minimum(), 2);
    EXPECT_EQ(zoom->maximum(), 100);
    // Position 25 stands for a scale of 2.5, and the range 2 to 100 therefore for scales from 0.2
    // to 10. The reset to 1 must move the bar as well, to position 10.
    zoom->setValue(25);
    EXPECT_DOUBLE_EQ(table.Scale(), 2.5);
    table.actViewAllExecute();
    EXPECT_DOUBLE_EQ(table.Scale(), 1);
    EXPECT_EQ(zoom->value(), 10);
    // The wheel multiplies or divides by 1.1, within the track bar's range.
    const auto wheel = [&table](int steps) {
        // One wheel notch is 120 units of angle delta, so steps counts notches and its sign gives
        // the direction: positive zooms in, negative zooms out.
        QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // A scroll area gets its wheel events through its viewport, so the event is sent there.
        // sendEvent returns only after the event is handled, so the scale can be checked straight
        // away.
        QApplication::sendEvent(table.View()->viewport(), &event);
    };
    wheel(1);
    EXPECT_DOUBLE_EQ(table.Scale(), 1.1);
    EXPECT_EQ(zoom->value(), 11);
    // Forty notches down from 1.1 would give about 0.024 without a limit, far below the bar's
    // minimum. The scale must stop at 0.2, which is position 2.
    for (int step = 0; step < 40; ++step) wheel(-1);
    EXPECT_DOUBLE_EQ(table.Scale(), 0.2);
    EXPECT_EQ(zoom->value(), 2);
}

// The first window changes two controls and leaves "chkBringFront" at its checked default. The
// file must hold all three values, the untouched one too, and a second window must start from the
// changed ones.
TEST_F(TableWindowTest, TheControlsAreKeptInTheSettingsFile) {
    {
        TfrmTable& table = ShowTable();
        EXPECT_TRUE(table.findChild<QCheckBox*>(QStringLiteral("chkBringFront"))->isChecked());
        EXPECT_EQ(table.findChild<QSpinBox*>(QStringLiteral("speNumDraw"))->value(), 1);
        table.findChild<QSpinBox*>(QStringLiteral("speNumDraw"))->setValue(4);
        table.findChild<QCheckBox*>(QStringLiteral("chkShowTags"))->setChecked(true);
        // The settings are read back only once the window is destroyed. The local reference is
        // dead from here on, which is why it lives in a block of its own.
        Table.reset();
    }
    // The fallback values here differ from the expected ones, 0 against 4 and false against true,
    // so a key missing from the file fails the check instead of passing by default.
    EXPECT_EQ(ReadIniInteger(QStringLiteral("form_tab"), QStringLiteral("table_ndr"), 0), 4);
    EXPECT_TRUE(ReadIniBool(QStringLiteral("form_tab"), QStringLiteral("table_tag"), false));
    EXPECT_TRUE(ReadIniBool(QStringLiteral("form_tab"), QStringLiteral("table_brf"), false));
    TfrmTable again(Window->Engine());
    EXPECT_EQ(again.findChild<QSpinBox*>(QStringLiteral("speNumDraw"))->value(), 4);
    EXPECT_TRUE(again.findChild<QCheckBox*>(QStringLiteral("chkShowTags"))->isChecked());
}

// While the table is shown, a validation keeps the script's layout for the next reset; a build
// gives the shown objects the new pictures.
TEST_F(TableWindowTest, AShownTableKeepsItsRecordsAndTakesNewPictures) {
    TfrmTable& table = ShowTable();
    // The new script has no DECK line and paints its cards blue instead of green. A deck still
    // recorded after validation can thus only come from the old script, and the colour tells which
    // build a picture belongs to.
    Window->CurrentEditor()->setText(QStringLiteral("CARDSIZE=6,9\nRECTANGLE=\"1-10\", 0, 0, 6, 9, #0000FF\n"));
    Window->actValidateExecute();
    EXPECT_EQ(Window->Engine().TableRecords().Decks.size(), 1U);
    // This pointer is used again after the build below, so the build must refresh the existing
    // object in place and not replace it.
    TTableObject* deck = table.Model().Objects()[0].get();
    deck->DeckFaceUp = true;
    table.Model().ShowDeckFace(*deck);
    // Still green: the script has only been validated so far, so the face comes from the earlier
    // build.
    EXPECT_EQ(deck->Layer.Picture.pixel(5, 5), 0xFF00FF00);
    Window->actBuildExecute();
    // The build puts the deck's own red, #FF0000, on the object. Only the next ShowDeckFace call
    // draws the face again, now in the new script's blue.
    EXPECT_EQ(deck->Layer.Picture.pixel(5, 5), 0xFFFF0000);
    table.Model().ShowDeckFace(*deck);
    EXPECT_EQ(deck->Layer.Picture.pixel(5, 5), 0xFF0000FF);
    table.hide();
    // With the table hidden, nothing keeps the old layout, so validating the script without a DECK
    // line empties the records.
    Window->actValidateExecute();
    EXPECT_TRUE(Window->Engine().TableRecords().Decks.empty());
}

// The file's extension chooses the format: ".png" gives a PNG, and the unknown ".img" a bitmap,
// recognised by the letters "BM" that open every BMP file. The picture has the size of the view on
// screen.
TEST_F(TableWindowTest, SaveImageWritesPngOrBitmap) {
    TfrmTable& table = ShowTable();
    const QString png = Folder.filePath(QStringLiteral("table.png"));
    const QString other = Folder.filePath(QStringLiteral("table.img"));
    ASSERT_TRUE(table.SaveImage(png));
    ASSERT_TRUE(table.SaveImage(other));
    EXPECT_EQ(QImage(png).size(), table.View()->size());
    QFile bitmap(other);
    ASSERT_TRUE(bitmap.open(QIODevice::ReadOnly));
    EXPECT_EQ(bitmap.read(2), QByteArray("BM"));
}

// Twelve cards are listed in order with captions padded to two digits; a double click on card 7
// chooses 00000007.
TEST(TableCardList, ADoubleClickChoosesTheCard) {
    TfrmCardList dialog;
    dialog.SetImageSize(QSize(200, 300));
    QImage card(60, 90, QImage::Format_ARGB32);
    // The cards are added from 12 down to 1, so the ascending list checked below shows that the
    // dialog orders them by number and not by arrival.
    for (int number = 12; number >= 1; --number) {
        // Hues run from 25 to 300, within the 0 to 359 that QColor accepts, so each card gets a
        // colour of its own.
        card.fill(QColor::fromHsv(number * 25, 255, 255));
        dialog.AddCard(card, number, 2);
    }
    EXPECT_TRUE(dialog.SelectedCard().isEmpty());
    QListWidget* list = dialog.CardList();
    ASSERT_EQ(list->count(), 12);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Card 01"));
    EXPECT_EQ(list->item(11)->text(), QStringLiteral("Card 12"));
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select a card (12)"));
    QListWidgetItem* seventh = list->item(6);
    list->setCurrentItem(seventh);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The item's rectangle is in viewport coordinates, so the clicks go to the viewport too. It is
    // measured only after the window is exposed, when the list has been laid out.
    const QRect place = list->visualItemRect(seventh);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    EXPECT_EQ(dialog.SelectedCard(), QStringLiteral("00000007"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace tavomir
