// The deck's small named tables that validation fills and later steps look up: labels, used fonts,
// macros, RENDER ranges, and the backups of linked files that the data editors change.
#include "deck/TDeck.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

#include "platform/FileOperations.h"
#include "platform/TempFiles.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ListHelpers.h"

namespace tavomir {

namespace {

// entry -> item {"|" item} ; item -> '"' {char} '"' | {char other than "|"}
// The items of a RENDER entry: blanks stay part of an item, and a quoted item keeps its "|".
QStringList SplitRenderEntry(QStringView entry) {
    QStringList items;
    QString item;
    bool quoted = false;
    for (const QChar ch : entry) {
        if (ch == u'"') quoted = !quoted;
        if (ch == u'|' && !quoted) {
            items.append(item);
            item.clear();
        } else {
            item += ch;
        }
    }
    items.append(item);
    for (QString& each : items)
        if (each.size() >= 2 && each.front() == u'"' && each.back() == u'"') each = each.sliced(1, each.size() - 2);
    return items;
}

// The backup's name keeps the file's name for the reader of the folder and adds a digest of the
// full path, so that two linked files of the same name never share one backup.
QString BackupFileName(const QString& absolutePath) {
    const QFileInfo info(absolutePath);
    const QByteArray digest =
        QCryptographicHash::hash(absolutePath.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return info.completeBaseName() + u'_' + QString::fromLatin1(digest) + QStringLiteral(".bak");
}

}  // namespace

// Labels

void TDeck::CopyPresetLabels() {
    for (const TLabel& preset : Run().Settings.LabelPresets) AddLabel(preset.Name, preset.Value);
}

// Fonts

void TDeck::ClearUsedFonts() { FUsedFonts.clear(); }

void TDeck::AddUsedFont(const QString& name) { AppendWhenAbsent(FUsedFonts, name); }

// Macros

void TDeck::ClearMacros() { FMacros.clear(); }

void TDeck::AddMacro(const QString& name, const TScriptLine& head) { FMacros.push_back({name, head, {}}); }

void TDeck::AddMacroLine(const TScriptLine& line) {
    if (!FMacros.empty()) FMacros.back().Body.append(line);
}

int TDeck::FindMacro(const QString& line, const TCommentStyle& comments) const {
    if (comments.IsCommentLine(line)) return 0;
    const qsizetype equals = line.indexOf(u'=');
    const QString name = (equals < 0 ? line : line.left(equals)).trimmed();
    for (std::size_t index = 0; index < FMacros.size(); ++index)
        if (FMacros[index].Name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(index) + 1;
    return 0;
}

QString TDeck::GetMacroHead(int index) const {
    if (index < 0 || index >= static_cast<int>(FMacros.size())) return QString();
    QString head = FMacros[static_cast<std::size_t>(index)].Head.Text;
    if (const qsizetype comma = head.indexOf(u','); comma >= 0) head[comma] = u'=';
    return head;
}

// RENDER ranges

void TDeck::ClearRenderRanges() { FRenderRanges.clear(); }

int TDeck::AddRenderRange(const QString& name) {
    FRenderRanges.append(name + u'|' + QString::number(Cards().FirstCard) + u'|' + QString::number(Cards().LastCard) +
                        u'|' + Cards().RenderRange);
    return static_cast<int>(FRenderRanges.size() - 1);
}

QString TDeck::GetRenderName(int index) const {
    if (index < 0 || index >= FRenderRanges.size()) return QString();
    return SplitRenderEntry(FRenderRanges[index]).value(0);
}

TRenderCards TDeck::GetRenderCards(int index) const {
    if (index < 0 || index >= FRenderRanges.size()) return {};
    const QStringList items = SplitRenderEntry(FRenderRanges[index]);
    if (items.size() < 3) return {};
    return {ParseInteger(items[1]).value_or(0), ParseInteger(items[2]).value_or(0)};
}

QString TDeck::GetRenderRangeText(int index) const {
    if (index < 0 || index >= FRenderRanges.size()) return QString();
    return SplitRenderEntry(FRenderRanges[index]).value(3);
}

QString TDeck::GetRenderCaption(int index) const {
    const TRenderCards cards = GetRenderCards(index);
    QString caption = GetRenderName(index) + QStringLiteral(" (%1, %2)").arg(cards.First).arg(cards.Last);
    if (const QString range = GetRenderRangeText(index); !range.isEmpty()) caption += u' ' + range;
    return caption;
}

// Backups of linked files

TFileResult TDeck::BackupFile(const QString& fileName) {
    const QString original = QFileInfo(fileName).absoluteFilePath();
    const QString copy = TempFilePath(BackupFileName(original));
    TFileResult copied = CopyFileOverwriting(original, copy);
    if (!copied) return copied;
    FBackups.push_back(TFileBackup{original, copy});
    return copied;
}

bool TDeck::HasBackup(const QString& original) const {
    return std::any_of(FBackups.begin(), FBackups.end(),
                       [&original](const TFileBackup& backup) { return backup.Original == original; });
}

void TDeck::BackupEditedLinkFiles() {
    const auto backUp = [this](const std::vector<ILinkEditor*>& editors) {
        for (const ILinkEditor* editor : editors) {
            const QString original = QFileInfo(editor->EditedFileName()).absoluteFilePath();
            if (!HasBackup(original)) static_cast<void>(BackupFile(original));
        }
    };
    backUp(FLinkEditors);
    // ADO data editors are opened only for decks linked through ADO.
    backUp(FAdoEditors);
}

TFileResult TDeck::RestoreBackups() {
    TFileResult restored;
    for (const TFileBackup& backup : FBackups) {
        if (!QFile::exists(backup.Copy)) continue;
        TFileResult copied = CopyFileOverwriting(backup.Copy, backup.Original);
        if (!copied && restored) restored = std::move(copied);
    }
    DeleteBackups();
    return restored;
}

void TDeck::DeleteBackups() {
    for (const TFileBackup& backup : FBackups)
        if (QFile::exists(backup.Copy)) QFile::remove(backup.Copy);
    FBackups.clear();
}

}  // namespace tavomir
