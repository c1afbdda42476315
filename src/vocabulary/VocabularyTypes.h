// Small types declared with the vocabulary and shared by several subsystems.
#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

namespace tavomir {

// One highlighted script line of a build; the editor draws a line equal to Text in these colours.
struct THighlight {
    QString Text;
    std::uint32_t Foreground = 0;
    std::uint32_t Background = 0;
};

// One fill of a shape (a shape has two: border and area).
struct TFill {
    bool IsUsed = false;
    bool IsGradient = false;
    QString ColorText;
    QString GradientText;
};

// The two card ranges of COPYCARD, DUPLEX and FOLD (front and back, or source and destination).
struct TRangeDuo {
    QString First;
    QString Second;
};

using TarPlotPoint = std::vector<QPoint>;
using TarMatrixBool = std::vector<std::uint8_t>;  // cell (column, row) at column + width * row
using TarColors = std::vector<std::uint32_t>;
using TarNoise = std::vector<std::vector<double>>;
using TarOctave = std::vector<TarNoise>;
using TByteArr = std::vector<std::uint8_t>;

}  // namespace tavomir
