// VORONOI's flag letters as the options of the cell painter: the metric, the blend and the extent
// of gradients, whatever order the letters come in.
#include <gtest/gtest.h>

#include "render/VoronoiExecutor.h"

namespace tavomir {
namespace {

TEST(VoronoiExecutor, FlagLettersGiveThePaintersOptions) {
    const struct {
        const char* Flags;
        int Metric;
        bool PlainColor;
        bool BlendRgb;
        bool AreaExtent;
        bool GlobalExtent;
    } cases[] = {
        {"", 0, true, true, true, false},     {"E", 0, true, true, true, false},  {"M", 1, true, true, true, false},
        {"ME", 1, true, true, true, false},   {"KM", 2, true, true, true, false}, {"EK", 2, true, true, true, false},
        {"R", 0, false, true, true, false},   {"H", 0, false, false, true, false}, {"HR", 0, false, false, true, false},
        {"RH", 0, false, false, true, false}, {"D", 0, true, true, false, false}, {"G", 0, true, true, true, true},
        {"GDKH", 2, false, false, false, true},
    };
    for (const auto& entry : cases) {
        const TVoronoiStyle style = VoronoiStyleOfFlags(QString::fromLatin1(entry.Flags));
        EXPECT_EQ(style.Metric, entry.Metric) << entry.Flags;
        EXPECT_EQ(style.PlainColor, entry.PlainColor) << entry.Flags;
        EXPECT_EQ(style.BlendRgb, entry.BlendRgb) << entry.Flags;
        EXPECT_EQ(style.AreaExtent, entry.AreaExtent) << entry.Flags;
        EXPECT_EQ(style.GlobalExtent, entry.GlobalExtent) << entry.Flags;
        EXPECT_EQ(style.Separation, 0) << entry.Flags;
    }
}

}  // namespace
}  // namespace tavomir
