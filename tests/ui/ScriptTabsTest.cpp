// The script tabs' bookkeeping without a window: tags renumbered when a tab closes, the names of
// new versions, when the save question comes, and the recent files.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "platform/SettingsFile.h"
#include "ui/SessionFiles.h"
#include "ui/TScriptTabs.h"

namespace tavomir {
namespace {

// The tests check the logic behind the script tabs through plain objects and functions, with no
// window. A tab's tag is the index of its deck, so closing a tab has to lower the later tags in
// step with the deck list. The version names and the save question are functions of their
// arguments alone, checked with tables of cases. The recent files go through the real settings
// file, which that test removes before and after.
TEST(ScriptTabs, ClosingATabRenumbersTheLaterTagsSoEachTabKeepsItsDeck) {
    TScriptTabs tabs;
    for (int tab = 0; tab < 4; ++tab) EXPECT_EQ(tabs.Add(), tab);
    EXPECT_EQ(tabs.Close(1), 1);
    // The decks behind the tabs were 0, 2, 3; with deck 1 gone from the list they are 0, 1, 2.
    EXPECT_EQ(tabs.TagAt(0), 0);
    EXPECT_EQ(tabs.TagAt(1), 1);
    EXPECT_EQ(tabs.TagAt(2), 2);
    EXPECT_EQ(tabs.PositionOfTag(2), 2);
    // Three tabs are left with tags 0 to 2, so the new tab gets 3 again, the next index in the
    // deck list.
    EXPECT_EQ(tabs.Add(), 3);
    EXPECT_EQ(tabs.Close(0), 0);
    EXPECT_EQ(tabs.TagAt(0), 0);
    EXPECT_EQ(tabs.TagAt(2), 2);
    EXPECT_EQ(tabs.Count(), 3);
    EXPECT_EQ(tabs.Close(7), -1);
    EXPECT_EQ(tabs.TagAt(-1), -1);
    // Tag 3 was lowered to 2 when the first tab closed, so no tab carries it now.
    EXPECT_EQ(tabs.PositionOfTag(3), -1);
}

TEST(ScriptTabs, AVersionTakesTheFirstFreeNumberFromTheNamesOwnDigits) {
    struct TCase {
        const char* Name;
        std::vector<const char*> Existing;
        const char* Expected;
    };
    // Counting starts at the name's own number, not one above it: deck3 is taken, so deck4
    // follows, while deck007 gives deck7, which is free. A name without digits, or with a number
    // too large to hold, starts at 1. Digits and dots in the folder name do not count, and an
    // empty name stays empty.
    const TCase cases[] = {
        {"/d/deck3.txt", {"/d/deck3.txt"}, "/d/deck4.txt"},
        {"/d/deck9.txt", {"/d/deck9.txt"}, "/d/deck10.txt"},
        {"/d/deck.txt", {"/d/deck.txt", "/d/deck1.txt"}, "/d/deck2.txt"},
        {"/d/deck3.txt", {"/d/deck3.txt", "/d/deck4.txt", "/d/deck5.txt"}, "/d/deck6.txt"},
        {"/d/deck007.tvm", {"/d/deck007.tvm"}, "/d/deck7.tvm"},
        {"/d.1/deck", {"/d.1/deck"}, "/d.1/deck1"},
        {"/d/12.txt", {"/d/12.txt"}, "/d/13.txt"},
        {"/d/deck99999999999999999999.txt", {}, "/d/deck1.txt"},
        {"", {}, ""},
    };
    for (const TCase& testCase : cases) {
        QSet<QString> existing;
        for (const char* name : testCase.Existing) existing.insert(QString::fromLatin1(name));
        EXPECT_EQ(NextVersionFileName(QString::fromLatin1(testCase.Name),
                                      [&](const QString& name) { return existing.contains(name); }),
                  QString::fromLatin1(testCase.Expected))
            << testCase.Name;
    }
}

TEST(ScriptTabs, OnlyAModifiedDeckIsAskedAndANewTabSparesTheQuestion) {
    struct TCase {
        bool Modified, Always, NewTabNewOpen, Asked;
    };
    // A modified deck is asked about unless Always is off and NewTabNewOpen is on; an unmodified
    // one is not asked about in either of its rows.
    const TCase cases[] = {
        {false, true, false, false}, {false, false, false, false}, {true, true, false, true},
        {true, true, true, true},    {true, false, false, true},   {true, false, true, false},
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(AsksSaveQuestion(testCase.Modified, testCase.Always, testCase.NewTabNewOpen), testCase.Asked)
            << testCase.Modified << testCase.Always << testCase.NewTabNewOpen;
}

// The menu keeps every file opened; the settings file keeps the newest twenty, with "&" doubled.
TEST(ScriptTabs, TheRecentMenuKeepsAllButOnlyTwentyAreStored) {
    QFile::remove(SettingsFileName());
    TRecentFiles recent;
    for (int number = 1; number <= 25; ++number) recent.Add(QStringLiteral("/decks/R&D %1.tvm").arg(number));
    // Adding a known file moves it to the front instead of listing it twice, so the size stays 25.
    recent.Add(QStringLiteral("/decks/R&D 3.tvm"));
    EXPECT_EQ(recent.Files().size(), 25);
    EXPECT_EQ(recent.Files().first(), QStringLiteral("/decks/R&D 3.tvm"));
    EXPECT_EQ(recent.Files().count(QStringLiteral("/decks/R&D 3.tvm")), 1);
    EXPECT_EQ(TRecentFiles::MenuCaption(recent.Files().first()), QStringLiteral("/decks/R&&D 3.tvm"));
    ASSERT_TRUE(recent.Write());
    EXPECT_EQ(ReadIniString(QStringLiteral("MRU"), QStringLiteral("1"), QString()), QStringLiteral("/decks/R&&D 3.tvm"));
    // A second object, so that its files can only come from the settings file.
    TRecentFiles read;
    read.Read();
    EXPECT_EQ(read.Files().size(), TRecentFiles::RecentFileLimit);
    EXPECT_EQ(read.Files().first(), QStringLiteral("/decks/R&D 3.tvm"));
    // The twenty stored are number 3, moved to the front, and then 25 down to 7, which makes
    // nineteen more.
    EXPECT_EQ(read.Files().last(), QStringLiteral("/decks/R&D 7.tvm"));
    read.Remove(QStringLiteral("/decks/R&D 3.tvm"));
    EXPECT_EQ(read.Files().first(), QStringLiteral("/decks/R&D 25.tvm"));
    QFile::remove(SettingsFileName());
}

}  // namespace
}  // namespace tavomir
