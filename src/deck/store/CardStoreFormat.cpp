// The plain store file: a signature, the field definitions (name and kind of each), the record
// count and the records, all numbers little-endian. Lengths are checked against the file's size
// before anything is allocated, so a damaged file fails cleanly.
#include "deck/store/CardStoreFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cstdint>

#include "platform/TCheckedSaveFile.h"

namespace tavomir {

namespace {

constexpr char Signature[8] = {'T', 'V', 'S', 'T', 'O', 'R', 'E', '1'};
constexpr std::uint8_t FieldInteger = 1;
constexpr std::uint8_t FieldBlob = 2;

struct TFieldDef {
    const char* Name;
    std::uint8_t Kind;
};
constexpr TFieldDef CardFields[] = {{"num", FieldInteger}, {"card", FieldBlob}};

template <typename T>
QByteArray LittleEndian(T value) {
    QByteArray bytes(sizeof(T), Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray FileHead(std::uint32_t recordCount) {
    QByteArray head(Signature, sizeof Signature);
    head += LittleEndian<std::uint32_t>(std::size(CardFields));
    for (const TFieldDef& field : CardFields) {
        head += char(qstrlen(field.Name));
        head += field.Name;
        head += char(field.Kind);
    }
    head += LittleEndian(recordCount);
    return head;
}

// Reads exactly count bytes or fails.
bool ReadExact(QFile& file, char* target, qint64 count) { return file.read(target, count) == count; }

template <typename T>
bool ReadNumber(QFile& file, T& value) {
    char bytes[sizeof(T)];
    if (!ReadExact(file, bytes, sizeof(T))) return false;
    value = qFromLittleEndian<T>(bytes);
    return true;
}

// The field definitions must be the card table's own: "num" integer, then "card" blob.
bool ReadFieldDefs(QFile& file) {
    std::uint32_t fieldCount = 0;
    if (!ReadNumber(file, fieldCount) || fieldCount != std::size(CardFields)) return false;
    for (const TFieldDef& field : CardFields) {
        std::uint8_t length = 0;
        if (!ReadNumber(file, length) || length != qstrlen(field.Name)) return false;
        QByteArray name(length, Qt::Uninitialized);
        std::uint8_t kind = 0;
        if (!ReadExact(file, name.data(), length) || name != field.Name || !ReadNumber(file, kind) ||
            kind != field.Kind)
            return false;
    }
    return true;
}

bool ReadRecord(QFile& file, TCardRecord& record) {
    std::int32_t num = 0;
    std::uint32_t length = 0;
    if (!ReadNumber(file, num) || !ReadNumber(file, length)) return false;
    if (qint64(length) > file.size() - file.pos()) return false;
    record.Num = num;
    record.Card = QByteArray(qsizetype(length), Qt::Uninitialized);
    return ReadExact(file, record.Card.data(), length);
}

// The signature and the field definitions of a store file, read from its start.
bool ReadFileHead(QFile& file) {
    char signature[sizeof Signature];
    return ReadExact(file, signature, sizeof signature) &&
           std::equal(signature, signature + sizeof signature, Signature) && ReadFieldDefs(file);
}

}  // namespace

TFileResult WriteCardStoreFile(const QString& fileName, const std::vector<TCardRecord>& records) {
    TCheckedSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return TFileResult::Failed(file.errorString());
    // A failed write stops the loop and fails the commit.
    (void)file.write(FileHead(std::uint32_t(records.size())));
    for (std::size_t i = 0; file.WriteFailure().isEmpty() && i < records.size(); ++i) {
        const TCardRecord& record = records[i];
        (void)file.write(LittleEndian<std::int32_t>(record.Num));
        (void)file.write(LittleEndian<std::uint32_t>(std::uint32_t(record.Card.size())));
        (void)file.write(record.Card);
    }
    return file.CommitChecked();
}

bool IsCardStoreFile(const QString& fileName) {
    QFile file(fileName);
    return QFileInfo(fileName).isFile() && file.open(QIODevice::ReadOnly) && ReadFileHead(file);
}

TResult<std::vector<TCardRecord>> ReadCardStoreFile(const QString& fileName) {
    using TRead = TResult<std::vector<TCardRecord>>;
    QFile file(fileName);
    // Only a regular file: a FIFO would block the run for ever.
    const bool regular = !QFileInfo::exists(fileName) || QFileInfo(fileName).isFile();
    if (!regular || !file.open(QIODevice::ReadOnly))
        return TRead::Failed(regular ? file.errorString() : QStringLiteral("Not a card store file <%1>").arg(fileName));
    std::uint32_t recordCount = 0;
    const bool headOk = ReadFileHead(file) && ReadNumber(file, recordCount);
    std::vector<TCardRecord> records;
    // Each record takes at least its eight bytes of number and length.
    bool ok = headOk && qint64(recordCount) * 8 <= file.size() - file.pos();
    if (ok) records.resize(recordCount);
    for (std::size_t i = 0; ok && i < records.size(); ++i) ok = ReadRecord(file, records[i]);
    if (!ok) return TRead::Failed(QStringLiteral("Not a card store file <%1>").arg(fileName));
    return records;
}

}  // namespace tavomir
