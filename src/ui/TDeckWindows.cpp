// The windows of a deck of the main window.
#include "ui/TDeckWindows.h"

#include <QApplication>
#include <QThread>

#include <type_traits>

#include "deck/TDeck.h"
#include "deck/host/THeadlessDeckWindows.h"
#include "ui/TMainValidationSupport.h"
#include "ui/TfrmCanvas.h"
#include "ui/TfrmLog.h"
#include "ui/TfrmMain.h"
#include "ui/TfrmReport.h"

namespace tavomir {

namespace {

// A window may be in one of its own handlers (its close button): it goes once they end, and
// until then it no longer reaches the deck.
template <typename TWindow>
void ReleaseLater(QPointer<TWindow>& window) {
    // A window already released, or destroyed elsewhere, leaves a null pointer here, so releasing
    // twice is harmless.
    if (!window) return;
    // Only windows derived from TZoomedPictureWindow have their settings saved, and that happens
    // before the window lets go of its deck.
    if constexpr (std::is_base_of_v<TZoomedPictureWindow, TWindow>) window->SaveSettings();
    window->ForgetDeck();
    window->hide();
    window->deleteLater();
    // deleteLater destroys the window only when control is back in the event loop. Clearing the
    // pointer now makes HasWindow report false at once.
    window = nullptr;
}

}  // namespace

TDeckWindows::TDeckWindows(TDeck& deck, TfrmMain& mainWindow)
    : FPreview(new TfrmReport(deck, mainWindow)), FCanvas(new TfrmCanvas(deck, mainWindow)),
      FLog(new TfrmLog(deck, &mainWindow)) {
    // The log window can outlive this object, since its deletion is deferred. The guarded pointer
    // makes the seed source return an empty list once the main window is gone.
    QPointer<TfrmMain> main(&mainWindow);
    FLog->SetSeedSource([main] { return main ? main->Validation().SeedEntries() : QStringList(); });
    FLog->SetWindowRoles(mainWindow.WindowRoles());
}

// The windows may still exist for a moment after this, so each one has to forget the deck here,
// before the deck goes away.
TDeckWindows::~TDeckWindows() {
    ReleaseWindow(TDeckWindow::Preview);
    ReleaseWindow(TDeckWindow::CanvasView);
    ReleaseWindow(TDeckWindow::Log);
}

bool TDeckWindows::HasWindow(TDeckWindow window) const {
    switch (window) {
        case TDeckWindow::Preview: return !FPreview.isNull();
        case TDeckWindow::CanvasView: return !FCanvas.isNull();
        case TDeckWindow::Log: return !FLog.isNull();
    }
    return false;
}

// A released window leaves the pointer null and the call changes nothing; windows are not created
// again here.
void TDeckWindows::SetWindowVisible(TDeckWindow window, bool visible) {
    QWidget* shown = nullptr;
    switch (window) {
        case TDeckWindow::Preview: shown = FPreview; break;
        case TDeckWindow::CanvasView: shown = FCanvas; break;
        case TDeckWindow::Log: shown = FLog; break;
    }
    if (shown != nullptr) shown->setVisible(visible);
}

void TDeckWindows::ReleaseWindow(TDeckWindow window) {
    switch (window) {
        case TDeckWindow::Preview: ReleaseLater(FPreview); break;
        case TDeckWindow::CanvasView: ReleaseLater(FCanvas); break;
        case TDeckWindow::Log: ReleaseLater(FLog); break;
    }
}

// The texts go in before the tabs are refreshed, so that the refresh shows the new ones.
void TDeckWindows::ShowTraces(const TTraceTexts& texts) {
    if (!FLog) return;
    FLog->SetTraces(texts);
    FLog->RefreshTabs();
}

void TDeckWindows::RefreshLog() {
    if (FLog) FLog->RefreshTabs();
}

TfrmReport* TDeckWindows::Preview() const { return FPreview; }

TfrmCanvas* TDeckWindows::CanvasView() const { return FCanvas; }

TfrmLog* TDeckWindows::LogWindow() const { return FLog; }

void TDeckWindows::RefreshPreview() {
    if (FPreview) FPreview->UpdateNavigation(false);
}

void TDeckWindows::ForgetShownCard() {
    if (FPreview) FPreview->ForgetShownCard();
}

std::unique_ptr<IDeckWindows> MakeDeckWindows(TDeck& deck, TfrmMain& mainWindow) {
    // Widgets need a QApplication and may be made only on its thread. The cast gives null for a
    // plain QCoreApplication or for no application at all, and the && then keeps thread() from
    // being called on a null instance.
    const bool onWindowsThread = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
                                 QThread::currentThread() == QCoreApplication::instance()->thread();
    if (!onWindowsThread) return std::make_unique<THeadlessDeckWindows>();
    return std::make_unique<TDeckWindows>(deck, mainWindow);
}

}  // namespace tavomir
