// TLinkGridView: the grid of the linked-data editors: a table view that reports released keys,
// and posts or cancels the edit in progress for the navigator.
#pragma once

#include <QTableView>

namespace tavomir {

class TLinkGridView : public QTableView {
    Q_OBJECT
public:
    explicit TLinkGridView(QWidget* parent = nullptr);

    bool IsEditing() const { return state() == QAbstractItemView::EditingState; }
    // The open cell editor's text goes into the record.
    void PostEdit();
    // The open cell editor closes without changing the record.
    void CancelEdit();

signals:
    void KeyReleased(int key);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

};

}  // namespace tavomir
