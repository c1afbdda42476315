// A temporary file whose writes are checked as those of TCheckedSaveFile, for work files that a
// kept file is made from: the first refusal of the system is kept with its cause.
#pragma once

#include <QString>
#include <QTemporaryFile>

namespace tavomir {

class TCheckedTemporaryFile : public QTemporaryFile {
public:
    TCheckedTemporaryFile() = default;

    // Flushes the buffer; the cause when a write or the flush failed ("File too large"), else
    // empty.
    QString FlushChecked();

protected:
    qint64 writeData(const char* data, qint64 length) override;

private:
    QString FWriteFailure;
};

}  // namespace tavomir
