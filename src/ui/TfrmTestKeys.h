// The key-test window: shows the shortcut number of the key held, as the shortcut file writes it.
#pragma once

#include <QDialog>

class QLabel;

namespace tavomir {

class TfrmTestKeys : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTestKeys(QWidget* parent = nullptr);

    // "Code: " and the number while a key is held; empty after it is released.
    QString ResultText() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QLabel* labResult = nullptr;
};

}  // namespace tavomir
