// THeadlessEngineWindows: the engine's other windows in a run without a display. The sections
// list is kept as the sections window would keep it, so that a batch run's cycle build finds the
// sections validation listed; the placeholders and renderings have nobody to look at them.
#pragma once

#include "deck/host/TSectionList.h"
#include "engine/IEngineWindows.h"

namespace tavomir {

class TEngine;

class THeadlessEngineWindows : public IEngineWindows {
public:
    explicit THeadlessEngineWindows(TEngine& engine) : FEngine(engine) {}

    IVirtualTable& Table() override;
    // Changing the browser control's settings is for the windowed program only.
    void EnableBrowserEmulation(IUserQuestions*) override {}
    void HidePlaceholders() override {}
    void ShowPlaceholders(TDeck&, const QStringList&) override {}

    void HideSections() override { FSections.SetShown(false); }
    void ClearSections() override { FSections.Clear(); }
    void ShowSections() override { FSections.SetShown(true); }
    int IndexOfSection(const QString& name) const override { return FSections.IndexOf(name); }
    int AddSection(const QString& name, bool noCycle, int repeatCount, bool disableOthers) override {
        return FSections.Add(name, noCycle, repeatCount, disableOthers);
    }
    void SetSectionChecked(int index, bool checked) override { FSections.SetChecked(index, checked); }
    void HideRenderings() override {}
    void ClearRenderings() override {}
    void AddRendering(const QString&) override {}

    TSectionList& Sections() { return FSections; }

private:
    TEngine& FEngine;
    TSectionList FSections;
};

}  // namespace tavomir
