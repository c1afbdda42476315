// The bounds of what one linked file may hold, beside the bounds of its cards
// (TLinkedRows::MaxLinkedCards) and of a sheet (TDMExcelOEX::MaxSheetArea). Linked files come
// from other people: a row of a million columns or a field of 60 MB is no deck's data, and would
// hold a validation for minutes and gigabytes; such a file is refused with a message that names
// the row and the bound.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "platform/WorkbookFiles.h"

namespace tavomir {

struct LinkLimits {
    // Columns of one row: as many as a workbook's sheet may have.
    static constexpr qsizetype MaxColumns = TWorkbookLimits::MaxColumns;
    // Characters of one field (a CSV cell, the text between two separators, a workbook's cell).
    static constexpr qsizetype MaxFieldLength = TWorkbookLimits::MaxCellText;
};

// Why a row of so many columns, or its field of so many characters, is refused; empty within the
// bounds. Rows and columns count from 1.
QString LinkedColumnsProblem(qsizetype columns, qsizetype rowNumber);
QString LinkedFieldProblem(qsizetype length, qsizetype columnNumber, qsizetype rowNumber);

// The first row of separated fields past a bound, as the two above say it; empty when none is.
QString SeparatedRowsProblem(const QStringList& rows, QChar separator);

}  // namespace tavomir
