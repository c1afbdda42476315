// The table of VISUAL blocks: the block the visual editor opens for a line, the text between a
// block's lines, and the test for lines above the first block that a preliminary build must run.
#include "deck/TDeckVisualBlocks.h"

#include <QSet>
#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <memory>

#include "vocabulary/Delimiters.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// The directives above the first block that the block's drawing depends on; a prefix match, so
// ICON also matches ICONS.
constexpr std::array<QStringView, 9> PreVisualDirectives = {
    u"BASERANGE", u"INCLUDE", u"ICON", u"HTMLBORDER", u"HTMLFONT", u"HTMLIMAGE", u"HTMLKEY", u"HTMLMARGINS", u"ORIGIN"};

// Trimming and upper-casing come first, so an indented or lower-case directive matches too; one
// that stands further along the line does not.
bool StartsWithPreVisualDirective(const QString& line) {
    const QString upper = line.trimmed().toUpper();
    for (QStringView directive : PreVisualDirectives)
        if (upper.startsWith(directive)) return true;
    return false;
}

// The first "<...>" of a line, upper-cased, or empty when the line has none.
QString FirstAngleToken(const QString& line) {
    // The pair's positions count from 1, hence Open - 1, and the length takes in both brackets: in
    // "X=<ab>" the pair is 3 and 6, so mid(2, 4) gives "<ab>", returned as "<AB>".
    const TDelimiterPair pair = FindDelimiterPair(line, u"<", u">");
    if (!pair.Found()) return QString();
    return line.mid(pair.Open - 1, pair.Close - pair.Open + 1).toUpper();
}

}  // namespace

// The key holds the parameter text, empty until SetVisualBlockText fills it; while either line is
// still -1, the searches and text tests below pass the block over.
void TDeckVisualBlocks::AddVisualBlock() { FBlocks.Add(QString(), std::make_unique<TObjIntDuo>(-1, -1)); }

void TDeckVisualBlocks::ClearVisualBlocks() { FBlocks.Clear(); }

int TDeckVisualBlocks::GetVisualBlockCount() const { return FBlocks.Count(); }

int TDeckVisualBlocks::GetVisualBlockStart(int index) const {
    // An index outside the list gives the same -1 as an unknown line, so callers need one test for
    // both; HasDeckLevelLines relies on this when it asks for block 0 of an empty list.
    if (index < 0 || index >= FBlocks.Count()) return -1;
    const TObjIntDuo* lines = FBlocks.Object(index);
    return lines ? lines->First : -1;
}

int TDeckVisualBlocks::GetVisualBlockEnd(int index) const {
    if (index < 0 || index >= FBlocks.Count()) return -1;
    const TObjIntDuo* lines = FBlocks.Object(index);
    return lines ? lines->Second : -1;
}

void TDeckVisualBlocks::SetVisualBlockStart(int index, int line) {
    if (index < 0 || index >= FBlocks.Count()) return;
    // The line is stored as given, compared neither with the closing line nor with the script's
    // length; the methods that read editor lines bound their loops themselves.
    if (TObjIntDuo* lines = FBlocks.Object(index)) lines->SetFirst(line);
}

void TDeckVisualBlocks::SetVisualBlockEnd(int index, int line) {
    if (index < 0 || index >= FBlocks.Count()) return;
    if (TObjIntDuo* lines = FBlocks.Object(index)) lines->SetSecond(line);
}

QString TDeckVisualBlocks::GetVisualBlockParams(int index) const {
    if (index < 0 || index >= FBlocks.Count()) return QString();
    return FBlocks.Key(index);
}

void TDeckVisualBlocks::SetVisualBlockText(int index, const QString& parameters) {
    if (index < 0 || index >= FBlocks.Count()) return;
    FBlocks.SetKey(index, parameters);
}

int TDeckVisualBlocks::FindVisualBlockAtLine(int caretLine) const {
    int enclosing = -1;
    int nearest = -1;
    long long nearestDistance = std::numeric_limits<long long>::max();
    for (int index = 0; index < FBlocks.Count(); ++index) {
        const int start = GetVisualBlockStart(index);
        const int end = GetVisualBlockEnd(index);
        // A -1 taken as a line would seem to lie just above the script and could win for a caret
        // near the top.
        if (start < 0 || end < 0) continue;
        // No early exit: a later block that also holds the line replaces the earlier one.
        if (start <= caretLine && caretLine <= end) enclosing = index;
        // Widened before subtracting, so that the difference of two int lines cannot overflow.
        const long long distance = std::min(std::llabs(static_cast<long long>(caretLine) - start),
                                            std::llabs(static_cast<long long>(caretLine) - end));
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = index;
        }
    }
    if (enclosing >= 0) return enclosing;
    if (nearest >= 0) return nearest;
    // Reached only when no block is complete; an empty list gives -1, which the getters and
    // setters accept.
    return FBlocks.Count() - 1;
}

QString TDeckVisualBlocks::GetVisualBlockText(int index, const QStringList& editorLines) const {
    const int start = GetVisualBlockStart(index);
    const int end = GetVisualBlockEnd(index);
    if (start < 0 || end < 0) return QString();
    QString text;
    for (int line = start + 1; line < end && line < editorLines.size(); ++line) text += editorLines[line] + u'\n';
    return text;
}

bool TDeckVisualBlocks::HasDeckLevelLines(const QStringList& editorLines) const {
    const int firstStart = GetVisualBlockStart(0);
    if (firstStart < 0) return false;
    for (int line = 0; line < firstStart && line < editorLines.size(); ++line)
        if (StartsWithPreVisualDirective(editorLines[line])) return true;
    return false;
}

bool TDeckVisualBlocks::BlockHasLabelFunctions(int index, const QStringList& editorLines,
                                               const TCommentStyle& comments) const {
    const int start = GetVisualBlockStart(index);
    const int end = GetVisualBlockEnd(index);
    if (start < 0 || end < 0) return false;
    for (int line = start; line <= end && line < editorLines.size(); ++line)
        if (HasLabelFunction(editorLines[line], false, comments)) return true;
    return false;
}

// Two passes are needed because a frame may also be named below the block: the first collects
// tokens from all lines outside it, the second looks for them inside.
bool TDeckVisualBlocks::BlockUsesOuterFrames(int index, const QStringList& editorLines) const {
    const int start = GetVisualBlockStart(index);
    const int end = GetVisualBlockEnd(index);
    if (start < 0 || end < 0) return false;
    QSet<QString> outerTokens;
    for (int line = 0; line < editorLines.size(); ++line) {
        if (line >= start && line <= end) continue;
        const QString token = FirstAngleToken(editorLines[line]);
        // "<>" is also the unequal sign of conditions; kept as a token, it would match any block
        // line that compares with it.
        if (!token.isEmpty() && token != u"<>") outerTokens.insert(token);
    }
    if (outerTokens.isEmpty()) return false;
    for (int line = start; line <= end && line < editorLines.size(); ++line) {
        // Tokens are upper-cased as well, so case does not matter, and they are sought anywhere in
        // the line, not just in its first pair. Their brackets belong to the match: "<BOX>" is not
        // found in "<BOX2>".
        const QString upper = editorLines[line].toUpper();
        for (const QString& token : outerTokens)
            if (upper.contains(token)) return true;
    }
    return false;
}

}  // namespace tavomir
