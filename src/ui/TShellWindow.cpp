// A window whose contents come later.
#include "ui/TShellWindow.h"

namespace tavomir {

TShellWindow::TShellWindow(const QString& name, const QString& caption, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(name);
    setWindowTitle(caption);
}

}  // namespace tavomir
