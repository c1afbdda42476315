// SAVEPAGES: the SAVE line that writes a PNG page, JPEG pages in RGB or CMYK with the profile and
// the deck's resolution, the transparency of PNG pages, and where the files land.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMap>

#include "deck/TDeck.h"
#include "deck/TDeckOutputTables.h"
#include "output/SavePagesOutput.h"
#include "support/ImageFileTools.h"
#include "support/RequiredTool.h"
#include "support/TestFiles.h"
#include "output/DeckPagesFixture.h"

namespace tavomir {
namespace {

using testing::ImageTool;
using testing::RunImageTool;

// Checks the saving of deck pages from two sides: the text of the SAVE line made for a PNG page,
// and the files a save job leaves in the test folder. Each test calls BuildCards first and then
// changes what it needs on the shared Deck, so saving sees the change on cards already built. Jobs
// wait in the deck's output tables until SaveDeckPages runs them, and its return value is compared
// with 0 or 1. The written pages are read back with QImage, or with exiftool where the tags
// matter.
const QString CmykProfile = QStringLiteral("/usr/share/color/icc/ghostscript/default_cmyk.icc");

// exiftool's value of one tag, by group and name ("File:ColorComponents"); empty when missing.
QString ExifTag(const QString& exiftool, const QString& fileName, const QString& tag) {
    // With -G and -s each line reads like "[File]   ColorComponents   : 4", the group in brackets
    // and then the tag's short name.
    const testing::TToolReport report = RunImageTool(exiftool, {"-G", "-s", fileName});
    for (const QString& line : report.Text.split(u'\n')) {
        // In "[File] ColorComponents : 4" the bracket closes at 5, so mid(1, 4) is "File" and the
        // text up to the colon, trimmed, is the name. Taking the first " : " keeps a value whole
        // that holds another one.
        const qsizetype group = line.indexOf(u']'), colon = line.indexOf(QStringLiteral(" : "));
        if (!line.startsWith(u'[') || group < 0 || colon < group) continue;
        if (line.mid(1, group - 1) + u':' + line.mid(group + 1, colon - group - 1).trimmed() == tag)
            return line.mid(colon + 3).trimmed();
    }
    // The profile check below relies on this: an empty value counts as no embedded profile.
    return {};
}

class SavePagesTest : public TDeckPagesFixture {
protected:
    // Queues one job and runs it at once, handing back SaveDeckPages' result. The defaults give a
    // plain job: no CMYK, profile, transparent colour or mask.
    int SavePages(const QString& fileName, const QString& cmyk = QStringLiteral("OFF"), const QString& profile = {},
                  const QString& transparent = {}, const QString& mask = {}) {
        // Without this a second call in the same test would run the earlier job again, as the JPEG
        // cases call it three times on one deck.
        Deck.OutputTables().ClearSavePages();
        Deck.OutputTables().AddSavePages(fileName, cmyk, profile, transparent, mask);
        return SaveDeckPages(Deck, Log);
    }
};

TEST_F(SavePagesTest, PngPagesAreSavedAsTheWholePaperInTheDecksUnit) {
    BuildCards();
    // Orientation 1 keeps 21 x 29.7 and 0 swaps the sides. Unit 0 leaves the numbers as they are
    // and 1 multiplies them by ten. A ZOOM of 50 is divided out: 21 / 0.5 = 42 and 29.7 / 0.5 =
    // 59.4. Empty items at the end of the line are dropped, but a mask keeps the empty ones before
    // it so that it stays ninth.
    const struct {
        const char* Name;
        std::uint8_t Orientation;
        double Zoom;
        std::uint8_t Unit;
        const char* Transparent;
        const char* Mask;
        const char* Line;
    } cases[] = {
        {"portrait undone from ZOOM 50", 1, 50, 0, "", "", "0,p.png,0,0,42,59.4"},
        {"landscape swaps the sides", 0, 100, 0, "", "", "0,p.png,0,0,29.7,21"},
        {"in millimetres", 1, 100, 1, "", "", "0,p.png,0,0,210,297"},
        {"a transparent colour", 1, 100, 0, "#FFFFFF", "", "0,p.png,0,0,21,29.7,#FFFFFF"},
        {"a colour and a mask", 1, 100, 0, "#FFFFFF", "m.png", "0,p.png,0,0,21,29.7,#FFFFFF,,m.png"},
        {"a mask alone is SAVE's ninth item", 1, 100, 0, "", "m.png", "0,p.png,0,0,21,29.7,,,m.png"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // The deck is shared by the cases, so each one sets every value that another case may have
        // changed.
        Deck.Page().PageWidth = 21;
        Deck.Page().PageHeight = 29.7;
        Deck.Page().PageOrientation = test.Orientation;
        Deck.Geometry().ZoomX = Deck.Geometry().ZoomY = test.Zoom;
        Deck.Geometry().Unit = test.Unit;
        // Only the colour and the mask are filled in; the page's file name is passed separately.
        const TSavePagesJob job{QString(), QString(), QString(), QString::fromLatin1(test.Transparent),
                                QString::fromLatin1(test.Mask)};
        EXPECT_EQ(PagePngSaveLine(Deck, QStringLiteral("p.png"), job), QString::fromLatin1(test.Line));
    }
}

// Each page written moves the progress on, so a deck of thousands of cards shows how far its pages
// have come; twelve cards of 6 x 9 cm fill two A4 pages.
TEST_F(SavePagesTest, EachPageWrittenMovesTheProgressOn) {
    BuildCards();
    // The job is queued directly because the SavePages helper passes no progress to SaveDeckPages.
    Deck.OutputTables().AddSavePages(Folder.filePath(QStringLiteral("p.bmp")), QStringLiteral("OFF"), {}, {}, {});
    // Drops the calls recorded so far, so that the list compared below holds the saving's steps
    // alone.
    Window.Calls.clear();
    EXPECT_EQ(SaveDeckPages(Deck, Log, Roles.Progress), 0) << LogText().toStdString();
    EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("p_2.bmp"))));
    const QStringList progress = Window.Calls.filter(QStringLiteral("SetProgress("));
    EXPECT_EQ(progress, QStringList({QStringLiteral("SetProgress(Inner, 1, 2)"), QStringLiteral("SetProgress(Inner, 2, 2)")}))
        << Window.Calls.join(u'\n').toStdString();
}

TEST_F(SavePagesTest, JpegPagesAreCmykWithTheProfileWhenAskedAndCarryTheResolution) {
    const QString exiftool = ImageTool("exiftool");
    TAVOMIR_REQUIRE_PACKAGE(!exiftool.isEmpty(), "exiftool", "libimage-exiftool-perl");
    TAVOMIR_REQUIRE_PACKAGE(QFile::exists(CmykProfile), "The CMYK profile", "libgs-common");
    BuildCards();
    // A profile file that does not exist still gives four components, only without an embedded
    // profile.
    const struct {
        const char* Name;
        const char* Cmyk;
        QString Profile;
        const char* Components;
        bool Embedded;
    } cases[] = {
        {"inks.jpg", "ON", CmykProfile, "4", true},
        {"inks.jpeg", "ON", Folder.filePath(QStringLiteral("missing.icc")), "4", false},
        {"plain.jpg", "OFF", QString(), "3", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        ASSERT_EQ(SavePages(Folder.filePath(QLatin1String(test.Name)), QLatin1String(test.Cmyk), test.Profile), 0);
        // "inks.jpeg" splits into the stem "inks" and ".jpeg", and its first page is inks_1.jpeg.
        // The two CMYK cases share a stem, and their different extensions keep their files apart.
        const QString stem = Folder.filePath(QString::fromLatin1(test.Name).section(u'.', 0, 0));
        const QString extension = u'.' + QString::fromLatin1(test.Name).section(u'.', 1);
        for (const QString page : {QStringLiteral("_1"), QStringLiteral("_2")}) {
            const QString file = stem + page + extension;
            ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
            EXPECT_EQ(ExifTag(exiftool, file, QStringLiteral("File:ColorComponents")), QLatin1String(test.Components));
            EXPECT_EQ(ExifTag(exiftool, file, QStringLiteral("JFIF:XResolution")), QStringLiteral("100"));
            // Both sides are booleans: a description must be found exactly when the case expects
            // an embedded profile.
            EXPECT_EQ(!ExifTag(exiftool, file, QStringLiteral("ICC_Profile:ProfileDescription")).isEmpty(), test.Embedded);
        }
        // The cards fill two pages, so a third file would be a page too many.
        EXPECT_FALSE(QFile::exists(stem + QStringLiteral("_3") + extension));
    }
}

TEST_F(SavePagesTest, PngPagesTakeTheTransparentColourThroughSave) {
    BuildCards();
    ASSERT_EQ(SavePages(Folder.filePath(QStringLiteral("clear.png")), QStringLiteral("OFF"), {}, QStringLiteral("#FFFFFF")), 0);
    const QImage page(Folder.filePath(QStringLiteral("clear_1.png")));
    ASSERT_FALSE(page.isNull());
    // Checked before the pixels, since an image without an alpha channel reads as opaque
    // everywhere.
    ASSERT_TRUE(page.hasAlphaChannel());
    EXPECT_EQ(qAlpha(page.pixel(Px(0.5), Px(0.5))), 0);  // the paper in the margin
    // The whole pixel is compared, alpha included, so the card must not have become transparent
    // with the paper.
    EXPECT_EQ(page.pixel(Px(4), Px(5.5)), PageRed);       // the first card
}

TEST_F(SavePagesTest, ABareNameLandsInTheScriptsFolderAndAnUnknownKindIsWrittenAsBmp) {
    BuildCards();
    // A name without a folder is looked up against WorkFolder, which is given here with its
    // closing slash.
    Deck.Document().WorkFolder = Folder.path() + u'/';
    ASSERT_EQ(SavePages(QStringLiteral("deck.gif")), 0);
    const QImage first(Folder.filePath(QStringLiteral("deck_1.bmp")));
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(Px(21), Px(29.7)));
    // The image stores whole dots per metre, so the way back to dots per inch needs rounding: 3937
    // * 0.0254 = 99.9998, which gives 100.
    EXPECT_EQ(qRound(first.dotsPerMeterX() * 0.0254), Dpi);
    EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("deck_2.bmp"))));
    EXPECT_FALSE(QFile::exists(Folder.filePath(QStringLiteral("deck_1.gif"))));
}

TEST_F(SavePagesTest, PagesThatHoldNoCardAreNotSavedAndTheLogSaysWhy) {
    BuildCards();
    // Wider than the 21 cm page, and set after the build so that the refusal comes from the
    // saving.
    Deck.Geometry().CardWidth = 30;
    EXPECT_EQ(SavePages(Folder.filePath(QStringLiteral("wide.png"))), 1);
    EXPECT_TRUE(LogText().contains(QStringLiteral("...<%1> not saved: Unable to print: the card width is greater than the page.")
                                       .arg(Folder.filePath(QStringLiteral("wide.png")))))
        << LogText().toStdString();
    EXPECT_FALSE(QFile::exists(Folder.filePath(QStringLiteral("wide_1.png"))));
}

TEST_F(SavePagesTest, AFolderThatCannotBeMadeSkipsItsJobWithoutAWord) {
    BuildCards();
    // A plain file stands where the folder would have to be, so making the folder fails whatever
    // rights the test runs with.
    const QString blocker = testing::WriteFile(Folder.filePath(QStringLiteral("file")), "not a folder");
    // Counted after BuildCards, so lines it may have logged do not matter.
    const qsizetype linesBefore = View.Lines.size();
    // The skipped job still returns 0, unlike the cards that are too wide, which return 1.
    EXPECT_EQ(SavePages(blocker + QStringLiteral("/pages.bmp")), 0);
    EXPECT_EQ(View.Lines.size(), linesBefore);
    EXPECT_FALSE(QFile::exists(blocker + QStringLiteral("/pages_1.bmp")));
}

}  // namespace
}  // namespace tavomir
