// The trace lines the deck keeps for the log window's tabs.
#include "deck/TDeck.h"

#include <QFileInfo>

#include <algorithm>

#include "deck/DeckFileLookup.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/ColorTexts.h"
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

// Each line ended by a line break, so the log window can append texts of several runs.
QString LinesText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) text += line + u'\n';
    return text;
}

// The card number at the front of a TAG key: its first eight characters, all digits.
bool CardOfTagKey(const QString& key, int& card) {
    if (key.size() < 8) return false;
    for (int index = 0; index < 8; ++index)
        if (!key[index].isDigit()) return false;
    card = key.left(8).toInt();
    return true;
}

}  // namespace

// "card) condition ==> left op right ==> TRUE", so that the log window can keep one card's lines.
void TDeck::AddIfTrace(const QString& condition, const QString& left, bool result, int card, int operatorCode,
                       const QString& right) {
    FTraceIf.append(QString::number(card) + QStringLiteral(") ") + StripGroupMarkers(condition) +
                   QStringLiteral(" ==> ") + StripGroupMarkers(left) + OperatorText(operatorCode) + u' ' +
                   StripGroupMarkers(right) + QStringLiteral(" ==> ") +
                   (result ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
}


void TDeck::ClearTraces() {
    FTraceCounters.clear();
    FTraceIf.clear();
    FTraceLabelRange.Clear();
    FTraceColors.clear();
    FTraceHtmlKeys.clear();
}

// "card) expression ==> value", the form the log window filters by card.
void TDeck::AddCounterTrace(const QString& expression, int value, int card) {
    FTraceCounters.append(QString::number(card) + QStringLiteral(") ") + expression + QStringLiteral(" ==> ") +
                         QString::number(value));
}

void TDeck::AddCounterTrace(const QString& expression, double value, int card) {
    FTraceCounters.append(QString::number(card) + QStringLiteral(") ") + expression + QStringLiteral(" ==> ") +
                         FloatToPointText(value));
}

QString TDeck::GetCounterTraceText() const { return LinesText(FTraceCounters); }
QString TDeck::GetIfTraceText() const { return LinesText(FTraceIf); }

// The list is sorted and ignores a line it holds already, so a call repeated on every card
// leaves one line.
void TDeck::AddLabelRangeTrace(const QString& text) { FTraceLabelRange.Add(StripGroupMarkers(text)); }

QString TDeck::GetLabelRangeTraceText() const {
    QString text;
    for (int index = 0; index < FTraceLabelRange.Count(); ++index) text += FTraceLabelRange.Key(index) + u'\n';
    return text;
}

void TDeck::AddColorTrace(const QString& text) { FTraceColors.append(text); }
// Tracing must not move the last colour that the "L" and "I" digits of the next line read.
void TDeck::TraceColorVariables(int card) {
    const QString lastColor = FColors.LastColor;
    QStringList lines;
    for (const QChar letter : {u'Z', u'Y', u'X', u'W', u'V'}) {
        const QString name = u'#' + QString(6, letter);
        lines.append(QString::number(card) + QStringLiteral(") ") + name + QStringLiteral(" = ") +
                     ColorToHex(ParseColor(name)));
    }
    FColors.LastColor = lastColor;
    FTraceColors.append(lines.join(u'\n'));
}

QString TDeck::GetColorTraceText() const { return LinesText(FTraceColors); }

// KEY "cards" (finds), rebuilt on each request so it shows the current counts.
QString TDeck::GetHtmlKeyListText() {
    FTraceHtmlKeys.clear();
    for (int index = 0; index < FOutputTables.HtmlKeys().Count(); ++index) {
        const TObjStrBool* key = FOutputTables.HtmlKeys().Object(index);
        const QString cards = key ? CompactRange(key->Cards) : QString();
        FTraceHtmlKeys.append(FOutputTables.HtmlKeys().Key(index) + QStringLiteral(" \"") + cards + QStringLiteral("\" (") +
                             QString::number(key ? key->Count : 0) + u')');
    }
    return LinesText(FTraceHtmlKeys);
}

TTraceTexts TDeck::GetTraceTexts() {
    return {GetCounterTraceText(), GetIfTraceText(),      GetLabelRangeTraceText(),
            GetColorTraceText(),   GetHtmlKeyListText(), GetUsedFilesText()};
}

void TDeck::ShowTracesInLog() {
    if (FWindows && FWindows->HasWindow(TDeckWindow::Log)) FWindows->ShowTraces(GetTraceTexts());
}

QString TDeck::GetUsedFilesText() const {
    QString text;
    for (int index = 0; index < FUsedFiles.Count(); ++index) {
        QString fileName = FUsedFiles.Key(index);
        if (QFileInfo(fileName).fileName() == fileName)
            fileName = QFileInfo(ResolveDeckPath(*this, fileName)).absoluteFilePath();
        text += fileName;
        const TObjStringInt* use = FUsedFiles.Object(index);
        if (use && !use->Text.isEmpty())
            text += QStringLiteral(" (") + use->Text + QStringLiteral(" - Line ") + QString::number(use->Value) + u')';
        text += u'\n';
    }
    return text;
}

// "TAG (value) card" per TAG entry, numbers padded so that the panel sorts them as text; one
// "CARD k" line per card when the script has no TAG.
QString TDeck::GetTagListText() const {
    QString text;
    if (FTagValues.IsEmpty()) {
        for (int card = 1; card <= Cards().CardCount; ++card) text += QStringLiteral("CARD ") + QString::number(card) + u'\n';
        return text;
    }
    int cardDigits = 1;
    int valueDigits = 1;
    int card = 0;
    for (int index = 0; index < FTagValues.Count(); ++index) {
        if (!CardOfTagKey(FTagValues.Key(index), card)) continue;
        cardDigits = std::max(cardDigits, static_cast<int>(QString::number(card).size()));
        const TObjFloat* value = FTagValues.Object(index);
        valueDigits = std::max(valueDigits, DigitCountOfIntPart(value ? value->Value : 0.0));
    }
    for (int index = 0; index < FTagValues.Count(); ++index) {
        if (!CardOfTagKey(FTagValues.Key(index), card)) continue;
        const TObjFloat* value = FTagValues.Object(index);
        const double number = value ? value->Value : 0.0;
        text += FTagValues.Key(index).mid(8);
        text += number != 0.0 ? QStringLiteral(" (") + PadNumberWithDecimals(valueDigits, number) + QStringLiteral(") ")
                              : QStringLiteral(" ");
        text += QString::number(card).rightJustified(cardDigits, u'0') + u'\n';
    }
    return text;
}

}  // namespace tavomir
