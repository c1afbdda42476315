/*
 * Writes a whole buffer to a descriptor through interrupted and short writes, and words the errno
 * that a failed call left.
 */
#include "platform/DescriptorWrites.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tavomir {

bool WriteAllToDescriptor(int descriptor, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, std::size_t(size));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // A write returning 0 sets no errno, so SystemErrorText would word an older failure.
            if (written == 0) errno = EIO;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

QString SystemErrorText() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace tavomir
