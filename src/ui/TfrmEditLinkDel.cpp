// TfrmEditLinkDel: the column of a linked file to delete or rename.
#include "ui/TfrmEditLinkDel.h"

#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/DialogButtons.h"

namespace tavomir {

// Lets the user pick one column name from a list, and leaves the deleting or renaming to the
// caller. SetColumns fills the list and ChosenColumn reads the pick. The Confirm button and a
// double-click both end in btnConfirmClick, which accepts only when there is a pick.
TfrmEditLinkDel::TfrmEditLinkDel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmEditLinkDel"));
    setWindowTitle(QStringLiteral("Delete column"));
    lbColumns = new QListWidget(this);
    lbColumns->setObjectName(QStringLiteral("lbColumns"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lbColumns);
    const auto buttons = AddDialogButtons(*this, *layout, {{"btnConfirm", "Confirm"}, {"btnCancel", "Cancel"}});
    connect(buttons[0], &QPushButton::clicked, this, &TfrmEditLinkDel::btnConfirmClick);
    connect(buttons[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(lbColumns, &QListWidget::itemDoubleClicked, this, &TfrmEditLinkDel::btnConfirmClick);
    FMessenger = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
}

void TfrmEditLinkDel::SetColumns(const QStringList& columns) {
    lbColumns->clear();
    QStringList once = columns;
    // Keeps the first of equal titles, so A, B, A is listed as A, B.
    once.removeDuplicates();
    lbColumns->addItems(once);
}

QString TfrmEditLinkDel::ChosenColumn() const {
    const QListWidgetItem* item = lbColumns->currentItem();
    // In Qt the current item need not be selected, for instance after Ctrl+click has deselected
    // it, so both are checked.
    return item && item->isSelected() ? item->text() : QString();
}

void TfrmEditLinkDel::btnConfirmClick() {
    if (ChosenColumn().isEmpty()) {
        FMessenger(QStringLiteral("You must choose a column"));
        return;
    }
    accept();
}

}  // namespace tavomir
