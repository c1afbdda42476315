// What a run below the windows asks of the settings module besides its settings snapshot.
#pragma once

#include <QString>

#include "platform/FileResult.h"

namespace tavomir {

// The caller of a validation hands the settings module in through this role; the run keeps it
// for the build that follows. Runs of tools and tests may have none: then nothing is cancelled,
// counted or asked, and no store file is zipped.
class IRunModule {
public:
    virtual ~IRunModule() = default;

    // The Stop button clears the flag; the build sets it when it starts and stops when it is
    // cleared.
    virtual bool Running() const = 0;
    virtual void SetRunning(bool value) = 0;
    virtual void SetBuildCompleted(bool value) = 0;
    // The count of cards built, kept across program runs.
    virtual void CountBuiltCard() = 0;
    // The question about the browser emulation is asked once a program run.
    virtual bool IE11Enabled() const = 0;
    virtual bool IE11Asked() const = 0;
    virtual void SetIE11Asked(bool value) = 0;
    // Store files are zipped and unzipped with the main window's progress meters shown.
    virtual TFileResult ZipFile(const QString& fileName, const QString& zipName) = 0;
    virtual TFileResult UnzipFile(const QString& fileName, const QString& zipName) = 0;
};

}  // namespace tavomir
