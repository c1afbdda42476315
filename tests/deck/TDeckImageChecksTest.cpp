// The checks of the image files a line names: where files are looked for, what is never
// reported, and the placeholders written for missing files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "support/SettingsHome.h"

namespace tavomir {
namespace {

// Each test gets a deck whose work folder is a fresh temporary folder and whose only script line
// has the origin "12". The checks are called with index 0 for that line, which is why each
// expected message starts with "12: ". A check returns true when nothing is left to report, and
// the log shows which files were reported or replaced.
class TDeckImageChecksTest : public SettingsHomeTest {
protected:
    QTemporaryDir Folder;
    TDeck Deck;
    TLog Log;

    void SetUp() override {
        SettingsHomeTest::SetUp();
        ASSERT_TRUE(Folder.isValid());
        // QTemporaryDir::path() has no separator at its end, so one is added here.
        Deck.Document().WorkFolder = Folder.path() + u'/';
        // The line's text stays empty because the checks get the file names as an argument; only
        // the origin shows up in the results.
        Deck.SetScriptLines({TScriptLine{QString(), QStringLiteral("12")}});
    }
    QString InFolder(const QString& name) const { return Folder.filePath(name); }
    // The parent folders are made first because QFile::open does not create them. The file stays
    // empty, so it serves tests that ask only whether a file exists.
    void Touch(const QString& name) const {
        QDir().mkpath(QFileInfo(InFolder(name)).absolutePath());
        QFile file(InFolder(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
};

TEST_F(TDeckImageChecksTest, FilesAreFoundAsWrittenOrInTheWorkFolderWithEitherSeparator) {
    // With placeholders on, a failed lookup would be covered by a newly written picture and the
    // check could still return true.
    Deck.Run().Settings.UsePlaceholders = false;
    Touch(QStringLiteral("art/dragon.png"));
    Touch(QStringLiteral("knight.png"));
    // Three spellings in one list: a relative path with a backslash, a quoted bare name and a full
    // path. The bars separate the items, and the quotes are not part of the name.
    EXPECT_TRUE(Deck.CheckImageFiles(QStringLiteral("art\\dragon.png|\"knight.png\"|") + InFolder("knight.png"), 0, Log));
    EXPECT_TRUE(Deck.CheckFilesExist(QStringLiteral("art/dragon.png"), 0, Log));
    EXPECT_TRUE(Log.KeptLines().isEmpty());
}

TEST_F(TDeckImageChecksTest, NamesKnownOnlyPerCardAndWebAddressesAreNeverReported) {
    Deck.Run().Settings.UsePlaceholders = false;
    // None of these exists on disk. The first name is complete only once a card fills in the
    // field, the second is a web address, and the third ends in a separator and so names no file.
    EXPECT_TRUE(Deck.CheckImageFiles(QStringLiteral("{[FILE]}.png|https://example.org/a.png|art/"), 0, Log));
    // Two names joined by character 1 are passed over as well, although neither a.png nor b.png
    // exists.
    EXPECT_TRUE(Deck.CheckImageFiles(QStringLiteral("a.png") + QChar(1) + QStringLiteral("b.png"), 0, Log));
    EXPECT_TRUE(Deck.CheckFilesExist(QStringLiteral("{[FILE]}.svg"), 0, Log));
    EXPECT_TRUE(Log.KeptLines().isEmpty());
}

TEST_F(TDeckImageChecksTest, EveryMissingFileIsLoggedWithTheLineOrigin) {
    Deck.Run().Settings.UsePlaceholders = false;
    // The check goes on after the first missing file, so both names reach the log in list order
    // from one call.
    EXPECT_FALSE(Deck.CheckImageFiles(QStringLiteral("one.png|two.png"), 0, Log));
    EXPECT_FALSE(Deck.CheckFilesExist(QStringLiteral("three.svg"), 0, Log));
    EXPECT_EQ(Log.KeptLines(), QStringList({QStringLiteral("12: Missing image file <one.png>"),
                                            QStringLiteral("12: Missing image file <two.png>"),
                                            QStringLiteral("12: Missing image file <three.svg>")}));
    EXPECT_EQ(Deck.GetPlaceholderCount(), 0);
}

// The 29th placeholder takes the first colour pair again.
TEST_F(TDeckImageChecksTest, PlaceholdersStandInForMissingFilesAndCycleTheColourPairs) {
    QString files;
    for (int index = 1; index <= 30; ++index)
        files += (index > 1 ? QStringLiteral("|") : QString()) + InFolder(QStringLiteral("p%1.png").arg(index));
    // UsePlaceholders is left as a new deck has it, so this test relies on placeholders being on
    // by default. The result is true because each missing file has been written by the time the
    // check returns.
    EXPECT_TRUE(Deck.CheckImageFiles(files, 0, Log));
    ASSERT_EQ(Deck.GetPlaceholderCount(), 30);
    EXPECT_EQ(Log.KeptLines().first(), QStringLiteral("12: Create placeholder image for file <") + InFolder("p1.png") + u'>');
    // The corner pixel is taken as the fill colour, as the file name is drawn elsewhere in the
    // picture.
    const auto fill = [this](const QString& name) { return QImage(InFolder(name)).pixelColor(0, 0).name(); };
    EXPECT_EQ(fill("p1.png"), QStringLiteral("#000000"));
    EXPECT_EQ(fill("p2.png"), QStringLiteral("#ff0000"));
    // With 28 pairs, picture n takes pair (n - 1) mod 28: p29 gives 0, the black of p1, and p30
    // gives 1, the red of p2.
    EXPECT_EQ(fill("p29.png"), QStringLiteral("#000000"));
    EXPECT_EQ(fill("p30.png"), QStringLiteral("#ff0000"));
    EXPECT_EQ(QImage(InFolder("p1.png")).size(), QSize(300, 300));
    // Placeholders are counted from 0, so index 29 is the thirtieth file. An index past the end
    // gives an empty string.
    EXPECT_EQ(Deck.GetPlaceholder(29), InFolder("p30.png"));
    EXPECT_EQ(Deck.GetPlaceholder(30), QString());
}

TEST_F(TDeckImageChecksTest, AForgottenOrEditedPlaceholderOutlivesTheClear) {
    ASSERT_TRUE(Deck.CheckImageFiles(InFolder("kept.png") + u'|' + InFolder("edited.bmp") + u'|' + InFolder("gone.jpg"),
                                     0, Log));
    // Forgetting takes the file off the deck's list without deleting it, so the later clear no
    // longer knows about it.
    Deck.ForgetPlaceholder(InFolder("kept.png"));
    EXPECT_EQ(Deck.GetPlaceholderCount(), 2);
    QImage edited(InFolder("edited.bmp"));
    edited.fill(Qt::green);
    // The file is still on the list, but its content now differs from what the deck wrote, and
    // that saves it from the clear.
    ASSERT_TRUE(edited.save(InFolder("edited.bmp")));
    Deck.ClearPlaceholders();
    EXPECT_TRUE(QFile::exists(InFolder("kept.png")));
    EXPECT_TRUE(QFile::exists(InFolder("edited.bmp")));
    EXPECT_FALSE(QFile::exists(InFolder("gone.jpg")));
}

// A kind the placeholder writer cannot make falls back to the missing-file message.
TEST_F(TDeckImageChecksTest, APlaceholderThatCannotBeWrittenIsReportedMissing) {
    EXPECT_FALSE(Deck.CheckImageFiles(InFolder("scan.tif"), 0, Log));
    EXPECT_EQ(Log.KeptLines(), QStringList(QStringLiteral("12: Missing image file <") + InFolder("scan.tif") + u'>'));
}

// Each kind is written in its own format, whatever the extension's letter case, in the first
// colour pair: black, with the name in white over it.
TEST_F(TDeckImageChecksTest, PlaceholdersAreWrittenInTheFormatOfTheirExtension) {
    struct TCase {
        const char* Name;
        const char* Format;
        int Tolerance;  // JPEG is lossy
    };
    const TCase cases[] = {
        {"a.png", "png", 0}, {"b.BMP", "bmp", 0}, {"c.jpg", "jpeg", 24}, {"d.jpeg", "jpeg", 24}, {"e.gif", "gif", 0},
    };
    for (const TCase& test : cases) {
        // A new deck for each case makes its file the first placeholder, in black. On a shared
        // deck the second file would be red and fail the darkness check below. No work folder is
        // needed because the names are full paths.
        TDeck deck;
        deck.SetScriptLines(Deck.ScriptLines());
        const QString fileName = InFolder(QString::fromUtf8(test.Name));
        ASSERT_TRUE(deck.CheckImageFiles(fileName, 0, Log)) << test.Name;
        QImageReader reader(fileName);
        EXPECT_EQ(reader.format(), QByteArray(test.Format)) << test.Name;
        const QImage picture = reader.read();
        ASSERT_EQ(picture.size(), QSize(300, 300)) << test.Name;
        // The black corner must be exactly 0 in the lossless formats, while JPEG may drift up to
        // 24.
        EXPECT_LE(qGray(picture.pixel(0, 0)), test.Tolerance) << test.Name;
        int lightPixels = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) lightPixels += qGray(picture.pixel(x, y)) > 200 ? 1 : 0;
        // The picture has 90,000 pixels; a plain black one would count no light pixels at all, so
        // more than 1000 shows that text was drawn.
        EXPECT_GT(lightPixels, 1000) << test.Name << ": the name is written over the fill";
    }
}

TEST_F(TDeckImageChecksTest, ImageCreateFilesAreFoundByKeyAndDeletedWithTheList) {
    Touch(QStringLiteral("made.png"));
    // The key is stored as STAR and looked up as star, so letter case must not matter. An unknown
    // key gives an empty string.
    Deck.AddImageCreateFile(QStringLiteral("STAR"), InFolder("made.png"));
    EXPECT_EQ(Deck.GetImageCreateFile(QStringLiteral("star")), InFolder("made.png"));
    EXPECT_EQ(Deck.GetImageCreateFile(QStringLiteral("moon")), QString());
    // Clearing removes the files from disk along with the list, without the check for edits that
    // placeholders get.
    Deck.ClearImageCreateFiles();
    EXPECT_FALSE(QFile::exists(InFolder("made.png")));
}

}  // namespace
}  // namespace tavomir
