// The card table in an SQLite file: the card number and the encoded image per row; the cursor's
// bookkeeping stays in memory, so moving through the cards costs no query.
#include "deck/store/TSqliteCardTable.h"

#include <QFile>

#include <sqlite3.h>

#include <utility>

namespace tavomir {

namespace {

// The table name comes partly from the command line, so it is always quoted as an identifier.
QString QuotedIdentifier(const QString& name) {
    // A quote inside the name is doubled, so a"b becomes "a""b" and SQLite reads it as one
    // identifier; left single, it would end the name early and the rest would be parsed as SQL.
    QString quoted = name;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

// Only the path and the name are kept here; no file is touched until Create.
TSqliteCardTable::TSqliteCardTable(QString filePath, QString tableName)
    : FFilePath(std::move(filePath)), FTableName(std::move(tableName)) {}

TSqliteCardTable::~TSqliteCardTable() { Close(); }

// The message is copied because SQLite owns its text and may replace it at the next call on the
// connection. Returning false lets callers write "|| Fail()" or "return Fail()". A later success
// does not clear the message.
bool TSqliteCardTable::Fail() const {
    FLastError = FDatabase ? QString::fromUtf8(sqlite3_errmsg(FDatabase)) : QStringLiteral("no database");
    return false;
}

bool TSqliteCardTable::Execute(const char* sql) {
    return sqlite3_exec(FDatabase, sql, nullptr, nullptr, nullptr) == SQLITE_OK || Fail();
}

// A null result means the statement could not be compiled, and the reason is then in FLastError.
// The caller owns the statement; those made in Create are released by FinalizeStatements.
sqlite3_stmt* TSqliteCardTable::Prepare(const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(FDatabase, text.constData(), int(text.size()), &statement, nullptr) != SQLITE_OK) {
        Fail();
        return nullptr;
    }
    return statement;
}

// The table is scratch space rebuilt for every build, so it is written without a journal and
// without waiting for the disk; a crash loses nothing the next build does not make again.
TResult<void> TSqliteCardTable::Create() {
    // An earlier connection must let go of the file before it is removed.
    Close();
    QFile::remove(FFilePath);
    if (sqlite3_open_v2(FFilePath.toUtf8().constData(), &FDatabase, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr) != SQLITE_OK) {
        // The message has to be taken before Close, which gives up the connection it is read from.
        // Close is needed even after a failed open, since SQLite usually hands out a handle then
        // too.
        Fail();
        Close();
        return TResult<void>::Failed(FLastError);
    }
    const QString table = QuotedIdentifier(FTableName);
    // The chain stops at the first failure, so FLastError keeps the message of the step that
    // failed. The DROP matters when the old file could not be removed and still holds a table of
    // this name.
    bool made = Execute("PRAGMA journal_mode=OFF") && Execute("PRAGMA synchronous=OFF") &&
                Execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table).toUtf8().constData()) &&
                Execute(QStringLiteral("CREATE TABLE %1 (num INTEGER, card BLOB)").arg(table).toUtf8().constData());
    if (made) {
        // The row is inserted without its image, which StoreWrite fills in later. Rows are
        // addressed by rowid because num has no uniqueness constraint.
        FInsert = Prepare(QStringLiteral("INSERT INTO %1 (num, card) VALUES (?, NULL)").arg(table));
        FSelect = Prepare(QStringLiteral("SELECT card FROM %1 WHERE rowid = ?").arg(table));
        FUpdate = Prepare(QStringLiteral("UPDATE %1 SET card = ? WHERE rowid = ?").arg(table));
        made = FInsert && FSelect && FUpdate;
    }
    if (!made) {
        Close();
        return TResult<void>::Failed(FLastError);
    }
    SetHasFields(true);
    SetOpenState(true);
    return {};
}

void TSqliteCardTable::FinalizeStatements() {
    // Pointers to the members are walked so that each one can be set to null; finalizing a null
    // statement does nothing, so a half-made set or a second call is fine.
    for (sqlite3_stmt** statement : {&FInsert, &FSelect, &FUpdate}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
}

// The statements go before the connection, because sqlite3_close refuses to close while any is
// left. Calling this on a closed table is harmless, which Create and the destructor rely on.
void TSqliteCardTable::Close() {
    SetOpenState(false);
    ForgetRecords();
    FRowIds.clear();
    FinalizeStatements();
    if (FDatabase) sqlite3_close(FDatabase);
    FDatabase = nullptr;
}

bool TSqliteCardTable::DeleteTableFile() {
    // An open connection still uses the file, so the call is refused. A file that does not exist
    // counts as deleted.
    if (FDatabase) return false;
    return !QFile::exists(FFilePath) || QFile::remove(FFilePath);
}

bool TSqliteCardTable::StoreAppend(int cardNumber) {
    // A statement that has been stepped must be reset before new values can be bound to it.
    sqlite3_reset(FInsert);
    sqlite3_bind_int(FInsert, 1, cardNumber);
    if (sqlite3_step(FInsert) != SQLITE_DONE) return Fail();
    // The index in FRowIds is the physical row, so the id is added only after the insert
    // succeeded.
    FRowIds.push_back(sqlite3_last_insert_rowid(FDatabase));
    return true;
}

QByteArray TSqliteCardTable::StoreRead(int row) const {
    sqlite3_reset(FSelect);
    sqlite3_bind_int64(FSelect, 1, FRowIds[std::size_t(row)]);
    if (sqlite3_step(FSelect) != SQLITE_ROW) {
        Fail();
        return {};
    }
    // The blob pointer is valid only until the statement is reset or stepped, so the bytes are
    // copied first. A NULL card gives an empty array, as a failed read does; the failure also sets
    // FLastError.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(FSelect, 0));
    QByteArray card(data, sqlite3_column_bytes(FSelect, 0));
    sqlite3_reset(FSelect);
    return card;
}

bool TSqliteCardTable::StoreWrite(int row, const QByteArray& card) {
    sqlite3_reset(FUpdate);
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying them, which holds because
    // card outlives the step. Clearing the bindings afterwards drops that pointer, since a reset
    // alone would keep it.
    if (card.isEmpty())
        sqlite3_bind_null(FUpdate, 1);
    else
        sqlite3_bind_blob(FUpdate, 1, card.constData(), int(card.size()), SQLITE_STATIC);
    sqlite3_bind_int64(FUpdate, 2, FRowIds[std::size_t(row)]);
    const bool written = sqlite3_step(FUpdate) == SQLITE_DONE || Fail();
    sqlite3_reset(FUpdate);
    sqlite3_clear_bindings(FUpdate);
    return written;
}

void TSqliteCardTable::StoreEmpty() {
    if (!FDatabase) return;
    // The rows go but the table and its prepared statements stay usable.
    Execute(QStringLiteral("DELETE FROM %1").arg(QuotedIdentifier(FTableName)).toUtf8().constData());
    FRowIds.clear();
}

std::size_t TSqliteCardTable::StoreReplace(std::vector<TCardRecord> records) {
    StoreEmpty();
    if (!FDatabase) return 0;
    // One transaction spans all the records, instead of one for each insert and update.
    Execute("BEGIN");
    std::size_t stored = 0;
    while (stored < records.size() && StoreAppend(records[stored].Num)) {
        if (!StoreWrite(int(stored), records[stored].Card)) {
            // The id of the card that could not be written is taken off again, so FRowIds matches
            // the count returned. If the second of three writes fails, two ids become one and the
            // result is 1.
            FRowIds.pop_back();
            break;
        }
        ++stored;
    }
    // The commit also follows a failure, to keep the records stored before it.
    Execute("COMMIT");
    return stored;
}

}  // namespace tavomir
