// TMainLinkWindow: what the link pass asks of the main window: the link-test switches, the
// checked data version of the tag panel, the linked-record window, the watch of linked files, and
// the downloaded copies of the script's files, deleted at exit.
#pragma once

#include "linking/ILinkWindow.h"
#include "ui/TCachedDownloads.h"

namespace tavomir {

class TfrmMain;

class TMainLinkWindow : public ILinkWindow {
public:
    explicit TMainLinkWindow(TfrmMain& window) : FWindow(window) {}

    bool IsTestLinkFirst() const override;
    bool IsTestLinkDisabled() const override;
    int CheckedVersionIndex() const override;
    void LoadVersionList(const TDeck& deck) override;
    void SetDirectEditFile(const QString& fileName, const QString& sheetName) override;
    void SetDirectEditMultiField(const QString& fieldName) override;
    void SetLinkWatchEnabled(bool enabled) override;
    void AddExistingFile(const QString& fileName) override { FCachedDownloads.Add(fileName); }
    // Deletes the downloaded copies that still exist and forgets them (at exit).
    void DeleteCachedFiles() { FCachedDownloads.DeleteAll(); }
    const QStringList& CachedFiles() const { return FCachedDownloads.Files(); }

private:
    TfrmMain& FWindow;
    TCachedDownloads FCachedDownloads;
};

}  // namespace tavomir
