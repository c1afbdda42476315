// TLinkGridView: the grid of the linked-data editors.
#include "ui/TLinkGridView.h"

#include <QKeyEvent>

namespace tavomir {

// Sets how cells are edited and selected, lets outside code finish or drop an open cell edit, and
// passes on released keys once the table has handled them.
TLinkGridView::TLinkGridView(QWidget* parent) : QTableView(parent) {
    // A double click builds the card; typing or F2 edits.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed |
                    QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void TLinkGridView::PostEdit() {
    if (!IsEditing()) return;
    QWidget* editor = focusWidget();
    // The cell editor is found by focus. If no child widget holds it, there is nothing to commit
    // and the edit is left alone.
    if (editor == nullptr || editor == this) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TLinkGridView::CancelEdit() {
    if (!IsEditing()) return;
    QWidget* editor = focusWidget();
    if (editor == nullptr || editor == this) return;
    closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

void TLinkGridView::keyReleaseEvent(QKeyEvent* event) {
    QTableView::keyReleaseEvent(event);
    emit KeyReleased(event->key());
}

}  // namespace tavomir
