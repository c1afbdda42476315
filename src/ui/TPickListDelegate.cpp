// TPickListDelegate: cells edited with their column's pick list.
#include "ui/TPickListDelegate.h"

#include <QComboBox>

#include "ui/TLinkGridModel.h"

namespace tavomir {

// Picks a cell's editor by its column's pick list: an editable combo box when the list has
// entries, else the base delegate's editor. Loading and storing the value test the editor widget's
// type, not the list, so both still suit the open editor if the list changes meanwhile.
QWidget* TPickListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QStringList pickList = index.data(TLinkGridModel::PickListRole).toStringList();
    if (pickList.isEmpty()) return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    // Typed text stays out of the drop-down list but still reaches the model through currentText.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(pickList);
    return combo;
}

void TPickListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentText(index.data(Qt::EditRole).toString());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void TPickListDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, combo->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

}  // namespace tavomir
