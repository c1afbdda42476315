// The table of SYMBOL's codes.
#include "render/SymbolTable.h"

#include <algorithm>
#include <utility>

namespace tavomir {

namespace {

// A measure of the width alone. It serves heights too: a shape given Across for both width and
// height stays round whatever the area's proportions.
TSymbolMeasure Across(double share) { return {share, 0, 0}; }
TSymbolMeasure Down(double share) { return {0, share, 0}; }

TSymbolShape Line(double x1, double y1, double x2, double y2) {
    return {TSymbolDirective::Line, {Across(x1), Down(y1), Across(x2), Down(y2)}};
}

// From the first point to the last, pulled toward the two handles between them.
TSymbolShape Bezier(double x1, double y1, double handleX1, double handleY1, double handleX2, double handleY2, double x2,
                    double y2) {
    // Each end is given as a point with the handles in between, across before down, so that an
    // even index is a position across, as IsSymbolAcross expects.
    return {TSymbolDirective::Bezier,
            {Across(x1), Down(y1), Across(handleX1), Down(handleY1), Across(handleX2), Down(handleY2), Across(x2), Down(y2)}};
}

TSymbolShape Triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                      TSymbolFill fill = TSymbolFill::Background) {
    return {TSymbolDirective::Triangle, {Across(x1), Down(y1), Across(x2), Down(y2), Across(x3), Down(y3)}, fill};
}

// Takes whole measures, not plain shares, because a circle's top mixes both sides of the area. For
// ART on an area 100 wide and 60 high, {0, 0.5, 0.1} gives round(30) - round(10) = 20; with the
// height round(20) = 20 the circle spans 20 to 40, centred on 30.
TSymbolShape Ellipse(TSymbolMeasure left, TSymbolMeasure top, TSymbolMeasure width, TSymbolMeasure height,
                     TSymbolFill fill = TSymbolFill::Background) {
    return {TSymbolDirective::Ellipse, {left, top, width, height}, fill};
}

// The angles are kept beside the four values, not among them, and the start may be the larger one,
// as in 270 to 90 for PAR.
TSymbolShape Pie(double x, double y, double width, double height, int start, int end,
                 TSymbolFill fill = TSymbolFill::Background) {
    return {TSymbolDirective::Pie, {Across(x), Down(y), Across(width), Down(height)}, fill, start, end};
}

// A wave along the bottom: the points k/8 across, low and high in turn, each inner one given
// twice, first with its handle a sixteenth of the width before it and then after it, as a
// continued curve needs them.
std::vector<TSymbolShape> AmphibiousWave() {
    // The shape without values comes first, so that the wave starts a curve of its own instead of
    // continuing one drawn before it.
    std::vector<TSymbolShape> wave{{TSymbolDirective::Beziers, {}}};
    const auto point = [&](int k, double handleShift) {
        const double x = k / 8.0, y = k % 2 == 0 ? 0.95 : 0.85;
        // The handle lies at its point's own height, which makes the curve level there; the two
        // handles of an inner point lie on one line, so the pieces meet without a corner.
        wave.push_back({TSymbolDirective::Beziers, {Across(x), Down(y), Across(x + handleShift), Down(y)}});
    };
    constexpr double Sixteenth = 1.0 / 16;
    // The ends are given once, having a neighbour on one side only. The first piece runs from 0 to
    // 1/8 with both handles at 1/16 across.
    point(0, Sixteenth);
    for (int k = 1; k < 8; ++k) {
        point(k, -Sixteenth);
        point(k, Sixteenth);
    }
    point(8, -Sixteenth);
    return wave;
}

using TNamedCode = std::pair<QString, TSymbolCode>;

std::vector<TNamedCode> MakeCodes() {
    constexpr TSymbolFill Colour = TSymbolFill::Colour;
    const auto sign = [](std::vector<TSymbolShape> shapes) { return TSymbolCode{false, std::move(shapes)}; };
    const auto framed = [](std::vector<TSymbolShape> shapes) { return TSymbolCode{true, std::move(shapes)}; };
    // The order of the entries matters only for a code listed twice, where the first one would be
    // found.
    return {
        {u"ADE"_qs, framed({Bezier(0, 1, 0, 0.6, 1, 0.6, 1, 1)})},
        {u"AIM"_qs, sign({Line(0.4, 0.15, 0.5, 0.3), Line(0.5, 0.3, 0.6, 0.15)})},
        {u"AIR"_qs, sign({Bezier(0.3, 0.9, 0.3, 0.75, 0.5, 0.75, 0.5, 0.9), Bezier(0.5, 0.9, 0.5, 0.75, 0.7, 0.75, 0.7, 0.9)})},
        {u"AMP"_qs, sign(AmphibiousWave())},
        {u"ANT"_qs, framed({Line(0, 1, 0.5, 0), Line(0.5, 0, 1, 1)})},
        {u"ARM"_qs, framed({Ellipse(Across(0.1), Down(0.15), Across(0.8), Down(0.7))})},
        // A circle a fifth of the width across, centred on the middle of the height.
        {u"ART"_qs, framed({Ellipse(Across(0.4), {0, 0.5, 0.1}, Across(0.2), Across(0.2), Colour)})},
        {u"CAV"_qs, framed({Line(0, 1, 1, 0)})},
        {u"ENG"_qs, framed({Line(0.2, 0.7, 0.2, 0.3), Line(0.5, 0.7, 0.5, 0.3), Line(0.8, 0.7, 0.8, 0.3),
                            Line(0.2, 0.3, 0.8, 0.3)})},
        {u"HQ1"_qs, framed({Line(0, 0.2, 1, 0.2)})},
        {u"HQ2"_qs, framed({Line(0.1, 0.2, 0.1, 0.8), Line(0.1, 0.5, 0.4, 0.5), Line(0.4, 0.2, 0.4, 0.8),
                            Ellipse(Across(0.6), Down(0.2), Across(0.3), Down(0.6)), Line(0.8, 0.7, 0.9, 0.8)})},
        {u"INF"_qs, framed({Line(0, 0, 1, 1), Line(0, 1, 1, 0)})},
        {u"MAR"_qs, framed({Line(0.5, 0.35, 0.5, 0.8), Ellipse(Across(0.475), {-0.05, 0.35, 0}, Across(0.05), Across(0.05)),
                            Line(0.4, 0.4, 0.6, 0.4), Bezier(0.35, 0.65, 0.4, 0.85, 0.6, 0.85, 0.65, 0.65)})},
        {u"MOT"_qs, sign({Line(0.5, 0, 0.5, 1)})},
        {u"MTN"_qs, sign({Triangle(0.4, 1, 0.5, 0.8, 0.6, 1, Colour)})},
        {u"PAR"_qs, sign({Triangle(0.35, 0.3, 0.5, 0.8, 0.65, 0.3), Pie(0.35, 0.15, 0.3, 0.3, 270, 90)})},
        {u"ROC"_qs, sign({Line(0.4, 0.3, 0.5, 0.15), Line(0.5, 0.15, 0.6, 0.3), Line(0.4, 0.4, 0.5, 0.25),
                          Line(0.5, 0.25, 0.6, 0.4)})},
        // Three wheels a tenth of the width across, standing on the bottom a twentieth above it.
        {u"WHE"_qs, sign({Ellipse(Across(0.25), {0, 1, 0.15}, Across(0.1), Across(0.1)),
                          Ellipse(Across(0.45), {0, 1, 0.15}, Across(0.1), Across(0.1)),
                          Ellipse(Across(0.65), {0, 1, 0.15}, Across(0.1), Across(0.1))})},
        {u"WIF"_qs, framed({Triangle(0.3, 0.4, 0.5, 0.5, 0.3, 0.6, Colour), Triangle(0.7, 0.4, 0.5, 0.5, 0.7, 0.6, Colour),
                            Pie(0.2, 0.4, 0.2, 0.2, 180, 0, Colour), Pie(0.6, 0.4, 0.2, 0.2, 0, 180, Colour)})},
        {u"WIR"_qs, framed({Triangle(0.1, 0.3, 0.5, 0.5, 0.1, 0.7, Colour), Triangle(0.9, 0.3, 0.5, 0.5, 0.9, 0.7, Colour)})},
    };
}

}  // namespace

// Sizes must be told apart because only positions add the area's left or top. Index 2 is the width
// of an ELLIPSE but the second point's position across for a LINE.
bool IsSymbolSize(TSymbolDirective directive, int index) {
    const bool boxed = directive == TSymbolDirective::Rectangle || directive == TSymbolDirective::Ellipse ||
                       directive == TSymbolDirective::Pie;
    return boxed && index >= 2;
}

// The table is built on the first call and not changed afterwards, so the reference returned stays
// valid between calls. Letter case counts: "inf" finds no entry and gets the frame alone.
const TSymbolCode& FindSymbolCode(QStringView code) {
    static const std::vector<TNamedCode> codes = MakeCodes();
    static const TSymbolCode frameOnly;
    const auto found = std::find_if(codes.begin(), codes.end(), [&](const TNamedCode& entry) { return entry.first == code; });
    return found == codes.end() ? frameOnly : found->second;
}

QStringList SymbolCodes(const QString& keys) {
    QStringList codes;
    // Nothing is trimmed or skipped: "INFMO" gives "INF" and "MO", while a blank shifts all that
    // follows, "INF MOT" giving "INF", " MO" and "T". Empty keys give an empty list.
    for (qsizetype start = 0; start < keys.size(); start += 3) codes.append(keys.mid(start, 3));
    return codes;
}

}  // namespace tavomir
