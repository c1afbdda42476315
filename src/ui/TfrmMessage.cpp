// TfrmMessage: the message window's label and its place on the screen.
#include "ui/TfrmMessage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace tavomir {

// Builds a small stay-on-top window around one label and centres it on the primary screen, if
// there is one. The setters change the caption or the label and then process pending events, so
// the text appears even while the caller is busy and does not return to the event loop.
TfrmMessage::TfrmMessage(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmMessage"));
    labMessage = new QLabel(this);
    labMessage->setObjectName(QStringLiteral("labMessage"));
    QFont font = labMessage->font();
    font.setPointSize(14);
    labMessage->setFont(font);
    labMessage->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(labMessage);
    // The size is set before the move, which takes half of it from the screen's centre.
    resize(409, 27);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
}

void TfrmMessage::SetTitle(const QString& text) {
    setWindowTitle(text);
    QCoreApplication::processEvents();
}

void TfrmMessage::ShowMessageText(const QString& text, bool centred) {
    labMessage->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    labMessage->setText(centred ? text : u' ' + text);
    QCoreApplication::processEvents();
}

// A text shown left-aligned comes back with its leading blank.
QString TfrmMessage::MessageText() const { return labMessage->text(); }

}  // namespace tavomir
