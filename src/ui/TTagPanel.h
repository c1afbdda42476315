// The tag panel beside the script editor: the tag list of the last build, the to-do list of the
// script and the check list of the linked data's versions, one above the other.
#pragma once

#include <QFrame>
#include <QStringList>

class QListWidget;
class QSplitter;

namespace tavomir {

class TTagListDelegate;

class TTagPanel : public QFrame {
    Q_OBJECT
public:
    explicit TTagPanel(QWidget* parent = nullptr);

    QListWidget* TagList() const { return lboTagList; }
    QListWidget* TodoList() const { return lboTodoList; }
    QListWidget* VersionList() const { return clbVerList; }
    TTagListDelegate& TagListPainter() const { return *FTagPainter; }

    // The tag lines, sorted as text while the list is sorted; the selection is lost.
    void SetTagLines(const QStringList& lines);
    void ClearTagLines() { SetTagLines({}); }
    // The double click's switch between the lines as given and sorted.
    void ToggleTagSorting();
    bool IsTagListSorted() const { return FTagSorted; }
    // The line index of the selected tag line; -1 for none.
    int SelectedTagIndex() const;
    void SelectTagIndex(int index);

    void SetTodoLines(const QStringList& lines);
    // The versions' times as unchecked items.
    void SetVersionTimes(const QStringList& times);
    // Checks item n alone (nothing outside the list).
    void CheckVersion(int index);
    // The last checked item; -1 for none.
    int CheckedVersion() const;
    // When the item is checked, every other item is unchecked.
    void KeepSingleCheck(int index);
    // The version list gets the height; the tag list gives or takes the difference.
    void SetVersionListHeight(int height);

private:
    void FillTagList();

    QListWidget* lboTagList = nullptr;
    QListWidget* lboTodoList = nullptr;
    QListWidget* clbVerList = nullptr;
    QSplitter* FSplitter = nullptr;
    TTagListDelegate* FTagPainter = nullptr;
    QStringList FTagLines;
    bool FTagSorted = false;
    // Set while the version items are filled or checked by the program, so that only the
    // user's checks count as clicks.
    bool FSettingVersions = false;

signals:
    // The user checked or unchecked a version item.
    void VersionCheckClicked(int index);
};

}  // namespace tavomir
