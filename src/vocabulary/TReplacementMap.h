// TReplacementMap: texts to look for and what replaces them, in the order they were first set,
// found by their text so that a pass that sets one per label line stays linear in the lines.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace tavomir {

class TReplacementMap {
public:
    // A text set again keeps its place in the order and takes the new replacement.
    void Set(const QString& search, const QString& replacement);
    // Each text of the map replaced in the given one, in the map's order, letter case ignored
    // (ApplyReplacementLists).
    QString ApplyTo(const QString& text) const;

private:
    QStringList FSearches;
    QStringList FReplacements;
    QHash<QString, qsizetype> FPositions;  // search text -> its index in both lists
};

}  // namespace tavomir
