// LOADPDF in a build: each card draws a page of a PDF file that the build opens once for all its
// cards and lets go when it ends, so that the next build reads the file as it is then.
#include <QColor>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

#include "PictureBuildTest.h"
#include "render/LoadPdfExecutor.h"
#include "support/FileOpens.h"

namespace tavomir {
namespace {

class LoadPdfBuildTest : public TPictureBuildTest {
protected:
    LoadPdfBuildTest() { RegisterLoadPdfExecutor(Executors); }

    // A PDF of pages of 1 x 1 inch, each filled with its colour.
    static void WritePdf(const QString& path, const std::vector<QRgb>& colors) {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QSizeF(1, 1), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(72);
        QPainter painter(&writer);
        for (std::size_t page = 0; page < colors.size(); ++page) {
            if (page > 0) writer.newPage();
            painter.fillRect(QRect(-4, -4, writer.width() + 8, writer.height() + 8), QColor(colors[page]));
        }
    }

    // The opens of the file while cards 1 to the count drew the page of their number.
    int OpensOfBuild(const QString& pdf, int cards) {
        Window.SetRangeStart(QStringLiteral("1"));
        Window.SetRangeEnd(QString::number(cards));
        return testing::OpensOfFile(pdf, [&] {
            Build({QStringLiteral("LOADPDF=1-%1, %2, 0, 0, 1, 1, {§}, 100").arg(cards).arg(pdf)}, cards);
        });
    }
};

// One card or three read the file the same number of times, and the cards show their pages. Once
// the build ended, the file is no longer held open, and one written anew is drawn as it is now.
TEST_F(LoadPdfBuildTest, ABuildOpensItsPdfOnceForAllItsCardsAndTheNextReadsItAnew) {
    const QString pdf = Files.filePath(QStringLiteral("pages.pdf"));
    WritePdf(pdf, {Red, Green, Blue});
    const int opensOfOneCard = OpensOfBuild(pdf, 1);
    EXPECT_GE(opensOfOneCard, 1);
    EXPECT_EQ(OpensOfBuild(pdf, 3), opensOfOneCard);
    for (const int card : {1, 2, 3})
        EXPECT_EQ(ColorName(StoredCard(card).pixel(50, 50)), ColorName(std::vector<QRgb>{Red, Green, Blue}[card - 1]))
            << "card " << card << "\n" << LogText().toStdString();
    EXPECT_FALSE(testing::HoldsFileOpen(pdf));

    WritePdf(pdf, {Black});
    OpensOfBuild(pdf, 1);
    EXPECT_EQ(ColorName(StoredCard(1).pixel(50, 50)), ColorName(Black)) << LogText().toStdString();
}

}  // namespace
}  // namespace tavomir
