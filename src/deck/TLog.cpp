// The program's one message log.
#include "deck/TLog.h"


namespace tavomir {

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString CutMark = QStringLiteral("(...)");
constexpr int SeparatorLength = 50;

}  // namespace

TLog::TLog(IMainWindow* mainWindow) : FMainWindow(mainWindow) {}

void TLog::Clear() {
    if (FLines != nullptr) FLines->ClearLines();
    if (FStatusLabel != nullptr) {
        FStatusLabel->SetText(QString());
        FStatusLabel->SetHint(QString());
    }
}

void TLog::AddMessage(const QString& text) {
    if (!FEnabled || (FMainWindow != nullptr && FMainWindow->IsActionUpdateLocked())) return;
    if (FLines != nullptr) {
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
    if (!previous.isEmpty()) {
        QString hint = FStatusLabel->Hint();
        if (!hint.isEmpty()) hint += LineEnd;
        FStatusLabel->SetHint(hint + previous);
    }
    FStatusLabel->SetText(text);
}

QString TLog::GetText() const {
    QString text;
    for (const QString& line : FKeptLines) text += line + LineEnd;
    return text;
}

TFileResult TLog::SaveToFile(const QString& fileName) const { return WriteFileReplacing(fileName, GetText().toUtf8()); }

}  // namespace tavomir
