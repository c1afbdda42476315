// The log list of the main window: the lines the message log shows.
#pragma once

#include <QPlainTextEdit>

#include "deck/host/ILogView.h"

namespace tavomir {

class TLogMemo : public QPlainTextEdit, public ILogView {
    Q_OBJECT
public:
    explicit TLogMemo(QWidget* parent = nullptr);

    // A line written on another thread reaches the memo through the window's event loop.
    void AppendLine(const QString& line) override;
    void ClearLines() override;
    QStringList Lines() const;

private:
    // The list follows its end while the user leaves it there: a long line brings the horizontal
    // scroll bar, which covers the last line, and the list's own check then took the view for one
    // the user had scrolled up.
    void FollowEnd();

    bool FFollowingEnd = true;
};

}  // namespace tavomir
