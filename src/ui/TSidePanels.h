// TSidePanels: the tag panel beside the editor and what its lists do: the tag lines of the
// current deck with the card flip, the to-do lines, and the linked data's versions with the
// difference of two versions and a version as a spreadsheet.
#pragma once

#include <QObject>
#include <QPoint>

class QMenu;
class QWidget;

namespace tavomir {

class TDeck;
class TLogMemo;
class TTagPanel;
class TfrmMain;

class TSidePanels : public QObject {
public:
    // The panel sits beside the centre panel's column; the version list follows the log's height.
    TSidePanels(TfrmMain& window, QWidget& centerPanel, TLogMemo& log);

    // "Card flip", "To-do line" and the two version commands.
    void CreateActions();
    void CreateVersionMenu();
    // Made once the settings are read: its place, width and colours come from them.
    void CreateTagPanel();
    TTagPanel& TagPanel() const { return *pnTag; }
    bool HasTagPanel() const { return pnTag != nullptr; }
    // Beside the editor and its log: left of them or right of them; 2 hides the panel, other
    // values change nothing.
    void SetTagPanelPlace(int place);
    void SetTagPanelWidth(int width);
    int TagPanelWidth() const;
    // The tag, to-do and version lists of the current deck, after a validation, a build or a tab
    // change.
    void RefreshSidePanels();
    // Only while the tag panel shows: the current deck's tag lines.
    void RefreshTagList();
    // No tag lines: the deck was emptied, and its card count stays until it is validated again.
    void ClearTagList();
    void lboTagListClick();
    void lboTagListDblClick();
    void lboTagListMouseUp(Qt::MouseButton button, QPoint mouse);
    void actCardFlipExecute();
    void LoadTodoList();
    void lboTodoListClick();
    void actTodoLineExecute();
    void LoadVersionList();
    // Versions are only ever added, so a reload for the same deck keeps the active version.
    void LoadVersionList(const TDeck& deck);
    void CheckVersionItem(int index);
    int CheckedVersionIndex() const;
    // The version last right-clicked, -1 for none.
    void SetContextVersion(int index) { FContextVersion = index; }
    int ContextVersion() const { return FContextVersion; }
    void clbVerListClickCheck(int index);
    void clbVerListMouseDown(Qt::MouseButton button, QPoint mouse);
    void actVersionDiffExecute();
    void actVersionExportExecute();
    // The editor and log were resized against each other: the version list takes the height of
    // the preview panes beside the log.
    void splCenterMoved();

private:
    void FlipToCard(int itemIndex, int cardNumber);
    void FlipBack();

    TfrmMain& FWindow;
    QWidget& pnCenter;
    TLogMemo& meLog;
    TTagPanel* pnTag = nullptr;
    QMenu* popVersion = nullptr;
    int FContextVersion = -1;
    // The deck whose versions the list shows, only compared: a reload for the same deck keeps
    // the checked version.
    const TDeck* FVersionListDeck = nullptr;
};

}  // namespace tavomir
