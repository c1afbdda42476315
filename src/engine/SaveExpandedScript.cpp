// SaveExpandedScript and KeepValidatedLines.
#include "engine/SaveExpandedScript.h"

#include <QFileInfo>
#include <QSaveFile>

#include "deck/TDeck.h"
#include "vocabulary/TempFiles.h"

namespace tavomir {

void SaveExpandedScript(TDeck& deck) {
    if (deck.Flow().Threads == 1) {
        deck.SetThreadScriptFile(QString());
        return;
    }
    const QString fileName = TempFilePath(QFileInfo(deck.Document().FileName).fileName());
    QSaveFile file(fileName);
    bool written = file.open(QIODevice::WriteOnly);
    for (const QString& line : deck.ScriptLines)
        if (written) written = file.write(line.toUtf8() + '\n') >= 0;
    written = written && file.commit();
    deck.SetThreadScriptFile(written ? fileName : QString());
}

void KeepValidatedLines(TDeck& deck) {
    if (deck.PreviousScript != deck.ScriptLines) deck.PreviousScript = deck.ScriptLines;
}

}  // namespace tavomir
