// The program's one message log.
#include "deck/TLog.h"

#include <QSaveFile>

#include "vocabulary/ControlCharacters.h"

namespace tavomir {

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString CutMark = QStringLiteral("(...)");
constexpr int SeparatorLength = 50;

// The lines, each ended by CR LF; for files that terminals and editors show, with control
// characters written as visible codes.
QString JoinLines(const QStringList& lines, bool visibleControls) {
    // Each line gets its own CR LF, the last one too, so an empty log gives an empty string and
    // not a lone line end.
    QString text;
    for (const QString& line : lines) text += (visibleControls ? ShowControlCharacters(line) : line) + LineEnd;
    return text;
}

}  // namespace

TLog::TLog(IMainWindow* mainWindow) : FMainWindow(mainWindow) {}

void TLog::Clear() {
    // Only what the window shows is emptied. FKeptLines stays, so GetText and SaveToFile still
    // give the earlier messages.
    if (FLines != nullptr) FLines->ClearLines();
    if (FStatusLabel != nullptr) {
        FStatusLabel->SetText(QString());
        FStatusLabel->SetHint(QString());
    }
}

void TLog::AddMessage(const QString& text) {
    // A message that arrives while the log is disabled or action updates are locked is dropped
    // altogether: it is neither shown nor kept.
    if (!FEnabled || (FMainWindow != nullptr && FMainWindow->IsActionUpdateLocked())) return;
    if (FLines != nullptr) {
        // The cut applies to the shown line alone; FKeptLines takes the full text below, even when
        // there is no window to show it.
        FLines->AppendLine(text.size() <= MaxShownLength ? text : text.left(MaxShownLength) + CutMark);
        // Long validations and builds log line after line: this keeps Cancel alive.
        if (FMainWindow != nullptr) FMainWindow->ProcessMessages();
    }
    FKeptLines.append(text);
}

void TLog::AddLineMessage(const QString& message, const QString& reference) {
    if (reference.isEmpty()) AddMessage(message);
    else AddMessage(reference.trimmed() + QStringLiteral(": ") + message);
}

void TLog::AddSeparator() { AddMessage(QString(SeparatorLength, QLatin1Char('-'))); }

void TLog::SetStatus(const QString& text) {
    if (FMainWindow != nullptr && FMainWindow->IsQuiet()) return;
    if (FStatusLabel == nullptr) return;
    const QString previous = FStatusLabel->Text();
    // The replaced status moves to the end of the hint, so the hint is a history, oldest first.
    // After statuses A, B and C the label shows C and its hint holds A and B on two lines. An
    // empty status adds nothing to it.
    if (!previous.isEmpty()) {
        QString hint = FStatusLabel->Hint();
        if (!hint.isEmpty()) hint += LineEnd;
        FStatusLabel->SetHint(hint + previous);
    }
    FStatusLabel->SetText(text);
}

QString TLog::GetText() const { return JoinLines(FKeptLines, false); }

bool TLog::SaveToFile(const QString& fileName) const {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = JoinLines(FKeptLines, true).toUtf8();
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a short
    // write that is cancelled here leaves an existing log file as it was.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace tavomir
