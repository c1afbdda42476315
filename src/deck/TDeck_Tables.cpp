// TDeck's tables that validation and the link pass fill and later stages read: the files the script
// uses and watches, FONTCHANGE, the LINK options, linked label values, and the TAG tables.
#include "deck/TDeck.h"

#include "deck/FileDates.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ListHelpers.h"
#include "vocabulary/NumberTexts.h"

namespace tavomir {

namespace {

constexpr int LinkColorKinds = 4;

QString ItemOrEmpty(const QStringList& list, int index) {
    return index >= 0 && index < list.size() ? list[index] : QString();
}

bool IsLinkColorKind(int kind) { return kind >= 0 && kind < LinkColorKinds; }

QString TagValueKey(int card, const QString& tag) { return ZeroPadInt8(card) + tag.toUpper(); }

}  // namespace

// Used files

void TDeck::ClearUsedFiles() {
    FUsedFiles.Clear();
    FUsedFileKeys.clear();
}

// The first directive and line that used a file stay. The names are compared without letter
// case, as the list does, through a set: a script may include thousands of files.
void TDeck::AddUsedFile(const QString& fileName, const QString& directive, int line) {
    const QString key = fileName.toCaseFolded();
    if (FUsedFileKeys.contains(key)) return;
    FUsedFileKeys.insert(key);
    FUsedFiles.Add(fileName, std::make_unique<TObjStringInt>(directive, line));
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

// Watched files

void TDeck::ClearWatchedFiles() { FWatchedFiles.Clear(); }

void TDeck::AddWatchedFile(const QString& fileName) {
    FWatchedFiles.Add(fileName, std::make_unique<TObjDateTime>(FileModifiedDays(fileName).value_or(0.0)));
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

// Link options

void TDeck::ClearLinkFilters() { FLinkFilters.clear(); }

void TDeck::AddLinkFilter(const QString& text) {
    if (text.toUpper() == u"CLEAR") FLinkFilters.clear();
    else if (IndexIgnoringCase(FLinkFilters, text) < 0) FLinkFilters.append(text);
}

void TDeck::AddLinkMulDisField(const QString& field) { FLinkMulDisFields.append(field); }
void TDeck::ClearLinkMulDisFields() { FLinkMulDisFields.clear(); }
int TDeck::GetLinkMulDisFieldCount() const { return int(FLinkMulDisFields.size()); }
QString TDeck::GetLinkMulDisField(int index) const { return ItemOrEmpty(FLinkMulDisFields, index); }

void TDeck::AddLinkExecField(const QString& field) { FLinkExecFields.append(field); }
void TDeck::ClearLinkExecFields() { FLinkExecFields.clear(); }
int TDeck::GetLinkExecFieldCount() const { return int(FLinkExecFields.size()); }
QString TDeck::GetLinkExecField(int index) const { return ItemOrEmpty(FLinkExecFields, index); }

void TDeck::AddLinkColor(const QString& label, const QString& column, int kind) {
    if (!IsLinkColorKind(kind)) return;
    FLinkColorLists[std::size_t(kind)].append((label + u',' + column).toUpper());
}

void TDeck::ClearLinkColors() {
    for (QStringList& list : FLinkColorLists) list.clear();
}

int TDeck::FindLinkColor(const QString& column, int kind) const {
    if (!IsLinkColorKind(kind)) return -1;
    const QStringList& list = FLinkColorLists[std::size_t(kind)];
    for (int index = int(list.size()) - 1; index >= 0; --index) {
        const QStringList items = list[index].split(u',');
        if (items.size() > 1 && items[1].toUpper() == column) return index;
    }
    return -1;
}

QString TDeck::GetLinkColorLabel(int index, int kind) const {
    if (!IsLinkColorKind(kind)) return {};
    const QString entry = ItemOrEmpty(FLinkColorLists[std::size_t(kind)], index);
    const qsizetype comma = entry.indexOf(u',');
    return comma < 0 ? QString() : entry.left(comma);
}

// Labels

void TDeck::AppendLinkedValue(const QString& name, const QString& value) {
    const int index = LabelIndex(name);
    if (index >= 0) {
        AppendLabelItem(index, value);
        return;
    }
    AppendLabelValue(name, value);
}

bool TDeck::HasLabel(const QString& name) const { return LabelIndex(name) >= 0; }

QString TDeck::GetLabelValue(const QString& name) const {
    const int index = LabelIndex(name);
    return index < 0 ? QString() : FLabels[index].Value;
}

QString TDeck::ReplaceLabelNames(const QString& text) const {
    QString replaced = text;
    for (const TLabel& label : FLabels)
        if (!label.Name.isEmpty()) replaced.replace(label.Name, label.Value, Qt::CaseInsensitive);
    return replaced;
}

QString TDeck::GetLineRef(int index) const {
    if (index < 0 || index >= FScriptLines.size()) return QStringLiteral("0");
    return FScriptLines[index].Origin;
}

// TAG tables

void TDeck::ClearTags() {
    FTagValues.Clear();
    FTagNames.Clear();
    FTagRules.Clear();
    FTagFilters.Clear();
}

void TDeck::SetTagValue(int card, const QString& tag, double value) {
    FTagNames.Add(tag.toUpper());
    FTagValues.SetValueOf(TagValueKey(card, tag), value);
}

double TDeck::GetTagValue(int card, const QString& tag) const {
    const TObjFloat* stored = FTagValues.ObjectOf(TagValueKey(card, tag));
    return stored ? stored->Value : 0.0;
}

int TDeck::GetTagNameCount() const { return FTagNames.Count(); }

QString TDeck::GetTagName(int index) const {
    return index >= 0 && index < FTagNames.Count() ? FTagNames.Key(index) : QString();
}

void TDeck::AddTagsRule(const QString& tag, const QString& schema, const QString& schemaName) {
    FTagRules.Add(tag.toUpper(), std::make_unique<TObjStringDuo>(schema, schemaName));
}

int TDeck::GetTagsRuleCount() const { return FTagRules.Count(); }

QString TDeck::GetTagsRule(int index, int part) const {
    if (index < 0 || index >= FTagRules.Count()) return {};
    const TObjStringDuo* rule = FTagRules.Object(index);
    switch (part) {
        case 1: return FTagRules.Key(index);
        case 2: return rule ? rule->First : QString();
        case 3: return rule ? rule->Second : QString();
        default: return {};
    }
}

void TDeck::AddTagFilter(const QString& tag, const QString& valueText, const QString& cardText) {
    const std::optional<int> card = ParseInteger(cardText);
    const std::optional<double> value = ParsePointFloat(valueText);
    if (!card || !value) return;
    FTagFilters.Add(tag.toUpper(), std::make_unique<TObjIntFloat>(*card, *value));
}

}  // namespace tavomir
