// The windows of a deck of the main window, and the factory that makes them.
#include "ui/TDeckWindows.h"

#include <QApplication>
#include <QThread>

#include "deck/TDeck.h"
#include "deck/host/THeadlessDeckWindows.h"
#include "ui/TfrmLog.h"
#include "ui/TfrmMain.h"

namespace tavomir {

TDeckWindows::TDeckWindows(TDeck& deck, TfrmMain& mainWindow) : FLog(new TfrmLog(deck, &mainWindow)) {
    QPointer<TfrmMain> main(&mainWindow);
    FLog->SetSeedSource([main] { return main ? main->SeedEntries() : QStringList(); });
}

TDeckWindows::~TDeckWindows() { ReleaseWindow(TDeckWindow::Log); }

bool TDeckWindows::HasWindow(TDeckWindow window) const {
    if (window == TDeckWindow::Log) return !FLog.isNull();
    return FWindows[Slot(window)].Present;
}

void TDeckWindows::SetWindowVisible(TDeckWindow window, bool visible) {
    if (window == TDeckWindow::Log) {
        if (FLog) FLog->setVisible(visible);
        return;
    }
    if (FWindows[Slot(window)].Present) FWindows[Slot(window)].Visible = visible;
}

// The log window may be in one of its own handlers (its close button): it goes once they end,
// and until then it no longer reaches the deck.
void TDeckWindows::ReleaseWindow(TDeckWindow window) {
    if (window != TDeckWindow::Log) {
        FWindows[Slot(window)] = {false, false};
        return;
    }
    if (!FLog) return;
    FLog->ForgetDeck();
    FLog->hide();
    FLog->deleteLater();
    FLog = nullptr;
}

void TDeckWindows::ShowTraces(const TTraceTexts& texts) {
    if (!FLog) return;
    FLog->SetTraces(texts);
    FLog->RefreshTabs();
}

void TDeckWindows::RefreshLog() {
    if (FLog) FLog->RefreshTabs();
}

void InstallDeckWindowsFactory() {
    SetDeckWindowsFactory([](TDeck& deck) -> std::unique_ptr<IDeckWindows> {
        auto* mainWindow = dynamic_cast<TfrmMain*>(deck.WindowRoles().Controls);
        const bool onWindowsThread = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr &&
                                     QThread::currentThread() == QCoreApplication::instance()->thread();
        if (mainWindow == nullptr || !onWindowsThread) return std::make_unique<THeadlessDeckWindows>();
        return std::make_unique<TDeckWindows>(deck, *mainWindow);
    });
}

}  // namespace tavomir
