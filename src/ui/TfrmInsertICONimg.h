// TfrmInsertICONimg: "Insert ICON", the width of the icon keys for the ICON lines that the label
// dialog writes from a label's value. The width is kept in "hti_htmiwid", shared with the
// HTMLIMAGE dialog.
#pragma once

#include <QDialog>

class QLineEdit;

namespace tavomir {

class TfrmInsertICONimg : public QDialog {
    Q_OBJECT
public:
    // Restores "form_ico" and the width ("1" when none was kept).
    explicit TfrmInsertICONimg(QWidget* parent = nullptr);
    // Keeps the placement and the width.
    ~TfrmInsertICONimg() override;

    bool Confirmed() const { return FConfirmed; }
    QString IconWidth() const { return FIconWidth; }

    void btnConfirmClick();

private:
    bool FConfirmed = false;
    QString FIconWidth;
    QLineEdit* edtWidth = nullptr;
};

}  // namespace tavomir
