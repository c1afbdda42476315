// The HTML composition: a text in which the deck's style tags are used like HTML elements made
// into plain HTML with their styles, boxes, lists and table cells, one step of the auto-fit
// applied to its font sizes, and the style blocks put in front of it.
#pragma once

#include <QString>

namespace tavomir {

class TDeck;
struct TCanvasFont;
struct TCardState;

// Every "<tag>" ... "</tag>" of a style tag (and of its "_secondary_font" form), letter case
// ignored, becomes the tag's element with its style, in a box of its HTMLMARGINS wrapper when
// boxes are on; a tag listed by HTMLFONT's flag 1 or 2 becomes a list whose "<br>" start new items.
// The reference tag is the text's main style tag (empty for none), against which the P tags
// scale their step; the reference width is the pixel width a border's extent is a share of. A
// step other than 0 takes that many pixels off every size the auto-fit may change: ratio becomes
// (size - step) / size for each size taken off, limitReached is set when a size would not stay
// positive. The card's base HTML font size becomes the size of the last tag handled.
QString ComposeHtmlText(const TDeck& deck, TCardState& state, QString text, const QString& referenceTag, bool boxesOn,
                        double referenceWidth, double step, double& ratio, bool& limitReached);
// The tags of HTMLFONT's flag T become table cells with their style, their sizes less the step.
QString ComposeHtmlTableCells(const TCardState& state, QString text, double& ratio, double step);
// A style block for each tr, th and td tag, their sizes less the step.
QString BuildHtmlTableStyles(const TCardState& state, double step);
// The weight, slant and decoration of a font; every one is written, "normal" and "none" included.
QString CssFontFaceDeclarations(bool bold, bool italic, bool underline, bool strikeOut);
// A style block for "p" of the font and the FONT colour.
QString BuildHtmlParagraphStyle(const TDeck& deck, const TCardState& state, const TCanvasFont& font);

}  // namespace tavomir
