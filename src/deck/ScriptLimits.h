// The bounds of the work one validation does with a script. Scripts, include files and settings
// come from other people: each bound lies far beyond what a real deck needs (the largest decks
// have tens of thousands of lines after includes and macros, lines of a few hundred characters,
// loops over a few hundred cards), yet stops a broken or hostile script within seconds and well
// under 500 MB, with a message that names the line and the bound.
#pragma once

#include <QtGlobal>

namespace tavomir {

struct ScriptLimits {
    // Lines of the script once includes and macros are expanded.
    static constexpr qsizetype MaxLines = 1'000'000;
    // Characters of all those lines together, and of the script after the label steps: 64 Mi
    // characters take 128 MB, and a pass holds the old and the new lines at once.
    static constexpr qsizetype MaxCharacters = qsizetype(64) << 20;
    // One line after macro or label expansion (1 Mi characters).
    static constexpr qsizetype MaxLineLength = qsizetype(1) << 20;
    // Values one label loop runs over ("[A]%,I,1,100=...").
    static constexpr qsizetype MaxLabelLoopValues = 100'000;
    // "<" nested inside one frame reference: each level is looked up anew over the text inside.
    static constexpr qsizetype MaxFrameReferenceNesting = 100;
    // Frames of a deck: a board of a few thousand hexagons is large; a mistyped frame size in a
    // grid function would otherwise make billions.
    static constexpr qsizetype MaxFrames = 1'000'000;
    // Cells of one FRAMEMAZE grid: a mistyped size of 20000 x 20000 would ask for gigabytes.
    static constexpr qsizetype MaxMazeCells = 1'000'000;
    // HTMLTEXT and HTMLFILE pages, checked before they are composed and laid out: elements nested
    // in one another (each level is a recursion of the layout, and a table inside a table lays its
    // content out again for every level), tables inside tables, table cells and elements of the
    // page (composing grows with the square of the elements: 20,000 take a few seconds), and the
    // size of an HTML or RTF file (a 60 MB page took 2.5 GB to lay out).
    static constexpr int MaxHtmlNesting = 256;
    static constexpr int MaxHtmlTableNesting = 8;
    static constexpr qsizetype MaxHtmlTableCells = 10'000;
    static constexpr qsizetype MaxHtmlElements = 20'000;
    static constexpr qint64 MaxRichTextFileSize = qint64(4) << 20;
    // Memory the HTML parser may hold while it reads one page: the largest pages the bounds above
    // let through take a few megabytes, but misnested formatting tags make it open the same
    // elements again and again, and each parse error keeps a copy of the open elements.
    static constexpr qsizetype MaxHtmlParserMemory = qsizetype(64) << 20;
    // Repetitions of one PATTERN line: each is a cell of the area, and a card has far fewer cells
    // that show than this; a billion would log a billion lines.
    static constexpr int MaxPatternRepetitions = 100'000;
    // MANDALA: a width or length in pixels (far beyond any card's side), and the curves one line
    // draws (glyphs x segments x pen widths x angles), some 200 times the default's.
    static constexpr int MaxMandalaLength = 100'000;
    static constexpr qint64 MaxMandalaCurves = 5'000'000;
    // Characters of one ICON key: every ICONS line pads its keys to the longest key defined, so a
    // key of 100,000 characters made each of its keys as long.
    static constexpr qsizetype MaxIconKeyLength = 1'000;
    // Lines FOR loops run again on one card (or the canvas), beyond the one run of each line:
    // loops nest, and ten levels of eight steps would run a billion lines. A million take a second
    // or two.
    static constexpr qint64 MaxLoopLineRuns = 1'000'000;
    // FOLD lines of a script: their ranges join into one fold, and a card visits every line, so
    // thousands of them made each card of a large fold slow.
    static constexpr int MaxFoldLines = 100;
    // Cards DUPLEX and FOLD add to a deck (fronts, backs and the copies that fill their pages):
    // ten times a large deck's; a range of a million cards would build for hours.
    static constexpr qint64 MaxSheetCopies = 100'000;
};

}  // namespace tavomir
