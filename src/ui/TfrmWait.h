// TfrmWait ("Please wait..."): a small box on top of the others, shown around long steps.
#pragma once

#include <QDialog>

class QLabel;

namespace tavomir {

class TfrmWait : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWait(QWidget* parent = nullptr);

    void SetWaitText(const QString& text);
    QString WaitText() const;

private:
    QLabel* labWait = nullptr;
};

}  // namespace tavomir
