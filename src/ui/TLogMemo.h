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
};

}  // namespace tavomir
