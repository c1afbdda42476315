// The program's windows in their order of creation.
#include "ui/TApplicationWindows.h"

#include "ui/TShellWindow.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

// The windows after the main window, in their order: object name and caption.
constexpr std::pair<const char*, const char*> LaterWindows[] = {
    {"frmScriptList", "Script list"},   {"frmTable", "Table"},           {"frmHelp", "Help"},
    {"frmWPTools", "Rendering tools"},  {"frmSections", "Sections"},     {"frmRenderings", "Renderings"},
    {"frmPlaceholders", "Placeholders"}, {"frmGameIcons", "Game icons"}, {"frmSimulator", "Simulator"},
    {"frmWait", "Please wait..."},
};

}  // namespace

TApplicationWindows::TApplicationWindows() : FMain(std::make_unique<TfrmMain>()) {
    for (const auto& [name, caption] : LaterWindows)
        FOthers.push_back(std::make_unique<TShellWindow>(QString::fromLatin1(name), QString::fromLatin1(caption)));
}

// The later windows go first, the main window last, as they were made the other way round.
TApplicationWindows::~TApplicationWindows() {
    while (!FOthers.empty()) FOthers.pop_back();
    FMain.reset();
}

QWidget* TApplicationWindows::Window(const QString& name) const {
    if (FMain->objectName() == name) return FMain.get();
    for (const auto& window : FOthers)
        if (window->objectName() == name) return window.get();
    return nullptr;
}

QStringList TApplicationWindows::CreationOrder() const {
    QStringList names{FMain->objectName()};
    for (const auto& window : FOthers) names.append(window->objectName());
    return names;
}

}  // namespace tavomir
