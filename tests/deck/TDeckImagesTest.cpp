// The deck's unit names, pixel sizes and memory needs, and its cache of decoded images: a picture
// used on many cards is read once, a file written again is read again, stale entries go.
#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "deck/TDeck.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {
namespace {

// The cases run in order on one deck, because a rejected name must leave the unit alone: the last
// three expect UNIT_INCH only since "Inch" was accepted just before them.
TEST(TDeckUnits, UnitNamesSetTheCodeInAnyCase) {
    struct TCase {
        const char* Text;
        bool Accepted;
        int Unit;
    };
    const TCase cases[] = {{"CM", true, UNIT_CM}, {"mm", true, UNIT_MM}, {"Inch", true, UNIT_INCH},
                           {"pt", false, UNIT_INCH}, {"", false, UNIT_INCH}, {"inches", false, UNIT_INCH}};
    TDeck deck;
    for (const TCase& unitCase : cases) {
        EXPECT_EQ(deck.SetUnitName(QString::fromUtf8(unitCase.Text)), unitCase.Accepted) << unitCase.Text;
        EXPECT_EQ(deck.Geometry().Unit, unitCase.Unit) << unitCase.Text;
    }
    EXPECT_EQ(deck.GetUnitName(), QStringLiteral("inch"));
    deck.Geometry().Unit = UNIT_MM;
    EXPECT_EQ(deck.GetUnitName(), QStringLiteral("mm"));
    // 7 matches no unit code, and the name falls back to "unknown" instead of failing.
    deck.Geometry().Unit = 7;
    EXPECT_EQ(deck.GetUnitName(), QStringLiteral("unknown"));
}

// The oversample is applied to the already rounded base size: 709 x 1.5 = 1063.5 gives 1064 and
// 1063 x 1.5 = 1594.5 gives 1594. Rounding halves up would give 1595 for the height, so the second
// case is the one that tells the two rules apart.
TEST(TDeckUnits, PixelSizesTakeTheOversampleAndRoundHalvesToEven) {
    TDeck deck;
    deck.ResetDeckSettings();
    deck.UpdatePixelSizes();
    EXPECT_EQ(deck.GetCardPixelWidth(), 709);
    EXPECT_EQ(deck.GetCardPixelHeight(), 1063);
    // The getters follow the new oversample at once, without another call of UpdatePixelSizes.
    deck.Geometry().Oversample = 1.5;
    EXPECT_EQ(deck.GetCardPixelWidth(), 1064) << "1063.5 goes to the even neighbour";
    EXPECT_EQ(deck.GetCardPixelHeight(), 1594) << "1594.5 goes to the even neighbour";
    EXPECT_EQ(deck.GetCanvasPixelWidth(), 1064);
    // 2.54 cm is one inch, so the result is the default 300 dots per inch. The oversample of 1.5
    // is still set and plays no part here, or the result would be 450.
    EXPECT_DOUBLE_EQ(deck.CmToPixels(2.54), 300);
}

// 708.66... x 1062.99... = 753,301.5... pixels round to 753,302: 3,013,208 bytes a card.
TEST(TDeckUnits, DeckBytesAndSizeTexts) {
    TDeck deck;
    deck.ResetDeckSettings();
    // The byte count uses the unrounded sides at 4 bytes a pixel. The rounded sides would give 709
    // x 1063 x 4 = 3,014,668 instead.
    EXPECT_EQ(deck.GetCardBytes(), 3013208);
    deck.Cards().CardCount = 1000;
    // This total is above 2,147,483,647, so it has to be computed in more than a signed 32-bit
    // integer. Divided by 1,048,576 it is about 2873.6, which is shown as 2,874.
    EXPECT_EQ(deck.GetDeckBytes(), 3013208000);
    EXPECT_EQ(deck.GetDeckSizeText(), QStringLiteral("Deck size: 2,874 MBytes"));
    // The amount depends on the machine, so only the form of the text is checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Free disk space: [0-9,]+ MBytes$"))
                    .match(deck.GetFreeDiskText())
                    .hasMatch())
        << deck.GetFreeDiskText().toStdString();
}

// The cache tests steer two things separately: what a file holds, through WritePicture, and when
// it says it was changed, through SetModified. The cache recognises a file by its name and
// modification time, so a test can change the picture under an old date or move the date on and
// see from the colour which copy was served.
class TDeckImageCacheTest : public ::testing::Test {
protected:
    QTemporaryDir Folder;

    QString Path(const char* name) const { return Folder.filePath(QString::fromUtf8(name)); }

    // An existing file is overwritten, which gives it a new modification time. The check is an
    // EXPECT because a fatal ASSERT can only be used in functions that return void.
    static QString WritePicture(const QString& path, QColor color, QSize size = QSize(8, 6)) {
        QImage picture(size, QImage::Format_ARGB32);
        picture.fill(color);
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    // ReadWrite keeps the file's content, whereas WriteOnly alone would truncate the picture. The
    // file has to be open for setFileTime to work.
    static void SetModified(const QString& path, const QDateTime& moment) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(moment, QFileDevice::FileModificationTime));
    }

    static QDateTime Modified(const QString& path) { return QFileInfo(path).lastModified(); }
};

// Writing another picture under the old date proves that the second load did not read the file.
TEST_F(TDeckImageCacheTest, SecondLoadOfTheSameFileIsServedFromTheCache) {
    TDeck deck;
    const QString file = WritePicture(Path("back.png"), Qt::red);
    const QDateTime written = Modified(file);
    const QImage first = deck.LoadCachedBitmap(file, 0, 0);
    ASSERT_FALSE(first.isNull());
    // The picture was saved with an alpha channel, yet this loader hands it back in an opaque
    // format.
    EXPECT_EQ(first.format(), QImage::Format_RGB32);
    WritePicture(file, Qt::blue);
    SetModified(file, written);
    // Red on each pass means the blue content now on disk was not read.
    for (int card = 0; card < 500; ++card) {
        const QImage again = deck.LoadCachedBitmap(file, 0, 0);
        ASSERT_EQ(again.pixelColor(0, 0), QColor(Qt::red));
    }
    EXPECT_EQ(deck.ImageCache().Count(), 1);
}

TEST_F(TDeckImageCacheTest, FileWrittenAgainIsReadAgainAndTheStaleEntryIsPurged) {
    TDeck deck;
    const QString file = WritePicture(Path("front.png"), Qt::red);
    const QDateTime written = Modified(file);
    deck.LoadCachedBitmap(file, 0, 0);
    WritePicture(file, Qt::green);
    // Five seconds make the dates differ even if both writes fell within one tick of the file
    // system's clock.
    SetModified(file, written.addSecs(5));
    EXPECT_EQ(deck.LoadCachedBitmap(file, 0, 0).pixelColor(0, 0), QColor(Qt::green));
    // A changed file adds an entry and leaves the old one in place; entries are dropped by the
    // purge, not by the load.
    EXPECT_EQ(deck.ImageCache().Count(), 2);
    deck.PurgeImageCache();
    ASSERT_EQ(deck.ImageCache().Count(), 1);
    // The survivor is the green picture, whose date still matches the file on disk.
    EXPECT_EQ(deck.ImageCache().Object(0)->Bitmap24->pixelColor(0, 0), QColor(Qt::green));
}

// The second-resolution key of a short date and time would serve the old picture here.
TEST_F(TDeckImageCacheTest, FileRewrittenWithinTheSameSecondIsReadAgain) {
    TDeck deck;
    const QString file = WritePicture(Path("quick.png"), Qt::red);
    const QDateTime written = QDateTime::currentDateTime().addSecs(-60);
    // Both moments share the same date, hour, minute and second 10, and differ only in
    // milliseconds, 100 against 600. The key must therefore keep the milliseconds.
    SetModified(file, QDateTime(written.date(), QTime(written.time().hour(), written.time().minute(), 10, 100)));
    deck.LoadCachedBitmap(file, 0, 0);
    WritePicture(file, Qt::blue);
    SetModified(file, QDateTime(written.date(), QTime(written.time().hour(), written.time().minute(), 10, 600)));
    EXPECT_EQ(deck.LoadCachedBitmap(file, 0, 0).pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(TDeckImageCacheTest, PurgeDropsEntriesOfDeletedFilesAndKeepsNamelessOnes) {
    TDeck deck;
    const QString kept = WritePicture(Path("kept.png"), Qt::red);
    const QString gone = WritePicture(Path("gone.png"), Qt::red);
    deck.LoadCachedBitmap(kept, 0, 0);
    deck.LoadCachedBitmap(gone, 0, 0);
    // The file is removed only after loading, so its entry is in the cache when the purge finds no
    // file for it.
    ASSERT_TRUE(QFile::remove(gone));
    deck.PurgeImageCache();
    ASSERT_EQ(deck.ImageCache().Count(), 1);
    QStringList files;
    for (int index = 0; index < deck.ImageCache().Count(); ++index) files.append(deck.ImageCache().Object(index)->FileName);
    EXPECT_TRUE(files.contains(kept));
    EXPECT_FALSE(files.contains(gone));
}

TEST_F(TDeckImageCacheTest, FilesThatCannotBeDecodedAreNotCached) {
    TDeck deck;
    // Two files hold text under a picture's extension, and the third is never created. All of them
    // must give a null image.
    for (const char* name : {"broken.png", "broken.webp", "missing.png"}) {
        if (QString::fromUtf8(name) != QStringLiteral("missing.png")) {
            QFile file(Path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        EXPECT_TRUE(deck.LoadCachedBitmap(Path(name), 0, 0).isNull()) << name;
    }
    bool palette = true;
    bool transparency = true;
    EXPECT_TRUE(deck.LoadCachedBitmap32(Path("broken.png"), palette, transparency).isNull());
    // A failed load leaves no entry behind, through either loader.
    EXPECT_EQ(deck.ImageCache().Count(), 0);
}

TEST_F(TDeckImageCacheTest, AlphaPicturesAreKeptBesideTheOpaqueOnes) {
    TDeck deck;
    const QString file = WritePicture(Path("token.png"), QColor(255, 0, 0, 128));
    // Both flags start opposite to the expected answer, so the checks below prove that the load
    // set them.
    bool palette = true;
    bool transparency = false;
    const QImage withAlpha = deck.LoadCachedBitmap32(file, palette, transparency);
    ASSERT_FALSE(withAlpha.isNull());
    EXPECT_EQ(withAlpha.format(), QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(withAlpha.pixel(0, 0)), 128);
    EXPECT_FALSE(palette);
    EXPECT_TRUE(transparency);
    deck.LoadCachedBitmap(file, 0, 0);
    // One file now has two entries, one for each loader; the opaque load does not reuse or replace
    // the picture with alpha.
    EXPECT_EQ(deck.ImageCache().Count(), 2);
    // The flags are turned round again before the second load. It is served from the cache and
    // does not touch them, so they are reported only by the load that reads the file.
    palette = true;
    transparency = false;
    EXPECT_EQ(qAlpha(deck.LoadCachedBitmap32(file, palette, transparency).pixel(0, 0)), 128);
    EXPECT_TRUE(palette) << "a hit leaves the flags as the caller had them";
    EXPECT_FALSE(transparency);
    EXPECT_EQ(deck.ImageCache().Count(), 2);
}

// 1024 x 1024 pixels count 3 bytes each, whichever kind of picture the entry holds.
TEST_F(TDeckImageCacheTest, SizeReportCountsAPictureOnce) {
    TDeck deck;
    const QString file = WritePicture(Path("big.png"), Qt::white, QSize(1024, 1024));
    // Ten loads make one entry, and 1024 x 1024 x 3 = 3,145,728 bytes are exactly 3 MBytes.
    // Counting each load would report 30.
    for (int card = 0; card < 10; ++card) deck.LoadCachedBitmap(file, 0, 0);
    EXPECT_EQ(deck.GetImageCacheSizeText(), QStringLiteral("3 MBytes"));
    deck.ClearImageCache();
    EXPECT_EQ(deck.ImageCache().Count(), 0);
    EXPECT_EQ(deck.GetImageCacheSizeText(), QStringLiteral("0 MBytes"));
}

}  // namespace
}  // namespace tavomir
