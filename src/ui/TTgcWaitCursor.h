// TTgcWaitCursor: the hourglass while the window waits for the service, back to normal however
// the wait ends.
#pragma once

#include <QApplication>

namespace tavomir {

class TTgcWaitCursor {
public:
    TTgcWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TTgcWaitCursor() { QApplication::restoreOverrideCursor(); }
    TTgcWaitCursor(const TTgcWaitCursor&) = delete;
    TTgcWaitCursor& operator=(const TTgcWaitCursor&) = delete;
};

}  // namespace tavomir
