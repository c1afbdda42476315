// TfrmMain: from a line of the log to the script line and value it names ("12: File not found
// <pic.png>"), by double click or by the "Label error" command.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBlock>

#include "deck/host/TLog.h"
#include "ui/EditorLines.h"
#include "ui/EditorSearch.h"
#include "ui/SidePanelRules.h"
#include "ui/TEventHook.h"
#include "ui/TLogMemo.h"
#include "ui/TScriptEditor.h"

namespace tavomir {

// The row above the log; its button follows the action made with the other actions.
QWidget* TfrmMain::CreateLogButtons(QWidget* parent) {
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
            QMetaObject::invokeMethod(this, &TfrmMain::meLogDblClick, Qt::QueuedConnection);
    });
    doubleClick->Watch(meLog->viewport());
    return row;
}

void TfrmMain::SetLabelErrorActionEnabled(bool enabled) {
    FLabelErrorActionEnabled = enabled;
    if (QAction* action = Action(QStringLiteral("actSearch_labellErr"))) action->setEnabled(enabled);
    btnSearch_labelErr->setEnabled(enabled);
}

bool TfrmMain::GotoLogLine(int logLine) {
    const QStringList logLines = meLog->Lines();
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr || logLine < 0 || logLine >= logLines.size()) return false;
    const std::optional<TLogLineTarget> target = LogLineTarget(logLines[logLine], editor->lines());
    if (!target) return false;
    editor->setFocus();
    editor->setCursorPosition(target->LineNumber - 1, 0);
    editor->ensureLineVisible(target->LineNumber - 1);
    const QStringList lines = EditorLines(*editor);
    const qsizetype found = FindLogValue(lines.join(u'\n'), lines.value(target->LineNumber - 1), target->Value);
    if (found < 0) return false;
    SelectEditorRange(*editor, TextPointOfOffset(lines, static_cast<int>(found)),
                      TextPointOfOffset(lines, static_cast<int>(found + target->Value.size())));
    return true;
}

void TfrmMain::meLogDblClick() { GotoLogLine(meLog->textCursor().blockNumber()); }

void TfrmMain::actSearch_labellErrExecute() {
    const int count = static_cast<int>(meLog->Lines().size());
    for (int logLine = 0; logLine < count; ++logLine)
        if (GotoLogLine(logLine)) return;
}

QString TfrmMain::GetLogText() const { return FLog->GetText(); }

}  // namespace tavomir
