// One label step of a validation (TEngine.ValidateLabels): multi-line directives joined, the
// label and frame definition pass run, and the expanded script listed in the log.
#include "engine/TEngine.h"

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/ScriptLineParts.h"
#include "linking/TValidationRun.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

bool ShowScript(const TDeck& deck) { return !deck.CardState().Carried.Run.Settings.NoShowScript; }

// Each line with its origin; a line that names a group of frames once more per frame.
void ListExpandedScript(TLog& log, const TDeck& deck) {
    for (const TScriptLine& scriptLine : deck.ScriptLines()) {
        const QString line = GuillemetsToBrackets(scriptLine.Text);
        const QString& origin = scriptLine.Origin;
        log.AddLineMessage(line, origin);
        for (const qsizetype row : deck.FrameReferenceLog().RowsIn(line)) {
            const TFrameReference& entry = deck.FrameReferenceLog().References()[row];
            log.AddLineMessage(QString(line).replace(entry.Padded, entry.Coords), origin);
        }
    }
}

// multiLine -> "{" text {line} text "}"
// The lines after the first one, up to the one that ends with "}", are appended to it and
// emptied; comment lines among them stay. The index of the last line taken, and whether the
// end was found.
bool JoinFromLine(TDeck& deck, int first, int& last) {
    QString joined = deck.ScriptLines()[first].Text.mid(1);
    last = first;
    for (int index = first + 1; index < deck.ScriptLines().size(); ++index) {
        const QString line = deck.ScriptLines()[index].Text;
        if (deck.Run().Comments.IsCommentLine(line)) continue;
        last = index;
        const bool end = line.endsWith(u'}');
        joined += end ? line.chopped(1) : line;
        deck.SetScriptLineText(index, QString());
        if (end) {
            deck.SetScriptLineText(first, joined);
            return true;
        }
    }
    deck.SetScriptLineText(first, joined);
    return false;
}

}  // namespace

bool TEngine::JoinMultiLineDirectives(TDeck& deck, int step) {
    bool ok = true;
    for (int index = 0; index < deck.ScriptLines().size(); ++index) {
        const QString line = deck.ScriptLines()[index].Text;
        if (!line.startsWith(u'{') || deck.Run().Comments.IsCommentLine(line)) continue;
        if (line.size() > 1 && line.endsWith(u'}')) {
            deck.SetScriptLineText(index, line.mid(1, line.size() - 2));
            continue;
        }
        int last = index;
        if (!JoinFromLine(deck, index, last)) {
            ok = false;
            if (step == 2)
                Log().AddLineMessage(QStringLiteral("Multi-line start without end"), deck.ScriptLines()[index].Origin);
        }
        index = last;
    }
    return ok;
}

// Step 1 tolerates what fails, since a later pass may bring what is missing; step 2 stops the
// run on it.
bool TEngine::ValidateLabels(TValidationRun& run, int step) {
    TDeck& deck = run.Deck();
    Log().SetStatus(QStringLiteral("Validating labels (step %1)...").arg(step));
    deck.CardState().AutoRangeEnd = 0;
    deck.CardState().AutoRangeEndExpr = QStringLiteral("0");
    deck.ClearRangeSubCounters();
    deck.Flow().LabelMerge = false;
    if (step == 1) deck.ClearFrames();
    if (!JoinMultiLineDirectives(deck, step)) {
        if (step == 1) return true;
        Log().AddMessage(QStringLiteral("Invalid multi-line, validation aborted"));
        return false;
    }
    if (!BuildLabelsAndFrames(deck, step)) {
        if (step == 1) return true;
        Log().AddMessage(QStringLiteral("Invalid labels, validation aborted"));
        return false;
    }
    if (ShowScript(deck)) ListExpandedScript(Log(), deck);
    Log().SetStatus(QStringLiteral("Labels OK"));
    return true;
}

}  // namespace tavomir
