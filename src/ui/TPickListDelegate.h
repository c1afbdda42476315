// TPickListDelegate: a cell of the linked-data grid is edited in a combo box that offers its
// column's pick list, when "Update lists" has filled one; else in a line.
#pragma once

#include <QStyledItemDelegate>

namespace tavomir {

class TPickListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

}  // namespace tavomir
