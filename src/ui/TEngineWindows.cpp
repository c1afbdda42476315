// TEngineWindows: the engine's windows in the windowed program.
#include "ui/TEngineWindows.h"

#include <QWidget>

#include "deck/BrowserEmulation.h"
#include "engine/TEngine.h"
#include "ui/TfrmPlaceholders.h"
#include "ui/TfrmRenderings.h"
#include "ui/TfrmSections.h"

namespace tavomir {

// The two windows kept as pointers are handed over later by their setters, so the methods that use
// them must cope with null, while the references must outlive this object.
TEngineWindows::TEngineWindows(TEngine& engine, TfrmPlaceholders& placeholders, const QWidget& mainWindow)
    : FEngine(engine), FPlaceholders(placeholders), FMainWindow(mainWindow) {}

IVirtualTable& TEngineWindows::Table() { return FEngine.TableRecords(); }

void TEngineWindows::EnableBrowserEmulation(IUserQuestions* user) { EnableIE11Emulation(user); }

void TEngineWindows::HidePlaceholders() { FPlaceholders.hide(); }

void TEngineWindows::ShowPlaceholders(TDeck& deck, const QStringList& fileNames) {
    // The old entries go first and the deck is set before the new names are added. The list is
    // filled even when the main window is hidden; only showing it depends on that.
    FPlaceholders.ClearPlaceholders();
    FPlaceholders.SetDeck(&deck);
    for (const QString& fileName : fileNames) FPlaceholders.AddPlaceholder(fileName);
    if (FMainWindow.isVisible()) FPlaceholders.show();
}

void TEngineWindows::HideRenderings() {
    if (FRenderings != nullptr) FRenderings->hide();
}

void TEngineWindows::ClearRenderings() {
    if (FRenderings != nullptr) FRenderings->ClearRenderings();
}

void TEngineWindows::AddRendering(const QString& caption) {
    if (FRenderings == nullptr) return;
    if (FMainWindow.isVisible()) FRenderings->show();
    // The value AddRendering returns goes straight to SelectRendering, so the newest entry becomes
    // the selected one, in a hidden window too.
    FRenderings->SelectRendering(FRenderings->AddRendering(caption));
}

void TEngineWindows::HideSections() {
    if (FSections) FSections->HideSections();
}

void TEngineWindows::ClearSections() {
    if (FSections) FSections->ClearSections();
}

void TEngineWindows::ShowSections() {
    // The main window's visibility is passed on, leaving the sections window to act on it.
    if (FSections) FSections->ShowSectionsWindow(FMainWindow.isVisible());
}

int TEngineWindows::IndexOfSection(const QString& name) const {
    // Without a sections window a name is simply not found: -1, as AddSection answers too.
    return FSections ? FSections->IndexOfSection(name) : -1;
}

int TEngineWindows::AddSection(const QString& name, bool noCycle, int repeatCount, bool disableOthers) {
    return FSections ? FSections->AddSection(name, noCycle, repeatCount, disableOthers) : -1;
}

void TEngineWindows::SetSectionChecked(int index, bool checked) {
    if (FSections) FSections->SetSectionChecked(index, checked);
}

}  // namespace tavomir
