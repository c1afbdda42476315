// ResolvePercentExpr: a coordinate text with percentages of a reference length and expressions
// turned into a value in the deck's unit.
#include "deck/ResolvePercentExpr.h"

#include "deck/CardCoordinates.h"
#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// The letters of the counters and of the card and page values (TL TR TT TB IW IH PL PR PT PB TF
// TO) may stand in a percentage's operand, beside digits, "." and the marker characters.
bool IsOperandChar(QChar c, const QString& markers) {
    if (c.isDigit() || c == QLatin1Char('.')) return true;
    if (c >= QLatin1Char('A') && c <= QLatin1Char('J')) return true;
    if (QStringLiteral("LOPRTW").contains(c)) return true;
    return markers.contains(c);
}

// operand -> { operandChar | "{" ... "}" }   (read leftwards from the "%")
// The start of the operand of the "%" at percentPos: characters belong to it while they are
// operand characters or stand inside braces; the text's first character belongs when it is "{"
// or an operand character.
int OperandStart(const QString& text, int percentPos, const QString& markers) {
    int depth = 0;
    for (int pos = percentPos - 1; pos >= 0; --pos) {
        const QChar c = text[pos];
        bool belongs = false;
        if (pos == 0) {
            belongs = c == QLatin1Char('{') || IsOperandChar(c, markers);
        } else if (c == QLatin1Char('}')) {
            ++depth;
            belongs = true;
        } else if (c == QLatin1Char('{')) {
            belongs = depth > 0;
            if (depth > 0) --depth;
        } else {
            belongs = depth != 0 || IsOperandChar(c, markers);
        }
        if (!belongs) return pos + 1;
    }
    return 0;
}

}  // namespace

double ResolvePercentExpr(int unit, TCardState& state, const QString& text, double referenceLength, double zoom,
                          double originPercent) {
    const QString markers = state.Carried.Run.Markers.Text();
    const double originShare = originPercent / 100;
    bool shareApplied = false;
    QString rest = text.trimmed().toUpper();
    for (int percentPos = rest.indexOf(QLatin1Char('%')); percentPos >= 0;
         percentPos = rest.indexOf(QLatin1Char('%'))) {
        const int start = OperandStart(rest, percentPos, markers);
        const double share = EvaluateWithCounters(state, rest.mid(start, percentPos - start));
        double value = CmToUnit(unit, share * referenceLength / 100);
        if (originShare != 1 && !shareApplied) {
            value *= originShare;
            shareApplied = true;
        }
        if (zoom != 100) value = value * 100 / zoom;
        rest.replace(start, percentPos - start + 1, FloatToPointText(value));
    }
    double result = EvaluateWithCounters(state, rest);
    if (originShare != 1 && !shareApplied) result *= originShare;
    return result;
}

}  // namespace tavomir
