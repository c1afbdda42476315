// TLabelTable: the labels of a run in the order the script defined them, with their names indexed,
// as the card state carries them from line to line and card to card.
#pragma once

#include <QString>

#include "deck/TLabelNameIndex.h"
#include "vocabulary/TLabel.h"

namespace tavomir {

// Names are written in square brackets and found in any letter case; a name looked up without
// its brackets gets them. The first label of a name answers to it.
class TLabelTable {
public:
    const TLabelList& List() const { return FLabels; }
    int Count() const { return static_cast<int>(FLabels.size()); }
    const TLabel& operator[](int index) const { return FLabels[index]; }

    void Clear();
    // The first label whose name equals the bracketed one, letter case ignored; -1 when none does.
    int Find(const QString& bracketedName) const { return FIndex.Find(FLabels, bracketedName); }
    // The same for a name with or without its brackets.
    int IndexOf(const QString& name) const { return Find(Bracketed(name)); }
    bool Has(const QString& name) const { return IndexOf(name) >= 0; }
    QString ValueOf(const QString& name) const;

    // Appends a label, even when one of that name exists (then the first keeps answering to it).
    void Add(const QString& bracketedName, const QString& value);
    void SetValue(int index, const QString& value);
    // The label's value is these rows joined by "|" (in quotes or not): a card may read its row
    // by number.
    void SetRows(int index, TLabelRows rows);
    // Adds the item to the label's value after a "|", even to an empty value.
    void AppendItem(int index, const QString& item);
    // A new label of the name, or the existing one's new value.
    void Set(const QString& name, const QString& value);
    // Grows a label into a sequence: a new label takes the value, an empty one is replaced,
    // otherwise "|" and the value are appended.
    void AppendValue(const QString& name, const QString& value);
    // Appends to a linked label with "|" even after an empty value.
    void AppendLinkedValue(const QString& name, const QString& value);

    // Every label name in the text replaced by its value, letter case ignored.
    QString ReplaceNames(const QString& text) const;
    // The most items of a label value that the text holds (other than the text itself).
    int MaxContainedSequence(const QString& text) const;
    // Every label value in the text (other than the text itself) between the group markers.
    QString MarkValues(const QString& text) const;

    // The name in square brackets, each added only where missing.
    static QString Bracketed(const QString& name);

private:
    TLabelList FLabels;
    TLabelNameIndex FIndex;  // in step with FLabels: every change of a name goes through it
};

}  // namespace tavomir
