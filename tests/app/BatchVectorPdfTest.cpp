// VECTOR and LOADPDF in batch mode: SVG files painted (with a text replaced) and PDF pages
// rendered onto the cards the program writes, by the internal engines or by the outside programs
// the settings name: the installed Inkscape and Ghostscript, and a stand-in for an Inkscape that
// fails.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>
#include <vector>

#include <sys/stat.h>

#include "app/BatchPicturesFixture.h"
#include "platform/QpdfModuleApi.h"
#include "support/HostilePdfs.h"
#include "support/RequiredTool.h"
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

// How many pixels of two cards of one size differ by more than the tolerance in a channel.
int PixelsApart(const QImage& one, const QImage& other, int tolerance) {
    int apart = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y), b = other.pixel(x, y);
            apart += std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance ||
                     std::abs(qBlue(a) - qBlue(b)) > tolerance;
        }
    return apart;
}

// With Inkscape named, E draws the PNG the installed program wrote as IMAGE does with P: kept in
// proportion and centred, as the internal engine draws the SVG itself. The SVG is 2 x 1 inches, 600
// x 300 pixels at Inkscape's 300 DPI, and fills the 6 cm width of the card at 254 DPI: the two
// cards are equal but for a few pixels along the edges of the shapes, which each may smooth in its
// own way.
TEST_F(BatchVectorPdfTest, VectorWithEDrawsInkscapesPictureAsTheInternalEngineDrawsTheSvg) {
    const QString inkscape = QStandardPaths::findExecutable(QStringLiteral("inkscape"));
    TAVOMIR_REQUIRE_PACKAGE(!inkscape.isEmpty(), "Inkscape", "inkscape");
    testing::WriteFile(Path(QStringLiteral("shape.svg")),
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"192\" height=\"96\" viewBox=\"0 0 192 96\">"
                       "<rect width=\"192\" height=\"96\" fill=\"#ffff00\"/>"
                       "<rect x=\"16\" y=\"16\" width=\"64\" height=\"32\" fill=\"#0000ff\"/>"
                       "<circle cx=\"140\" cy=\"56\" r=\"24\" fill=\"#ff0000\"/>"
                       "<path d=\"M 16 88 L 96 56 L 112 88 Z\" fill=\"#00ff00\"/></svg>");
    const TRunResult result = Run(QStringLiteral("inkscaped"),
                                  "CARDS=2\nCARDSIZE=6,6\nDPI=254\n"
                                  "VECTOR=1, shape.svg, 0, 0, 6, 6\n"
                                  "VECTOR=2, shape.svg, 0, 0, 6, 6, 0, 100, E\n",
                                  "[main]\ninkscape_exe=" + inkscape.toUtf8() + "\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("switching to internal engine"))) << result.Errors.toStdString();
    const std::vector<TProbe> probes = {{0, {300, 100}, White}, {0, {300, 200}, Yellow}, {0, {150, 250}, Blue},
                                        {0, {437, 325}, Red},   {0, {200, 400}, Green},  {0, {300, 500}, White}};
    for (const int card : {1, 2}) {
        std::vector<TProbe> onCard = probes;
        for (TProbe& probe : onCard) probe.Card = card;
        ExpectProbes(QStringLiteral("inkscaped"), onCard);
    }
    const QImage internal = Card(QStringLiteral("inkscaped"), 1), drawn = Card(QStringLiteral("inkscaped"), 2);
    ASSERT_EQ(internal.size(), drawn.size());
    EXPECT_LT(PixelsApart(internal, drawn, 48), internal.width() * internal.height() / 100);
    EXPECT_LT(PixelsApart(internal, drawn, 160), internal.width() * internal.height() / 1000);
}

// An Inkscape that fails, whether it ends with an error or without writing its picture, leaves
// the card as it was: a VECTOR line with E draws nothing then.
TEST_F(BatchVectorPdfTest, VectorWithEDrawsNothingWhenInkscapeWritesNoPicture) {
    testing::WriteFile(Path(QStringLiteral("shape.svg")),
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
                       "<rect width=\"20\" height=\"10\" fill=\"#0000ff\"/></svg>");
    for (const char* const body : {"exit 1", "exit 0"}) {
        const QString standIn =
            testing::WriteFile(Path(QStringLiteral("inkscape")), "#!/bin/sh\n" + QByteArray(body) + "\n");
        QFile(standIn).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const TRunResult result = Run(QStringLiteral("failed"),
                                      "CARDS=1\nCARDSIZE=6,6\nDPI=254\nVECTOR=1, shape.svg, 0, 0, 6, 6, 0, 100, E\n",
                                      "[main]\ninkscape_exe=" + standIn.toUtf8() + "\n");
        ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        ExpectProbes(QStringLiteral("failed"), {{1, {300, 300}, White}});
    }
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

// PDF files that are no PDFs, or no files, or whose page inflates past its bound: each LOADPDF
// line names its file and why, draws nothing, and the run ends as not written; a FIFO is no file
// to look for, never waited on.
TEST_F(BatchVectorPdfTest, LoadPdfOfABrokenOrSpecialFileSaysSoAndFailsTheRun) {
    testing::WriteFile(Path(QStringLiteral("garbage.pdf")), QByteArray(3000, 'g'));
    testing::WriteFile(Path(QStringLiteral("empty.pdf")), QByteArray());
    testing::WriteFile(Path(QStringLiteral("cut.pdf")), "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R");
    ASSERT_EQ(mkfifo(Path(QStringLiteral("fifo.pdf")).toLocal8Bit().constData(), 0600), 0);
    testing::WriteFile(Path(QStringLiteral("bomb.pdf")), testing::PdfInflatingToBlanks(MaxPdfPageDrawingBytes));
    const TRunResult result = Run(QStringLiteral("broken"),
                                  "CARDS=1\nCARDSIZE=2,2\nDPI=254\n"
                                  "LOADPDF=1, garbage.pdf, 0, 0, 2, 2\n"
                                  "LOADPDF=1, empty.pdf, 0, 0, 2, 2\n"
                                  "LOADPDF=1, cut.pdf, 0, 0, 2, 2\n"
                                  "LOADPDF=1, fifo.pdf, 0, 0, 2, 2\n"
                                  "LOADPDF=1, bomb.pdf, 0, 0, 2, 2\n");
    EXPECT_EQ(result.ExitCode, 2) << result.Errors.toStdString();
    const QStringList logged = BuildLog(result);
    for (const QString& expected :
         {QStringLiteral("4: PDF file <%1> corrupted: not a PDF that opens, or locked by a password").arg(Path("garbage.pdf")),
          QStringLiteral("5: PDF file <%1> refused: empty").arg(Path("empty.pdf")),
          QStringLiteral("6: PDF file <%1> corrupted: not a PDF that opens, or locked by a password").arg(Path("cut.pdf")),
          QStringLiteral("7: Missing PDF file <fifo.pdf>"),
          QStringLiteral("8: PDF file <%1> refused: page 1 inflates to more than %2 bytes of drawing instructions")
              .arg(Path("bomb.pdf"))
              .arg(MaxPdfPageDrawingBytes)})
        EXPECT_TRUE(logged.contains(expected)) << expected.toStdString() << "\n" << result.Errors.toStdString();
}

// With Ghostscript named, E runs the installed program on the page asked for and draws the bitmap
// it wrote: the second page is yellow where the first is red.
TEST_F(BatchVectorPdfTest, LoadPdfWithERunsGhostscriptOnThePage) {
    const QString ghostscript = QStandardPaths::findExecutable(QStringLiteral("gs"));
    TAVOMIR_REQUIRE_PACKAGE(!ghostscript.isEmpty(), "Ghostscript", "ghostscript");
    WritePdf(Path(QStringLiteral("pages.pdf")), 2, [](QPainter& painter, const QRect& page, int number) {
        painter.fillRect(page, QColor(number == 2 ? Yellow : Red));
    });
    const TRunResult result = Run(QStringLiteral("ghostscript"),
                                  "CARDS=1\nCARDSIZE=6,6\nDPI=254\nLOADPDF=1, pages.pdf, 0, 0, 6, 6, 2, 72, 0, IE\n",
                                  "[main]\npdf_convert_exe=" + ghostscript.toUtf8() + "\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("switching to internal engine"))) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("Ghostscript wrote no picture"))) << result.Errors.toStdString();
    ExpectProbes(QStringLiteral("ghostscript"), {{1, {300, 300}, Yellow}, {1, {590, 590}, Yellow}});
}

}  // namespace
}  // namespace tavomir
