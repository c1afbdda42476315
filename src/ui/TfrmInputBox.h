// TfrmInputBox ("Input"): asks for one line of text.
#pragma once

#include <QDialog>

class QLineEdit;

namespace tavomir {

class TfrmInputBox : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInputBox(QWidget* parent = nullptr);

    void SetInputText(const QString& text);
    QString GetInputText() const;
    bool Confirmed() const { return FConfirmed; }

    void btnConfirmClick();
    void btnCancelClick();

private:
    QLineEdit* edtInput = nullptr;
    bool FConfirmed = false;
};

}  // namespace tavomir
