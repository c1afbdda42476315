// Whole validations of scripts that link data: the rows of a CSV file become labels and set the
// card count, and a missing file stops a run that has no user to create it.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "deck/TDMBase.h"
#include "engine/PassTestSupport.h"
#include "support/TRecordingLogView.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestFiles.h"
#include "vocabulary/ScriptNumbers.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

class LinkValidationTest : public ::testing::Test {
protected:
    LinkValidationTest() {
        Settings.SetNoIniSave(true);
        Log.SetLines(&View);
        Log.SetStatusLabel(&View);
        Engine.SetWindowRoles(TWindowRoles::Of(Window));
        Engine.SetSettingsModule(&Settings);
        Deck.ResetDeckSettings();
        Deck.SetFileName(WriteFile(Folder.filePath(QStringLiteral("deck.tvm")), ""));
    }

    void Validate(const QString& script) {
        Engine.ValidateDeck(Deck, script);
    }

    QTemporaryDir Folder;
    TDMBase Settings;
    TRecordingMainWindow Window;
    TRecordingLogView View;
    TLog Log{&Window};
    TEngine Engine{Log};
    TDeck Deck{TWindowRoles::Of(Window)};

private:
    const QString FStartFolder = QDir::currentPath();
};

TEST_F(LinkValidationTest, TwelveLinkedRowsMakeTwelveCards) {
    QByteArray csv = "Name,Cost\n";
    for (int row = 1; row <= 12; ++row) csv += "Card" + QByteArray::number(row) + "," + QByteArray::number(row) + "\n";
    WriteFile(Folder.filePath(QStringLiteral("cards.csv")), csv);
    Validate(QStringLiteral("CARDSIZE=6,9\nLINK=cards.csv\nRECTANGLE=1-12,0,0,1,1,#FF0000\n"));
    EXPECT_EQ(View.StatusText, QStringLiteral("Deck valid")) << View.Lines.join(u'\n').toStdString();
    EXPECT_TRUE(Deck.Document().Valid);
    EXPECT_EQ(Deck.Cards().LinkedCardCount, 12);
    EXPECT_EQ(Deck.GetLabelValue(QStringLiteral("[NAME]")).count(u'|'), 11);
    EXPECT_EQ(Deck.GetLabelValue(QStringLiteral("[COST]")), QStringLiteral("1|2|3|4|5|6|7|8|9|10|11|12"));
}

// Nobody answers the question to create the file: the answer is no, and the run stops.
TEST_F(LinkValidationTest, AMissingFileWithoutAUserStopsTheRun) {
    Validate(QStringLiteral("CARDSIZE=6,9\nLINK=missing.csv,Title\n"));
    EXPECT_EQ(Window.Questions,
              QStringList({QStringLiteral("CSV file <missing.csv> not found, do you want to create it?")}));
    EXPECT_FALSE(QFileInfo::exists(Folder.filePath(QStringLiteral("missing.csv"))));
    EXPECT_EQ(View.Lines, QStringList({"2: Link file not found: missing.csv", "Validation aborted"}));
    EXPECT_FALSE(Deck.Document().Valid);
}

}  // namespace
