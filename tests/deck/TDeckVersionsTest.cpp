// What the deck keeps for the main window between validations: data versions, to-do items, the
// precomputed pairs read back from the script's file, and whether the card store holds cards.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "deck/ScriptVersions.h"
#include "deck/store/TDMData.h"
#include "deck/TDeck.h"

namespace tavomir {
namespace {

TEST(TDeckVersionsTest, EachDistinctTextIsKeptOnceWithItsTime) {
    TDeck deck;
    const TScriptVersionAdded first = deck.Jobs().AddScriptVersion(QStringLiteral("[A]=1|2"));
    const TScriptVersionAdded second = deck.Jobs().AddScriptVersion(QStringLiteral("[A]=1|3"));
    // Letter case does not make a new version.
    const TScriptVersionAdded again = deck.Jobs().AddScriptVersion(QStringLiteral("[a]=1|2"));
    EXPECT_TRUE(first.Added && second.Added);
    EXPECT_FALSE(again.Added);
    EXPECT_EQ(first.Index, 0);
    EXPECT_EQ(second.Index, 1);
    EXPECT_EQ(again.Index, 0);
    const std::vector<TScriptVersion>& versions = deck.Jobs().ScriptVersions();
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[1].Name(), "[A]=1|3");
    // Only the form hh:mm:ss is checked, since the actual time depends on when the test runs.
    const QRegularExpression timeOfDay(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    EXPECT_TRUE(timeOfDay.match(versions[0].Time).hasMatch()) << versions[0].Time.toStdString();
    EXPECT_EQ(deck.Jobs().GetScriptVersionTimes(), versions[0].Time + u'\n' + versions[1].Time + u'\n');
    EXPECT_EQ(GetScriptVersionName(deck, 1), "[A]=1|3");
    EXPECT_EQ(GetScriptVersionTime(deck, 0), versions[0].Time);
    // With two versions, -1 and 2 are the nearest indexes outside the range; both lookups answer
    // with empty text instead of failing.
    for (const int outside : {-1, 2}) {
        EXPECT_EQ(GetScriptVersionName(deck, outside), "") << outside;
        EXPECT_EQ(GetScriptVersionTime(deck, outside), "") << outside;
    }
}

// Versions are kept packed: whatever a linked file held comes back unit for unit, and a long text
// differing in one letter's case only is still the same version.
TEST(TDeckVersionsTest, APackedVersionComesBackExactly) {
    TDeck deck;
    // The lone high surrogate 0xD800 is not valid Unicode text and would be replaced in a
    // conversion to UTF-8, so packing has to preserve the raw UTF-16 units. The emoji adds a
    // proper surrogate pair.
    QString text = QStringLiteral("[Name]=\u00C9t\u00E9|\U0001F600|") + QChar(0xD800) + QStringLiteral("|end\n");
    // Fourteen characters repeated 20,000 times give 280,000 units, enough to exercise the packing
    // on a long text.
    text += QStringLiteral("[Text]=") + QStringLiteral("Rows of words|").repeated(20000);
    ASSERT_TRUE(deck.Jobs().AddScriptVersion(text).Added);
    EXPECT_EQ(deck.Jobs().ScriptVersions()[0].Name(), text);
    // QString::replace edits in place, so it works on a copy and leaves text intact for the checks
    // below. The changed copy counts as the same version because only letter case differs.
    EXPECT_FALSE(deck.Jobs().AddScriptVersion(QString(text).replace(QStringLiteral("Rows"), QStringLiteral("ROWS"))).Added);
    EXPECT_TRUE(deck.Jobs().AddScriptVersion(text + u'x').Added);
    // Index 1 also shows that the rejected copy took no place in the list.
    EXPECT_EQ(GetScriptVersionName(deck, 1), text + u'x');
}

TEST(TDeckVersionsTest, TodoItemsAreListedOneALine) {
    TDeck deck;
    EXPECT_EQ(deck.Jobs().GetTodoText(), "");
    // The leading blank has to survive: items are joined as given, in the order added, each
    // followed by a line break.
    deck.Jobs().AddTodoItem(QStringLiteral(" art for card 3"));
    deck.Jobs().AddTodoItem(QStringLiteral("Missing: [NAME]"));
    EXPECT_EQ(deck.Jobs().GetTodoText(), " art for card 3\nMissing: [NAME]\n");
}

class PrecomputedFileTest : public ::testing::Test {
protected:
    // Declared before Deck, so the directory is removed only after the deck has been destroyed.
    QTemporaryDir Folder;
    TDeck Deck;

    void SetUp() override {
        ASSERT_TRUE(Folder.isValid());
        // The deck derives the name of its pairs file from this one: deck.tvm leads to
        // deck.precomp in the same folder, the file WriteFile creates. The script itself is never
        // written.
        Deck.SetFileName(Folder.filePath(QStringLiteral("deck.tvm")));
    }
    void WriteFile(const QByteArray& content) {
        // The file is opened without text mode, so the \r\n in the content reaches the disk
        // unchanged. It is closed when this local goes out of scope, which puts the bytes in place
        // before a test calls LoadPrecomputed.
        QFile file(Folder.filePath(QStringLiteral("deck.precomp")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

TEST_F(PrecomputedFileTest, SavedPairsComeBackWhenTheScriptIsLoaded) {
    Deck.AddPrecomputed(QStringLiteral("<b>Title</b>"), 12.5, 3);
    // A very small and a very large number check that the written form of a double keeps its
    // magnitude.
    Deck.AddPrecomputed(QStringLiteral("small"), 0.00001, 1e20);
    ASSERT_TRUE(Deck.SavePrecomputed());
    // The second deck shares nothing with the first but the file name, so the pairs can reach it
    // only through the file.
    TDeck loaded;
    loaded.SetFileName(Deck.Document().FileName);
    loaded.LoadPrecomputed();
    ASSERT_EQ(loaded.HtmlPrecomputed().Count(), 2);
    EXPECT_EQ(loaded.HtmlPrecomputed().Key(0), "<b>Title</b>");
    EXPECT_DOUBLE_EQ(loaded.HtmlPrecomputed().Object(0)->First, 12.5);
    EXPECT_DOUBLE_EQ(loaded.HtmlPrecomputed().Object(1)->First, 0.00001);
    EXPECT_DOUBLE_EQ(loaded.HtmlPrecomputed().Object(1)->Second, 1e20);
}

TEST_F(PrecomputedFileTest, BadNumbersReadAsZeroAndAnIncompleteEntryIsDropped) {
    // This pair must disappear: loading an existing file replaces the table and does not add to
    // it.
    Deck.AddPrecomputed(QStringLiteral("old"), 1, 1);
    // An entry takes three lines: the text, First and Second. "wide" is no number and reads as 0,
    // followed by 4.25. The second "key" has only one number before the file ends, so it is
    // dropped and one entry remains.
    WriteFile("key\r\nwide\r\n4.25\r\nkey\r\n2\r\n");  // the same key twice is kept as written
    Deck.LoadPrecomputed();
    ASSERT_EQ(Deck.HtmlPrecomputed().Count(), 1);
    EXPECT_EQ(Deck.HtmlPrecomputed().Key(0), "key");
    EXPECT_DOUBLE_EQ(Deck.HtmlPrecomputed().Object(0)->First, 0.0);
    EXPECT_DOUBLE_EQ(Deck.HtmlPrecomputed().Object(0)->Second, 4.25);
}

TEST_F(PrecomputedFileTest, ALaterPairForAKnownTextChangesNothingButAFileKeepsBoth) {
    Deck.AddPrecomputed(QStringLiteral("(0)(0)(10)(10)<b>Title</b>"), 3, 1);
    // The text matches the first one apart from letter case, so the pair 3 and 1 stays and 7 and 2
    // is ignored.
    Deck.AddPrecomputed(QStringLiteral("(0)(0)(10)(10)<B>TITLE</B>"), 7, 2);
    ASSERT_EQ(Deck.HtmlPrecomputed().Count(), 1);
    EXPECT_DOUBLE_EQ(Deck.HtmlPrecomputed().Object(0)->First, 3);
    EXPECT_EQ(Deck.IndexOfPrecomputed(QStringLiteral("(0)(0)(10)(10)<b>title</b>")), 0);
    // The numbers in front belong to the compared text: (11) in place of (10) makes it unknown,
    // and the answer is -1.
    EXPECT_EQ(Deck.IndexOfPrecomputed(QStringLiteral("(0)(0)(10)(11)<b>Title</b>")), -1);

    WriteFile("twice\r\n1\r\n1\r\nTWICE\r\n2\r\n2\r\n");
    Deck.LoadPrecomputed();
    ASSERT_EQ(Deck.HtmlPrecomputed().Count(), 2);
    // Of two entries equal but for case, the lookup finds the one whose First is 1, which the file
    // lists first.
    EXPECT_DOUBLE_EQ(Deck.HtmlPrecomputed().Object(Deck.IndexOfPrecomputed(QStringLiteral("twice")))->First, 1);
}

TEST_F(PrecomputedFileTest, WithoutAFileThePairsStay) {
    Deck.AddPrecomputed(QStringLiteral("kept"), 1, 2);
    // The deck has a file name, but no deck.precomp exists. The unnamed deck below has no name to
    // derive one from. In both cases the load leaves the table alone instead of emptying it.
    Deck.LoadPrecomputed();
    TDeck unnamed;
    unnamed.AddPrecomputed(QStringLiteral("kept"), 1, 2);
    unnamed.LoadPrecomputed();
    EXPECT_EQ(Deck.HtmlPrecomputed().Count(), 1);
    EXPECT_EQ(unnamed.HtmlPrecomputed().Count(), 1);
}

TEST(TDeckVersionsTest, TheCardStoreIsEmptyUntilACardIsStored) {
    TDeck deck;
    EXPECT_TRUE(IsCardStoreEmpty(deck));
    TDMData& store = deck.CardStore();
    // Preparing the table creates no cards, so the store still counts as empty. The result is
    // passed on to each StoreCardImage call.
    const bool kept = store.PrepareBuildTable(false, false);
    EXPECT_TRUE(IsCardStoreEmpty(deck));
    ASSERT_TRUE(store.StoreCardImage(1, QImage(2, 2, QImage::Format_RGB32), {}, kept));
    // A second card is needed so that Next has a record to move to.
    ASSERT_TRUE(store.StoreCardImage(2, QImage(2, 2, QImage::Format_RGB32), {}, kept));
    EXPECT_FALSE(IsCardStoreEmpty(deck));
    store.First();
    EXPECT_TRUE(store.IsFirstRecord());
    store.Next();
    EXPECT_FALSE(store.IsFirstRecord());
    store.CloseCardTable();
    // A closed table counts as empty, even though two cards were stored in it.
    EXPECT_TRUE(IsCardStoreEmpty(deck));
}

}  // namespace
}  // namespace tavomir
