// The HTMLKEY entries and HTMLIMAGE definitions of the card state, which HTMLKEY and HTMLIMAGE
// lines change and HTMLTEXT applies.
#pragma once

#include <QString>

#include "deck/TCardState.h"
#include "vocabulary/THImage.h"

namespace tavomir {

// The text with every HTMLKEY entry applied in turn; each key found counts the card.
QString ApplyHtmlKeys(TCardState& state, const QString& text, int card);
// The tag is upper-cased unless case-sensitive; a tag defined again takes all the new values.
void DefineHtmlImage(TCardState& state, THImage image, bool caseSensitive);
void DeleteHtmlImage(TCardState& state, const QString& tag);

}  // namespace tavomir
