// The data folder and the settings file: where they are, and how values are written and read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cmath>

#include "platform/SettingsFile.h"
#include "support/SettingsHome.h"

using namespace tavomir;

namespace {

using SettingsFileTest = SettingsHomeTest;

// Checks where the settings live and how typed values pass through the INI text. The fixture
// supplies Home, the folder the data folder is expected under, and the tests use WriteSettings and
// ReadSettings to handle the raw text around the typed calls. Reads report no failure and give the
// caller's default instead, while writes and erasures return a result that tests as false and, for
// writes, carries a reason. The later tests block the folder or the file with an entry of the
// wrong kind to reach those failures.
TEST_F(SettingsFileTest, DataFolderIsCreatedUnderTheUsersDataFolder) {
    const QString folder = DataFolder();
    EXPECT_TRUE(folder.startsWith(Home.path() + "/")) << folder.toStdString();
    EXPECT_TRUE(folder.endsWith("/Tavomir/")) << folder.toStdString();
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(SettingsFileName(), folder + "Tavomir.ini");
}

// Without a data folder there is no settings file: nothing falls back beside the executable.
TEST_F(SettingsFileTest, DataFolderIsEmptyWhenItCannotBeMade) {
    QTemporaryDir place;
    const QString root = place.filePath("appdata");
    // The root does not exist yet, so the call makes it along with the folder inside. The returned
    // name ends in a slash, ready for a file name to be added.
    EXPECT_EQ(DataFolderIn(root), root + "/Tavomir/");
    EXPECT_TRUE(QFileInfo(root + "/Tavomir").isDir());

    // A plain file where a parent folder or the folder itself should be.
    QFile blocker(place.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(DataFolderIn(place.filePath("blocked")), "");
    // Naming the file touches nothing on disk; its parent has to be made by mkpath before the open
    // below can succeed.
    QFile named(place.filePath("taken/Tavomir"));
    QDir().mkpath(place.filePath("taken"));
    ASSERT_TRUE(named.open(QIODevice::WriteOnly));
    named.close();
    EXPECT_EQ(DataFolderIn(place.filePath("taken")), "");
}

// The data folder's place taken by a file: the settings keep their defaults and a write says
// where it failed.
TEST_F(SettingsFileTest, WithoutADataFolderTheDefaultsHoldAndWritesFail) {
    // A value is stored first, so that reading "default" later shows the old one is really out of
    // reach.
    WriteSettings("[main]\nkey=stored\n");
    const QString folder = DataFolder();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // The trailing slash is cut off, because the blocking file must take the folder's own name.
    QFile blocker(folder.chopped(1));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(DataFolder(), "");
    // The file name still points to the intended place although DataFolder is empty, which lets
    // the error say where the write failed.
    EXPECT_EQ(SettingsFileName(), IntendedDataFolder() + "Tavomir.ini");
    EXPECT_EQ(ReadIniString("main", "key", "default"), "default");
    const TFileResult written = WriteIniString("main", "key", "new");
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.Reason().startsWith("Unable to write to " + SettingsFileName())) << written.Reason().toStdString();
    QFile::remove(folder.chopped(1));
}

TEST_F(SettingsFileTest, TheFileAppearsWithItsFirstWrite) {
    EXPECT_FALSE(HasSettingsFile());
    EXPECT_EQ(ReadIniString("main", "def_ext", ".txt"), ".txt");
    ASSERT_TRUE(WriteIniString("main", "def_ext", ".tvm"));
    EXPECT_TRUE(HasSettingsFile());
    // Section and key are found whatever their case.
    EXPECT_EQ(ReadIniString("MAIN", "DEF_EXT", ".txt"), ".tvm");
}

// Stored texts as a user or an older version may have left them, read by each kind.
TEST_F(SettingsFileTest, StoredValuesDecodeByKindOrGiveTheDefault) {
    WriteSettings("[main]\n"
                  "dec=42\nneg=-7\nhex1=0x1F\nhex2=0X1f\nhex3=$1F\nhexall=$FFFFFFFF\nspaced= 12 \n"
                  "junk=12abc\nhuge=99999999999\nempty=\nword=yes\ntwo=2\nzero=0\n"
                  "point=2.5\ncomma=2,5\nexp=1.5E3\nboth=1,000.5\n");
    // Both 0x and $ introduce hexadecimal: 1F is 1 * 16 + 15 = 31. Text after the digits, or a
    // number beyond 32 bits such as 99999999999, gives the default. As a Bool, a number other than
    // 0 is true, and what is no number gives the default.
    const struct {
        const char* Key;
        int Integer;  // with default -1
        int Bool;     // with default true: 1 true, 0 false
    } integers[] = {
        {"dec", 42, 1},       {"neg", -7, 1},   {"hex1", 31, 1},  {"hex2", 31, 1},   {"hex3", 31, 1},
        {"hexall", -1, 1},    {"spaced", 12, 1}, {"junk", -1, 1}, {"huge", -1, 1},   {"empty", -1, 1},
        {"word", -1, 1},      {"two", 2, 1},    {"zero", 0, 0},   {"missing", -1, 1},
    };
    for (const auto& entry : integers) {
        EXPECT_EQ(ReadIniInteger("main", entry.Key, -1), entry.Integer) << entry.Key;
        EXPECT_EQ(ReadIniBool("main", entry.Key, true), entry.Bool == 1) << entry.Key;
    }
    EXPECT_FALSE(ReadIniBool("main", "word", false));  // "yes" is no number: the default

    // A comma is read as a decimal mark and not as a thousands separator, so "2,5" is 2.5 while
    // "1,000.5" is no number and gives the default.
    const struct {
        const char* Key;
        double Value;  // with default -1
    } reals[] = {{"point", 2.5}, {"comma", 2.5}, {"exp", 1500.0}, {"dec", 42.0},
                 {"both", -1.0}, {"empty", -1.0}, {"word", -1.0}, {"missing", -1.0}};
    for (const auto& entry : reals) EXPECT_EQ(ReadIniFloat("main", entry.Key, -1.0), entry.Value) << entry.Key;

    // For strings an empty value counts as stored and wins over the default, unlike the numbers
    // above.
    EXPECT_EQ(ReadIniString("main", "empty", "default"), "");
    EXPECT_EQ(ReadIniString("main", "missing", "default"), "default");
}

TEST_F(SettingsFileTest, WrittenValuesReadBackAndUseADecimalPointInAnyLocale) {
    // Holds the default locale of this moment, to be put back after the writes. German writes 2.5
    // with a comma, so a writer that followed the locale would show in the text below.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_TRUE(WriteIniInteger("main", "card_count", -123456));
    ASSERT_TRUE(WriteIniBool("main", "autosave", true));
    ASSERT_TRUE(WriteIniBool("main", "checkver", false));
    ASSERT_TRUE(WriteIniFloat("main", "zoom", 2.5));
    ASSERT_TRUE(WriteIniFloat("main", "big", 1e20));
    ASSERT_TRUE(WriteIniFloat("main", "third", 1.0 / 3.0));
    QLocale::setDefault(saved);

    // Keys stand in the order of their first writing, Bools as 1 and 0, and reals with up to 15
    // significant digits.
    EXPECT_EQ(ReadSettings(),
              "[main]\ncard_count=-123456\nautosave=1\ncheckver=0\nzoom=2.5\nbig=1e+20\nthird=0.333333333333333\n");
    EXPECT_EQ(ReadIniInteger("main", "card_count", 0), -123456);
    EXPECT_TRUE(ReadIniBool("main", "autosave", false));
    EXPECT_FALSE(ReadIniBool("main", "checkver", true));
    EXPECT_EQ(ReadIniFloat("main", "zoom", 0), 2.5);
    EXPECT_EQ(ReadIniFloat("main", "big", 0), 1e20);
    // The stored text has lost digits: 1/3 differs from 0.333333333333333 by about 3.3e-16, which
    // is within the tolerance.
    EXPECT_NEAR(ReadIniFloat("main", "third", 0), 1.0 / 3.0, 1e-15);
}

TEST_F(SettingsFileTest, ErasingASectionLeavesTheOthers) {
    ASSERT_TRUE(WriteIniString("LW", "file1", "/decks/a.tvm"));
    ASSERT_TRUE(WriteIniString("main", "def_ext", ".tvm"));
    // Written after another section has begun, this key must still join the first one, so that a
    // single erasure removes both.
    ASSERT_TRUE(WriteIniString("LW", "file2", "/decks/b.tvm"));
    ASSERT_TRUE(EraseIniSection("lw"));
    EXPECT_EQ(ReadIniString("LW", "file1", "none"), "none");
    EXPECT_EQ(ReadIniString("main", "def_ext", ""), ".tvm");
    // Erasing a section that is not there counts as success.
    EXPECT_TRUE(EraseIniSection("never there"));
}

TEST_F(SettingsFileTest, NamedIniFilesWorkTheSameWay) {
    const QString scriptIni = Home.filePath("deck.ini");
    EXPECT_EQ(ReadIniFileString(scriptIni, "Parameters", "PLAYERS", "4"), "4");
    ASSERT_TRUE(WriteIniFileString(scriptIni, "Parameters", "PLAYERS", "6"));
    EXPECT_EQ(ReadIniFileString(scriptIni, "parameters", "players", "4"), "6");
    // Writing to a named file must not bring the program's own settings file into being.
    EXPECT_FALSE(HasSettingsFile());

    // deck.ini is a plain file by now, so a path that goes through it as a folder cannot be
    // created.
    const QString blocked = scriptIni + "/inside.ini";
    const TFileResult result = WriteIniFileString(blocked, "Parameters", "PLAYERS", "6");
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.Reason().startsWith("Unable to write to " + blocked + ": ")) << result.Reason().toStdString();
}

TEST_F(SettingsFileTest, AnUnwritableDataFolderReportsTheFile) {
    // The data folder exists, but a folder sits where the settings file should be.
    QDir().mkpath(SettingsFileName());
    // The write has to read the present file first, so the reason speaks of reading.
    const TFileResult result = WriteIniBool("main", "autosave", true);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.Reason(), "Unable to write to " + SettingsFileName() + ": the file cannot be read");
    EXPECT_TRUE(ReadIniBool("main", "autosave", true));
    // Unlike a section that is missing, a file that cannot be read makes the erasure fail.
    EXPECT_FALSE(EraseIniSection("main"));
}

}  // namespace
