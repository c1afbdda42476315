// TCopyCommands: the script on the clipboard, as it is ("Copy script") and in the forms of the
// forums, the chats and an e-mail to the maker ("Copy to...").
#pragma once

#include <QObject>
#include <QString>

class QMenu;

namespace tavomir {

class TfrmMain;

class TCopyCommands : public QObject {
public:
    explicit TCopyCommands(TfrmMain& window);

    void CreateActions();
    void actCopyAllExecute();
    void actCopyToExecute();
    void actCopyToBGGExecute();
    void actCopyToRedditExecute();
    void actCopyToBGDFExecute();
    void actCopyToDiscordExecute();
    // The whole script goes into the mail, whatever is selected, with the expanded script when
    // the last validation wrote one; the user's mail program opens with it.
    void actCopyToEmailExecute();

private:
    // The current editor's selection, or its whole text without one.
    QString CopySourceText() const;
    void CopyToClipboard(const QString& text);

    TfrmMain& FWindow;
    QMenu* popCopyTo = nullptr;
};

}  // namespace tavomir
