// The card files a THREADS child hands back: a card (or a card without an image, left out or
// failed), its PNG rows, its image-file settings and the lines its LOG lines left for text files
// come back as they went, and a
// file cut short by a child that stopped while writing is refused rather than read as a card.
#include <gtest/gtest.h>

#include "output/ChildCardFiles.h"

namespace tavomir {
namespace {

TChildCard CardWithTwoRowSets() {
    TChildCard card;
    card.CardBytes = QByteArray("stored card bytes\0with a zero", 29);
    TCardRowsVariant fast;
    fast.Options.Level = 1;
    fast.Options.Filter = TPngFilter::Sub;
    fast.Rows = {12, 7, QByteArray(300, '\x11')};
    TCardRowsVariant small;
    small.Options.Level = 9;
    small.Options.Filter = TPngFilter::Paeth;
    small.Rows = {12, 7, QByteArray(120, '\x22')};
    card.Rows = {fast, small};
    card.Handover.ImageOutput.Depth = 1;
    card.Handover.ImageOutput.PngCompression = 3;
    card.Handover.ImageOutput.PngCompressionSet = true;
    card.Handover.ImageOutput.PngFilter = 4;
    card.Handover.ImageOutput.CmykOn = true;
    card.Handover.ImageOutput.CmykProfile = QStringLiteral("/profiles/coated.icc");
    card.Handover.ImageOutput.CmykColorSpace = 3;
    card.Handover.ImageOutput.JpegQuality = 65;
    card.Handover.FileLines = {{QStringLiteral("/decks/c.txt"), {}, true},
                               {QStringLiteral("/decks/c.txt"), QStringLiteral("card 3, \u00E9t\u00E9")},
                               {QStringLiteral("/decks/whole.txt"), QStringLiteral("tavomir.log"), false, true}};
    return card;
}

TEST(ChildCardFilesTest, ACardAndItsRowsComeBackAsTheyWent) {
    const TChildCard sent = CardWithTwoRowSets();
    const std::optional<TChildCard> received = DecodeChildCard(EncodeChildCard(sent));
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->CardBytes, sent.CardBytes);
    ASSERT_EQ(received->Rows.size(), sent.Rows.size());
    for (std::size_t index = 0; index < sent.Rows.size(); ++index) {
        EXPECT_EQ(received->Rows[index].Options.Level, sent.Rows[index].Options.Level);
        EXPECT_EQ(received->Rows[index].Options.Filter, sent.Rows[index].Options.Filter);
        EXPECT_EQ(received->Rows[index].Rows.Width, 12);
        EXPECT_EQ(received->Rows[index].Rows.Height, 7);
        EXPECT_EQ(received->Rows[index].Rows.Rows, sent.Rows[index].Rows.Rows);
    }
    const TCardImageOutput& output = received->Handover.ImageOutput;
    EXPECT_EQ(output.Depth, 1);
    EXPECT_EQ(output.PngCompression, 3);
    EXPECT_TRUE(output.PngCompressionSet);
    EXPECT_EQ(output.PngFilter, 4);
    EXPECT_TRUE(output.CmykOn);
    EXPECT_EQ(output.CmykProfile, sent.Handover.ImageOutput.CmykProfile);
    EXPECT_EQ(output.CmykColorSpace, 3);
    EXPECT_EQ(output.JpegQuality, 65);
    ASSERT_EQ(received->Handover.FileLines.size(), 3u);
    for (std::size_t index = 0; index < 3; ++index) {
        const TCardFileLine& line = received->Handover.FileLines[index];
        const TCardFileLine& was = sent.Handover.FileLines[index];
        EXPECT_EQ(line.Path, was.Path);
        EXPECT_EQ(line.Text, was.Text);
        EXPECT_EQ(line.Deletes, was.Deletes);
        EXPECT_EQ(line.WholeRunLog, was.WholeRunLog);
    }
    TChildCard withoutRows{sent.CardBytes, false, {}, {}};
    ASSERT_TRUE(DecodeChildCard(EncodeChildCard(withoutRows)).has_value());
    EXPECT_TRUE(DecodeChildCard(EncodeChildCard(withoutRows))->Rows.empty());
}

TEST(ChildCardFilesTest, AFileCutShortOrForeignIsNoCard) {
    const QByteArray whole = EncodeChildCard(CardWithTwoRowSets());
    for (const qsizetype length : {qsizetype(0), qsizetype(3), qsizetype(12), whole.size() / 2, whole.size() - 1})
        EXPECT_FALSE(DecodeChildCard(whole.left(length)).has_value()) << length;
    EXPECT_FALSE(DecodeChildCard(whole + "x").has_value());
    QByteArray foreign = whole;
    foreign[0] = 'B';
    EXPECT_FALSE(DecodeChildCard(foreign).has_value());
}

// A card the child's build left without an image comes back as left out by choice or as failed,
// with the lines its LOG lines left; a file that gives such a card rows, or calls a card with an
// image left out, is no card.
TEST(ChildCardFilesTest, ACardWithoutAnImageComesBackLeftOutOrFailed) {
    for (const bool leftOut : {true, false}) {
        TChildCard sent;
        sent.LeftOut = leftOut;
        sent.Handover.FileLines = {{QStringLiteral("/decks/c.txt"), QStringLiteral("card 2")}};
        const std::optional<TChildCard> received = DecodeChildCard(EncodeChildCard(sent));
        ASSERT_TRUE(received.has_value()) << leftOut;
        EXPECT_TRUE(received->CardBytes.isEmpty());
        EXPECT_EQ(received->LeftOut, leftOut);
        ASSERT_EQ(received->Handover.FileLines.size(), 1u);
        EXPECT_EQ(received->Handover.FileLines[0].Text, QStringLiteral("card 2"));
    }
    TChildCard rowsWithoutImage = CardWithTwoRowSets();
    rowsWithoutImage.CardBytes.clear();
    EXPECT_FALSE(DecodeChildCard(EncodeChildCard(rowsWithoutImage)).has_value());
    TChildCard imageLeftOut = CardWithTwoRowSets();
    imageLeftOut.LeftOut = true;
    EXPECT_FALSE(DecodeChildCard(EncodeChildCard(imageLeftOut)).has_value());
}

TEST(ChildCardFilesTest, NamesArePaddedToTheDigitsOfTheCardCount) {
    EXPECT_EQ(ChildCardFileName(QStringLiteral("/tmp/t/deck"), 7, 3), QStringLiteral("/tmp/t/deck_007.card"));
    EXPECT_EQ(ChildCardFileName(QStringLiteral("/tmp/t/deck"), 9, 1), QStringLiteral("/tmp/t/deck_9.card"));
}

}  // namespace
}  // namespace tavomir
