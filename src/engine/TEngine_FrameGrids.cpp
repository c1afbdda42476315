// The FRAME pass of TEngine: FRAME ... ENDFRAME character grids replaced by the frame lines
// they draw.
#include "engine/TEngine.h"

#include "deck/TDeck.h"
#include "deck/TLog.h"
#include "engine/FrameGrids.h"
#include "engine/ScriptLineParts.h"
#include "linking/TValidationRun.h"
#include "vocabulary/DelimitedLists.h"

namespace tavomir {

namespace {

// The block being read: its rows, upper-cased, and the split characters of its FRAME line.
struct TFrameBlock {
    bool Open = false;
    QStringList Rows;
    QStringList SplitCharacters;
};

const QString UnclosedFrameMessage = QStringLiteral("<FRAME> directive without a <ENDFRAME> one");

}  // namespace

// block -> FRAME[=splitChar {"," | " " splitChar}] {row} ENDFRAME
bool TEngine::ExpandFrameBlocks(TValidationRun& run) {
    TDeck& deck = run.Deck();
    Log().SetStatus(QStringLiteral("Validating frameblocks..."));
    QStringList lines, origins;
    TFrameBlock block;
    bool ok = true;
    for (int index = 0; index < deck.ScriptLines.size(); ++index) {
        const QString line = CutInlineComment(deck.ScriptLines[index].trimmed()).trimmed();
        const QString origin = deck.LineOrigins.value(index);
        if (line.isEmpty() || IsScriptCommentLine(line)) continue;
        const TScriptLineParts parts = SplitScriptLine(line);
        if (parts.Name == u"FRAME") {
            if (block.Open) {
                Log().AddMessage(UnclosedFrameMessage);
                ok = false;
            } else {
                block = {true, {}, SplitCommaText(parts.Value)};
            }
        } else if (parts.Name == u"ENDFRAME") {
            if (!block.Open) {
                Log().AddMessage(QStringLiteral("<ENDFRAME> directive before <FRAME>"));
                ok = false;
                continue;
            }
            for (const QString& frameLine : FrameGridLines(block.Rows, block.SplitCharacters)) {
                lines.append(frameLine);
                origins.append(origin);
            }
            block = {};
        } else if (block.Open) {
            block.Rows.append(line.toUpper());
        } else {
            lines.append(line);
            origins.append(origin);
        }
    }
    if (block.Open) {
        Log().AddMessage(UnclosedFrameMessage);
        ok = false;
    }
    deck.ScriptLines = lines;
    deck.LineOrigins = origins;
    return ok;
}

}  // namespace tavomir
