// COLORCHANGE's colour replacement by the deck: which pixels are near enough to a source colour,
// which destination they take, how the modes keep their difference from the source, the rounded
// corners and the mask. Expected colours come from the replacement's rules: a pixel within the
// tolerance of its nearest source in every component takes the destination, in mode 1 moved by
// the pixel's RGB difference from the source, and with a mask the source moved toward the
// destination by alpha / 255.
#include <gtest/gtest.h>

#include <QImage>

#include "deck/TDeck.h"
#include "deck/NearestColorChange.h"

namespace tavomir {
namespace {

QImage Row(const std::vector<QRgb>& colors) {
    QImage bitmap(int(colors.size()), 1, QImage::Format_RGB32);
    for (int x = 0; x < bitmap.width(); ++x) bitmap.setPixel(x, 0, colors[std::size_t(x)]);
    return bitmap;
}

TNearestColorChange Change(const QImage& bitmap, QStringList sources, QStringList destinations, int tolerance = 0) {
    TNearestColorChange change;
    change.Area = {0, 0, bitmap.width(), bitmap.height()};
    change.Tolerance = tolerance;
    change.Sources = std::move(sources);
    change.Destinations = std::move(destinations);
    return change;
}

const QRgb Blue = qRgb(0, 0, 255);

TEST(TDeckNearestColorsTest, PixelsWithinTheToleranceOfTheNearestSourceTakeItsDestination) {
    const struct {
        int Tolerance;
        QRgb Pixel;
        QRgb Expected;
    } cases[] = {
        {0, qRgb(255, 0, 0), Blue},
        {0, qRgb(254, 0, 0), qRgb(254, 0, 0)},
        {10, qRgb(245, 0, 0), Blue},
        {10, qRgb(244, 0, 0), qRgb(244, 0, 0)},
        {10, qRgb(250, 10, 10), Blue},  // every component within 10, their sum 25
        {10, qRgb(250, 11, 0), qRgb(250, 11, 0)},
    };
    TDeck deck;
    for (const auto& entry : cases) {
        QImage bitmap = Row({entry.Pixel});
        ReplaceNearestColors(deck.Colors(), bitmap, Change(bitmap, {"#FF0000"}, {"#0000FF"}, entry.Tolerance),
                             QImage());
        EXPECT_EQ(bitmap.pixel(0, 0), entry.Expected) << "tolerance " << entry.Tolerance << " pixel " << std::hex
                                                      << entry.Pixel;
    }
}

TEST(TDeckNearestColorsTest, SourcesCycleThroughTheDestinationsAndTheNearestSourceWins) {
    TDeck deck;
    QImage bitmap = Row({qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(20, 20, 20)});
    TNearestColorChange change =
        Change(bitmap, {"#FF0000", "#00FF00", "#0000FF", "#000000", "#1E1E1E"}, {"#111111", "#222222"}, 10);
    ReplaceNearestColors(deck.Colors(), bitmap, change, QImage());
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(0x11, 0x11, 0x11));
    EXPECT_EQ(bitmap.pixel(1, 0), qRgb(0x22, 0x22, 0x22));
    EXPECT_EQ(bitmap.pixel(2, 0), qRgb(0x11, 0x11, 0x11)) << "the third source takes the first destination";
    // #141414 is 60 from black and 30 from #1E1E1E (within 10 a component): the fifth source.
    EXPECT_EQ(bitmap.pixel(3, 0), qRgb(0x11, 0x11, 0x11));
}

TEST(TDeckNearestColorsTest, ModesKeepThePixelsDifferenceFromTheSource) {
    TDeck deck;
    QImage bitmap = Row({qRgb(0x90, 0x90, 0x90)});
    TNearestColorChange change = Change(bitmap, {"#808080"}, {"#FF0000"}, 16);
    change.Mode = TReplaceMode::KeepRgbShift;
    ReplaceNearestColors(deck.Colors(), bitmap, change, QImage());
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(0xFF, 0x10, 0x10)) << "red clamped at 255";

    // In HSL a grey a little lighter than the source grey stays a little lighter than the
    // destination; with the hue and saturation of the destination.
    QImage hsl = Row({qRgb(0x90, 0x90, 0x90)});
    change.Mode = TReplaceMode::KeepHslShift;
    change.Destinations = {"#606060"};
    ReplaceNearestColors(deck.Colors(), hsl, change, QImage());
    EXPECT_EQ(hsl.pixel(0, 0), qRgb(0x70, 0x70, 0x70));
}

TEST(TDeckNearestColorsTest, InHslEveryDifferenceRoundsToAtMostOneSoToleranceOneTakesEverything) {
    TDeck deck;
    QImage bitmap = Row({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(12, 200, 99)});
    TNearestColorChange change = Change(bitmap, {"#FF0000"}, {"#0000FF"}, 1);
    change.ByRgb = false;
    ReplaceNearestColors(deck.Colors(), bitmap, change, QImage());
    for (int x = 0; x < 3; ++x) EXPECT_EQ(bitmap.pixel(x, 0), Blue) << x;
}

TEST(TDeckNearestColorsTest, RoundedCornersKeepTheCornerPixels) {
    TDeck deck;
    QImage bitmap(60, 60, QImage::Format_RGB32);
    bitmap.fill(qRgb(255, 0, 0));
    TNearestColorChange change = Change(bitmap, {"#FF0000"}, {"#0000FF"});
    change.CornerRadius = 20;
    ReplaceNearestColors(deck.Colors(), bitmap, change, QImage());
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(bitmap.pixel(59, 59), qRgb(255, 0, 0));
    EXPECT_EQ(bitmap.pixel(5, 5), qRgb(255, 0, 0)) << "15 from the arc's centre both ways: 21 away";
    EXPECT_EQ(bitmap.pixel(7, 7), Blue) << "13 both ways: 18.4 away";
    EXPECT_EQ(bitmap.pixel(30, 0), Blue);
}

TEST(TDeckNearestColorsTest, AMaskMovesTheSourceTowardTheDestinationByItsAlpha) {
    const struct {
        int Alpha;
        QRgb Expected;
    } cases[] = {
        {0, qRgb(255, 0, 0)},          // the source colour, not the pixel's own
        {255, Blue},
        {100, qRgb(255 - 100 * 255 / 255, 0, 100)},
        {51, qRgb(255 - 51, 0, 51)},
    };
    TDeck deck;
    for (const auto& entry : cases) {
        QImage bitmap = Row({qRgb(250, 0, 0)});
        QImage mask(3, 3, QImage::Format_ARGB32);
        mask.fill(qRgba(0, 0, 0, entry.Alpha));
        ReplaceNearestColors(deck.Colors(), bitmap, Change(bitmap, {"#FF0000"}, {"#0000FF"}, 5), mask);
        EXPECT_EQ(bitmap.pixel(0, 0), entry.Expected) << "alpha " << entry.Alpha;
    }
}

TEST(TDeckNearestColorsTest, OnlyTheAreaOfAnOpaqueBitmapChanges) {
    TDeck deck;
    QImage bitmap = Row({qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(255, 0, 0)});
    TNearestColorChange change = Change(bitmap, {"#FF0000"}, {"#0000FF"});
    change.Area = {1, 0, 3, 1};
    ReplaceNearestColors(deck.Colors(), bitmap, change, QImage());
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(bitmap.pixel(1, 0), Blue);
    EXPECT_EQ(bitmap.pixel(2, 0), Blue);
    EXPECT_EQ(bitmap.pixel(3, 0), qRgb(255, 0, 0)) << "right is the first column after the area";

    QImage withAlpha(2, 2, QImage::Format_ARGB32);
    withAlpha.fill(qRgba(255, 0, 0, 255));
    ReplaceNearestColors(deck.Colors(), withAlpha, Change(withAlpha, {"#FF0000"}, {"#0000FF"}), QImage());
    EXPECT_EQ(withAlpha.pixel(1, 1), qRgba(255, 0, 0, 255));
}

}  // namespace
}  // namespace tavomir
