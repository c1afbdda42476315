// The card table in an embedded database file in the store folder, for decks too large to keep
// in memory; one database file per table, so child copies of the program never share one.
#pragma once

#include "deck/store/TCardTable.h"
#include "platform/TResult.h"

#include <QString>

struct sqlite3;
struct sqlite3_stmt;

namespace tavomir {

class TSqliteCardTable : public TCardTable {
public:
    TSqliteCardTable(QString filePath, QString tableName);
    ~TSqliteCardTable() override;

    const QString& FilePath() const { return FFilePath; }
    const QString& TableName() const { return FTableName; }
    // Creates the table anew, replacing one of the same name, and opens it; the database's reason
    // when it cannot be made, and the table stays closed.
    TResult<void> Create();
    void Close();
    // Removes the database file; only while the table is closed.
    bool DeleteTableFile();

protected:
    bool StoreAppend(int cardNumber) override;
    QByteArray StoreRead(int row) const override;
    bool StoreWrite(int row, const QByteArray& card) override;
    void StoreEmpty() override;
    std::size_t StoreReplace(std::vector<TCardRecord> records) override;

public:
    QString LastRefusal() const override { return FLastError; }

private:
    bool Execute(const char* sql);
    sqlite3_stmt* Prepare(const QString& sql);
    bool Fail() const;
    void FinalizeStatements();

    QString FFilePath;
    QString FTableName;
    sqlite3* FDatabase = nullptr;
    sqlite3_stmt* FInsert = nullptr;
    sqlite3_stmt* FSelect = nullptr;
    sqlite3_stmt* FUpdate = nullptr;
    std::vector<qint64> FRowIds;  // database row of each physical row
    mutable QString FLastError;  // the database's message of the last failure
};

}  // namespace tavomir
