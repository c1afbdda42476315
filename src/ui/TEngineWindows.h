// TEngineWindows: the windows the engine fills besides the main window, as the windowed program
// gives them: the placeholders window; the virtual table's records stay the engine's own, and
// the sections list has no window of its own yet.
#pragma once

#include "engine/IEngineWindows.h"

class QWidget;

namespace tavomir {

class TEngine;
class TfrmPlaceholders;
class TfrmRenderings;

class TEngineWindows : public IEngineWindows {
public:
    // The windows appear only while the main window is shown: a batch run has nobody to look.
    TEngineWindows(TEngine& engine, TfrmPlaceholders& placeholders, const QWidget& mainWindow);

    IVirtualTable& Table() override;
    void EnableBrowserEmulation() override;
    void HidePlaceholders() override;
    void ShowPlaceholders(TDeck& deck, const QStringList& fileNames) override;

    void HideSections() override {}
    void ClearSections() override {}
    void ShowSections() override {}
    int IndexOfSection(const QString&) const override { return -1; }
    int AddSection(const QString&, bool, int, bool) override { return -1; }
    void SetSectionChecked(int, bool) override {}
    // The RENDER list window; none until it is set.
    void SetRenderingsWindow(TfrmRenderings* renderings) { FRenderings = renderings; }
    void HideRenderings() override;
    void ClearRenderings() override;
    void AddRendering(const QString& caption) override;

private:
    TEngine& FEngine;
    TfrmPlaceholders& FPlaceholders;
    const QWidget& FMainWindow;
    TfrmRenderings* FRenderings = nullptr;
};

}  // namespace tavomir
