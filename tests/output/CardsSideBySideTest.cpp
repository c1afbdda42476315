// Cards drawn side by side on worker threads give what one thread gives: the stored cards pixel
// for pixel, the log line for line, the list of used files, and the card the deck ends with. The
// scripts whose cards depend on each other (counters, colour variables, remembered positions)
// are drawn one after the other whatever the number of workers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BuiltDeckOutcome.h"
#include "render/CardIndependence.h"
#include "support/TestFiles.h"
#include "support/TestSettingsModule.h"

namespace tavomir {
namespace {

// Rows with a picture that one row lacks (its card logs the missing file), texts read from the
// rows and every shape the check lets through.
const QString IndependentScript = QStringLiteral(
    "LINK=cards.csv\n"
    "CARDSIZE=3,4\n"
    "DPI=100\n"
    "RECTANGLE=1-{(Name)},0,0,3,4,#000000,[Color]\n"
    "ROUNDRECT=1-{(Name)},0.2,0.2,2.6,3.6,#000000,#FFFFFF\n"
    "CIRCLE=1-{(Name)},0.2,0.2,0.6,0.6,#000000,[Color]\n"
    "ELLIPSE=1-{(Name)},2.2,0.2,0.6,0.6,#000000,[Color]\n"
    "RHOMBUS=1-{(Name)},0.2,3.2,0.6,0.6,#000000,#FFCC00\n"
    "TRIANGLE=1-{(Name)},2.2,3.8,2.8,3.8,2.5,3.2,#000000,#FFCC00\n"
    "IMAGE=1-{(Name)},[Picture],0.8,0.8,1.4,1.4\n"
    "LINE=1-{(Name)},0.3,2.3,2.7,2.3,#000000,0.05\n"
    "FONT=Arial,10,B,#000000\n"
    "TEXT=1-{(Name)},[Name],0,0.1,3,0.6,CENTER,CENTER\n"
    "FONT=Arial,8,,#000000\n"
    "TEXT=1-{(Name)},[Text],0.3,2.4,2.4,1,CENTER,WWTOP\n");

// Counters, a colour variable that steps and an ellipse that repeats the last box.
const QString DependentScript = QStringLiteral(
    "CARDS=6\n"
    "CARDSIZE=4,3\n"
    "DPI=100\n"
    "COLORS=Z,#204080,+10+0+0\n"
    "COUNTER=A,1,1\n"
    "RECTANGLE=1-6,0,0,4,3,#000000,Z\n"
    "RECTANGLE=1-6,0.5,0.5,{A/4},1,#000000,#FFCC00\n"
    "ELLIPSE=2-6,,,,,#000000,#L00000\n");

void WriteRows(const QString& folder) {
    QByteArray csv = "Name,Color,Picture,Text\n";
    const char* colors[] = {"#8B5A2B", "#4F81BD", "#E46C0A", "#5F497A", "#9BBB59"};
    for (int row = 1; row <= 23; ++row)
        csv += "Card " + QByteArray::number(row) + ',' + colors[row % 5] + ',' +
               (row == 7 ? "missing.png" : "picture.png") + ",\"Rule text of card " + QByteArray::number(row) +
               ", which wraps.\"\n";
    testing::WriteFile(folder + QStringLiteral("/cards.csv"), csv);
    testing::WriteDiscPicture(folder + QStringLiteral("/picture.png"), QColor(200, 30, 30));
}

using testing::ExpectSameOutcome;

struct TBuildOutcome : testing::TBuiltDeckOutcome {
    bool DrawnApart = false;  // the check let the cards be drawn apart
};

// workers 0 lets the build choose; highlightAll is the window's switch that tints every line's
// drawn area.
TBuildOutcome ValidateAndBuild(const QString& scriptFile, const QString& script, int workers,
                               bool highlightAll = false) {
    TBuildOutcome outcome;
    static_cast<testing::TBuiltDeckOutcome&>(outcome) =
        testing::ValidateAndBuildAlone(scriptFile, script, 0, workers, [&](TDeck& deck, TRecordingMainWindow& window) {
            outcome.DrawnApart =
                CardDependence(deck, deck.CardState().Carried, int(deck.ScriptLines().size())).isEmpty();
            window.SetHighlightAll(highlightAll);
        });
    return outcome;
}

class CardsSideBySide : public ::testing::Test {
protected:
    TTestSettings Settings;
    QTemporaryDir Folder;
};

TEST_F(CardsSideBySide, IndependentCardsDrawnByWorkersEqualCardsDrawnInOrder) {
    WriteRows(Folder.path());
    const QString file = Folder.filePath(QStringLiteral("deck.tvm"));
    const TBuildOutcome inOrder = ValidateAndBuild(file, IndependentScript, 1);
    ASSERT_TRUE(inOrder.DrawnApart);
    ASSERT_EQ(inOrder.Cards.size(), 23u);
    EXPECT_TRUE(inOrder.Log.join(u'\n').contains(QStringLiteral("missing.png")));
    for (const int workers : {2, 5})
        ExpectSameOutcome(ValidateAndBuild(file, IndependentScript, workers), inOrder,
                          QStringLiteral("%1 workers").arg(workers));
}

// Highlights take the editor's line texts, which only the window's thread may read: the build
// draws in order then, whatever the processors.
TEST_F(CardsSideBySide, HighlightedDrawingsStayAsOneThreadTintsThem) {
    WriteRows(Folder.path());
    const QString file = Folder.filePath(QStringLiteral("deck.tvm"));
    const TBuildOutcome inOrder = ValidateAndBuild(file, IndependentScript, 1, true);
    ExpectSameOutcome(ValidateAndBuild(file, IndependentScript, 0, true), inOrder, QStringLiteral("highlighted"));
    EXPECT_NE(inOrder.Cards.front(), ValidateAndBuild(file, IndependentScript, 1).Cards.front());
}

TEST_F(CardsSideBySide, CardsThatDependOnEachOtherAreDrawnInOrder) {
    const QString file = Folder.filePath(QStringLiteral("deck.tvm"));
    const TBuildOutcome inOrder = ValidateAndBuild(file, DependentScript, 1);
    ASSERT_FALSE(inOrder.DrawnApart);
    ASSERT_EQ(inOrder.Cards.size(), 6u);
    ExpectSameOutcome(ValidateAndBuild(file, DependentScript, 4), inOrder, QStringLiteral("dependent deck"));
}

TEST_F(CardsSideBySide, TheExamplesGiveTheSameCards) {
    const QDir examples(QStringLiteral(TAVOMIR_EXAMPLES));
    for (const QString& name : examples.entryList({QStringLiteral("*")}, QDir::Files))
        QFile::copy(examples.filePath(name), Folder.filePath(name));
    const QStringList scripts = QDir(Folder.path()).entryList({QStringLiteral("*.tvm")}, QDir::Files);
    ASSERT_FALSE(scripts.isEmpty());
    for (const QString& name : scripts) {
        const QString file = Folder.filePath(name);
        QFile scriptFile(file);
        ASSERT_TRUE(scriptFile.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString script = QString::fromUtf8(scriptFile.readAll());
        const TBuildOutcome inOrder = ValidateAndBuild(file, script, 1);
        ExpectSameOutcome(ValidateAndBuild(file, script, 4), inOrder, name);
    }
}

}  // namespace
}  // namespace tavomir
