// SaveExpandedScript and DecideLightBuild, and the writing of script lines they share with the
// intermediate dumps.
#include "engine/SaveExpandedScript.h"

#include <QFileInfo>

#include <utility>

#include "deck/LightBuild.h"
#include "deck/TDeck.h"
#include "engine/LinkedRowLines.h"
#include "platform/TempFiles.h"

namespace tavomir {

namespace {

QByteArray ScriptBytes(const TScriptLines& lines) {
    QByteArray bytes;
    for (const TScriptLine& line : lines) bytes += line.Text.toUtf8() + '\n';
    return bytes;
}

}  // namespace

TFileResult WriteScriptLines(const QString& fileName, const TScriptLines& lines) {
    return WriteFileReplacing(fileName, ScriptBytes(lines));
}

TFileResult SaveExpandedScript(TDeck& deck) {
    // A child copy builds its own range itself and never starts children of its own.
    if (deck.Flow().Threads == 1 || deck.Run().Settings.IsChildCopy) {
        deck.Document().ThreadScriptFile = QString();
        return {};
    }
    const QString fileName = TempFilePath(QFileInfo(deck.Document().FileName).fileName());
    // A line drawn on a group of frames holds the first frame's coordinates where it named the
    // group: the children's validation makes the group of the reference again.
    TScriptLines lines = LinesWithJoinedRows(deck);
    for (TScriptLine& line : lines) line.Text = deck.FrameReferenceLog().WithReferencesWritten(line.Text);
    // Read by the children of this run only, from the run's private folder.
    TFileResult written = WriteWorkFile(fileName, ScriptBytes(lines));
    deck.Document().ThreadScriptFile = written ? fileName : QString();
    return written;
}

void DecideLightBuild(TDeck& deck) {
    QStringList texts = ScriptLineTexts(LinesWithJoinedRows(deck));
    // Without cards in the store there is nothing a light build could lay out again.
    deck.Flow().LightBuild = IsLightBuildPossible(deck.PreviousScript(), texts) && !IsCardStoreEmpty(deck);
    if (deck.PreviousScript() != texts) deck.SetPreviousScript(std::move(texts));
}

}  // namespace tavomir
