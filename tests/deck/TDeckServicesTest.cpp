// The deck's smaller services to validation and the build: the clears of their resets and the
// file of precomputed measures.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "deck/TDeck.h"
#include "vocabulary/CardRanges.h"

namespace tavomir {
namespace {

TEST(TDeckServicesTest, PrecomputedMeasuresAreWrittenThreeLinesAnEntryBesideTheScript) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TDeck deck;
    deck.SetFileName(folder.filePath(QStringLiteral("deck.tvm")));
    const TFileResult empty = deck.SavePrecomputed();  // nothing to write, no file made
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.Reason(),
              "Unable to write to " + folder.filePath(QStringLiteral("deck.precomp")) + ": nothing to write");
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("deck.precomp"))));
    deck.HtmlPrecomputed.Add(QStringLiteral("<b>Title</b>"), std::make_unique<TObjFloatDuo>(12.5, 3));
    deck.HtmlPrecomputed.Add(QStringLiteral("small"), std::make_unique<TObjFloatDuo>(0.00001, 1e20));
    ASSERT_TRUE(deck.SavePrecomputed());
    QFile file(folder.filePath(QStringLiteral("deck.precomp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("<b>Title</b>\r\n12.5\r\n3\r\nsmall\r\n1E-5\r\n1E20\r\n"));

    deck.SetFileName(folder.filePath(QStringLiteral("noext")));
    ASSERT_TRUE(deck.SavePrecomputed());
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("noext.precomp"))));
}

// Two fields for the same copy of a PDF both stay, so that the copy gets both.
TEST(TDeckServicesTest, PdfModuleFieldsAreListedUnderTheirResultAndSource) {
    TDeck deck;
    for (const char* name : {"first", "second"}) {
        TModulePDF field;
        field.ResultFile = QStringLiteral("out.pdf");
        field.SourceFile = QStringLiteral("form.pdf");
        field.DefaultText = QString::fromUtf8(name);
        deck.AddPdfModule(field);
    }
    ASSERT_EQ(deck.GetPdfModuleCount(), 2);
    for (int index = 0; index < 2; ++index) EXPECT_EQ(deck.PdfModules.Key(index), QStringLiteral("out.pdf|form.pdf"));
    EXPECT_EQ(deck.PdfModules.Object(1)->DefaultText, QStringLiteral("second"));
}

TEST(TDeckServicesTest, ResetsEmptyWhatTheyNameAndNothingElse) {
    TDeck deck;
    EXPECT_EQ(deck.NextRangeStart(QStringLiteral("1-10"), 3), 1);
    EXPECT_EQ(deck.NextRangeStart(QStringLiteral("1-10"), 3), 4);
    deck.ClearRangeSubCounters();
    EXPECT_EQ(deck.NextRangeStart(QStringLiteral("1-10"), 3), 1);

    deck.Batches = {TBatchFile{QStringLiteral("run.sh"), QStringLiteral("E")}};
    deck.TodoItems = {QStringLiteral("art")};
    deck.WarningLines.Add(QStringLiteral("3"));
    deck.SetHasWarnings(true);
    auto sun = std::make_unique<TIconData>();
    sun->File = QStringLiteral("sun.png");
    deck.IconKeys.Add(QStringLiteral("SUN"), std::move(sun));
    deck.AddGeneratedFile(QStringLiteral("decoded.png"));
    deck.ClearBatches();
    deck.ClearTodoItems();
    deck.ClearWarnings();
    deck.ClearIcons();
    EXPECT_TRUE(deck.Batches.empty() && deck.TodoItems.isEmpty());
    EXPECT_TRUE(deck.WarningLines.IsEmpty());
    EXPECT_FALSE(deck.Flow().HasWarnings);
    EXPECT_TRUE(deck.IconKeys.IsEmpty());
    EXPECT_EQ(deck.GeneratedFiles, QStringList(QStringLiteral("decoded.png")));
    deck.ClearGeneratedFiles();
    EXPECT_TRUE(deck.GeneratedFiles.isEmpty());
}

TEST(TDeckServicesTest, LinkFiltersAreReadByIndex) {
    TDeck deck;
    deck.LinkFilters = {QStringLiteral("RED"), QStringLiteral("BLUE")};
    EXPECT_EQ(deck.GetLinkFilterCount(), 2);
    EXPECT_EQ(deck.GetLinkFilter(1), QStringLiteral("BLUE"));
    EXPECT_EQ(deck.GetLinkFilter(2), QString());
}

TEST(TDeckServicesTest, RangeFunctionTestFindsAnyOfTheElevenCalls) {
    for (const char* text : {"autorange(1)", "x=RANGEADD(a)", "RangeMerge(", "RANGEMUL(", "RANGEREM(", "RANGEREP(",
                             "RANGEREV(", "RANGESUB(", "RANGETRANS(", "LABELRANGE(", "info("})
        EXPECT_TRUE(HasRangeFunction(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(HasRangeFunction(QStringLiteral("RANGE 1-5")));
    EXPECT_FALSE(HasRangeFunction(QStringLiteral("INFORMATION")));
}

}  // namespace
}  // namespace tavomir
