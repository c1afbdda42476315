// The program's windows in their order of creation.
#include "ui/TApplicationWindows.h"

#include "deck/TDMBase.h"
#include "engine/TEngine.h"
#include "ui/TEngineWindows.h"
#include "ui/TShellWindow.h"
#include "ui/TMainScriptListHost.h"
#include "ui/TMainSectionsHost.h"
#include "ui/TfrmDirect.h"
#include "ui/TfrmHelp.h"
#include "ui/TfrmGameIcons.h"
#include "ui/TfrmPlaceholders.h"
#include "ui/TfrmRenderings.h"
#include "ui/TfrmScriptList.h"
#include "ui/TfrmSections.h"
#include "ui/TfrmSimulator.h"
#include "ui/TfrmTable.h"
#include "ui/TCardPanel.h"
#include "ui/TCaretContext.h"
#include "ui/TMainDirectEditHost.h"
#include "ui/TMainGameIconWindow.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TPrivateFonts.h"
#include "ui/TfrmMain.h"
#include "ui/TfrmWait.h"

namespace tavomir {

namespace {

// The windows after the main window, in their order: object name and caption (none for the
// windows that are no shells).
constexpr std::pair<const char*, const char*> LaterWindows[] = {
    {"frmScriptList", nullptr},         {"frmTable", nullptr},           {"frmHelp", nullptr},
    {"frmWPTools", "Rendering tools"},  {"frmSections", nullptr},        {"frmRenderings", nullptr},
    {"frmPlaceholders", nullptr},       {"frmGameIcons", nullptr},       {"frmSimulator", nullptr},
    {"frmWait", nullptr},
};

// The main window's private fonts and the colour picker, for the game-icon window.
TGameIconServices GameIconServices(TfrmMain& main) {
    // The callbacks hold a reference to the main window, so they may be called only while it
    // lives; the destructor frees the game-icon window before it.
    TGameIconServices services;
    services.LoadPrivateFont = [&main](const QString& fontFile) { main.Fonts().LoadGameIconFont(fontFile); };
    services.UnloadPrivateFont = [&main] { main.Fonts().UnloadGameIconFont(); };
    services.IconFontFile = [&main] { return main.Fonts().GameIconFontFile(); };
    services.PickColor = [&main](const QString& colorText) -> std::optional<QString> {
        // A failed result becomes an empty optional, so the icon window needs to know nothing of
        // TResult.
        const TResult<QString> color = main.Module().PickColor(colorText, nullptr);
        return color ? std::optional<QString>(color.Value()) : std::nullopt;
    };
    return services;
}

}  // namespace

// The main window is made in the initialiser list because the windows below take it, or its
// engine, module or user, as they are constructed. The loop then follows the table, whose order is
// therefore the order of creation.
TApplicationWindows::TApplicationWindows() : FMain(std::make_unique<TfrmMain>()) {
    for (const auto& [name, caption] : LaterWindows) {
        // An entry with a caption becomes a plain shell window; the entries without one are told
        // apart by name below.
        if (caption != nullptr) {
            FOthers.push_back(std::make_unique<TShellWindow>(QString::fromLatin1(name), QString::fromLatin1(caption)));
            continue;
        }
        if (QLatin1String(name) == QLatin1String("frmWait")) {
            FOthers.push_back(std::make_unique<TfrmWait>());
            continue;
        }
        if (qstrcmp(name, "frmScriptList") == 0) {
            FOthers.push_back(CreateScriptListWindow());
            continue;
        }
        if (qstrcmp(name, "frmSections") == 0) {
            FOthers.push_back(CreateSectionsWindow());
            continue;
        }
        if (qstrcmp(name, "frmHelp") == 0) {
            auto help = std::make_unique<TfrmHelp>();
            // The main window's side borrows the raw pointer while FOthers becomes the owner.
            // Moving the unique_ptr does not move the window, so the pointer stays valid.
            FMain->Caret().SetHelpWindow(help.get());
            FOthers.push_back(std::move(help));
            continue;
        }
        if (qstrcmp(name, "frmPlaceholders") == 0) {
            auto placeholders = std::make_unique<TfrmPlaceholders>(&FMain->Module(), &FMain->User());
            // Kept apart from FOthers because it is dereferenced after the loop and by
            // Placeholders(); the table must therefore keep its "frmPlaceholders" entry.
            FPlaceholders = placeholders.get();
            FMain->SetPlaceholdersWindow(FPlaceholders);
            FOthers.push_back(std::move(placeholders));
            continue;
        }
        if (qstrcmp(name, "frmRenderings") == 0) {
            FOthers.push_back(std::make_unique<TfrmRenderings>(*FMain));
            continue;
        }
        if (qstrcmp(name, "frmGameIcons") == 0) {
            auto gameIcons = std::make_unique<TfrmGameIcons>(FMain->User(), GameIconServices(*FMain), FMain.get());
            FMain->GameIcons().SetWindow(gameIcons.get());
            FOthers.push_back(std::move(gameIcons));
            continue;
        }
        if (qstrcmp(name, "frmSimulator") == 0) {
            auto simulator = std::make_unique<TfrmSimulator>(FMain.get());
            FMain->SetSimulatorWindow(simulator.get());
            FOthers.push_back(std::move(simulator));
            continue;
        }
        // Reached by a name that no branch above took, which in the present table is only
        // "frmTable". A new entry without a caption needs its own branch, or it would become a
        // second table window and replace the first in SetTableWindow.
        auto table = std::make_unique<TfrmTable>(FMain->Engine());
        FMain->SetTableWindow(table.get());
        FOthers.push_back(std::move(table));
    }
    // Made after the loop, since it takes the placeholders window by reference and is then given
    // the renderings and sections windows, which must exist by now.
    FEngineWindows = std::make_unique<TEngineWindows>(FMain->Engine(), *FPlaceholders, *FMain);
    // Found by object name, so this relies on TfrmRenderings naming itself "frmRenderings"; with
    // another name or type the cast gives nullptr.
    FEngineWindows->SetRenderingsWindow(qobject_cast<TfrmRenderings*>(Window(QStringLiteral("frmRenderings"))));
    FEngineWindows->SetSectionsWindow(FSections);
    FMain->Engine().SetWindows(FEngineWindows.get());
    // Held in its own member and not in FOthers, so Window() and CreationOrder() do not report it.
    FDirectEdit = std::make_unique<TfrmDirect>(FMain->DirectEditHost(), FMain->User(), &FMain->Module());
    FMain->CardPanel().SetDirectEditWindow(FDirectEdit.get());
}

// The later windows go first, the main window last, as they were made the other way round.
TApplicationWindows::~TApplicationWindows() {
    // The card panel lets go of the pointer before the window is freed, so that it is not left
    // pointing to a deleted one. The engine's windows below are taken down in the same two steps.
    FMain->CardPanel().SetDirectEditWindow(nullptr);
    FDirectEdit.reset();
    FMain->Engine().SetWindows(nullptr);
    FEngineWindows.reset();
    // These pointers are cleared while their windows still exist, before the loop below frees the
    // windows one by one from the back.
    FMain->SetSectionsWindow(nullptr);
    FMain->SetScriptListWindow(nullptr);
    FMain->SetPlaceholdersWindow(nullptr);
    FMain->Caret().SetHelpWindow(nullptr);
    FMain->GameIcons().SetWindow(nullptr);
    while (!FOthers.empty()) FOthers.pop_back();
    // Several of the windows just freed were built on this window or on its engine, module or
    // user, so it has to outlive them.
    FMain.reset();
}

// The host is made first because the window is given a pointer to it. It is stored in a member so
// that it outlives the window, which the destructor frees from FOthers before the members go.
std::unique_ptr<QWidget> TApplicationWindows::CreateScriptListWindow() {
    FScriptListHost = std::make_unique<TMainScriptListHost>(*FMain);
    auto scriptList = std::make_unique<TfrmScriptList>(FScriptListHost.get(), !FMain->Module().NoIniSave());
    FMain->SetScriptListWindow(scriptList.get());
    return scriptList;
}

// Works like CreateScriptListWindow, but also keeps the raw pointer in FSections, which the
// constructor hands to the engine's windows after the loop.
std::unique_ptr<QWidget> TApplicationWindows::CreateSectionsWindow() {
    FSectionsHost = std::make_unique<TMainSectionsHost>(*FMain);
    auto sections = std::make_unique<TfrmSections>(FSectionsHost.get(), !FMain->Module().NoIniSave());
    FSections = sections.get();
    FMain->SetSectionsWindow(FSections);
    return sections;
}

// Compares object names, the main window first, then the others in order; the first match wins.
// The caller borrows the pointer and must not delete it.
QWidget* TApplicationWindows::Window(const QString& name) const {
    if (FMain->objectName() == name) return FMain.get();
    for (const auto& window : FOthers)
        if (window->objectName() == name) return window.get();
    return nullptr;
}

// FOthers is only appended to during construction, so its order is the order of creation.
QStringList TApplicationWindows::CreationOrder() const {
    QStringList names{FMain->objectName()};
    for (const auto& window : FOthers) names.append(window->objectName());
    return names;
}

}  // namespace tavomir
