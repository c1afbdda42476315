// The visual editor's window as a whole: the tool box follows its size, and "Tile windows" lays the
// main window out and gives the editor the main window's place.
#include "ui/TfrmVisual.h"

#include <QAction>
#include <QResizeEvent>

namespace tavomir {

void TfrmVisual::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormResize();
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
