// TPdfFileReader: the objects of a PDF file with one plain cross-reference table, as the program's
// own painter writes them, read one at a time from the file; only the table's offsets stay in
// memory. Anything else (cross-reference streams, object streams, updates, encryption) is
// refused, for a reader that knows every form to take over.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <optional>
#include <vector>

#include "platform/PdfSyntax.h"

namespace tavomir {

class TPdfFileReader {
public:
    struct TObject {
        TPdfValue Value;
        // For a stream: where its bytes start in the file and how many there are.
        bool IsStream = false;
        qint64 DataOffset = 0;
        qint64 DataLength = 0;
    };

    // False when the file does not open or its table is not of the plain kind.
    bool Open(const QString& fileName);

    const std::string& Version() const { return FVersion; }
    const TPdfValue& Trailer() const { return FTrailer; }
    // One more than the highest object number of the table.
    int Size() const { return int(FOffsets.size()); }
    bool Has(long long number) const;
    // The object, or nothing when it cannot be read as the table places it.
    std::optional<TObject> Read(long long number);
    // The stream's bytes as the file holds them (filters not undone); nothing when they are not
    // followed by "endstream", which a wrong length would show.
    std::optional<QByteArray> ReadData(const TObject& object);
    // Whether "endstream" follows the stream's bytes, without reading them.
    bool EndsWhereSaid(const TObject& object);

private:
    bool ReadVersion();
    bool ReadTable();
    std::optional<long long> ReadLength(const TPdfValue* length);
    QByteArray ReadAt(qint64 offset, qint64 size);
    static bool EndsStream(const QByteArray& text, qsizetype at);

    QFile FFile;
    std::string FVersion;
    TPdfValue FTrailer;
    std::vector<qint64> FOffsets;  // -1 for a free entry
};

}  // namespace tavomir
