// The program's one message log.
#include "deck/host/TLog.h"

#include "vocabulary/ControlCharacters.h"

namespace tavomir {

namespace {

// Messages go to an attached view and a kept list, status texts to a label, with one lock guarding
// them and the switches that can suppress them. View and label may be null; messages are then
// still kept. Saving and GetText work on a copy taken under the lock, so formatting and file
// writing run without holding it.
const QString LineEnd = QStringLiteral("\r\n");
const QString CutMark = QStringLiteral("(...)");
constexpr int SeparatorLength = 50;

// The lines, each ended by CR LF; for files that terminals and editors show, with control
// characters written as visible codes.
QString JoinLines(const QStringList& lines, bool visibleControls) {
    QString text;
    for (const QString& line : lines) text += (visibleControls ? ShowControlCharacters(line) : line) + LineEnd;
    return text;
}

}  // namespace

TLog::TLog(const IRunModeFlags* runFlags) : FRunFlags(runFlags) {}

void TLog::SetLines(ILogView* lines) {
    const std::lock_guard lock(FLock);
    FLines = lines;
}

void TLog::SetStatusLabel(ILogStatusLabel* statusLabel) {
    const std::lock_guard lock(FLock);
    FStatusLabel = statusLabel;
}

void TLog::SetEnabled(bool enabled) {
    const std::lock_guard lock(FLock);
    FEnabled = enabled;
}

bool TLog::Enabled() const {
    const std::lock_guard lock(FLock);
    return FEnabled;
}

// Empties only what is shown: the kept lines stay, so GetText and SaveToFile still deliver them.
void TLog::Clear() {
    const std::lock_guard lock(FLock);
    if (FLines != nullptr) FLines->ClearLines();
    if (FStatusLabel != nullptr) {
        FStatusLabel->SetText(QString());
        FStatusLabel->SetHint(QString());
    }
}

void TLog::AddMessage(const QString& text) {
    const std::lock_guard lock(FLock);
    // A message dropped here is not kept either, so a saved log lacks it too.
    if (!FEnabled || (FRunFlags != nullptr && FRunFlags->IsActionUpdateLocked())) return;
    // Only the shown line is cut, the kept one stays whole. A text of exactly MaxShownLength
    // characters gets no mark.
    if (FLines != nullptr) FLines->AppendLine(text.size() <= MaxShownLength ? text : text.left(MaxShownLength) + CutMark);
    FKeptLines.append(text);
}

void TLog::AddLineMessage(const QString& message, const QString& reference) {
    if (reference.isEmpty()) AddMessage(message);
    else AddMessage(reference.trimmed() + QStringLiteral(": ") + message);
}

void TLog::AddSeparator() { AddMessage(QString(SeparatorLength, QLatin1Char('-'))); }

void TLog::SetStatus(const QString& text) {
    const std::lock_guard lock(FLock);
    if (FRunFlags != nullptr && FRunFlags->IsQuiet() && !FStatusThroughQuiet) return;
    if (FStatusLabel == nullptr) return;
    const QString previous = FStatusLabel->Text();
    // The replaced text joins the end of the hint, oldest first: after A, B and C the label shows
    // C and the hint holds A and B on separate lines. An empty previous text adds no line.
    if (!previous.isEmpty()) {
        QString hint = FStatusLabel->Hint();
        if (!hint.isEmpty()) hint += LineEnd;
        FStatusLabel->SetHint(hint + previous);
    }
    FStatusLabel->SetText(text);
}

void TLog::SetStatusThroughQuiet(bool through) {
    const std::lock_guard lock(FLock);
    FStatusThroughQuiet = through;
}

QStringList TLog::KeptLines() const {
    const std::lock_guard lock(FLock);
    return FKeptLines;
}

int TLog::KeptCount() const {
    const std::lock_guard lock(FLock);
    return int(FKeptLines.size());
}

QString TLog::GetText() const { return JoinLines(KeptLines(), false); }

TFileResult TLog::SaveToFile(const QString& fileName) const { return SaveLinesToFile(KeptLines(), fileName); }

TFileResult TLog::SaveLinesToFile(const QStringList& lines, const QString& fileName) {
    return WriteFileReplacing(fileName, JoinLines(lines, true).toUtf8());
}

}  // namespace tavomir
