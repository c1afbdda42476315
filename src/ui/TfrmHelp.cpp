// TfrmHelp: the help window with its documents read through the program's RTF reader.
#include "ui/TfrmHelp.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "platform/FormPlacement.h"
#include "text/TRtfReader.h"
#include "ui/DialogButtons.h"
#include "ui/HelpDocuments.h"

namespace tavomir {

namespace {

// Shows help documents in one reusable window. ShowDirectiveHelp has LoadHelpResource find the
// document and read it into the text view, then brings the window up; when there is none, a
// separate message appears and the window is left as it was. The placement is restored on
// construction and saved on destruction, both under this section name, so the two must use the
// same one.
const QString PlacementSection = QStringLiteral("form_hlp");

}  // namespace

TfrmHelp::TfrmHelp(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Help"));
    redHelp = new QTextEdit(this);
    redHelp->setObjectName(QStringLiteral("redHelp"));
    redHelp->setReadOnly(true);
    redHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(redHelp, 1);
    btnClose = AddDialogButtons(*this, *layout, {{"btnClose", "Close"}}).front();
    // Hides the window instead of destroying it, so the next help can use it again.
    connect(btnClose, &QPushButton::clicked, this, &QWidget::hide);
    RestoreFormPlacement(*this, PlacementSection, 600, 500);
}

// The outcome is dropped on purpose: a failed save does not hold up the destruction.
TfrmHelp::~TfrmHelp() { (void)SaveFormPlacement(*this, PlacementSection); }

TFileResult TfrmHelp::LoadHelpResource(const QString& name) {
    const std::optional<QByteArray> document = HelpDocument(HelpResourceName(name));
    // Returns before the view's document is touched, so the earlier help stays readable.
    if (!document) return TFileResult::Failed(QStringLiteral("No help for ") + name);
    TRtfReader(*redHelp->document()).Read(*document);
    return {};
}

void TfrmHelp::ShowDirectiveHelp(const QString& name) {
    if (const TFileResult loaded = LoadHelpResource(name); !loaded) return ShowMissingHelp(loaded.Reason());
    setWindowTitle(QStringLiteral("Help: ") + name);
    // Puts the cursor, and with it the view, back at the top, wherever the previous help had been
    // left.
    redHelp->moveCursor(QTextCursor::Start);
    redHelp->ensureCursorVisible();
    show();
    raise();
}

QString TfrmHelp::HelpText() const { return redHelp->toPlainText(); }

// Not modal: the editor stays usable while the message is up.
void TfrmHelp::ShowMissingHelp(const QString& reason) {
    auto* message = new QMessageBox(QMessageBox::Warning, QStringLiteral("Help"), reason, QMessageBox::Ok, this);
    message->setObjectName(QStringLiteral("msgNoHelp"));
    // The box is made on the heap because show() returns at once. It deletes itself when closed,
    // or goes with its parent window if that is destroyed first.
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->setWindowModality(Qt::NonModal);
    message->show();
}

void TfrmHelp::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace tavomir
