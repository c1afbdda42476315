// COMPARE and the multi-process image save: card numbers read from image names, the cards whose
// files differ between two folders, a comparison whose child copies fail, which prints the whole
// deck rather than claiming no difference, and the command lines of the save's copies.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "BuiltDeckOutcome.h"
#include "output/ChildCopyCommands.h"
#include "output/DeckComparison.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

// The digits end at the first ".png" after the last underscore, so "20261214_deck_3.png.png" gives
// 3, and "deck_10.png.bak" still gives 10. Zero means no card number: no underscore, no ".png", or
// anything but digits between them.
TEST(DeckComparisonTest, TheCardNumberIsBetweenTheLastUnderscoreAndPng) {
    const std::pair<const char*, int> cases[] = {
        {"deck_07.png", 7},        {"my_deck_12.png", 12},   {"20261214_deck_3.png.png", 3},
        {"deck_10.png.bak", 10},   {"deck07.png", 0},        {"deck_07.bmp", 0},
        {"deck_x7.png", 0},        {"deck_.png", 0},         {"", 0},
    };
    for (const auto& [name, card] : cases) EXPECT_EQ(CardNumberFromImageName(QString::fromUtf8(name)), card) << name;
}

// Each test gets a fixture of its own and so an empty temporary folder, in which WriteCards makes
// one subfolder per set of cards to compare.
class FolderComparisonTest : public ::testing::Test {
protected:
    // Card files "deck_NN.png" holding the given bytes, in the folder of that name; their paths.
    QStringList WriteCards(const QString& name, const std::vector<std::pair<int, QByteArray>>& cards) {
        QDir(Folder.path()).mkpath(name);
        QStringList files;
        // The number is padded with zeros to two places: card 3 goes to "deck_03.png", card 11 to
        // "deck_11.png". The paths keep the order of the given cards.
        for (const auto& [card, bytes] : cards)
            files.append(testing::WriteFile(
                Folder.filePath(name + QStringLiteral("/deck_%1.png").arg(card, 2, 10, QChar(u'0'))), bytes));
        return files;
    }

    // Card n stands at index n - 1 and no two cards hold the same bytes; the tests rely on both
    // when they change single cards.
    static std::vector<std::pair<int, QByteArray>> TenCards() {
        std::vector<std::pair<int, QByteArray>> cards;
        for (int card = 1; card <= 10; ++card) cards.emplace_back(card, "card " + QByteArray::number(card));
        return cards;
    }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir Folder;
};

TEST_F(FolderComparisonTest, TheCardsWhoseBytesChangedOrAreNewDiffer) {
    const QStringList older = WriteCards(QStringLiteral("older"), TenCards());
    // An empty text means no difference: the two sets lie in different folders, so only card
    // numbers and bytes can count.
    EXPECT_EQ(DifferingCards(older, WriteCards(QStringLiteral("same"), TenCards())), QString());

    std::vector<std::pair<int, QByteArray>> changed = TenCards();
    // Cards 3, 4 and 5 follow one another and come back as one range, while 9 stands alone after a
    // comma.
    for (int card : {3, 4, 5, 9}) changed[std::size_t(card - 1)].second += " changed";
    EXPECT_EQ(DifferingCards(older, WriteCards(QStringLiteral("changed"), changed)), QStringLiteral("3-5,9"));

    // Two new cards, and an older card that is gone, which the current deck cannot print.
    std::vector<std::pair<int, QByteArray>> grown = TenCards();
    grown.erase(grown.begin());
    grown.emplace_back(11, "card 11");
    grown.emplace_back(12, "card 12");
    // With card 1 erased, card 2 is first in this list but second in the older one; cards 2 to 10
    // still match, so cards are paired by number and not by position.
    EXPECT_EQ(DifferingCards(older, WriteCards(QStringLiteral("grown"), grown)), QStringLiteral("11-12"));

    // The same bytes under another card's number are no match.
    const QStringList swapped = WriteCards(QStringLiteral("swapped"), {{1, "card 2"}, {2, "card 1"}, {3, "card 3"}});
    // Card 3 matches, and cards 4 to 10, found only in the older set, are not named.
    EXPECT_EQ(DifferingCards(older, swapped), QStringLiteral("1-2"));
    // With no older files every card counts as new.
    EXPECT_EQ(DifferingCards({}, swapped), QStringLiteral("1-3"));
}

// A deck of five cards that compares itself with an older script, its child copies run by the
// given program.
QStringList CompareWithChildProgram(const QTemporaryDir& folder, const QString& program) {
    // COMPARE names this script without a folder, so it is written beside the deck that refers to
    // it.
    testing::WriteFile(folder.filePath(QStringLiteral("older.tvm")), "CARDS=5\nCARDSIZE=2,2\nDPI=50\n");
    const QString script = QStringLiteral("CARDS=5\nCARDSIZE=2,2\nDPI=50\nCOMPARE=older.tvm\nPRINT=COMPARE\n"
                                          "RECTANGLE=1-5,0,0,2,2,#000000,#FF0000\n");
    const QString scriptFile = testing::WriteFile(folder.filePath(QStringLiteral("five.tvm")), script.toUtf8());
    // The callback puts the program into the deck's run settings, so the test decides how the
    // child copies end; of the outcome only the log is kept.
    return testing::ValidateAndBuildAlone(scriptFile, script, 0, 0, [&program](TDeck& deck, auto&) {
               deck.Run().Settings.ChildProgram = program;
           }).Log;
}

// An exit code of 0 is not enough: "/bin/true" succeeds but writes no image, and that too must
// print the full deck. For a program that cannot be started, the expected text stops before the
// reason.
TEST(DeckComparisonTest, ACopyThatFailsOrDrawsNothingIsAFailedComparisonNeverNoDifference) {
    const std::pair<const char*, const char*> cases[] = {
        {"/bin/false", "COMPARE failed (the copy of the older script: exit code 1), printing full deck"},
        {"/bin/true", "COMPARE failed (the copy of the older script: no card image written), printing full deck"},
        {"/no/such/program", "COMPARE failed (the copy of the older script: not started: "},
        {"", "COMPARE failed (the copy of the older script: no program to run), printing full deck"},
    };
    for (const auto& [program, message] : cases) {
        // A new folder for each case, so the listing below shows only what this run left.
        QTemporaryDir folder;
        const QString log = CompareWithChildProgram(folder, QString::fromUtf8(program)).join(u'\n');
        EXPECT_TRUE(log.contains(QString::fromUtf8(message))) << program << '\n' << log.toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("no difference"))) << program;
        // Nothing is left behind beside the scripts.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
                  QStringList({"five.tvm", "older.tvm"}));
    }
}

// One save and the commands expected from it. Copies is the number of processes asked for;
// Arguments has one list per command really expected, which can be fewer.
struct TSaveCopiesCase {
    int Format;
    const char* Dpi;
    int Oversample;
    int Cards;
    int Copies;
    std::vector<QStringList> Arguments;
};

// Ten cards on three copies give 1-3, 4-6 and 7-10, the last copy taking the card left over. An
// empty DPI text and an oversampling of 1 add no switch. Paths with spaces stay whole and
// unquoted, as each argument is its own list entry.
TEST(DeckComparisonTest, EachCopyOfTheImageSaveGetsItsRangeAndOneSwitchPerArgument) {
    const TSaveCopiesCase cases[] = {
        {2, "", 1, 10, 3,
         {{"/CREATEPNG", "/ID=1", "/RANGE=1-3", "/OUTPUT=/out put/", "/NOINISAVE", "/games/my deck.tvm"},
          {"/CREATEPNG", "/ID=2", "/RANGE=4-6", "/OUTPUT=/out put/", "/NOINISAVE", "/games/my deck.tvm"},
          {"/CREATEPNG", "/ID=3", "/RANGE=7-10", "/OUTPUT=/out put/", "/NOINISAVE", "/games/my deck.tvm"}}},
        {5, "300", 2, 4, 1,
         {{"/CREATETIFCMYK", "/DPI=300", "/OVERSAMPLE=2", "/ID=1", "/RANGE=1-4", "/OUTPUT=/out put/", "/NOINISAVE",
           "/games/my deck.tvm"}}},
        {7, "", 1, 1, 1, {{"/CREATEPDFA", "/ID=1", "/RANGE=1-1", "/OUTPUT=/out put/", "/NOINISAVE", "/games/my deck.tvm"}}},
        // An unknown format is BMP; no copy is started for nothing to draw.
        {9, "", 1, 2, 4,
         {{"/CREATEBMP", "/ID=1", "/RANGE=1-1", "/OUTPUT=/out put/", "/NOINISAVE", "/games/my deck.tvm"},
          {"/CREATEBMP", "/ID=2", "/RANGE=2-2", "/OUTPUT=/out put/", "/NOINISAVE", "/games/my deck.tvm"}}},
        {0, "", 1, 0, 3, {}},
    };
    for (const TSaveCopiesCase& save : cases) {
        TImageSaveCopies copies;
        copies.Script = QStringLiteral("/games/my deck.tvm");
        copies.OutputFolder = QStringLiteral("/out put/");
        copies.ImageFormat = save.Format;
        copies.DpiText = QString::fromUtf8(save.Dpi);
        copies.Oversample = save.Oversample;
        copies.ProcessCount = save.Copies;
        const std::vector<TProcessCommand> commands = ImageSaveCopyCommands(QStringLiteral("/bin/tavomir"), copies, save.Cards);
        // Stops the test on a different count, since the loop below uses the same index for both
        // lists.
        ASSERT_EQ(commands.size(), save.Arguments.size()) << save.Format;
        for (std::size_t copy = 0; copy < commands.size(); ++copy) {
            EXPECT_EQ(commands[copy].Program, QStringLiteral("/bin/tavomir"));
            EXPECT_EQ(commands[copy].WorkingFolder, QStringLiteral("/out put/"));
            // The copy is named from 1 in the message, as in its "/ID=" switch.
            EXPECT_EQ(commands[copy].Arguments, save.Arguments[copy]) << save.Format << ", copy " << copy + 1;
        }
    }
}

}  // namespace
}  // namespace tavomir
