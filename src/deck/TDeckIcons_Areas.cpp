// TDeckIcons' drawn areas: the areas of the icons ICONS placed on the card, and the coordinate
// texts that COOICON makes of them.
#include "deck/TDeckIcons.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "vocabulary/IntegerText.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// Remembers where icons landed on the card and answers questions about those places as
// comma-separated coordinate text. AddIconArea stores each area under its trimmed key with a
// running number, and the count behind that number has to stay in step with the stored list.
// IconBoxPoint later picks areas by key text and number, unites them into one box, and lets a
// table entry chosen by the type code derive corner values from it. The shape of that entry
// decides how many numbers come out and whether the last two are a size or a second point. Areas
// have to be recorded before they are asked for; until then the answer is the off-card text.
enum class TAreaShape { Rectangle, Point, Triangle, Line };

// The union box of the matching areas and the section sizes taken of it, in pixels.
struct TIconBox {
    // L and T start at the largest int so that the first area's edges replace them through
    // std::min. The box has no usable meaning until at least one area has been merged in.
    int L = INT_MAX;
    int T = INT_MAX;
    int R = 0;
    int B = 0;
    int WidthPercent = 100;
    int HeightPercent = 100;

    // R is widened to double before the subtraction, so edges far apart cannot overflow an int.
    double W() const { return double(R) - L; }
    double H() const { return double(B) - T; }
    // The section size is rounded to whole pixels here, and the centred edges below build on the
    // rounded value. A box from 10 to 110 at 50 percent gives 100 * 50 / 100 = 50.
    int w() const { return RoundHalfEvenInt(W() * WidthPercent / 100); }
    int h() const { return RoundHalfEvenInt(H() * HeightPercent / 100); }
    int cx() const { return RoundHalfEvenInt(L + W() / 2); }
    int cy() const { return RoundHalfEvenInt(T + H() / 2); }
    // The left and right of a section of width w centred on the box, and the same vertically.
    int MidLeft() const { return RoundHalfEvenInt(L + W() / 2 - w() / 2.0); }
    // Each centred edge is rounded separately from the exact middle. With L 10, R 110 and w() 50
    // the middle is 60, so the section runs from 35 to 85. Dividing by 2.0 keeps the half of an
    // odd width until that rounding.
    int MidRight() const { return RoundHalfEvenInt(L + W() / 2 + w() / 2.0); }
    int MidTop() const { return RoundHalfEvenInt(T + H() / 2 - h() / 2.0); }
    int MidBottom() const { return RoundHalfEvenInt(T + H() / 2 + h() / 2.0); }
};

// Rectangles as x1, y1, x2, y2; points, triangles and lines as their points, x then y.
struct TAreaType {
    // Matched exactly and in upper case. No code may contain the letter O, because IconBoxPoint
    // strips it before the lookup and such an entry would never be found.
    const char16_t* Code;
    TAreaShape Shape;
    // The number of values has to agree with Shape: 4 for a rectangle or line, 2 for a point, 6
    // for a triangle. Nothing checks this, and IconBoxPoint indexes values 2 and 3 of a rectangle
    // directly.
    std::function<std::vector<int>(const TIconBox&)> Coordinates;
};

using Box = TIconBox;

// The whole-box entry has to stay first, since FindAreaType falls back to the front of the table.
// The codes are all different, so the order of the others does not affect the result.
const std::vector<TAreaType>& AreaTypes() {
    // Built once on the first call and kept for the run, which is what lets FindAreaType hand out
    // references into it.
    static const std::vector<TAreaType> types = {
        {u"", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.L, b.T, b.R, b.B}; }},
        {u"TL", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.L, b.T, b.L + b.w(), b.T + b.h()}; }},
        {u"TC", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.MidLeft(), b.T, b.MidRight(), b.T + b.h()}; }},
        {u"TR", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.R - b.w(), b.T, b.R, b.T + b.h()}; }},
        {u"CL", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.L, b.MidTop(), b.L + b.w(), b.MidBottom()}; }},
        {u"CC", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.MidLeft(), b.MidTop(), b.MidRight(), b.MidBottom()}; }},
        {u"CR", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.R - b.w(), b.MidTop(), b.R, b.MidBottom()}; }},
        {u"BL", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.L, b.B - b.h(), b.L + b.w(), b.B}; }},
        {u"BC", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.MidLeft(), b.B - b.h(), b.MidRight(), b.B}; }},
        {u"BR", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.R - b.w(), b.B - b.h(), b.R, b.B}; }},
        {u"TW", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.L, b.T, b.R, b.T + b.h()}; }},
        {u"CW", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.L, b.MidTop(), b.R, b.MidBottom()}; }},
        {u"BW", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.L, b.B - b.h(), b.R, b.B}; }},
        {u"HL", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.L, b.T, b.L + b.w(), b.B}; }},
        {u"HC", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.MidLeft(), b.T, b.MidRight(), b.B}; }},
        {u"HR", TAreaShape::Rectangle, [](const Box& b) { return std::vector{b.R - b.w(), b.T, b.R, b.B}; }},
        {u"PTL", TAreaShape::Point, [](const Box& b) { return std::vector{b.L, b.T}; }},
        {u"PTC", TAreaShape::Point, [](const Box& b) { return std::vector{b.cx(), b.T}; }},
        {u"PTR", TAreaShape::Point, [](const Box& b) { return std::vector{b.R, b.T}; }},
        {u"PCL", TAreaShape::Point, [](const Box& b) { return std::vector{b.L, b.cy()}; }},
        {u"PCC", TAreaShape::Point, [](const Box& b) { return std::vector{b.cx(), b.cy()}; }},
        {u"PCR", TAreaShape::Point, [](const Box& b) { return std::vector{b.R, b.cy()}; }},
        {u"PBL", TAreaShape::Point, [](const Box& b) { return std::vector{b.L, b.B}; }},
        {u"PBC", TAreaShape::Point, [](const Box& b) { return std::vector{b.cx(), b.B}; }},
        {u"PBR", TAreaShape::Point, [](const Box& b) { return std::vector{b.R, b.B}; }},
        {u"HTL", TAreaShape::Triangle, [](const Box& b) { return std::vector{b.L, b.T, b.R, b.T, b.L, b.B}; }},
        {u"HTR", TAreaShape::Triangle, [](const Box& b) { return std::vector{b.L, b.T, b.R, b.T, b.R, b.B}; }},
        {u"HBL", TAreaShape::Triangle, [](const Box& b) { return std::vector{b.L, b.T, b.R, b.B, b.L, b.B}; }},
        {u"HBR", TAreaShape::Triangle, [](const Box& b) { return std::vector{b.R, b.T, b.R, b.B, b.L, b.B}; }},
        {u"TTL", TAreaShape::Triangle, [](const Box& b) { return std::vector{b.L, b.T, b.R, b.cy(), b.cx(), b.B}; }},
        {u"TTC", TAreaShape::Triangle, [](const Box& b) { return std::vector{b.cx(), b.T, b.R, b.B, b.L, b.B}; }},
        {u"TTR", TAreaShape::Triangle, [](const Box& b) { return std::vector{b.R, b.T, b.cx(), b.B, b.L, b.cy()}; }},
        {u"TCL", TAreaShape::Triangle, [](const Box& b) { return std::vector{b.L, b.cy(), b.R, b.T, b.R, b.B}; }},
        {u"TCR", TAreaShape::Triangle, [](const Box& b) { return std::vector{b.R, b.cy(), b.L, b.B, b.L, b.T}; }},
        {u"TBL", TAreaShape::Triangle, [](const Box& b) { return std::vector{b.L, b.B, b.cx(), b.T, b.R, b.cy()}; }},
        {u"TBC", TAreaShape::Triangle, [](const Box& b) { return std::vector{b.cx(), b.B, b.L, b.T, b.R, b.T}; }},
        {u"TBR", TAreaShape::Triangle, [](const Box& b) { return std::vector{b.R, b.B, b.L, b.cy(), b.cx(), b.T}; }},
        {u"ET", TAreaShape::Line, [](const Box& b) { return std::vector{b.L, b.T, b.R, b.T}; }},
        {u"EB", TAreaShape::Line, [](const Box& b) { return std::vector{b.L, b.B, b.R, b.B}; }},
        {u"EL", TAreaShape::Line, [](const Box& b) { return std::vector{b.L, b.T, b.L, b.B}; }},
        {u"ER", TAreaShape::Line, [](const Box& b) { return std::vector{b.R, b.T, b.R, b.B}; }},
        {u"ED", TAreaShape::Line, [](const Box& b) { return std::vector{b.L, b.T, b.R, b.B}; }},
        {u"EG", TAreaShape::Line, [](const Box& b) { return std::vector{b.L, b.B, b.R, b.T}; }},
    };
    return types;
}

// The label function checks the code first; anything else counts as the whole box.
const TAreaType& FindAreaType(const QString& code) {
    for (const TAreaType& type : AreaTypes())
        if (code == QStringView(type.Code)) return type;
    return AreaTypes().front();
}

// What a directive receives for an icon that is not on the card: it draws nothing there.
QString NullCoordinates(TAreaShape shape) {
    // Each text holds as many numbers as AreaCoordinateCount gives for the shape, so a reader can
    // split it like a real answer.
    switch (shape) {
        case TAreaShape::Point: return QStringLiteral("-999,-999");
        case TAreaShape::Triangle: return QStringLiteral("-999,-999,-999,-999,-999,-999");
        case TAreaShape::Line: return QStringLiteral("-999,-999,-999,-999");
        case TAreaShape::Rectangle: break;
    }
    // The last two numbers are a width and a height, as in a found rectangle, and are tiny rather
    // than zero.
    return QStringLiteral("-999,-999,0.0000001,0.0000001");
}

// Whether the key text holds the area's key at one of the places that are a multiple of the
// key's length: keys of one character match any character of the text.
bool KeyTextHolds(const QString& keyText, const QString& areaKey) {
    const qsizetype length = areaKey.size();
    // A zero length would never advance the loop below.
    if (length == 0) return false;
    // For the text "ABCD" the key "CD" is found at position 2, but "BC" is not, because only "AB"
    // and "CD" are compared. A shorter remainder at the end cannot equal the key. Letter case
    // counts.
    for (qsizetype position = 0; position < keyText.size(); position += length)
        if (QStringView(keyText).mid(position, length) == areaKey) return true;
    return false;
}

}  // namespace

int AreaCoordinateCount(const QString& code) {
    // Goes through the same lookup as IconBoxPoint, so an unknown code is a whole box and gives 4.
    switch (FindAreaType(code).Shape) {
        case TAreaShape::Point: return 2;
        case TAreaShape::Triangle: return 6;
        case TAreaShape::Rectangle:
        case TAreaShape::Line: break;
    }
    return 4;
}

bool IsFillerIconKey(const QString& key) {
    if (key.isEmpty()) return true;
    // Each filler character is tried by itself, so a key qualifies by repeating one of them, not
    // by mixing them.
    for (const char16_t* filler : {u"<", u">", u"_", u"+"})
        if (HasOnlyCharsOf(key, filler)) return true;
    return false;
}

// Instances are counted among the areas recorded under exactly the same key, so that the
// unscaled areas (lower-case keys) are numbered 1, 2, 3 like the proportional ones.
void TDeckIcons::AddIconArea(const QString& key, const TRectLTRB& rect) {
    const QString trimmed = key.trimmed();
    if (IsFillerIconKey(trimmed)) return;
    // A key not seen before starts at 0 in the hash and so gets instance 1. Recording "A", "A" and
    // "a" numbers them 1, 2 and 1.
    const int instance = ++FDrawnCounts[trimmed];
    auto area = std::make_unique<TRectData>(instance);
    area->SetRect(rect.Left, rect.Top, rect.Right, rect.Bottom);
    FDrawnIcons.Add(trimmed, std::move(area));
}

int TDeckIcons::CountIconAreas(const QString& key) const {
    // The key is raised to upper case, so areas recorded under lower-case keys are not part of the
    // count. An unknown key gives 0 and adds no entry.
    return FDrawnCounts.value(key.toUpper().trimmed());
}

QString TDeckIcons::IconBoxPoint(const QString& keyText, const QString& typeCode, int instance,
                                 const QString& heightPercent, const QString& widthPercent,
                                 const TPixelToUnit& toUnit) const {
    QString keys = keyText.toUpper().trimmed();
    QString code = typeCode;
    if (code.contains(u'O')) {
        code.remove(u'O');
        // Every character moves up by 32, not just letters: "A" (65) becomes "a" (97), but "1"
        // (49) becomes "Q" (81). An area is found only under a key shifted the same way, so
        // toLower would not be an equal replacement.
        for (QChar& character : keys) character = QChar(character.unicode() + 32);
    }
    const TAreaType& type = FindAreaType(code);
    TIconBox box;
    bool found = false;
    for (int index = 0; index < FDrawnIcons.Count(); ++index) {
        const TRectData* area = FDrawnIcons.Object(index);
        if (!area || !KeyTextHolds(keys, FDrawnIcons.Key(index))) continue;
        // Numbers run per key, so the text "AB" with instance 2 unites the second area of "A" with
        // the second of "B".
        if (instance != 0 && instance != area->Id) continue;
        found = true;
        box.L = std::min(box.L, area->Left);
        box.T = std::min(box.T, area->Top);
        box.R = std::max(box.R, area->Left + area->Width);
        box.B = std::max(box.B, area->Top + area->Height);
    }
    // Leaves before any section is computed, while the box still holds its starting values.
    if (!found) return NullCoordinates(type.Shape);
    // Text that is not an integer counts as 100, the full side. The value is not limited, so 150
    // gives a section wider than the box.
    box.WidthPercent = ParseInteger(widthPercent).value_or(100);
    box.HeightPercent = ParseInteger(heightPercent).value_or(100);
    std::vector<int> values = type.Coordinates(box);
    // Rectangles leave as position and size. A box 10, 20, 110, 70 with code TL at 50 percent
    // yields 10, 20, 60, 45 and becomes 10, 20, 50, 25. Lines also have four values but keep both
    // end points, hence the test on the shape and not on the count.
    if (type.Shape == TAreaShape::Rectangle) {
        values[2] -= values[0];
        values[3] -= values[1];
    }
    QStringList texts;
    // Odd positions are vertical in every shape, including a rectangle's height at index 3. Sizes
    // pass through toUnit just like positions, which suits a pure scale without an offset.
    for (std::size_t index = 0; index < values.size(); ++index)
        texts.append(FloatToPointText(toUnit(values[index], index % 2 == 1)));
    return texts.join(u',');
}

}  // namespace tavomir
