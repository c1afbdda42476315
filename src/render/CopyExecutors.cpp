// The executor of COPY.
#include "render/CopyExecutors.h"

#include <QPainter>

#include "deck/CardCoordinates.h"
#include "deck/CardCopyAreas.h"
#include "deck/CardDrawnAreas.h"
#include "deck/CardStateRanges.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "platform/PixelBudget.h"
#include "render/BitmapRotation.h"
#include "render/DrawGraphicTransformed.h"
#include "render/TExecutorParameters.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// Runs a COPY line for one card: the source area is read into a piece, turned, mirrored, then
// pasted at once or stored for the cards of a destination range. Copies stored in the card state
// are pasted at the end of every call that has a target, even when the line's own range leaves the
// card out. Parameters are parsed without a target too, because parsing updates positions and
// sizes remembered in the state, so the order of reads matters. Indices count from 0, the range
// being parameter 0.
constexpr int DestinationIndex = 5;
constexpr int AngleIndex = 9;
constexpr int FlagsIndex = 10;

// Handed to TExecutorParameters, so that the source half alone decides whether the line applies:
// "1|5" is tested as "1".
QString SourceRange(const QString& first) {
    const TStringListD ranges = SplitSequence(first);
    return ranges.Count() > 1 ? ranges[0] : first;
}

// The destination range of "source|destination"; empty for a range alone.
QString DestinationRange(TCardState& state, const QString& first) {
    const TStringListD ranges = SplitSequence(first);
    return ranges.Count() > 1 ? ExpandCardRange(state, ranges[1]) : QString();
}

// The area of the parameters from xIndex on: the position and the position plus the size.
TRectLTRB ReadArea(const TExecutorCall& call, const TExecutorParameters& parameters, int xIndex) {
    return ParsePixelArea(call.Deck.Geometry(), call.State, call.Card == 0, parameters.ForCard(xIndex),
                          parameters.ForCard(xIndex + 1), parameters.ForCard(xIndex + 2),
                          parameters.ForCard(xIndex + 3));
}

// The source area stretched into a piece of the size the width and height give (remembered as the
// last ones); null when that size is empty, or too large, which refuses the line.
QImage ReadPiece(const TExecutorCall& call, const TExecutorParameters& parameters, const QImage& card) {
    const bool canvas = call.Card == 0;
    const int width = ParseWidth(call.Deck.Geometry(), call.State, parameters.ForCard(3), canvas);
    const int height = ParseHeight(call.Deck.Geometry(), call.State, parameters.ForCard(4), canvas);
    // Read before the size test, so that a line with an empty size is still parsed for its
    // position.
    const TRectLTRB source = ReadArea(call, parameters, 1);
    if (width <= 0 || height <= 0) return {};
    if (!FitsPixelBudget(width, height, MaxWorkBitmapPixels)) {
        call.Result.RefuseLine(call.Log, QStringLiteral("COPY area of ") + OverPixelBudgetText(width, height, MaxWorkBitmapPixels),
                               call.Deck.GetLineRef(call.LineIndex));
        return {};
    }
    QImage piece(width, height, QImage::Format_RGB32);
    if (piece.isNull()) return {};
    // A new QImage has undefined pixels; black fills whatever the drawing below leaves untouched.
    piece.fill(Qt::black);
    QPainter painter(&piece);
    painter.drawImage(piece.rect(), card, ToQRect(source));
    return piece;
}

// An angle of 0 skips the rotation and hands back the piece pixel for pixel.
QImage Turned(const QImage& piece, double angle, bool fastRotate) {
    if (angle == 0) return piece;
    QImage turned;
    RotateBitmap(piece, turned, false, angle, fastRotate);
    return turned;
}

// A destination area of four empty parameters (written only to reach the angle) is none.
bool HasDestination(const TExecutorParameters& parameters) {
    // All four parameters must be present, so a line with fewer than nine in total has no
    // destination of its own.
    if (parameters.Count() <= DestinationIndex + 3) return false;
    for (int index = DestinationIndex; index <= DestinationIndex + 3; ++index)
        if (!parameters.Raw(index).trimmed().isEmpty()) return true;
    return false;
}

// Stretches the copy to the destination's size. The painter ends with this function, which matters
// because a QImage takes one active painter at a time and PasteCopyAreas works on the same card
// afterwards.
void PasteOnto(QImage& card, const QImage& copy, const TRectLTRB& destination) {
    QPainter painter(&card);
    painter.drawImage(ToQRect(destination), copy);
}

}  // namespace

bool ExecCopy(const TExecutorCall& call) {
    const TExecutorParameters parameters(call, SourceRange);
    const TDeck& deck = call.Deck;
    const bool applies = parameters.Applies();
    if (applies) {
        // Set for a line that applies even if its size turns out empty or is refused.
        call.State.Carried.Layer.LayerDrawn = true;
        const QString flags = call.State.Carried.OutputTables.MergeFlags(parameters.ForCard(FlagsIndex).toUpper(),
                                                                         QStringLiteral("COPY"));
        // Lets ReadPiece parse the sizes and positions when there is no target; the piece it makes
        // is then not used.
        const QImage empty;
        const QImage piece = ReadPiece(call, parameters, call.Target ? *call.Target : empty);
        const double angle = parameters.Has(AngleIndex) ? parameters.Number(AngleIndex) : 0;
        const TRectLTRB destination = ReadArea(call, parameters, HasDestination(parameters) ? DestinationIndex : 1);
        const QString destinationRange = DestinationRange(call.State, parameters.Raw(0));
        if (call.Target && !piece.isNull()) {
            // Turning comes before mirroring, and the order shows: a copy turned by 30 degrees and
            // then mirrored leans the other way from one mirrored first.
            const QImage copy = Turned(piece, angle, call.State.Carried.Run.Settings.FastRotate)
                                    .mirrored(flags.contains(u'H'), flags.contains(u'V'));
            if (destinationRange.isEmpty()) PasteOnto(*call.Target, copy, destination);
            else StoreCopyArea(call.State, copy, destinationRange, destination, {0, 0, copy.width(), copy.height()});
        }
        // Recorded whether the copy was pasted, stored for other cards or not made at all.
        RecordObjectRect(deck.Geometry(), call.State, destination.Left, destination.Top, destination.Right,
                         destination.Bottom);
    }
    // Outside the test above, so cards beyond the line's range get their waiting copies as well.
    // It runs last, when a copy stored just now is already among the areas.
    if (call.Target) PasteCopyAreas(call.State, deck.Cards().CardCount, *call.Target, call.Card);
    // Tells whether the line's range covered the card, not whether pixels changed.
    return applies;
}

void RegisterCopyExecutors(TDirectiveExecutors& executors) { executors.Register(u"COPY", ExecCopy); }

}  // namespace tavomir
