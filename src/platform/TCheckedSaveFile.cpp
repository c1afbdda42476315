// A file the user keeps, renamed over the target only when every write succeeded.
#include "platform/TCheckedSaveFile.h"

namespace tavomir {

qint64 WriteWholeBlock(QFileDevice& file, const char* data, qint64 length, QString& failure,
                       const std::function<qint64(const char*, qint64)>& write) {
    if (!failure.isEmpty()) return -1;
    qint64 done = 0;
    // A short write says only that the rest did not fit then; writing the rest asks the system
    // why (no space left, file too large) or finishes the block.
    while (done < length) {
        const qint64 written = write(data + done, length - done);
        if (written <= 0) {
            failure = WriteRefusalCause(file);
            return done > 0 ? done : -1;
        }
        done += written;
    }
    return done;
}

// A short write leaves no reason, and the bytes that did not fit stay in the buffer: flushing
// them once more makes the system say why it refuses them (no space left, file too large).
QString WriteRefusalCause(QFileDevice& file) {
    (void)file.flush();
    return file.error() == QFileDevice::NoError ? QStringLiteral("not all bytes were written") : file.errorString();
}

qint64 TCheckedSaveFile::writeData(const char* data, qint64 length) {
    return WriteWholeBlock(*this, data, length, FWriteFailure,
                           [this](const char* block, qint64 size) { return QSaveFile::writeData(block, size); });
}

TFileResult TCheckedSaveFile::CommitChecked() {
    if (FWriteFailure.isEmpty() && !flush()) FWriteFailure = WriteRefusalCause(*this);
    if (!FWriteFailure.isEmpty()) {
        cancelWriting();
        (void)commit();  // removes the temporary file
        return TFileResult::Failed(FWriteFailure);
    }
    if (!commit()) return TFileResult::Failed(error() == QFileDevice::NoError ? QStringLiteral("not renamed") : errorString());
    return {};
}

}  // namespace tavomir
