// TDeck's tables that validation and the link pass fill and later stages read: the files the script
// uses and watches, FONTCHANGE and linked label values.
#include "deck/TDeck.h"

#include <QFileInfo>

#include "deck/FileDates.h"
#include "platform/FileResult.h"

namespace tavomir {

// Used files

void TDeck::ClearUsedFiles() {
    FUsedFiles.Clear();
    FUsedFileKeys.clear();
}

// The first directive and line that used a file stay. The names are compared without letter
// case, as the list does, through a set: a script may include thousands of files.
void TDeck::AddUsedFile(const QString& fileName, const QString& directive, int line) {
    FReadFiles.Add(fileName);
    const QString key = fileName.toCaseFolded();
    if (FUsedFileKeys.contains(key)) return;
    FUsedFileKeys.insert(key);
    FUsedFiles.Add(fileName, std::make_unique<TObjStringInt>(directive, line));
}

void TDeck::AddUsedFileOfLine(const QString& fileName, const QString& directive, int lineIndex) {
    AddUsedFile(fileName, directive, GetLineRef(lineIndex).toInt());
}

void TDeck::RemoveUsedFile(const QString& fileName) {
    const int index = FUsedFiles.IndexOf(fileName);
    if (index < 0) return;
    FUsedFiles.Delete(index);
    FUsedFileKeys.remove(fileName.toCaseFolded());
}

int TDeck::GetUsedFileCount() const { return FUsedFiles.Count(); }

QString TDeck::GetUsedFile(int index) const {
    return index >= 0 && index < FUsedFiles.Count() ? FUsedFiles.Key(index) : QString();
}

QString TDeck::GetUsedFileDirective(int index) const {
    if (index < 0 || index >= FUsedFiles.Count()) return {};
    const TObjStringInt* use = FUsedFiles.Object(index);
    return use ? use->Text : QString();
}

QString TDeck::OutputOverInputRefusal(const QString& outputName) const {
    QString input = FReadFiles.ReadAs(outputName);
    if (input.isEmpty() && !Document().FileName.isEmpty()) {
        const QString script = QFileInfo(Document().FileName).canonicalFilePath();
        if (!script.isEmpty() && script == QFileInfo(outputName).canonicalFilePath()) input = Document().FileName;
    }
    if (input.isEmpty()) return QString();
    return ReadFileRefusal(outputName, input);
}

// Watched files

void TDeck::ClearWatchedFiles() { FWatchedFiles.Clear(); }

// A file watched already gets the new time: the watch then compares with the latest validation.
void TDeck::AddWatchedFile(const QString& fileName) {
    FWatchedFiles.SetValueOf(fileName, FileModifiedDays(fileName).value_or(0.0));
}

// A file that has gone counts as unchanged: the watch would otherwise validate again every time
// it looks, while the next validation reports the missing file anyway.
bool TDeck::HaveWatchedFilesChanged() const {
    bool changed = false;
    for (int index = 0; index < FWatchedFiles.Count(); ++index) {
        const TObjDateTime* stored = FWatchedFiles.Object(index);
        const std::optional<double> modified = FileModifiedDays(FWatchedFiles.Key(index));
        if (stored && modified && *modified > stored->Value) changed = true;
    }
    return changed;
}

// Font changes

void TDeck::ClearFontAliases() { FFontAliases.clear(); }

int TDeck::FontAliasIndex(const QString& name) const {
    for (std::size_t index = 0; index < FFontAliases.size(); ++index)
        if (FFontAliases[index].From.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(index);
    return -1;
}

void TDeck::SetFontAlias(const QString& oldName, const QString& newName) {
    const int index = FontAliasIndex(oldName);
    if (index >= 0) FFontAliases[static_cast<std::size_t>(index)].To = newName;
    else FFontAliases.push_back(TFontAlias{oldName, newName});
}

QString TDeck::ResolveFontName(const QString& name) const {
    const int index = FontAliasIndex(name);
    return index >= 0 ? FFontAliases[static_cast<std::size_t>(index)].To : name;
}

// Labels

void TDeck::AppendLinkedValue(const QString& name, const QString& value) {
    LabelTable().AppendLinkedValue(name, value);
}

QString TDeck::GetLineRef(int index) const {
    if (index < 0 || index >= FScriptLines.size()) return QStringLiteral("0");
    return FScriptLines[index].Origin;
}

}  // namespace tavomir
