// TSearchBars: the search bar and the replace bar under the script editor, both hidden until a
// command shows them; their buttons run the main window's actions.
#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;

namespace tavomir {

class TSearchBars : public QWidget {
    Q_OBJECT
public:
    struct TActions {
        QAction* Next = nullptr;
        QAction* Prev = nullptr;
        QAction* Close = nullptr;
        QAction* Replace = nullptr;
        QAction* ReplaceAll = nullptr;
        QAction* ReplaceAllSel = nullptr;
    };

    explicit TSearchBars(QWidget* parent = nullptr);

    // One button per action, with the action's caption, in the bars' designed order.
    void AddButtons(const TActions& actions);

    QWidget* SearchBar() const { return pnSearch; }
    QWidget* ReplaceBar() const { return pnReplace; }
    QLineEdit* SearchEdit() const { return edtSearch; }
    QLineEdit* ReplaceEdit() const { return edtReplace; }
    QLabel* StatusLabel() const { return labSearch; }
    bool IsSearchShown() const;
    bool IsReplaceShown() const;
    void ShowSearch();
    void ShowReplace();
    void HideBoth();

private:
    QWidget* pnSearch = nullptr;
    QWidget* pnReplace = nullptr;
    QLineEdit* edtSearch = nullptr;
    QLineEdit* edtReplace = nullptr;
    QLabel* labSearch = nullptr;
};

}  // namespace tavomir
