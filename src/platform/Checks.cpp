// The log line of a failed check.
#include "platform/Checks.h"

#include <QtGlobal>

namespace tavomir {

void ReportFailedCheck(const char* condition, const char* file, int line) {
    qCritical("Check failed: %s at %s:%d", condition, file, line);
}

}  // namespace tavomir
