// TDeck's records that outlive a validation for the next build: the copy of the last validated
// script and the precomputed pairs read back from the script's ".precomp" file.
#include "deck/TDeck.h"

#include "deck/store/TDMData.h"
#include "platform/FileReads.h"
#include "platform/TextLines.h"

namespace tavomir {

void TDeck::ClearPreviousScript() { FPreviousScript.clear(); }

namespace {

// A measure as SavePrecomputed writes it ("." as decimal point); anything else counts 0.
double PrecomputedValue(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

}  // namespace

// The file holds three lines an entry: key, first and second measure.
void TDeck::LoadPrecomputed() {
    const QString fileName = PrecomputedFileName();
    if (fileName.isEmpty()) return;
    const std::optional<QByteArray> bytes = ReadWholeFile(fileName);
    if (!bytes) return;
    const QStringList lines = SplitScriptLines(QString::fromUtf8(*bytes));
    ClearPrecomputed();
    for (qsizetype first = 0; first + 2 < lines.size(); first += 3)
        FHtmlPrecomputed.Add(lines[first], std::make_unique<TObjFloatDuo>(PrecomputedValue(lines[first + 1]),
                                                                           PrecomputedValue(lines[first + 2])));
}

void TDeck::AddPrecomputed(const QString& html, double first, double second) {
    if (IndexOfPrecomputed(html) >= 0) return;
    FHtmlPrecomputed.Add(html, std::make_unique<TObjFloatDuo>(first, second));
}

std::optional<double> TDeck::GetHtmlLineValue(int lineIndex) { return HtmlLineValue(CardState(), lineIndex); }

bool IsCardStoreEmpty(const TDeck& deck) { return deck.CardStore().IsEmpty(); }

}  // namespace tavomir
