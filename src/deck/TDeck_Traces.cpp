// The trace lines the deck keeps for the log window's tabs.
#include "deck/TDeck.h"

#include <QFileInfo>

#include <algorithm>

#include "deck/DeckFileLookup.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// The card number at the front of a TAG key: its first eight characters, all digits.
bool CardOfTagKey(const QString& key, int& card) {
    if (key.size() < 8) return false;
    for (int index = 0; index < 8; ++index)
        if (!key[index].isDigit()) return false;
    card = key.left(8).toInt();
    return true;
}

}  // namespace

// KEY "cards" (finds), rebuilt on each request so it shows the current counts.
QString TDeck::GetHtmlKeyListText() {
    QStringList lines;
    for (int index = 0; index < FOutputTables.HtmlKeys().Count(); ++index) {
        const TObjStrBool* key = FOutputTables.HtmlKeys().Object(index);
        const QString cards = key ? CompactRange(key->Cards) : QString();
        lines.append(FOutputTables.HtmlKeys().Key(index) + QStringLiteral(" \"") + cards + QStringLiteral("\" (") +
                             QString::number(key ? key->Count : 0) + u')');
    }
    return TraceLinesText(lines);
}

TTraceTexts TDeck::GetTraceTexts() {
    return {FTraces.GetCounterTraceText(), FTraces.GetIfTraceText(), FTraces.GetLabelRangeTraceText(),
            FTraces.GetColorTraceText(),   GetHtmlKeyListText(),     GetUsedFilesText()};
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
