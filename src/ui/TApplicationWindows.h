// The program's windows, created once in a fixed order (the main window first, complete before
// the next exists) and freed in reverse order; the windowed program and batch mode both make them.
#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

namespace tavomir {

class TfrmMain;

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

private:
    std::unique_ptr<TfrmMain> FMain;
    std::vector<std::unique_ptr<QWidget>> FOthers;
};

}  // namespace tavomir
