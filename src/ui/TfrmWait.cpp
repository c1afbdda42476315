// TfrmWait: the wait box's label and its place on the screen.
#include "ui/TfrmWait.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace tavomir {

// No caption buttons: the box goes when the step it waits for ends, not by the user.
TfrmWait::TfrmWait(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmWait"));
    setWindowTitle(QStringLiteral("Please wait..."));
    labWait = new QLabel(QStringLiteral("Please wait..."), this);
    labWait->setObjectName(QStringLiteral("labWait"));
    labWait->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(24);
    labWait->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labWait);
    resize(251, 101);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
}

void TfrmWait::SetWaitText(const QString& text) { labWait->setText(text); }

QString TfrmWait::WaitText() const { return labWait->text(); }

}  // namespace tavomir
