// Label functions that reach outside the script, in batch mode: PDFPAGES counts the pages of a PDF,
// SAVELABEL writes CSV and workbook files, PDFMODULE records its field, and IMAGECREATE builds card
// 1 of another script in a real child copy of the program, whose picture an IMAGE line draws.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "platform/WorkbookFiles.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::ReadAll;
using testing::RunProgram;
using testing::TRunResult;
using testing::WriteFile;

class BatchImageMakingTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return Folder.filePath(name); }
    TRunResult Run(const QString& script, const QString& action = QStringLiteral("/CREATEPNG")) {
        return RunProgram({script, action, QStringLiteral("/OUTPUT=") + PathOf(QStringLiteral("out")) + u'/',
                           QStringLiteral("/NOINISAVE")},
                          Home.path());
    }
    void MakePdf(const QString& name, int pages) {
        QPdfWriter writer(PathOf(name));
        QPainter painter(&writer);
        for (int page = 1; page < pages; ++page) writer.newPage();
    }

    QTemporaryDir Home;
    QTemporaryDir Folder;
};

TEST_F(BatchImageMakingTest, PdfPagesAndSaveLabelWriteTheirValues) {
    MakePdf(QStringLiteral("three.pdf"), 3);
    const QString script = WriteFile(PathOf(QStringLiteral("pages.tvm")),
                                     "CARDS=1\n"
                                     "[p3]=PDFPAGES(three.pdf)\n"
                                     "[p0]=PDFPAGES(missing.pdf)\n"
                                     "[names]=sword|axe\n"
                                     "[sizes]=1.5|2\n"
                                     "[csv]=SAVELABEL(pages.csv, p3, p0)\n"
                                     "[head]=SAVELABEL(head*.csv, names, sizes)\n"
                                     "[tabs]=SAVELABEL(tabs?.csv, names, sizes)\n"
                                     "[book]=SAVELABEL(book.xlsx, names, sizes)\n"
                                     "[form]=PDFMODULE(out.pdf, three.pdf, 1, 1, 1, 4, 1, text, MIDDLE)\n"
                                     "RECTANGLE=1,0,0,1,1,#FF0000\n");
    const TRunResult result = Run(script, QStringLiteral("/EXEC"));
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_EQ(ReadAll(PathOf(QStringLiteral("pages.csv"))), "3,0\n");
    EXPECT_EQ(ReadAll(PathOf(QStringLiteral("head.csv"))), "names,sizes\nsword,1.5\naxe,2\n");
    EXPECT_EQ(ReadAll(PathOf(QStringLiteral("tabs.csv"))), "sword\t1.5\naxe\t2\n");
    // The alignment is logged with its line; the deck stays valid.
    EXPECT_TRUE(result.Errors.contains(u"10: Invalid alignment <MIDDLE>, only LEFT/CENTER/RIGHT are accepted"))
        << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(u"not available in this version")) << result.Errors.toStdString();

    const TResult<TWorkbook> book = ReadWorkbookFile(PathOf(QStringLiteral("book.xlsx")));
    ASSERT_TRUE(book) << book.Reason().toStdString();
    const TWorksheet* sheet = book.Value().FindSheet(QStringLiteral("SAVELABEL"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Name, "SAVELABEL");
    ASSERT_EQ(sheet->RowCount(), 2);
    EXPECT_EQ(sheet->Cell(0, 0)->Text, "sword");
    EXPECT_EQ(sheet->Cell(1, 0)->Text, "axe");
    ASSERT_TRUE(sheet->Cell(0, 1)->IsNumeric());
    EXPECT_DOUBLE_EQ(sheet->Cell(0, 1)->Number, 1.5);
    EXPECT_DOUBLE_EQ(sheet->Cell(1, 1)->Number, 2);
}

// The child script paints its card in the colour the label [PARAM1] of its command line gives; the parent draws that card over
// the whole of its own. The child's deck has twelve cards, so the child numbers its pictures with
// two digits.
TEST_F(BatchImageMakingTest, ImageCreateDrawsCardOneOfTheChildScript) {
    WriteFile(PathOf(QStringLiteral("child.txt")),
              "CARDS=12\nCARDSIZE=2,2\nDPI=100\nRECTANGLE=1-12,0,0,2,2,[PARAM1]\n");
    const QString script = WriteFile(PathOf(QStringLiteral("parent.tvm")),
                                     "CARDS=1\nCARDSIZE=4,4\nDPI=100\n"
                                     "[pic]=IMAGECREATE(child.txt, #00FF00)\n"
                                     "[again]=IMAGECREATE(child.txt, #00FF00)\n"
                                     "[names]=SAVELABEL(names.csv, pic, again)\n"
                                     "IMAGE=1,[pic],0,0,4,4\n");
    const TRunResult result = Run(script);
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(u"IMAGECREATE")) << result.Errors.toStdString();
    const QImage card = QImage(PathOf(QStringLiteral("out/parent_1.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(card.isNull());
    for (const QPoint point : {QPoint(20, 20), QPoint(80, 80), QPoint(150, 150)})
        EXPECT_EQ(QColor(card.pixel(point)).name(), "#00ff00") << point.x() << "," << point.y();
    // The second call gave the same picture; the build deleted it at its end, and the copies of
    // the child script are gone.
    const QStringList names = QString::fromUtf8(ReadAll(PathOf(QStringLiteral("names.csv")))).trimmed().split(u',');
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(names[0], names[1]);
    EXPECT_TRUE(names[0].endsWith(QStringLiteral("_1.png"))) << names[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(names[0]));
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"child.txt", "names.csv", "parent.tvm"}));
}

}  // namespace
}  // namespace tavomir
