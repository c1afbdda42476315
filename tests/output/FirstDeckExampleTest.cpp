// The bundled first deck numbers its cards: each card shows the text a script that writes the
// number out by hand gives.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "BuiltDeckOutcome.h"

namespace tavomir {
namespace {

// Builds the bundled example script and a script with its ten numbers written out through the same
// helper, then compares the two decks card by card. ExampleText gives an empty string when the
// file can't be opened, and the test stops there before anything is built.
QString ExampleText(const QString& name) {
    QFile file(QStringLiteral(TAVOMIR_EXAMPLES "/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(FirstDeckExampleTest, EachCardShowsItsOwnNumber) {
    QTemporaryDir folder;
    const QString deckFile = folder.filePath(QStringLiteral("first-deck.tvm"));
    const auto noInspection = [](TDeck&, auto&) {};
    const QString example = ExampleText(QStringLiteral("first-deck.tvm"));
    ASSERT_FALSE(example.isEmpty());
    const testing::TBuiltDeckOutcome built = testing::ValidateAndBuildAlone(deckFile, example, 0, 1, noInspection);

    QString byHand = QStringLiteral("CARDSIZE=6,9\n"
                                    "RECTANGLE=\"1-10\", 2, 3, 2, 2, #00FF00\n"
                                    "FONT=Arial, 16, , #000000\n");
    // One arg call fills both places of %1, so card 3 gets the line TEXT="3", "Card 3".
    for (int card = 1; card <= 10; ++card)
        byHand += QStringLiteral("TEXT=\"%1\", \"Card %1\", 0, 6, 6, 1, CENTER, CENTER\n").arg(card);
    const testing::TBuiltDeckOutcome expected = testing::ValidateAndBuildAlone(deckFile, byHand, 0, 1, noInspection);

    // Both sizes must hold before the loop, which indexes both lists by the size of the first.
    ASSERT_EQ(built.Cards.size(), 10u);
    ASSERT_EQ(expected.Cards.size(), 10u);
    for (std::size_t card = 0; card < built.Cards.size(); ++card)
        EXPECT_EQ(built.Cards[card], expected.Cards[card]) << "card " << card + 1;
}

}  // namespace
}  // namespace tavomir
