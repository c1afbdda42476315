// The deck's smaller services to validation and the build: the clears of their resets and the
// file of precomputed measures.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "deck/CardStateRanges.h"
#include "deck/TDeck.h"
#include "vocabulary/CardRanges.h"

namespace tavomir {
namespace {

// Checks four separate helpers of the deck: the file of precomputed measures, the list of PDF
// module fields, the clears of the job, warning and icon lists, and the search for range functions
// in a text. The measures are collected by AddPrecomputed and written by SavePrecomputed to a name
// derived from the script's, so SetFileName has to come first. The temporary folder takes the
// files away with it.
TEST(TDeckServicesTest, PrecomputedMeasuresAreWrittenThreeLinesAnEntryBesideTheScript) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TDeck deck;
    deck.SetFileName(folder.filePath(QStringLiteral("deck.tvm")));
    // An empty list is reported as a failure with a reason, so a caller must not read a false
    // result as a disk error alone.
    const TFileResult empty = deck.SavePrecomputed();  // nothing to write, no file made
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.Reason(),
              "Unable to write to " + folder.filePath(QStringLiteral("deck.precomp")) + ": nothing to write");
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("deck.precomp"))));
    deck.AddPrecomputed(QStringLiteral("<b>Title</b>"), 12.5, 3);
    // Very small and very large numbers are written with a bare exponent, 1E-5 and 1E20, without a
    // plus sign or padding zeros.
    deck.AddPrecomputed(QStringLiteral("small"), 0.00001, 1e20);
    ASSERT_TRUE(deck.SavePrecomputed());
    QFile file(folder.filePath(QStringLiteral("deck.precomp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each entry gives its text, then its two numbers, and every line ends in CR LF, the last one
    // too.
    EXPECT_EQ(file.readAll(), QByteArray("<b>Title</b>\r\n12.5\r\n3\r\nsmall\r\n1E-5\r\n1E20\r\n"));

    // A name without an extension gets .precomp added. The save succeeds with nothing added since,
    // so the entries outlast both the first save and the change of name.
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
        deck.Jobs().AddPdfModule(field);
    }
    ASSERT_EQ(deck.Jobs().PdfModules().Count(), 2);
    // Both entries carry the same key, so this list must accept duplicates. A lookup by key alone
    // cannot tell them apart, but the order of adding is kept.
    for (int index = 0; index < 2; ++index) EXPECT_EQ(deck.Jobs().PdfModules().Key(index), QStringLiteral("out.pdf|form.pdf"));
    EXPECT_EQ(deck.Jobs().PdfModules().Object(1)->DefaultText, QStringLiteral("second"));
}

TEST(TDeckServicesTest, ResetsEmptyWhatTheyNameAndNothingElse) {
    TDeck deck;
    // Each call hands out the next three cards of the range: 1, then 4. Clearing the counters
    // starts the range at 1 again.
    EXPECT_EQ(NextRangeStart(deck.CardState(), QStringLiteral("1-10"), 3), 1);
    EXPECT_EQ(NextRangeStart(deck.CardState(), QStringLiteral("1-10"), 3), 4);
    deck.ClearRangeSubCounters();
    EXPECT_EQ(NextRangeStart(deck.CardState(), QStringLiteral("1-10"), 3), 1);

    deck.Jobs().AddBatch(QStringLiteral("run.sh"), QStringLiteral("E"));
    deck.Jobs().AddTodoItem(QStringLiteral("art"));
    deck.AddWarningLine(QStringLiteral("3"));
    // The flag is set by hand next to the warning line, to show that ClearWarnings resets both.
    deck.Flow().HasWarnings = true;
    TIconData sun;
    sun.File = QStringLiteral("sun.png");
    deck.Icons().DefineIcon(QStringLiteral("SUN"), sun);
    // Added before the other clears so that it can show they leave it alone; only
    // ClearGeneratedFiles below removes it.
    deck.Jobs().AddGeneratedFile(QStringLiteral("decoded.png"));
    deck.Jobs().ClearBatches();
    deck.Jobs().ClearTodoItems();
    deck.ClearWarnings();
    deck.Icons().ClearIcons();
    EXPECT_TRUE(deck.Jobs().Batches().empty() && deck.Jobs().TodoItems().isEmpty());
    EXPECT_TRUE(deck.WarningLines().IsEmpty());
    EXPECT_FALSE(deck.Flow().HasWarnings);
    EXPECT_EQ(deck.Icons().GetIconFile(QStringLiteral("SUN")), QString());
    EXPECT_EQ(deck.Jobs().GeneratedFiles(), QStringList(QStringLiteral("decoded.png")));
    deck.Jobs().ClearGeneratedFiles();
    EXPECT_TRUE(deck.Jobs().GeneratedFiles().isEmpty());
}

TEST(TDeckServicesTest, RangeFunctionTestFindsAnyOfTheElevenCalls) {
    // The names match in any case and anywhere in the text, as in "x=RANGEADD(a)". The opening
    // bracket is part of the match, but neither arguments nor a closing bracket are needed.
    for (const char* text : {"autorange(1)", "x=RANGEADD(a)", "RangeMerge(", "RANGEMUL(", "RANGEREM(", "RANGEREP(",
                             "RANGEREV(", "RANGESUB(", "RANGETRANS(", "LABELRANGE(", "info("})
        EXPECT_TRUE(HasRangeFunction(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(HasRangeFunction(QStringLiteral("RANGE 1-5")));
    // The word begins with INFO, but without the bracket right after it, it is no call.
    EXPECT_FALSE(HasRangeFunction(QStringLiteral("INFORMATION")));
}

}  // namespace
}  // namespace tavomir
