// The card panel of the main window on the offscreen platform: the built card and its number,
// moving by the buttons, keys and the typed number, Alt+click writing the position, Ctrl+click
// going to an element's line, the pointer hint, the storages and the "Edit" toggle.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <vector>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "ui/MainWindowFixture.h"
#include "ui/TCardImageView.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmDeckCompare.h"
#include "ui/TCardPanel.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

// A 6 x 9 cm card measured in mm, ten cards with a green square.
constexpr const char* MillimetreDeck =
    "UNIT=mm\nCARDSIZE=60,90\nRECTANGLE=\"1-10\", 20, 30, 20, 20, #00FF00\nELLIPSE=\"1-10\", 10, 10, 40, 40, #0000FF\n";

// Adds to the main window fixture a window whose ten-card deck has been taken through open,
// validate and build, so that each test begins with cards in the store and with an image view of
// known size.
class CardPanelTest : public MainWindowTest {
protected:
    // Opens the script, validates it and then builds it, in that order, through the same methods
    // the window's own commands use. The result of the build is not tested here, so a test that
    // depends on it looks at Document().Built or at the record count itself.
    TfrmMain& BuiltWindow(const QByteArray& script = MillimetreDeck) {
        TfrmMain& window = StartWindow();
        window.ScriptFiles().OpenScriptFile(WriteScript("panel.tvm", script));
        window.actValidateExecute();
        window.actBuildExecute();
        TCardImageView* image = window.CardPanel().CardImageView();
        // The 60 x 90 mm card has the same 2:3 ratio as this view and fills it without margins, so
        // one pixel is 0.3 mm. The click positions in the tests count on this: pixel (100, 150) is
        // 30 mm across and 45 mm down.
        image->setFixedSize(200, 300);
        return window;
    }
    // Reads the card number as the user sees it, from the caption of the button, so a move that
    // reaches the store but not the panel fails the test.
    QString Number(TfrmMain& window) const { return window.findChild<QPushButton*>("dbtNum")->text(); }
};

TEST_F(CardPanelTest, TheBuiltCardAndItsNumberFollowTheMoves) {
    TfrmMain& window = BuiltWindow();
    ASSERT_TRUE(window.CurrentDeck()->Document().Built) << window.LogText().toStdString();
    EXPECT_EQ(Number(window), "1");
    EXPECT_FALSE(window.CardPanel().CardImageView()->Image().isNull());
    EXPECT_FALSE(window.Action("actMovePrior")->isEnabled());
    window.Action("actMoveLast")->trigger();
    EXPECT_EQ(Number(window), "10");
    EXPECT_FALSE(window.Action("actMoveNext")->isEnabled());
    window.CardPanel().CardImageView()->setFocus();
    QTest::keyClick(window.CardPanel().CardImageView(), Qt::Key_PageUp);
    EXPECT_EQ(Number(window), "1") << "ten steps back stop at the first card";
    QTest::keyClick(window.CardPanel().CardImageView(), Qt::Key_Right);
    EXPECT_EQ(Number(window), "2");

    // Clicking the number opens the edit field filled with the current number, and leaving the
    // field takes the typed number over and hides it again.
    window.CardPanel().dbtNumClick();
    auto* typed = window.findChild<QLineEdit*>("edtNum");
    ASSERT_FALSE(typed->isHidden());
    EXPECT_EQ(typed->text(), "2");
    // 999 lies far past the ten cards, so the move has to stop at card 10 instead of failing or
    // staying at card 2.
    typed->setText("999");
    window.CardPanel().edtNumExit();
    EXPECT_TRUE(typed->isHidden());
    EXPECT_EQ(Number(window), "10");

    // The preview is on up to here, as the image tested above shows, so this one click switches it
    // off.
    window.findChild<QCheckBox*>("chkPreview")->click();
    EXPECT_TRUE(window.CardPanel().CardImageView()->Image().isNull()) << "unbound from the store";
    EXPECT_EQ(Number(window), "");
}

TEST_F(CardPanelTest, AltClickInTheMiddleOfTheCardInsertsItsPosition) {
    TfrmMain& window = BuiltWindow();
    TScriptEditor* editor = window.CurrentEditor();
    // The script ends with a line break, so its last line is empty. With the caret there, whatever
    // is inserted becomes the end of the whole text, which is what endsWith tests.
    editor->setCursorPosition(editor->lines() - 1, 0);
    QTest::mouseClick(window.CardPanel().CardImageView(), Qt::LeftButton, Qt::AltModifier, QPoint(100, 150));
    EXPECT_TRUE(editor->text().endsWith("30.00,45.00")) << editor->text().toStdString();
    // Shift asks for percentages: 100 of 200 and 150 of 300 pixels are both 50%. The text follows
    // the first position with nothing in between, which shows that an insertion leaves the caret
    // behind itself.
    QTest::mouseClick(window.CardPanel().CardImageView(), Qt::LeftButton, Qt::AltModifier | Qt::ShiftModifier, QPoint(100, 150));
    EXPECT_TRUE(editor->text().endsWith("30.00,45.0050.00%,50.00%"));
}

TEST_F(CardPanelTest, CtrlClickGoesToTheElementsLinesInTurnAndTheHintListsThem) {
    TfrmMain& window = BuiltWindow();
    TScriptEditor* editor = window.CurrentEditor();
    editor->setCursorPosition(0, 0);
    // The rectangle covers 20 to 40 mm across and 30 to 50 mm down. The ellipse is centred at (30,
    // 30) with a radius of 20 mm, so this point lies in both.
    const QPoint insideBoth(100, 150);  // 30 mm across, 45 mm down
    QTest::mouseClick(window.CardPanel().CardImageView(), Qt::LeftButton, Qt::ControlModifier, insideBoth);
    int line = 0;
    int column = 0;
    editor->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 2);
    // The same point again: a repeated click goes on to the next element under it instead of
    // returning to the first.
    QTest::mouseClick(window.CardPanel().CardImageView(), Qt::LeftButton, Qt::ControlModifier, insideBoth);
    editor->getCursorPosition(&line, &column);
    EXPECT_EQ(line, 3);
    window.CardPanel().dbiCardMouseMove(insideBoth, Qt::NoModifier);
    EXPECT_EQ(window.CardPanel().CardHint(), "30.00,45.00\n3) Rectangle\n4) Ellipse");
    // 190 / 200 is 95% and 290 / 300 is 96.67%. At 57 mm across and 87 mm down neither element is
    // hit, so the hint is the position alone.
    window.CardPanel().dbiCardMouseMove(QPoint(190, 290), Qt::ShiftModifier);
    EXPECT_EQ(window.CardPanel().CardHint(), "95.00%,96.67%");
}

TEST_F(CardPanelTest, StoragesAreSwitchedOnceAndSaid) {
    TfrmMain& window = BuiltWindow();
    // Storage 1 is the one in use from the start, so selecting it changes nothing and only says so
    // in the log.
    window.CardPanel().SelectStorage(1);
    EXPECT_TRUE(window.LogText().endsWith(QStringLiteral("Storage n\u00B0 1 already selected.")));
    window.Action("actSelectStorage2")->trigger();
    EXPECT_TRUE(window.LogText().endsWith(QStringLiteral("Selected storage n\u00B0 2.")));
    EXPECT_EQ(window.findChild<QCheckBox*>("chkPreview")->text(), "View 2");
    EXPECT_EQ(window.CurrentDeck()->CardStore().StorageIndex(), 2);
    EXPECT_FALSE(window.Action("actMoveNext")->isEnabled()) << "the second storage holds no cards yet";
}

// The two store buttons under the card save the built cards to the file chosen and load them
// back into an empty storage, where the moves reach every card again.
TEST_F(CardPanelTest, TheStoreButtonsSaveTheCardsAndLoadThemBack) {
    TfrmMain& window = BuiltWindow();
    // The reference stays good through the change of storage: the same object serves both, and its
    // record count follows the selected one.
    TDMData& store = window.CurrentDeck()->CardStore();
    ASSERT_EQ(store.GetRecordCount(), 10);
    // The fixture's dialogs answer with this name for the save and again for the load, which makes
    // two dialogs in all.
    Dialogs.Choice = Folder.filePath(QStringLiteral("cards.tvs"));
    window.findChild<QToolButton*>("btnStoreSave")->click();
    ASSERT_TRUE(QFile::exists(Dialogs.Choice)) << window.LogText().toStdString();
    // The second storage is empty, so the ten records counted after the load can only come from
    // the file.
    window.CardPanel().SelectStorage(2);
    ASSERT_EQ(store.GetRecordCount(), 0);
    window.findChild<QToolButton*>("btnStoreLoad")->click();
    EXPECT_EQ(store.StorageIndex(), 2);
    EXPECT_EQ(store.GetRecordCount(), 10) << window.LogText().toStdString();
    window.Action("actMoveLast")->trigger();
    EXPECT_EQ(Number(window), "10");
    EXPECT_EQ(Dialogs.Shown, 2);
}

TEST_F(CardPanelTest, TheEditToggleIsReleasedWithTheReasonWhenNoWindowCanShow) {
    TfrmMain& window = BuiltWindow();
    auto* toggle = window.findChild<QToolButton*>("btnDirectEdit");
    // The click checks the button first. As the script names no link file, the panel has to
    // uncheck it again and give the reason in the log.
    toggle->click();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(window.LogText().endsWith("No link file in current script"));
}

TEST_F(CardPanelTest, TheCompToggleShowsEveryDeckInTheComparisonAndClosingItReleasesTheToggle) {
    TfrmMain& window = BuiltWindow();
    auto* toggle = window.findChild<QToolButton*>("btnDeckComp");
    toggle->click();
    // Looked up by type, and only after the click has brought the comparison up.
    auto* comparison = window.findChild<TfrmDeckCompare*>();
    ASSERT_NE(comparison, nullptr);
    EXPECT_TRUE(comparison->isVisible());
    ASSERT_EQ(comparison->ColumnCount(), 1);
    // The height follows from the column width and the card's ratio: 200 * 90 / 60 = 300.
    EXPECT_EQ(comparison->Column(0).ImageHeight(), 300) << "a 60 x 90 card in a 200 wide column";
    comparison->close();
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(comparison->ColumnCount(), 0);
}

TEST_F(CardPanelTest, MiddleClickEmptiesTheCardTableAndGivesANewEmptyCanvas) {
    TfrmMain& window = BuiltWindow();
    TWorkBitmaps& work = window.CurrentDeck()->CardState().Work;
    ASSERT_FALSE(work.Bitmap(TARGET_CANVAS).isNull()) << "the build made the canvas";
    // Marks the old canvas, so that finding the default font afterwards proves the canvas was
    // replaced and not merely cleared of its picture.
    work.Font(TARGET_CANVAS).Name = "Serif";
    QTest::mouseClick(window.CardPanel().CardImageView(), Qt::MiddleButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_TRUE(window.CardPanel().CardImageView()->Image().isNull());
    EXPECT_TRUE(work.Bitmap(TARGET_CANVAS).isNull());
    EXPECT_EQ(work.Font(TARGET_CANVAS).Name, TCanvasFont().Name) << "a new canvas has the default font";
    EXPECT_FALSE(work.Bitmap(TARGET_CARD).isNull()) << "only the canvas is replaced";
    for (const char* action : {"actMoveFirst", "actMovePrior", "actMoveNext", "actMoveLast"})
        EXPECT_FALSE(window.Action(action)->isEnabled()) << action;
}

TEST_F(CardPanelTest, TheZipMetersFollowTheArchiveAndTheFile) {
    TfrmMain& window = StartWindow();
    auto* archiveMeter = window.findChild<QProgressBar*>("metZip1");
    auto* fileMeter = window.findChild<QProgressBar*>("metZip2");
    ASSERT_NE(archiveMeter, nullptr);
    ASSERT_NE(fileMeter, nullptr);
    std::vector<int> archiveSteps;
    std::vector<int> fileSteps;
    // valueChanged comes only when the value differs from the last one, so each list holds the
    // steps without repeats.
    QObject::connect(archiveMeter, &QProgressBar::valueChanged, [&](int value) { archiveSteps.push_back(value); });
    QObject::connect(fileMeter, &QProgressBar::valueChanged, [&](int value) { fileSteps.push_back(value); });
    QByteArray noise(400000, Qt::Uninitialized);
    // Fills every byte, as the array starts uninitialized. The values run 0, 138, 25, 163 and so
    // on, which gives the zip varied data that is the same in each run.
    for (qsizetype index = 0; index < noise.size(); ++index) noise[index] = char((index * 7919) % 251);
    const QString store = WriteScript("cards.dat", noise);
    const QString zipName = Folder.filePath("cards.zip");
    ASSERT_TRUE(window.Module().ZipFile(store, zipName));
    ASSERT_FALSE(archiveSteps.empty());
    EXPECT_EQ(archiveSteps.back(), 100);
    EXPECT_EQ(fileSteps.back(), 100);
    EXPECT_TRUE(archiveMeter->isHidden()) << "hidden once the zip is written";

    // Forgets the steps of zipping, so that what follows belongs to unzipping alone.
    archiveSteps.clear();
    // With the original gone, the bytes compared below must have come out of the archive.
    ASSERT_TRUE(QFile::remove(store));
    ASSERT_TRUE(window.Module().UnzipFile(store, zipName));
    EXPECT_EQ(testing::ReadAll(store), noise);
    ASSERT_FALSE(archiveSteps.empty());
    // The meter was left at 100 by the zip, so a reset to 0 is a change and is reported as the
    // first step.
    EXPECT_EQ(archiveSteps.front(), 0) << "each job starts the meters from nothing";
    EXPECT_TRUE(std::any_of(archiveSteps.begin(), archiveSteps.end(), [](int value) { return value > 0 && value < 100; }))
        << "the meter moves while the file comes out";
    EXPECT_EQ(archiveSteps.back(), 100);
    EXPECT_TRUE(fileMeter->isHidden());
}

}  // namespace
}  // namespace tavomir
