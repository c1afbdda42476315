// The labels a card state carries.
#include "deck/TLabelTable.h"

#include <algorithm>

#include "vocabulary/DelimitedLists.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

// The list and its index are emptied together: a name left in the index would make Find read a
// position that the empty list no longer has.
void TLabelTable::Clear() {
    FLabels.clear();
    FIndex.Clear();
}

QString TLabelTable::ValueOf(const QString& name) const {
    const int index = IndexOf(name);
    return index < 0 ? QString() : FLabels[index].Value;
}

void TLabelTable::Add(const QString& bracketedName, const QString& value) {
    // The index is told first, while the size of the list is still the position the new label is
    // about to take.
    FIndex.Add(bracketedName, static_cast<int>(FLabels.size()));
    FLabels.append({bracketedName, value});
}

// A new value is no longer the rows the label held.
void TLabelTable::SetValue(int index, const QString& value) {
    FLabels[index].Value = value;
    FLabels[index].Rows.reset();
}

// The value is left alone, and SetValue and AppendItem drop the rows, so rows have to be set after
// the value they belong to.
void TLabelTable::SetRows(int index, TLabelRows rows) { FLabels[index].Rows = std::move(rows); }

void TLabelTable::AppendItem(int index, const QString& item) {
    FLabels[index].Value += u'|' + item;
    FLabels[index].Rows.reset();
}

void TLabelTable::Set(const QString& name, const QString& value) {
    const int index = IndexOf(name);
    if (index < 0) Add(Bracketed(name), value);
    else SetValue(index, value);
}

void TLabelTable::AppendValue(const QString& name, const QString& value) {
    const int index = IndexOf(name);
    // A new label starts with the bare value, so the sequence has no leading "|": "a" and then "b"
    // give "a|b".
    if (index < 0) Add(Bracketed(name), value);
    else if (FLabels[index].Value.isEmpty()) SetValue(index, value);
    else AppendItem(index, value);
}

// This differs from AppendValue only for a label that exists with an empty value: appending "x"
// gives "|x" here and "x" there, so the empty first item keeps its place.
void TLabelTable::AppendLinkedValue(const QString& name, const QString& value) {
    const int index = IndexOf(name);
    if (index >= 0) AppendItem(index, value);
    else AppendValue(name, value);
}

QString TLabelTable::ReplaceNames(const QString& text) const {
    QString replaced = text;
    // Labels are applied in list order to the running text, so a value may bring in the name of a
    // later label and have it replaced too: with [A] = "[B]" defined before [B] = "x", "[A]" ends
    // as "x". An empty name is skipped because Qt would insert the value around every character.
    for (const TLabel& label : FLabels)
        if (!label.Name.isEmpty()) replaced.replace(label.Name, label.Value, Qt::CaseInsensitive);
    return replaced;
}

int TLabelTable::MaxContainedSequence(const QString& text) const {
    int largest = 0;
    // An empty value is skipped because every text contains it. The comparison heeds letter case,
    // unlike that of names, and 0 means that no value was found.
    for (const TLabel& label : FLabels)
        if (label.Value != text && !label.Value.isEmpty() && text.contains(label.Value))
            largest = std::max(largest, CountSequenceItems(label.Value));
    return largest;
}

QString TLabelTable::MarkValues(const QString& text) const {
    QString marked = text;
    // Each value is sought in the text as marked so far, so a value lying inside one marked
    // earlier gets its own markers within it.
    for (const TLabel& label : FLabels)
        if (label.Value != text && !label.Value.isEmpty())
            marked.replace(label.Value, GroupOpenMarker + label.Value + GroupCloseMarker);
    return marked;
}

// Each end is tested on its own: "name" and "[name" both become "[name]", and an empty name
// becomes "[]".
QString TLabelTable::Bracketed(const QString& name) {
    QString bracketed = name;
    if (!bracketed.startsWith(u'[')) bracketed.prepend(u'[');
    if (!bracketed.endsWith(u']')) bracketed.append(u']');
    return bracketed;
}

}  // namespace tavomir
