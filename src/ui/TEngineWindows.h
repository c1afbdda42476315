// TEngineWindows: the windows the engine fills besides the main window, as the windowed program
// gives them: the placeholders and sections windows; the virtual table's records stay the
// engine's own, and the renderings list has no window of its own yet.
#pragma once

#include "engine/IEngineWindows.h"

class QWidget;

namespace tavomir {

class TEngine;
class TfrmPlaceholders;
class TfrmSections;

class TEngineWindows : public IEngineWindows {
public:
    // The windows appear only while the main window is shown: a batch run has nobody to look.
    TEngineWindows(TEngine& engine, TfrmPlaceholders& placeholders, const QWidget& mainWindow);

    IVirtualTable& Table() override;
    void EnableBrowserEmulation() override;
    void HidePlaceholders() override;
    void ShowPlaceholders(TDeck& deck, const QStringList& fileNames) override;

    // The sections window, once it exists; without it the sections go unlisted.
    void SetSectionsWindow(TfrmSections* sections) { FSections = sections; }
    void HideSections() override;
    void ClearSections() override;
    void ShowSections() override;
    int IndexOfSection(const QString& name) const override;
    int AddSection(const QString& name, bool noCycle, int repeatCount, bool disableOthers) override;
    void SetSectionChecked(int index, bool checked) override;
    void HideRenderings() override {}
    void ClearRenderings() override {}
    void AddRendering(const QString&) override {}

private:
    TEngine& FEngine;
    TfrmPlaceholders& FPlaceholders;
    const QWidget& FMainWindow;
    TfrmSections* FSections = nullptr;
};

}  // namespace tavomir
