// A temporary work file that keeps why a write was refused.
#include "platform/TCheckedTemporaryFile.h"

#include "platform/TCheckedSaveFile.h"

namespace tavomir {

qint64 TCheckedTemporaryFile::writeData(const char* data, qint64 length) {
    return WriteWholeBlock(*this, data, length, FWriteFailure,
                           [this](const char* block, qint64 size) { return QTemporaryFile::writeData(block, size); });
}

QString TCheckedTemporaryFile::FlushChecked() {
    if (FWriteFailure.isEmpty() && !flush()) FWriteFailure = WriteRefusalCause(*this);
    return FWriteFailure;
}

}  // namespace tavomir
