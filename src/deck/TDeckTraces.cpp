// The trace lines of a deck: how each trace line is written and how the tabs' texts are joined.
#include "deck/TDeckTraces.h"

#include "vocabulary/NumberTexts.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// A blank and the written operator of a condition code; nothing for a code that is none of
// them, so that the left and right values stay one blank apart.
QString OperatorText(int operatorCode) {
    static const char16_t* const operators[] = {u"=", u"<>", u">", u"<", u">=", u"<=", u"@", u"#"};
    if (operatorCode < 1 || operatorCode > 8) return QString();
    return u' ' + QString::fromUtf16(operators[operatorCode - 1]);
}

}  // namespace

QString TraceLinesText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + u'\n';
    return text;
}

// The card number leads, so that the log window can keep one card's lines.
QString TDeckTraces::LinesText(const std::vector<TTraceLine>& lines) {
    QString text;
    for (const TTraceLine& line : lines)
        text += QString::number(line.Card) + QStringLiteral(") ") + line.Subject + line.Outcome + u'\n';
    return text;
}

void TDeckTraces::AddIfTrace(const QString& condition, const QString& left, bool result, int card,
                             int operatorCode, const QString& right) {
    FTraceIf.push_back({card, StripGroupMarkers(condition),
                        QStringLiteral(" ==> ") + StripGroupMarkers(left) + OperatorText(operatorCode) + u' ' +
                            StripGroupMarkers(right) + QStringLiteral(" ==> ") +
                            (result ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))});
}

void TDeckTraces::ClearTraces() {
    FTraceCounters.clear();
    FTraceIf.clear();
    FSubjects.clear();
    FTraceLabelRange.Clear();
    FTraceColors.clear();
}

void TDeckTraces::AddCounterTrace(const QString& expression, int value, int card) {
    FTraceCounters.push_back({card, expression, QStringLiteral(" ==> ") + QString::number(value)});
}

void TDeckTraces::AddCounterTrace(const QString& expression, double value, int card) {
    FTraceCounters.push_back({card, expression, QStringLiteral(" ==> ") + FloatToPointText(value)});
}

QString TDeckTraces::GetCounterTraceText() const { return LinesText(FTraceCounters); }
QString TDeckTraces::GetIfTraceText() const { return LinesText(FTraceIf); }

// A call repeated on every card leaves one line.
void TDeckTraces::AddLabelRangeTrace(const QString& text) { FTraceLabelRange.Add(StripGroupMarkers(text)); }

QString TDeckTraces::GetLabelRangeTraceText() const {
    QString text;
    for (int index = 0; index < FTraceLabelRange.Count(); ++index) text += FTraceLabelRange.Key(index) + u'\n';
    return text;
}

void TDeckTraces::AddColorTrace(const QString& text) { FTraceColors.append(text); }

QString TDeckTraces::GetColorTraceText() const { return TraceLinesText(FTraceColors); }

void TDeckTraces::Append(const TDeckTraces& later) {
    AppendShared(FTraceCounters, later.FTraceCounters, FSubjects);
    AppendShared(FTraceIf, later.FTraceIf, FSubjects);
    for (int index = 0; index < later.FTraceLabelRange.Count(); ++index)
        FTraceLabelRange.Add(later.FTraceLabelRange.Key(index));
    FTraceColors += later.FTraceColors;
}

void TDeckTraces::AppendShared(std::vector<TTraceLine>& lines, const std::vector<TTraceLine>& later,
                               QSet<QString>& subjects) {
    for (const TTraceLine& line : later) lines.push_back({line.Card, *subjects.insert(line.Subject), line.Outcome});
}

}  // namespace tavomir
