// TEngineWindows: the windows the engine fills besides the main window, as the windowed program
// gives them: the placeholders, sections and RENDER list windows; the virtual table's records
// stay the engine's own.
#pragma once

#include "engine/IEngineWindows.h"

class QWidget;

namespace tavomir {

class TEngine;
class TfrmPlaceholders;
class TfrmRenderings;
class TfrmSections;

class TEngineWindows : public IEngineWindows {
public:
    // The windows appear only while the main window is shown: a batch run has nobody to look.
    TEngineWindows(TEngine& engine, TfrmPlaceholders& placeholders, const QWidget& mainWindow);

    IVirtualTable& Table() override;
    void EnableBrowserEmulation(IUserQuestions* user) override;
    void HidePlaceholders() override;
    void ShowPlaceholders(TDeck& deck, const QStringList& fileNames) override;

    // The RENDER list window; none until it is set.
    void SetRenderingsWindow(TfrmRenderings* renderings) { FRenderings = renderings; }
    void HideRenderings() override;
    void ClearRenderings() override;
    void AddRendering(const QString& caption) override;
    // The sections window, once it exists; without it the sections go unlisted.
    void SetSectionsWindow(TfrmSections* sections) { FSections = sections; }
    void HideSections() override;
    void ClearSections() override;
    void ShowSections() override;
    int IndexOfSection(const QString& name) const override;
    int AddSection(const QString& name, bool noCycle, int repeatCount, bool disableOthers) override;
    void SetSectionChecked(int index, bool checked) override;

private:
    TEngine& FEngine;
    TfrmPlaceholders& FPlaceholders;
    const QWidget& FMainWindow;
    TfrmRenderings* FRenderings = nullptr;
    TfrmSections* FSections = nullptr;
};

}  // namespace tavomir
