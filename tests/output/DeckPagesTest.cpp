// A built deck leaves as pages: PDF and PDF/A files that qpdf accepts, whose pages (rendered by
// pdftoppm) show the cards, gaps and guides where the layout puts them and match the page
// bitmaps; one image object for a picture several cards share; lossless pictures unless JPEG is
// asked; page bitmaps per page; a write that cannot be made leaves a reason and no file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include "DeckPagesFixture.h"
#include "deck/store/TCardTable.h"
#include "deck/store/TPackedCardRows.h"
#include "output/DeckImageFiles.h"
#include "output/ImageFileWriter.h"
#include "platform/ImageReaders.h"
#include "platform/SettingsFile.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using DeckPagesTest = TDeckPagesFixture;
constexpr QRgb Red = PageRed;
constexpr QRgb White = PageWhite;
constexpr QRgb Black = PageBlack;
constexpr int Dpi = TDeckPagesFixture::Dpi;
int Px(double cm) { return TDeckPagesFixture::Px(cm); }

TEST_F(DeckPagesTest, PdfAndPdfAPassTheCheckAndShowTheCardsWhereTheLayoutPutsThem) {
    BuildCards();
    Deck.Border().BorderGuideType = 1;
    Deck.Border().BorderGuideThickness = 0.1;
    for (const bool pdfA : {false, true}) {
        SCOPED_TRACE(pdfA ? "PDF/A" : "PDF");
        TPdfOptions options;
        options.PdfA = pdfA;
        const QString pdf = WritePdf(pdfA ? u"deck-a.pdf"_qs : u"deck.pdf"_qs, options);
        ExpectQpdfAccepts(pdf);
        const QImage page1 = RenderedByPoppler(pdf, 1);
        const QImage page2 = RenderedByPoppler(pdf, 2);
        ASSERT_FALSE(page1.isNull());
        ASSERT_FALSE(page2.isNull());
        EXPECT_NEAR(page1.width(), Px(21), 1);
        EXPECT_NEAR(page1.height(), Px(29.7), 1);
        const struct {
            const char* Place;
            const QImage& Page;
            double X;
            double Y;
            QRgb Color;
        } probes[] = {
            {"first card", page1, 4, 5.5, Red},
            {"last card of the first row", page1, 17, 5.5, Red},
            {"last row", page1, 10.5, 23.5, Red},
            {"gap between columns", page1, 7.25, 5.5, White},
            {"gap between rows", page1, 4, 10.25, White},
            {"margin left of the cards", page1, 0.5, 5.5, White},
            {"solid guide at the top edge crosses the margin", page1, 0.5, 1, Black},
            {"solid guide at the left edge crosses the top margin", page1, 1, 0.5, Black},
            {"solid guide at a right edge in the gap", page1, 7, 10.25, Black},
            {"page 2 starts with card 10", page2, 4, 5.5, Red},
            {"page 2 has no second row", page2, 4, 14.5, White},
        };
        for (const auto& probe : probes) {
            const QRgb pixel = probe.Page.pixel(Px(probe.X), Px(probe.Y));
            EXPECT_TRUE(IsColor(pixel, probe.Color)) << probe.Place << ": " << std::hex << pixel;
        }
        const QByteArray bytes = testing::ReadAll(pdf);
        EXPECT_EQ(bytes.contains("pdfaid:part"), pdfA);
        // PDF/A allows no soft masks: transparency is flattened before the pictures go in.
        if (pdfA) EXPECT_EQ(CountOf(bytes, "/SMask"), CountOf(bytes, "/SMask /None"));
    }
}

// A card whose right half is transparent: the paper shows through in a PDF and, flattened, in a
// PDF/A, which holds no transparency.
TEST_F(DeckPagesTest, TransparentCardPixelsShowThePaperInPdfA) {
    BuildCards();
    Deck.Page().PaperColors = u"#FFFF00"_qs;
    QImage halfClear(Px(6), Px(9), QImage::Format_ARGB32);
    halfClear.fill(Qt::transparent);
    QPainter(&halfClear).fillRect(0, 0, Px(3), Px(9), Qt::red);
    TDMData& store = Deck.CardStore();
    ASSERT_TRUE(store.LocateCard(1));
    store.EditCard();
    store.SetCardImage(halfClear);
    ASSERT_TRUE(store.PostCard());
    for (const bool pdfA : {false, true}) {
        SCOPED_TRACE(pdfA ? "PDF/A" : "PDF");
        TPdfOptions options;
        options.PdfA = pdfA;
        const QImage page = RenderedByPoppler(WritePdf(u"clear.pdf"_qs, options), 1);
        EXPECT_TRUE(IsColor(page.pixel(Px(2.5), Px(5.5)), Red)) << std::hex << page.pixel(Px(2.5), Px(5.5));
        EXPECT_TRUE(IsColor(page.pixel(Px(5.5), Px(5.5)), qRgb(255, 255, 0))) << std::hex << page.pixel(Px(5.5), Px(5.5));
    }
}

TEST_F(DeckPagesTest, PageBitmapsMatchThePdfPages) {
    BuildCards();
    Deck.Border().BorderGuideType = 7;
    Deck.Border().BorderMarkSize = u"0.5"_qs;
    Deck.Page().PaperColors = u"#FFFF00|#00FFFF"_qs;
    const QString pdf = WritePdf(u"deck.pdf"_qs);
    for (const int page : {1, 2}) {
        SCOPED_TRACE(page);
        const QImage bitmap = RenderDeckPage(Deck, page, Dpi).convertToFormat(QImage::Format_RGB32);
        const QImage fromPdf = RenderedByPoppler(pdf, page);
        // The PDF's paper is rounded to whole points: a pixel row more or less.
        ASSERT_LE(std::abs(bitmap.width() - fromPdf.width()) + std::abs(bitmap.height() - fromPdf.height()), 1);
        const QSize common = bitmap.size().boundedTo(fromPdf.size());
        std::int64_t difference = 0;
        for (int y = 0; y < common.height(); ++y)
            for (int x = 0; x < common.width(); ++x) {
                const QRgb a = bitmap.pixel(x, y), b = fromPdf.pixel(x, y);
                difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
            }
        const double meanDifference = double(difference) / (common.width() * common.height() * 3);
        EXPECT_LT(meanDifference, 2.0);
        const QRgb paper = page == 1 ? qRgb(255, 255, 0) : qRgb(0, 255, 255);
        EXPECT_TRUE(IsColor(bitmap.pixel(Px(0.5), Px(5.5)), paper)) << std::hex << bitmap.pixel(Px(0.5), Px(5.5));
    }
    EXPECT_TRUE(RenderDeckPage(Deck, 3, Dpi).isNull());
}

TEST_F(DeckPagesTest, CardPicturesGoInOnceAndLosslessUnlessJpegIsAsked) {
    BuildCards();
    for (const bool jpeg : {false, true}) {
        SCOPED_TRACE(jpeg ? "JPEG" : "lossless");
        TPdfOptions options;
        options.Jpeg = jpeg;
        const QByteArray bytes = testing::ReadAll(WritePdf(u"deck.pdf"_qs, options));
        EXPECT_EQ(CountOf(bytes, "/Subtype /Image"), 1);
        EXPECT_EQ(bytes.contains("/DCTDecode"), jpeg);
    }
    // Cards of their own each take an image object.
    QStringList colors;
    for (int card = 1; card <= 12; ++card) colors << u"#FF00"_qs + QString::number(card).rightJustified(2, u'0');
    BuildCards(colors.join(u'|'));
    EXPECT_EQ(CountOf(testing::ReadAll(WritePdf(u"distinct.pdf"_qs)), "/Subtype /Image"), 12);
}

// A card picture of its own kind: a colour pattern with a different value in every pixel, a grey
// or a black-and-white one (which a PDF writer may store in fewer channels), or one with a
// transparent half.
QImage PatternCard(int kind) {
    QImage card(Px(6), Px(9), kind == 3 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x) {
            const int value = (x * 7 + y * 13 + kind * 31) & 0xFF;
            switch (kind) {
                case 1: card.setPixel(x, y, qRgb(value, value, value)); break;
                case 2: card.setPixel(x, y, (x / 5 + y / 3) % 2 ? 0xFFFFFFFF : 0xFF000000); break;
                case 3: card.setPixel(x, y, x < card.width() / 2 ? qRgba(value, 40, 200, 255) : qRgba(0, 0, 0, 0)); break;
                default: card.setPixel(x, y, qRgb(value, (x * 3) & 0xFF, (y * 5 + kind) & 0xFF)); break;
            }
        }
    return card;
}

// Cards that go into the PDF as packed rows (compressed once, as for their PNG files) give the
// same pages, pixel for pixel, as cards whose pixels the PDF writer compresses itself; a card
// shared by several slots is still one image, and a transparent card keeps its transparency.
TEST_F(DeckPagesTest, PackedCardsRenderAsTheCardPixels) {
    BuildCards();
    TDMData& store = Deck.CardStore();
    for (int card = 1; card <= 12; ++card) {
        ASSERT_TRUE(store.LocateCard(card));
        store.EditCard();
        store.SetCardImage(PatternCard(card <= 4 ? card % 4 : 0));
        ASSERT_TRUE(store.PostCard());
    }
    TPdfOptions plain;
    plain.PackCards = false;
    const QString plainPdf = WritePdf(u"plain.pdf"_qs, plain);
    ASSERT_TRUE(store.LocateCard(5));
    const QByteArray card5 = store.DataSourceTable()->CurrentCard();
    EXPECT_FALSE(store.KeptRows().Find(card5, ImageFileSettingsOf(Deck).Png));
    // The rows the packed PDF compressed are kept in the card store, and serve the PNG files and
    // the next PDF as they are.
    const QString packedPdf = WritePdf(u"packed.pdf"_qs);
    EXPECT_TRUE(store.KeptRows().Find(card5, ImageFileSettingsOf(Deck).Png));
    TDeckImagesRequest images;
    images.Path = Folder.filePath(u"cards.png"_qs);
    ASSERT_TRUE(SaveDeckImages(Deck, Log, images).IsOk());
    const QString fromKeptPdf = WritePdf(u"from-kept.pdf"_qs);
    for (const QString& pdf : {packedPdf, fromKeptPdf}) {
        SCOPED_TRACE(pdf.toStdString());
        ExpectQpdfAccepts(pdf);
        const QByteArray bytes = testing::ReadAll(pdf);
        EXPECT_TRUE(bytes.contains("/Predictor 15"));
        EXPECT_EQ(CountOf(bytes, "/Subtype /Image"), CountOf(testing::ReadAll(plainPdf), "/Subtype /Image"));
        for (const int page : {1, 2}) {
            SCOPED_TRACE(page);
            const QImage expected = RenderedByPoppler(plainPdf, page);
            const QImage actual = RenderedByPoppler(pdf, page);
            ASSERT_FALSE(expected.isNull());
            EXPECT_TRUE(actual == expected);
        }
    }
    const QImage page1 = RenderedByPoppler(packedPdf, 1);
    // Card 3 (transparent right half) is the third card of the first row.
    EXPECT_TRUE(IsColor(page1.pixel(Px(14 + 4.5), Px(5.5)), White)) << std::hex << page1.pixel(Px(18.5), Px(5.5));
}

// A deck whose card store keeps no card in memory (setting "dbmemory" 0) reads every card from
// the spill file: each PNG file holds the card as it was stored, and the PDF packed from the rows
// those files kept shows the pages the PDF writer makes of the card pixels.
class SpilledStorePagesTest : public TDeckPagesFixture {
public:
    static void SetUpTestSuite() { ASSERT_TRUE(WriteIniInteger(u"main"_qs, u"dbmemory"_qs, 0)); }
    static void TearDownTestSuite() { static_cast<void>(EraseIniSection(u"main"_qs)); }
};

TEST_F(SpilledStorePagesTest, CardFilesAndPagesShowTheSpilledCards) {
    BuildCards();
    TDMData& store = Deck.CardStore();
    const auto patternOf = [](int card) { return PatternCard(card <= 4 ? card % 4 : 0); };
    for (int card = 1; card <= 12; ++card) {
        ASSERT_TRUE(store.LocateCard(card));
        store.EditCard();
        store.SetCardImage(patternOf(card));
        ASSERT_TRUE(store.PostCard());
    }
    EXPECT_GT(store.SpilledBytes(), 0);
    EXPECT_EQ(store.SpilledBytes(), store.StoredBytes());

    TDeckImagesRequest images;
    images.Path = Deck.Document().FileName;
    images.OutputFolder = Folder.filePath(u"cards"_qs);
    const TDeckImagesResult written = SaveDeckImages(Deck, Log, images);
    ASSERT_TRUE(written.IsOk()) << LogText().toStdString();
    ASSERT_EQ(written.Written.size(), 12);
    for (int card = 1; card <= 12; ++card) {
        SCOPED_TRACE(card);
        const QImage file = LoadImageFile(written.Written[card - 1]).Picture.convertToFormat(QImage::Format_ARGB32);
        EXPECT_TRUE(file == patternOf(card).convertToFormat(QImage::Format_ARGB32));
    }
    ASSERT_TRUE(store.LocateCard(5));
    EXPECT_TRUE(store.KeptRows().Find(store.DataSourceTable()->CurrentCard(), ImageFileSettingsOf(Deck).Png));

    TPdfOptions plain;
    plain.PackCards = false;
    const QString plainPdf = WritePdf(u"plain.pdf"_qs, plain);
    const QString packedPdf = WritePdf(u"packed.pdf"_qs);
    for (const int page : {1, 2}) {
        SCOPED_TRACE(page);
        const QImage expected = RenderedByPoppler(plainPdf, page);
        ASSERT_FALSE(expected.isNull());
        EXPECT_TRUE(RenderedByPoppler(packedPdf, page) == expected);
    }
}

// A PDF of cards whose rows were made while the deck was built shows the same pages as one
// whose writer compressed every card itself: the rows are keyed by the stored card and by the
// PNG level and filter they were made with.
TEST_F(DeckPagesTest, RowsKeptDuringTheBuildGiveTheSamePages) {
    const auto buildPdf = [this](bool keepRows, const QString& name) {
        KeepPngRowsDuringBuild(Deck, keepRows);
        Engine.ValidateDeck(Deck, u"CARDS=12\nCARDSIZE=6,9\nDPI=100"_qs, Roles);
        EXPECT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        Deck.SetScriptLines(NumberedScriptLines(
            {u"PNGCOMP=\"1-12\", 4"_qs, u"RECTANGLE=\"1-12\", 0, 0, 6, 9, #FF0000|#00FF00|#0000FF|#FFFF00"_qs,
             u"CIRCLE=\"1-12\", 1, 1, 4, 4, #000000|#FFFFFF|#808080"_qs}));
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
        Deck.CardStore().WaitForEncodings();
        EXPECT_TRUE(Deck.CardStore().LocateCard(7));
        const bool kept = Deck.CardStore().KeptRows().Find(Deck.CardStore().GetCardBytes(),
                                                           ImageFileSettingsOf(Deck).Png).has_value();
        EXPECT_EQ(kept, keepRows);
        return WritePdf(name);
    };
    const QString fromRows = buildPdf(true, u"rows.pdf"_qs);
    const QString encoded = buildPdf(false, u"encoded.pdf"_qs);
    ExpectQpdfAccepts(fromRows);
    for (const int page : {1, 2}) {
        SCOPED_TRACE(page);
        const QImage expected = RenderedByPoppler(encoded, page);
        ASSERT_FALSE(expected.isNull());
        EXPECT_TRUE(RenderedByPoppler(fromRows, page) == expected);
    }
}

TEST_F(DeckPagesTest, PageBitmapsAreNamedByPageAndAFailedPdfNamesTheFile) {
    BuildCards();
    QStringList written;
    ASSERT_TRUE(ExportPagesBmp(Deck, Folder.filePath(u"pages.bmp"_qs), Dpi, &written));
    EXPECT_EQ(written, (QStringList{Folder.filePath(u"pages_1.bmp"_qs), Folder.filePath(u"pages_2.bmp"_qs)}));
    EXPECT_EQ(LoadImageFile(written.front()).Picture.width(), Px(21));

    const QString missingFolder = Folder.filePath(u"no-such-folder/deck.pdf"_qs);
    const TFileResult result = WriteDeckPdf(Deck, missingFolder, {});
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Reason(), u"Unable to create <"_qs + missingFolder +
                                 u">\nPlease check if the file is already open in your PDF Viewer"_qs);
    EXPECT_FALSE(QFileInfo::exists(missingFolder));
}

// On a full disk neither the PDF writer's pages nor the packed card pictures reach the file: the
// write fails with the system's reason and the old document stays as it was.
TEST_F(DeckPagesTest, AFullDiskKeepsTheOldPdf) {
    BuildCards();
    const QString pdf = Folder.filePath(u"full.pdf"_qs);
    const struct {
        const char* Name;
        bool PdfA;
        bool PackCards;
    } cases[] = {{"packed cards", false, true}, {"the PDF writer's pictures", false, false}, {"PDF/A", true, false}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        testing::WriteFile(pdf, "old");
        TPdfOptions options;
        options.PdfA = testCase.PdfA;
        options.PackCards = testCase.PackCards;
        TFileResult result;
        {
            testing::TFileSizeLimit limit(2'000);
            ASSERT_TRUE(limit.IsSet());
            result = WriteDeckPdf(Deck, pdf, options);
        }
        ASSERT_TRUE(result.IsFailed());
        EXPECT_EQ(result.Reason().toStdString(), (u"Unable to write to "_qs + pdf + u": File too large"_qs).toStdString());
        EXPECT_EQ(testing::ReadAll(pdf), "old");
        EXPECT_FALSE(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden).join(u' ').contains(u"full.pdf."_qs));
    }
}

// The build sets the paper from PAGE: landscape turns it, and four columns of two rows fit.
TEST_F(DeckPagesTest, TheBuildTurnsLandscapePaper) {
    Engine.ValidateDeck(Deck, u"CARDS=12\nCARDSIZE=6,9\nDPI=100"_qs, Roles);
    ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
    Deck.Page().PageOrientation = 0;
    Deck.Margins().MarginLeft = 1;
    Deck.Margins().MarginRight = 1;
    Deck.Margins().MarginTop = 1;
    Deck.Margins().MarginBottom = 1;
    Deck.SetScriptLines(NumberedScriptLines({u"RECTANGLE=\"1-12\", 0, 0, 6, 9, #FF0000"_qs}));
    TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
    TDeckPages pages(Deck);
    EXPECT_EQ(pages.Layout().Columns, 4);
    EXPECT_EQ(pages.Layout().Rows, 2);
    EXPECT_EQ(pages.PageCount(), 2);
    const QImage page = pages.RenderPage(1, Dpi);
    EXPECT_EQ(page.size(), QSize(Px(29.7), Px(21)));
    EXPECT_TRUE(IsColor(page.pixel(Px(22), Px(5)), Red));
}

TEST_F(DeckPagesTest, PrintingRefusesACardLargerThanThePage) {
    BuildCards();
    // Printing straight to the printer asks only the height: the paper cuts a wider card.
    const struct {
        double Width;
        double Height;
        const char* Refusal;
        bool FitsHeight;
        const char* DirectRefusal;
    } cases[] = {
        {6, 9, "", true, ""},
        {22, 9, "Unable to print: the card width is greater than the page.", true, ""},
        {6, 29, "Unable to print: the card height is greater than the page.", false,
         "Unable to print: the card height is greater than the page."},
        {22, 29, "Unable to print: the card width is greater than the page.", false,
         "Unable to print: the card height is greater than the page."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.Width << " x " << test.Height);
        Deck.Geometry().CardWidth = test.Width;
        Deck.Geometry().CardHeight = test.Height;
        EXPECT_EQ(PrintRefusal(Deck), QString::fromLatin1(test.Refusal));
        EXPECT_EQ(CardFitsPageHeight(Deck), test.FitsHeight);
        EXPECT_EQ(DirectPrintRefusal(Deck), QString::fromLatin1(test.DirectRefusal));
    }
}

// Page settings the script may give but no page can hold: the writers refuse with the print
// refusal and leave no file; settings that still leave room write pages that open.
TEST_F(DeckPagesTest, WritersRefuseADeckWithoutRoomOnThePage) {
    const QString width = u"Unable to print: the card width is greater than the page."_qs;
    const QString height = u"Unable to print: the card height is greater than the page."_qs;
    const struct {
        const char* Name;
        const char* Lines;
        QString Refusal;
    } cases[] = {
        {"no paper", "PAGE=0,0,PORTRAIT", width},
        {"no paper height", "PAGE=21,0,PORTRAIT", height},
        {"negative paper", "PAGE=-21,-29.7,PORTRAIT", width},
        {"centred on no paper", "PAGE=0,0,PORTRAIT,HV", width},
        {"card larger than the paper", "PAGE=5,8,PORTRAIT", width},
        {"margins wider than the paper", "MARGINS=15,15,1,1", width},
        {"margins higher than the paper", "MARGINS=1,1,20,20", height},
        {"no gaps", "GAP=0,0", {}},
        {"gaps taking back a card", "GAP=-6,-9", width},
        {"page font of size 0", "PAGEFONT=%F,0,,#000000\nHEADER=1-99,Page {P},LEFT\nMARGINS=1,1,2,2", {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        Engine.ValidateDeck(Deck, u"CARDS=4\nCARDSIZE=6,9\nDPI=100\n"_qs + QString::fromLatin1(test.Lines), Roles);
        ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        Deck.SetScriptLines(NumberedScriptLines({u"RECTANGLE=\"1-4\", 0, 0, 6, 9, #FF0000"_qs}));
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
        EXPECT_EQ(PrintRefusal(Deck), test.Refusal);

        const QString pdf = Folder.filePath(QString::fromLatin1(test.Name) + u".pdf"_qs);
        const TFileResult pdfResult = WriteDeckPdf(Deck, pdf, {});
        QStringList bitmaps;
        const TFileResult bitmapResult =
            ExportPagesBmp(Deck, Folder.filePath(QString::fromLatin1(test.Name) + u".bmp"_qs), Dpi, &bitmaps);
        if (!test.Refusal.isEmpty()) {
            EXPECT_FALSE(pdfResult);
            EXPECT_EQ(pdfResult.Reason(), test.Refusal);
            EXPECT_FALSE(QFileInfo::exists(pdf));
            EXPECT_FALSE(bitmapResult);
            EXPECT_EQ(bitmapResult.Reason(), test.Refusal);
            EXPECT_TRUE(bitmaps.isEmpty());
            continue;
        }
        ASSERT_TRUE(pdfResult) << pdfResult.Reason().toStdString();
        ExpectQpdfAccepts(pdf);
        ASSERT_TRUE(bitmapResult) << bitmapResult.Reason().toStdString();
        ASSERT_EQ(bitmaps.size(), 1);
        EXPECT_TRUE(IsColor(LoadImageFile(bitmaps.front()).Picture.pixel(Px(1.5), Px(2.5)), Red));
    }
}

}  // namespace
}  // namespace tavomir
