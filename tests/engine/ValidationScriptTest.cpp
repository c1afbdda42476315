// Whole validations of small scripts: include files (nested, missing, including themselves,
// named by a label defined later), a macro, labels and the geometry directives.
#include <QDir>

#include "deck/TDMBase.h"
#include "engine/PassTestSupport.h"
#include "engine/EngineRunFixture.h"
#include "support/TestFiles.h"
#include "vocabulary/ScriptNumbers.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

// Runs the engine's validation over script files from the test data's validation folder and checks
// what it leaves behind: status text and messages in the view, the valid flag, script lines and
// geometry in the deck, bookmark and caret in the window. Each test calls Validate once and then
// only reads the results. Script lines are compared as two parallel lists, one of texts and one of
// origins.
class ValidationScriptTest : public EngineRunTest {
protected:
    ValidationScriptTest() { Settings.SetNoShowScript(true); }

    // The engine receives the script as text only, so its file name can reach the run only through
    // the deck and has to be set first.
    void Validate(const QString& scriptName) {
        const QString fileName = TestData(QStringLiteral("validation/") + scriptName);
        Deck.SetFileName(fileName);
        Engine.ValidateDeck(Deck, QString::fromUtf8(ReadAll(fileName)), Roles);
    }

private:
    const QString FStartFolder = QDir::currentPath();
};

TEST_F(ValidationScriptTest, AScriptWithIncludesMacrosAndLabelsRecordsItsGeometry) {
    Validate(QStringLiteral("deck.tvm"));
    EXPECT_EQ(View.StatusText, QStringLiteral("Deck valid"));
    EXPECT_TRUE(Deck.Document().Valid);
    EXPECT_TRUE(View.Lines.isEmpty()) << View.Lines.join(u'\n').toStdString();
    EXPECT_EQ(ScriptLineTexts(Deck.ScriptLines()), QStringList({"UNIT=MM", "CARDSIZE=63,88", "DPI=150", "[RED]=#FF0000",
                                             "OVERSAMPLE=2", "RECTANGLE=2,0,0,10,10,#FF0000",
                                             "RECTANGLE=3,0,0,10,10,#000000", "CARDS=3"}));
    // Included lines carry the INCLUDE line, macro lines the line inside the macro.
    EXPECT_EQ(ScriptLineOrigins(Deck.ScriptLines()), QStringList({"2", "3", "4", "5", "5", "7", "7", "11"}));
    const TDeckGeometry& geometry = Deck.Geometry();
    EXPECT_EQ(geometry.Unit, UNIT_MM);
    // Card sizes are held in centimetres whatever the script's unit: 63 mm becomes 6.3.
    EXPECT_DOUBLE_EQ(geometry.CardWidth, 6.3);
    EXPECT_DOUBLE_EQ(geometry.CardHeight, 8.8);
    EXPECT_EQ(geometry.Dpi, 150);
    EXPECT_DOUBLE_EQ(geometry.Oversample, 2.0);
    EXPECT_EQ(Deck.Cards().CardCount, 3);
    EXPECT_EQ(Deck.GetUsedFileCount(), 2);
    EXPECT_EQ(Window.BookmarkLine(2), 3);
}

TEST_F(ValidationScriptTest, AMissingIncludeFileStopsTheRunAfterTheLabels) {
    Validate(QStringLiteral("missing.tvm"));
    EXPECT_FALSE(Deck.Document().Valid);
    EXPECT_EQ(View.Lines, QStringList({"2: Include file not found: missing.txt", "Validation aborted"}));
    EXPECT_EQ(Window.CurrentEditorCaretLine(), 2);
}

TEST_F(ValidationScriptTest, AFileThatIncludesTheScriptIsAnErrorNotALoop) {
    Validate(QStringLiteral("loop.tvm"));
    EXPECT_FALSE(Deck.Document().Valid);
    EXPECT_EQ(View.Lines, QStringList({"2: Include file includes itself: loop.tvm", "Validation aborted"}));
}

TEST_F(ValidationScriptTest, AnIncludeNamedByALabelWaitsForTheLabel) {
    Validate(QStringLiteral("later.tvm"));
    EXPECT_EQ(View.StatusText, QStringLiteral("Deck valid"));
    // The included line stands second with origin 2, so it takes the place of the INCLUDE and not
    // that of the label's later definition.
    EXPECT_EQ(Deck.ScriptLines().value(1).Text, QStringLiteral("OVERSAMPLE=2"));
    EXPECT_EQ(Deck.ScriptLines().value(1).Origin, QStringLiteral("2"));
}

}  // namespace
