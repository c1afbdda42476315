// A user's way through a linked CSV file: the script's "Links" button on the left bar, the file's
// item in its menu, a cell of the editor's grid typed over and Enter, then Save. The file on disk
// reads the same in a spreadsheet: fields that hold a comma stand in quotes.
#include <QApplication>
#include <QFile>
#include <QToolButton>

#include "support/TestFiles.h"
#include "ui/JourneyFixture.h"
#include "ui/TLinkEditorWindow.h"
#include "ui/TLinkEditors.h"
#include "ui/TLinkGridView.h"

namespace tavomir {
namespace {

using LinkedCsvJourneyTest = JourneyTest;

TEST_F(LinkedCsvJourneyTest, ACellTypedOverIsSavedWithStandardQuoting) {
    const QString csv = testing::WriteFile(Folder.filePath("creatures.csv"), "Name,Text\r\n"
                                                                           "Badger,\"Digs a burrow, then waits.\"\r\n"
                                                                           "Heron,Waits.\r\n");
    const QString script = WriteScript("linked.tvm", "LINK=creatures.csv\nCARDSIZE=6,9\nTEXT=1-{(Name)},[Text],0,0,6,9\n");
    TfrmMain& window = StartWithScript(script);
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    EXPECT_EQ(window.CurrentDeck()->Cards().CardCount, 2);

    ASSERT_NO_FATAL_FAILURE(Click<QAbstractButton>(window, "btnLink"));
    ASSERT_NO_FATAL_FAILURE(ClickMenuItem(window.findChild<QMenu*>(QStringLiteral("popLinks")), QStringLiteral("creatures.csv")));
    TLinkEditorWindow* editor = window.LinkEditors().Find(*window.CurrentDeck(), csv);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->isVisible(); }, 3000));
    ASSERT_TRUE(WaitUntilExposed(*editor));
    editor->activateWindow();
    Settle(200);

    // Heron's text: a click on the cell, F2 to edit it, the old text selected and typed over, Enter.
    auto* grid = editor->findChild<TLinkGridView*>(QStringLiteral("grClient"));
    ASSERT_NE(grid, nullptr);
    const QModelIndex cell = grid->model()->index(1, 1);
    ASSERT_EQ(cell.data().toString(), QStringLiteral("Waits."));
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    ASSERT_EQ(grid->currentIndex(), cell);
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* cellEditor = QApplication::focusWidget();
    ASSERT_NE(cellEditor, nullptr);
    ASSERT_NE(cellEditor, grid);
    QTest::keyClick(cellEditor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cellEditor, QStringLiteral("Stands, then strikes."));
    QTest::keyClick(cellEditor, Qt::Key_Return);
    // The grid takes the edit once the key has been handled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cell.data().toString() == QStringLiteral("Stands, then strikes."); }, 2000))
        << cell.data().toString().toStdString();
    ASSERT_NO_FATAL_FAILURE(Click<QToolButton>(*editor, "btnSave"));

    EXPECT_EQ(testing::ReadAll(csv), QByteArray("Name,Text\r\n"
                                                "Badger,\"Digs a burrow, then waits.\"\r\n"
                                                "Heron,\"Stands, then strikes.\"\r\n"));
    editor->close();
}

}  // namespace
}  // namespace tavomir
