// The linked-record window on a real X server, read from the screen. Run by CTest in a virtual X
// server; skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>

#include "deck/TDMBase.h"
#include "platform/WorkbookFiles.h"
#include "ui/RecordingQuestions.h"
#include "ui/ScreenCapture.h"
#include "ui/TfrmDirect.h"

namespace tavomir {
namespace {

// Stands in for the owner of the window: it reports automatic building as on, yet refreshing,
// building and closing do nothing, so the test depends on the window alone.
class TQuietHost : public IDirectEditHost {
public:
    bool IsAutoBuild() const override { return true; }
    void RefreshAfterDirectEdit() override {}
    void BuildCardAfterDirectEdit() override {}
    void DirectEditClosed() override {}
    QString DirectEditWorkFolder() const override { return {}; }
};

// Reads the pixels back from the screen, not from the widget, so the window must be exposed and
// painted first.
QImage GrabWindow(QWidget& window) { return Rgb(window.screen()->grabWindow(window.winId()).toImage()); }

// The result is relative to the window's top left corner, the same origin as the image from
// GrabWindow, so it can be used to crop that image.
QRect AreaIn(const QWidget& window, const QWidget& widget) { return {widget.mapTo(&window, QPoint(0, 0)), widget.size()}; }

// The counts are stored as text too, so "2" reaches the workbook as a string and not as a number.
TWorkbookCell TextCell(const QString& text) {
    TWorkbookCell cell;
    cell.Kind = TCellKind::Text;
    cell.Text = text;
    return cell;
}

// Card 3 of Alpha (1), Beta (2), Gamma (3) with LINKMULTI=count: the screen shows Beta in the
// Name edit, and the edit of another card's row shows something else.
TEST(OnScreenDirect, TheEditsShowTheRowOfTheCard) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    // Declared before the window, so the folder and its workbook are deleted only after the window
    // is gone.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TWorkbook workbook;
    TWorksheet& sheet = workbook.Sheets.emplace_back();
    sheet.Name = QStringLiteral("Cards");
    const QStringList rows[] = {{"Name", "count"}, {"Alpha", "1"}, {"Beta", "2"}, {"Gamma", "3"}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column) sheet.SetCell(row, column, TextCell(rows[row][column]));
    const QString book = folder.filePath(QStringLiteral("book.xlsx"));
    ASSERT_TRUE(WriteWorkbookFile(book, workbook));

    TDMBase module;
    TQuietHost host;
    TRecordingQuestions user;
    TfrmDirect window(host, user, &module);
    window.SetLinkFile(book, QString());
    window.SetMultiField(QStringLiteral("count"));
    ASSERT_TRUE(window.LoadLinkFile());
    // The counts give Alpha card 1, Beta cards 2 and 3, and Gamma cards 4 to 6, so card 3 is
    // Beta's second copy.
    window.SetCardNumber(3);
    window.resize(350, 250);
    window.ShowWindow();
    ASSERT_TRUE(WaitUntilExposed(window));
    Settle(300);
    QLineEdit* name = window.FieldEdit(QStringLiteral("Name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Beta");
    const QRect nameArea = AreaIn(window, *name);
    const QImage beta = GrabWindow(window).copy(nameArea);
    // A null grab would give a null copy, which fails here.
    ASSERT_EQ(beta.size(), name->size());
    EXPECT_LE(DifferingPixels(beta, Rgb(name->grab().toImage())), 8);
    // An empty edit would also match its own rendering, so the ink is counted as well.
    EXPECT_GT(PixelsNear(beta, beta.rect(), Qt::black), 15) << "the name in dark text";
    const QRect addArea = AreaIn(window, *window.findChild<QPushButton*>(QStringLiteral("btnCardAdd")));
    EXPECT_EQ(addArea.left(), 10);

    // Card 6 is Gamma's last copy; the same area is cropped again for the comparison.
    window.SetCardNumber(6);
    Settle(300);
    EXPECT_GT(DifferingPixels(beta, GrabWindow(window).copy(nameArea)), 15) << "Gamma's name differs from Beta's";
}

}  // namespace
}  // namespace tavomir
