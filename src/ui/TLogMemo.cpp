// The log list of the main window.
#include "ui/TLogMemo.h"

#include <QScrollBar>
#include <QThread>

namespace tavomir {

// Shows log lines as read-only, unwrapped text that scrolls along with new lines. Writes from
// other threads are queued to the memo's own thread.
TLogMemo::TLogMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setObjectName(QStringLiteral("meLog"));
    FollowEnd();
}

void TLogMemo::FollowEnd() {
    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { FFollowingEnd = value == bar->maximum(); });
    // A growing range leaves the value alone, so the flag still tells where the user was: at 40 of
    // 40, a new maximum of 41 moves the bar to 41.
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (FFollowingEnd) bar->setValue(maximum);
    });
}

void TLogMemo::AppendLine(const QString& line) {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this, line] { appendPlainText(line); }, Qt::QueuedConnection);
        return;
    }
    appendPlainText(line);
}

void TLogMemo::ClearLines() {
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { clear(); }, Qt::QueuedConnection);
        return;
    }
    clear();
}

// An empty memo gives one empty line, not an empty list.
QStringList TLogMemo::Lines() const { return toPlainText().split(u'\n'); }

}  // namespace tavomir
