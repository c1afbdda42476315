// The help window's shell.
#include "ui/THelpShellWindow.h"

namespace tavomir {

// Names and captions the help window, and for a directive puts its name in the caption before
// showing it.
THelpShellWindow::THelpShellWindow(QWidget* parent)
    : TShellWindow(QStringLiteral("frmHelp"), QStringLiteral("Help"), parent) {}

void THelpShellWindow::ShowDirectiveHelp(const QString& name) {
    setWindowTitle(QStringLiteral("Help: ") + name);
    show();
}

}  // namespace tavomir
