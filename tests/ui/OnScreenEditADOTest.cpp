// TfrmEditADO on a real X server, read from the screen. Run by CTest in a virtual X server;
// skipped on the offscreen platform.
#include <QGuiApplication>
#include <QScreen>

#include "platform/WorkbookFiles.h"
#include "ui/LinkEditorFixture.h"
#include "ui/ScreenCapture.h"
#include "ui/TLinkGridView.h"
#include "ui/TfrmEditADO.h"

namespace tavomir {
namespace {

using OnScreenEditADO = LinkEditorTest;

// The sheet's rows on the screen as the grid draws them; a workbook that cannot be opened shows
// an empty grid: no text at all.
TEST_F(OnScreenEditADO, TheGridShowsTheRowsOfTheSheet) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TWorkbook workbook;
    TWorksheet sheet;
    sheet.Name = QStringLiteral("Cards");
    for (int row = 0; row <= 12; ++row) {
        TWorkbookCell cell;
        cell.Kind = TCellKind::Text;
        cell.Text = row == 0 ? QStringLiteral("Name") : QStringLiteral("Card%1").arg(row);
        sheet.SetCell(row, 0, cell);
    }
    workbook.Sheets.append(sheet);
    const QString fileName = Folder.filePath(QStringLiteral("cards.xlsx"));
    ASSERT_TRUE(WriteWorkbookFile(fileName, workbook));

    for (const bool readable : {true, false}) {
        SCOPED_TRACE(readable);
        TfrmEditADO editor(Host);
        editor.SetPrompts(RecordingPrompts());
        (void)editor.OpenSheet(readable ? fileName : AddFile(QStringLiteral("broken.xlsx"), "broken"), {});
        editor.resize(800, 600);
        editor.show();
        ASSERT_TRUE(WaitUntilExposed(editor));
        Settle(300);
        auto* grid = editor.findChild<TLinkGridView*>(QStringLiteral("grClient"));
        const QRect area(grid->mapTo(&editor, QPoint(0, 0)), grid->size());
        const QImage shown = Rgb(editor.screen()->grabWindow(editor.winId()).toImage()).copy(area);
        ASSERT_EQ(shown.size(), grid->size());
        EXPECT_LE(DifferingPixels(shown, Rgb(grid->grab().toImage())), 8);
        if (readable) EXPECT_GT(PixelsNear(shown, shown.rect(), Qt::black), 300);
        else EXPECT_LT(PixelsNear(shown, shown.rect(), Qt::black), 20);
        EXPECT_TRUE(Messages.isEmpty());
    }
}

}  // namespace
}  // namespace tavomir
