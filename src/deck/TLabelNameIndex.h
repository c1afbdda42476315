// TLabelNameIndex: the deck's label names by text, so that finding a label takes the same time
// whether the script defines ten labels or a hundred thousand.
#pragma once

#include <QHash>
#include <QString>

#include "vocabulary/TLabel.h"

namespace tavomir {

// Finds a name as a scan of the list would: the first entry of the same length that equals it
// with letter case ignored; -1 when there is none.
//
// The owner of the list keeps the index in step: Add for every label appended, in order, and
// Clear when the list is emptied. Names never change once appended.
class TLabelNameIndex {
public:
    void Add(const QString& name, int index);
    void Clear() { FFolded.clear(); }
    int Find(const TLabelList& labels, const QString& name) const;

private:
    QHash<QString, int> FFolded;  // case-folded name -> first index
};

}  // namespace tavomir
