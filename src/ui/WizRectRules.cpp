// The point and rectangle picker's arithmetic and the range editor's text.
#include "ui/WizRectRules.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// Places the card in the work panel, converts between its pixels and the script's unit, and reads
// and writes the wizard's field texts. PickerStartOf turns the fields into start values and may
// switch the picker to a 100 x 100 card; PickedFieldText turns a picked value back into a field.
// PresetRect and PresetCaptions read one table. Apart from the caption list, built once, the
// functions keep no state and work from their arguments.
constexpr int CardMargin = 8;
constexpr int StartSize = 20;

// A preset as fractions of the card: left, top, width, height.
struct TPresetRow {
    const char* Caption;
    double Left, Top, Width, Height;
};

constexpr double Third = 1.0 / 3.0;
constexpr double TwoThirds = 2.0 / 3.0;

// The row order is the order PresetCaptions returns, and PresetRect takes the first row whose
// caption matches, so captions must stay unique.
constexpr TPresetRow PresetRows[] = {
    {"Full card", 0, 0, 1, 1},        {"Half left", 0, 0, 0.5, 1},       {"Half rgt", 0.5, 0, 0.5, 1},
    {"Half top", 0, 0, 1, 0.5},       {"Half bottom", 0, 0.5, 1, 0.5},   {"Top left", 0, 0, 0.5, 0.5},
    {"Top rgt", 0.5, 0, 0.5, 0.5},    {"Btm left", 0, 0.5, 0.5, 0.5},    {"Btm rgt", 0.5, 0.5, 0.5, 0.5},
    {"TL", 0, 0, Third, Third},       {"TC", Third, 0, Third, Third},    {"TR", TwoThirds, 0, Third, Third},
    {"CL", 0, Third, Third, Third},   {"CC", Third, Third, Third, Third}, {"CR", TwoThirds, Third, Third, Third},
    {"BL", 0, TwoThirds, Third, Third}, {"BC", Third, TwoThirds, Third, Third}, {"BR", TwoThirds, TwoThirds, Third, Third},
};

}  // namespace

QRect CardDrawingRect(int panelHeight, double cardWidthCm, double cardHeightCm) {
    QRect card(CardMargin, CardMargin, StartSize, StartSize);
    if (cardWidthCm <= 0 || cardHeightCm <= 0) return card;
    // The lower bound of 1 keeps a side for panels of 16 pixels or less. With a panel of 316 and a
    // 6 x 9 card, longSide is 300 and the drawing becomes 200 x 300; a square card takes the else
    // branch and gets both sides equal.
    const int longSide = std::max(panelHeight - 2 * CardMargin, 1);
    if (cardWidthCm > cardHeightCm) {
        card.setWidth(longSide);
        card.setHeight(RoundHalfEvenInt(longSide * cardHeightCm / cardWidthCm));
    } else {
        card.setHeight(longSide);
        card.setWidth(RoundHalfEvenInt(longSide * cardWidthCm / cardHeightCm));
    }
    return card;
}

// Value and size must be in the same unit, as only their ratio counts: 3 of 6 over 200 pixels
// gives 100.
int PickerToPixels(double value, int shapePixels, double sizeInUnit) {
    if (sizeInUnit == 0) return 0;
    return RoundHalfEvenInt(shapePixels * value / sizeInUnit);
}

double PickerFromPixels(int pixels, int shapePixels, double cardSizeCm, int unit) {
    if (shapePixels == 0) return 0;
    return CmToUnit(unit, pixels * cardSizeCm / shapePixels);
}

std::optional<TPickedRect> PresetRect(QStringView caption, double wu, double hu) {
    for (const TPresetRow& row : PresetRows)
        if (caption == QLatin1String(row.Caption))
            return TPickedRect{row.Left * wu, row.Top * hu, row.Width * wu, row.Height * hu};
    return std::nullopt;
}

const QStringList& PresetCaptions() {
    static const QStringList captions = [] {
        QStringList names;
        for (const TPresetRow& row : PresetRows) names.append(QString::fromLatin1(row.Caption));
        return names;
    }();
    return captions;
}

double PickerStep(int decimals) { return std::pow(10.0, -std::clamp(decimals, 0, 3)); }

TPickedRect ShrinkRect(const TPickedRect& rect, double step) {
    // Moving the corner by one step and cutting two off the size keeps the centre: X 1 and W 4
    // with step 0.1 become 1.1 and 3.8, still centred on 3.
    return {rect.X + step, rect.Y + step, rect.W - 2 * step, rect.H - 2 * step};
}

TPickedRect EnlargeRect(const TPickedRect& rect, double step) { return ShrinkRect(rect, -step); }

double RoundToDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, std::clamp(decimals, 0, 3));
    // std::round takes halves away from zero, unlike the pixel rounding: 0.125 with two decimals
    // becomes 12.5, then 13, then 0.13.
    return std::round(value * scale) / scale;
}

QString PickedValueText(double value, int decimals) {
    const int places = std::clamp(decimals, 0, 3);
    QString mask = QStringLiteral("000");
    if (places > 0) mask += u'.' + QString(places, u'0');
    return FormatNumberByMask(mask, RoundToDecimals(value, places));
}

QString AppendRangePart(const QString& result, const QString& from, const QString& to) {
    if (from.isEmpty() || to.isEmpty()) return result;
    return result + (result.isEmpty() ? QString() : QStringLiteral(",")) + from + u'-' + to;
}

QString AppendSingleCard(const QString& result, const QString& single) {
    if (single.isEmpty()) return result;
    return result + (result.isEmpty() ? QString() : QStringLiteral(",")) + single;
}

}  // namespace tavomir

namespace tavomir {

namespace {

struct TFieldValue {
    std::optional<double> Value;
    bool Percent = false;
};

// "value" or "value%"; "," is taken for the decimal point too, as users type it either way.
TFieldValue ReadFieldValue(QString text) {
    TFieldValue field;
    text = text.trimmed();
    if (text.endsWith(u'%')) {
        field.Percent = true;
        text.chop(1);
    }
    text.replace(u',', u'.');
    double value = 0;
    // The second trim drops a space before the sign: "12,5 %" is read as 12.5. Percent stays set
    // even if the number cannot be read, so such a field still switches the picker to percentages.
    if (TextToReal(text.trimmed(), value)) field.Value = value;
    return field;
}

}  // namespace

TPickerStart PickerStartOf(const QStringList& fieldTexts, double cardWidthCm, double cardHeightCm, int unit) {
    std::vector<TFieldValue> fields;
    for (const QString& text : fieldTexts) fields.push_back(ReadFieldValue(text));
    TPickerStart start{cardWidthCm, cardHeightCm, unit, false, {}};
    start.Percent = std::any_of(fields.begin(), fields.end(), [](const TFieldValue& field) { return field.Percent; });
    for (std::size_t index = 0; index < fields.size(); ++index) {
        std::optional<double> value = fields[index].Value;
        if (start.Percent && value && !fields[index].Percent) {
            // Even positions are X and W, odd ones Y and H. On a 6 x 9 card in cm, the fields "3"
            // and "50%" give 50 and 50, as 3 * 100 / 6 is 50.
            const double cardSize = index % 2 == 0 ? cardWidthCm : cardHeightCm;
            value = cardSize != 0 ? UnitToCm(unit, *value) * 100 / cardSize : 0;
        }
        // A value that could not be read keeps its place as an empty entry, so positions still
        // match the fields.
        start.Values.push_back(value);
    }
    // Must follow the loop, which needs the card's real size and unit.
    if (start.Percent) start = {100, 100, 0, true, start.Values};
    return start;
}

QString PickedFieldText(double value, int decimals, bool percent) {
    return FloatToPointText(RoundToDecimals(value, decimals)) + (percent ? QStringLiteral("%") : QString());
}

}  // namespace tavomir
