// TfrmScriptList: the "Script list" window: a list of script files edited, saved as a list file
// and run, each script loaded, validated, built and printed or written as PDF or image files.
#pragma once

#include <QWidget>

#include <functional>

#include "output/TScriptList.h"

class QAction;
class QButtonGroup;
class QListWidget;

namespace tavomir {

class IScriptListHost;

class TfrmScriptList : public QWidget {
    Q_OBJECT
public:
    // keepSettings: the output choices go to the settings file when the window goes.
    TfrmScriptList(IScriptListHost* host, bool keepSettings, QWidget* parent = nullptr);
    ~TfrmScriptList() override;

    void SetHost(IScriptListHost* host) { FHost = host; }
    const TScriptList& List() const { return FList; }
    TScriptListOutput Output() const;
    void SetOutput(TScriptListOutput output);
    bool NumberedByCount() const;
    QAction* Action(const QString& name) const;

    // Batch mode: a list file that exists is loaded and run with the output of the code (0 BMP
    // ... 8 default printer, any other none), and the window closes.
    void OpenListForRun(const QString& listFile, int outputCode);

    void actNewListExecute();
    void actOpenListExecute();
    bool actSaveListExecute();
    bool actSaveListAsExecute();
    void actAddScriptExecute();
    void actRemoveScriptExecute();
    void actSortExecute();
    void actOpenScriptExecute();
    void actOpenScriptAllExecute();
    void actCreateListExecute();
    void actEraseScriptExecute();
    void actRunExecute();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildControls();
    QAction* MakeAction(const char* name, const QString& caption, std::function<void()> slot);
    // "Do you want to save changes?" when the list is modified; false when the user cancels or
    // the save failed.
    bool KeepChanges();
    void ShowList();
    QString SelectedScript() const;
    void RunList();

    IScriptListHost* FHost;
    bool FKeepSettings;
    TScriptList FList;
    QListWidget* lbScript = nullptr;
    QButtonGroup* rgOutput = nullptr;
    QButtonGroup* rgCount = nullptr;
};

}  // namespace tavomir
