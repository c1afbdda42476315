// TPeripheryCommands: the reference manual, the differences from the saved file, the status-bar
// click, "Tile windows", the about box and the version check.
#include "ui/TPeripheryCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <optional>

#include "deck/CompareScriptLines.h"
#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "platform/Downloads.h"
#include "platform/FileReads.h"
#include "platform/MakerSite.h"
#include "platform/Processes.h"
#include "platform/ScriptFileText.h"
#include "platform/SettingsFile.h"
#include "platform/TaskbarProgress.h"
#include "platform/TextLines.h"
#include "ui/TEventHook.h"
#include "ui/TMainBuildControls.h"
#include "ui/TMainEditorView.h"
#include "ui/TMainRunFlags.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TfrmInfo.h"
#include "ui/TfrmMain.h"
#include "ui/TfrmTable.h"
#include "ui/VersionNumbers.h"

namespace tavomir {

namespace {

const QString ManualFileName = QStringLiteral("tavomir-manual.pdf");
const QString ManualSitePath = QStringLiteral("/tavomir/tavomir-manual.pdf");

// How long the window manager may take to give a maximised window its normal state back.
constexpr int RestoreWaitMilliseconds = 500;

// A maximised window gets its normal state back first, and the window manager is given the time
// to restore it: it gives the window its earlier size after any size set while it was still
// maximised, and only then has the frame the edges of a normal window (a maximised one lacks the
// bottom edge, which took the frames 5 pixels below the screen).
void RestoreNormalState(QWidget& window) {
    const Qt::WindowStates spread = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (!(window.windowState() & spread)) return;
    QEventLoop waiting;
    bool restored = false;
    const auto done = [&waiting, &restored] {
        restored = true;
        waiting.quit();
    };
    if (QWindow* shown = window.windowHandle()) {
        for (auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged})
            QObject::connect(shown, changed, &waiting, done);
    }
    QTimer::singleShot(RestoreWaitMilliseconds, &waiting, &QEventLoop::quit);
    window.setWindowState(window.windowState() & ~spread);
    if (!restored && window.isVisible()) waiting.exec(QEventLoop::ExcludeUserInputEvents);
}

// The window's own rectangle that puts its frame where the rectangle is: the rectangle less the
// frame's edges.
QRect ClientPlace(const QWidget& window, const QRect& place) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return place.adjusted(client.left() - frame.left(), client.top() - frame.top(), client.right() - frame.right(),
                          client.bottom() - frame.bottom());
}

void PlaceFrame(QWidget& window, const QRect& place) {
    RestoreNormalState(window);
    window.setGeometry(ClientPlace(window, place));
}

constexpr char16_t VersionFileName[] = u"Tavomir.ver";
constexpr char16_t VersionFilePath[] = u"/tavomir/tavomir.ver";

// The first line of the downloaded file, trimmed; nothing when the file holds no line.
std::optional<QString> FirstLineOf(const QString& fileName) {
    const TFileBytes read = ReadFileBounded(fileName);
    if (read.Check != TFileCheck::Readable || read.Bytes.isEmpty()) return std::nullopt;
    const QString text = QString::fromUtf8(read.Bytes);
    return text.left(text.indexOf(u'\n')).trimmed();
}

}  // namespace

TPeripheryCommands::TPeripheryCommands(TfrmMain& window) : FWindow(window) {}

void TPeripheryCommands::CreateActions() {
    const auto bind = [this](const char* name, const char* caption, const char* category, void (TPeripheryCommands::*handler)(),
                             const QKeySequence& keys = {}) {
        QAction* action = FWindow.MakeAction(QString::fromLatin1(name), QString::fromLatin1(caption), keys);
        action->setProperty("category", QString::fromLatin1(category));
        connect(action, &QAction::triggered, this, handler);
    };
    bind("actReference", "Open reference", "Main", &TPeripheryCommands::actReferenceExecute, QKeySequence(Qt::Key_F12));
    bind("actScriptDiff", "Differences from saved", "Tabs", &TPeripheryCommands::actScriptDiffExecute);
    bind("actTileWindows", "Tile windows", "Main", &TPeripheryCommands::actTileWindowsExecute, QKeySequence(Qt::CTRL | Qt::Key_T));
    TEventHook::Install(*FWindow.statusBar(), *this, [this](QEvent& event) {
        const bool click = event.type() == QEvent::MouseButtonRelease &&
                           static_cast<QMouseEvent&>(event).button() == Qt::LeftButton;
        if (click) sbMainClick();
        return false;
    });
    FWindow.BuildControls().SetTaskbarProgressAvailable(InitTaskbarProgress());
}

void TPeripheryCommands::AddMenuItems(QMenu& fileMenu, QMenu& editMenu) {
    QAction* exit = FWindow.Action(QStringLiteral("actExit"));
    fileMenu.insertSeparator(exit);
    for (const char* name : {"actScriptDiff", "actTileWindows", "actReference"})
        fileMenu.insertAction(exit, FWindow.Action(QString::fromLatin1(name)));
    editMenu.addSeparator();
    editMenu.addAction(FWindow.Action(QStringLiteral("actCopyAll")));
    editMenu.addAction(FWindow.Action(QStringLiteral("actCopyTo")));
}

void TPeripheryCommands::actReferenceExecute() {
    const QString fileName = DataFolder() + ManualFileName;
    if (!QFileInfo(fileName).isFile() && !FetchReferenceManual(fileName)) return;
    ShellOpen(fileName);
}

bool TPeripheryCommands::FetchReferenceManual(const QString& fileName) {
    if (!FWindow.User().AskYesNo(QStringLiteral("Reference file not found, do you want to download it?"), false)) return false;
    const QString address = MakerSiteFile(ManualSitePath);
    if (const TFileResult fetched = DownloadFile(address, fileName); !fetched) {
        FWindow.User().ShowMessage(QStringLiteral("Unable to download file from <%1>").arg(address));
        return false;
    }
    return true;
}

void TPeripheryCommands::actScriptDiffExecute() {
    const QString fileName = FWindow.CurrentDeck()->Document().FileName;
    if (fileName.isEmpty()) return FWindow.User().ShowMessage(QStringLiteral("Current script not saved."));
    if (!QFileInfo(fileName).isFile()) return FWindow.User().ShowMessage(QStringLiteral("Current script not found."));
    const TResult<TScriptText> saved = ReadScriptFile(fileName);
    if (!saved) return FWindow.User().ShowMessage(saved.Reason());
    const TResult<QStringList> differences =
        CompareScriptLines(SplitScriptLines(saved.Value().Text), SplitScriptLines(FWindow.EditorView().CurrentEditorText()), TComparisonForm::Readable);
    if (!differences) return FWindow.User().ShowMessage(differences.Reason());
    FWindow.Log().AddSeparator();
    if (differences.Value().isEmpty()) FWindow.Log().AddMessage(QStringLiteral("No differences."));
    for (const QString& difference : differences.Value()) FWindow.Log().AddMessage(difference);
}

void TPeripheryCommands::sbMainClick() {
    const QString fileName = FWindow.CurrentDeck()->Document().FileName;
    ShellOpen(fileName.isEmpty() ? DataFolder() : QFileInfo(fileName).absolutePath());
}

// Beside the table, the main window takes the half it is given even when that is narrower than it
// may otherwise be, rather than cover part of the table.
void TPeripheryCommands::actTileWindowsExecute() {
    const QScreen* shown = FWindow.screen();
    if (shown == nullptr) return;
    const QRect area = shown->availableGeometry();
    TfrmTable* table = FWindow.TableWindow();
    if (table == nullptr || !table->isVisible()) {
        FWindow.SetTiledSize({});
        PlaceFrame(FWindow, area);
        return;
    }
    const int half = area.width() / 2;
    RestoreNormalState(FWindow);
    const QRect mainPlace = ClientPlace(FWindow, QRect(area.left(), area.top(), half, area.height()));
    FWindow.SetTiledSize(mainPlace.size());
    FWindow.setGeometry(mainPlace);
    PlaceFrame(*table, QRect(area.left() + half, area.top(), half, area.height()));
}

void TPeripheryCommands::actInfoExecute() {
    TfrmInfo info({FWindow.Module().CardCount(), FWindow.RunFlags().RunBuildCount(), FWindow.Settings().RunGlobal}, &FWindow);
    info.exec();
}

QString TPeripheryCommands::ProgramVersionText() const {
    return FProgramVersionText.isEmpty() ? QCoreApplication::applicationVersion() : FProgramVersionText;
}

// The check never stops the program: a site that cannot be reached only shows in the caption.
// Versions compare as numbers, so that 1.10 is newer than 1.3.
void TPeripheryCommands::CheckProgramVersion() {
    const QString caption = QStringLiteral("Tavomir - Ver. ") + ProgramVersionText();
    const QString fileName = QString::fromUtf16(VersionFileName);
    std::optional<QString> offered;
    if (DownloadFile(MakerSiteFile(QString::fromUtf16(VersionFilePath)), fileName))
        offered = FirstLineOf(QDir(DataFolder()).absoluteFilePath(fileName));
    if (!offered) {
        FWindow.setWindowTitle(caption + QStringLiteral(" (unable to contact website)"));
        return;
    }
    if (!IsNewerVersion(*offered, ProgramVersionText())) {
        FWindow.setWindowTitle(caption + QStringLiteral(" (this version is up-to-date)"));
        return;
    }
    const QString question =
        QStringLiteral("A new version is available (") + *offered + QStringLiteral("), do you want to go to the site?");
    if (FWindow.User().AskYesNo(question, false)) QDesktopServices::openUrl(QUrl(MakerSiteAddress()));
}

}  // namespace tavomir
