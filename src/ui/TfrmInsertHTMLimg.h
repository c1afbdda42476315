// TfrmInsertHTMLimg: "Insert HTMLIMAGE", the tag delimiters, size and flags of the HTMLIMAGE lines
// that the label dialog writes from a label's value, kept in the "hti_" settings.
#pragma once

#include <QDialog>

#include "ui/ScriptInsertLines.h"

class QLineEdit;

namespace tavomir {

class TfrmInsertHTMLimg : public QDialog {
    Q_OBJECT
public:
    // Restores "form_hti" and the fields ("(", ")", "10%", "10%" and "P" when none were kept).
    explicit TfrmInsertHTMLimg(QWidget* parent = nullptr);
    // Keeps the placement and the fields.
    ~TfrmInsertHTMLimg() override;

    bool Confirmed() const { return FConfirmed; }
    const THtmlImageTags& Tags() const { return FTags; }

    void btnConfirmClick();

private:
    QLineEdit* AddField(const char* name, const QString& text);

    bool FConfirmed = false;
    THtmlImageTags FTags;
    QLineEdit* edtTagIni = nullptr;
    QLineEdit* edtTagEnd = nullptr;
    QLineEdit* edtWidth = nullptr;
    QLineEdit* edtHeight = nullptr;
    QLineEdit* edtFlags = nullptr;
};

}  // namespace tavomir
