// Header and footer texts in the bands that take the top and bottom margins, on the pages of
// their ranges, with the page tokens replaced; and the watermark over the paper.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <QPainter>

#include "DeckPagesFixture.h"
#include "deck/TScriptLine.h"
#include "platform/ImageWriters.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

int Px(double cm) { return TDeckPagesFixture::Px(cm); }

class PageBandsTest : public TDeckPagesFixture {
protected:
    void SetUp() override { BuildCards(); }

    // A4 with margins of 2 cm, no cards, and the decorations' header and footer bands.
    QImage PaintPage(const TPageDecorationList& decorations, int page, int pageCount) {
        TPageSetup setup;
        setup.MarginLeft = setup.MarginRight = setup.MarginTop = setup.MarginBottom = 2;
        setup.HasHeader = !decorations.HeaderTexts.empty();
        setup.HasFooter = !decorations.FooterTexts.empty();
        const TPageLayout layout = ComputePageLayout(setup);
        QImage picture(Px(21), Px(29.7), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.scale(Dpi / 25400.0, Dpi / 25400.0);
        TPagePainter(layout, decorations, pageCount, [](const TPlacedCard&) { return QImage(); })
            .Paint(painter, page, {});
        return picture;
    }

    // Text and the watermark's square are black; the cards are red.
    static int DarkPixels(const QImage& page, double left, double top, double width, double height) {
        int count = 0;
        for (int y = Px(top); y < Px(top + height); ++y)
            for (int x = Px(left); x < Px(left + width); ++x) count += IsColor(page.pixel(x, y), PageBlack, 100) ? 1 : 0;
        return count;
    }
};

TEST_F(PageBandsTest, PageTokensAndBracesAreReplacedForEachPage) {
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const struct {
        const char* Text;
        int Page;
        QString Shown;
    } cases[] = {
        {"Page {P} of {N}", 2, QStringLiteral("Page 2 of 3")},
        {"{p}/{n} {P}", 3, QStringLiteral("3/3 3")},
        {"{d}", 1, today},
        {"\\P\\ stays", 1, QStringLiteral("\\P\\ stays")},
        {"{P}: {1+1}", 1, QStringLiteral("1: 2")},
        {"plain text", 1, QStringLiteral("plain text")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Text);
        EXPECT_EQ(ExpandPageTokens(Deck, QString::fromLatin1(test.Text), test.Page, 3), test.Shown);
    }
}

// A right-aligned footer on every page and a left-aligned header on pages 2 and 3 only.
TEST_F(PageBandsTest, BandTextsShowInTheirBandsOnThePagesOfTheirRange) {
    TPageDecorationList decorations;
    TBandText footer;
    footer.Text = QStringLiteral("Page {P} of {N}");
    footer.FontName = QStringLiteral("DejaVu Sans");
    footer.FontSize = 20;
    footer.Alignment = Qt::AlignRight;
    decorations.FooterTexts.push_back(footer);
    TBandText header = footer;
    header.Text = QStringLiteral("{D}");
    header.PageRange = QStringLiteral("2-3");
    header.Alignment = Qt::AlignLeft;
    decorations.HeaderTexts.push_back(header);
    std::vector<QString> expanded;
    decorations.ExpandTokens = [&](const QString& text, int page, int pageCount) {
        expanded.push_back(ExpandPageTokens(Deck, text, page, pageCount));
        return expanded.back();
    };
    for (const int page : {1, 2, 3}) {
        SCOPED_TRACE(page);
        const QImage picture = PaintPage(decorations, page, 3);
        EXPECT_GT(DarkPixels(picture, 14, 27.7, 7, 2), 20) << "footer on the right";
        EXPECT_EQ(DarkPixels(picture, 0, 27.7, 10, 2), 0) << "nothing on the footer's left";
        EXPECT_EQ(DarkPixels(picture, 0, 0, 10, 2) > 20, page > 1) << "header on the left on pages 2 and 3";
        EXPECT_EQ(DarkPixels(picture, 12, 0, 9, 2), 0) << "nothing on the header's right";
    }
    EXPECT_NE(std::find(expanded.begin(), expanded.end(), QStringLiteral("Page 3 of 3")), expanded.end());
}

// A white picture with a black square: the white takes the key and lets the page show through.
TEST_F(PageBandsTest, TheWatermarkCoversThePaperWithItsKeyColourClear) {
    QImage mark(40, 40, QImage::Format_RGB32);
    mark.fill(Qt::white);
    QPainter(&mark).fillRect(10, 10, 20, 20, Qt::black);
    const QString file = testing::WriteFile(Folder.filePath(QStringLiteral("mark.bmp")), EncodeBmp(mark, 0));
    EXPECT_TRUE(WatermarkPicture(Folder.filePath(QStringLiteral("missing.png"))).isNull());
    TPageDecorationList decorations;
    decorations.Watermark = WatermarkPicture(file);
    ASSERT_FALSE(decorations.Watermark.isNull());
    decorations.WatermarkSkipEven = true;
    for (const bool proportional : {false, true}) {
        SCOPED_TRACE(proportional);
        decorations.WatermarkProportional = proportional;
        const QImage odd = PaintPage(decorations, 1, 2);
        // Stretched, the square spans 5.25 to 15.75 cm across and 7.4 to 22.3 down; kept square,
        // it is 10.5 cm wide about the middle of the page.
        EXPECT_GT(DarkPixels(odd, 10, 14, 1, 1), 0);
        EXPECT_EQ(DarkPixels(odd, 1, 1, 3, 3), 0);
        EXPECT_EQ(DarkPixels(odd, 10, 8, 1, 1) > 0, !proportional);
        EXPECT_EQ(DarkPixels(PaintPage(decorations, 2, 2), 10, 14, 1, 1), 0) << "skipped on even pages";
    }
}

// The whole road: validated HEADER, FOOTER and PAGEIMAGE lines reach the PDF's pages. Margins of
// 2 cm at the top and bottom leave two rows of three cards a page.
TEST_F(PageBandsTest, ValidatedHeadersFootersAndWatermarkReachThePdf) {
    QImage mark(40, 40, QImage::Format_RGB32);
    mark.fill(Qt::white);
    QPainter(&mark).fillRect(10, 10, 20, 20, Qt::black);
    testing::WriteFile(Folder.filePath(QStringLiteral("mark.bmp")), EncodeBmp(mark, 0));
    Engine.ValidateDeck(Deck, QStringLiteral("CARDS=12\nCARDSIZE=6,9\nDPI=100\nMARGINS=1,1,2,2\n"
                                             "FOOTER=1-99,Page {P} of {N},RIGHT\nHEADER=2-3,{d},LEFT\n"
                                             "PAGEIMAGE=mark.bmp,PE"), Roles);
    ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
    Deck.SetScriptLines(NumberedScriptLines({QStringLiteral("RECTANGLE=\"1-12\", 0, 0, 6, 9, #FF0000")}));
    TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
    const QString pdf = WritePdf(QStringLiteral("bands.pdf"));
    ExpectQpdfAccepts(pdf);
    EXPECT_EQ(TDeckPages(Deck).PageCount(), 2);
    for (const int page : {1, 2}) {
        SCOPED_TRACE(page);
        const QImage rendered = RenderedByPoppler(pdf, page);
        EXPECT_GT(DarkPixels(rendered, 14, 27.7, 7, 2), 20) << "footer on the right";
        EXPECT_EQ(DarkPixels(rendered, 0, 0, 10, 1.9) > 20, page == 2) << "header on page 2 only";
        EXPECT_EQ(DarkPixels(rendered, 10, 14.5, 1, 1) > 0, page == 1) << "watermark on odd pages only";
    }
}

}  // namespace
}  // namespace tavomir
