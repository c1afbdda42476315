// The automatic layout without a window: the block appended to the script's text, which is
// validated before and after.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/AutomaticLayout.h"
#include "engine/TEngine.h"
#include "engine/EngineRunFixture.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

// The script's own text decides the line end: LF after a script with LF, CRLF after one with CRLF,
// and CRLF too where there is no line end to copy, as in the empty script. A last line left open,
// such as CARDSIZE=6,9, is ended first, or VISUAL= would run on behind the 9.
TEST(AutomaticLayoutTest, LinesGoOnLinesOfTheirOwnInTheScriptsLineEnds) {
    const QStringList lines{QStringLiteral("VISUAL="), QStringLiteral("ENDVISUAL")};
    const struct {
        QString Script;
        QString Appended;
    } cases[] = {
        {QString(), QStringLiteral("VISUAL=\r\nENDVISUAL\r\n")},
        {QStringLiteral("LINK=a.csv\n"), QStringLiteral("VISUAL=\nENDVISUAL\n")},
        {QStringLiteral("LINK=a.csv\nCARDSIZE=6,9"), QStringLiteral("\nVISUAL=\nENDVISUAL\n")},
        {QStringLiteral("LINK=a.csv\r\nCARDSIZE=6,9"), QStringLiteral("\r\nVISUAL=\r\nENDVISUAL\r\n")},
        {QStringLiteral("LINK=a.csv"), QStringLiteral("\r\nVISUAL=\r\nENDVISUAL\r\n")},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(AppendedLinesText(testCase.Script, lines, ScriptLineEnd(testCase.Script)), testCase.Appended) << testCase.Script.toStdString();
}

class AutomaticLayoutRunTest : public testing::EngineRunTest {
protected:
    // Folder is already built when this body runs, so the files can go straight into it.
    // WorkFolder carries its closing slash, and cards.csv lies there for the scripts'
    // LINK=cards.csv.
    AutomaticLayoutRunTest() {
        Deck.SetFileName(testing::WriteFile(Folder.filePath(QStringLiteral("deck.tvm")), ""));
        Deck.Document().WorkFolder = Folder.path() + u'/';
        testing::WriteFile(Folder.filePath(QStringLiteral("cards.csv")), "Name,Cost\nOgre,3\nElf,2\n");
    }

    QTemporaryDir Folder;
};

TEST_F(AutomaticLayoutRunTest, TheLaidOutScriptIsValidatedAgain) {
    const QString script = QStringLiteral("CARDSIZE=6,9\nLINK=cards.csv\n");
    const std::optional<QString> laidOut = RunAutomaticLayout(Engine, Deck, script, QStringLiteral(", 10, 10"), {});
    ASSERT_TRUE(laidOut.has_value());
    // The script ends its last line itself, so the block follows without an extra line end. The
    // text ", 10, 10" lands unchanged behind VISUAL=, and with two columns in cards.csv the first
    // frame ends at 50%.
    EXPECT_TRUE(laidOut->startsWith(script + QStringLiteral("VISUAL=, 10, 10\n<FRAME_NAME>=0%,0%,100%,50%\n")))
        << laidOut->toStdString();
    EXPECT_TRUE(laidOut->endsWith(QStringLiteral("ENDVISUAL\n")));
    EXPECT_TRUE(Deck.Document().Valid) << View.Lines.join(u'\n').toStdString();
    EXPECT_EQ(Deck.VisualBlocks().GetVisualBlockCount(), 2);  // the new block and the open entry after it
}

TEST_F(AutomaticLayoutRunTest, AScriptThatIsNotValidGetsNoLayout) {
    // CARDSIZE=x,9 fails the validation that comes before the layout, so no text comes back and
    // the deck stays marked invalid.
    EXPECT_FALSE(RunAutomaticLayout(Engine, Deck, QStringLiteral("LINK=cards.csv\nCARDSIZE=x,9\n"), QString(), {}));
    EXPECT_FALSE(Deck.Document().Valid);
}

}  // namespace
}  // namespace tavomir
