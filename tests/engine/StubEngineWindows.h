// The engine's other windows for tests that look at the virtual table and the browser emulation:
// a table that keeps what it is handed and can be shown, and a count of emulation requests.
#pragma once

#include "engine/IEngineWindows.h"
#include "engine/TTableRecords.h"

namespace tavomir::testing {

using TShowableTable = TTableRecords;

class TStubEngineWindows : public IEngineWindows {
public:
    IVirtualTable& Table() override { return VirtualTable; }
    void EnableBrowserEmulation(IUserQuestions*) override { ++EmulationRequests; }
    void HidePlaceholders() override {}
    void ShowPlaceholders(TDeck&, const QStringList&) override {}
    void HideSections() override {}
    void ClearSections() override {}
    void ShowSections() override {}
    int IndexOfSection(const QString&) const override { return -1; }
    int AddSection(const QString&, bool, int, bool) override { return 0; }
    void SetSectionChecked(int, bool) override {}
    void HideRenderings() override {}
    void ClearRenderings() override { Renderings.clear(); }
    void AddRendering(const QString& caption) override { Renderings.append(caption); }

    TShowableTable VirtualTable;
    int EmulationRequests = 0;
    QStringList Renderings;
};

}  // namespace tavomir::testing
