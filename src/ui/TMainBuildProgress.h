// TMainBuildProgress: the busy state and progress of long work in the main window (the bars
// disabled, the Cancel button, the card and zip progress bars) and the list of files a build
// wrote.
#pragma once

#include <QStringList>

#include "deck/host/IZipMeters.h"
#include "deck/host/WindowRoles.h"

namespace tavomir {

class TfrmMain;

class TMainBuildProgress : public IBuildProgress, public IZipMeters {
public:
    explicit TMainBuildProgress(TfrmMain& window) : FWindow(window) {}

    void SetBuildBusy(bool busy, bool cancellable) override;
    void EnableLiveControls(bool enabled) override;
    void SetProgress(TProgressBar bar, int position, int maximum) override;
    void ShowProgress(TProgressBar bar, bool shown) override;
    // The card bar runs without an end while a zip job lasts; the two zip meters beside the card
    // follow the archive and the file at hand.
    void ShowZipProgress(bool shown) override;
    void SetZipProgress(int archivePercent, int filePercent) override;
    void ProcessMessages() override;
    void AddSavedFile(const QString& fileName) override { FSavedFiles.append(fileName); }
    const QStringList& SavedFiles() const { return FSavedFiles; }
    int SavedFileCount() const { return static_cast<int>(FSavedFiles.size()); }
    // Empty outside 0..count-1.
    QString GetSavedFile(int index) const { return FSavedFiles.value(index); }
    void ClearSavedFiles() { FSavedFiles.clear(); }

private:
    TfrmMain& FWindow;
    QStringList FSavedFiles;
};

}  // namespace tavomir
