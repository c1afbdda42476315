// TfrmWizRange: the fields and buttons of the range editor.
#include "ui/TfrmWizRange.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/DialogButtons.h"
#include "ui/WizRectRules.h"

namespace tavomir {

namespace {

// The dialog builds a card-range text piece by piece in the edtReturn field, which is the only
// place the text is kept. SetRangeText fills that field, the add buttons pass its content through
// the append functions and write the answer back, and GetRangeText reads it out. Confirm and
// Cancel set FConfirmed before they close the dialog, while the text itself stays in the field
// either way, so a caller has to look at the flag before using it.
QPushButton* SideButton(QWidget& owner, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), &owner);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TfrmWizRange::TfrmWizRange(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmWizRange"));
    setWindowTitle(QStringLiteral("Edit range"));
    // The fields are made before the rows below, which place them by pointer.
    edtFrom = AddField("edtFrom");
    edtTo = AddField("edtTo");
    edtSingle = AddField("edtSingle");
    edtReturn = AddField("edtReturn");
    QPushButton* btnAddRange = SideButton(*this, "btnAddRange", "Add range");
    QPushButton* btnAddSingle = SideButton(*this, "btnAddSingle", "Add single");
    QPushButton* btnClear = SideButton(*this, "btnClear", "Clear");
    connect(btnAddRange, &QPushButton::clicked, this, &TfrmWizRange::btnAddRangeClick);
    connect(btnAddSingle, &QPushButton::clicked, this, &TfrmWizRange::btnAddSingleClick);
    connect(btnClear, &QPushButton::clicked, this, &TfrmWizRange::btnClearClick);

    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(edtFrom);
    rangeRow->addWidget(edtTo);
    rangeRow->addWidget(btnAddRange);
    auto* singleRow = new QHBoxLayout;
    singleRow->addWidget(edtSingle);
    singleRow->addWidget(btnAddSingle);
    auto* resultRow = new QHBoxLayout;
    resultRow->addWidget(edtReturn);
    resultRow->addWidget(btnClear);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Range"), rangeRow);
    form->addRow(QStringLiteral("Single"), singleRow);
    form->addRow(QStringLiteral("Result"), resultRow);
    auto* layout = new QVBoxLayout(this);
    // Adding the form to the dialog's own layout gives the nested rows their owner, so none of
    // them needs deleting.
    layout->addLayout(form);
    // The buttons come back in the order of this list, and the two connections below rely on it:
    // index 0 is Confirm and index 1 is Cancel.
    const std::vector<QPushButton*> buttons = AddDialogButtons(*this, *layout, {{"btnConfirm", "Confirm"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, [this] {
        FConfirmed = true;
        accept();
    });
    connect(buttons[1], &QPushButton::clicked, this, [this] {
        FConfirmed = false;
        reject();
    });
}

// The dialog is the parent and deletes the field; the returned pointer is only for access.
QLineEdit* TfrmWizRange::AddField(const char* name) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

// The text given here is also the start for later additions, which go after it.
void TfrmWizRange::SetRangeText(const QString& text) { edtReturn->setText(text); }

QString TfrmWizRange::GetRangeText() const { return edtReturn->text(); }

void TfrmWizRange::btnAddRangeClick() {
    edtReturn->setText(AppendRangePart(edtReturn->text(), edtFrom->text(), edtTo->text()));
    // The focus goes back to the first field, so that the next range can be typed without the
    // mouse.
    edtFrom->setFocus();
}

void TfrmWizRange::btnAddSingleClick() {
    edtReturn->setText(AppendSingleCard(edtReturn->text(), edtSingle->text()));
    edtSingle->setFocus();
}

void TfrmWizRange::btnClearClick() { edtReturn->clear(); }

}  // namespace tavomir
