// The directive checker as the last pass of TEngine's validation, and the note on elements of
// no size that the checks of the drawing directives share.
#include "deck/host/TLog.h"
#include "engine/TDirectiveChecker.h"
#include "engine/TEngine.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

void TEngine::CheckDirectiveParameters(TValidationRun& run) {
    TDirectiveChecker checker(*this, run);
    checker.CheckDirectiveParameters();
}

namespace {

bool IsZeroWritten(const QString& text) {
    double value = 0;
    return HasOnlyDigitsAndDots(text) && TextToReal(text, value) && value == 0;
}

}  // namespace

void TEngine::WarnZeroElementSize(const QString& width, const QString& height, const QString& origin) {
    const QString silence = QStringLiteral(" 000 ");
    if (width == silence || height == silence) return;
    if (IsZeroWritten(width)) Log().AddLineMessage(QStringLiteral("Warning: The element width is zero"), origin);
    if (IsZeroWritten(height)) Log().AddLineMessage(QStringLiteral("Warning: The element height is zero"), origin);
}

}  // namespace tavomir
