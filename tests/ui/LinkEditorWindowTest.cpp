// The linked-data editors on the offscreen platform: the row, column, save and RTF actions of the
// CSV editor, the workbook editor's writes, the two dialogs, and the main window's menu of linked
// files with one editor per file and deck.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QListWidget>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "deck/TDeck.h"
#include "platform/PrivateTempFolder.h"
#include "platform/WorkbookFiles.h"
#include "support/FileSizeLimit.h"
#include "ui/LinkEditorFixture.h"
#include "ui/LinkMenuEntries.h"
#include "ui/MainWindowFixture.h"
#include "ui/TLinkEditors.h"
#include "ui/TLinkGridView.h"
#include "ui/TfrmEditADO.h"
#include "ui/TfrmEditLink.h"
#include "ui/TfrmEditLinkAdd.h"
#include "ui/TfrmEditLinkDel.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

constexpr char Planets[] = "Name,count\r\nAlpha,1\r\nBeta,2\r\nGamma,3\r\n";

class CsvEditorTest : public LinkEditorTest {
protected:
    TfrmEditLink& OpenEditor(const QByteArray& bytes = Planets, const QStringList& givenFields = {},
                             const QString& name = QStringLiteral("cards.csv")) {
        FileName = AddFile(name, bytes);
        Editor = std::make_unique<TfrmEditLink>(Host);
        Editor->SetPrompts(RecordingPrompts());
        for (const QString& name : givenFields) Editor->AddFieldName(name);
        EXPECT_TRUE(Editor->LoadFile(FileName));
        Editor->SetModified(false);
        Host.Calls.clear();
        return *Editor;
    }
    TLinkGridView& Grid() { return *Editor->findChild<TLinkGridView*>(QStringLiteral("grClient")); }
    void Trigger(const char* action) { Editor->Action(QString::fromLatin1(action))->trigger(); }

    QString FileName;
    std::unique_ptr<TfrmEditLink> Editor;
};

// "Disable row" writes the ";" at once; "Enable only curr." leaves one row on; the range action
// names the current record's card.
TEST_F(CsvEditorTest, RowSwitchesAreSavedAtOnce) {
    TfrmEditLink& editor = OpenEditor();
    editor.SelectCell(1, 0);
    Trigger("actRowDisable");
    EXPECT_EQ(FileBytes(FileName), QByteArray("Name,count\r\nAlpha,1\r\n;Beta,2\r\nGamma,3\r\n"));
    EXPECT_FALSE(editor.Modified());
    EXPECT_TRUE(Host.Calls.contains(QStringLiteral("Modified")));
    editor.SelectCell(2, 1);
    Trigger("actCurrEnable");
    EXPECT_EQ(FileBytes(FileName), QByteArray("Name,count\r\n;Alpha,1\r\n;Beta,2\r\nGamma,3\r\n"));
    Trigger("actAllEnable");
    EXPECT_EQ(FileBytes(FileName), QByteArray(Planets));
    EXPECT_EQ(editor.Action(QStringLiteral("actRangeCard"))->text(), QStringLiteral("Set range 3"));
    Trigger("actRangeCard");
    EXPECT_EQ(Host.Calls.last(), QStringLiteral("Range 3"));
}

// A title click sorts, a second one turns the order round; a save writes the order shown. A row
// switched while sorted is found again in the file's order.
TEST_F(CsvEditorTest, ASortedGridSavesSorted) {
    TfrmEditLink& editor = OpenEditor("Name,count\nbeta,2\nAlpha,3\ngamma,1\n");
    QHeaderView& header = *Grid().horizontalHeader();
    const auto clickTitle = [&](int section) { emit header.sectionClicked(section); };
    clickTitle(1);
    EXPECT_TRUE(editor.Modified());
    ASSERT_TRUE(editor.actSaveExecute());
    EXPECT_EQ(FileBytes(FileName), QByteArray("Name,count\ngamma,1\nbeta,2\nAlpha,3\n"));
    clickTitle(1);
    ASSERT_TRUE(editor.actSaveExecute());
    EXPECT_EQ(FileBytes(FileName), QByteArray("Name,count\nAlpha,3\nbeta,2\ngamma,1\n"));
    editor.SelectCell(0, 0);  // Alpha
    Trigger("actRowDisable");
    EXPECT_EQ(FileBytes(FileName), QByteArray("Name,count\nbeta,2\n;Alpha,3\ngamma,1\n"));
}

// Typing into a cell of a linked text file: a comma is saved as its code; the field names of the
// LINK line keep the file without a header.
TEST_F(CsvEditorTest, TypedCommasAreSavedAsCodesAndGivenNamesWriteNoHeader) {
    TfrmEditLink& editor = OpenEditor("Alpha,1\nBeta,2\n", {"Name", "count"}, QStringLiteral("cards.txt"));
    ASSERT_EQ(editor.Table().RecordCount(), 2);
    QAbstractItemModel& model = *Grid().model();
    ASSERT_TRUE(model.setData(model.index(1, 0), QStringLiteral("Beta, the second")));
    EXPECT_TRUE(editor.Modified());
    ASSERT_TRUE(editor.actSaveExecute());
    EXPECT_EQ(FileBytes(FileName), QByteArray("Alpha,1\nBeta\\44\\ the second,2\n"));
    EXPECT_FALSE(editor.Modified());
}

// A CSV file keeps the quoting a spreadsheet reads: a saved file gives the fields it was read
// with, and a typed comma or quote is quoted rather than coded.
TEST_F(CsvEditorTest, ACsvFileIsSavedWithStandardQuoting) {
    const QByteArray creatures = "Name,Text\r\n"
                                 "Badger,\"Digs a burrow, then waits.\"\r\n"
                                 "Heron,\"Says \"\"hush\"\".\"\r\n"
                                 "Owl,\"Sees\nat night\"\r\n";
    TfrmEditLink& editor = OpenEditor(creatures);
    ASSERT_EQ(editor.Table().RecordCount(), 3);
    // The grid shows the cells as the file holds them, separators and quotes included.
    const QAbstractItemModel& shown = *Grid().model();
    EXPECT_EQ(shown.index(0, 1).data().toString(), QStringLiteral("Digs a burrow, then waits."));
    EXPECT_EQ(shown.index(1, 1).data(Qt::EditRole).toString(), QStringLiteral("Says \"hush\"."));
    editor.SetModified(true);
    ASSERT_TRUE(editor.actSaveExecute());
    EXPECT_EQ(FileBytes(FileName), creatures);

    QAbstractItemModel& model = *Grid().model();
    ASSERT_TRUE(model.setData(model.index(1, 0), QStringLiteral("Heron, \"grey\"")));
    ASSERT_TRUE(editor.actSaveExecute());
    EXPECT_EQ(FileBytes(FileName), QByteArray("Name,Text\r\n"
                                              "Badger,\"Digs a burrow, then waits.\"\r\n"
                                              "\"Heron, \"\"grey\"\"\",\"Says \"\"hush\"\".\"\r\n"
                                              "Owl,\"Sees\nat night\"\r\n"));
}

// The columns change through "griddata.txt" in the run's private temporary folder.
TEST_F(CsvEditorTest, ColumnsAreAddedRenamedAndDeleted) {
    TfrmEditLink& editor = OpenEditor("Name,size\nAlpha,1\nBeta,2\n");
    NextColumn = TColumnParameters{QStringLiteral("Size"), 4};
    Trigger("actColumnInsert");
    EXPECT_EQ(editor.Table().FieldNames(), QStringList({"Name", "size", "Size1"}));
    EXPECT_TRUE(editor.Modified());
    EXPECT_TRUE(QFileInfo::exists(PrivateTempFolder() + QStringLiteral("griddata.txt")));
    // Nothing reaches the linked file before Save.
    EXPECT_EQ(FileBytes(FileName), QByteArray("Name,size\nAlpha,1\nBeta,2\n"));

    ChosenColumn = QStringLiteral("size");
    TypedText = QStringLiteral("Cost");
    Trigger("actColumnRename");
    EXPECT_EQ(Questions.last(), QStringLiteral("Rename column/Column name/size"));
    ChosenColumn = QStringLiteral("Name");
    Trigger("actColumnDelete");
    EXPECT_TRUE(Questions.last().startsWith(QStringLiteral("Delete column:Name,Cost,Size1")));
    ASSERT_TRUE(editor.actSaveExecute());
    EXPECT_EQ(FileBytes(FileName), QByteArray("Cost,Size1\n1,\n2,\n"));

    // Cancelled dialogs change nothing.
    NextColumn.reset();
    ChosenColumn.reset();
    Trigger("actColumnInsert");
    Trigger("actColumnDelete");
    EXPECT_EQ(editor.Table().FieldNames(), QStringList({"Cost", "Size1"}));
}

// A failed write (a full disk) says "not saved" with the reason and leaves the old file; the edits
// stay unsaved.
TEST_F(CsvEditorTest, AFailedSaveKeepsTheOldFile) {
    TfrmEditLink& editor = OpenEditor();
    editor.SelectCell(0, 0);
    {
        testing::TFileSizeLimit fullDisk(16);
        ASSERT_TRUE(fullDisk.IsSet());
        editor.Action(QStringLiteral("actRowDisable"))->trigger();
    }
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages.first().startsWith(QStringLiteral("cards.csv not saved: "))) << Messages.first().toStdString();
    EXPECT_EQ(FileBytes(FileName), QByteArray(Planets));
    EXPECT_TRUE(editor.Modified());
    ASSERT_TRUE(editor.actSaveExecute());
    EXPECT_EQ(FileBytes(FileName), QByteArray("Name,count\r\n;Alpha,1\r\nBeta,2\r\nGamma,3\r\n"));
}

TEST_F(CsvEditorTest, DeletingARecordAsksFirst) {
    TfrmEditLink& editor = OpenEditor();
    editor.SelectCell(0, 0);
    AnswerYes = false;
    Trigger("actRowDelete");
    EXPECT_EQ(editor.Table().RecordCount(), 3);
    AnswerYes = true;
    Trigger("actRowDelete");
    EXPECT_EQ(Questions, QStringList({"Delete record?", "Delete record?"}));
    EXPECT_EQ(editor.Table().RecordCount(), 2);
    Trigger("actRowInsert");
    EXPECT_EQ(editor.Table().RecordCount(), 3);
    ASSERT_TRUE(editor.actSaveExecute());
    EXPECT_EQ(FileBytes(FileName), QByteArray("Name,count\r\n,\r\nBeta,2\r\nGamma,3\r\n"));
}

// Enter in the grid runs the automatic build when "Auto build" is checked; a double click runs it
// whatever the box says.
TEST_F(CsvEditorTest, TheAutomaticBuildValidatesSetsTheRangeAndBuilds) {
    TfrmEditLink& editor = OpenEditor();
    editor.SelectCell(1, 0);
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_FALSE(Host.Calls.contains(QStringLiteral("Build")));
    editor.findChild<QCheckBox*>(QStringLiteral("chkAutoBuild"))->setChecked(true);
    Host.Calls.clear();
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_EQ(Host.Calls, QStringList({"Modified", "Validate", "Range 2", "Build"}));
    editor.findChild<QCheckBox*>(QStringLiteral("chkAutoBuild"))->setChecked(false);
    Host.Calls.clear();
    editor.grClientDblClick();
    EXPECT_EQ(Host.Calls, QStringList({"Validate", "Range 2", "Build"}));
}

// The RTF editor is a program run on "temp.rtf" of the private temporary folder, given as one
// argument; what it leaves becomes the cell, without line breaks.
TEST_F(CsvEditorTest, TheRtfEditorEditsTheCurrentCell) {
    TfrmEditLink& editor = OpenEditor();
    editor.SelectCell(0, 0);
    Trigger("actEditorRTF");
    EXPECT_EQ(Messages, QStringList({"Editor RTF not found </no/such/editor>"}));

    Host.EditorPath = AddFile(QStringLiteral("editor.sh"),
                              "#!/bin/sh\ncat \"$1\" > \"$1.seen\"\nprintf '{\\\\rtf1\\r\\n{\\\\b Alpha}}\\r\\n' > \"$1\"\n");
    ASSERT_TRUE(QFile::setPermissions(Host.EditorPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    Trigger("actEditorRTF");
    const QString rtfFile = PrivateTempFolder() + QStringLiteral("temp.rtf");
    EXPECT_EQ(FileBytes(rtfFile + QStringLiteral(".seen")), QByteArray("{\\rtf1{Alpha}}"));
    EXPECT_EQ(editor.Table().Value(0, 0), QStringLiteral("{\\rtf1{\\b Alpha}}"));
    EXPECT_EQ(editor.findChild<QPlainTextEdit*>(QStringLiteral("dbmEdit"))->toPlainText(), QStringLiteral("{\\rtf1{\\b Alpha}}"));
    EXPECT_TRUE(editor.Modified());
}

TEST_F(CsvEditorTest, TheMemoShowsAndEditsTheCurrentCell) {
    TfrmEditLink& editor = OpenEditor();
    auto* memo = editor.findChild<QPlainTextEdit*>(QStringLiteral("dbmEdit"));
    editor.SelectCell(2, 1);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("3"));
    memo->setPlainText(QStringLiteral("30"));
    editor.SelectCell(0, 1);
    EXPECT_EQ(editor.Table().Value(2, 1), QStringLiteral("30"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("1"));
    Trigger("actEditor");
    EXPECT_EQ(editor.Action(QStringLiteral("actEditor"))->text(), QStringLiteral("Show editor"));
    EXPECT_TRUE(memo->isHidden());
}

// Section "formedit" keeps the memo's visibility and "Auto build" from one window to the next.
TEST_F(CsvEditorTest, TheWindowSettingsAreKept) {
    {
        TfrmEditLink& editor = OpenEditor();
        EXPECT_FALSE(editor.findChild<QCheckBox*>(QStringLiteral("chkAutoBuild"))->isChecked());
        EXPECT_EQ(editor.size(), QSize(800, 600));
        editor.findChild<QCheckBox*>(QStringLiteral("chkAutoBuild"))->setChecked(true);
        Trigger("actEditor");
        Editor.reset();
    }
    TfrmEditLink& reopened = OpenEditor();
    EXPECT_TRUE(reopened.findChild<QCheckBox*>(QStringLiteral("chkAutoBuild"))->isChecked());
    EXPECT_EQ(reopened.Action(QStringLiteral("actEditor"))->text(), QStringLiteral("Show editor"));
}

class WorkbookEditorTest : public LinkEditorTest {};

// Edits reach the workbook at once; a workbook that cannot be opened gives an empty grid and no
// message.
TEST_F(WorkbookEditorTest, EditsAreWrittenIntoTheWorkbook) {
    TWorkbook workbook;
    TWorksheet sheet;
    sheet.Name = QStringLiteral("Cards");
    for (const auto& [row, text] : std::initializer_list<std::pair<int, const char*>>{{0, "Name"}, {1, "Alpha"}, {2, "Beta"}}) {
        TWorkbookCell cell;
        cell.Kind = TCellKind::Text;
        cell.Text = QString::fromLatin1(text);
        sheet.SetCell(row, 0, cell);
    }
    workbook.Sheets.append(sheet);
    const QString fileName = Folder.filePath(QStringLiteral("cards.xlsx"));
    ASSERT_TRUE(WriteWorkbookFile(fileName, workbook));

    TfrmEditADO editor(Host);
    editor.SetPrompts(RecordingPrompts());
    ASSERT_TRUE(editor.OpenSheet(fileName, {}));
    editor.SelectCell(1, 0);
    editor.Action(QStringLiteral("actRowDisable"))->trigger();
    const TResult<TWorkbook> reread = ReadWorkbookFile(fileName);
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread.Value().Sheets.first().Cell(2, 0)->Text, QStringLiteral(";Beta"));
    EXPECT_TRUE(Messages.isEmpty());

    const QString broken = AddFile(QStringLiteral("broken.xlsx"), "not a workbook");
    TfrmEditADO empty(Host);
    empty.SetPrompts(RecordingPrompts());
    EXPECT_FALSE(empty.OpenSheet(broken, {}));
    EXPECT_EQ(empty.findChild<TLinkGridView*>(QStringLiteral("grClient"))->model()->rowCount(), 0);
    EXPECT_TRUE(Messages.isEmpty());
}

TEST(LinkEditorDialogs, RefusalsKeepTheDialogsOpen) {
    QStringList messages;
    TfrmEditLinkAdd add;
    EXPECT_EQ(add.windowTitle(), QStringLiteral("Column parameters"));
    add.SetMessenger([&](const QString& text) { messages.append(text); });
    auto* confirm = add.findChild<QPushButton*>(QStringLiteral("btnConfirm"));
    auto* name = add.findChild<QLineEdit*>(QStringLiteral("edName"));
    auto* size = add.findChild<QSpinBox*>(QStringLiteral("edSize"));
    confirm->click();
    name->setText(QStringLiteral("Two words"));
    confirm->click();
    name->setText(QStringLiteral("Size"));
    size->setValue(0);
    confirm->click();
    EXPECT_EQ(messages, QStringList({"The name is empty", "There is a space in the name", "The size is zero"}));
    EXPECT_EQ(add.result(), 0);
    size->setValue(12);
    confirm->click();
    EXPECT_EQ(add.result(), int(QDialog::Accepted));
    EXPECT_EQ(add.ColumnSize(), 12);

    messages.clear();
    TfrmEditLinkDel choose;
    choose.SetMessenger([&](const QString& text) { messages.append(text); });
    choose.SetColumns({"Name", "Cost", "Name"});
    auto* list = choose.findChild<QListWidget*>(QStringLiteral("lbColumns"));
    EXPECT_EQ(list->count(), 2);
    choose.findChild<QPushButton*>(QStringLiteral("btnConfirm"))->click();
    EXPECT_EQ(messages, QStringList({"You must choose a column"}));
    emit list->itemDoubleClicked(list->item(1));  // no current item yet: still refused
    list->setCurrentRow(1);
    emit list->itemDoubleClicked(list->item(1));
    EXPECT_EQ(choose.result(), int(QDialog::Accepted));
    EXPECT_EQ(choose.ChosenColumn(), QStringLiteral("Cost"));
}

TEST(LinkMenu, TheScriptsLinkedFilesWithTheirSeparatorsAndFieldNames) {
    const QStringList script = {"LINK=cards.csv",       "' LINK=comment.csv",     "LINKSEP=;",
                                "LINK=data.txt,Name,count", "LINK=book.xlsx!Cards", "LINK=[file]",
                                "LINK=cards.csv",        "LINK=1AbC_key-9"};
    const QList<TLinkMenuEntry> entries =
        LinkMenuEntries(script, [](const QString& line) { return line.startsWith(u'\''); });
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0].Caption, QStringLiteral("cards.csv"));
    EXPECT_EQ(entries[0].Hint, QStringLiteral("\",\""));
    EXPECT_EQ(entries[1].Hint, QStringLiteral(";,Name,count"));
    EXPECT_EQ(entries[2].Kind, TLinkMenuEntry::Workbook);
    EXPECT_EQ(entries[2].SheetName, QStringLiteral("Cards"));
    EXPECT_EQ(entries[3].Kind, TLinkMenuEntry::SheetKey);

    EXPECT_EQ(LinkEditorSetupOfHint(entries[0].Hint).Separator, u',');
    const TLinkEditorSetup given = LinkEditorSetupOfHint(entries[1].Hint);
    EXPECT_EQ(given.Separator, u';');
    EXPECT_EQ(given.FieldNames, QStringList({"Name", "count"}));
}

using LinkEditorMainWindowTest = MainWindowTest;

// One editor per file and deck, opened from the "Links" menu; "Disable row" in it makes the next
// validation one card shorter.
TEST_F(LinkEditorMainWindowTest, TheLinksMenuOpensOneEditorPerFile) {
    testing::WriteFile(Folder.filePath("cards.csv"), Planets);
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("linked.tvm", "LINK=cards.csv\nCARDSIZE=2,2\nTEXT=1-{(Name)},[Name],0,0,2,2\n"));
    TDeck& deck = *window.CurrentDeck();
    window.actValidateExecute();
    ASSERT_TRUE(deck.Document().Valid) << window.LogText().toStdString();
    EXPECT_EQ(deck.Cards().CardCount, 3);

    window.Action(QStringLiteral("actLinks"))->trigger();
    auto* menu = window.findChild<QMenu*>(QStringLiteral("popLinks"));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("cards.csv"));
    menu->actions().first()->trigger();
    menu->close();
    TLinkEditorWindow* editor = window.LinkEditors().Find(deck, Folder.filePath("cards.csv"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->Modified());
    editor->close();
    window.OpenLinkedFile(TLinkMenuEntry{TLinkMenuEntry::TextFile, QStringLiteral("cards.csv"), {}, QStringLiteral("\",\"")});
    EXPECT_EQ(window.LinkEditors().Find(deck, Folder.filePath("cards.csv")), editor);
    EXPECT_TRUE(editor->isVisible());

    editor->SelectCell(0, 0);
    editor->Action(QStringLiteral("actRowDisable"))->trigger();
    window.actValidateExecute();
    ASSERT_TRUE(deck.Document().Valid) << window.LogText().toStdString();
    EXPECT_EQ(deck.Cards().CardCount, 2);
}

}  // namespace
}  // namespace tavomir
