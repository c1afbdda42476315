// The program's own writer of painted PDF documents against the QPDF module's: for documents with
// text, shapes, transparent and JPEG pictures, markers, archival metadata, at every compression
// level and with and without a paper to keep, both write the same bytes (the document ID apart,
// which is unique to each writing). What the writer does not know is left to the module.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/PdfStreamedWriting.h"
#include "platform/PngWriter.h"
#include "platform/QpdfModuleApi.h"

namespace tavomir {
namespace {

// Paints small documents with QPdfWriter, then has two writers fill their markers with packed
// pictures: the streamed one under test and the QPDF module. Painted makes the file and
// PackedPictures the list; marker n asks for entry n, so the list must be at least as long as
// Markers. The first test compares the two results over 3 documents, 4 levels and 2 papers, 24
// pairs in all. The second covers the outcomes NotHandled and Failed. Name becomes the file name,
// so a repeated name in one folder would overwrite the earlier document.
struct TPainting {
    const char* Name;
    bool Archival;
    int Markers;
};

// Two pages: markers, a line of text, a filled shape, a picture with transparency and one the
// painter stores as JPEG.
QString Painted(const QTemporaryDir& folder, const TPainting& painting) {
    const QString fileName = folder.filePath(QString::fromLatin1(painting.Name) + QStringLiteral(".pdf"));
    QPdfWriter writer(fileName);
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Deck (\u00dcbersicht) \\ draft"));
    writer.setCreator(QStringLiteral("Tavomir"));
    writer.setPdfVersion(painting.Archival ? QPagedPaintDevice::PdfVersion_A1b : QPagedPaintDevice::PdfVersion_1_4);
    QPainter painter(&writer);
    QImage clear(40, 30, QImage::Format_ARGB32);
    clear.fill(qRgba(200, 40, 40, 120));
    QImage photo(60, 40, QImage::Format_RGB32);
    // The factors keep red and green within a byte: at most 59 * 4 = 236 and 39 * 6 = 234.
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x) photo.setPixel(x, y, qRgb(x * 4, y * 6, (x * y) % 255));
    for (int page = 0; page < 2; ++page) {
        if (page > 0) writer.newPage();
        // Has to be set again on each page, because the photo below leaves it off. JPEG is lossy
        // and would change the pixels of the markers.
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        // Page 0 takes the even markers and page 1 the odd ones. With 5 markers, page 0 draws 0, 2
        // and 4 at x = 0, 300 and 600, and page 1 draws 1 and 3 at 0 and 300.
        for (int index = page; index < painting.Markers; index += 2)
            painter.drawImage(QRect(300 * (index / 2), 0, 250, 350), PdfPackedImageMarker(index));
        painter.drawText(QPointF(100, 600), QStringLiteral("Rule text, page %1").arg(page + 1));
        painter.fillRect(QRect(100, 700, 400, 200), QColor(30, 90, 160));
        painter.drawImage(QRect(600, 700, 200, 150), clear);
        painter.setRenderHint(QPainter::LosslessImageRendering, false);
        painter.drawImage(QRect(900, 700, 300, 200), photo);
    }
    painter.end();
    return fileName;
}

std::vector<TPdfPackedImageSource> PackedPictures(int count) {
    std::vector<TPdfPackedImageSource> images;
    for (int index = 0; index < count; ++index) {
        QImage picture(24, 16, QImage::Format_RGB32);
        // The colour depends on the index, so the pictures can be told apart; red and green stay
        // within 0 to 255 up to index 6 (240 and 15).
        picture.fill(qRgb(40 * index, 255 - 40 * index, 90));
        TPngOptions options;
        options.Alpha = false;
        images.push_back(TPdfPackedImageSource::Holding({picture.width(), picture.height(), EncodePng(picture, options).ImageData}));
    }
    return images;
}

QByteArray WithoutId(QByteArray document) {
    // Latin-1 turns each byte into one character and back, so compressed streams come through the
    // text replacement unchanged.
    static const QRegularExpression id(QStringLiteral("/ID \\[<[0-9a-f]*><[0-9a-f]*>\\]"));
    return QString::fromLatin1(document).replace(id, QStringLiteral("/ID []")).toLatin1();
}

TEST(PdfStreamedWriting, WritesTheModulesBytesForEveryLevelPaperAndKindOfDocument) {
    const TQpdfModuleApi* module = TQpdfModule::Api();
    ASSERT_NE(module, nullptr);
    const QTemporaryDir folder;
    const TPainting paintings[] = {{"plain", false, 0}, {"marked", false, 5}, {"archival", true, 3}};
    for (const TPainting& painting : paintings) {
        const QString painted = Painted(folder, painting);
        const std::vector<TPdfPackedImageSource> images = PackedPictures(painting.Markers);
        for (const int level : {1, 2, 3, 7}) {
            // QSizeF() is the case without a paper, and its width shows as -1 in the trace. The
            // other size is 210 by 297 mm in points: 210 / 25.4 * 72 = 595.2756.
            for (const QSizeF paper : {QSizeF(), QSizeF(595.2756, 841.8898)}) {
                SCOPED_TRACE(std::string(painting.Name) + " level " + std::to_string(level) + " paper " +
                             std::to_string(paper.width()));
                TPdfFinish finish;
                finish.CompressionLevel = level;
                finish.PaperPoints = paper;
                QBuffer streamed;
                streamed.open(QIODevice::WriteOnly);
                ASSERT_EQ(WritePdfStreamed(painted, images, streamed, finish), TStreamedPdfOutcome::Written);
                QBuffer byModule;
                byModule.open(QIODevice::WriteOnly);
                ASSERT_TRUE(module->WritePdfWithPackedImages(painted, images, byModule, finish));
                // Compared inside EXPECT_TRUE, a mismatch does not print two whole binary
                // documents.
                EXPECT_TRUE(WithoutId(streamed.data()) == WithoutId(byModule.data()));
                EXPECT_NE(streamed.data(), byModule.data()) << "each writing has an ID of its own";
            }
        }
    }
}

TEST(PdfStreamedWriting, LeavesToTheModuleWhatItDoesNotKnowAndFailsAsTheModuleDoes) {
    const QTemporaryDir folder;
    const QString painted = Painted(folder, {"marked", false, 3});
    const std::vector<TPdfPackedImageSource> images = PackedPictures(3);
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    TPdfFinish withAuthor;
    withAuthor.Author = QStringLiteral("A. Designer");
    EXPECT_EQ(WritePdfStreamed(painted, images, target, withAuthor), TStreamedPdfOutcome::NotHandled);
    TPdfFinish uncompressed;
    uncompressed.CompressionLevel = 0;
    EXPECT_EQ(WritePdfStreamed(painted, images, target, uncompressed), TStreamedPdfOutcome::NotHandled);
    const QString notPainted = folder.filePath(QStringLiteral("not.pdf"));
    QFile text(notPainted);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // A PDF header alone is not enough for the writer to take the file on.
    text.write("%PDF-1.4\nno table\n");
    text.close();
    EXPECT_EQ(WritePdfStreamed(notPainted, images, target, {}), TStreamedPdfOutcome::NotHandled);
    EXPECT_TRUE(target.data().isEmpty()) << "nothing is written of a document left to the module";

    // A marker beyond the list, rows that cannot be had and a device that refuses are failures.
    EXPECT_EQ(WritePdfStreamed(painted, PackedPictures(2), target, {}), TStreamedPdfOutcome::Failed);
    // The list is copied so that the last case still has all its rows. Only the source for marker
    // 1 gives nothing, which is enough to fail the whole document.
    std::vector<TPdfPackedImageSource> lost = images;
    lost[1].FetchRows = [] { return QByteArray(); };
    QBuffer lostTarget;
    lostTarget.open(QIODevice::WriteOnly);
    EXPECT_EQ(WritePdfStreamed(painted, lost, lostTarget, {}), TStreamedPdfOutcome::Failed);
    QByteArray readOnlyBytes;
    QBuffer readOnly(&readOnlyBytes);
    readOnly.open(QIODevice::ReadOnly);
    EXPECT_EQ(WritePdfStreamed(painted, images, readOnly, {}), TStreamedPdfOutcome::Failed);
}

}  // namespace
}  // namespace tavomir
