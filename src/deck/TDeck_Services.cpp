// TDeck's smaller services to validation, linking and the build: the clears of their resets,
// the lists they fill as they go, and the file of precomputed HTML measures.
#include "deck/TDeck.h"

#include <QFileInfo>

#include "vocabulary/NumberTexts.h"

namespace tavomir {

void TDeck::ClearHtmlImages() { HtmlImages().Clear(); }

// RANGESUB starts every range from its first card again.
void TDeck::ClearRangeSubCounters() { Run().RangeCursors.clear(); }

void TDeck::ClearWarnings() {
    FWarningLines.Clear();
    FFlow.HasWarnings = false;
}

QString TDeck::PrecomputedFileName() const {
    const QString& scriptFile = Document().FileName;
    if (scriptFile.isEmpty()) return QString();
    const QString suffix = QFileInfo(scriptFile).suffix();
    if (suffix.isEmpty()) return scriptFile + QStringLiteral(".precomp");
    return scriptFile.left(scriptFile.size() - suffix.size()) + QStringLiteral("precomp");
}

// Three lines an entry: the key, then the two measures. An empty list leaves a former file alone;
// the file is replaced whole so that an interrupted write cannot lose the former pairs.
TFileResult TDeck::SavePrecomputed() const {
    const QString fileName = PrecomputedFileName();
    if (fileName.isEmpty())
        return TFileResult::Failed(QStringLiteral("No precomputed file for a script without a name"));
    if (FHtmlPrecomputed.IsEmpty())
        return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("nothing to write")));
    QString text;
    for (int index = 0; index < FHtmlPrecomputed.Count(); ++index) {
        const TObjFloatDuo* pair = FHtmlPrecomputed.Object(index);
        text += FHtmlPrecomputed.Key(index) + QStringLiteral("\r\n");
        text += FloatToPointStr(pair ? pair->First : 0.0) + QStringLiteral("\r\n");
        text += FloatToPointStr(pair ? pair->Second : 0.0) + QStringLiteral("\r\n");
    }
    return WriteFileReplacing(fileName, text.toUtf8());
}

}  // namespace tavomir
