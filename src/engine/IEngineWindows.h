// IEngineWindows: what the engine asks of the windows it fills besides the main window: the
// virtual table, the placeholders window, the sections window and the renderings window.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

class IUserQuestions;
class IVirtualTable;
class TDeck;

// The windowed program implements it; without windows (batch mode, tests) the engine has none
// and skips these calls.
class IEngineWindows {
public:
    virtual ~IEngineWindows() = default;

    // The virtual table, which the directive checker hands the script's decks, tokens and draws.
    virtual IVirtualTable& Table() = 0;
    // The web-browser control of HTML text set to its newest emulation; tells the user whether
    // that worked.
    virtual void EnableBrowserEmulation(IUserQuestions* user) = 0;
    virtual void HidePlaceholders() = 0;
    // Empties the placeholders window, gives it the deck and its missing image files in order,
    // and shows it.
    virtual void ShowPlaceholders(TDeck& deck, const QStringList& fileNames) = 0;

    // The SECTION blocks of the script, each with its switches and a check mark that says
    // whether it is on; every validation hides and empties the list before filling it again.
    virtual void HideSections() = 0;
    virtual void ClearSections() = 0;
    virtual void ShowSections() = 0;
    // The index of the section of that name; -1 when it is not listed.
    virtual int IndexOfSection(const QString& name) const = 0;
    virtual int AddSection(const QString& name, bool noCycle, int repeatCount, bool disableOthers) = 0;
    virtual void SetSectionChecked(int index, bool checked) = 0;
    // The named RENDER ranges, which the directive checker lists again.
    virtual void HideRenderings() = 0;
    virtual void ClearRenderings() = 0;
    // Shows the list, adds a rendering under its caption and selects it.
    virtual void AddRendering(const QString& caption) = 0;
};

}  // namespace tavomir
