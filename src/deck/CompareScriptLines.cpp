// The comparison of two versions of a script: a longest common subsequence of their lines,
// walked back from the end.
#include "deck/CompareScriptLines.h"

#include <QStringBuilder>

#include <algorithm>
#include <vector>

namespace tavomir {

namespace {

QString Quoted(const QString& line) { return u'"' % line % u'"'; }

// A line of the comma-separated list of unchanged lines: quoted, with its quotes doubled, when it
// holds a comma, a blank or a quote.
QString ListItem(const QString& line) {
    const bool needsQuotes = std::any_of(line.begin(), line.end(), [](QChar c) { return c <= u' ' || c == u',' || c == u'"'; });
    if (!needsQuotes) return line;
    QString doubled = line;
    return Quoted(doubled.replace(u'"', QStringLiteral("\"\"")));
}

QString Modified(TComparisonForm form, const QString& oldLine, const QString& newLine, int number) {
    if (form == TComparisonForm::Machine) return QStringLiteral("MOD|%1|%2|%3").arg(oldLine, newLine).arg(number);
    return QStringLiteral("Line ") % QString::number(number) % QStringLiteral(" modified: ") % Quoted(oldLine) %
           QStringLiteral(" ==> ") % Quoted(newLine);
}

QString Inserted(TComparisonForm form, const QString& newLine, int number) {
    if (form == TComparisonForm::Machine) return QStringLiteral("ADD|%1|%2").arg(newLine).arg(number);
    return QStringLiteral("Line ") % Quoted(newLine) % QStringLiteral(" inserted (") % QString::number(number) % u')';
}

QString Removed(TComparisonForm form, const QString& oldLine, int number) {
    if (form == TComparisonForm::Machine) return QStringLiteral("REM|%1|%2").arg(oldLine).arg(number);
    return QStringLiteral("Line ") % Quoted(oldLine) % QStringLiteral(" removed (") % QString::number(number) % u')';
}

QStringList CaseFolded(const QStringList& lines, qsizetype count) {
    QStringList folded;
    folded.reserve(count);
    for (qsizetype index = 0; index < count; ++index) folded.append(lines[index].toCaseFolded());
    return folded;
}

// The lengths of the longest common subsequences of every pair of beginnings: cell (i, j) for the
// first i old and the first j new lines.
class TCommonLengths {
public:
    TCommonLengths(const QStringList& oldFolded, const QStringList& newFolded)
        : FColumns(newFolded.size() + 1), FCells(std::size_t(oldFolded.size() + 1) * std::size_t(FColumns), 0) {
        for (qsizetype i = 1; i <= oldFolded.size(); ++i)
            for (qsizetype j = 1; j <= newFolded.size(); ++j)
                Cell(i, j) = oldFolded[i - 1] == newFolded[j - 1] ? Cell(i - 1, j - 1) + 1
                                                                  : std::max(Cell(i - 1, j), Cell(i, j - 1));
    }
    std::int32_t At(qsizetype i, qsizetype j) const { return FCells[std::size_t(i * FColumns + j)]; }

private:
    std::int32_t& Cell(qsizetype i, qsizetype j) { return FCells[std::size_t(i * FColumns + j)]; }

    qsizetype FColumns;
    std::vector<std::int32_t> FCells;
};

// Lines equal at the very end of both scripts are the first the walk back would match, whatever
// comes before them: they need no cells of the table.
qsizetype CommonEndLength(const QStringList& oldLines, const QStringList& newLines) {
    qsizetype length = 0;
    const qsizetype shorter = std::min(oldLines.size(), newLines.size());
    while (length < shorter && oldLines[oldLines.size() - 1 - length].compare(newLines[newLines.size() - 1 - length],
                                                                              Qt::CaseInsensitive) == 0)
        ++length;
    return length;
}

}  // namespace

TResult<QStringList> CompareScriptLines(const QStringList& oldLines, const QStringList& newLines, TComparisonForm form,
                                        bool reportUnchanged) {
    const qsizetype commonEnd = CommonEndLength(oldLines, newLines);
    const qsizetype n = oldLines.size() - commonEnd;
    const qsizetype m = newLines.size() - commonEnd;
    if ((std::int64_t(n) + 1) * (std::int64_t(m) + 1) > MaxComparisonCells)
        return TResult<QStringList>::Failed(
            QStringLiteral("Unable to compare the scripts: %1 old and %2 new lines differ before their common end")
                .arg(n)
                .arg(m));
    const QStringList oldFolded = CaseFolded(oldLines, n);
    const QStringList newFolded = CaseFolded(newLines, m);
    const TCommonLengths lengths(oldFolded, newFolded);
    const bool sameLength = oldLines.size() == newLines.size();

    QStringList changes;
    QStringList unchanged = oldLines.mid(n);
    qsizetype i = n;
    qsizetype j = m;
    while (i >= 1 || j >= 1) {
        if (i >= 1 && j >= 1 && oldFolded[i - 1] == newFolded[j - 1]) {
            unchanged.prepend(oldLines[i - 1]);
            --i;
            --j;
        } else if (i >= 1 && j >= 1 && sameLength) {
            changes.append(Modified(form, oldLines[i - 1], newLines[j - 1], int(i)));
            --i;
            --j;
        } else if (i == 0 || (j >= 1 && lengths.At(i - 1, j) < lengths.At(i, j - 1))) {
            changes.append(Inserted(form, newLines[j - 1], int(j)));
            --j;
        } else {
            changes.append(Removed(form, oldLines[i - 1], int(i)));
            --i;
        }
    }
    if (reportUnchanged && !unchanged.isEmpty()) {
        QStringList items;
        items.reserve(unchanged.size());
        for (const QString& line : unchanged) items.append(ListItem(line));
        const QString lead = form == TComparisonForm::Machine ? QStringLiteral("UNC|") : QStringLiteral("Not changed: ");
        changes.prepend(lead + items.join(u','));
    }
    return changes;
}

}  // namespace tavomir
