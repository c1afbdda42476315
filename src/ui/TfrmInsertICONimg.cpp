// TfrmInsertICONimg: the width field and its setting.
#include "ui/TfrmInsertICONimg.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/FormPlacement.h"
#include "platform/SettingsFile.h"
#include "ui/DialogButtons.h"
#include "ui/TagDialogSettings.h"

namespace tavomir {

namespace {

// Asks for the width of an icon and remembers it between uses. The box starts from the kept
// setting, or "1" without one, and Insert copies its text to FIconWidth. The destructor stores the
// box's text however the dialog was closed.
const QString PlacementSection = QStringLiteral("form_ico");

}  // namespace

TfrmInsertICONimg::TfrmInsertICONimg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInsertICONimg"));
    setWindowTitle(QStringLiteral("Insert ICON"));
    edtWidth = new QLineEdit(ReadIniString(TagDialogSettings::Section, TagDialogSettings::WidthKey, QStringLiteral("1")), this);
    edtWidth->setObjectName(QStringLiteral("edtWidth"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Width"), edtWidth);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    const std::vector<QPushButton*> buttons = AddDialogButtons(*this, *layout, {{"btnConfirm", "Insert"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, &TfrmInsertICONimg::btnConfirmClick);
    connect(buttons[1], &QPushButton::clicked, this, &QDialog::reject);
    RestoreFormPlacement(*this, PlacementSection, 260, 110);
    // Fixes the size after the placement is restored, so the contents decide it, with a width of
    // at least 260.
    setFixedSize(sizeHint().expandedTo(QSize(260, 0)));
}

// The edit box is a child widget and still exists while this body runs, so its text can be read.
TfrmInsertICONimg::~TfrmInsertICONimg() {
    (void)SaveFormPlacement(*this, PlacementSection);
    (void)WriteIniString(TagDialogSettings::Section, TagDialogSettings::WidthKey, edtWidth->text());
}

void TfrmInsertICONimg::btnConfirmClick() {
    // Taken as typed, without a check that it is a number, and before accept() lets the caller go
    // on.
    FIconWidth = edtWidth->text();
    FConfirmed = true;
    accept();
}

}  // namespace tavomir
