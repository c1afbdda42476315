// The executors of FONT, FONTRANGE and FONTALIAS: the font of the work bitmap that is the drawing
// target, the deck's text settings that later TEXT lines draw with, and the program's font
// smoothing for the rest of the card; and the pieces of them TEXTFONT sets its font with.
#pragma once

#include <QString>

#include <cstdint>

#include "deck/TDeckDrawingProperties.h"
#include "deck/TWorkBitmaps.h"
#include "render/DirectiveExecutors.h"

namespace tavomir {

// FONT = name, size, style and flags, text colour [, back colour [, outline x, outline y [, step x,
// step y [, char space]]]]. Applies on every card; it changes the target bitmap's font and the
// deck's text settings and always answers true.
bool ExecFont(const TExecutorCall& call);
// FONTRANGE = range, then the parameters of FONT: the same for the cards of the range, whose
// name, size and style may be sequences over it. False, with nothing changed, outside the range.
bool ExecFontRange(const TExecutorCall& call);
// FONTALIAS = range, ON|OFF: text is drawn smoothed or not until the card ends; any other value
// changes nothing.
bool ExecFontAlias(const TExecutorCall& call);

// A colour parameter of a font line: the card's element of its sequence over the range, its
// braces expanded; the empty value when it is empty.
QString FontColorParameter(const TExecutorCall& call, const QString& text, const QString& sequenceRange,
                           const QString& empty);
// B, I, U and S of the flag letters become the font's style; the rest of it is dropped.
void ApplyFontStyle(TCanvasFont& font, const QString& flags);
// Each of the letters T O N C R Z F V P D G A switches its text setting on when it occurs, off
// when it does not; the other settings are left alone.
void ApplyTextFlags(TDeckFont& font, const QString& flags);
// The part of the ellipse the letters ask for: 2 half (H), 3 quarter (Q), 1 three quarters (E),
// the later letter of that order winning; 0, the whole ellipse, without any.
std::uint8_t CirclePartOfFlags(const QString& flags);
// The font's name as it draws: its FONTCHANGE replacement; a name the system lacks joins the
// fonts to replace while the text falls back to a font the system has.
QString ResolveDrawnFontName(const TDeck& deck, TCardResult& result, const QString& name);

}  // namespace tavomir
