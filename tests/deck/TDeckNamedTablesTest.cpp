// The deck's named tables: labels with presets, fonts, macros, RENDER ranges and the backups of
// linked files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "support/SettingsHome.h"
#include "vocabulary/ScriptMarkers.h"

namespace tavomir {
namespace {

// Fills the deck's named tables through TDeck's own calls, then reads them back by name, index or
// text and clears them to see that nothing stays behind. Names are looked up without regard to
// case, and the first spelling entered is the one kept. The backup tests work on real files in a
// temporary folder: a file is copied, changed, and then put back from its copy. Open and Close are
// the marks expected around label values found inside a text.
const QChar Open = QChar(1);
const QChar Close = QChar(2);

// SetLabel puts brackets around a bare name, so "NAME" is stored as "[NAME]" and "[name]" finds it
// again. The replacement changes only the value: the label keeps its first spelling and its place
// ahead of "[other]".
TEST(DeckLabels, ALabelIsFoundInAnyCaseAndReplacedInPlace) {
    TDeck deck;
    deck.SetLabel(QStringLiteral("NAME"), QStringLiteral("1|2"));
    deck.SetLabel(QStringLiteral("[other]"), QStringLiteral("x"));
    deck.SetLabel(QStringLiteral("[name]"), QStringLiteral("3"));
    EXPECT_EQ(deck.Labels(), (TLabelList{{"[NAME]", "3"}, {"[other]", "x"}}));
    deck.ClearLabels();
    EXPECT_TRUE(deck.Labels().isEmpty());
}

// The lookup by name must follow the list through every change: a stale entry after clearing
// would point at another label or past the end.
TEST(DeckLabels, TheLookupFollowsAddsAndClears) {
    TDeck deck;
    deck.AddLabel(QStringLiteral("[A]"), QStringLiteral("1"));
    deck.AddLabel(QStringLiteral("[B]"), QStringLiteral("2"));
    deck.ClearLabels();
    EXPECT_EQ(deck.FindLabel(QStringLiteral("[B]")), -1) << "cleared";
    // "[B]" stood at index 1 before the clearing and "[b]" now goes to index 0, so an entry left
    // over from the old list would give the wrong answer here.
    deck.AddLabel(QStringLiteral("[b]"), QStringLiteral("3"));
    deck.AddLabel(QStringLiteral("[a]"), QStringLiteral("4"));
    // AddLabel appends even when the name is already there, unlike SetLabel. The list now holds
    // "[b]", "[a]" and "[A]", and a lookup has to stop at index 1.
    deck.AddLabel(QStringLiteral("[A]"), QStringLiteral("5"));
    EXPECT_EQ(deck.FindLabel(QStringLiteral("[B]")), 0);
    EXPECT_EQ(deck.FindLabel(QStringLiteral("[A]")), 1) << "the first of equal names answers";
    // The value can be asked for without brackets; "A" leads to "[a]" at index 1 and so to "4",
    // not to the later "5".
    EXPECT_EQ(deck.GetLabelValue(QStringLiteral("A")), QStringLiteral("4"));
    EXPECT_EQ(deck.FindLabel(QStringLiteral("[AB]")), -1);
}

using DeckPresetLabels = SettingsHomeTest;

TEST_F(DeckPresetLabels, PresetsComeFirstAndALaterDefinitionReplacesThem) {
    TDMBase settings;
    settings.AddLabelPreset(QStringLiteral("[SIZE]"), QStringLiteral("5"));
    TDeck deck;
    // The presets reach the deck through the settings of the run, so the run has to start before
    // CopyPresetLabels has anything to copy.
    deck.StartRun(TRunSettings::FromModule(&settings));
    deck.SetLabel(QStringLiteral("OLD"), QStringLiteral("1"));
    deck.ClearLabels();
    deck.CopyPresetLabels();
    deck.SetLabel(QStringLiteral("COLOR"), QStringLiteral("red"));
    // "Size" matches the preset "[SIZE]" and replaces its 5 by 7 in place, which is why the preset
    // still stands before "[COLOR]" in the list.
    deck.SetLabel(QStringLiteral("Size"), QStringLiteral("7"));
    EXPECT_EQ(deck.Labels(), (TLabelList{{"[SIZE]", "7"}, {"[COLOR]", "red"}}));
}

// MaxContainedSequence gives the number of "|" items in the longest label value found inside the
// text. In the first text both "x|y" with 2 items and "p|q|r" with 3 occur, so the answer is 3; in
// the second the longest is "x|y" with 2, since "red" is a single item.
TEST(DeckLabels, SequencesAndValuesContainedInAText) {
    TDeck deck;
    deck.SetLabel(QStringLiteral("A"), QStringLiteral("x|y"));
    deck.SetLabel(QStringLiteral("B"), QStringLiteral("p|q|r"));
    deck.SetLabel(QStringLiteral("C"), QStringLiteral("red"));
    EXPECT_EQ(deck.MaxContainedSequence(QStringLiteral("x|y and p|q|r")), 3);
    EXPECT_EQ(deck.MaxContainedSequence(QStringLiteral("x|y, red")), 2);
    // A value equal to the whole text does not count, nor does one that is absent.
    EXPECT_EQ(deck.MaxContainedSequence(QStringLiteral("p|q|r")), 0);
    EXPECT_EQ(deck.MaxContainedSequence(QStringLiteral("nothing")), 0);

    EXPECT_EQ(deck.MarkLabelValues(QStringLiteral("x|y+red")),
              Open + QStringLiteral("x|y") + Close + u'+' + Open + QStringLiteral("red") + Close);
    // A value that is the whole text stays unmarked, the same exception that MaxContainedSequence
    // makes.
    EXPECT_EQ(deck.MarkLabelValues(QStringLiteral("red")), "red");
}

TEST(DeckUsedFonts, EachFontIsListedOnce) {
    TDeck deck;
    deck.AddUsedFont(QStringLiteral("Arial"));
    // Font names are compared without regard to case, so this adds nothing and the spelling
    // "Arial" stays.
    deck.AddUsedFont(QStringLiteral("arial"));
    deck.AddUsedFont(QStringLiteral("Liberation Serif"));
    EXPECT_EQ(deck.UsedFonts(), QStringList({"Arial", "Liberation Serif"}));
    deck.ClearUsedFonts();
    EXPECT_TRUE(deck.UsedFonts().isEmpty());
}

// FindMacro counts from 1 and keeps 0 for "no macro", while GetMacroHead counts from 0. A result
// of FindMacro therefore has to be lowered by one before it is used as an index for the head.
TEST(DeckMacros, FindsTheMacroALineCallsAndShowsItsHead) {
    TDeck deck;
    deck.AddMacro(QStringLiteral("HEADER"), TScriptLine{QStringLiteral("HEADER,a,b"), QStringLiteral("3")});
    // A body line belongs to a macro and is not one itself, so FOOTER is still number 2 below.
    deck.AddMacroLine(TScriptLine{QStringLiteral("TEXT=1,(a)"), QStringLiteral("4")});
    deck.AddMacro(QStringLiteral("FOOTER"), TScriptLine{QStringLiteral("FOOTER,x"), QStringLiteral("7")});
    // Spaces around the name and its case do not matter; the name ends at the "=".
    EXPECT_EQ(deck.FindMacro(QStringLiteral("  footer = 1, 2")), 2);
    EXPECT_EQ(deck.FindMacro(QStringLiteral("HEADER")), 1);
    // Only the name before the "=" can call a macro; HEADER as a parameter does not. In the next
    // line the leading ";" keeps the name from matching.
    EXPECT_EQ(deck.FindMacro(QStringLiteral("OTHER=HEADER")), 0);
    EXPECT_EQ(deck.FindMacro(QStringLiteral(";HEADER=1")), 0);
    // The first comma of the stored head becomes "=", the way a call is written, and the later
    // commas stay: "HEADER,a,b" reads "HEADER=a,b".
    EXPECT_EQ(deck.GetMacroHead(0), "HEADER=a,b");
    EXPECT_EQ(deck.GetMacroHead(1), "FOOTER=x");
    EXPECT_EQ(deck.GetMacroHead(2), "");
    EXPECT_EQ(deck.GetMacroHead(-1), "");
    deck.ClearMacros();
    EXPECT_TRUE(deck.Macros().empty());
    EXPECT_EQ(deck.FindMacro(QStringLiteral("HEADER")), 0);
}

TEST(DeckRenderRanges, EntriesKeepTheCurrentCardsAndRange) {
    TDeck deck;
    deck.SetFirstCard(2);
    deck.SetLastCard(5);
    deck.Cards().RenderRange = QStringLiteral("1-3,7");
    EXPECT_EQ(deck.AddRenderRange(QStringLiteral("My front")), 0);
    // The first entry has its own copy of the range text, so emptying the deck's range here must
    // leave "1-3,7" in entry 0.
    deck.Cards().RenderRange = QString();
    EXPECT_EQ(deck.AddRenderRange(QStringLiteral("Back")), 1);
    EXPECT_EQ(deck.GetRenderName(0), "My front");
    EXPECT_EQ(deck.GetRenderCards(0).First, 2);
    EXPECT_EQ(deck.GetRenderCards(0).Last, 5);
    EXPECT_EQ(deck.GetRenderRangeText(0), "1-3,7");
    EXPECT_EQ(deck.GetRenderCaption(0), "My front (2, 5) 1-3,7");
    // Without a range text the caption ends at the bracket, with no space after it.
    EXPECT_EQ(deck.GetRenderCaption(1), "Back (2, 5)");
    // Outside the list: empty texts and zeros.
    EXPECT_EQ(deck.GetRenderName(2), "");
    EXPECT_EQ(deck.GetRenderCards(-1).First, 0);
    EXPECT_EQ(deck.GetRenderRangeText(5), "");
    deck.ClearRenderRanges();
    EXPECT_EQ(deck.GetRenderName(0), "");
}

TEST(DeckRenderRanges, OddEntriesGiveZerosWhereNoCardIsWritten) {
    TDeck deck;
    // Names holding "|" give the entries "X|a|3|7|", "Y|a|b||3|7|" and "\"a|b\"|3|7|3".
    deck.SetFirstCard(3);
    deck.SetLastCard(7);
    deck.AddRenderRange(QStringLiteral("X|a"));
    deck.AddRenderRange(QStringLiteral("Y|a|b|"));
    deck.Cards().RenderRange = QStringLiteral("3");
    deck.AddRenderRange(QStringLiteral("\"a|b\""));
    // The fields are taken by position after splitting at "|". "X|a|3|7|" has "a" where the first
    // card belongs, which gives 0, and 3 where the last card belongs.
    EXPECT_EQ(deck.GetRenderCards(0).First, 0);
    EXPECT_EQ(deck.GetRenderCards(0).Last, 3);
    // In "Y|a|b||3|7|" the second and third fields are "a" and "b", so both cards are 0, and the
    // empty fourth field is the range text.
    EXPECT_EQ(deck.GetRenderCards(1).First, 0);
    EXPECT_EQ(deck.GetRenderCards(1).Last, 0);
    EXPECT_EQ(deck.GetRenderRangeText(1), "");
    // A quoted item keeps its "|".
    EXPECT_EQ(deck.GetRenderName(2), "a|b");
    EXPECT_EQ(deck.GetRenderRangeText(2), "3");
}

// Linked files in two folders, two of them with the same name.
class DeckBackups : public ::testing::Test {
protected:
    // QTemporaryDir deletes the folder with its contents when the fixture is destroyed, so files
    // that a test leaves there need no clearing up.
    QTemporaryDir Folder;
    QString First;
    QString Second;
    QString Third;

    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        const QDir folder(Folder.path());
        ASSERT_TRUE(folder.mkpath(QStringLiteral("one")) && folder.mkpath(QStringLiteral("two")));
        First = Folder.filePath(QStringLiteral("one/data.csv"));
        Second = Folder.filePath(QStringLiteral("two/data.csv"));
        Third = Folder.filePath(QStringLiteral("one/data.txt"));
        // Each file holds its own path as its content. After a restore the bytes therefore show
        // not only that something came back but that it came from the right copy.
        for (const QString& file : {First, Second, Third}) Write(file, file.toUtf8());
    }

    // ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper, not
    // the calling test. WriteOnly empties an existing file first, so "changed" replaces the longer
    // path completely.
    static void Write(const QString& fileName, const QByteArray& bytes) {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QStringList Originals(const TDeck& deck) {
        QStringList originals;
        for (const TFileBackup& backup : deck.Backups()) originals.append(backup.Original);
        return originals;
    }
    static QStringList Copies(const TDeck& deck) {
        QStringList copies;
        for (const TFileBackup& backup : deck.Backups()) copies.append(backup.Copy);
        return copies;
    }
    // A file that cannot be opened reads as empty. The tests expect non-empty contents, so a
    // missing file cannot pass for a restored one.
    static QByteArray Read(const QString& fileName) {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(DeckBackups, EachFileHasABackupOfItsOwnAndGetsItBack) {
    TDeck deck;
    for (const QString& file : {First, Second, Third}) EXPECT_TRUE(deck.BackupFile(file));
    EXPECT_EQ(Originals(deck), QStringList({First, Second, Third}));
    // The paths are kept here because a restore empties the deck's list, and the test still has to
    // look for the copies on disk afterwards.
    const QStringList copies = Copies(deck);
    // Two of the originals are both called data.csv and two share a folder, so copies named after
    // either part alone would overwrite each other.
    ASSERT_EQ(QSet<QString>(copies.begin(), copies.end()).size(), 3);
    for (const QString& copy : copies) EXPECT_TRUE(copy.endsWith(QStringLiteral(".bak")));

    for (const QString& file : {First, Second, Third}) Write(file, "changed");
    EXPECT_TRUE(deck.RestoreBackups());
    for (const QString& file : {First, Second, Third}) EXPECT_EQ(Read(file), file.toUtf8());
    EXPECT_TRUE(deck.Backups().empty());
    for (const QString& copy : copies) EXPECT_FALSE(QFile::exists(copy));
}

TEST_F(DeckBackups, ALostBackupLeavesItsFileAloneAndTheListsAreEmptiedAnyway) {
    TDeck deck;
    ASSERT_TRUE(deck.BackupFile(First));
    ASSERT_TRUE(deck.BackupFile(Second));
    // With its copy gone, First has nothing to be restored from. That does not count as a failure:
    // the restore still reports success, keeps the edited First and puts Second back.
    QFile::remove(deck.Backups()[0].Copy);
    Write(First, "edited");
    Write(Second, "edited");
    EXPECT_TRUE(deck.RestoreBackups());
    EXPECT_EQ(Read(First), "edited");
    EXPECT_EQ(Read(Second), Second.toUtf8());
    EXPECT_TRUE(deck.Backups().empty());
    // A file that cannot be read is not recorded.
    EXPECT_FALSE(deck.BackupFile(Folder.filePath(QStringLiteral("missing.csv"))));
    EXPECT_TRUE(deck.Backups().empty());
}

TEST_F(DeckBackups, AFileThatCannotBeRestoredIsNamedAndTheOthersAreRestored) {
    TDeck deck;
    ASSERT_TRUE(deck.BackupFile(Second));
    ASSERT_TRUE(deck.BackupFile(Third));
    Write(Second, "edited");
    // Removing the folder "one" leaves no place to write Third back to. Second lies in "two" and,
    // although it comes first in the list, must keep its restored content when the later file
    // fails.
    ASSERT_TRUE(QDir(QFileInfo(Third).path()).removeRecursively());
    const TFileResult restored = deck.RestoreBackups();
    EXPECT_FALSE(restored);
    EXPECT_TRUE(restored.Reason().contains(Third)) << restored.Reason().toStdString();
    EXPECT_EQ(Read(Second), Second.toUtf8());
}

// Stands in for an open editor window: the deck asks it only for the name of the file being
// edited, which is fixed at construction.
class TFakeLinkEditor : public ILinkEditor {
public:
    explicit TFakeLinkEditor(QString fileName) : FFileName(std::move(fileName)) {}
    QString EditedFileName() const override { return FFileName; }

private:
    QString FFileName;
};

TEST_F(DeckBackups, OpenEditorsHaveTheirFilesBackedUpOnce) {
    TDeck deck;
    TFakeLinkEditor first(First);
    TFakeLinkEditor again(First);
    TFakeLinkEditor ado(Third);
    deck.AddLinkEditor(&first, false);
    deck.AddLinkEditor(&again, false);
    deck.AddLinkEditor(&ado, true);
    deck.BackupEditedLinkFiles();
    // First is open in two editors and the whole call is repeated, yet each file may appear only
    // once. A second copy taken after an edit would hold the edited text instead of the original.
    deck.BackupEditedLinkFiles();
    EXPECT_EQ(Originals(deck), QStringList({First, Third}));
    deck.DeleteBackups();
    EXPECT_TRUE(deck.Backups().empty());
}

}  // namespace
}  // namespace tavomir
