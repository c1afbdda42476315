// TMainSectionsHost: the main window as the sections window sees it: the current tab's editor and
// deck, its Validate and Build actions and its list of saved files.
#pragma once

#include "ui/ISectionsWindowHost.h"

namespace tavomir {

class TfrmMain;

class TMainSectionsHost : public ISectionsWindowHost {
public:
    explicit TMainSectionsHost(TfrmMain& main) : FMain(main) {}

    QStringList ScriptLines() const override;
    // The editor's change marks the deck modified; the line is one undo step.
    void ReplaceScriptLine(int index, const QString& text) override;
    TCommentStyle CommentStyle() const override;
    void SetSectionCycle(int repetition) override;
    void ValidateAndBuild() override;
    void ClearSavedFiles() override;
    QStringList SavedFiles() const override;
    void SetCycleBuildRunning(bool running) override;
    QString ScriptFileName() const override;
    QString WorkFolder() const override;
    void ShowMessage(const QString& text) override;
    void MoveCaretToLine(int lineIndex) override;
    int CaretLine() const override;
    void Validate() override;
    void Build() override;

private:
    TfrmMain& FMain;
};

}  // namespace tavomir
