// The colours a card's lines sample from the card and the colours they key out.
#include "deck/CardColors.h"

#include <algorithm>
#include <array>

#include "deck/CardCoordinates.h"
#include "deck/CardStateRanges.h"
#include "deck/DominantColorInValueRange.h"
#include "vocabulary/IntegerText.h"

namespace tavomir {

namespace {

constexpr QChar PartSeparator = QChar(0x00E7);  // "ç"

// The seven parts of a sampling text: x, y, x2, y2, the lowest and highest brightness, and the
// "+" and "-" terms that follow the colour.
struct TSampleParts {
    std::array<QString, 7> Parts;
    const QString& operator[](int number) const { return Parts[std::size_t(number - 1)]; }
};

// sample -> [ignored] "#" x { "ç" value } { ("+" | "-") text }
// "#" starts the first part, each "ç" the next of the parts 2 to 6, and "+" or "-" the last.
TSampleParts SplitSampleText(const QString& text) {
    TSampleParts split;
    int selected = 0;  // nothing before the first "#"
    int nextValuePart = 2;
    for (const QChar character : text) {
        if (character == u'#') {
            selected = 1;
        } else if (character == PartSeparator) {
            selected = nextValuePart;
            nextValuePart = std::min(nextValuePart + 1, 6);
        } else if (character == u'+' || character == u'-') {
            selected = 7;
            split.Parts[6] += character;
        } else if (selected > 0) {
            split.Parts[std::size_t(selected - 1)] += character;
        }
    }
    return split;
}

TColor PixelColor(const QImage& bitmap, int column, int row) {
    if (!bitmap.valid(column, row)) return 0;
    return PixelToColor(bitmap.pixel(column, row));
}

}  // namespace

QString SampleColorText(const TDeckGeometry& units, TCardState& state, const QImage& bitmap, const QString& text) {
    const TSampleParts parts = SplitSampleText(text);
    if (parts[1].isEmpty() || parts[2].isEmpty()) return QStringLiteral("#000000") + parts[7];
    if (!parts[3].isEmpty() && !parts[4].isEmpty()) {
        const int minValue = ParseInteger(parts[5]).value_or(0);
        const int maxValue = ParseInteger(parts[6]).value_or(100);
        const int left = ParsePosX(units, state, parts[1], false);
        const int top = ParsePosY(units, state, parts[2], false);
        const int right = ParsePosX(units, state, parts[3], false);
        const int bottom = ParsePosY(units, state, parts[4], false);
        return ColorToHex(DominantColorInValueRange(bitmap, left, top, maxValue, minValue, bottom, right));
    }
    const int column = ParsePosX(units, state, parts[1], false);
    const int row = ParsePosY(units, state, parts[2], false);
    return ColorToHex(PixelColor(bitmap, column, row)) + parts[7];
}

void SetChromaColors(TCardState& state, const QString& text) {
    std::vector<TColor> colors;
    for (const QString& item : SplitAtBar(text)) colors.push_back(state.Carried.Colors.ParseColor(item));
    state.Carried.Resources.SetChromaKeyColors(std::move(colors));
}

void SetChromaTolerances(TCardState& state, const QString& text) {
    std::vector<int> levels;
    for (const QString& item : SplitAtBar(text)) levels.push_back(ParseInteger(item).value_or(0));
    state.Carried.Resources.SetChromaKeyLevels(std::move(levels));
}

}  // namespace tavomir
