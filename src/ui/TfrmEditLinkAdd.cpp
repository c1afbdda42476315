// TfrmEditLinkAdd: the parameters of a new column of a linked file.
#include "ui/TfrmEditLinkAdd.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "linking/LinkColumnEdits.h"
#include "ui/DialogButtons.h"

namespace tavomir {

namespace {

// The size of a text field that needs no memo.
constexpr int DefaultColumnSize = 255;
// Upper end of the size box, far above the default of 255.
constexpr int MaxColumnSize = 1'000'000;

}  // namespace

TfrmEditLinkAdd::TfrmEditLinkAdd(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmEditLinkAdd"));
    setWindowTitle(QStringLiteral("Column parameters"));
    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edSize = new QSpinBox(this);
    edSize->setObjectName(QStringLiteral("edSize"));
    // The range comes before the value because a spin box clamps to its current range: with Qt's
    // default of 0 to 99, setValue(255) would leave 99. A size of 0 can be entered, and is refused
    // only on Confirm.
    edSize->setRange(0, MaxColumnSize);
    edSize->setValue(DefaultColumnSize);
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Column name"), edName);
    fields->addRow(QStringLiteral("Column size (char)"), edSize);
    layout->addLayout(fields);
    // The buttons come back in the order listed here, and the indexes below depend on it.
    const auto buttons = AddDialogButtons(*this, *layout, {{"btnConfirm", "Confirm"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, &TfrmEditLinkAdd::btnConfirmClick);
    connect(buttons[1], &QPushButton::clicked, this, &QDialog::reject);
    FMessenger = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
}

QString TfrmEditLinkAdd::ColumnName() const { return edName->text(); }

int TfrmEditLinkAdd::ColumnSize() const { return edSize->value(); }

void TfrmEditLinkAdd::btnConfirmClick() {
    // An empty text means that both parameters are acceptable. Otherwise the text is shown and
    // accept is not reached, so the entries stay for the user to correct.
    if (const QString problem = ColumnParameterProblem(ColumnName(), ColumnSize()); !problem.isEmpty()) {
        FMessenger(problem);
        return;
    }
    accept();
}

}  // namespace tavomir
