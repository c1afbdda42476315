// TVisualDeckFacts: what the visual editor's block writer needs to know of the deck it edits: how
// the card count is given, the comment marks and the ORIGIN percentages.
#pragma once

#include <QString>

#include "vocabulary/ScriptMarkers.h"

namespace tavomir {

class TDeck;

struct TVisualDeckFacts {
    // A CARDS line with a plain number of cards.
    bool CardCountFixed = false;
    // The cards given by linked data; 0 when the deck links none.
    int LinkedCardCount = 0;
    TCommentStyle Comments;
    // The deck's ORIGIN percentages of the card width and height: coordinates are written in them.
    double OriginPercentX = 100;
    double OriginPercentY = 100;

    // The facts of the deck after its last validation, with the settings' comment marks.
    static TVisualDeckFacts Of(const TDeck& deck, const TCommentStyle& comments);

    // A range over every card may then be left empty: the deck's count stays what it is.
    bool RangesOverAllCardsOmitted() const { return CardCountFixed || LinkedCardCount > 0; }
    QString CommentMark() const { return Comments.Mark(); }
    // The comment mark written twice.
    QString InlineCommentMark() const { return Comments.Mark() + Comments.Mark(); }
};

}  // namespace tavomir
