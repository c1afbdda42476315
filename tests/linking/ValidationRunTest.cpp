// The reporters of a validation run: the first error with its origin, warnings while no error has
// been reported, lines turned off, and "stop_errors".
#include <gtest/gtest.h>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "linking/TValidationRun.h"
#include "support/TRecordingLogView.h"

namespace tavomir {
namespace {

// Calls the error and warning reporters of a validation run directly and checks what they leave in
// the log, the run and the deck. The fixture gives the deck three script lines, each a text with
// an origin; a reporter gets the zero-based index of a line, while the log names its origin. The
// calls of a test share one view and one deck, so their order matters: once an error is reported,
// later errors and warnings are dropped.
class ValidationRunTest : public ::testing::Test {
protected:
    ValidationRunTest() {
        Settings.SetNoIniSave(true);
        Deck.StartRun(TRunSettings::FromModule(&Settings), &Settings);
        Log.SetLines(&View);
        Deck.SetScriptLines({{QStringLiteral("CARDSIZE=6,9"), QStringLiteral("1")},
                            {QStringLiteral("  CIRCLE=1,2"), QStringLiteral(" 7 ")},
                            {QStringLiteral("TEXT=a"), QStringLiteral("inc")}});
    }

    // Members are built in this order and destroyed in reverse: Log comes before the Engine that
    // takes it, Engine and Deck before Run, and View outlives the Log that points to it.
    TDMBase Settings;
    TRecordingLogView View;
    TLog Log;
    TFunctionEvaluator Engine{Log};
    TDeck Deck;
    TValidationRun Run{Engine, Deck};
};

TEST_F(ValidationRunTest, OnlyTheFirstErrorCountsAndItNamesItsEditorLine) {
    Run.ReportValidationError(QStringLiteral("Invalid expression <x>"), 1);
    Run.ReportValidationError(QStringLiteral("Second"), 0);
    // Index 1 has the origin " 7 ": its blanks are ignored, and ErrorLine is zero-based, 7 - 1 =
    // 6.
    EXPECT_EQ(View.Lines, QStringList({"7: Invalid expression <x>"}));
    EXPECT_EQ(Run.ErrorLine, 6);
    EXPECT_FALSE(Run.StillValid);
}

TEST_F(ValidationRunTest, OriginsThatAreNoLineNumberOrNoLine) {
    Run.ReportValidationError(QStringLiteral("From an odd origin"), 2);
    EXPECT_EQ(Run.ErrorLine, -1);

    // A fresh run is needed, because the first one already has its error and would drop this one.
    TValidationRun outside(Engine, Deck);
    outside.ErrorLine = 4;
    outside.ReportValidationError(QStringLiteral("Past the end"), 3);
    EXPECT_EQ(View.Lines.last(), QStringLiteral("0: Past the end"));
    EXPECT_EQ(outside.ErrorLine, 4);  // left as it was
    EXPECT_FALSE(outside.StillValid);
}

TEST_F(ValidationRunTest, WarningsAreListedAndMayTurnTheLineOff) {
    Run.ReportWarningKeepLine(QStringLiteral("Warning: kept"), 0);
    Run.ReportWarningCommentOut(QStringLiteral("Warning: off"), 1);
    EXPECT_EQ(View.Lines, QStringList({"1: Warning: kept", "7: Warning: off"}));
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"CARDSIZE=6,9", "'  CIRCLE=1,2", "TEXT=a"}));
    EXPECT_EQ(Deck.WarningLines().Count(), 2);
    int index = 0;
    // The list holds the text from before the line was turned off, without the leading quote mark.
    EXPECT_TRUE(Deck.WarningLines().Find(QStringLiteral("  CIRCLE=1,2"), index));
    EXPECT_TRUE(Deck.Flow().HasWarnings);
    EXPECT_TRUE(Run.StillValid);  // a warning alone keeps the deck valid
    EXPECT_EQ(Run.ErrorLine, 6);
}

TEST_F(ValidationRunTest, AWarningAfterAnErrorLeavesNoTrace) {
    Run.ReportValidationError(QStringLiteral("Error"), 0);
    Run.ReportWarningCommentOut(QStringLiteral("Warning: late"), 1);
    EXPECT_EQ(View.Lines, QStringList({"1: Error"}));
    EXPECT_EQ(Deck.ScriptLines()[1].Text, QStringLiteral("  CIRCLE=1,2"));
    EXPECT_TRUE(Deck.WarningLines().IsEmpty());
    EXPECT_FALSE(Deck.Flow().HasWarnings);
    EXPECT_EQ(Run.ErrorLine, 0);
}

TEST_F(ValidationRunTest, StopErrorsMakesTheFirstWarningTheError) {
    // Set after Run was constructed, so the reporters have to look it up when a warning comes.
    Deck.Run().Settings.StopErrors = true;
    Run.ReportWarningCommentOut(QStringLiteral("Warning: strict"), 1);
    Run.ReportWarningKeepLine(QStringLiteral("Warning: next"), 0);
    EXPECT_EQ(View.Lines, QStringList({"7: Warning: strict"}));
    EXPECT_FALSE(Run.StillValid);
    EXPECT_EQ(Deck.ScriptLines()[1].Text, QStringLiteral("  CIRCLE=1,2"));  // not turned off
    EXPECT_TRUE(Deck.WarningLines().IsEmpty());
}

}  // namespace
}  // namespace tavomir
