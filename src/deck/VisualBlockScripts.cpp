// Script text written for the user around VISUAL blocks: the rewrite of a block in the editor and
// the block generated from linked labels.
#include "deck/VisualBlockScripts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "deck/host/WindowRoles.h"
#include "deck/TDeck.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/Sequences.h"
#include "platform/TextLines.h"
#include "vocabulary/SmallHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

// Rewriting a block

namespace {

// The start of the (n+1)-th line that begins with "VISUAL"; -1 when there is none.
int NthVisualLineStart(const QString& upperText, int blockIndex) {
    int found = -1;
    int position = 0;
    for (int count = 0; count <= blockIndex; ++count) {
        // A block on the very first line has no line break before it, so the search below would
        // miss it. This branch counts it once as block 0; position stays 0, and the next search
        // cannot hit the same line again because it needs a break.
        if (found < 0 && upperText.startsWith(u"VISUAL")) {
            found = 0;
            continue;
        }
        const qsizetype next = upperText.indexOf(u"\nVISUAL", position);
        if (next < 0) return -1;
        // The match starts at the line break, so 1 is added to reach the V; searching on from
        // there finds a later line. In "A\nVISUAL=1\nENDVISUAL\nVISUAL=2" block 0 starts at 2 and
        // block 1 at 21; the ENDVISUAL line is not counted, as its break is not directly followed
        // by VISUAL.
        found = static_cast<int>(next) + 1;
        position = found;
    }
    return found;
}

// The end of the line of the (n+1)-th "ENDVISUAL" line, its line break included; the end of the
// text when there is no such line.
int NthEndVisualLineEnd(const QString& upperText, int blockIndex) {
    qsizetype found = -1;
    qsizetype position = 0;
    for (int count = 0; count <= blockIndex; ++count) {
        found = upperText.indexOf(u"\nENDVISUAL", position);
        if (found < 0) return static_cast<int>(upperText.size());
        position = found + 1;
    }
    // Skips the break in front and the nine letters of the keyword, so that the next break found
    // is the one ending this line.
    const qsizetype afterKeyword = found + 1 + QStringView(u"ENDVISUAL").size();
    const qsizetype lineBreak = upperText.indexOf(u'\n', afterKeyword);
    return static_cast<int>(lineBreak < 0 ? afterKeyword : lineBreak + 1);
}

int LineNumberAt(const QString& text, int position) {
    return static_cast<int>(QStringView(text).left(position).count(u'\n')) + 1;
}

}  // namespace

TVisualBlockSelection FindVisualBlockSelection(const QString& editorText, int blockIndex, bool startKnown,
                                               bool endKnown) {
    const int textEnd = static_cast<int>(editorText.size());
    if (!startKnown && !endKnown) return TVisualBlockSelection{textEnd, 0, true};
    if (!startKnown || !endKnown) return TVisualBlockSelection{0, 0, false};
    const QString upperText = editorText.toUpper();
    const int start = NthVisualLineStart(upperText, blockIndex);
    // The text no longer holds the block: the block goes at the end rather than over other lines.
    if (start < 0) return TVisualBlockSelection{textEnd, 0, true};
    const int end = NthEndVisualLineEnd(upperText, blockIndex);
    // Starts and ends are counted independently, so a stray ENDVISUAL above the block can put the
    // end before the start. The length is then 0, and the block is inserted at the start without
    // replacing text.
    return TVisualBlockSelection{start, std::max(0, end - start), false};
}

void ReplaceVisualBlock(TDeck& deck, const QString& editorText, int blockIndex, const QString& body,
                        IEditorView* editor) {
    if (!editor) return;
    QString block = QStringLiteral("VISUAL=") + deck.VisualBlocks().GetVisualBlockParams(blockIndex) + u'\n';
    for (const QString& line : SplitScriptLines(body)) block += line + u'\n';
    block += QStringLiteral("ENDVISUAL\n");

    // The deck's stored lines serve only as known or unknown (negative) here; the place itself is
    // searched afresh in the caller's text.
    const TVisualBlockSelection selection =
        FindVisualBlockSelection(editorText, blockIndex, deck.VisualBlocks().GetVisualBlockStart(blockIndex) >= 0,
                                 deck.VisualBlocks().GetVisualBlockEnd(blockIndex) >= 0);
    // The selection has to be set before the insertion, which is what puts the new block in place
    // of the old lines.
    editor->SelectEditorText(deck, selection.Start, selection.Length);
    editor->InsertText(deck, selection.AfterNewLine ? u'\n' + block : block);
    editor->SetCurrentEditorCaretLine(LineNumberAt(editorText, selection.Start) + (selection.AfterNewLine ? 1 : 0));
}

// Generating a block from the linked labels

namespace {

// A pair whose brightness differs by more than this reads well; so many random draws find one
// almost surely, and black on white stands in when they did not.
constexpr double MinimumValueDistance = 50.0;
constexpr int MaxColorDraws = 10000;
// A text this long, or a picture, takes a whole double row.
constexpr int TallTextLength = 17;

// One label on its way to script lines: MakeField sets the names and flags, PlaceFieldsInRows the
// row and column, LayOutFrames the rest. X, Y, W and H are whole percentages of the card, and
// Length is the longest value in characters.
struct TAutoField {
    QString Name;
    QString Frame;
    QString TextFrame;
    QString LabelFrame;
    int Length = 0;
    int Row = 0;
    int Column = 0;
    int RowCount = 0;
    bool Drawn = true;
    bool Image = false;
    bool Tall = false;
    bool Captioned = false;
    int X = 0, Y = 0, W = 0, H = 0;
};

struct TFieldColors {
    QString Text;
    QString Background;
};

// Brightness here is the strongest channel alone, from 0 to 100: "#800000" gives 128 * 100 / 255,
// about 50.2, while pure blue gives 100 just like white, so that pair is never chosen.
double ColorValuePercent(TColor color) {
    const TRgbBytes bytes = ColorToRgbBytes(color);
    return std::max({bytes.Red, bytes.Green, bytes.Blue}) * 100.0 / 255.0;
}

QString RandomColorText(TDeck& deck) {
    QString text = QStringLiteral("#");
    for (int digit = 0; digit < 6; ++digit) text += RandomHexDigit(deck.Run().Random);
    return text;
}

TFieldColors ChooseColors(TDeck& deck, bool color, bool inverse) {
    if (color) {
        for (int draw = 0; draw < MaxColorDraws; ++draw) {
            // Braces evaluate left to right, so the text colour is drawn first; swapping the two
            // would change the result of a fixed seed.
            TFieldColors pair{RandomColorText(deck), RandomColorText(deck)};
            const double distance = ColorValuePercent(deck.Colors().ParseColor(pair.Background)) -
                                    ColorValuePercent(deck.Colors().ParseColor(pair.Text));
            if (std::abs(distance) > MinimumValueDistance) return pair;
        }
    }
    if (inverse) return TFieldColors{QStringLiteral("#FFFFFF"), QStringLiteral("#000000")};
    return TFieldColors{QStringLiteral("#000000"), QStringLiteral("#FFFFFF")};
}

// Shuffling draws from the indices still left and removes each one drawn, so every label appears
// exactly once. The draws come from the run's generator, so a fixed seed repeats the order.
std::vector<int> LabelOrder(TDeck& deck, bool shuffle) {
    std::vector<int> remaining;
    for (int index = 0; index < deck.Labels().size(); ++index) remaining.push_back(index);
    if (!shuffle) return remaining;
    std::vector<int> order;
    while (!remaining.empty()) {
        const int pick = deck.Run().Random.Below(static_cast<int>(remaining.size()));
        order.push_back(remaining[static_cast<std::size_t>(pick)]);
        remaining.erase(remaining.begin() + pick);
    }
    return order;
}

TAutoField MakeField(const TDeck& deck, const TLabel& label) {
    TAutoField field;
    field.Name = StripOuterBrackets(label.Name);
    // Only the frame names get underscores; Name keeps its spaces, because the drawing lines refer
    // to the label by it.
    const QString frameName = QString(field.Name).replace(u' ', u'_');
    field.Frame = QStringLiteral("<FRAME_") + frameName + u'>';
    field.TextFrame = QStringLiteral("<FRAME_") + frameName + QStringLiteral("_2>");
    field.LabelFrame = QStringLiteral("<FRAME_") + frameName + QStringLiteral("_L>");
    field.Drawn = !field.Name.startsWith(u"REM_", Qt::CaseInsensitive);
    field.Captioned = field.Name.startsWith(u"LAB_", Qt::CaseInsensitive);
    for (const QString& value : SplitSequence(label.Value)) {
        // One value that names a file is enough to make the whole field a picture, whatever its
        // other values are.
        if (!deck.FindScriptFile(value).isEmpty()) field.Image = true;
        field.Length = std::max(field.Length, static_cast<int>(value.size()));
    }
    if (field.Image) field.Length = 0;
    field.Tall = field.Image || field.Length >= TallTextLength;
    return field;
}

int FieldsInRow(const std::vector<TAutoField>& fields, int row) {
    int count = 0;
    for (const TAutoField& field : fields)
        if (field.Row == row) ++count;
    return count;
}

// Rows from 1, columns from 0: a tall field opens a row of its own (the next one when the current
// row holds fields) that counts double; short fields share a row by three. The number of rows.
int PlaceFieldsInRows(std::vector<TAutoField>& fields) {
    int row = 1;
    int column = 0;
    int inRow = 0;
    for (TAutoField& field : fields) {
        if (field.Tall) {
            // A tall field after short ones must not share their row. With short, short, tall,
            // short the rows are 1, 1, 2 and 4: the tall field takes 2 and 3, and the result is 4
            // rows.
            if (inRow > 0) ++row;
            field.Row = row;
            field.Column = 0;
            row += 2;
            column = 0;
            inRow = 0;
            continue;
        }
        if (inRow > 2) {
            ++row;
            column = 0;
            inRow = 0;
        }
        field.Row = row;
        field.Column = column++;
        ++inRow;
    }
    // Column 0 means a tall field came last and row already points past it: a single tall field
    // leaves row at 3, so 2 rows are in use. Otherwise row is the one being filled.
    if (row > 1) return column == 0 ? row - 1 : row;
    // Everything fits in the first row: the drawn fields get a row each instead.
    int drawnRow = 0;
    for (TAutoField& field : fields)
        if (field.Drawn) {
            field.Row = ++drawnRow;
            field.Column = 0;
        }
    // Zero when there is nothing to draw; the caller must check this before LayOutFrames divides
    // by it.
    return drawnRow;
}

void LayOutFrames(std::vector<TAutoField>& fields, int rows) {
    const int rowHeight = 100 / rows;
    for (TAutoField& field : fields) {
        field.RowCount = std::max(1, FieldsInRow(fields, field.Row));
        field.W = 100 / field.RowCount;
        field.X = field.W * field.Column;
        field.Y = rowHeight * (field.Row - 1);
        // The last row takes what whole-number division leaves over: with 3 rows of 33 it starts
        // at 66 and gets 34.
        field.H = field.Row == rows ? 100 - field.Y : (field.Tall ? 2 : 1) * rowHeight;
    }
}

QString FrameLine(const QString& name, int x, int y, int width, int height) {
    // The arg calls apply to the literal alone, so a percent sign in a label's name is not taken
    // for a place marker.
    return name + QStringLiteral("=%1%,%2%,%3%,%4%").arg(x).arg(y).arg(width).arg(height);
}

void AppendFrameLines(QStringList& lines, const TAutoField& field) {
    if (field.Captioned) {
        // The caption gets the remainder, so both parts fill the frame exactly: a height of 50
        // splits into 33 and 17.
        const int valueHeight = field.H * 2 / 3;
        lines.append(FrameLine(field.Frame, field.X, field.Y, field.W, valueHeight));
        lines.append(FrameLine(field.LabelFrame, field.X, field.Y + valueHeight, field.W, field.H - valueHeight));
        return;
    }
    lines.append(FrameLine(field.Frame, field.X, field.Y, field.W, field.H));
    if (field.Tall && !field.Image)
        lines.append(FrameLine(field.TextFrame, field.X + 2, field.Y + 2, field.W - 4, field.H - 4));
}

// The order of the cases matters: a picture is tested first, so a "LAB_" label holding pictures is
// drawn as a picture without its caption text. TextFrame is used just in the tall case, the one
// for which AppendFrameLines defines it.
void AppendDrawingLines(QStringList& lines, const TAutoField& field, const TFieldColors& colors,
                        const QString& commentMark) {
    const QString range = u'"' + QStringLiteral("1-{(") + field.Name + QStringLiteral(")}") + u'"';
    const QString comment = commentMark + QStringLiteral("Field: ") + field.Name;
    const QString value = QStringLiteral(",[") + field.Name + QStringLiteral("],");
    const QString& fg = colors.Text;
    const QString& bg = colors.Background;
    if (field.Image) {
        lines << QStringLiteral("RECTANGLE=") + range + u',' + field.Frame + u',' + bg << comment
              << QStringLiteral("IMAGE=") + range + value + field.Frame + QStringLiteral(",0,P");
    } else if (field.Captioned) {
        // The caption's FONT line swaps the two colours to set it off from the value, and mid(4)
        // cuts the "LAB_" prefix from its text.
        lines << QStringLiteral("FONT=Arial,12,F,") + fg + u',' + bg << comment
              << QStringLiteral("TEXT=") + range + value + field.Frame
              << QStringLiteral("FONT=Arial,12,F,") + bg + u',' + fg
              << QStringLiteral("TEXT=,\"") + field.Name.mid(4) + QStringLiteral("\",") + field.LabelFrame;
    } else if (field.Tall) {
        // The text frame is inset by 2 percent on each side, so the rectangle colours the whole
        // frame, margin included.
        lines << QStringLiteral("RECTANGLE=") + range + u',' + field.Frame + u',' + bg
              << QStringLiteral("FONT=Arial,12,F,") + fg + u',' + bg << comment
              << QStringLiteral("TEXT=") + range + value + field.TextFrame + QStringLiteral(",LEFT,WWTOP");
    } else {
        lines << QStringLiteral("FONT=Arial,24,F,") + fg + u',' + bg << comment
              << QStringLiteral("TEXT=") + range + value + field.Frame;
    }
}

}  // namespace

QStringList GenerateScriptFromFields(TDeck& deck, const QString& visualOptions, bool color, bool inverse,
                                     bool shuffle) {
    // Colours are drawn before the labels are shuffled, from the same generator; changing this
    // order changes what a fixed seed produces.
    const TFieldColors colors = ChooseColors(deck, color, inverse);
    std::vector<TAutoField> fields;
    for (int labelIndex : LabelOrder(deck, shuffle)) {
        const TLabel& label = deck.Labels()[labelIndex];
        if (deck.LinkFields().IndexOfMultiField(StripOuterBrackets(label.Name)) >= 0) continue;
        fields.push_back(MakeField(deck, label));
    }
    QStringList lines{QStringLiteral("VISUAL=") + visualOptions};
    const int rows = PlaceFieldsInRows(fields);
    if (rows > 0) {
        LayOutFrames(fields, rows);
        // All frame lines go in before the first drawing line, so each frame is defined above the
        // lines that name it.
        for (const TAutoField& field : fields)
            if (field.Drawn) AppendFrameLines(lines, field);
        const QString commentMark = deck.Run().Comments.Mark();
        for (const TAutoField& field : fields)
            if (field.Drawn) AppendDrawingLines(lines, field, colors, commentMark);
    }
    lines.append(QStringLiteral("ENDVISUAL"));
    return lines;
}

}  // namespace tavomir
