// TfrmMain: the commands around the script: the reference manual, the differences from the saved
// file, the script's folder from the status bar and "Tile windows".
#include "ui/TfrmMain.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>

#include "deck/CompareScriptLines.h"
#include "deck/TDeck.h"
#include "platform/Downloads.h"
#include "platform/MakerSite.h"
#include "platform/Processes.h"
#include "platform/SettingsFile.h"
#include "platform/TaskbarProgress.h"
#include "platform/TextLines.h"
#include "platform/ScriptFileText.h"
#include "ui/TEventHook.h"
#include "ui/TMainBuildControls.h"
#include "ui/TMainEditorView.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TfrmTable.h"

namespace tavomir {

namespace {

const QString ManualFileName = QStringLiteral("tavomir-manual.pdf");
const QString ManualSitePath = QStringLiteral("/tavomir/tavomir-manual.pdf");

// The window's frame goes where the rectangle is: the client area is the rectangle less the
// frame's edges.
void PlaceFrame(QWidget& window, const QRect& place) {
    window.setWindowState(window.windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    window.setGeometry(place.adjusted(client.left() - frame.left(), client.top() - frame.top(),
                                      client.right() - frame.right(), client.bottom() - frame.bottom()));
}

}  // namespace

void TfrmMain::CreatePeripheryActions() {
    const auto bind = [this](const char* name, const char* caption, const char* category, void (TfrmMain::*handler)(),
                             const QKeySequence& keys = {}) {
        QAction* action = MakeAction(QString::fromLatin1(name), QString::fromLatin1(caption), keys);
        action->setProperty("category", QString::fromLatin1(category));
        connect(action, &QAction::triggered, this, handler);
    };
    bind("actReference", "Open reference", "Main", &TfrmMain::actReferenceExecute, QKeySequence(Qt::Key_F12));
    bind("actScriptDiff", "Differences from saved", "Tabs", &TfrmMain::actScriptDiffExecute);
    bind("actTileWindows", "Tile windows", "Main", &TfrmMain::actTileWindowsExecute, QKeySequence(Qt::CTRL | Qt::Key_T));
    new TEventHook(*statusBar(), [this](QEvent& event) {
        const bool click = event.type() == QEvent::MouseButtonRelease &&
                           static_cast<QMouseEvent&>(event).button() == Qt::LeftButton;
        if (click) sbMainClick();
        return false;
    });
    FBuildControls->SetTaskbarProgressAvailable(InitTaskbarProgress());
}

void TfrmMain::AddPeripheryMenuItems(QMenu& fileMenu, QMenu& editMenu) {
    fileMenu.insertSeparator(FActions.at(QStringLiteral("actExit")));
    for (const char* name : {"actScriptDiff", "actTileWindows", "actReference"})
        fileMenu.insertAction(FActions.at(QStringLiteral("actExit")), FActions.at(QString::fromLatin1(name)));
    editMenu.addSeparator();
    editMenu.addAction(FActions.at(QStringLiteral("actCopyAll")));
    editMenu.addAction(FActions.at(QStringLiteral("actCopyTo")));
}

void TfrmMain::actReferenceExecute() {
    const QString fileName = DataFolder() + ManualFileName;
    if (!QFileInfo(fileName).isFile() && !FetchReferenceManual(fileName)) return;
    ShellOpen(fileName);
}

bool TfrmMain::FetchReferenceManual(const QString& fileName) {
    if (!FUser->AskYesNo(QStringLiteral("Reference file not found, do you want to download it?"), false)) return false;
    const QString address = MakerSiteFile(ManualSitePath);
    if (const TFileResult fetched = DownloadFile(address, fileName); !fetched) {
        FUser->ShowMessage(QStringLiteral("Unable to download file from <%1>").arg(address));
        return false;
    }
    return true;
}

// The saved file's lines against the editor's, the differences in the log below a separator.
void TfrmMain::actScriptDiffExecute() {
    const QString fileName = CurrentDeck()->Document().FileName;
    if (fileName.isEmpty()) return FUser->ShowMessage(QStringLiteral("Current script not saved."));
    if (!QFileInfo(fileName).isFile()) return FUser->ShowMessage(QStringLiteral("Current script not found."));
    const TResult<TScriptText> saved = ReadScriptFile(fileName);
    if (!saved) return FUser->ShowMessage(saved.Reason());
    const TResult<QStringList> differences =
        CompareScriptLines(SplitScriptLines(saved.Value().Text), SplitScriptLines(FEditorView->CurrentEditorText()), TComparisonForm::Readable);
    if (!differences) return FUser->ShowMessage(differences.Reason());
    FLog->AddSeparator();
    if (differences.Value().isEmpty()) FLog->AddMessage(QStringLiteral("No differences."));
    for (const QString& difference : differences.Value()) FLog->AddMessage(difference);
}

// The script's folder, or the data folder while the script has no file, in the desktop's file
// manager.
void TfrmMain::sbMainClick() {
    const QString fileName = CurrentDeck()->Document().FileName;
    ShellOpen(fileName.isEmpty() ? DataFolder() : QFileInfo(fileName).absolutePath());
}

// The screen's free area: the main window on its left half and the table on its right half when
// the table is shown, else the main window on all of it.
void TfrmMain::actTileWindowsExecute() {
    const QScreen* shown = screen();
    if (shown == nullptr) return;
    const QRect area = shown->availableGeometry();
    if (FTableWindow == nullptr || !FTableWindow->isVisible()) return PlaceFrame(*this, area);
    const int half = area.width() / 2;
    PlaceFrame(*this, QRect(area.left(), area.top(), half, area.height()));
    PlaceFrame(*FTableWindow, QRect(area.left() + half, area.top(), half, area.height()));
}

}  // namespace tavomir
