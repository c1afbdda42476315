// Script text written for the user around VISUAL blocks: a block rewritten in the script editor
// after the visual editor, and a whole block generated from the labels of linked data.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

class IEditorView;
class TDeck;

// Where a rewritten block goes in the editor text: the characters from Start (0-based) on that
// it replaces, and whether it goes after a new empty line at the end of the text.
struct TVisualBlockSelection {
    int Start = 0;
    int Length = 0;
    bool AfterNewLine = false;
};

// The selection of block n in the editor text. A block with both lines known is found by text,
// letter case ignored: from the start of its (n+1)-th line that begins with "VISUAL" to the end
// of the line of its (n+1)-th "ENDVISUAL" line (the end of the text when there is none). A block
// with neither line known goes at the end; one with a single known line at the start.
TVisualBlockSelection FindVisualBlockSelection(const QString& editorText, int blockIndex, bool startKnown,
                                               bool endKnown);

// The block as "VISUAL=" with the block's parameter text, the body's lines and "ENDVISUAL", each
// line ended by a line break, put in place of the block's old lines (or at the end for the open
// block) through the main window's text insertion, so the editor's undo keeps working; the
// caret goes to the block's first line. The editor's text is the caller's: the block's lines are
// found in it. Nothing happens without an editor.
void ReplaceVisualBlock(TDeck& deck, const QString& editorText, int blockIndex, const QString& body,
                        IEditorView* editor);

// A VISUAL block that shows every label of the validated deck's linked data: frames laid out in
// rows (long texts and pictures take a double row, short texts share a row by three), with the
// RECTANGLE, IMAGE, FONT and TEXT lines of each field. Black on white, white on black with
// inverse, or a random pair of colours of clearly different brightness; the labels in table
// order or shuffled. Labels that multiply cards (LINKMULTI) are left out; "REM_" labels take
// their place in the layout but are not drawn; a "LAB_" label gets a caption under its value.
// The VISUAL line takes the visual editor's options the caller gives, the comments the run's
// comment mark.
QStringList GenerateScriptFromFields(TDeck& deck, const QString& visualOptions, bool color, bool inverse,
                                     bool shuffle);

}  // namespace tavomir
