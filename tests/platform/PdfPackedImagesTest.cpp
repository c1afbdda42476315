// Marker pictures of a painted PDF swapped for packed rows as the document goes to its device: the
// rows go in as they are, and a document whose markers name no row, whose rows cannot be had or
// whose device refuses the bytes is no success.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "platform/PdfPackedImages.h"
#include "platform/PngWriter.h"

namespace tavomir {
namespace {

// A page with the markers of images 0 .. count - 1 drawn on it, painted into a file of the folder.
QString MarkedDocument(const QTemporaryDir& folder, int count) {
    const QString fileName = folder.filePath(QStringLiteral("marked%1.pdf").arg(count));
    QPdfWriter writer(fileName);
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::LosslessImageRendering);  // as the page painter draws cards
    for (int index = 0; index < count; ++index)
        painter.drawImage(QRect(100 * index, 0, 80, 80), PdfPackedImageMarker(index));
    painter.end();
    return fileName;
}

TPdfPackedImage PackedPicture(QRgb color) {
    QImage picture(16, 8, QImage::Format_RGB32);
    picture.fill(color);
    TPngOptions options;
    options.Alpha = false;
    return {picture.width(), picture.height(), EncodePng(picture, options).ImageData};
}

TEST(PdfPackedImages, RowsGoInAsTheyAreAndFailuresAreNoSuccess) {
    const TPdfPackedImage red = PackedPicture(0xFFFF0000);
    const TPdfPackedImage blue = PackedPicture(0xFF0000FF);
    // The second image's rows are fetched as the document is written, not when it is set up.
    int blueFetches = 0;
    const TPdfPackedImageSource fetchedBlue{blue.Width, blue.Height, [&blue, &blueFetches] {
                                                ++blueFetches;
                                                return blue.Rows;
                                            }};
    const std::vector<TPdfPackedImageSource> images = {TPdfPackedImageSource::Holding(red), fetchedBlue};
    const QTemporaryDir folder;
    const QString twoMarkers = MarkedDocument(folder, 2);
    QBuffer written;
    written.open(QIODevice::WriteOnly);
    ASSERT_TRUE(WritePdfWithPackedImages(twoMarkers, images, written));
    const QByteArray document = written.data();
    EXPECT_TRUE(document.startsWith("%PDF"));
    EXPECT_EQ(document.count("/Predictor 15"), 2);
    for (const TPdfPackedImage& image : {red, blue}) EXPECT_TRUE(document.contains(image.Rows));
    EXPECT_GE(blueFetches, 1);

    const TPdfPackedImageSource lost{blue.Width, blue.Height, [] { return QByteArray(); }};
    QBuffer lostRows;
    lostRows.open(QIODevice::WriteOnly);
    EXPECT_FALSE(WritePdfWithPackedImages(twoMarkers, {images[0], lost}, lostRows));

    QBuffer tooFew;
    tooFew.open(QIODevice::WriteOnly);
    EXPECT_FALSE(WritePdfWithPackedImages(MarkedDocument(folder, 3), images, tooFew));
    QByteArray readOnlyBytes;
    QBuffer readOnly(&readOnlyBytes);
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_FALSE(WritePdfWithPackedImages(twoMarkers, images, readOnly));
    QBuffer unreadable;
    unreadable.open(QIODevice::WriteOnly);
    const QString notAPdf = folder.filePath(QStringLiteral("not.pdf"));
    QFile text(notAPdf);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a PDF");
    text.close();
    EXPECT_FALSE(WritePdfWithPackedImages(notAPdf, images, unreadable));
    EXPECT_FALSE(WritePdfWithPackedImages(folder.filePath(QStringLiteral("missing.pdf")), images, unreadable));
}

}  // namespace
}  // namespace tavomir
