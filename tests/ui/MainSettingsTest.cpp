// The main window's keys of section "main", the recent files and the scripts of the last run in
// the settings file.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/SessionFiles.h"
#include "ui/TMainSettings.h"

namespace tavomir {
namespace {

// Each test starts and ends without a settings file, so what it reads is either a default or
// something it wrote itself. Tests write through one object and read through a fresh one, or look
// at the raw keys with Stored, which shows what the file really holds.
class MainSettingsTest : public ::testing::Test {
protected:
    // Removing the file on both sides of a test keeps out one left by earlier code and leaves none
    // for later tests; a file that does not exist is no error here.
    void SetUp() override { QFile::remove(SettingsFileName()); }
    void TearDown() override { QFile::remove(SettingsFileName()); }

    // The fallback text tells an absent key from one stored with an empty value, which a plain
    // empty default could not.
    static QString Stored(const QString& section, const QString& key) {
        return ReadIniString(section, key, QStringLiteral("<missing>"));
    }
};

TEST_F(MainSettingsTest, WithoutASettingsFileEveryKeyHasItsDefault) {
    const TMainSettings settings = TMainSettings::Read();
    EXPECT_EQ(settings.LogHeight, 133);
    EXPECT_EQ(settings.PanelRightWidth, 217);
    EXPECT_EQ(settings.SymbolFont, QStringLiteral("Arial"));
    EXPECT_TRUE(settings.LastWork);
    EXPECT_TRUE(settings.FontAutoload);
    EXPECT_EQ(settings.Colors.Back, 16777215u);
    EXPECT_TRUE(settings.GhostscriptCommand.startsWith(QStringLiteral("\"#GSCRIPT#\" -dSAFER")));
}

TEST_F(MainSettingsTest, WhatIsWrittenIsReadBack) {
    TMainSettings settings;
    settings.AutoBuild = true;
    settings.FontSize = 13;
    settings.Colors.Keyword = 0x123456;
    // Index 2 is the third hint, so the log text read back has its 1 in the third of twenty
    // places.
    settings.HintsViewed[2] = true;
    settings.GhostscriptCommand = QStringLiteral("\"gs\" -o \"#OUT#\"");
    ASSERT_TRUE(settings.Write(false));
    const TMainSettings read = TMainSettings::Read();
    EXPECT_TRUE(read.AutoBuild);
    EXPECT_EQ(read.FontSize, 13);
    EXPECT_EQ(read.Colors.Keyword, 0x123456u);
    EXPECT_EQ(read.HintsLogText(), QStringLiteral("00100000000000000000"));
    EXPECT_EQ(read.GhostscriptCommand, settings.GhostscriptCommand);
    // The file keeps every double quote of a command template behind a backslash.
    EXPECT_EQ(Stored("main", "gscript_cmd"), QStringLiteral("\\\"gs\\\" -o \\\"#OUT#\\\""));
}

// Keys the window only reads are never written; the link states only with "save_link_states".
TEST_F(MainSettingsTest, OnlyTheKeysTheWindowOwnsAreWritten) {
    TMainSettings settings;
    settings.Partial = true;
    settings.TestLink = true;
    // With false the full set of owned keys is written; true limits the write to the panel widths.
    ASSERT_TRUE(settings.Write(false));
    EXPECT_EQ(Stored("main", "partial"), QStringLiteral("<missing>"));
    EXPECT_EQ(Stored("main", "last_work"), QStringLiteral("<missing>"));
    EXPECT_EQ(Stored("main", "testlink"), QStringLiteral("<missing>"));
    // Only this switch changes between the two writes, so the key that now appears is due to it
    // alone.
    settings.SaveLinkStates = true;
    ASSERT_TRUE(settings.Write(false));
    EXPECT_EQ(Stored("main", "testlink"), QStringLiteral("1"));
}

TEST_F(MainSettingsTest, NoIniSaveWritesOnlyThePanelWidths) {
    TMainSettings settings;
    settings.FontSize = 20;
    settings.PanelCustomWidth = 77;
    ASSERT_TRUE(settings.Write(true));
    EXPECT_EQ(Stored("main", "font_size"), QStringLiteral("<missing>"));
    EXPECT_EQ(Stored("main", "panel_custom_width"), QStringLiteral("77"));
    // This width was never set above: the write stores the object's default of 120 as well as
    // changed widths.
    EXPECT_EQ(Stored("main", "panel_tag_width"), QStringLiteral("120"));
}

TEST_F(MainSettingsTest, ReadValuesAreMended) {
    struct TCase {
        const char* Name;
        const char* Key;
        const char* Value;
    };
    const TCase cases[] = {{"a short hints log counts the rest as not viewed", "hints_log", "11"},
                           {"equal text and background colours become black on white", "color_front", "255"}};
    // The back colour must equal the 255 that the cases give the front colour, or the pair would
    // be left as read. Both cases go into one file and are checked after a single read.
    WriteIniString("main", "color_back", "255");
    for (const TCase& testCase : cases) WriteIniString("main", testCase.Key, testCase.Value);
    const TMainSettings settings = TMainSettings::Read();
    EXPECT_EQ(settings.HintsLogText(), QStringLiteral("11000000000000000000"));
    EXPECT_EQ(settings.Colors.Front, 0u);
    EXPECT_EQ(settings.Colors.Back, 16777215u);
}

TEST_F(MainSettingsTest, RecentFilesStoreAmpersandsDoubledAndKeepTheNewestTwenty) {
    TRecentFiles recent;
    for (int number = 1; number <= 22; ++number) recent.Add(QStringLiteral("/decks/deck%1.tvm").arg(number));
    recent.Add(QStringLiteral("/decks/R&D.tvm"));
    // Adding a name already listed moves it to the front instead of listing it twice. The order is
    // then deck22, R&D, deck21 and so on down; after the first two, eighteen places remain, which
    // end at deck4.
    recent.Add(QStringLiteral("/decks/deck22.tvm"));
    ASSERT_TRUE(recent.Write());
    EXPECT_EQ(Stored("MRU", "1"), QStringLiteral("/decks/deck22.tvm"));
    EXPECT_EQ(Stored("MRU", "2"), QStringLiteral("/decks/R&&D.tvm"));
    EXPECT_EQ(Stored("MRU", "21"), QStringLiteral("<missing>"));
    TRecentFiles read;
    read.Read();
    EXPECT_EQ(read.Files().size(), TRecentFiles::RecentFileLimit);
    EXPECT_EQ(read.Files().at(1), QStringLiteral("/decks/R&D.tvm"));
    EXPECT_EQ(read.Files().last(), QStringLiteral("/decks/deck4.tvm"));
}

// The list ends at the first missing key; an empty entry stands for an unsaved tab; writing
// replaces the whole section.
TEST_F(MainSettingsTest, TheScriptsOfTheLastRunEndAtTheFirstMissingKey) {
    ASSERT_TRUE(WriteLastWork({"/a.tvm", "/b.tvm", "/c.tvm"}));
    ASSERT_TRUE(WriteLastWork({"/a.tvm", "", "/c.tvm"}));
    EXPECT_EQ(ReadLastWork(), (QStringList{"/a.tvm", "", "/c.tvm"}));
    // Key 4 is absent, so reading stops after three entries and never reaches key 5. The empty
    // second entry does not stop it, because its key exists.
    WriteIniString("LW", "5", "/e.tvm");
    EXPECT_EQ(ReadLastWork().size(), 3);
    // A shorter list must also clear the old keys 2 and 3, or they would be read back as further
    // scripts.
    ASSERT_TRUE(WriteLastWork({"/z.tvm"}));
    EXPECT_EQ(ReadLastWork(), QStringList{"/z.tvm"});
}

// A settings file a few bytes under its bound: lists of longer names would take it past the
// bound, so their write is refused whole and the lists stored before stay as they were.
TEST_F(MainSettingsTest, ARefusedWriteKeepsTheListsStoredBefore) {
    const QByteArray head = "[LW]\n1=/a.tvm\n2=/b.tvm\n[MRU]\n1=/a.tvm\n[mine]\nkeep=me\n; ";
    // The filler lengthens the closing comment line, so the file is exactly 10 bytes under
    // MaxIniFileSize. The longer name has 36 characters against 6 in "/a.tvm", so replacing even
    // one entry adds 30 and passes the bound.
    const QByteArray bytes = head + QByteArray(qsizetype(MaxIniFileSize - 10) - head.size() - 1, 'x') + '\n';
    testing::WriteFile(SettingsFileName(), bytes);
    const QString longer = QStringLiteral("/decks/a deck with a longer name.tvm");
    TRecentFiles recent;
    recent.Add(longer);
    EXPECT_FALSE(WriteLastWork({longer, longer}));
    EXPECT_FALSE(recent.Write());
    EXPECT_EQ(ReadLastWork(), (QStringList{"/a.tvm", "/b.tvm"}));
    TRecentFiles read;
    read.Read();
    EXPECT_EQ(read.Files(), QStringList{"/a.tvm"});
    // Comparing every byte also covers the foreign section and the comment. EXPECT_TRUE keeps a
    // failure from printing both huge contents, as EXPECT_EQ would.
    EXPECT_TRUE(testing::ReadAll(SettingsFileName()) == bytes);
}

}  // namespace
}  // namespace tavomir
