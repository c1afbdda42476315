// Scripts of the new-deck wizard validated and built as a batch run does, with the program's
// executors and build steps: the default inputs, a linked file with its automatic layout, and a
// Print & Play sheet.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "output/BuildServices.h"
#include "render/BuildTestDeck.h"
#include "support/TestFiles.h"
#include "visual/TNewDeckScript.h"
#include "visual/TPrintServiceTemplates.h"

namespace tavomir {
namespace {

class NewDeckBuildTest : public TBuildTestDeck {
protected:
    NewDeckBuildTest() { RegisterBuildServices(Executors, Steps, Log); }

    void ValidateAndBuild(const QStringList& lines) {
        Deck.Document().WorkFolder = Folder.path() + u'/';
        Engine.ValidateDeck(Deck, lines.join(u'\n') + u'\n', Roles);
        ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
        ASSERT_TRUE(Deck.Document().Built) << LogText().toStdString();
    }

    QTemporaryDir Folder;
};

// Without a number of cards the default script has none to draw; with one, each is 6 x 9 cm at
// 300 DPI with a rectangle border.
TEST_F(NewDeckBuildTest, TheDefaultScriptBuildsWhiteCardsWithTheirBorder) {
    ValidateAndBuild(TNewDeckScript::BuildScript(TNewDeckInputs{}, QString()));
    EXPECT_EQ(Deck.Cards().CardCount, 0);
    TNewDeckInputs inputs;
    inputs.CardNumber = "1";
    ValidateAndBuild(TNewDeckScript::BuildScript(inputs, QString()));
    ASSERT_EQ(Deck.Cards().CardCount, 1);
    const QImage& card = Deck.CardState().Work.Bitmap(TARGET_CARD);
    EXPECT_EQ(card.width(), 709);
    EXPECT_EQ(card.height(), 1063);
    EXPECT_EQ(QColor(card.pixel(card.width() / 2, card.height() / 2)), QColor(Qt::white));
    EXPECT_EQ(QColor(card.pixel(0, card.height() / 2)), QColor(Qt::black));
}

TEST_F(NewDeckBuildTest, ALinkedFileWithItsLayoutAndGridLabelsBuildsACardARow) {
    const QString data = testing::WriteFile(Folder.filePath("cards.txt"), "Name\tColor\tRule\nOrc\t#00FF00\tHits hard\n"
                                                                          "Elf\t#0000FF\tShoots far\n");
    TNewDeckInputs inputs;
    inputs.LinkFile = data;
    inputs.AutoLayout = true;
    inputs.LayoutGridVisible = true;
    inputs.LayoutFrames = true;
    inputs.GridLabels = true;
    inputs.GridVisible = true;
    inputs.CardNumber = "2";
    ValidateAndBuild(TNewDeckScript::BuildScript(inputs, QString()));
    EXPECT_EQ(Deck.Cards().CardCount, 2) << LogText().toStdString();
}

TEST_F(NewDeckBuildTest, TheFirstPrintAndPlaySheetSavesItsCardsAndItsPage) {
    const QStringList sheet = TPrintServiceTemplates::ApplyCommentMarker(
        TPrintServiceTemplates::Lines(TPrintService::PrintAndPlay, 0), QStringLiteral("'"));
    ValidateAndBuild(QStringList{QStringLiteral("DPI=30")} + sheet);
    EXPECT_EQ(Deck.Cards().CardCount, 18) << LogText().toStdString();
    EXPECT_TRUE(QFileInfo::exists(Folder.filePath("card018.png"))) << LogText().toStdString();
    EXPECT_TRUE(QFileInfo::exists(Folder.filePath("poker page01.png"))) << LogText().toStdString();
}

}  // namespace
}  // namespace tavomir
