// ISectionCycleHost: what the sections window's switches and its cycle build need of the program
// around them: the script's lines, validating and building, and the list of saved files. The
// windowed program answers with its current editor and deck, a batch run with its script text.
#pragma once

#include <QString>
#include <QStringList>

#include "vocabulary/ScriptMarkers.h"

namespace tavomir {

class ISectionScriptHost {
public:
    virtual ~ISectionScriptHost() = default;
    virtual QStringList ScriptLines() const = 0;
    // Replaces one line of the script and marks the deck modified.
    virtual void ReplaceScriptLine(int index, const QString& text) = 0;
    virtual TCommentStyle CommentStyle() const = 0;
};

class ISectionCycleHost : public ISectionScriptHost {
public:
    // The repetition (1 to the loop count) of the section being built, which scripts read.
    virtual void SetSectionCycle(int repetition) = 0;
    // Validates the script as it now stands and builds it.
    virtual void ValidateAndBuild() = 0;
    // The files the builds saved, in the order they were saved.
    virtual void ClearSavedFiles() = 0;
    virtual QStringList SavedFiles() const = 0;
    // The deck's cycle-build flag, which keeps Validate from starting a cycle build of its own.
    virtual void SetCycleBuildRunning(bool running) = 0;
    // The script's file; empty for a script never saved.
    virtual QString ScriptFileName() const = 0;
    // The folder relative names mean for a script never saved.
    virtual QString WorkFolder() const = 0;
    virtual void ShowMessage(const QString& text) = 0;
};

}  // namespace tavomir
