// The FRAME pass of TEngine: FRAME ... ENDFRAME character grids replaced by the frame lines
// they draw.
#include "engine/TEngine.h"

#include <utility>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/FrameGrids.h"
#include "engine/ScriptLineParts.h"
#include "linking/TValidationRun.h"
#include "vocabulary/DelimitedLists.h"

namespace tavomir {

namespace {

const QString UnclosedFrameMessage = QStringLiteral("<FRAME> directive without a <ENDFRAME> one");

// The script read line by line: the lines it keeps, and the FRAME block being read with its rows
// (upper-cased) and the split characters of its FRAME line.
class TFrameBlockReader {
public:
    explicit TFrameBlockReader(TLog& log) : FLog(log) {}

    TScriptLines Lines;

    // block -> FRAME[=splitChar {"," | " " splitChar}] {row} ENDFRAME
    void Take(const QString& line, const QString& origin) {
        const TScriptLineParts parts = SplitScriptLine(line);
        if (parts.Name == u"FRAME") Open(parts.Value);
        else if (parts.Name == u"ENDFRAME") Close(origin);
        else if (FOpen) FRows.append(line.toUpper());
        else Keep(line, origin);
    }

    // False when a block was left open or one of the messages was written.
    bool Finish() {
        if (FOpen) Fail(UnclosedFrameMessage);
        return FOk;
    }

private:
    void Open(const QString& value) {
        if (FOpen) {
            Fail(UnclosedFrameMessage);
            return;
        }
        FOpen = true;
        FRows.clear();
        FSplitCharacters = SplitCommaText(value);
    }

    // The frame lines take the ENDFRAME line's place and origin.
    void Close(const QString& origin) {
        if (!FOpen) {
            Fail(QStringLiteral("<ENDFRAME> directive before <FRAME>"));
            return;
        }
        for (const QString& frameLine : FrameGridLines(FRows, FSplitCharacters)) Keep(frameLine, origin);
        FOpen = false;
    }

    void Keep(const QString& line, const QString& origin) { Lines.append(TScriptLine{line, origin}); }

    void Fail(const QString& message) {
        FLog.AddMessage(message);
        FOk = false;
    }

    TLog& FLog;
    bool FOpen = false;
    bool FOk = true;
    QStringList FRows;
    QStringList FSplitCharacters;
};

}  // namespace

bool TEngine::ExpandFrameBlocks(TValidationRun& run) {
    TDeck& deck = run.Deck();
    Log().SetStatus(QStringLiteral("Validating frameblocks..."));
    TFrameBlockReader reader(Log());
    for (int index = 0; index < deck.ScriptLines().size(); ++index) {
        const TCommentStyle& comments = deck.Run().Comments;
        const TScriptLine& scriptLine = deck.ScriptLines()[index];
        const QString line = comments.CutInlineComment(scriptLine.Text.trimmed()).trimmed();
        if (line.isEmpty() || comments.IsCommentLine(line)) continue;
        reader.Take(line, scriptLine.Origin);
    }
    const bool ok = reader.Finish();
    deck.SetScriptLines(std::move(reader.Lines));
    return ok;
}

}  // namespace tavomir
