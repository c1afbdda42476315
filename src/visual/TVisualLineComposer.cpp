// One visual object written as its directive line.
#include "visual/TVisualLineComposer.h"

#include "visual/TVisualCoordinateFormat.h"
#include "visual/TVisualEditorState.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// Turns an object of the editor back into directive text. Compose puts the parts in a fixed order:
// name, range, data, position, parameters and inline comment, with the tool's row deciding which
// of the first four apply. Text kept literally from the source line wins over text rebuilt from
// the object's state. The render form carries resolved values, while the other form keeps labels
// and label ranges so that the line can be read again without losing them. FState supplies the
// card area, frames, grid and deck facts and is only read.
struct TPoint {
    double X;
    double Y;
};

// The corner a line starts from and the one it ends at, by its direction.
std::pair<TPoint, TPoint> LineEnds(const TVisualObject& object, const TFloatRect& area) {
    // Made relative to the card area's corner, since the layer's location is in view pixels.
    const double left = object.Left() - area.Left;
    const double top = object.Top() - area.Top;
    const double right = object.Right() - area.Left;
    const double bottom = object.Bottom() - area.Top;
    // The direction tells which corner is the start, which the rectangle alone cannot. For 10,20
    // to 110,70, direction 2 runs from 10,70 to 110,20, an extent of 100 and -50.
    switch (object.Direction()) {
        case 2: return {{left, bottom}, {right, top}};
        case 3: return {{right, top}, {left, bottom}};
        case 4: return {{right, bottom}, {left, top}};
        default: return {{left, top}, {right, bottom}};
    }
}

QString Bare(const QString& label) {
    // A label with a bracket on one side only is left as it is.
    return label.startsWith(u'[') && label.endsWith(u']') ? label.mid(1, label.size() - 2) : label;
}

}  // namespace

QString TVisualLineComposer::Compose(const TVisualObject& object, const TDirectiveLineForm& form) const {
    const TVisualTools* tool = object.ToolRow();
    if (tool == nullptr) return {};
    QString line = form.WithName ? QString::fromUtf16(tool->Directive) + u'=' : QString();
    // Each part brings its own comma even when its text is empty, so a left-out full range still
    // holds its field and the later ones do not shift.
    if (tool->RangeFirst != 0) line += RangeText(object, form) + u',';
    if (object.HasTextField()) line += DataText(object, form.RenderForm) + u',';
    if (tool->Placement != 0) line += PositionText(object, form.ForceCoords) + u',';
    const QString params = form.RenderForm ? FState.ReplaceLabelRefs(object.Params()) : object.Params();
    if (params.isEmpty())
        line.chop(1);
    else
        line += params;
    if (form.WithInlineComment && !object.InlineComment().isEmpty())
        line += FState.DeckFacts().InlineCommentMark() + object.InlineComment();
    return line;
}

QString TVisualLineComposer::RangeText(const TVisualObject& object, const TDirectiveLineForm& form) const {
    if (!object.RangeLabelValue().isEmpty()) {
        if (!object.RangeText().isEmpty()) return object.RangeText();
        // For rendering, the call gives way to all cards, as AddObject does when it draws the
        // object.
        if (form.RenderForm) return OmittedOrAllCards(form.OmitFullRange);
        const QString label = QStringLiteral("LABELRANGE(") + object.RangeLabel();
        // The value is written only if the form asks for it and there is one: label [a] with value
        // 5 gives LABELRANGE([a],5), otherwise LABELRANGE([a]).
        if (form.WithLabelRangeValue && !object.RangeValue().isEmpty())
            return label + u',' + object.RangeValue() + u')';
        return label + u')';
    }
    if (!object.RangeText().isEmpty()) return object.RangeText();
    bool everyCard = true;
    // Stops at the first card the object is not on.
    for (int card = 1; card <= FState.CardCount() && everyCard; ++card) everyCard = object.OnCard(card);
    if (object.DataLabel().isEmpty() || !everyCard) return CardsRangeText(object, form.OmitFullRange);
    // The build counts the label's items, so the cards follow the label when it grows.
    if (form.RenderForm) return OmittedOrAllCards(form.OmitFullRange);
    // The label goes in without its own brackets: [a] becomes "1-{(a)}", with the quotes as part
    // of the text.
    return QStringLiteral("\"1-{(") + Bare(object.DataLabel()) + QStringLiteral(")}\"");
}

QString TVisualLineComposer::CardsRangeText(const TVisualObject& object, bool omitFullRange) const {
    // Flags past the deck's card count are ignored.
    const QString range = FlagsToRange(QStringView(object.CardFlags()).left(FState.CardCount()));
    const QString allCards = FState.AllCardsRange();
    // A one-card deck's full range reads "1" in its compact form.
    if (omitFullRange && (range == allCards || range == CompactRange(allCards))) return {};
    return QuoteIfNeeded(range);
}

QString TVisualLineComposer::OmittedOrAllCards(bool omit) const { return omit ? QString() : FState.AllCardsRange(); }

QString TVisualLineComposer::DataText(const TVisualObject& object, bool renderForm) const {
    if (renderForm) return QuoteIfNeeded(object.Data());
    // A label is written as it stands; only plain data gets missing quotes added.
    return object.DataLabel().isEmpty() ? AddMissingQuotes(object.Data()) : object.DataLabel();
}

QString TVisualLineComposer::PositionText(const TVisualObject& object, bool forceCoords) const {
    // Literal coordinates come first even when coordinates are forced; ForceCoords only passes
    // over the frame name.
    if (!object.LiteralCoords().isEmpty()) return object.LiteralCoords();
    const int frame = object.FrameIndex();
    // An index of -1, which DeleteFrame leaves behind, falls through to coordinates.
    if (frame >= 0 && frame < int(FState.Frames().size()) && !forceCoords)
        return u'<' + FState.Frames()[frame].Name + u'>';
    return CoordinatesText(object);
}

QString TVisualLineComposer::CoordinatesText(const TVisualObject& object) const {
    const TFloatRect area = FState.CardArea();
    const TVisualDeckFacts& facts = FState.DeckFacts();
    // Each axis has its own length, grid steps and origin, so a value must go to the formatter of
    // its axis.
    const TVisualCoordinateFormat horizontal(area.Right - area.Left, FState.GridStepsH(), facts.OriginPercentX);
    const TVisualCoordinateFormat vertical(area.Bottom - area.Top, FState.GridStepsV(), facts.OriginPercentY);
    const bool snapPosition = object.SnapPosition();
    const bool snapSize = object.SnapSize();
    const auto join = [](const QString& a, const QString& b, const QString& c, const QString& d) {
        return a + u',' + b + u',' + c + u',' + d;
    };
    // The tool's row must exist here; Compose returns early for an object without one.
    switch (object.ToolRow()->Placement) {
        case 2:
        case 3: {
            const auto [from, to] = LineEnds(object, area);
            const bool extent = object.ToolRow()->Placement == 3;
            // Placement 3 writes the distance from the start and placement 2 the end point itself:
            // from 10,20 to 110,70 the second pair is taken from 100,50 or from 110,70. The
            // distance is negative when the line runs left or up.
            const TPoint second = extent ? TPoint{to.X - from.X, to.Y - from.Y} : to;
            return join(horizontal.Format(from.X, snapPosition, false), vertical.Format(from.Y, snapPosition, false),
                        horizontal.Format(second.X, snapSize, true), vertical.Format(second.Y, snapSize, true));
        }
        default:
            // Other placements take the top left corner, which follows the position snap, and then
            // width and height, which follow the size snap.
            return join(horizontal.Format(object.Left() - area.Left, snapPosition, false),
                        vertical.Format(object.Top() - area.Top, snapPosition, false),
                        horizontal.Format(object.Width(), snapSize, true),
                        vertical.Format(object.Height(), snapSize, true));
    }
}

}  // namespace tavomir
