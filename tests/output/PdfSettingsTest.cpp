// What a written PDF holds besides its pages, read back through QPDF: the author in the document
// information and in the XMP metadata, the compression level of its streams, the paper to a
// thousandth of a millimetre, and the metadata, output intent and embedded fonts of PDF/A.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QXmlStreamReader>

#include <cmath>

#include "DeckPagesFixture.h"
#include "PdfStructure.h"
#include "output/EndOfBuildOutputs.h"
#include "support/TestFiles.h"
#include "support/TestSettingsModule.h"

namespace tavomir {
namespace {


class PdfSettingsTest : public TDeckPagesFixture {
protected:
    // Four red cards 6 x 9 cm on the paper the lines give, with a header text on every page.
    void BuildDeck(const QString& pageLines = {}) {
        Engine.ValidateDeck(Deck, u"CARDS=4\nCARDSIZE=6,9\nDPI=100\nMARGINS=1,1,2,1\nHEADER=1-99,Page {P},CENTER\n"_qs + pageLines, Roles);
        ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        Deck.SetScriptLines(NumberedScriptLines({u"RECTANGLE=\"1-4\", 0, 0, 6, 9, #FF0000"_qs}));
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
        ASSERT_EQ(Deck.CardStore().GetRecordCount(), 4) << LogText().toStdString();
    }
    TPdfStructure WrittenStructure(const QString& name, const TPdfOptions& options) {
        const QString pdf = WritePdf(name, options);
        ExpectQpdfAccepts(pdf);
        const TPdfStructure structure = ReadPdfStructure(pdf);
        EXPECT_TRUE(structure.Read) << structure.Failure.toStdString();
        return structure;
    }
};

// The ways a document is written: packed card pictures, the PDF writer's own pictures (JPEG),
// and PDF/A.
struct TWriteWay {
    const char* Name;
    bool Jpeg;
    bool PdfA;
    bool PackCards;
};
constexpr TWriteWay WriteWays[] = {
    {"packed", false, false, true}, {"plain", false, false, false}, {"jpeg", true, false, true}, {"pdf/a", false, true, true}};

TPdfOptions OptionsOf(const TWriteWay& way) {
    TPdfOptions options;
    options.Jpeg = way.Jpeg;
    options.PdfA = way.PdfA;
    options.PackCards = way.PackCards;
    return options;
}

// The values of the XMP packet by property: simple elements, attributes of rdf:Description and the
// first rdf:li of a container.
QMap<QString, QString> XmpValues(const QByteArray& xmp) {
    QMap<QString, QString> values;
    QXmlStreamReader reader(xmp);
    QString property;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) continue;
        const QString name = reader.qualifiedName().toString();
        if (name == u"rdf:Description"_qs) {
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                if (attribute.prefix() != u"rdf"_qs) values[attribute.qualifiedName().toString()] = attribute.value().toString();
        } else if (name == u"rdf:li"_qs) {
            if (!values.contains(property)) values[property] = reader.readElementText();
        } else if (!name.startsWith(u"rdf:"_qs) && !name.startsWith(u"x:"_qs)) {
            property = name;
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return values;
}

// "D:20261214111623Z" as the XMP writes it: "2026-12-14T11:16:23Z".
QString XmpDate(const QString& pdfDate) {
    const QDateTime date = QDateTime::fromString(pdfDate.mid(2, 14), u"yyyyMMddHHmmss"_qs);
    return date.toString(u"yyyy-MM-ddTHH:mm:ss"_qs) + pdfDate.mid(16);
}

TEST_F(PdfSettingsTest, TheAuthorGoesIntoTheInformationAndTheMetadata) {
    BuildDeck();
    const QString author = u"Zo\u00EB & <Bo> \"B\u00F6hm\""_qs;
    for (const TWriteWay& way : WriteWays) {
        SCOPED_TRACE(way.Name);
        TPdfOptions options = OptionsOf(way);
        options.Title = u"Deck \u00E9t\u00E9"_qs;
        options.Author = author;
        const TPdfStructure structure = WrittenStructure(u"author.pdf"_qs, options);
        EXPECT_EQ(structure.Info.value(u"Author"_qs), author);
        EXPECT_EQ(structure.Info.value(u"Title"_qs), options.Title);
        EXPECT_EQ(structure.Info.value(u"Creator"_qs), u"Tavomir"_qs);
        if (structure.Xmp.isEmpty()) continue;
        const QMap<QString, QString> xmp = XmpValues(structure.Xmp);
        EXPECT_EQ(xmp.value(u"dc:creator"_qs), author);
        EXPECT_EQ(xmp.value(u"dc:title"_qs), options.Title);
        EXPECT_EQ(xmp.value(u"xmp:CreatorTool"_qs), structure.Info.value(u"Creator"_qs));
        EXPECT_EQ(xmp.value(u"pdf:Producer"_qs), structure.Info.value(u"Producer"_qs));
        EXPECT_EQ(xmp.value(u"xmp:CreateDate"_qs), XmpDate(structure.Info.value(u"CreationDate"_qs)));
    }
    // Without an author the document names none.
    EXPECT_FALSE(WrittenStructure(u"anonymous.pdf"_qs, {}).Info.contains(u"Author"_qs));
}

// What PDF/A asks beyond the pages: XMP metadata that says so, unfiltered; an output intent with
// its colour profile; every font's program in the file.
TEST_F(PdfSettingsTest, PdfAHoldsItsMetadataOutputIntentAndFonts) {
    BuildDeck();
    TPdfOptions options;
    options.PdfA = true;
    options.Author = u"Ann"_qs;
    const TPdfStructure structure = WrittenStructure(u"archive.pdf"_qs, options);
    ASSERT_FALSE(structure.Xmp.isEmpty());
    EXPECT_FALSE(structure.XmpFiltered);
    const QMap<QString, QString> xmp = XmpValues(structure.Xmp);
    EXPECT_EQ(xmp.value(u"pdfaid:part"_qs), u"1"_qs);
    EXPECT_EQ(xmp.value(u"pdfaid:conformance"_qs), u"B"_qs);
    EXPECT_EQ(structure.OutputIntents, QStringList{u"/GTS_PDFA1"_qs});
    EXPECT_TRUE(structure.OutputProfilesEmbedded);
    ASSERT_FALSE(structure.Fonts.empty()) << "the header text needs a font";
    for (const TPdfFontEntry& font : structure.Fonts) EXPECT_TRUE(font.Embedded) << font.Name.toStdString();
}

// Level 0 leaves every stream uncompressed, 1 and 3 deflate every stream fastest and best, 2 keeps
// what the PDF writer made and a level past 3 counts as 2; the cards show at every level.
TEST_F(PdfSettingsTest, TheCompressionLevelSetsHowEveryStreamIsDeflated) {
    BuildDeck();
    const struct {
        int Level;
        int ZlibLevelBits;  // -1: no deflated stream
    } levels[] = {{0, -1}, {1, 0}, {3, 3}};
    for (const TWriteWay& way : WriteWays) {
        for (const auto& level : levels) {
            SCOPED_TRACE(std::string(way.Name) + " level " + std::to_string(level.Level));
            TPdfOptions options = OptionsOf(way);
            options.CompressionLevel = level.Level;
            const QString pdf = WritePdf(u"level.pdf"_qs, options);
            ExpectQpdfAccepts(pdf);
            const TPdfStructure structure = ReadPdfStructure(pdf);
            const std::vector<int> expected =
                level.ZlibLevelBits < 0 ? std::vector<int>() : std::vector<int>(structure.DeflateLevels.size(), level.ZlibLevelBits);
            EXPECT_EQ(structure.DeflateLevels, expected);
            EXPECT_GT(structure.Streams, 0);
            const QImage page = RenderedByPoppler(pdf, 1);
            EXPECT_TRUE(IsColor(page.pixel(Px(4), Px(6)), PageRed)) << std::hex << page.pixel(Px(4), Px(6));
        }
        SCOPED_TRACE(way.Name);
        TPdfOptions asPainted = OptionsOf(way);
        TPdfOptions pastMaximum = asPainted;
        pastMaximum.CompressionLevel = 5;
        EXPECT_EQ(WrittenStructure(u"past.pdf"_qs, pastMaximum).DeflateLevels,
                  WrittenStructure(u"default.pdf"_qs, asPainted).DeflateLevels);
    }
}

// The paper is kept to page units (a thousandth of a millimetre), not to whole points; each page
// box keeps the top edge from which the cards are placed.
TEST_F(PdfSettingsTest, ThePaperKeepsItsSizeToAThousandthOfAMillimetre) {
    const struct {
        const char* Lines;
        double WidthCm;
        double HeightCm;
    } papers[] = {
        {"", 21, 29.7},
        {"PAGE=12.345,17.0005,PORTRAIT", 12.345, 17.0005},
        {"PAGE=12.345,17.00049,LANDSCAPE", 17.0005, 12.345},
    };
    for (const auto& paper : papers) {
        SCOPED_TRACE(paper.Lines);
        BuildDeck(QString::fromLatin1(paper.Lines));
        for (const TWriteWay& way : WriteWays) {
            SCOPED_TRACE(way.Name);
            const QString pdf = WritePdf(u"paper.pdf"_qs, OptionsOf(way));
            const TPdfStructure structure = ReadPdfStructure(pdf);
            ASSERT_FALSE(structure.MediaBoxes.empty());
            for (const QRectF& box : structure.MediaBoxes) {
                EXPECT_NEAR(box.width(), paper.WidthCm / 2.54 * 72, 1e-3);
                EXPECT_NEAR(box.height(), paper.HeightCm / 2.54 * 72, 1e-3);
            }
            // The first card starts 1 cm from the left and 2 cm from the top of the paper.
            const QImage page = RenderedByPoppler(pdf, 1);
            EXPECT_NEAR(page.height(), Px(paper.HeightCm), 1);
            EXPECT_TRUE(IsColor(page.pixel(Px(1.1), Px(2.1)), PageRed));
            EXPECT_TRUE(IsColor(page.pixel(Px(0.9), Px(2.1)), PageWhite));
            EXPECT_TRUE(IsColor(page.pixel(Px(1.1), Px(1.9)), PageWhite));
        }
    }
}

// The end of a build and the windows hand the author and the level through their request.
TEST_F(PdfSettingsTest, TheRequestsWriterPassesAuthorAndLevel) {
    BuildDeck();
    TPdfOutputRequest request;
    request.FileName = Folder.filePath(u"request.pdf"_qs);
    request.Title = u"request"_qs;
    request.Author = u"Requested"_qs;
    request.Compression = 0;
    ASSERT_TRUE(DeckPdfWriter()(Deck, request));
    const TPdfStructure structure = ReadPdfStructure(request.FileName);
    EXPECT_EQ(structure.Info.value(u"Author"_qs), request.Author);
    EXPECT_TRUE(structure.DeflateLevels.empty());
}

// "Use scaled images", from SAVEPDF's flag S or from the setting the windows and batch runs read:
// the card pictures go in with the pixels their place covers at the screen's resolution instead
// of the stored cards' own, and the page looks the same; without it the stored pictures go in.
TEST_F(PdfSettingsTest, ScaledImagesPutTheCardsInAtTheirSizeOnThePage) {
    Deck.SetFileName(Folder.filePath(u"deck.tvm"_qs));
    Deck.Document().WorkFolder = Folder.path() + u'/';
    BuildDeck(u"SAVEPDF=scaled.pdf,S\nSAVEPDF=full.pdf\nSAVEPDF=scaledjpeg.pdf,SJ\n"_qs);
    const QSize stored(Px(6), Px(9));
    const QSize scaled(Px(6, ScaledImagePixelsPerInch), Px(9, ScaledImagePixelsPerInch));
    ASSERT_NE(stored, scaled);
    TTestSettings settings;
    const auto writtenBySettings = [&](const QString& name, bool scale) {
        settings.Settings.SetPdfScaleImages(scale);
        const TPdfOutputRequest request = SettingsPdfRequest(settings.Settings, Folder.filePath(name), name, false);
        EXPECT_TRUE(DeckPdfWriter()(Deck, request));
        return request.FileName;
    };
    const struct {
        QString File;
        QSize Expected;
    } cases[] = {
        {Folder.filePath(u"scaled.pdf"_qs), scaled},
        {Folder.filePath(u"full.pdf"_qs), stored},
        {Folder.filePath(u"scaledjpeg.pdf"_qs), scaled},
        {writtenBySettings(u"setting-on.pdf"_qs, true), scaled},
        {writtenBySettings(u"setting-off.pdf"_qs, false), stored},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.File.toStdString());
        ExpectQpdfAccepts(entry.File);
        const TPdfStructure structure = ReadPdfStructure(entry.File);
        ASSERT_TRUE(structure.Read) << structure.Failure.toStdString() << LogText().toStdString();
        ASSERT_FALSE(structure.ImageSizes.empty());
        for (const QSize& size : structure.ImageSizes) EXPECT_EQ(size, entry.Expected);
        // The first card still fills its place, 1 cm from the left and 2 cm from the top.
        const QImage page = RenderedByPoppler(entry.File, 1);
        EXPECT_TRUE(IsColor(page.pixel(Px(1.1), Px(2.1)), PageRed));
        EXPECT_TRUE(IsColor(page.pixel(Px(6.9), Px(10.9)), PageRed));
        EXPECT_TRUE(IsColor(page.pixel(Px(0.9), Px(2.1)), PageWhite));
    }
}

}  // namespace
}  // namespace tavomir
