// TfrmInputBox: the one-line input box.
#include "ui/TfrmInputBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/DialogButtons.h"

namespace tavomir {

// Shows one edit box with OK and Cancel and hands back its text. A caller sets the starting text,
// runs the dialog and then asks Confirmed(), because GetInputText() returns the box's text after
// Cancel too.
TfrmInputBox::TfrmInputBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInputBox"));
    setWindowTitle(QStringLiteral("Input"));
    edtInput = new QLineEdit(this);
    edtInput->setObjectName(QStringLiteral("edtInput"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edtInput);
    const std::vector<QPushButton*> buttons = AddDialogButtons(*this, *layout, {{"btnConfirm", "OK"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, &TfrmInputBox::btnConfirmClick);
    connect(buttons[1], &QPushButton::clicked, this, &TfrmInputBox::btnCancelClick);
    // Comes last because the height hint counts the box and the buttons only once both are in the
    // layout.
    resize(360, sizeHint().height());
}

void TfrmInputBox::SetInputText(const QString& text) { edtInput->setText(text); }

QString TfrmInputBox::GetInputText() const { return edtInput->text(); }

void TfrmInputBox::btnConfirmClick() {
    FConfirmed = true;
    accept();
}

void TfrmInputBox::btnCancelClick() { reject(); }

}  // namespace tavomir
