// TLabelNameIndex: the deck's label names by text, so that finding a label takes the same time
// whether the script defines ten labels or a hundred thousand.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace tavomir {

// Finds a name as a scan of the list would: the first entry of the same length that equals it
// with letter case ignored; -1 when there is none.
//
// The index follows a list that grows by appending during a label step: Find first takes in the
// entries added since the last call, and starts over when the list was emptied, replaced or moved
// to a larger block (which appending does a logarithmic number of times).
class TLabelNameIndex {
public:
    int Find(const QStringList& names, const QString& name);

private:
    void Update(const QStringList& names);

    QHash<QString, int> FFolded;  // case-folded name -> first index
    qsizetype FIndexed = 0;
    const QString* FData = nullptr;
};

}  // namespace tavomir
