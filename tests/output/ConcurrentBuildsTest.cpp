// Two decks validated and built at the same time on two threads of one process: each deck gets the
// cards, log and files it gets when it runs alone, its own font smoothing among them, and the
// process's current folder stays where it was. Each deck lives in a folder of its own with files of
// the same names, so a deck that looked in the other's folder (or in the current one) would draw
// the wrong picture.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <thread>

#include "BuiltDeckOutcome.h"
#include "support/TestFiles.h"
#include "support/TestSettingsModule.h"

namespace tavomir {
namespace {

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

// Text on every card with FONTALIAS switched one way: two such decks that switched the program's
// smoothing for each other would draw each other's edges.
QString SmoothingScript(const QString& smoothing) {
    return QStringLiteral("CARDS=8\n"
                          "CARDSIZE=3,2\n"
                          "DPI=150\n"
                          "FONTALIAS=1-8,%1\n"
                          "FONT=DejaVu Sans,16,T,#000000\n"
                          "TEXT=1-8,\"Smooth edges\",0,0,3,1\n"
                          "TEXT=1-8,\"of every card\",0,1,3,1\n")
        .arg(smoothing);
}

// Whether a card holds a pixel between the paper's white and the text's black.
bool HasShades(const QImage& card) {
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            if (card.pixel(x, y) != qRgb(255, 255, 255) && card.pixel(x, y) != qRgb(0, 0, 0)) return true;
    return false;
}

using testing::TBuiltDeckOutcome;

TBuiltDeckOutcome ValidateAndBuild(int deckNumber, const QString& folder, const QString& script) {
    return testing::ValidateAndBuildAlone(folder + QStringLiteral("/deck.tvm"), script, deckNumber, 0,
                                          [](TDeck&, TRecordingMainWindow&) {});
}

void WriteDeckFolder(const QString& folder, QColor pictureColor) {
    testing::WriteFile(folder + QStringLiteral("/cards.csv"),
                       "Name,Color\nOak,#8B5A2B\nSea,#4F81BD\nSun,#E46C0A\nMoss,#9BBB59\n");
    testing::WriteDiscPicture(folder + QStringLiteral("/picture.png"), pictureColor);
}

TEST(ConcurrentBuilds, TwoDecksBuiltSideBySideGiveWhatTheyGiveAlone) {
    TTestSettings settings;
    QTemporaryDir first;
    QTemporaryDir second;
    WriteDeckFolder(first.path(), QColor(200, 30, 30));
    WriteDeckFolder(second.path(), QColor(30, 30, 200));
    const QString startFolder = QDir::currentPath();

    const TBuiltDeckOutcome linkedAlone = ValidateAndBuild(51, first.path(), LinkedScript);
    const TBuiltDeckOutcome shapesAlone = ValidateAndBuild(52, second.path(), ShapesScript);
    ASSERT_EQ(linkedAlone.Cards.size(), 4u);
    ASSERT_EQ(shapesAlone.Cards.size(), 5u);
    // The pictures come from each deck's own folder: red on the first deck, blue on the second.
    EXPECT_GT(qRed(linkedAlone.Cards[0].pixel(59, 59)), 150);
    EXPECT_GT(qBlue(shapesAlone.Cards[0].pixel(108, 49)), 150);

    for (int round = 0; round < 3; ++round) {
        TBuiltDeckOutcome linkedTogether;
        TBuiltDeckOutcome shapesTogether;
        std::thread linkedThread([&] { linkedTogether = ValidateAndBuild(53, first.path(), LinkedScript); });
        std::thread shapesThread([&] { shapesTogether = ValidateAndBuild(54, second.path(), ShapesScript); });
        linkedThread.join();
        shapesThread.join();
        testing::ExpectSameOutcome(linkedTogether, linkedAlone, QStringLiteral("linked deck"));
        testing::ExpectSameOutcome(shapesTogether, shapesAlone, QStringLiteral("shapes deck"));
    }
    EXPECT_EQ(QDir::currentPath(), startFolder);
}

// FONTALIAS is the card's switch, not the program's: a deck drawing without smoothing and one
// drawing with it, built at the same time, draw what they draw one after the other.
TEST(ConcurrentBuilds, TwoDecksWithTheirOwnFontSmoothingGiveWhatTheyGiveAlone) {
    TTestSettings settings;
    QTemporaryDir first;
    QTemporaryDir second;
    const TBuiltDeckOutcome sharpAlone = ValidateAndBuild(55, first.path(), SmoothingScript(QStringLiteral("OFF")));
    const TBuiltDeckOutcome smoothAlone = ValidateAndBuild(56, second.path(), SmoothingScript(QStringLiteral("ON")));
    ASSERT_EQ(sharpAlone.Cards.size(), 8u);
    ASSERT_EQ(smoothAlone.Cards.size(), 8u);
    EXPECT_FALSE(HasShades(sharpAlone.Cards[7]));
    EXPECT_TRUE(HasShades(smoothAlone.Cards[7]));

    for (int round = 0; round < 3; ++round) {
        TBuiltDeckOutcome sharpTogether;
        TBuiltDeckOutcome smoothTogether;
        std::thread sharpThread(
            [&] { sharpTogether = ValidateAndBuild(57, first.path(), SmoothingScript(QStringLiteral("OFF"))); });
        std::thread smoothThread(
            [&] { smoothTogether = ValidateAndBuild(58, second.path(), SmoothingScript(QStringLiteral("ON"))); });
        sharpThread.join();
        smoothThread.join();
        testing::ExpectSameOutcome(sharpTogether, sharpAlone, QStringLiteral("deck without smoothing"));
        testing::ExpectSameOutcome(smoothTogether, smoothAlone, QStringLiteral("deck with smoothing"));
    }
}

}  // namespace
}  // namespace tavomir
