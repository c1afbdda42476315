// The trace lines the deck keeps for the log window's tabs.
#include "deck/TDeck.h"

#include <QFileInfo>

#include "deck/DeckFileLookup.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

// KEY "cards" (finds), rebuilt on each request so it shows the current counts.
QString TDeck::GetHtmlKeyListText() {
    QStringList lines;
    // A key without a stored object still gets its line, with no cards and a count of 0, as in:
    // KEY "" (0).
    for (int index = 0; index < OutputTables().HtmlKeys().Count(); ++index) {
        const TObjStrBool* key = OutputTables().HtmlKeys().Object(index);
        const QString cards = key ? CompactRange(key->Cards) : QString();
        lines.append(OutputTables().HtmlKeys().Key(index) + QStringLiteral(" \"") + cards + QStringLiteral("\" (") +
                             QString::number(key ? key->Count : 0) + u')');
    }
    return TraceLinesText(lines);
}

// The texts are matched by position, so their order here must follow that of TTraceTexts.
TTraceTexts TDeck::GetTraceTexts() {
    return {FTraces.GetCounterTraceText(), FTraces.GetIfTraceText(), FTraces.GetLabelRangeTraceText(),
            FTraces.GetColorTraceText(),   GetHtmlKeyListText(),     GetUsedFilesText()};
}

// The conditions come first so that the texts are built only when a log window is there to show
// them.
void TDeck::ShowTracesInLog() {
    if (FWindows && FWindows->ShowsTraces() && FWindows->HasWindow(TDeckWindow::Log))
        FWindows->ShowTraces(GetTraceTexts());
}

QString TDeck::GetUsedFilesText() const {
    QString text;
    for (int index = 0; index < FUsedFiles.Count(); ++index) {
        QString fileName = FUsedFiles.Key(index);
        // Only a bare name without a folder is looked up and made absolute; a name with a path is
        // listed as stored.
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

}  // namespace tavomir
