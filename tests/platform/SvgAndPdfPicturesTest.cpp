// SVG documents and PDF pages turned into pictures: sizes, turns, opacity and the failures that
// name their file.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "platform/PdfPageRendering.h"
#include "platform/QpdfModuleApi.h"
#include "platform/SvgFilterUses.h"
#include "platform/TPdfMerger.h"
#include "platform/TSvgDocument.h"
#include "support/HostilePdfs.h"
#include "support/HostilePictures.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

// A rectangle red in its left half and blue in its right, 40 x 20 user units.
const QByteArray HalvesSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" %1>"
                             "<rect width=\"20\" height=\"20\" fill=\"#f00\"/>"
                             "<rect x=\"20\" width=\"20\" height=\"20\" fill=\"#00f\"/></svg>";

QByteArray SvgWith(const char* attributes) { return QString::fromLatin1(HalvesSvg).arg(QLatin1String(attributes)).toLatin1(); }

TEST(SvgAndPdfPicturesTest, SvgSizeFallsBackToTheViewBox) {
    struct TCase {
        const char* Attributes;
        QSizeF Expected;
    };
    for (const TCase& entry : {TCase{"width=\"40\" height=\"20\"", {40, 20}},
                               TCase{"viewBox=\"0 0 40 20\"", {40, 20}},
                               TCase{"width=\"80\" viewBox=\"0 0 40 20\"", {80, 20}},
                               TCase{"width=\"2in\" viewBox=\"0 0 40 20\"", {192, 20}}}) {
        const TResult<TSvgDocument> document = TSvgDocument::Parse(SvgWith(entry.Attributes), QStringLiteral("a.svg"));
        ASSERT_TRUE(document) << document.Reason().toStdString();
        EXPECT_EQ(document.Value().Size(), entry.Expected) << entry.Attributes;
    }
}

TEST(SvgAndPdfPicturesTest, SvgPaintsTurnedAndAtItsOpacity) {
    const TResult<TSvgDocument> document = TSvgDocument::Parse(SvgWith("viewBox=\"0 0 40 20\""), QStringLiteral("a.svg"));
    ASSERT_TRUE(document);
    const QImage plain = document.Value().Paint(QSize(40, 40), 0, 1.0).ValueOr(QImage());
    ASSERT_EQ(plain.format(), QImage::Format_ARGB32);
    EXPECT_EQ(plain.pixel(5, 20), qRgb(255, 0, 0));
    EXPECT_EQ(plain.pixel(35, 20), qRgb(0, 0, 255));
    // A half turn clockwise brings the blue half to the left.
    const QImage turned = document.Value().Paint(QSize(40, 40), 180, 1.0).ValueOr(QImage());
    EXPECT_EQ(turned.pixel(5, 20), qRgb(0, 0, 255));
    EXPECT_EQ(turned.pixel(35, 20), qRgb(255, 0, 0));
    const QImage faint = document.Value().Paint(QSize(40, 40), 0, 0.5).ValueOr(QImage());
    EXPECT_NEAR(qAlpha(faint.pixel(5, 20)), 128, 1);
    EXPECT_EQ(qRed(faint.pixel(5, 20)), 255);
}

// librsvg paints each filtered element on a surface of the whole picture: the filter effects a
// document paints are counted where they show, through uses, groups and style sheets, and not
// inside the filters themselves.
TEST(SvgAndPdfPicturesTest, FilterEffectsAreCountedWhereverTheyAreShown) {
    const QByteArray head = "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                            "<filter id=\"b\"><feGaussianBlur stdDeviation=\"3\"/><feOffset dx=\"1\"/></filter>";
    const struct {
        const char* Body;
        qint64 Uses;
    } cases[] = {
        {"<rect width=\"5\" height=\"5\"/>", 0},
        {"<rect filter=\"url(#b)\"/><rect filter=\"none\"/><rect/>", 1},
        {"<rect style=\"fill:red; filter : url(#b)\"/><rect style=\"filter:none\"/>", 1},
        // A group with a filter is painted once, with the filtered elements inside it.
        {"<g filter=\"url(#b)\"><rect filter=\"url(#b)\"/><rect/></g>", 2},
        // Each use shows what it names again, a use of a use as well.
        {"<rect id=\"r\" filter=\"url(#b)\"/><use href=\"#r\"/><use xlink:href=\"#r\"/>", 3},
        {"<g id=\"g\"><rect filter=\"url(#b)\"/><rect filter=\"url(#b)\"/></g><use id=\"u\" href=\"#g\"/>"
         "<use href=\"#u\"/>",
         6},
        // A use that shows itself shows nothing more.
        {"<g id=\"loop\" filter=\"url(#b)\"><use href=\"#loop\"/></g>", 1},
        // A style sheet that names a filter may give it to every element, the document's own.
        {"<style>rect { filter: url(#b) }</style><g><rect/><rect/></g>", 4},
    };
    for (const auto& each : cases) {
        const QByteArray svg = head + each.Body + "</svg>";
        EXPECT_EQ(CountSvgFilterUses(svg), each.Uses) << each.Body;
    }
    // A document the reader cannot follow counts each of its elements once it names a filter.
    EXPECT_EQ(CountSvgFilterUses("<svg><rect filter=\"url(#b)\"/><rect></svg>"), 3);
    EXPECT_EQ(CountSvgFilterUses("<svg><rect><rect></svg>"), 0);
}

// 99,996 blurred rectangles painted for minutes: the filter effects times the picture's pixels
// have a budget, checked before anything is painted; the same document paints at a smaller size.
TEST(SvgAndPdfPicturesTest, FilterEffectsPastTheirBudgetOfPixelsAreRefused) {
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
                     "<filter id=\"b\"><feGaussianBlur stdDeviation=\"1\"/></filter>";
    for (int rect = 0; rect < 1000; ++rect) svg += "<rect width=\"2\" height=\"2\" fill=\"#f00\" filter=\"url(#b)\"/>";
    svg += "</svg>";
    const TResult<TSvgDocument> document = TSvgDocument::Parse(svg, QStringLiteral("blurred.svg"));
    ASSERT_TRUE(document) << document.Reason().toStdString();
    const TResult<QImage> large = document.Value().Paint(QSize(1000, 1001), 0, 1.0);
    EXPECT_TRUE(large.IsRefused());
    EXPECT_EQ(large.Reason(), QStringLiteral("SVG <blurred.svg> refused: 1000 filter effects on 1000 x 1001 pixels, more "
                                             "than the 1000000000 filtered pixels allowed"));
    const TResult<QImage> small = document.Value().Paint(QSize(20, 20), 0, 1.0);
    ASSERT_TRUE(small) << small.Reason().toStdString();
    EXPECT_FALSE(small.Value().isNull());
}

TEST(SvgAndPdfPicturesTest, SvgThatIsNoDocumentNamesTheFile) {
    const TResult<TSvgDocument> document = TSvgDocument::Parse("<svg", QStringLiteral("broken.svg"));
    ASSERT_TRUE(document.IsFailed());
    EXPECT_TRUE(document.Reason().startsWith(QStringLiteral("SVG not readable <"))) << document.Reason().toStdString();
    EXPECT_TRUE(document.Reason().contains(QStringLiteral("broken.svg")));
}

// Two pages of 2 x 1 cm, green and then blue; page 2 at 254 DPI is 200 x 100 pixels.
TEST(SvgAndPdfPicturesTest, PdfPageRendersAtTheResolutionAndRefusesPagesItLacks) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("two.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QSizeF(20, 10), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        const QRect page(-10, -10, writer.width() + 20, writer.height() + 20);
        painter.fillRect(page, Qt::green);
        writer.newPage();
        painter.fillRect(page, Qt::blue);
    }
    const TResult<QImage> second = RenderPdfPage(pdf, 2, 254);
    ASSERT_TRUE(second) << second.Reason().toStdString();
    EXPECT_NEAR(second.Value().width(), 200, 1);
    EXPECT_NEAR(second.Value().height(), 100, 1);
    EXPECT_EQ(second.Value().pixel(100, 50), qRgb(0, 0, 255));
    for (const int page : {0, 3}) {
        const TResult<QImage> missing = RenderPdfPage(pdf, page, 254);
        EXPECT_TRUE(missing.IsFailed()) << page;
        EXPECT_TRUE(missing.Reason().contains(pdf)) << missing.Reason().toStdString();
    }
    EXPECT_TRUE(RenderPdfPage(pdf, 1, 1000000).IsFailed());
    EXPECT_TRUE(RenderPdfPage(folder.filePath(QStringLiteral("none.pdf")), 1, 72).IsFailed());
}

// A picture an SVG names is read the way every picture is: one beside the SVG is drawn, while a
// FIFO (which would block for ever), a device, a missing file, a header claiming gigapixels and a
// document of a million elements are refused with a reason naming them, at once.
TEST(SvgAndPdfPicturesTest, PicturesAnSvgNamesAreReadLikeAnyPicture) {
    QTemporaryDir folder;
    const QString svgFile = folder.filePath(QStringLiteral("card.svg"));
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder.filePath(QStringLiteral("red.png"))));
    ASSERT_EQ(mkfifo(folder.filePath(QStringLiteral("fifo.png")).toLocal8Bit().constData(), 0600), 0);
    testing::WriteFile(folder.filePath(QStringLiteral("bomb.png")), testing::PngClaiming(200000, 200000));
    const auto svgNaming = [](const QByteArray& address) {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
               "width=\"4\" height=\"4\"><image width=\"4\" height=\"4\" xlink:href=\"" + address + "\"/></svg>";
    };
    const TResult<TSvgDocument> drawn = TSvgDocument::Parse(svgNaming("red.png"), svgFile);
    ASSERT_TRUE(drawn) << drawn.Reason().toStdString();
    EXPECT_EQ(drawn.Value().Paint(QSize(4, 4), 0, 1.0).ValueOr(QImage()).pixel(2, 2), qRgb(255, 0, 0));

    const struct {
        QByteArray Address;
        QString Reason;
    } refused[] = {
        {"fifo.png", "picture <fifo.png> refused: not a regular file"},
        {"/dev/zero", "picture </dev/zero> refused: not a regular file"},
        {"none.png", "picture <none.png> refused: not found"},
        {"bomb.png", "picture <bomb.png> refused: 200000 x 200000 pixels, more than the budget of 100000000"},
        {"http://example.invalid/a.png", "picture <http://example.invalid/a.png> refused: only files are read"},
    };
    for (const auto& test : refused) {
        const TResult<TSvgDocument> document = TSvgDocument::Parse(svgNaming(test.Address), svgFile);
        ASSERT_TRUE(document.IsFailed()) << test.Address.constData();
        EXPECT_EQ(document.Reason().toStdString(), QStringLiteral("SVG not readable <%1>: %2").arg(svgFile, test.Reason).toStdString());
    }
    const QByteArray manyRectangles = "<svg xmlns=\"http://www.w3.org/2000/svg\">" +
                                      QByteArray("<rect width=\"1\" height=\"1\"/>").repeated(1'000'000) + "</svg>";
    const TResult<TSvgDocument> many = TSvgDocument::Parse(manyRectangles, svgFile);
    ASSERT_TRUE(many.IsFailed());
    EXPECT_EQ(many.Reason().toStdString(),
              QStringLiteral("SVG not readable <%1>: 1000001 elements, more than the 100000 allowed").arg(svgFile).toStdString());
}

// PDF files that are not PDFs, or no files at all: each is refused or called corrupted, naming the
// file, and nothing waits on a FIFO or reads a device or /proc to its end; MERGEPDF refuses them
// the same way.
TEST(SvgAndPdfPicturesTest, BrokenAndSpecialPdfFilesAreRefusedNamingThem) {
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("fifo.pdf"));
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString garbage = testing::WriteFile(folder.filePath(QStringLiteral("garbage.pdf")), QByteArray(5000, 'g'));
    const QString truncated = testing::WriteFile(folder.filePath(QStringLiteral("truncated.pdf")), "%PDF-1.4\n1 0 obj\n<< /Type");
    const QString empty = testing::WriteFile(folder.filePath(QStringLiteral("empty.pdf")), "");
    const QString encrypted = testing::WriteFile(
        folder.filePath(QStringLiteral("encrypted.pdf")),
        "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\n"
        "3 0 obj << /Filter /Standard /V 1 /R 2 /O (0123456789012345678901234567890) /U (0123456789012345678901234567890) "
        "/P -4 >> endobj\ntrailer << /Root 1 0 R /Encrypt 3 0 R /ID [<00><00>] >>\n%%EOF\n");
    const QString large = folder.filePath(QStringLiteral("large.pdf"));
    {
        QFile file(large);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(MaxPdfFileSize + 1));  // sparse: no disk taken
    }
    const struct {
        QString File;
        QString Reason;
    } cases[] = {
        {fifo, QStringLiteral("PDF file <%1> refused: not a regular file").arg(fifo)},
        {QStringLiteral("/dev/zero"), QStringLiteral("PDF file </dev/zero> refused: not a regular file")},
        {QStringLiteral("/proc/self/pagemap"), QStringLiteral("PDF file </proc/self/pagemap> refused: empty")},
        {empty, QStringLiteral("PDF file <%1> refused: empty").arg(empty)},
        {large, QStringLiteral("PDF file <%1> refused: larger than %2 bytes").arg(large).arg(MaxPdfFileSize)},
        {folder.filePath("none.pdf"), QStringLiteral("PDF file <%1> not found").arg(folder.filePath("none.pdf"))},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(RefusedPdfFile(test.File).toStdString(), test.Reason.toStdString());
        const TResult<QImage> page = RenderPdfPage(test.File, 1, 72);
        ASSERT_TRUE(page.IsFailed());
        EXPECT_EQ(page.Reason().toStdString(), test.Reason.toStdString());
        TPdfMerger merger;
        const TResult<int> source = merger.LoadSource(test.File);
        ASSERT_TRUE(source.IsFailed());
        EXPECT_EQ(source.Reason().toStdString(), test.Reason.toStdString());
    }
    for (const QString& file : {garbage, truncated, encrypted}) {
        const TResult<QImage> page = RenderPdfPage(file, 1, 72);
        ASSERT_TRUE(page.IsFailed()) << file.toStdString();
        EXPECT_TRUE(page.Reason().startsWith(QStringLiteral("PDF file <%1> corrupted: ").arg(file))) << page.Reason().toStdString();
    }
}

// A PDF of pages of 1 x 1 inch, each drawing its content.
QByteArray PdfPages(const QList<QByteArray>& contents) {
    const qsizetype pages = contents.size();
    QByteArray kids;
    for (qsizetype page = 0; page < pages; ++page) kids += QByteArray::number(3 + 2 * page) + " 0 R ";
    QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>",
    };
    for (qsizetype page = 0; page < pages; ++page) {
        objects.append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 72 72] /Contents " +
                       QByteArray::number(4 + 2 * page) + " 0 R >>");
        objects.append("<< /Length " + QByteArray::number(contents[page].size()) + " >>\nstream\n" + contents[page] +
                       "\nendstream");
    }
    return testing::PdfOfObjects(objects);
}

QByteArray PdfDrawing(const QByteArray& content) { return PdfPages({content}); }

// Every saved drawing state costs the renderer a copy of the whole state: a page nesting 200,000
// of them is refused, naming the file and the page, before it is drawn. One nesting 900 deep is
// drawn, and a "q" in a string, a comment or an inline image's data saves nothing.
TEST(SvgAndPdfPicturesTest, PdfPageNestingItsDrawingStatesTooDeepIsRefused) {
    QTemporaryDir folder;
    const QString deep = testing::WriteFile(folder.filePath(QStringLiteral("deep.pdf")),
                                            PdfDrawing(QByteArray("q ").repeated(200'000) + "0 0 72 72 re f"));
    const TResult<QImage> refused = RenderPdfPage(deep, 1, 72);
    ASSERT_TRUE(refused.IsFailed());
    EXPECT_EQ(refused.Reason().toStdString(),
              QStringLiteral("PDF file <%1> refused: page 1 nests its saved drawing states more than 1000 levels deep")
                  .arg(deep)
                  .toStdString());

    const QByteArray notSaving = "BT /F1 1 Tf (" + QByteArray("q ").repeated(2000) + ") Tj ET\n% " +
                                 QByteArray("q ").repeated(2000) + "\nBI /W 1 /H 1 /BPC 8 /CS /G ID " +
                                 QByteArray("q ").repeated(2000) + "EI\n";
    const QString shallow = testing::WriteFile(
        folder.filePath(QStringLiteral("shallow.pdf")),
        PdfDrawing(notSaving + QByteArray("q ").repeated(900) + "0 0 1 rg 0 0 72 72 re f" + QByteArray(" Q").repeated(900)));
    const TResult<QImage> drawn = RenderPdfPage(shallow, 1, 72);
    ASSERT_TRUE(drawn) << drawn.Reason().toStdString();
    EXPECT_EQ(drawn.Value().pixel(36, 36), qRgb(0, 0, 255));
}

// The bound of 1000 saved drawing states is reached and not passed, counted on the page drawn
// only: states restored before the next is saved do not add up, and a restore with nothing saved
// takes nothing off what follows.
TEST(SvgAndPdfPicturesTest, PdfPageNestingIsCountedOnThePageDrawnUpToItsBound) {
    QTemporaryDir folder;
    const QByteArray fill = "0 0 1 rg 0 0 72 72 re f";
    const auto nested = [&fill](int levels) {
        return QByteArray("q ").repeated(levels) + fill + QByteArray(" Q").repeated(levels);
    };
    const QByteArray tooDeep = "page %1 nests its saved drawing states more than 1000 levels deep";
    const struct {
        const char* Name;
        QList<QByteArray> Pages;
        int Page;
        QByteArray Refusal;  // with the page's number; empty: drawn
    } cases[] = {
        {"1000 levels", {nested(1000)}, 1, {}},
        {"1001 levels", {nested(1001)}, 1, tooDeep},
        {"5000 states one after another", {QByteArray("q 0 0 1 rg Q ").repeated(5000) + fill}, 1, {}},
        {"restores before 1001 saves", {QByteArray("Q ").repeated(10) + nested(1001)}, 1, tooDeep},
        {"saves ending at a name", {QByteArray("q/GS1 gs ").repeated(1001) + fill}, 1, tooDeep},
        {"saves ending at a bracket", {QByteArray("q[]0 d ").repeated(1001) + fill}, 1, tooDeep},
        {"a shallow page before a deep one", {nested(2), nested(1001)}, 1, {}},
        {"the deep page after a shallow one", {nested(2), nested(1001)}, 2, tooDeep},
    };
    int number = 0;
    for (const auto& test : cases) {
        const QString file = testing::WriteFile(folder.filePath(QStringLiteral("nest%1.pdf").arg(++number)), PdfPages(test.Pages));
        const TResult<QImage> drawn = RenderPdfPage(file, test.Page, 72);
        if (test.Refusal.isEmpty()) {
            ASSERT_TRUE(drawn) << test.Name << ": " << drawn.Reason().toStdString();
            EXPECT_EQ(drawn.Value().pixel(36, 36), qRgb(0, 0, 255)) << test.Name;
            continue;
        }
        ASSERT_TRUE(drawn.IsFailed()) << test.Name;
        EXPECT_EQ(drawn.Reason().toStdString(),
                  QStringLiteral("PDF file <%1> refused: %2").arg(file, QString::fromLatin1(test.Refusal).arg(test.Page)).toStdString())
            << test.Name;
    }
}

// A page whose drawing inflates past the bound is refused before the renderer reads it, naming the
// file, the page and the bound: a content stream of a few kilobytes holding one byte too many
// blanks (a file of 260 KB), a form drawn so often that its blanks add up past the bound, two
// forms each drawn less often than that but past the bound together, and a form that draws
// itself, without end. The same form drawn twice is drawn, and so are two forms drawn twice each.
TEST(SvgAndPdfPicturesTest, PdfPageInflatingPastItsBoundIsRefused) {
    QTemporaryDir folder;
    const qint64 mebibyte = qint64(1) << 20;
    const qint64 formsPastTheBound = MaxPdfPageDrawingBytes / mebibyte + 1;
    // Either form well within the bound, both together 296 MiB.
    const int eachOfTwo = 148;
    ASSERT_LT(eachOfTwo * mebibyte, MaxPdfPageDrawingBytes);
    ASSERT_GT(2 * eachOfTwo * mebibyte, MaxPdfPageDrawingBytes);
    const struct {
        const char* Name;
        QByteArray Pdf;
        bool Refused;
    } cases[] = {
        {"content one byte past the bound",
         testing::PdfInflatingToBlanks(MaxPdfPageDrawingBytes - QByteArray("0 0 1 rg 0 0 72 72 re f\n").size() + 1), true},
        {"a form drawn twice", testing::PdfDrawingAForm(2, mebibyte), false},
        {"a form drawn past the bound", testing::PdfDrawingAForm(int(formsPastTheBound), mebibyte), true},
        {"two forms drawn twice each", testing::PdfDrawingTwoForms(2, mebibyte), false},
        {"two forms drawn past the bound together", testing::PdfDrawingTwoForms(eachOfTwo, mebibyte), true},
        {"a form drawing itself", testing::PdfDrawingAForm(1, 0, "/Self Do\n"), true},
    };
    int number = 0;
    for (const auto& test : cases) {
        const QString file = testing::WriteFile(folder.filePath(QStringLiteral("inflating%1.pdf").arg(++number)), test.Pdf);
        ASSERT_LT(test.Pdf.size(), 512 * 1024) << test.Name;
        const TResult<QImage> drawn = RenderPdfPage(file, 1, 72);
        const QString refusal =
            QStringLiteral("PDF file <%1> refused: page 1 inflates to more than %2 bytes of drawing instructions")
                .arg(file)
                .arg(MaxPdfPageDrawingBytes);
        EXPECT_EQ((drawn ? QString() : drawn.Reason()).toStdString(), (test.Refused ? refusal : QString()).toStdString())
            << test.Name;
        if (drawn) EXPECT_EQ(drawn.Value().pixel(36, 36), qRgb(0, 0, 255)) << test.Name;
    }
}

// A PDF of the pages, each a page of 2 x 1 cm.
QString WritePdfOfPages(const QString& file, int pages) {
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QSizeF(20, 10), QPageSize::Millimeter));
    QPainter painter(&writer);
    for (int page = 1; page < pages; ++page) writer.newPage();
    return file;
}

// A merge takes no more pages than its budget: a source over what is left of it is refused,
// naming the file, its pages and the budget; one whose page tree claims 900,000 pages is refused
// on that claim, before its tree is walked.
TEST(SvgAndPdfPicturesTest, MergeRefusesSourcesOverItsPageBudget) {
    QTemporaryDir folder;
    const QString five = WritePdfOfPages(folder.filePath(QStringLiteral("five.pdf")), 5);
    const QString claiming = testing::WriteFile(
        folder.filePath(QStringLiteral("claiming.pdf")),
        "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
        "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 900000 >> endobj\n"
        "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 72 72] >> endobj\n"
        "trailer << /Root 1 0 R /Size 4 >>\n%%EOF\n");
    {
        TPdfMerger merger;
        const TResult<int> first = merger.LoadSource(five, 8);
        ASSERT_TRUE(first) << first.Reason().toStdString();
        EXPECT_EQ(first.Value(), 5);
        merger.AppendPages({1, 2, 3, 4, 5}, 0);
        const TResult<int> second = merger.LoadSource(five, 8);
        ASSERT_TRUE(second.IsFailed());
        EXPECT_EQ(second.Reason().toStdString(),
                  QStringLiteral("PDF file <%1> has 5 pages: with the 5 merged before, more than the 8 allowed").arg(five).toStdString());
        EXPECT_TRUE(merger.LoadSource(five, 10));
    }
    TPdfMerger merger;
    const TResult<int> claimed = merger.LoadSource(claiming);
    ASSERT_TRUE(claimed.IsFailed());
    EXPECT_EQ(claimed.Reason().toStdString(),
              QStringLiteral("PDF file <%1> has 900000 pages: with the 0 merged before, more than the %2 allowed")
                  .arg(claiming)
                  .arg(MaxMergedPdfPages)
                  .toStdString());
}

}  // namespace
}  // namespace tavomir
