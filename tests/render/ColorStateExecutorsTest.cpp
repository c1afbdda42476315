// COLORS, CHROMAKEY, DEPTH and BASERANGE on a 100 x 100 pixel card: the colour variables the later
// lines read, the colour IMAGE keys out with flag T, the depth the card is stored in and the
// element of a sequence each card of a range takes.
#include <gtest/gtest.h>

#include "PictureBuildTest.h"
#include "render/ColorExecutors.h"

namespace tavomir {
namespace {

class ColorStateExecutorsTest : public TPictureBuildTest {
protected:
    ColorStateExecutorsTest() { RegisterColorExecutors(Executors); }

    // The stored picture of a card as the store keeps it, in its own format.
    QImage StoredAsKept(int card) {
        TDMData& store = Deck.CardStore();
        if (!store.LocateCard(card)) return {};
        return store.GetCardImage();
    }
};

// A rule "-R10" takes 10 from the red channel every time a colour text names the variable.
TEST_F(ColorStateExecutorsTest, EveryColourVariableMovesByItsRuleEachTimeItIsNamed) {
    for (int variable = 0; variable < 5; ++variable) {
        const QChar letter = u"ZYXWV"[variable];
        QStringList colors(10, QString());
        colors[variable] = QStringLiteral("#FF0000");
        colors[5 + variable] = QStringLiteral("-R10");
        const QString name = u'#' + QString(6, letter);
        // The trace of COLORS names the variable once: the first rectangle gets the second step.
        const QImage& card = Build({u"COLORS=1, "_qs + colors.join(u", "),
                                    u"RECTANGLE=1, 0.1, 0.1, 0.2, 0.2, "_qs + name,
                                    u"RECTANGLE=1, 0.5, 0.1, 0.2, 0.2, "_qs + name});
        EXPECT_EQ(card.pixel(20, 20), qRgb(245, 0, 0)) << letter.toLatin1();
        EXPECT_EQ(card.pixel(60, 20), qRgb(235, 0, 0)) << letter.toLatin1();
    }
}

TEST_F(ColorStateExecutorsTest, ColorsSetsEveryColourBeforeAnyRule) {
    // Y takes Z's colour (scaled by nothing, which reads it) while Z has no rule yet; the rule Z
    // gets on the same line moves Z first when the trace reads it, so the rectangle in Z is one
    // step down and the one in Y red.
    const QImage& card = Build({u"COLORS=1, #FF0000"_qs, u"COLORS=1, , #ZZZZZZ+0, , , , -R10"_qs,
                                u"RECTANGLE=1, 0.1, 0.1, 0.2, 0.2, #ZZZZZZ"_qs,
                                u"RECTANGLE=1, 0.5, 0.1, 0.2, 0.2, #YYYYYY"_qs});
    EXPECT_EQ(card.pixel(20, 20), qRgb(245, 0, 0));
    EXPECT_EQ(card.pixel(60, 20), qRgb(255, 0, 0));
}

TEST_F(ColorStateExecutorsTest, ChromaKeyChoosesTheColoursImageKeysOut) {
    // The striped picture in the box 20 .. 80: red, green and blue stripes over black.
    const QString file = WritePng(QStringLiteral("stripes.png"), StripedPicture());
    const QString image = QStringLiteral("IMAGE=1, \"%1\", 0.2, 0.2, 0.6, 0.6, 0, T").arg(file);
    const struct {
        const char16_t* Key;  // empty: no CHROMAKEY line
        std::vector<QRgb> Kept;
        std::vector<QRgb> Keyed;
    } cases[] = {
        {u"", {Green, Blue, Black}, {Red}},  // the top-left pixel of each picture
        {u"CHROMAKEY=#00FF00", {Red, Blue, Black}, {Green}},
        {u"CHROMAKEY=#00ff00, 0", {Red, Blue, Black}, {Green}},
        {u"CHROMAKEY=#00FF00|#0000FF", {Red, Black}, {Green, Blue}},
        {u"CHROMAKEY=topright", {Red, Green, Black}, {Blue}},
        {u"CHROMAKEY=BottomLeft", {Red, Green, Blue}, {Black}},
        {u"CHROMAKEY=center", {Red, Green, Blue}, {Black}},  // (20, 10) lies in the black half
        {u"CHROMAKEY=NULL", {Red, Green, Blue, Black}, {}},
        // Tolerances are distances in Lab: #00F000 is near green but not the same colour.
        {u"CHROMAKEY=#00F000", {Red, Green, Blue, Black}, {}},
        {u"CHROMAKEY=#00F000|#0000FF, 20|0", {Red, Black}, {Green, Blue}},
    };
    // Where each colour of the picture lands on the card.
    const std::vector<std::pair<QRgb, QPoint>> places{
        {Red, {25, 30}}, {Green, {50, 30}}, {Blue, {75, 30}}, {Black, {50, 70}}};
    for (const auto& entry : cases) {
        QStringList lines;
        if (!QStringView(entry.Key).isEmpty()) lines << QString::fromUtf16(entry.Key);
        const QImage& card = Build(lines << image);
        const std::string name = QString::fromUtf16(entry.Key).toStdString();
        for (const auto& [color, place] : places) {
            const bool keyed = std::find(entry.Keyed.begin(), entry.Keyed.end(), color) != entry.Keyed.end();
            EXPECT_EQ(card.pixel(place), keyed ? White : color) << name << " at " << place.x() << ',' << place.y();
        }
    }
}

TEST_F(ColorStateExecutorsTest, AChromaKeyPlaceKeepsTheColoursGivenBefore) {
    const QString file = WritePng(QStringLiteral("stripes.png"), StripedPicture());
    const QString image = QStringLiteral("IMAGE=1, \"%1\", 0.2, 0.2, 0.6, 0.6, 0, T").arg(file);
    const QImage& card = Build({u"CHROMAKEY=#0000FF, 5"_qs, u"CHROMAKEY=TOPLEFT"_qs, image});
    EXPECT_EQ(card.pixel(25, 30), White);  // the top-left pixel, red
    EXPECT_EQ(card.pixel(75, 30), Blue);
    EXPECT_EQ(Deck.Resources().ChromaKeyColors(), std::vector<TColor>{0xFF0000});  // blue, red in the low byte
    EXPECT_EQ(Deck.Resources().ChromaKeyLevels(), std::vector<int>{0});  // no level given: 0
}

TEST_F(ColorStateExecutorsTest, DepthStoresTheCardInItsBitPlanes) {
    const struct {
        const char16_t* Line;
        QImage::Format Format;
        int Colors;  // of an indexed picture; 0 for the others
    } cases[] = {
        {u"DEPTH=1, 4", QImage::Format_Indexed8, 16},
        {u"DEPTH=1, 8", QImage::Format_Indexed8, -1},
        {u"DEPTH=1, 16", QImage::Format_RGB555, 0},
        {u"DEPTH=1, 24", QImage::Format_Invalid, 0},
        {u"DEPTH=1, 12", QImage::Format_Invalid, 0},
    };
    Build({u"RECTANGLE=1, 0.1, 0.1, 0.2, 0.2, #FF0000"_qs});
    const QImage::Format full = StoredAsKept(1).format();
    for (const auto& entry : cases) {
        const QString line = QString::fromUtf16(entry.Line);
        Build({line, u"RECTANGLE=1, 0.1, 0.1, 0.2, 0.2, #FF0000"_qs});
        const QImage stored = StoredAsKept(1);
        const QImage::Format format = entry.Format == QImage::Format_Invalid ? full : entry.Format;
        EXPECT_EQ(stored.format(), format) << line.toStdString();
        if (entry.Colors > 0) EXPECT_LE(stored.colorCount(), entry.Colors) << line.toStdString();
        EXPECT_EQ(QColor(stored.pixel(20, 20)).red(), 255) << line.toStdString();
    }
}

TEST_F(ColorStateExecutorsTest, ADepthOtherThanFourEightSixteenOrTwentyFourIsLogged) {
    Build({u"DEPTH=1, 12"_qs});
    EXPECT_EQ(View.Lines.filter(u"Invalid bitplane depth"_qs),
              QStringList{Deck.GetLineRef(0) + u": Invalid bitplane depth <12>, only 4, 8, 16, or 24 is allowed"_qs})
        << LogText().toStdString();
    EXPECT_EQ(Deck.CardState().ImageOutput.Depth, 3);
    // Not a number: false, nothing changed, nothing logged.
    EXPECT_FALSE(Run(ExecDepth, u"1, abc"_qs));
    EXPECT_TRUE(Run(ExecDepth, u"1, 8"_qs));
    EXPECT_EQ(Deck.CardState().ImageOutput.Depth, 1);
    EXPECT_FALSE(Run(ExecDepth, u"2, 4"_qs));
    EXPECT_EQ(Deck.CardState().ImageOutput.Depth, 1);
    EXPECT_EQ(View.Lines.filter(u"Invalid bitplane depth"_qs).size(), 1);
}

TEST_F(ColorStateExecutorsTest, BaseRangeOffPairsTheSequenceWithThePlacesInTheRange) {
    // Eight cards; a rectangle on cards 5 to 8 whose colour's blue is the element's number.
    const QString rectangle =
        u"RECTANGLE=5-8, 0.1, 0.1, 0.2, 0.2, #000001|#000002|#000003|#000004|#000005|#000006|#000007|#000008"_qs;
    const struct {
        const char16_t* Line;
        int FirstBlue;  // on card 5
    } cases[] = {
        {u"BASERANGE=1-8, ON", 5},
        {u"BASERANGE=1-8, on", 5},
        {u"BASERANGE=1-8, OFF", 1},
        {u"BASERANGE=1-8, Off", 1},
    };
    for (const auto& entry : cases) {
        const QString line = QString::fromUtf16(entry.Line);
        Build({line, rectangle}, 8);
        for (int card = 5; card <= 8; ++card)
            EXPECT_EQ(QColor(StoredCard(card).pixel(20, 20)).blue(), entry.FirstBlue + card - 5)
                << line.toStdString() << " card " << card;
    }
    // Another word leaves the mode as the settings set it.
    Build({u"BASERANGE=1-8, OFF"_qs, u"BASERANGE=1-8, MAYBE"_qs, rectangle}, 8);
    EXPECT_EQ(QColor(StoredCard(5).pixel(20, 20)).blue(), 1);
}

}  // namespace
}  // namespace tavomir
