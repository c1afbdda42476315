// Validated lines that name a linked field's rows instead of holding its whole sequence, and the
// same lines with the sequences written out again for whoever reads them as text.
#pragma once

#include "deck/TScriptLine.h"

namespace tavomir {

class TDeck;

// Each parameter of a validated line of TEXT, the shapes, curves and fills, IMAGE or COLOR that
// is a whole linked sequence, as the label expansion wrote it, becomes a reference to the label's rows, kept in the
// run: the line stays as short as the user wrote it and each card of the build reads its row by
// number. A line whose text is read in other ways on every card (label functions, ";"
// parameters, frame groups) keeps its sequence, and so does a parameter its executor reads whole
// (the side rules of STAR and POLYGON).
void NameLinkedRowsInLines(TDeck& deck);

// The validated lines as text, every row reference written out as the sequence it stands for:
// what a saved expanded script and the copy of the validated lines hold.
TScriptLines LinesWithJoinedRows(const TDeck& deck);

}  // namespace tavomir
