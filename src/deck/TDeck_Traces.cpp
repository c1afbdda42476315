// The trace lines the deck keeps for the log window's tabs.
#include "deck/TDeck.h"

#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// The written operator of a condition code; nothing for a code that is none of them.
QString OperatorText(int operatorCode) {
    static const char16_t* const operators[] = {u"=", u"<>", u">", u"<", u">=", u"<=", u"@", u"#"};
    if (operatorCode < 1 || operatorCode > 8) return QString();
    return QString::fromUtf16(operators[operatorCode - 1]);
}

}  // namespace

// "card) condition ==> left op right ==> TRUE", so that the log window can keep one card's lines.
void TDeck::AddIfTrace(const QString& condition, const QString& left, bool result, int card, int operatorCode,
                       const QString& right) {
    TraceIf.append(QString::number(card) + QStringLiteral(") ") + StripGroupMarkers(condition) +
                   QStringLiteral(" ==> ") + StripGroupMarkers(left) + u' ' + OperatorText(operatorCode) + u' ' +
                   StripGroupMarkers(right) + QStringLiteral(" ==> ") +
                   (result ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
}

}  // namespace tavomir
