// TValidationRun: the reporters of validation errors and warnings.
#include "linking/TValidationRun.h"

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/IntegerText.h"

namespace tavomir {

namespace {

bool StopOnWarnings(const TDeck& deck) { return deck.CardState().Carried.Run.Settings.StopErrors; }

}  // namespace

const TWindowRoles& TValidationRun::Roles() const { return FEngine.StepRoles(); }

bool TValidationRun::IsLineIndex(int lineIndex) const {
    return lineIndex >= 0 && lineIndex < FDeck.ScriptLines().size();
}

// The message with its origin; inside the lines the origin also names the editor line, or no
// line when it is not a number.
void TValidationRun::LogWithOrigin(const QString& message, int lineIndex) {
    const QString origin = FDeck.GetLineRef(lineIndex);
    FEngine.Log().AddLineMessage(message, origin);
    if (!IsLineIndex(lineIndex)) return;
    const std::optional<int> lineNumber = ParseInteger(QStringView(origin).trimmed());
    ErrorLine = lineNumber ? *lineNumber - 1 : -1;
}

void TValidationRun::ReportValidationError(const QString& message, int lineIndex) {
    if (!StillValid) return;
    LogWithOrigin(message, lineIndex);
    StillValid = false;
}

void TValidationRun::ReportValidationWarning(const QString& message, int lineIndex, bool disableLine) {
    if (StopOnWarnings(FDeck)) {
        ReportValidationError(message, lineIndex);
        return;
    }
    if (!StillValid) return;
    LogWithOrigin(message, lineIndex);
    if (IsLineIndex(lineIndex)) {
        FDeck.AddWarningLine(FDeck.ScriptLines()[lineIndex].Text);
        // An apostrophe turns the line off whatever the comment style: it is no directive name.
        if (disableLine) FDeck.SetScriptLineText(lineIndex, u'\'' + FDeck.ScriptLines()[lineIndex].Text);
    }
    FDeck.Flow().HasWarnings = true;
}

void TValidationRun::ReportWarningKeepLine(const QString& message, int lineIndex) {
    ReportValidationWarning(message, lineIndex, false);
}

void TValidationRun::ReportWarningCommentOut(const QString& message, int lineIndex) {
    ReportValidationWarning(message, lineIndex, true);
}

void TValidationRun::CountRefusedLine() { ++FDeck.Document().LinesRefused; }

}  // namespace tavomir
