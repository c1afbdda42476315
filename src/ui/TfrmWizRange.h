// TfrmWizRange: the range editor ("Edit range"), which builds a card-range text from ranges
// (first card "-" last card) and single cards.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace tavomir {

class TfrmWizRange : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWizRange(QWidget* parent = nullptr);

    void SetRangeText(const QString& text);
    QString GetRangeText() const;
    bool Confirmed() const { return FConfirmed; }

    void btnAddRangeClick();
    void btnAddSingleClick();
    void btnClearClick();

private:
    QLineEdit* AddField(const char* name);

    bool FConfirmed = false;
    QLineEdit* edtFrom = nullptr;
    QLineEdit* edtTo = nullptr;
    QLineEdit* edtSingle = nullptr;
    QLineEdit* edtReturn = nullptr;
};

}  // namespace tavomir
