// TfrmMessage: a one-line window on top of the others that tells what a long start-up or
// shut-down step is doing.
#pragma once

#include <QWidget>

class QLabel;

namespace tavomir {

class TfrmMessage : public QWidget {
    Q_OBJECT
public:
    explicit TfrmMessage(QWidget* parent = nullptr);

    // The caption; pending events are handled so that it shows at once.
    void SetTitle(const QString& text);
    // Centred, or left-aligned after one leading blank; shown at once.
    void ShowMessageText(const QString& text, bool centred);
    QString MessageText() const;

private:
    QLabel* labMessage = nullptr;
};

}  // namespace tavomir
