// SVG documents and PDF pages turned into pictures: sizes, turns, opacity and the failures that
// name their file.
#include <gtest/gtest.h>

#include <QColor>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "platform/PdfPageRendering.h"
#include "platform/TSvgDocument.h"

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
    const QImage plain = document.Value().Paint(QSize(40, 40), 0, 1.0);
    ASSERT_EQ(plain.format(), QImage::Format_ARGB32);
    EXPECT_EQ(plain.pixel(5, 20), qRgb(255, 0, 0));
    EXPECT_EQ(plain.pixel(35, 20), qRgb(0, 0, 255));
    // A half turn clockwise brings the blue half to the left.
    const QImage turned = document.Value().Paint(QSize(40, 40), 180, 1.0);
    EXPECT_EQ(turned.pixel(5, 20), qRgb(0, 0, 255));
    EXPECT_EQ(turned.pixel(35, 20), qRgb(255, 0, 0));
    const QImage faint = document.Value().Paint(QSize(40, 40), 0, 0.5);
    EXPECT_NEAR(qAlpha(faint.pixel(5, 20)), 128, 1);
    EXPECT_EQ(qRed(faint.pixel(5, 20)), 255);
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

}  // namespace
}  // namespace tavomir
