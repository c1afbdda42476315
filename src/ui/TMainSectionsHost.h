// TMainSectionsHost: the main window as the sections window sees it: the current tab's editor and
// deck, its Validate and Build actions, and the cycle build its session runs on the editor's lines.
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
    // What the cycle has to say is shown when it ends.
    void CycleBuild(TSectionList& sections, TSectionCycleOptions options) override;
    void MoveCaretToLine(int lineIndex) override;
    int CaretLine() const override;
    void Validate() override;
    void Build() override;

private:
    TfrmMain& FMain;
};

}  // namespace tavomir
