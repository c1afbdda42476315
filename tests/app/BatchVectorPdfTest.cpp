// VECTOR and LOADPDF in batch mode: SVG files painted (with a text replaced) and PDF pages
// rendered onto the cards the program writes, by the internal engines or by the outside programs
// the settings name.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "app/BatchPicturesFixture.h"
#include "support/TestColors.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::TProbe;
using testing::TRunResult;
using namespace testing::colors;

// The pages of a PDF, 2 x 2 cm each, painted by the function with the page's number. The area it
// gets reaches past the page on every side, so that no white sliver is left at the edges.
template <typename Paint>
void WritePdf(const QString& path, int pageCount, Paint paint) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(20, 20), QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 1; page <= pageCount; ++page) {
        if (page > 1) writer.newPage();
        paint(painter, QRect(-4, -4, writer.width() + 8, writer.height() + 8), page);
    }
}

// A stand-in for an outside program: a shell script that copies the picture to the file named
// by the argument that starts with the option, and keeps its arguments one a line.
QString WriteStandIn(const QString& path, const QString& option, const QString& picture, const QString& argumentsFile) {
    const QByteArray script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + argumentsFile.toUtf8() +
                              "\"\nfor argument in \"$@\"; do\n  case \"$argument\" in " + option.toUtf8() +
                              "*) cp \"" + picture.toUtf8() + "\" \"${argument#" + option.toUtf8() +
                              "}\";;\n  esac\ndone\n";
    testing::WriteFile(path, script);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

class BatchVectorPdfTest : public testing::TBatchPicturesTest {
protected:
    TRunResult Run(const QString& name, const QByteArray& script, const QByteArray& settings = "[main]\n") {
        return TBatchPicturesTest::Run(name, script, settings);
    }
};

// Cards of 6 x 6 cm at 254 DPI: 100 pixels a centimetre. The SVG is a blue rectangle twice as wide
// as high, written in lower case: in the 6 cm square it keeps its aspect, from 150 to 450 pixels
// down. Card 2 replaces the blue, written in upper case, by red in a copy; card 3 paints at half
// opacity; card 4 names a PNG; card 5 asks for Inkscape, which the settings do not name.
TEST_F(BatchVectorPdfTest, VectorPaintsTheSvgWithAColourReplacedAndRefusesOtherExtensions) {
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
                           "<rect width=\"20\" height=\"10\" fill=\"#0000ff\"/></svg>";
    testing::WriteFile(Path(QStringLiteral("shape.svg")), svg);
    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(Green);
    ASSERT_TRUE(png.save(Path(QStringLiteral("picture.png"))));
    const TRunResult result = Run(QStringLiteral("vector"),
                                  "CARDS=5\nCARDSIZE=6,6\nDPI=254\n"
                                  "VECTOR=1, shape.svg, 0, 0, 6, 6\n"
                                  "VECTOR=2, shape.svg, 0, 0, 6, 6, 0, 100, I, #0000FF, #FF0000\n"
                                  "VECTOR=3, shape.svg, 0, 0, 6, 6, 0, 50\n"
                                  "VECTOR=4, picture.png, 0, 0, 6, 6\n"
                                  "VECTOR=5, shape.svg, 0, 0, 6, 6, 0, 100, E\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    ExpectProbes(QStringLiteral("vector"), {
                                               {1, {300, 300}, Blue}, {1, {10, 160}, Blue},  {1, {300, 100}, White},
                                               {1, {300, 500}, White}, {2, {300, 300}, Red},  {2, {590, 440}, Red},
                                               {4, {300, 300}, White}, {5, {300, 300}, Blue},
                                           });
    const QRgb half = Card(QStringLiteral("vector"), 3).pixel(300, 300);
    EXPECT_NEAR(qRed(half), 127, 3);
    EXPECT_NEAR(qGreen(half), 127, 3);
    EXPECT_EQ(qBlue(half), 255);
    EXPECT_EQ(testing::ReadAll(Path(QStringLiteral("shape.svg"))), svg);
    const QStringList logged = BuildLog(result);
    EXPECT_TRUE(logged.contains(QStringLiteral("7: Wrong extension <.png> instead of <.svg>"))) << result.Errors.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("8: Inkscape executable path not set in Config, switching to internal engine")))
        << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("not available in this version"))) << result.Errors.toStdString();
}

// With Inkscape named, E draws the PNG it wrote as IMAGE does with P: kept in proportion, centred.
TEST_F(BatchVectorPdfTest, VectorWithEDrawsInkscapesPicture) {
    testing::WriteFile(Path(QStringLiteral("shape.svg")),
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\"/>");
    QImage wide(20, 10, QImage::Format_RGB32);
    wide.fill(Green);
    ASSERT_TRUE(wide.save(Path(QStringLiteral("green.png"))));
    const QString standIn = WriteStandIn(Path(QStringLiteral("inkscape")), QStringLiteral("--export-filename="),
                                         Path(QStringLiteral("green.png")), Path(QStringLiteral("inkscape.txt")));
    const TRunResult result = Run(QStringLiteral("inkscaped"),
                                  "CARDS=1\nCARDSIZE=6,6\nDPI=254\nVECTOR=1, shape.svg, 0, 0, 6, 6, 0, 100, E\n",
                                  "[main]\ninkscape_exe=" + standIn.toUtf8() + "\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("switching to internal engine"))) << result.Errors.toStdString();
    ExpectProbes(QStringLiteral("inkscaped"), {{1, {300, 300}, Green}, {1, {300, 100}, White}, {1, {300, 500}, White}});
    EXPECT_TRUE(testing::ReadAll(Path(QStringLiteral("inkscape.txt"))).contains(Path(QStringLiteral("shape.svg")).toUtf8()));
}

// A PDF of three pages in red, green and blue drawn on cards of 6 x 6 cm at 254 DPI, the page
// chosen by the card's number: card 4 asks for a fourth page, which draws nothing. Card 5 turns
// a page red above and blue below by a quarter, clockwise: red comes to the right. Card 6 names
// a file that is not there and asks for Ghostscript, which the settings do not name.
TEST_F(BatchVectorPdfTest, LoadPdfDrawsThePageOfTheCardNumber) {
    const QRgb colors[] = {Red, Green, Blue};
    WritePdf(Path(QStringLiteral("pages.pdf")), 3,
             [&](QPainter& painter, const QRect& page, int number) { painter.fillRect(page, QColor(colors[number - 1])); });
    WritePdf(Path(QStringLiteral("halves.pdf")), 1, [](QPainter& painter, const QRect& page, int) {
        painter.fillRect(page, QColor(Blue));
        painter.fillRect(QRect(page.left(), page.top(), page.width(), page.height() / 2), QColor(Red));
    });
    const TRunResult result = Run(QStringLiteral("pdf"),
                                  "CARDS=6\nCARDSIZE=6,6\nDPI=254\n"
                                  "LOADPDF=1-4, pages.pdf, 0, 0, 6, 6, {§}, 50\n"
                                  "LOADPDF=5, halves.pdf, 0, 0, 6, 6, 1, 50, 450\n"
                                  "LOADPDF=6, absent{A}.pdf, 0, 0, 6, 6\n"
                                  "LOADPDF=6, pages.pdf, 0, 0, 3, 3, 2, 50, 0, E\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    ExpectProbes(QStringLiteral("pdf"), {
                                            {1, {300, 300}, Red},    {1, {10, 10}, Red},      {1, {590, 590}, Red},
                                            {2, {300, 300}, Green},  {3, {300, 300}, Blue},   {4, {300, 300}, White},
                                            {5, {500, 300}, Red},    {5, {100, 300}, Blue},   {6, {150, 150}, Green},
                                            {6, {450, 450}, White},
                                        });
    const QStringList logged = BuildLog(result);
    EXPECT_TRUE(logged.contains(QStringLiteral("6: Missing PDF file <absent0.pdf>"))) << result.Errors.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("7: Ghostscript executable path not set in Config, switching to internal engine")))
        << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("not available in this version"))) << result.Errors.toStdString();
}

// PDF files that are no PDFs, or no files: each LOADPDF line names its file and why, draws
// nothing, and the run ends as not written; a FIFO is no file to look for, never waited on.
TEST_F(BatchVectorPdfTest, LoadPdfOfABrokenOrSpecialFileSaysSoAndFailsTheRun) {
    testing::WriteFile(Path(QStringLiteral("garbage.pdf")), QByteArray(3000, 'g'));
    testing::WriteFile(Path(QStringLiteral("empty.pdf")), QByteArray());
    testing::WriteFile(Path(QStringLiteral("cut.pdf")), "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R");
    ASSERT_EQ(mkfifo(Path(QStringLiteral("fifo.pdf")).toLocal8Bit().constData(), 0600), 0);
    const TRunResult result = Run(QStringLiteral("broken"),
                                  "CARDS=1\nCARDSIZE=2,2\nDPI=254\n"
                                  "LOADPDF=1, garbage.pdf, 0, 0, 2, 2\n"
                                  "LOADPDF=1, empty.pdf, 0, 0, 2, 2\n"
                                  "LOADPDF=1, cut.pdf, 0, 0, 2, 2\n"
                                  "LOADPDF=1, fifo.pdf, 0, 0, 2, 2\n");
    EXPECT_EQ(result.ExitCode, 2) << result.Errors.toStdString();
    const QStringList logged = BuildLog(result);
    for (const QString& expected :
         {QStringLiteral("4: PDF file <%1> corrupted: not a PDF that opens, or locked by a password").arg(Path("garbage.pdf")),
          QStringLiteral("5: PDF file <%1> refused: empty").arg(Path("empty.pdf")),
          QStringLiteral("6: PDF file <%1> corrupted: not a PDF that opens, or locked by a password").arg(Path("cut.pdf")),
          QStringLiteral("7: Missing PDF file <fifo.pdf>")})
        EXPECT_TRUE(logged.contains(expected)) << expected.toStdString() << "\n" << result.Errors.toStdString();
}

// With Ghostscript named, E runs it on the page and draws the bitmap it wrote; the program gets
// its options and the PDF's full path as separate arguments.
TEST_F(BatchVectorPdfTest, LoadPdfWithERunsGhostscriptOnThePage) {
    WritePdf(Path(QStringLiteral("pages.pdf")), 2, [](QPainter& painter, const QRect& page, int) {
        painter.fillRect(page, QColor(Red));
    });
    QImage bitmap(20, 20, QImage::Format_RGB32);
    bitmap.fill(Yellow);
    ASSERT_TRUE(bitmap.save(Path(QStringLiteral("yellow.bmp")), "BMP"));
    const QString arguments = Path(QStringLiteral("gs.txt"));
    const QString standIn = WriteStandIn(Path(QStringLiteral("gs")), QStringLiteral("-sOutputFile="),
                                         Path(QStringLiteral("yellow.bmp")), arguments);
    const TRunResult result = Run(QStringLiteral("ghostscript"),
                                  "CARDS=1\nCARDSIZE=6,6\nDPI=254\nLOADPDF=1, pages.pdf, 0, 0, 6, 6, 2, 72, 0, IE\n",
                                  "[main]\npdf_convert_exe=" + standIn.toUtf8() + "\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("switching to internal engine"))) << result.Errors.toStdString();
    ExpectProbes(QStringLiteral("ghostscript"), {{1, {300, 300}, Yellow}, {1, {590, 590}, Yellow}});
    const QStringList given = QString::fromUtf8(testing::ReadAll(arguments)).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(given.size(), 9) << given.join(u' ').toStdString();
    for (const char* option : {"-dSAFER", "-dBATCH", "-dNOPAUSE", "-dFirstPage=2", "-dLastPage=2", "-r72", "-sDEVICE=bmp16m"})
        EXPECT_TRUE(given.contains(QLatin1String(option))) << option;
    EXPECT_EQ(given.last(), Path(QStringLiteral("pages.pdf")));
}

}  // namespace
}  // namespace tavomir
