// Where QRCODE puts its symbol: the largest square of the area, centred along the longer side,
// the area one pixel larger each way with CORRECTION on, and offsets rounded half to even.
#include <gtest/gtest.h>

#include "render/QrCodeExecutor.h"

namespace tavomir {
namespace {

TEST(QrCodeExecutorTest, TheSymbolTakesTheLargestCentredSquare) {
    const struct {
        const char* What;
        TRectLTRB Area;
        int Modules;
        bool Correction;
        QRect Expected;
    } cases[] = {
        {"wide area", {0, 0, 400, 200}, 21, false, QRect(100, 0, 200, 200)},
        {"wide area with correction", {0, 0, 400, 200}, 21, true, QRect(100, 0, 201, 201)},
        {"tall area", {10, 20, 110, 320}, 25, false, QRect(10, 120, 100, 100)},
        {"square area", {5, 5, 215, 215}, 21, false, QRect(5, 5, 210, 210)},
        {"half a pixel to spare rounds to even", {0, 0, 101, 100}, 21, false, QRect(0, 0, 100, 100)},
        {"one and a half pixels to spare", {0, 0, 103, 100}, 21, false, QRect(2, 0, 100, 100)},
        {"modules wider than the pixels", {0, 0, 30, 10}, 21, false, QRect(10, 0, 10, 10)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QrSymbolPlace(c.Area, QSize(c.Modules, c.Modules), c.Correction), c.Expected) << c.What;
    EXPECT_TRUE(QrSymbolPlace({0, 0, 100, 100}, QSize(), true).isNull());
}

}  // namespace
}  // namespace tavomir
