// The table of named colours that the colour picker lists and the new-deck wizard writes as labels.
#pragma once

#include <array>

namespace tavomir {

inline constexpr int DefaultColorCount = 1106;

// One named colour: its name and its colour text.
struct TDefaultColor {
    const char16_t* Name;
    const char16_t* Color;
};

// Ordered by name without regard to letter case; every colour text distinct and in upper case.
extern const std::array<TDefaultColor, DefaultColorCount> DefaultColorTable;

}  // namespace tavomir
