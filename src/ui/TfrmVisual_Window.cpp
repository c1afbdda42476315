// The visual editor's window as a whole: the tool box's rows follow its height, and "Tile windows"
// lays the main window out and gives the editor the main window's place.
#include "ui/TfrmVisual.h"

#include <QAction>
#include <QResizeEvent>
#include <QToolButton>


namespace tavomir {

namespace {

// The tool box shows its buttons in this many rows.
constexpr int ToolRows = 21;
// The row of a tool button, which the tool box gives each button.
constexpr const char* ToolRowProperty = "tag";

}  // namespace

void TfrmVisual::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
}

// Every button of the tool box is one row high and stands in its row.
void TfrmVisual::FormResize() {
    if (pnlTools == nullptr) return;
    const int rowHeight = pnlTools->height() / ToolRows;
    for (QToolButton* button : pnlTools->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        const int row = button->property(ToolRowProperty).toInt();
        button->setGeometry(button->x(), rowHeight * row, button->width(), rowHeight);
    }
}

// The main window's own "Tile windows" runs first, when the main window offers it.
void TfrmVisual::actTileWindowsExecute() {
    QWidget* mainWindow = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (mainWindow == nullptr) return;
    if (auto* tile = mainWindow->findChild<QAction*>(QStringLiteral("actTileWindows"), Qt::FindDirectChildrenOnly))
        tile->trigger();
    setGeometry(mainWindow->geometry());
}

}  // namespace tavomir
