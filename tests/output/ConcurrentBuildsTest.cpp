// Two decks validated and built at the same time on two threads of one process: each deck gets the
// cards, log and files it gets when it runs alone, and the process's current folder stays where it
// was. Each deck lives in a folder of its own with files of the same names, so a deck that looked
// in the other's folder (or in the current one) would draw the wrong picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <thread>
#include <vector>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/store/TDMData.h"
#include "engine/TEngine.h"
#include "output/BuildServices.h"
#include "render/DirectiveExecutors.h"
#include "render/TBuildDriver.h"
#include "render/TBuildSteps.h"
#include "support/TRecordingLogView.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestFiles.h"
#include "support/TestSettingsModule.h"

namespace tavomir {
namespace {

// What one run leaves: the log, and every stored card's pixels in card order.
struct TDeckOutcome {
    QStringList Log;
    std::vector<QImage> Cards;
};

// Linked rows, a picture, text and shapes, with counters and colour variables that step from card
// to card; the picture's colour tells the two decks' folders apart.
const QString LinkedScript = QStringLiteral(
    "LINK=cards.csv\n"
    "CARDSIZE=3,4\n"
    "DPI=100\n"
    "COUNTER=A,1,1\n"
    "RECTANGLE=1-{(Name)},0,0,3,4,#000000,[Color]\n"
    "IMAGE=1-{(Name)},picture.png,0.5,0.5,2,2\n"
    "ELLIPSE=1-{(Name)},0.2,2.8,{A/4},0.8,#000000,#FFCC00\n"
    "FONT=Arial,10,B,#000000\n"
    "TEXT=1-{(Name)},[Name] {A},0,3,3,1,CENTER,CENTER\n");

// No linked data: a different size, a triangle, a FOR loop and a remembered colour variable.
const QString ShapesScript = QStringLiteral(
    "CARDS=5\n"
    "CARDSIZE=4,3\n"
    "DPI=100\n"
    "COLORS=Z,#204080,+10+0+0\n"
    "RECTANGLE=1-5,0,0,4,3,#000000,Z\n"
    "IMAGE=1-5,picture.png,2,0.5,1.5,1.5\n"
    "FOR=B,1,3\n"
    "TRIANGLE=1-5,{B/2},2.9,{B/2+0.4},2.9,{B/2+0.2},2.3,#000000,#FFFFFF\n"
    "NEXT=B\n");

void WriteDeckFolder(const QString& folder, QColor pictureColor) {
    testing::WriteFile(folder + QStringLiteral("/cards.csv"),
                       "Name,Color\nOak,#8B5A2B\nSea,#4F81BD\nSun,#E46C0A\nMoss,#9BBB59\n");
    QImage picture(60, 60, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setBrush(pictureColor);
    painter.drawEllipse(5, 5, 50, 50);
    painter.end();
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/picture.png")));
}

std::vector<QImage> StoredCards(TDeck& deck) {
    std::vector<QImage> cards;
    TDMData& store = deck.CardStore();
    for (int card = 1; card <= deck.Cards().CardCount; ++card)
        if (store.LocateCard(card)) cards.push_back(store.GetCardImage());
    return cards;
}

// One tab of its own: window, log, engine, deck, executors; the script read from its folder.
TDeckOutcome ValidateAndBuild(int deckNumber, const QString& folder, const QString& script) {
    TRecordingMainWindow window;
    window.SetDeckNumber(deckNumber);
    window.SetQuiet(true);
    TRecordingLogView view;
    TLog log(&window);
    log.SetLines(&view);
    TEngine engine(log);
    engine.SetMainWindow(&window);
    TDeck deck(&window);
    deck.ResetDeckSettings();
    deck.SetFileName(folder + QStringLiteral("/deck.tvm"));
    deck.Document().WorkFolder = folder + u'/';
    engine.ValidateDeck(deck, script);
    EXPECT_TRUE(deck.Document().Valid) << view.Lines.join(u'\n').toStdString();
    TDirectiveExecutors executors;
    TBuildSteps steps;
    RegisterBuildServices(executors, steps, log);
    TBuildDriver(engine, executors, steps).BuildDeck(deck);
    EXPECT_TRUE(deck.Document().Built) << view.Lines.join(u'\n').toStdString();
    // The log's timings differ from run to run.
    QStringList lines = view.Lines.filter(QRegularExpression(QStringLiteral("^(?!Deck built|\\w+ \\d\\d:)")));
    return {lines, StoredCards(deck)};
}

void ExpectSameOutcome(const TDeckOutcome& together, const TDeckOutcome& alone, const char* deck) {
    EXPECT_EQ(together.Log, alone.Log) << deck;
    ASSERT_EQ(together.Cards.size(), alone.Cards.size()) << deck;
    for (std::size_t card = 0; card < alone.Cards.size(); ++card)
        EXPECT_EQ(together.Cards[card], alone.Cards[card]) << deck << ", card " << card + 1;
}

TEST(ConcurrentBuilds, TwoDecksBuiltSideBySideGiveWhatTheyGiveAlone) {
    TTestSettings settings;
    QTemporaryDir first;
    QTemporaryDir second;
    WriteDeckFolder(first.path(), QColor(200, 30, 30));
    WriteDeckFolder(second.path(), QColor(30, 30, 200));
    const QString startFolder = QDir::currentPath();

    const TDeckOutcome linkedAlone = ValidateAndBuild(51, first.path(), LinkedScript);
    const TDeckOutcome shapesAlone = ValidateAndBuild(52, second.path(), ShapesScript);
    ASSERT_EQ(linkedAlone.Cards.size(), 4u);
    ASSERT_EQ(shapesAlone.Cards.size(), 5u);
    // The pictures come from each deck's own folder: red on the first deck, blue on the second.
    EXPECT_GT(qRed(linkedAlone.Cards[0].pixel(59, 59)), 150);
    EXPECT_GT(qBlue(shapesAlone.Cards[0].pixel(108, 49)), 150);

    for (int round = 0; round < 3; ++round) {
        TDeckOutcome linkedTogether;
        TDeckOutcome shapesTogether;
        std::thread linkedThread([&] { linkedTogether = ValidateAndBuild(53, first.path(), LinkedScript); });
        std::thread shapesThread([&] { shapesTogether = ValidateAndBuild(54, second.path(), ShapesScript); });
        linkedThread.join();
        shapesThread.join();
        ExpectSameOutcome(linkedTogether, linkedAlone, "linked deck");
        ExpectSameOutcome(shapesTogether, shapesAlone, "shapes deck");
    }
    EXPECT_EQ(QDir::currentPath(), startFolder);
}

}  // namespace
}  // namespace tavomir
