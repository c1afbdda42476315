// The automatic VISUAL layout of a linked file's fields that the new-deck wizard writes: one
// cell of a near-square grid per field, drawn as a picture, a colour or a text by what the
// field's first value looks like.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

struct TLayoutGrid {
    int Columns = 1;
    int Rows = 1;
};

class TLinkedFileLayout {
public:
    // The card's width and height as typed; unreadable ones count as 6 and 9.
    TLinkedFileLayout(const QString& cardWidth, const QString& cardHeight, bool visibleGrid, bool useFrames);

    // The VISUAL block for the file's first sheet or text lines: line 1 names the fields, line 2
    // holds their sample values, both split at TAB.
    QStringList AddLinkedFileLayout(const QString& fileName, const QString& visualOptions) const;
    // The block for fields named and sampled already.
    QStringList LayoutLines(const QStringList& fieldNames, const QStringList& sampleValues, const QString& visualOptions) const;
    // Rows and columns for the fields: near square, the longer side along the card's longer side,
    // and never a single row or column for more than three fields.
    TLayoutGrid GridFor(int fieldCount) const;

private:
    QStringList FieldLines(const QString& field, const QString& sample, const QString& position) const;

    double FCardWidth = 6;
    double FCardHeight = 9;
    bool FVisibleGrid = false;
    bool FUseFrames = false;
};

}  // namespace tavomir
