// A card's result joins the deck's lists after what they held, in the card's order; the pictures
// IMAGECREATE made join the deck's list, and the deck deletes them and forgets them in its own
// card state too.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "deck/TCardResult.h"
#include "deck/TDeck.h"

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

}  // namespace
}  // namespace tavomir
