// The linked-record window on the offscreen platform: the row of the current card in its edits,
// changes written back into the workbook, cards added and deleted, Ctrl and the wheel on numbers,
// and the main window's "Edit" toggle showing it.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "platform/WorkbookFiles.h"
#include "ui/MainWindowFixture.h"
#include "ui/RecordingQuestions.h"
#include "ui/TfrmDirect.h"
#include "ui/TCardPanel.h"
#include "ui/TMainDirectEditHost.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

// Edits made in the linked-record window are checked on both sides: in the workbook file, read
// again after each change, and in this host, which counts the calls the window makes back to its
// owner. The fixture writes a small workbook, opens the window on it and supplies scripted answers
// to its questions. Tests then choose a card by number, work the edits and buttons, and compare
// the rows in the file. The last test does without this host and lets the real main window drive
// the edit window.
class TRecordingDirectHost : public IDirectEditHost {
public:
    // While true, a change is written to the file and followed by a refresh at once; while false,
    // it waits for SaveIfModified, which asks for a card build instead.
    bool AutoBuild = true;
    int Refreshes = 0;
    int CardBuilds = 0;
    int Closed = 0;
    // Empty unless a test sets it; a picture chosen from this folder is entered by its bare name.
    QString WorkFolder;

    bool IsAutoBuild() const override { return AutoBuild; }
    void RefreshAfterDirectEdit() override { ++Refreshes; }
    void BuildCardAfterDirectEdit() override { ++CardBuilds; }
    void DirectEditClosed() override { ++Closed; }
    QString DirectEditWorkFolder() const override { return WorkFolder; }
};

// Text that parses completely as a number becomes a number cell and keeps its text: "3" is stored
// as 3, while "50%" and an empty string stay text.
TWorkbookCell Cell(const QString& text) {
    TWorkbookCell cell;
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    cell.Kind = isNumber ? TCellKind::Number : TCellKind::Text;
    cell.Number = isNumber ? number : 0;
    cell.Text = text;
    return cell;
}

// A workbook whose sheet "Cards" holds the rows, the first the header.
QString WriteBook(const QString& fileName, const QList<QStringList>& rows) {
    TWorkbook workbook;
    TWorksheet& sheet = workbook.Sheets.emplace_back();
    sheet.Name = QStringLiteral("Cards");
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column) sheet.SetCell(row, column, Cell(rows[row][column]));
    EXPECT_TRUE(WriteWorkbookFile(fileName, workbook));
    return fileName;
}

// Every row gets as many texts as the sheet has columns, with an empty string where a cell is
// absent, so rows compare directly with the lists given to WriteBook. An unreadable file gives an
// empty list.
QList<QStringList> RowsInFile(const QString& fileName) {
    QList<QStringList> rows;
    const TResult<TWorkbook> read = ReadWorkbookFile(fileName);
    if (!read) return rows;
    const TWorksheet& sheet = read.Value().Sheets.first();
    for (int row = 0; row < sheet.RowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < sheet.ColumnCount(); ++column)
            texts.append(sheet.Cell(row, column) ? sheet.Cell(row, column)->Text : QString());
        rows.append(texts);
    }
    return rows;
}

// With "count" as the multiplier these rows make 1 + 2 + 3 = 6 cards: card 1 is Alpha, 2 and 3 are
// Beta, 4 to 6 are Gamma. Without a multiplier each row is one card, so card 2 is Beta and card 3
// is Gamma.
const QList<QStringList> CountedRows{
    {"Name", "count", "Text"}, {"Alpha", "1", "first"}, {"Beta", "2", "second"}, {"Gamma", "3", "third"}};

class DirectEditWindowTest : public MainWindowTest {
protected:
    // Writes the book, then makes a window on it; the link and the multiplier are set before
    // LoadLinkFile reads the rows. An empty multiField means one card for each row. The helpers
    // below use Direct, so a test calls this before them.
    TfrmDirect& Opened(const QList<QStringList>& rows, const QString& multiField, const QString& name = "book.xlsx") {
        Book = WriteBook(Folder.filePath(name), rows);
        Module = std::make_unique<TDMBase>();
        Direct = std::make_unique<TfrmDirect>(Host, User, Module.get());
        // The sheet was written as "Cards"; loading has to find it whatever the case.
        Direct->SetLinkFile(Book, QStringLiteral("cards"));
        Direct->SetMultiField(multiField);
        EXPECT_TRUE(Direct->LoadLinkFile());
        return *Direct;
    }
    void Click(const char* button) { QTest::mouseClick(Direct->findChild<QPushButton*>(button), Qt::LeftButton); }
    // Sends the event straight to the target, so the position of the real pointer plays no part. A
    // delta of 120 is one notch away from the user, a negative one turns towards the user.
    void TurnWheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent turn(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                         modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &turn);
    }
    QString Edit(const char* caption) const {
        const QLineEdit* edit = Direct->FieldEdit(QString::fromLatin1(caption));
        return edit == nullptr ? QStringLiteral("<none>") : edit->text();
    }

    TRecordingDirectHost Host;
    TRecordingQuestions User;
    QString Book;
    // Made only for the window alone: the first settings module of a test is the program's.
    std::unique_ptr<TDMBase> Module;
    // Declared last and so destroyed first, while the host, the questions and the settings module
    // it was made with still exist.
    std::unique_ptr<TfrmDirect> Direct;
};

TEST_F(DirectEditWindowTest, WithLinkMultiCardThreeShowsBetaAndAddCardMakesItsCountThree) {
    TfrmDirect& window = Opened(CountedRows, "count");
    EXPECT_EQ(window.windowTitle(), "Edit <book.xlsx> (LINKMULTI=COUNT)");
    EXPECT_EQ(window.FieldEdit("count"), nullptr) << "the multiplier has no edit";
    // Card 3 is Beta's second copy, as Alpha takes card 1 and Beta cards 2 and 3.
    window.SetCardNumber(3);
    EXPECT_EQ(Edit("Name"), "Beta");
    EXPECT_EQ(Edit("Text"), "second");
    Click("btnCardAdd");
    // Index 0 is the header, so Beta is row 2. Its count goes from 2 to 3 and no row is added.
    EXPECT_EQ(RowsInFile(Book)[2], (QStringList{"Beta", "3", "second"}));
    EXPECT_EQ(Host.Refreshes, 1) << "with Auto build the card is built again at once";
}

TEST_F(DirectEditWindowTest, DeleteCardOnTheLastCopyAsksAndRemovesTheRow) {
    TfrmDirect& window = Opened(CountedRows, "count");
    // Alpha has a count of 1, so deleting its card would remove the whole row, which is why the
    // window asks.
    window.SetCardNumber(1);
    User.Answers = {TAnswer::No};
    Click("btnCardDel");
    EXPECT_EQ(RowsInFile(Book).size(), 4) << "No keeps the row";
    User.Answers = {TAnswer::Yes};
    Click("btnCardDel");
    EXPECT_EQ(User.Questions, (QStringList{"Are you sure?", "Are you sure?"}));
    EXPECT_EQ(RowsInFile(Book), (QList<QStringList>{CountedRows[0], CountedRows[2], CountedRows[3]}));
    EXPECT_EQ(Edit("Name"), "Beta") << "card 1 is Beta's now";

    // With Alpha gone, Beta covers cards 1 and 2, so this is its second copy and the deletion
    // lowers the count from 2 to 1.
    window.SetCardNumber(2);
    Click("btnCardDel");
    EXPECT_EQ(User.Questions.size(), 2) << "one copy less needs no question";
    EXPECT_EQ(RowsInFile(Book)[1], (QStringList{"Beta", "1", "second"}));
}

TEST_F(DirectEditWindowTest, DeletingTheLastRowShowsTheCardBefore) {
    TfrmDirect& window = Opened({{"Name"}, {"Alpha"}, {"Beta"}}, {});
    window.SetCardNumber(2);
    User.Answers = {TAnswer::Yes};
    Click("btnCardDel");
    // One row is left, so card 2 no longer exists and the number falls back to 1.
    EXPECT_EQ(window.CardNumber(), 1);
    EXPECT_EQ(Edit("Name"), "Alpha");
    Click("btnCardAdd");
    // Without a multiplier there is no count to raise, so the added card is a copy of the current
    // row.
    EXPECT_EQ(RowsInFile(Book), (QList<QStringList>{{"Name"}, {"Alpha"}, {"Alpha"}}));
}

TEST_F(DirectEditWindowTest, CtrlAndTheWheelStepAPercentageAndOtherwiseScroll) {
    TfrmDirect& window = Opened({{"Name", "Size"}, {"Alpha", "50%"}}, {});
    window.SetCardNumber(1);
    // Low enough that the two fields overflow and the scroll bar gets a range, which the second
    // half of the test needs.
    window.resize(350, 60);
    window.show();
    window.activateWindow();
    // A widget gets the keyboard focus only in an active window, and the wheel acts on the focused
    // edit.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QLineEdit* size = window.FieldEdit("Size");
    size->setFocus();
    ASSERT_TRUE(size->hasFocus());
    TurnWheel(size, 120, Qt::ControlModifier);
    EXPECT_EQ(size->text(), "51%");
    EXPECT_EQ(RowsInFile(Book)[1], (QStringList{"Alpha", "51%"}));
    // Two notches in one event still take a single step, from 51 to 50: the direction counts, not
    // the size of the turn.
    TurnWheel(size, -240, Qt::ControlModifier);
    EXPECT_EQ(size->text(), "50%");

    // The focused edit's text is no number: the window scrolls, wherever the pointer is.
    QScrollBar* bar = window.findChild<QScrollArea*>()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "two fields do not fit a window this low";
    window.FieldEdit("Name")->setFocus();
    // Sent to the "Size" edit while "Name" has the focus, so a step by pointer position would show
    // up as 51%.
    TurnWheel(size, -120, Qt::ControlModifier);
    EXPECT_EQ(window.FieldEdit("Name")->text(), "Alpha");
    EXPECT_EQ(size->text(), "50%");
    EXPECT_GT(bar->value(), 0);
    size->setFocus();
    TurnWheel(size, 120, Qt::NoModifier);
    EXPECT_EQ(size->text(), "50%") << "without Ctrl a number scrolls too";
    // The turn away from the user scrolls back to the top, undoing the scroll before it.
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(DirectEditWindowTest, WithoutAutoBuildChangesWaitUntilTheWindowSavesThem) {
    Host.AutoBuild = false;
    TfrmDirect& window = Opened(CountedRows, {});
    window.SetCardNumber(2);
    window.FieldEdit("Text")->setText("changed");
    EXPECT_TRUE(window.IsModified());
    // The edit is changed but the file still holds the old text, since nothing is written before
    // the save.
    EXPECT_EQ(RowsInFile(Book)[2][2], "second");
    window.SaveIfModified();
    EXPECT_FALSE(window.IsModified());
    EXPECT_EQ(RowsInFile(Book)[2][2], "changed");
    EXPECT_EQ(Host.CardBuilds, 1);
    // Saving this way builds the one card and leaves out the full refresh that goes with Auto
    // build.
    EXPECT_EQ(Host.Refreshes, 0);
}

TEST_F(DirectEditWindowTest, AWriteThatFailsSaysNotSavedAndLeavesTheFile) {
    TfrmDirect& window = Opened(CountedRows, {}, "book.ods");
    // Writing and loading the book work under this name; the window's own write back is what
    // fails, and these bytes show that it leaves nothing half written.
    const QByteArray before = testing::ReadAll(Book);
    window.SetCardNumber(1);
    window.FieldEdit("Name")->setText("Omega");
    // Asserted, since the lines below read the first message.
    ASSERT_EQ(User.Messages.size(), 1);
    EXPECT_TRUE(User.Messages[0].startsWith("Changes not saved: ")) << User.Messages[0].toStdString();
    EXPECT_TRUE(User.Messages[0].contains("book.ods"));
    EXPECT_EQ(testing::ReadAll(Book), before);
    // The change stays pending after the failure, and no refresh shows the deck as if it had been
    // saved.
    EXPECT_TRUE(window.IsModified());
    EXPECT_EQ(Host.Refreshes, 0);
}

TEST_F(DirectEditWindowTest, ACardBeyondTheRowsKeepsTheTextsAndTakesNoChange) {
    TfrmDirect& window = Opened(CountedRows, "count");
    // The last card the counts give, 1 + 2 + 3 = 6, is still Gamma's; card 7 has no row.
    window.SetCardNumber(6);
    EXPECT_EQ(Edit("Name"), "Gamma");
    window.SetCardNumber(7);
    EXPECT_EQ(Edit("Name"), "Gamma");
    // With no row behind card 7, neither this text nor the two clicks may reach the file, and the
    // deletion must not even ask.
    window.FieldEdit("Name")->setText("Delta");
    Click("btnCardAdd");
    Click("btnCardDel");
    EXPECT_EQ(RowsInFile(Book), CountedRows);
    EXPECT_TRUE(User.Questions.isEmpty());
}

TEST_F(DirectEditWindowTest, ADoubleClickPutsAPictureOfTheWorkFolderInWithoutItsFolder) {
    TfrmDirect& window = Opened(CountedRows, {});
    // The window opens its file dialog through the module it was made with, so the scripted
    // dialogs go in there.
    Module->SetDialogs(&Dialogs);
    window.SetCardNumber(1);
    Host.WorkFolder = Folder.path();
    Dialogs.Choice = Folder.filePath("art.png");
    QTest::mouseDClick(window.FieldEdit("Text"), Qt::LeftButton);
    EXPECT_EQ(Edit("Text"), "art.png");
    // Outside the work folder the full path is kept, as the bare name would not lead to the
    // picture.
    Dialogs.Choice = "/elsewhere/art.png";
    QTest::mouseDClick(window.FieldEdit("Text"), Qt::LeftButton);
    EXPECT_EQ(Edit("Text"), "/elsewhere/art.png");
    EXPECT_EQ(RowsInFile(Book)[1][2], "/elsewhere/art.png");
}

TEST_F(DirectEditWindowTest, ClosingRemovesTheEditsAndReleasesTheToggle) {
    TfrmDirect& window = Opened(CountedRows, {});
    window.show();
    window.close();
    EXPECT_EQ(Host.Closed, 1);
    EXPECT_EQ(window.FieldEdit("Name"), nullptr);
    EXPECT_FALSE(window.isVisible());
}

// The "Edit" toggle on a deck built from the workbook shows the current card's row and follows
// the moves to other cards.
TEST_F(DirectEditWindowTest, TheEditToggleShowsTheRowOfTheCurrentCard) {
    WriteBook(Folder.filePath("book.xlsx"), CountedRows);
    TfrmMain& window = StartWindow();
    // Made by hand instead of by Opened, as it needs the main window's own host, questions and
    // settings module.
    TfrmDirect direct(window.DirectEditHost(), window.User(), &window.Module());
    // The toggle shows whatever window the card panel knows, so this comes before the click.
    window.CardPanel().SetDirectEditWindow(&direct);
    // The rectangle is drawn on cards 1 to 6, as many as the counts in the workbook give.
    window.ScriptFiles().OpenScriptFile(WriteScript("linked.tvm", "LINKMULTI=count\nLINK=book.xlsx!Cards\nCARDSIZE=6,9\n"
                                                    "RECTANGLE=\"1-6\", 1, 1, 2, 2, #00FF00\n"));
    window.actValidateExecute();
    window.actBuildExecute();
    ASSERT_TRUE(window.CurrentDeck()->Document().Built) << window.LogText().toStdString();
    window.findChild<QToolButton*>("btnDirectEdit")->click();
    EXPECT_TRUE(direct.isVisible()) << window.LogText().toStdString();
    EXPECT_EQ(direct.windowTitle(), "Edit <book.xlsx> (LINKMULTI=COUNT)");
    EXPECT_EQ(direct.FieldEdit("Name")->text(), "Alpha");
    window.Action("actMoveNext")->trigger();
    window.Action("actMoveNext")->trigger();
    // Two moves from card 1 lead to Beta's second copy, so the number changes twice but the row
    // just once.
    EXPECT_EQ(direct.CardNumber(), 3);
    EXPECT_EQ(direct.FieldEdit("Name")->text(), "Beta");
    // Moves the card store directly, past the main window's actions.
    window.CurrentDeck()->CardStore().LocateCard(6);
    EXPECT_EQ(direct.FieldEdit("Name")->text(), "Gamma") << "a move from elsewhere follows too";
    window.findChild<QToolButton*>("btnDirectEdit")->click();
    EXPECT_FALSE(direct.isVisible());
    // The main window belongs to the fixture and outlives this local window, so the panel has to
    // let go of it first.
    window.CardPanel().SetDirectEditWindow(nullptr);
}

}  // namespace
}  // namespace tavomir
