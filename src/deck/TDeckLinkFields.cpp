// The LINK option lists of a deck: filters kept once, LINKCOLOR entries by kind, the LINKMULTI
// text and the linked fields' names.
#include "deck/TDeckLinkFields.h"

#include "vocabulary/ListHelpers.h"

namespace tavomir {

namespace {

// Keeps what the LINK options say in separate string lists that fill and clear independently.
// Filters, multi fields and field names are tested for presence before they are appended. A colour
// is one upper-case text, label before column, in the list of its kind, so FindColor returns an
// index that GetColorLabel reads back with the same kind.
constexpr int LinkColorKinds = 4;

// Guards the indexing of FColorLists, so LinkColorKinds must not exceed the size of that array.
bool IsLinkColorKind(int kind) { return kind >= 0 && kind < LinkColorKinds; }

}  // namespace

void TDeckLinkFields::AddFilter(const QString& text) {
    if (text.toUpper() == u"CLEAR") FFilters.clear();
    else if (IndexIgnoringCase(FFilters, text) < 0) FFilters.append(text);
}

void TDeckLinkFields::AddColor(const QString& label, const QString& column, int kind) {
    if (!IsLinkColorKind(kind)) return;
    FColorLists[std::size_t(kind)].append((label + u',' + column).toUpper());
}

void TDeckLinkFields::ClearColors() {
    for (QStringList& list : FColorLists) list.clear();
}

int TDeckLinkFields::FindColor(const QString& column, int kind) const {
    if (!IsLinkColorKind(kind)) return -1;
    const QStringList& list = FColorLists[std::size_t(kind)];
    // AddColor appends without removing an earlier entry for the column, so the search runs
    // backwards to let the newest win.
    for (int index = int(list.size()) - 1; index >= 0; --index) {
        const QStringList items = list[index].split(u',');
        // The stored column is upper case, so a column passed as "title" finds nothing while
        // "TITLE" matches "RED,TITLE".
        if (items.size() > 1 && items[1].toUpper() == column) return index;
    }
    return -1;
}

QString TDeckLinkFields::GetColorLabel(int index, int kind) const {
    if (!IsLinkColorKind(kind)) return {};
    // An index out of range, such as the -1 of FindColor, gives an empty entry and so an empty
    // label.
    const QString entry = FColorLists[std::size_t(kind)].value(index);
    const qsizetype comma = entry.indexOf(u',');
    return comma < 0 ? QString() : entry.left(comma);
}

void TDeckLinkFields::AddMultiField(const QString& field) { AppendWhenAbsent(FMultiFields, field); }

int TDeckLinkFields::IndexOfMultiField(const QString& field) const {
    return IndexIgnoringCase(FMultiFields, field.toUpper());
}

QString TDeckLinkFields::GetMultiFieldsText() const {
    QString text;
    for (const QString& line : FMultiFields) text += line + QStringLiteral("\r\n");
    return text;
}

void TDeckLinkFields::AddFieldName(const QString& name) { AppendWhenAbsent(FFieldNames, name); }

void TDeckLinkFields::AddFieldNames(const QString& text) {
    TStringListD items;
    items.SetCommaText(text);
    // Item 0 is skipped, so "data.csv,Name,Price,name" adds Name and Price.
    for (int index = 1; index < items.Count(); ++index) AddFieldName(items[index]);
}

QString TDeckLinkFields::GetFieldNames() const {
    return FFieldNames.isEmpty() ? QStringLiteral("Field1,Field2,Field3") : FFieldNames.join(u',');
}

}  // namespace tavomir
