// The colour picker's conversions and its search of the named colours.
#include <gtest/gtest.h>

#include "ui/ColorPickerRules.h"
#include "vocabulary/NamedColors.h"

namespace tavomir {
namespace {

// Checks the arithmetic behind the saturation and brightness bars, which work in percent, and the
// lookups between colour texts and names. Looking a colour up by name compares exactly, while the
// filter ignores letter case.
TEST(ColorPickerRulesTest, SaturationAndBrightnessKeepTheOtherParts) {
    const TColor red = HexToColor(u"#FF0000");
    EXPECT_EQ(WithSaturation(red, 0), (TRgbBytes{255, 255, 255}));
    // The brightness is kept: the highest channel is 128, so without saturation all three become
    // 128, not 255.
    EXPECT_EQ(WithSaturation(HexToColor(u"#800000"), 0), (TRgbBytes{128, 128, 128}));
    EXPECT_EQ(WithBrightness(red, 0), (TRgbBytes{0, 0, 0}));
    // Half of 255 is 127.5, which is rounded up to 128.
    EXPECT_EQ(WithBrightness(red, 50), (TRgbBytes{128, 0, 0}));
}

TEST(ColorPickerRulesTest, NamedColoursAreFoundByColourAndByName) {
    EXPECT_EQ(NameOfColorText(QStringLiteral("#0000FF")), QStringLiteral("Blue"));
    EXPECT_EQ(NameOfColorText(QStringLiteral("#123457")), QString());
    EXPECT_EQ(ColorTextOfName(QStringLiteral("Red")), QStringLiteral("#FF0000"));
    EXPECT_EQ(ColorTextOfName(QStringLiteral("red")), QString());
}

TEST(ColorPickerRulesTest, TheFilterKeepsNamesContainingItInAnyCase) {
    EXPECT_EQ(FilteredColorNames(QString()).size(), DefaultColorCount);
    const QStringList blue = FilteredColorNames(QStringLiteral("blue"));
    EXPECT_EQ(blue, FilteredColorNames(QStringLiteral("BLUE")));
    ASSERT_FALSE(blue.isEmpty());
    for (const QString& name : blue) EXPECT_TRUE(name.contains(QStringLiteral("blue"), Qt::CaseInsensitive)) << name.toStdString();
    // Counted straight from the table, because the loop above finds wrong names in the result but
    // not missing ones.
    int named = 0;
    for (const TDefaultColor& color : DefaultColorTable)
        if (QStringView(color.Name).contains(u"blue", Qt::CaseInsensitive)) ++named;
    EXPECT_EQ(blue.size(), named);
    EXPECT_TRUE(FilteredColorNames(QStringLiteral("no such colour name")).isEmpty());
}

}  // namespace
}  // namespace tavomir
