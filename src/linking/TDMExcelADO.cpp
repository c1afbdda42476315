// TDMExcelADO: tables of ODBC data sources, and workbook sheets in the same form.
#include "linking/TDMExcelADO.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <limits>

#include "linking/LinkedValues.h"
#include "platform/FileReads.h"
#include "platform/FileResult.h"
#include "platform/WorkbookFiles.h"

namespace tavomir {

namespace {

QString RowOf(const QStringList& values) { return values.join(u'\t'); }

QString LinkedValue(const QString& text, const TSheetReadRules& rules) {
    return ConvertLinkedValue(text, rules.LineBreakText, rules.CodeChars, rules.RestoreGreater, rules.RestoreLess);
}

// The sheet name as a table name: with a final "$", upper-cased.
QString WantedTableName(const QString& sheetName) {
    QString name = TDMExcelADO::ComparableTableName(sheetName);
    if (!name.endsWith(u'$')) name += u'$';
    return name;
}

// A workbook's sheets are the tables named after them with a final "$"; a database's tables are
// found by their own names too.
QString FindTable(const QStringList& tables, const QString& sheetName) {
    for (const QString& wanted : {TDMExcelADO::ComparableTableName(sheetName), WantedTableName(sheetName)})
        for (const QString& candidate : tables)
            if (TDMExcelADO::ComparableTableName(candidate) == wanted) return candidate;
    return {};
}

// The connection string of a ".conn" file: its first line. A FIFO would block the read, and a
// file without line breaks would be read whole: the line is read up to a bound.
TResult<QString> ConnectionString(const QString& fileName) {
    constexpr qint64 MaxConnectionStringBytes = 64 * 1024;
    const TFileCheck check = CheckFileToRead(fileName, std::numeric_limits<qint64>::max());
    if (check == TFileCheck::NotRegular) return TResult<QString>::Failed(RefusedFileReason(check));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return TResult<QString>::Failed(file.errorString());
    return QString::fromUtf8(file.readLine(MaxConnectionStringBytes)).trimmed();
}

// A database connection of its own, closed and removed when the read is done, also on failure.
class TConnection {
public:
    explicit TConnection(const QString& connectionString)
        : FName(QStringLiteral("link-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), FName);
        database.setDatabaseName(connectionString);
    }
    ~TConnection() {
        {
            QSqlDatabase database = QSqlDatabase::database(FName, false);
            database.close();
        }
        QSqlDatabase::removeDatabase(FName);
    }
    TConnection(const TConnection&) = delete;
    TConnection& operator=(const TConnection&) = delete;

    QSqlDatabase Database() const { return QSqlDatabase::database(FName, false); }

private:
    QString FName;
};

TSheetRead ReadDataSource(const QString& fileName, const QString& sheetName, const TSheetReadRules& rules) {
    const TResult<QString> connectionString = ConnectionString(fileName);
    if (!connectionString) return TSheetRead::Failed(connectionString.Reason());
    const TConnection connection(connectionString.Value());
    QSqlDatabase database = connection.Database();
    if (!database.open()) return TSheetRead::Failed(database.lastError().text());
    // The source's own tables come first, so that "the first table" is one of them.
    const QStringList tables =
        database.tables(QSql::Tables) + database.tables(QSql::Views) + database.tables(QSql::SystemTables);
    const QString table = sheetName.isEmpty() ? tables.value(0) : FindTable(tables, sheetName);
    TLinkedSource source = TabSeparatedSource();
    if (table.isEmpty()) return source;
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT * FROM ") + TDMExcelADO::QuotedTableName(table)))
        return TSheetRead::Failed(query.lastError().text());
    const QSqlRecord record = query.record();
    QStringList header;
    for (int field = 0; field < record.count(); ++field) header.append(SanitizeFieldName(record.fieldName(field)));
    source.Rows.append(RowOf(header));
    while (query.next()) {
        QStringList values;
        for (int field = 0; field < record.count(); ++field) {
            const QVariant value = query.value(field);
            values.append(value.isNull() ? QString() : LinkedValue(value.toString(), rules));
        }
        source.Rows.append(RowOf(values));
    }
    if (query.lastError().isValid()) return TSheetRead::Failed(query.lastError().text());
    return source;
}

// A workbook sheet as a table: the first row names the fields ("F" and the column number where
// it is empty), the others are the records, as the cells show their values.
TSheetRead ReadWorkbookTable(const QString& fileName, const QString& sheetName, const TSheetReadRules& rules) {
    const TResult<TWorkbook> read = ReadWorkbookFile(fileName);
    if (!read) return TSheetRead::Failed(read.Reason());
    const TWorksheet* sheet = nullptr;
    if (sheetName.isEmpty()) sheet = read.Value().FindSheet(QString());
    else
        for (const TWorksheet& candidate : read.Value().Sheets)
            if (!sheet && WantedTableName(candidate.Name) == WantedTableName(sheetName)) sheet = &candidate;
    TLinkedSource source = TabSeparatedSource();
    if (!sheet) return source;
    const int columnCount = sheet->ColumnCount();
    if (qint64(sheet->RowCount()) * columnCount > TDMExcelOEX::MaxSheetArea)
        return TSheetRead::Failed(QStringLiteral("sheet <%1> spans more than %2 cells").arg(sheet->Name).arg(TDMExcelOEX::MaxSheetArea));
    for (int row = 0; row < sheet->RowCount(); ++row) {
        QStringList values;
        for (int column = 0; column < columnCount; ++column) {
            const TWorkbookCell* cell = sheet->Cell(row, column);
            const QString text = cell ? cell->Text : QString();
            if (row > 0) values.append(LinkedValue(text, rules));
            else values.append(SanitizeFieldName(text.isEmpty() ? QStringLiteral("F%1").arg(column + 1) : text));
        }
        source.Rows.append(RowOf(values));
    }
    return source;
}

}  // namespace

QString TDMExcelADO::QuotedTableName(const QString& tableName) {
    return u'[' + QString(tableName).replace(QStringLiteral("]"), QStringLiteral("]]")) + u']';
}

QString TDMExcelADO::ComparableTableName(QString tableName) {
    for (const QChar quote : {u'\'', u'"'}) {
        if (tableName.startsWith(quote)) tableName.remove(0, 1);
        if (tableName.endsWith(quote)) tableName.chop(1);
    }
    return tableName.toUpper();
}

TSheetRead TDMExcelADO::ReadSheet(const QString& fileName, const QString& sheetName, const TSheetReadRules& rules) {
    return IsConnFile(fileName) ? ReadDataSource(fileName, sheetName, rules) : ReadWorkbookTable(fileName, sheetName, rules);
}

}  // namespace tavomir
