// The program's one message log: every notice, warning and error of every part of the program,
// shown in the log memo and kept whole for the run's log file.
#pragma once

#include <QString>
#include <QStringList>

#include <mutex>

#include "deck/host/ILogView.h"
#include "deck/host/WindowRoles.h"
#include "platform/FileResult.h"

namespace tavomir {

// Any thread may write: one lock keeps the lines in the order they were added, shown and kept
// alike. The log never lets a window process its events; the window shows new lines on its own.
class TLog {
public:
    // A shown line is cut to this many characters and "(...)"; the kept message stays whole.
    static constexpr int MaxShownLength = 8192;

    // The main window's flags silence the log: its simulator flag stops all recording and its
    // quiet flag stops status texts. Without flags neither applies.
    explicit TLog(const IRunModeFlags* runFlags = nullptr);

    // The memo and the label belong to their window; either may be left unset.
    void SetLines(ILogView* lines);
    void SetStatusLabel(ILogStatusLabel* statusLabel);
    // Off: messages are neither shown nor kept.
    void SetEnabled(bool enabled);
    bool Enabled() const;

    // Empties the memo and the status label with its hint; the kept messages stay.
    void Clear();
    void AddMessage(const QString& text);
    // "reference: message", the reference (a script line's origin) trimmed; the message alone
    // when there is no reference.
    void AddLineMessage(const QString& message, const QString& reference);
    void AddSeparator();
    // Shows the text on the status label and moves the previous one into the label's hint.
    void SetStatus(const QString& text);
    // On: status texts show in quiet mode too, for a validation the user asked for as part of a
    // quiet command (the visual editor's), which tells its outcome as Validate does.
    void SetStatusThroughQuiet(bool through);

    // The kept messages, each ended by CR LF, control characters but tab written as visible
    // codes. Written through a temporary file; the reason when the file could not be written.
    TFileResult SaveToFile(const QString& fileName) const;
    // The same for kept messages in hand, such as those of several logs one after the other.
    static TFileResult SaveLinesToFile(const QStringList& lines, const QString& fileName);
    QString GetText() const;
    // A copy, since other threads may go on adding lines.
    QStringList KeptLines() const;
    int KeptCount() const;

private:
    mutable std::mutex FLock;
    const IRunModeFlags* FRunFlags = nullptr;
    ILogView* FLines = nullptr;
    ILogStatusLabel* FStatusLabel = nullptr;
    QStringList FKeptLines;
    bool FEnabled = true;
    bool FStatusThroughQuiet = false;
};

}  // namespace tavomir
