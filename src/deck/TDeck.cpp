// TDeck's lifecycle: construction in the order later steps rely on, and destruction that
// releases the windows before the card store they are bound to.
#include "deck/TDeck.h"

#include <QCoreApplication>

#include <atomic>
#include <utility>


namespace tavomir {

namespace {

// Decks made without a main window still get numbers of their own, so that their card tables
// never share a name.
int NextDeckNumber(int given) {
    // Process-wide on purpose: the card tables live in one process, and decks may be made on any
    // thread.
    static std::atomic<int> lastNumber = 0;
    const int number = ++lastNumber;
    return given > 0 ? given : number;
}

}  // namespace

TDeck::TDeck(TRunSettings settings, IRunModule* module, int deckNumber) {
    FCardState.Carried.Run = TRunContext(std::move(settings), module);
    // The collections and the properties start at their member initialisers; the card range is
    // 1 to 1, the frame-reference padding 2 and the RENDER range empty from there. The preview
    // binds to the card store as it is made, so the store comes first.
    FCardStore = std::make_unique<TDMData>(NextDeckNumber(deckNumber), TCardStoreSettings::Read(),
                                           TDMData::ReadInstanceTag(QCoreApplication::arguments()));
    FWindows = CreateDeckWindows(*this);
    FVisualBlocks.AddVisualBlock();
    ResetHtmlStyleTags();
    ApplySettingDefaults();
    // From here on the user-interface setters may touch the main window.
    FDocument.UiBound = true;
    ClearFold();
}

TDeck::~TDeck() {
    ReleaseWindows();
    FCardStore.reset();
    // Placeholders are left to the end of a build: a deck closed after a validation alone keeps
    // the pictures it wrote.
    ClearImageCreateFiles();
    ClearImageCache();
}

void TDeck::StartRun(TRunSettings settings, IRunModule* module) {
    // The sections of a cycle build are one run to the budget of child builds: each section's run
    // goes on from the child builds those before it started.
    const int childBuildsStarted = Flow().CycleBuildRunning ? Run().ChildBuildsStarted : 0;
    Run() = TRunContext(std::move(settings), module);
    Run().ChildBuildsStarted = childBuildsStarted;
    FReadFiles = TReadFiles();
}

void TDeck::ResetCounters() { Run().Counters.Reset(); }

void TDeck::AttachWindows(std::unique_ptr<IDeckWindows> windows) {
    ReleaseWindows();
    FWindows = std::move(windows);
}

void TDeck::ReleaseWindows() {
    if (!FWindows) return;
    for (const TDeckWindow window : {TDeckWindow::Preview, TDeckWindow::CanvasView, TDeckWindow::Log})
        if (FWindows->HasWindow(window)) FWindows->ReleaseWindow(window);
    FWindows.reset();
}

}  // namespace tavomir
