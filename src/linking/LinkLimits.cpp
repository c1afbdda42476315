// The bounds of what one linked file may hold, and the messages that refuse a file past them.
#include "linking/LinkLimits.h"

namespace tavomir {

namespace {

// Checks rows for too many columns or too long fields and stops at the first breach. The row walk
// finds each field by its separators and measures it without copying the text, then leaves the
// wording of a refusal to the two measuring functions. An empty string means within bounds
// throughout, and a value exactly at a bound passes.
QString SeparatedRowProblem(QStringView row, QChar separator, qsizetype rowNumber) {
    qsizetype columnNumber = 0;
    qsizetype start = 0;
    // The "<=" gives one more turn at the row's end: "a,b," starts fields at 0, 2 and 4, the last
    // one empty. An empty row counts as one field.
    while (start <= row.size()) {
        qsizetype end = row.indexOf(separator, start);
        if (end < 0) end = row.size();
        ++columnNumber;
        if (columnNumber > LinkLimits::MaxColumns) return LinkedColumnsProblem(columnNumber, rowNumber);
        if (const QString problem = LinkedFieldProblem(end - start, columnNumber, rowNumber); !problem.isEmpty())
            return problem;
        start = end + 1;
    }
    return QString();
}

}  // namespace

QString LinkedColumnsProblem(qsizetype columns, qsizetype rowNumber) {
    if (columns <= LinkLimits::MaxColumns) return QString();
    return QStringLiteral("row %1 has more than %2 columns").arg(rowNumber).arg(LinkLimits::MaxColumns);
}

QString LinkedFieldProblem(qsizetype length, qsizetype columnNumber, qsizetype rowNumber) {
    if (length <= LinkLimits::MaxFieldLength) return QString();
    return QStringLiteral("field %1 of row %2 is longer than %3 characters")
        .arg(columnNumber)
        .arg(rowNumber)
        .arg(LinkLimits::MaxFieldLength);
}

QString SeparatedRowsProblem(const QStringList& rows, QChar separator) {
    for (qsizetype index = 0; index < rows.size(); ++index)
        if (QString problem = SeparatedRowProblem(rows[index], separator, index + 1); !problem.isEmpty())
            return problem;
    return QString();
}

}  // namespace tavomir
