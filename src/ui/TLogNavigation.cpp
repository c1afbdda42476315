// TLogNavigation: following the log's lines into the script.
#include "ui/TLogNavigation.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBlock>

#include "ui/EditorLines.h"
#include "ui/EditorSearch.h"
#include "ui/MenuPlaces.h"
#include "ui/SidePanelRules.h"
#include "ui/TEventHook.h"
#include "ui/TLogMemo.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// Leads from log lines to the places in the script that they name. A double click and the "Label
// error" command both end in GotoLogLine, which moves the caret and selects the value.
// CreateButtonRow has to run before CreateActions and SetLabelErrorEnabled, as both use the button
// it makes.
TLogNavigation::TLogNavigation(TfrmMain& window, TLogMemo& log) : FWindow(window), meLog(log) {}

QWidget* TLogNavigation::CreateButtonRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("pnLogButtons"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    btnSearch_labelErr = new QPushButton(QStringLiteral("Label error"), row);
    btnSearch_labelErr->setObjectName(QStringLiteral("btnSearch_labelErr"));
    btnSearch_labelErr->setEnabled(false);
    layout->addWidget(btnSearch_labelErr);
    layout->addStretch(1);
    // The memo selects the word first; the caret row it leaves is the line to follow.
    auto* doubleClick = new TEventHook(this, [this](QObject*, QEvent* event) {
        if (event->type() == QEvent::MouseButtonDblClick)
            QMetaObject::invokeMethod(this, &TLogNavigation::meLogDblClick, Qt::QueuedConnection);
    });
    // In a scrolling text widget the mouse events go to the viewport, so the hook watches that and
    // not the memo itself.
    doubleClick->Watch(meLog.viewport());
    return row;
}

void TLogNavigation::CreateActions() {
    QAction* labelError = FWindow.MakeAction(QStringLiteral("actSearch_labellErr"), QStringLiteral("Label error"));
    labelError->setProperty("category", QStringLiteral("FindReplace"));
    connect(labelError, &QAction::triggered, this, &TLogNavigation::actSearch_labellErrExecute);
    labelError->setEnabled(false);
    RunActionFromButton(*btnSearch_labelErr, *labelError);
}

void TLogNavigation::SetLabelErrorEnabled(bool enabled) {
    // The action is looked up by name and may not be there yet; the button is set directly.
    if (QAction* action = FWindow.Action(QStringLiteral("actSearch_labellErr"))) action->setEnabled(enabled);
    btnSearch_labelErr->setEnabled(enabled);
}

bool TLogNavigation::GotoLogLine(int logLine) {
    const QStringList logLines = meLog.Lines();
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr || logLine < 0 || logLine >= logLines.size()) return false;
    const std::optional<TLogLineTarget> target = LogLineTarget(logLines[logLine], editor->lines());
    if (!target) return false;
    editor->setFocus();
    // Log lines count from 1 and the editor from 0: "12: File not found <pic.png>" puts the caret
    // on line index 11. This move stays even if the value is not found below.
    editor->setCursorPosition(target->LineNumber - 1, 0);
    editor->ensureLineVisible(target->LineNumber - 1);
    const QStringList lines = EditorLines(*editor);
    // The search runs over all lines joined by a single line break, so the offset must be turned
    // back into line and column with the same list. A value of 7 characters found at 100 is
    // selected from 100 to 107.
    const qsizetype found = FindLogValue(lines.join(u'\n'), lines.value(target->LineNumber - 1), target->Value);
    if (found < 0) return false;
    SelectEditorRange(*editor, TextPointOfOffset(lines, static_cast<int>(found)),
                      TextPointOfOffset(lines, static_cast<int>(found + target->Value.size())));
    return true;
}

// Each log line is one text block, so the caret's block number is the index GotoLogLine expects.
void TLogNavigation::meLogDblClick() { GotoLogLine(meLog.textCursor().blockNumber()); }

void TLogNavigation::actSearch_labellErrExecute() {
    const int count = static_cast<int>(meLog.Lines().size());
    // Stops at the first log line whose value can be selected; lines that name no place are passed
    // over.
    for (int logLine = 0; logLine < count; ++logLine)
        if (GotoLogLine(logLine)) return;
}

}  // namespace tavomir
