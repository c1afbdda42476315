// TBatchSectionCycle: the cycle build of "/CYCLEBUILD" in a batch run: the sections the
// validation listed built one at a time from the script's text in memory, whose file on disk
// is never written.
#pragma once

#include <QStringList>

#include <functional>

#include "output/ISectionCycleHost.h"

namespace tavomir {

class TDeck;
class TEngine;
class THeadlessMainWindow;
class TLog;

class TBatchSectionCycle : public ISectionCycleHost {
public:
    // buildValidated: builds the deck once validation found it valid; whether it was built and
    // its outputs written.
    TBatchSectionCycle(TEngine& engine, TDeck& deck, THeadlessMainWindow& mainWindow, const QString& scriptText,
                       std::function<bool()> buildValidated);

    QStringList ScriptLines() const override { return FLines; }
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

    // Every section's validation and build went well.
    bool AllBuilt() const { return FAllBuilt; }

private:
    TEngine& FEngine;
    TDeck& FDeck;
    THeadlessMainWindow& FMainWindow;
    QStringList FLines;
    std::function<bool()> FBuildValidated;
    bool FAllBuilt = true;
};

}  // namespace tavomir
