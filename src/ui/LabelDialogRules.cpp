// The label dialog's texts: SEQUENCE blocks, the value as a list, and the search for a name.
#include "ui/LabelDialogRules.h"

#include <algorithm>

#include "ui/EditorSearch.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

const QString LineEnd = QStringLiteral("\r\n");
constexpr int LongestShownValue = 8192;

struct TSequenceColumn {
    QString Name;
    QStringList Items;
};

std::vector<TSequenceColumn> SequenceColumns(const std::vector<TNamedValue>& labels) {
    std::vector<TSequenceColumn> columns;
    for (const TNamedValue& label : labels)
        columns.push_back({StripOuterBrackets(label.Name), SplitSequence(label.Value).Items()});
    return columns;
}

QString SingleLabelSequence(const TSequenceColumn& column) {
    QString block = QStringLiteral("SEQUENCE=") + column.Name + LineEnd;
    for (const QString& item : column.Items) block += item + LineEnd;
    return block + QStringLiteral("ENDSEQUENCE") + LineEnd;
}

// The rows repeat the shorter labels' items from their start until the longest has run out.
QString SeveralLabelsSequence(const std::vector<TSequenceColumn>& columns) {
    // The first pass finds the padding width and the number of rows, which the second pass needs
    // before it can write its first line.
    qsizetype nameWidth = 0;
    qsizetype itemRows = 0;
    for (const TSequenceColumn& column : columns) {
        nameWidth = std::max(nameWidth, column.Name.size());
        itemRows = std::max(itemRows, column.Items.size());
    }
    QString block = QStringLiteral("SEQUENCE") + LineEnd;
    for (qsizetype row = 0; row < itemRows; ++row) {
        for (const TSequenceColumn& column : columns) {
            // A label without items writes no line, and skipping it also keeps the modulo below
            // from dividing by zero.
            if (column.Items.isEmpty()) continue;
            // With items 1, 2, 3 for "a" and x, y for "bb", the third row takes index 2 % 2 = 0
            // for "bb" and writes "a |3" and "bb|x".
            block += column.Name.leftJustified(nameWidth) + u'|' + column.Items.at(row % column.Items.size()) + LineEnd;
        }
        block += LineEnd;
    }
    return block + QStringLiteral("ENDSEQUENCE") + LineEnd;
}

}  // namespace

QString ComposeSequence(const std::vector<TNamedValue>& labels) {
    // The single-label form is chosen by count alone, even when that label has no items.
    if (labels.empty()) return {};
    const std::vector<TSequenceColumn> columns = SequenceColumns(labels);
    if (columns.size() == 1) return SingleLabelSequence(columns.front());
    return SeveralLabelsSequence(columns);
}

QString CaptionWithItemCount(const QString& caption, const QString& value) {
    QString base = caption;
    const qsizetype open = base.lastIndexOf(QStringLiteral(" ("));
    // Only an ending in brackets is cut: "Value (3)" with "x|y" becomes "Value (2)". The count is
    // separators plus one, so an empty value shows 1.
    if (open >= 0 && base.endsWith(u')')) base.truncate(open);
    return base + QStringLiteral(" (") + QString::number(value.count(u'|') + 1) + u')';
}

QString ShownLabelValue(const QString& value, bool asList) {
    // The list form is not cut, however long the value is.
    if (asList) return QString(value).replace(u'|', u'\n');
    if (value.size() <= LongestShownValue) return value;
    return value.left(LongestShownValue) + QStringLiteral("(...)");
}

std::optional<TTextSpan> FindNextOccurrence(const QStringList& lines, const QString& text, TTextPoint selectionStart) {
    if (text.isEmpty() || lines.isEmpty()) return std::nullopt;
    // Offsets refer to the lines joined by a single "\n", the same text that is searched below, so
    // a hit can be turned back into a line and column.
    const int from = TextOffsetOfPoint(lines, selectionStart) + 1;
    const TSearchHit hit = SearchTextForward(lines.join(u'\n'), text, from);
    if (hit.Start < 0) return std::nullopt;
    // The end lies the length of the searched text after the start, and may fall on a later line
    // when that text contains a line break.
    return TTextSpan{TextPointOfOffset(lines, hit.Start), TextPointOfOffset(lines, hit.Start + static_cast<int>(text.size()))};
}

}  // namespace tavomir
