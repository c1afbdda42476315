// IMAGESIZE and IMAGELIMIT.
#include "render/ImageSizeExecutors.h"

#include <QFileInfo>

#include "render/ItemLayout.h"
#include "render/TExecutorParameters.h"
#include "deck/CardDrawnAreas.h"
#include "deck/CardCoordinates.h"
#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "geometry/PixelSearches.h"
#include "platform/InstanceCopies.h"
#include "platform/TempFiles.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Positions count the range as 0, so the file of IMAGESIZE and the x of IMAGELIMIT both stand at
// 1.
constexpr int FileIndex = 1;
constexpr int ColorIndex = 5;
constexpr int ThresholdIndex = 6;

// The area's left, top and first column and row after it: the far edges are where the position
// plus the size falls in the deck's unit, one further with CORRECTION.
TRectLTRB ReadLimitArea(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    // Card 0 stands for the canvas, and the unit conversions below have to be told which of the
    // two bitmaps is meant.
    const bool canvas = call.Card == 0;
    const int correction = call.State.Drawing.Correction ? 1 : 0;
    const double x = ParseCoordX(deck.Geometry(), call.State, parameters.ForCard(1)),
                 y = ParseCoordY(deck.Geometry(), call.State, parameters.ForCard(2));
    const double width = ParseCoordX(deck.Geometry(), call.State, parameters.ForCard(3)),
                 height = ParseCoordY(deck.Geometry(), call.State, parameters.ForCard(4));
    // The sum x + width is converted, not the width alone, so the far edge is rounded from its own
    // position and does not add up two roundings. If it falls on pixel 100, CORRECTION makes it
    // 101.
    return {UnitToPixelX(deck.Geometry(), call.State, canvas, x), UnitToPixelY(deck.Geometry(), call.State, canvas, y),
            UnitToPixelX(deck.Geometry(), call.State, canvas, x + width) + correction,
            UnitToPixelY(deck.Geometry(), call.State, canvas, y + height) + correction};
}

// A missing threshold, a word or a fraction such as "2.5" is no integer and gives 0; " 12 " gives
// 12.
int ReadThreshold(const TExecutorParameters& parameters) {
    bool isInteger = false;
    const int threshold = parameters.Raw(ThresholdIndex).trimmed().toInt(&isInteger);
    return isInteger ? threshold : 0;
}

}  // namespace

bool ExecImageSize(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const TDeck& deck = call.Deck;
    const QString reference = deck.GetLineRef(call.LineIndex);
    const QString cleaned = CleanFilePath(parameters.ForCard(FileIndex));
    const QString path = FindScriptFile(deck, call.State, cleaned);
    if (path.isEmpty()) {
        const QString bare = QFileInfo(cleaned).fileName();
        // An empty parameter, or one that ends in a slash, has no bare name and passes without a
        // message.
        if (!bare.isEmpty()) call.Log.AddLineMessage(QStringLiteral("Missing image file <") + bare + u'>', reference);
        return true;
    }
    const TResult<QSize> size = GetImageFileSize(CopyToInstanceTemp(path, TempInstanceTag()));
    // A size with a zero or negative side counts as unreadable too, so the counters are not given
    // one.
    if (!size || size.Value().isEmpty()) {
        call.Log.AddLineMessage(QStringLiteral("Image corrupted <") + path + u'>', reference);
        return true;
    }
    call.Result.AddUsedFile(path, QStringLiteral("IMAGESIZE"), call.LineIndex);
    // Both counters are set together, after every failure has returned, so they describe the same
    // file. They live in the carried run state, where later lines find them.
    call.State.Carried.Run.Counters.ImageWidth = size.Value().width();
    call.State.Carried.Run.Counters.ImageHeight = size.Value().height();
    return true;
}

bool ExecImageLimit(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const TDeck& deck = call.Deck;
    // Set before the colour is tested, so a line with an empty colour marks the layer as well.
    call.State.Carried.Layer.LayerDrawn = true;
    const QString color = parameters.ForCard(ColorIndex);
    // Without a colour or a bitmap to search, the earlier limits stay as they are.
    if (color.isEmpty() || !call.Target) return true;
    const TRectLTRB area = ReadLimitArea(call, parameters);
    // The search runs in pixels, with Right and Bottom as the first column and row outside the
    // area. The geometry goes along to StoreObjectLimits because the limits are kept in the deck's
    // unit.
    StoreObjectLimits(deck.Geometry(), call.State,
                      FindContentBoundsByLab(*call.Target, area.Left, area.Top, area.Right, area.Bottom,
                                             call.State.Carried.Colors.ParseColor(color), ReadThreshold(parameters)));
    return true;
}

void RegisterImageSizeExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"IMAGESIZE", ExecImageSize);
    executors.Register(u"IMAGELIMIT", ExecImageLimit);
}

}  // namespace tavomir
