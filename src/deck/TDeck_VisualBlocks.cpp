// TDeck's table of VISUAL blocks: the blocks the last validation found, the block the visual
// editor opens for the caret, the text between a block's lines, and the test for lines above the
// first block that a preliminary build must run.
#include "deck/TDeck.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "deck/host/WindowRoles.h"

namespace tavomir {

namespace {

// The directives above the first block that the block's drawing depends on; a prefix match, so
// ICON also matches ICONS.
constexpr std::array<QStringView, 9> PreVisualDirectives = {
    u"BASERANGE", u"INCLUDE", u"ICON", u"HTMLBORDER", u"HTMLFONT", u"HTMLIMAGE", u"HTMLKEY", u"HTMLMARGINS", u"ORIGIN"};

bool StartsWithPreVisualDirective(const QString& line) {
    const QString upper = line.trimmed().toUpper();
    for (QStringView directive : PreVisualDirectives)
        if (upper.startsWith(directive)) return true;
    return false;
}

}  // namespace

void TDeck::AddVisualBlock() { FVisualBlocks.Add(QString(), std::make_unique<TObjIntDuo>(-1, -1)); }

void TDeck::ClearVisualBlocks() { FVisualBlocks.Clear(); }

int TDeck::GetVisualBlockCount() const { return FVisualBlocks.Count(); }

int TDeck::GetVisualBlockStart(int index) const {
    if (index < 0 || index >= FVisualBlocks.Count()) return -1;
    const TObjIntDuo* lines = FVisualBlocks.Object(index);
    return lines ? lines->First : -1;
}

int TDeck::GetVisualBlockEnd(int index) const {
    if (index < 0 || index >= FVisualBlocks.Count()) return -1;
    const TObjIntDuo* lines = FVisualBlocks.Object(index);
    return lines ? lines->Second : -1;
}

void TDeck::SetVisualBlockStart(int index, int line) {
    if (index < 0 || index >= FVisualBlocks.Count()) return;
    if (TObjIntDuo* lines = FVisualBlocks.Object(index)) lines->SetFirst(line);
}

void TDeck::SetVisualBlockEnd(int index, int line) {
    if (index < 0 || index >= FVisualBlocks.Count()) return;
    if (TObjIntDuo* lines = FVisualBlocks.Object(index)) lines->SetSecond(line);
}

QString TDeck::GetVisualBlockParams(int index) const {
    if (index < 0 || index >= FVisualBlocks.Count()) return QString();
    return FVisualBlocks.Key(index);
}

void TDeck::SetVisualBlockText(int index, const QString& parameters) {
    if (index < 0 || index >= FVisualBlocks.Count()) return;
    FVisualBlocks.SetKey(index, parameters);
}

int TDeck::FindVisualBlockAtCaret() const {
    const IBuildControls* controls = BoundWindowRoles().Build;
    const int caretLine = controls ? controls->CaretLineNumber() - 1 : 0;
    return FindVisualBlockAtLine(caretLine);
}

int TDeck::FindVisualBlockAtLine(int caretLine) const {
    int enclosing = -1;
    int nearest = -1;
    long long nearestDistance = std::numeric_limits<long long>::max();
    for (int index = 0; index < FVisualBlocks.Count(); ++index) {
        const int start = GetVisualBlockStart(index);
        const int end = GetVisualBlockEnd(index);
        if (start < 0 || end < 0) continue;
        if (start <= caretLine && caretLine <= end) enclosing = index;
        const long long distance = std::min(std::llabs(static_cast<long long>(caretLine) - start),
                                            std::llabs(static_cast<long long>(caretLine) - end));
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = index;
        }
    }
    if (enclosing >= 0) return enclosing;
    if (nearest >= 0) return nearest;
    return FVisualBlocks.Count() - 1;
}

QString TDeck::GetVisualBlockText(int index, const QStringList& editorLines) const {
    const int start = GetVisualBlockStart(index);
    const int end = GetVisualBlockEnd(index);
    if (start < 0 || end < 0) return QString();
    QString text;
    for (int line = start + 1; line < end && line < editorLines.size(); ++line) text += editorLines[line] + u'\n';
    return text;
}

bool TDeck::HasDeckLevelLines(const QStringList& editorLines) const {
    const int firstStart = GetVisualBlockStart(0);
    if (firstStart < 0) return false;
    for (int line = 0; line < firstStart && line < editorLines.size(); ++line)
        if (StartsWithPreVisualDirective(editorLines[line])) return true;
    return false;
}

}  // namespace tavomir
