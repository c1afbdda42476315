// TValidationRun: the state one validation shares between its passes, the link pass and the
// directive checker, with the reporters through which they log errors and warnings.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "linking/LinkedValues.h"

namespace tavomir {

class ILinkWindow;
class TDeck;
class TFunctionEvaluator;
struct TWindowRoles;

class TValidationRun {
public:
    // The link pass runs three times; each run gives its own card count.
    static constexpr int LinkRunCount = 3;

    TValidationRun(TFunctionEvaluator& engine, TDeck& deck) : FEngine(engine), FDeck(deck) {}
    TValidationRun(const TValidationRun&) = delete;
    TValidationRun& operator=(const TValidationRun&) = delete;

    TFunctionEvaluator& Engine() const { return FEngine; }
    TDeck& Deck() const { return FDeck; }
    // The roles of whoever runs the validation, which its passes and the directive checker ask,
    // report and show through: those the engine was handed for this step.
    const TWindowRoles& Roles() const;

    // Only the first error of a run is shown: it clears the still-valid flag and remembers its
    // editor line. An index outside the script lines is logged with the origin "0".
    void ReportValidationError(const QString& message, int lineIndex);
    // Shown and recorded only while no error has been reported; the line's text joins the deck's
    // warnings list and, with disableLine, the line is turned off with a leading "'". The setting
    // "stop_errors" makes every warning an error.
    void ReportValidationWarning(const QString& message, int lineIndex, bool disableLine);
    void ReportWarningKeepLine(const QString& message, int lineIndex);
    void ReportWarningCommentOut(const QString& message, int lineIndex);
    // A line that a limit of the program refused, once its message is reported as a warning or
    // an error: the run counts it (TDeckDocument::LinesRefused), and batch mode fails with it.
    void CountRefusedLine();

    // 0-based editor line of the first problem, -1 when none is known.
    int ErrorLine = -1;
    // Cleared by the first error; decides "Deck valid".
    bool StillValid = true;
    // The result of the last pass; false stops the passes.
    bool Ok = true;
    std::array<int, LinkRunCount> LinkCounts{};
    // Linked files the link pass found missing: text files, and spreadsheets with the sheet
    // asked for in each (parallel lists).
    QStringList MissingTextFiles;
    QStringList MissingSpreadsheets;
    QStringList MissingSheetNames;
    // The input dialog's "build after validation" choice.
    bool BuildAfter = false;
    // The deck's canvas-view switch before the run, given back at its end.
    bool SavedCanvasView = false;
    // The main window's side of linking; none without a window.
    ILinkWindow* LinkWindow = nullptr;
    // Where sheets given by their key are downloaded from: the sheet service, or in tests a
    // server of their own.
    QString SheetServiceAddress = QString::fromUtf16(GoogleSheetService);

private:
    bool IsLineIndex(int lineIndex) const;
    void LogWithOrigin(const QString& message, int lineIndex);

    TFunctionEvaluator& FEngine;
    TDeck& FDeck;
};

}  // namespace tavomir
