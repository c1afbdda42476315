// A file the user keeps, written to a temporary name beside it and renamed over it only when
// every write, the flush and the close succeeded.
#pragma once

#include <QSaveFile>
#include <QString>

#include <functional>

#include "platform/FileResult.h"

namespace tavomir {

// QSaveFile alone takes a short write for a success, and a failed flush of its buffer at the
// commit goes unnoticed: on a full disk it would rename a truncated file over the old one. This
// one writes what a short write left until the system refuses, keeps the first refusal and
// refuses the commit then, so the old file stays as it was.
class TCheckedSaveFile : public QSaveFile {
public:
    explicit TCheckedSaveFile(const QString& fileName) : QSaveFile(fileName) {}

    // Flushes, closes and renames over the target; the cause when any write, the flush, the
    // close or the rename failed ("No space left on device"), the temporary file gone then.
    TFileResult CommitChecked();
    // Why the first write failed; empty while all went well.
    const QString& WriteFailure() const { return FWriteFailure; }

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    QString FWriteFailure;
};

// The block written through write until all of it is written or the system refuses; a refusal
// keeps its cause in failure (the first one only) and writes nothing more after it. What write
// gives back is what QFileDevice::writeData gives.
qint64 WriteWholeBlock(QFileDevice& file, const char* data, qint64 length, QString& failure,
                       const std::function<qint64(const char*, qint64)>& write);
// Why the file refused its last bytes.
QString WriteRefusalCause(QFileDevice& file);

}  // namespace tavomir
