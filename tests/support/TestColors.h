// The plain colours the tests draw with and probe for; `using namespace testing::colors;` brings
// them into a test file.
#pragma once

#include <QRgb>

namespace tavomir::testing::colors {

inline constexpr QRgb White = 0xFFFFFFFF;
inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb Red = 0xFFFF0000;
inline constexpr QRgb Green = 0xFF00FF00;
inline constexpr QRgb Blue = 0xFF0000FF;
inline constexpr QRgb Yellow = 0xFFFFFF00;

}  // namespace tavomir::testing::colors
