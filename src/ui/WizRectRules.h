// The point and rectangle picker's arithmetic without its window: where the card is drawn, the
// conversions between the drawing and the script's unit, the preset positions, the steps of
// "Shrink" and "Enlarge" and the texts of the values; and the range editor's text.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace tavomir {

// The picked values in the unit (X and Y alone in point mode).
struct TPickedRect {
    double X = 0;
    double Y = 0;
    double W = 0;
    double H = 0;
    friend bool operator==(const TPickedRect&, const TPickedRect&) = default;
};

// The card's drawing in a work panel of that height: 16 pixels less than the panel along the
// card's longer side, the other side in proportion, at (8, 8). A card without a size keeps the
// 20 x 20 it starts with.
QRect CardDrawingRect(int panelHeight, double cardWidthCm, double cardHeightCm);

// A value in the unit as pixels of the drawing, which shows sizeInUnit over shapePixels.
int PickerToPixels(double value, int shapePixels, double sizeInUnit);
// Pixels of the drawing as a value in the unit; the drawing shows cardSizeCm over shapePixels.
double PickerFromPixels(int pixels, int shapePixels, double cardSizeCm, int unit);

// The rectangle of a preset button by its caption ("Full card", "Half left", ... "TL" ... "BR")
// on a card of wu x hu in the unit; none for any other caption.
std::optional<TPickedRect> PresetRect(QStringView caption, double wu, double hu);
// The captions of the preset buttons in their order.
const QStringList& PresetCaptions();

// The step of "Shrink" and "Enlarge" for 0 to 3 decimals: 1, 0.1, 0.01, 0.001.
double PickerStep(int decimals);
// "Shrink" moves the corner in by the step and takes twice the step off the size; "Enlarge" the
// other way. Neither has a lower bound.
TPickedRect ShrinkRect(const TPickedRect& rect, double step);
TPickedRect EnlargeRect(const TPickedRect& rect, double step);

// The value rounded to the decimals and written through the mask "000" or "000." with one "0"
// per decimal: 3 gives "003" with no decimals and "003.00" with two.
QString PickedValueText(double value, int decimals);
// The value rounded to the decimals as a script writes it ("." as decimal point).
double RoundToDecimals(double value, int decimals);

// The range editor's result after "Add range" (from-to) or "Add single", with "," between
// ranges; a part left empty adds nothing. The numbers are not checked.
QString AppendRangePart(const QString& result, const QString& from, const QString& to);
QString AppendSingleCard(const QString& result, const QString& single);

}  // namespace tavomir

namespace tavomir {

// What the picker opens with, read from the wizard's point or rectangle fields: a value ending
// in "%" is a percentage of the card; when any is, the others are turned into percentages too
// and the picker works on a 100 x 100 card in cm. A value that is no number is left out.
struct TPickerStart {
    double CardWidthCm = 0;
    double CardHeightCm = 0;
    int Unit = 0;
    bool Percent = false;
    std::vector<std::optional<double>> Values;  // X, Y (W, H)
};
TPickerStart PickerStartOf(const QStringList& fieldTexts, double cardWidthCm, double cardHeightCm, int unit);

// A picked value as the wizard writes it: rounded to the decimals, "." as decimal point, and "%"
// after a percentage.
QString PickedFieldText(double value, int decimals, bool percent);

}  // namespace tavomir
