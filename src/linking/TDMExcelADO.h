// TDMExcelADO: one table of a database read as linked rows. A ".conn" file's first line is an
// ODBC connection string; a workbook is read by the spreadsheet reader and given in the same
// form (the sheet as the table named after it with a final "$"). The rows carry no colours,
// fonts or formatting.
#pragma once

#include <QString>

#include "linking/TDMExcelOEX.h"

namespace tavomir {

class TDMExcelADO {
public:
    // The header row (field names made fit for labels) and one row per record, values joined by
    // tabs, each through the linked-value conversion with the line-break text, the code
    // characters and the restore switches of the rules. A table the source lacks gives no rows;
    // a source that cannot be opened or queried gives the reason.
    static TSheetRead ReadSheet(const QString& fileName, const QString& sheetName, const TSheetReadRules& rules);

    // The table name written for SQL: in square brackets, each "]" doubled.
    static QString QuotedTableName(const QString& tableName);
    // The table names of a source compare upper-cased, without surrounding quotes.
    static QString ComparableTableName(QString tableName);
};

}  // namespace tavomir
