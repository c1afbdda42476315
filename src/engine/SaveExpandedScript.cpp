// SaveExpandedScript and KeepValidatedLines, and the writing of script lines they share with the
// intermediate dumps.
#include "engine/SaveExpandedScript.h"

#include <QFileInfo>

#include "deck/TDeck.h"
#include "platform/TempFiles.h"

namespace tavomir {

TFileResult WriteScriptLines(const QString& fileName, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += line.toUtf8() + '\n';
    return WriteFileReplacing(fileName, bytes);
}

TFileResult SaveExpandedScript(TDeck& deck) {
    if (deck.Flow().Threads == 1) {
        deck.SetThreadScriptFile(QString());
        return {};
    }
    const QString fileName = TempFilePath(QFileInfo(deck.Document().FileName).fileName());
    TFileResult written = WriteScriptLines(fileName, deck.ScriptLines);
    deck.SetThreadScriptFile(written ? fileName : QString());
    return written;
}

void KeepValidatedLines(TDeck& deck) {
    if (deck.PreviousScript != deck.ScriptLines) deck.PreviousScript = deck.ScriptLines;
}

}  // namespace tavomir
