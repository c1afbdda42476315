// The VISUAL pass of TEngine's validation: the blocks that the visual editor keeps must open and
// close in turn and hold only what the editor can draw; where each block lies is recorded.
#include "engine/TEngine.h"

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/ScriptLineParts.h"
#include "linking/TValidationRun.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/ValueHolders.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// A directive that one of the visual editor's tools draws or sets.
bool IsVisualToolDirective(const QString& name) {
    for (const TVisualTools& tool : VisualToolsTable)
        if (name == QStringView(tool.Directive)) return true;
    return false;
}

class TVisualBlocks {
public:
    TVisualBlocks(TEngine& engine, TValidationRun& run) : FEngine(engine), FRun(run), FDeck(run.Deck()) {}

    bool Check() {
        bool ok = true;
        for (int index = 0; index < static_cast<int>(FDeck.ScriptLines().size()); ++index) {
            const QString& text = FDeck.ScriptLines()[index].Text;
            if (FDeck.Run().Comments.IsCommentLine(text)) continue;
            const TScriptLineParts parts = SplitScriptLine(text);
            if (parts.Name == u"VISUAL") {
                if (!OpenBlock(index, parts.Value)) return false;
            } else if (parts.Name == u"ENDVISUAL") {
                if (!CloseBlock(index)) return false;
            } else if (IsInsideBlock() && !parts.Name.isEmpty() && !IsAllowedInside(parts.Name)) {
                FEngine.Log().AddLineMessage(QStringLiteral("Unsupported directive in visual section: ") + text.trimmed(),
                                             FDeck.ScriptLines()[index].Origin);
                ok = false;
            }
        }
        if (ok && IsInsideBlock()) {
            FEngine.Log().AddMessage(QStringLiteral("You must use a <ENDVISUAL> to close the current visual structure"));
            return false;
        }
        return ok;
    }

private:
    // The last block is always the open one: no start until a VISUAL line, no end until its
    // ENDVISUAL.
    int OpenBlockIndex() const { return FDeck.VisualBlocks().GetVisualBlockCount() - 1; }
    bool IsInsideBlock() const {
        return FDeck.VisualBlocks().GetVisualBlockStart(OpenBlockIndex()) >= 0 && FDeck.VisualBlocks().GetVisualBlockEnd(OpenBlockIndex()) < 0;
    }

    static bool IsAllowedInside(const QString& name) { return IsInAngleBrackets(name) || IsVisualToolDirective(name); }

    // The block keeps the VISUAL line's parameters as its key.
    bool OpenBlock(int index, const QString& parameters) {
        const int open = OpenBlockIndex();
        if (FDeck.VisualBlocks().GetVisualBlockStart(open) >= 0) {
            FRun.ReportValidationError(QStringLiteral("You must use a <ENDVISUAL> to close the current visual structure, "
                                                      "before using again a <VISUAL> directive"),
                                       index);
            return false;
        }
        FDeck.VisualBlocks().SetVisualBlockText(open, parameters);
        FDeck.VisualBlocks().SetVisualBlockStart(open, index);
        return true;
    }

    bool CloseBlock(int index) {
        const int open = OpenBlockIndex();
        if (FDeck.VisualBlocks().GetVisualBlockStart(open) < 0) {
            FRun.ReportValidationError(QStringLiteral("You must use a <VISUAL> to open a new visual structure, "
                                                      "before using again a <ENDVISUAL> directive"),
                                       index);
            return false;
        }
        FDeck.VisualBlocks().SetVisualBlockEnd(open, index);
        FDeck.VisualBlocks().AddVisualBlock();
        return true;
    }

    TEngine& FEngine;
    TValidationRun& FRun;
    TDeck& FDeck;
};

}  // namespace

bool TEngine::ValidateVisualBlocks(TValidationRun& run) {
    if (run.Deck().VisualBlocks().GetVisualBlockCount() == 0) run.Deck().VisualBlocks().AddVisualBlock();
    return TVisualBlocks(*this, run).Check();
}

}  // namespace tavomir
