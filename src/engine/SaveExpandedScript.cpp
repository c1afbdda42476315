// SaveExpandedScript and KeepValidatedLines, and the writing of script lines they share with the
// intermediate dumps.
#include "engine/SaveExpandedScript.h"

#include <QFileInfo>
#include <QSaveFile>

#include "deck/TDeck.h"
#include "platform/TempFiles.h"

namespace tavomir {

bool WriteScriptLines(const QString& fileName, const QStringList& lines) {
    QSaveFile file(fileName);
    bool written = file.open(QIODevice::WriteOnly);
    for (const QString& line : lines)
        if (written) written = file.write(line.toUtf8() + '\n') >= 0;
    return written && file.commit();
}

void SaveExpandedScript(TDeck& deck) {
    if (deck.Flow().Threads == 1) {
        deck.SetThreadScriptFile(QString());
        return;
    }
    const QString fileName = TempFilePath(QFileInfo(deck.Document().FileName).fileName());
    deck.SetThreadScriptFile(WriteScriptLines(fileName, deck.ScriptLines) ? fileName : QString());
}

void KeepValidatedLines(TDeck& deck) {
    if (deck.PreviousScript != deck.ScriptLines) deck.PreviousScript = deck.ScriptLines;
}

}  // namespace tavomir
