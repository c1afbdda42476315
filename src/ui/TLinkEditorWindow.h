// TLinkEditorWindow: what the two linked-data editors share: the window ("Edit link file") with
// its grid, navigator and memo, the row, column and editor actions, "Auto build", the settings
// of section "formedit" and the modified flag. TfrmEditLink and TfrmEditADO give the data.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <map>

#include "deck/host/ILinkEditor.h"
#include "platform/FileResult.h"
#include "ui/TLinkEditorPrompts.h"

class QAction;
class QCheckBox;
class QModelIndex;
class QPlainTextEdit;
class QSplitter;
class QToolBar;
class QVBoxLayout;

namespace tavomir {

class ILinkEditorHost;
class ILinkGrid;
class TLinkGridModel;
class TLinkGridView;

class TLinkEditorWindow : public QWidget, public ILinkEditor {
    Q_OBJECT
public:
    ~TLinkEditorWindow() override;

    QString EditedFileName() const override { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }
    bool Modified() const { return FModified; }
    // Setting the flag marks the deck modified too.
    void SetModified(bool modified);
    void SetPrompts(TLinkEditorPrompts prompts) { FPrompts = std::move(prompts); }

    // The record shown as current (0-based; -1 without records) and the current column.
    int CurrentRecord() const;
    int CurrentColumn() const { return FCurrentColumn; }
    void SelectCell(int record, int column);
    QAction* Action(const QString& name) const;

    // The actions, as the buttons run them.
    void actRowInsertExecute();
    void actRowDeleteExecute();
    void actColumnInsertExecute();
    void actColumnDeleteExecute();
    void actColumnRenameExecute();
    void actUpdateListExecute();
    void actRowEnableExecute() { SwitchRows(TRowSwitch::Current, true); }
    void actRowDisableExecute() { SwitchRows(TRowSwitch::Current, false); }
    void actAllEnableExecute() { SwitchRows(TRowSwitch::All, true); }
    void actAllDisableExecute() { SwitchRows(TRowSwitch::All, false); }
    void actCurrEnableExecute() { SwitchRows(TRowSwitch::OnlyCurrent, true); }
    void actRangeCardExecute();
    // False when the data could not be written ("not saved" with the reason was shown).
    bool actSaveExecute();
    void actEditorExecute();
    void actEditorRTFExecute();

    // Grid events.
    void grClientCellClick(const QModelIndex& index);
    void grClientKeyUp(int key);
    void grClientDblClick();
    // The automatic build, when "Auto build" is checked.
    void AutoBuild();

protected:
    explicit TLinkEditorWindow(ILinkEditorHost& host, QWidget* parent);
    // The grid of the data, which the window shows from then on; called once, by the constructor
    // of the editor that owns the data.
    void AttachGrid(ILinkGrid& grid);
    // The grid goes before its data: called by the destructor of that editor, while the data
    // still lives.
    void DetachGrid();

    // Writes the data to the file (nothing to write when edits reach the file at once).
    virtual TFileResult WriteData() = 0;
    // The data of the file anew, from the lines given.
    virtual void AddColumn(const QString& name, int size) = 0;
    virtual void DeleteColumn(const QString& name) = 0;
    virtual void RenameColumn(const QString& oldName, const QString& newName) = 0;
    // A click on a column title; nothing by default.
    virtual void SortByColumn(int) {}
    // Before rows are switched: the order of a title click is dropped; the record's place then.
    virtual int DropSort(int record) { return record; }
    // The current field is given a text from the RTF editor.
    virtual void SetCurrentText(const QString& text);

    TLinkGridModel& Model() { return *FModel; }
    TLinkGridView& Grid() { return *grClient; }
    TLinkEditorPrompts& Prompts() { return FPrompts; }
    // The model shows the data anew; the current cell stays where it was when it still exists.
    void ReloadKeepingCell(int record, int column);
    QStringList ColumnTitles() const;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TRowSwitch { Current, All, OnlyCurrent };

    void CreateActions();
    QWidget* CreateLeftPanel();
    QWidget* CreateRightPanel();
    QWidget* CreateCentre();
    void ReadSettings();
    void WriteSettings() const;
    void SwitchRows(TRowSwitch which, bool enabled);
    // Posts the edits, validates, sets the range to the current card and builds; the cell edited
    // before is edited again when asked.
    void RunBuild(bool editAgain);
    void grClientCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void BindMemo();
    void PostMemo();
    void UpdateRangeCaption();
    void ShowFailure(const QString& reason);
    QAction* AddAction(const char* name, const QString& caption, const std::function<void()>& handler);

    ILinkEditorHost& FHost;
    TLinkEditorPrompts FPrompts;
    QString FFileName;
    bool FModified = false;
    int FCurrentColumn = 0;
    bool FEditorVisible = true;
    bool FBindingMemo = false;
    bool FMemoChanged = false;
    // The cell the memo shows.
    int FMemoRecord = -1;
    int FMemoColumn = -1;

    TLinkGridModel* FModel = nullptr;
    TLinkGridView* grClient = nullptr;
    QToolBar* navResult = nullptr;
    QPlainTextEdit* dbmEdit = nullptr;
    QSplitter* spGrid = nullptr;
    QCheckBox* chkAutoBuild = nullptr;
    std::map<QString, QAction*> FActions;
};

}  // namespace tavomir
