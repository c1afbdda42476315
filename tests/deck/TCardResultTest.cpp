// A card's result joins the deck's lists after what they held, in the card's order; the pictures
// IMAGECREATE made join the deck's list, and the deck deletes them and forgets them in its own
// card state too.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/TJoinedCardResults.h"

namespace tavomir {
namespace {

TModulePDF FormField(const QString& text) {
    TModulePDF field;
    field.ResultFile = QStringLiteral("out.pdf");
    field.SourceFile = QStringLiteral("form.pdf");
    field.DefaultText = text;
    return field;
}

TEST(TCardResultTest, PdfFormFieldsJoinTheDecksAfterThoseItHeld) {
    TDeck deck;
    deck.Jobs().AddPdfModule(FormField(QStringLiteral("validated")));
    TCardResult card;
    card.PdfModules = {FormField(QStringLiteral("first")), FormField(QStringLiteral("second"))};
    ApplyCardResult(deck, card);
    const TKeyedList<TModulePDF>& fields = deck.Jobs().PdfModules();
    ASSERT_EQ(fields.Count(), 3);
    EXPECT_EQ(fields.Object(0)->DefaultText, u"validated");
    EXPECT_EQ(fields.Object(1)->DefaultText, u"first");
    EXPECT_EQ(fields.Object(2)->DefaultText, u"second");
}

TEST(TCardResultTest, ImageCreatePicturesJoinTheDecksListWhichDeletesThemAndForgetsThemEverywhere) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString picture = folder.filePath(QStringLiteral("abc_1.png"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    TDeck deck;
    deck.CardState().Carried.ImageCreateFiles.Add(QStringLiteral("key"), std::make_unique<TObjString>(picture));
    EXPECT_EQ(deck.GetImageCreateFile(QStringLiteral("key")), QString());
    TCardResult card;
    card.ImageCreateFiles.push_back({QStringLiteral("key"), picture});
    ApplyCardResult(deck, card);
    EXPECT_EQ(deck.GetImageCreateFile(QStringLiteral("KEY")), picture);
    deck.ClearImageCreateFiles();
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_EQ(deck.GetImageCreateFile(QStringLiteral("key")), QString());
    EXPECT_TRUE(deck.CardState().Carried.ImageCreateFiles.IsEmpty());
}

// Three cards as a build draws them: the same picture and font on every card, a measure and a
// temporary file of each card's own, a counter trace each, and one output the third card missed.
std::vector<TCardResult> ThreeCards() {
    std::vector<TCardResult> cards(3);
    for (int index = 0; index < 3; ++index) {
        TCardResult& card = cards[std::size_t(index)];
        const QString number = QString::number(index + 1);
        card.AddUsedFile(QStringLiteral("picture.png"), QStringLiteral("IMAGE"), 4);
        card.AddUsedFile(QStringLiteral("icon") + number + QStringLiteral(".png"), QStringLiteral("ICON"), 5 + index);
        card.AddUsedFont(QStringLiteral("Arial"));
        card.AddTempFile(QStringLiteral("temp") + number + QStringLiteral(".html"));
        card.Precomputed.push_back({QStringLiteral("<b>same</b>"), 1.0 + index, 2.0});
        card.Precomputed.push_back({QStringLiteral("<i>") + number + QStringLiteral("</i>"), 3, 4});
        card.Traces.AddCounterTrace(QStringLiteral("{(Name)}"), index, index + 1);
        card.PdfModules.push_back(FormField(number));
        card.ImageCreateFiles.push_back({QStringLiteral("key") + number, QStringLiteral("abc_") + number});
    }
    cards[2].UnwrittenOutputs = 1;
    return cards;
}

QStringList ListsOf(const TDeck& deck) {
    QStringList lists;
    for (int index = 0; index < deck.GetUsedFileCount(); ++index)
        lists << deck.GetUsedFile(index) + u' ' + deck.GetUsedFileDirective(index);
    lists << deck.UsedFonts();
    for (int index = 0; index < deck.HtmlPrecomputed().Count(); ++index)
        lists << deck.HtmlPrecomputed().Key(index) + u' ' + QString::number(deck.HtmlPrecomputed().Object(index)->First);
    lists << deck.Traces().GetCounterTraceText();
    for (int index = 0; index < deck.Jobs().PdfModules().Count(); ++index)
        lists << deck.Jobs().PdfModules().Object(index)->DefaultText;
    lists << deck.GetImageCreateFile(QStringLiteral("key3"));
    return lists;
}

TEST(TCardResultTest, CardsJoinedInOrderGiveTheDeckTheListsTheyGiveAppliedOneByOne) {
    TDeck oneByOne, joinedDeck;
    TJoinedCardResults joined;
    for (const TCardResult& card : ThreeCards()) {
        ApplyCardResult(oneByOne, card);
        joined.Join(card);
    }
    ApplyCardResult(joinedDeck, joined.Joined());
    EXPECT_EQ(ListsOf(joinedDeck), ListsOf(oneByOne));
    EXPECT_EQ(joined.Joined().UnwrittenOutputs, 1);
    EXPECT_EQ(joined.Joined().TempFiles.size(), 3);
    // The picture every card used is kept once, with the first card's line.
    EXPECT_EQ(joined.Joined().UsedFiles.size(), 4U);
}

}  // namespace
}  // namespace tavomir
