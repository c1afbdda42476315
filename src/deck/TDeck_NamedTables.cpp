// The deck's small named tables that validation fills and later steps look up: labels, linked
// field names, used fonts, macros, RENDER ranges, LINKMULTI fields, and the backups of linked
// files that the data editors change.
#include "deck/TDeck.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "platform/FileOperations.h"
#include "platform/TempFiles.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ListHelpers.h"
#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// Appends the text unless the list holds it already, letter case ignored.
void AppendWhenAbsent(QStringList& list, const QString& text) {
    if (!list.contains(text, Qt::CaseInsensitive)) list.append(text);
}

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

QString ListText(const QStringList& list) {
    QString text;
    for (const QString& line : list) text += line + QStringLiteral("\r\n");
    return text;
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

int TDeck::IndexOfNoCase(const QStringList& list, const QString& text) { return IndexIgnoringCase(list, text); }

// Labels

void TDeck::ClearLabels() {
    LabelNames.clear();
    LabelValues.clear();
}

void TDeck::CopyPresetLabels() {
    LabelNames.append(FRun.Settings.LabelPresetNames);
    LabelValues.append(FRun.Settings.LabelPresetValues);
}

void TDeck::SetLabel(const QString& name, const QString& value) {
    const int index = LabelIndex(name);
    if (index < 0) {
        LabelNames.append(BracketedLabelName(name));
        LabelValues.append(value);
    } else {
        LabelValues[index] = value;
    }
}

QString TDeck::BracketedLabelName(const QString& name) {
    QString bracketed = name;
    if (!bracketed.startsWith(u'[')) bracketed.prepend(u'[');
    if (!bracketed.endsWith(u']')) bracketed.append(u']');
    return bracketed;
}

// The label's index by its name, with or without brackets, ignoring letter case; -1 when absent.
int TDeck::LabelIndex(const QString& name) const {
    const int index = IndexOfNoCase(LabelNames, BracketedLabelName(name));
    return index < LabelValues.size() ? index : -1;
}

int TDeck::MaxContainedSequence(const QString& text) const {
    int largest = 0;
    for (const QString& value : LabelValues)
        if (value != text && !value.isEmpty() && text.contains(value))
            largest = std::max(largest, CountSequenceItems(value));
    return largest;
}

QString TDeck::MarkLabelValues(const QString& text) const {
    QString marked = text;
    for (const QString& value : LabelValues)
        if (value != text && !value.isEmpty()) marked.replace(value, GroupOpenMarker + value + GroupCloseMarker);
    return marked;
}

// Linked-data field names

void TDeck::ClearLinkFieldNames() { LinkFieldNames.clear(); }

void TDeck::AddLinkFieldName(const QString& name) { AppendWhenAbsent(LinkFieldNames, name); }

void TDeck::AddLinkFieldNames(const QString& text) {
    TStringListD items;
    items.SetCommaText(text);
    for (int index = 1; index < items.Count(); ++index) AddLinkFieldName(items[index]);
}

QString TDeck::GetLinkFieldNames() const {
    return LinkFieldNames.isEmpty() ? QStringLiteral("Field1,Field2,Field3") : LinkFieldNames.join(u',');
}

// Fonts

void TDeck::ClearUsedFonts() { UsedFonts.clear(); }

void TDeck::AddUsedFont(const QString& name) { AppendWhenAbsent(UsedFonts, name); }

// Macros

void TDeck::ClearMacros() {
    MacroNames.clear();
    MacroHeads.clear();
    MacroExtra.clear();
    MacroIndex.clear();
    MacroStarts.clear();
    MacroEnds.clear();
}

int TDeck::FindMacro(const QString& line) const {
    if (FRun.Comments.IsCommentLine(line)) return 0;
    const qsizetype equals = line.indexOf(u'=');
    const QString name = (equals < 0 ? line : line.left(equals)).trimmed();
    return IndexOfNoCase(MacroNames, name) + 1;
}

QString TDeck::GetMacroHead(int index) const {
    if (index < 0 || index >= static_cast<int>(MacroIndex.size())) return QString();
    const int headIndex = MacroIndex[static_cast<std::size_t>(index)];
    if (headIndex < 0 || headIndex >= MacroHeads.size()) return QString();
    QString head = MacroHeads[headIndex];
    if (const qsizetype comma = head.indexOf(u','); comma >= 0) head[comma] = u'=';
    return head;
}

// RENDER ranges

void TDeck::ClearRenderRanges() { RenderRanges.clear(); }

int TDeck::AddRenderRange(const QString& name) {
    RenderRanges.append(name + u'|' + QString::number(Cards().FirstCard) + u'|' + QString::number(Cards().LastCard) +
                        u'|' + Cards().RenderRange);
    return static_cast<int>(RenderRanges.size() - 1);
}

QString TDeck::GetRenderName(int index) const {
    if (index < 0 || index >= RenderRanges.size()) return QString();
    return SplitRenderEntry(RenderRanges[index]).value(0);
}

TRenderCards TDeck::GetRenderCards(int index) const {
    if (index < 0 || index >= RenderRanges.size()) return {};
    const QStringList items = SplitRenderEntry(RenderRanges[index]);
    if (items.size() < 3) return {};
    return {ParseInteger(items[1]).value_or(0), ParseInteger(items[2]).value_or(0)};
}

QString TDeck::GetRenderRangeText(int index) const {
    if (index < 0 || index >= RenderRanges.size()) return QString();
    return SplitRenderEntry(RenderRanges[index]).value(3);
}

QString TDeck::GetRenderCaption(int index) const {
    const TRenderCards cards = GetRenderCards(index);
    QString caption = GetRenderName(index) + QStringLiteral(" (%1, %2)").arg(cards.First).arg(cards.Last);
    if (const QString range = GetRenderRangeText(index); !range.isEmpty()) caption += u' ' + range;
    return caption;
}

// LINKMULTI fields

void TDeck::ClearLinkMultiFields() { LinkMultiFields.clear(); }

void TDeck::AddLinkMultiField(const QString& field) { AppendWhenAbsent(LinkMultiFields, field); }

int TDeck::GetLinkMultiFieldCount() const { return static_cast<int>(LinkMultiFields.size()); }

QString TDeck::GetLinkMultiField(int index) const { return LinkMultiFields.value(index); }

int TDeck::IndexOfLinkMultiField(const QString& field) const { return IndexOfNoCase(LinkMultiFields, field.toUpper()); }

QString TDeck::GetLinkMultiFieldsText() const { return ListText(LinkMultiFields); }

// Backups of linked files

TFileResult TDeck::BackupFile(const QString& fileName) {
    const QString original = QFileInfo(fileName).absoluteFilePath();
    const QString copy = TempFilePath(BackupFileName(original));
    TFileResult copied = CopyFileOverwriting(original, copy);
    if (!copied) return copied;
    BackupOriginals.append(original);
    BackupCopies.append(copy);
    return copied;
}

void TDeck::BackupEditedLinkFiles() {
    const auto backUp = [this](const std::vector<ILinkEditor*>& editors) {
        for (const ILinkEditor* editor : editors) {
            const QString original = QFileInfo(editor->EditedFileName()).absoluteFilePath();
            if (!BackupOriginals.contains(original)) BackupFile(original);
        }
    };
    backUp(LinkEditors);
    // ADO data editors are opened only for decks linked through ADO.
    backUp(AdoEditors);
}

void TDeck::RestoreBackups() {
    for (qsizetype index = 0; index < BackupOriginals.size() && index < BackupCopies.size(); ++index)
        if (QFile::exists(BackupCopies[index])) CopyFileOverwriting(BackupCopies[index], BackupOriginals[index]);
    DeleteBackups();
}

void TDeck::DeleteBackups() {
    for (const QString& copy : BackupCopies)
        if (QFile::exists(copy)) QFile::remove(copy);
    BackupOriginals.clear();
    BackupCopies.clear();
}

}  // namespace tavomir
