// TDeckVisualBlocks: the VISUAL blocks of a script as the last validation found them, each with its
// opening and closing line (0-based, -1 while unknown) and the parameter text of its VISUAL line.
#pragma once

#include <QString>
#include <QStringList>

#include "deck/TKeyedList.h"
#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/ValueHolders.h"

namespace tavomir {

// Getters give -1 or an empty text for an index outside the list; setters ignore it.
class TDeckVisualBlocks {
public:
    // Appends an open VISUAL block: no start or end line yet, no parameters.
    void AddVisualBlock();
    void ClearVisualBlocks();
    int GetVisualBlockCount() const;
    int GetVisualBlockStart(int index) const;
    int GetVisualBlockEnd(int index) const;
    void SetVisualBlockStart(int index, int line);
    void SetVisualBlockEnd(int index, int line);
    QString GetVisualBlockParams(int index) const;
    void SetVisualBlockText(int index, const QString& parameters);
    // The block the visual editor opens for a caret line: the last complete block holding the
    // line, else the complete block whose opening or closing line lies nearest (the first on a
    // tie), else the last block (the open one, for a new block at the end).
    int FindVisualBlockAtLine(int caretLine) const;
    // The editor lines (the caller's) strictly between the block's opening and closing line, each
    // ended by a line break; empty when either line is unknown.
    QString GetVisualBlockText(int index, const QStringList& editorLines) const;
    // Whether a line above the first block sets something the block's drawing needs (icons, HTML
    // definitions, ORIGIN, BASERANGE, included files), so that a build must run before the
    // visual editor opens.
    bool HasDeckLevelLines(const QStringList& editorLines) const;
    // Whether a line of the block, its opening and closing lines included, calls a label function
    // (LABELRANGE alone does not count): the visual editor cannot place what those draw. False
    // for a block without both lines.
    bool BlockHasLabelFunctions(int index, const QStringList& editorLines, const TCommentStyle& comments) const;
    // Whether a line of the block names a frame ("<NAME>") that the first angle-bracket pair of a
    // line outside the block gives: the visual editor knows only the frames defined inside it.
    bool BlockUsesOuterFrames(int index, const QStringList& editorLines) const;

private:
    TKeyedList<TObjIntDuo> FBlocks;  // object: start and end line
};

}  // namespace tavomir
