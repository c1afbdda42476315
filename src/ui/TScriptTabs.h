// TScriptTabs: which deck each script tab of the main window shows, kept in step as tabs close.
#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace tavomir {

// Every tab carries a tag, the index of its deck in the deck list. A tab is added with the next
// index; when one closes, its deck leaves the list, so every larger tag goes down by one and
// each remaining tab still names its own deck.
class TScriptTabs {
public:
    int Count() const { return static_cast<int>(FTags.size()); }
    // The tag of the new last tab.
    int Add();
    // Removes the tab at the position and renumbers the later tags; the closed tab's tag (the
    // deck to delete), or -1 for a position that holds no tab.
    int Close(int position);
    // The tab at one position moves to another, keeping its tag; positions outside change nothing.
    void Move(int from, int to);
    // The tag of the tab at the position, -1 for none.
    int TagAt(int position) const;
    // The position of the tab with the tag, -1 for none.
    int PositionOfTag(int tag) const;

private:
    std::vector<int> FTags;
};

// The name of the next version of a script: its base without the trailing digits, then the first
// free number counting up from those digits (1 when there were none), then the extension, so
// "deck3.txt" becomes "deck4.txt" when that name is free. Empty for an untitled script.
QString NextVersionFileName(const QString& fileName, const std::function<bool(const QString&)>& exists);

// Whether New, Open or closing ask "Do you want to save changes?": only for a modified deck, and
// when the command does not have to ask always, not with "new_tab_new_open" on, since then the
// command goes to a fresh tab and nothing is lost.
bool AsksSaveQuestion(bool modified, bool always, bool newTabNewOpen);

}  // namespace tavomir
