// The program's windows, created once in a fixed order (the main window first, complete before
// the next exists) and freed in reverse order; the windowed program and batch mode both make them.
#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

namespace tavomir {

class TEngineWindows;
class TMainScriptListHost;
class TMainSectionsHost;
class TfrmDirect;
class TfrmMain;
class TfrmPlaceholders;
class TfrmSections;

class TApplicationWindows {
public:
    TApplicationWindows();
    ~TApplicationWindows();
    TApplicationWindows(const TApplicationWindows&) = delete;
    TApplicationWindows& operator=(const TApplicationWindows&) = delete;

    TfrmMain& Main() const { return *FMain; }
    // The window of that object name ("frmScriptList" ...); nullptr when there is none.
    QWidget* Window(const QString& name) const;
    // The object names of all windows in the order they were created.
    QStringList CreationOrder() const;
    TfrmPlaceholders& Placeholders() const { return *FPlaceholders; }
    TfrmDirect& DirectEdit() const { return *FDirectEdit; }

private:
    std::unique_ptr<QWidget> CreateScriptListWindow();
    std::unique_ptr<QWidget> CreateSectionsWindow();

    std::unique_ptr<TfrmMain> FMain;
    // The main window as the script list and sections windows see it; made before them.
    std::unique_ptr<TMainScriptListHost> FScriptListHost;
    std::unique_ptr<TMainSectionsHost> FSectionsHost;
    TfrmSections* FSections = nullptr;  // one of the others
    std::vector<std::unique_ptr<QWidget>> FOthers;
    TfrmPlaceholders* FPlaceholders = nullptr;  // one of the others
    std::unique_ptr<TEngineWindows> FEngineWindows;
    // The main window's own linked-record window, not one of the program's windows in order.
    std::unique_ptr<TfrmDirect> FDirectEdit;
};

}  // namespace tavomir
