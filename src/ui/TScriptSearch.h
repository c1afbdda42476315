// TScriptSearch: the search and replace bars under the editor and their commands ("Find",
// "Next (Ctrl+L)", "Prev" with its keys, "Close", "rpl", "Replace", "Replace all", "Repl. all sel."),
// and the search in the current script that the to-do list uses too.
#pragma once

#include <QObject>
#include <QString>

class QTabWidget;

namespace tavomir {

class TSearchBars;
class TfrmMain;

class TScriptSearch : public QObject {
public:
    explicit TScriptSearch(TfrmMain& window);

    // The bars go directly under the editor tabs; Next and Prev run from anywhere in the window,
    // the editor included, and their buttons say their keys.
    void CreateActions(QTabWidget& tabs);
    TSearchBars& SearchBars() const { return *FSearchBars; }
    // The next (or previous) occurrence of the upper-cased text in the current script, ignoring
    // case and wrapping around; with report the search bar's status shows "wrapped" or "not
    // found". False when the script does not hold it.
    bool SearchForward(const QString& upperText, bool report);
    bool SearchBackward(const QString& upperText, bool report);
    void actSearchExecute();
    void actSearch_NextExecute();
    void actSearch_PrevExecute();
    void actSearch_CloseExecute();
    void actReplaceExecute();
    void actReplace_NextExecute();
    // The whole text is put back as one undo step, so Undo brings every occurrence back at once.
    void actReplace_AllExecute();
    void actReplace_AllSelExecute();
    void edtSearchChange();

private:
    // The editor's selection becomes the searched text, all of it selected in the box for typing
    // over.
    void FillSearchBox();
    QString SearchedText() const;
    // The occurrence is selected; when there is none the selection collapses at its start. "Next"
    // looks from one character after the selection start, so that the match selected there is
    // passed.
    bool SearchInEditor(const QString& upperText, bool report, bool backwards, int skip);

    TfrmMain& FWindow;
    TSearchBars* FSearchBars = nullptr;
};

}  // namespace tavomir
