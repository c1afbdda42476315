// PATTERN.
#include "render/PatternExecutor.h"

#include <QFileInfo>

#include <cmath>

#include "render/BitmapSmoothing.h"
#include "render/IconPictures.h"
#include "render/PictureTurning.h"
#include "render/TExecutorParameters.h"
#include "deck/ScriptLimits.h"
#include "deck/CardDrawnAreas.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "geometry/Geometry.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// Parameter positions of a PATTERN line, 0 being the range.
enum TPatternParameter {
    // Positions follow the order of the written line, so a new name in the middle shifts all after
    // it. ReadTileArea is handed only XParameter to find the area and object sizes.
    FileParameter = 1,
    RepetitionsParameter,
    XParameter,
    YParameter,
    WidthParameter,
    HeightParameter,
    ObjectWidthParameter,
    ObjectHeightParameter,
    AngleParameter,
    FlagsParameter,
    HorizontalParameter,
    VerticalParameter,
    AlphaParameter,
};

// A cell of four zeros is passed over in silence, while a slot without a cell is logged.
bool IsAllZero(const TRectLTRB& rect) { return rect.Left == 0 && rect.Top == 0 && rect.Right == 0 && rect.Bottom == 0; }

// One PATTERN line on one card.
class TPatternLine {
public:
    // The call and the deck are held by reference, so the object must not outlive the call. Card 0
    // stands for the canvas.
    explicit TPatternLine(const TExecutorCall& call)
        : FCall(call), FDeck(call.Deck), FParameters(call), FCanvas(call.Card == 0),
          FReference(call.Deck.GetLineRef(call.LineIndex)) {}

    bool Run();

private:
    bool Has(char16_t flag) const { return FFlags.contains(QChar(flag)); }
    double Evaluate(const QString& text) const;
    void LoadPicture();
    void ReadValues();
    std::optional<TRectLTRB> Cell(int slot, int count) const;
    void DrawInto(TRectLTRB cell);

    const TExecutorCall& FCall;
    const TDeck& FDeck;
    const TExecutorParameters FParameters;
    const bool FCanvas;
    const QString FReference;
    QString FFile;
    TIconPicture FPicture;
    double FAngle = 0;
    QString FFlags;
    QString FHorizontal;
    QString FVertical;
    TDrawParams FAlpha;
    TTileArea FTiles;
};

bool TPatternLine::Run() {
    if (!FParameters.Applies()) return false;
    // Set before the file or the repetitions are looked at, so a line in range marks the layer
    // even when it ends up drawing nothing.
    FCall.State.Carried.Layer.LayerDrawn = true;
    FFile = IconFilePath(FDeck, FCall.State, FCall.Log, FReference, FParameters.ForCard(FileParameter));
    // A missing file is logged but does not end the line: the cells are still computed, with their
    // own messages, and the area is still recorded. DrawInto then finds no picture and returns.
    if (QFileInfo(FFile).isFile())
        FPicture.Loaded = LoadImageChecked(FDeck, FCall.State, FCall.Result, FCall.Log, FCall.LineIndex, FFile, false,
                                           false, QStringLiteral("PATTERN"));
    else
        FCall.Log.AddLineMessage(QStringLiteral("Image corrupted <") + FFile + u'>', FReference);
    // The values come first because LoadPicture needs the angle and the A flag.
    ReadValues();
    LoadPicture();
    const double repetitions = Evaluate(FParameters.ForCard(RepetitionsParameter).toUpper());
    // Tested on the double, before rounding, so a huge value neither reaches the int conversion
    // nor starts the loop. A refused line returns without recording its area, yet counts as
    // handled.
    if (repetitions > ScriptLimits::MaxPatternRepetitions) {
        FCall.Result.RefuseLine(FCall.Log,
                                QStringLiteral("PATTERN repetitions <%1> over the %2 allowed")
                                    .arg(QString::number(repetitions, 'g', 15))
                                    .arg(ScriptLimits::MaxPatternRepetitions),
                                FReference);
        return true;
    }
    // Halves go to the even neighbour: 2.5 gives 2 repetitions and 3.5 gives 4. With 0 or less the
    // loop does not run, but the area is still recorded.
    const int count = RoundHalfEvenInt(repetitions);
    FTiles = ReadTileArea(FDeck, FCall.State, FParameters, XParameter, FCanvas);
    // Slots count from 1. A slot without a cell does not stop the others, so the message can be
    // logged once per repetition.
    for (int slot = 1; slot <= count; ++slot) {
        const std::optional<TRectLTRB> cell = Cell(slot, count);
        if (!cell) {
            const bool sized = FTiles.ObjectWidth != 0 && FTiles.ObjectHeight != 0;
            FCall.Log.AddLineMessage(sized ? QStringLiteral("Pattern size too big for pattern area")
                                           : QStringLiteral("Pattern size equal to zero"),
                                     FReference);
            continue;
        }
        if (!IsAllZero(*cell)) DrawInto(*cell);
    }
    // What is recorded is the whole area of the line, not the bounds of the cells that were drawn.
    RecordObjectRect(FDeck.Geometry(), FCall.State, FTiles.Area.Left, FTiles.Area.Top, FTiles.Area.Right,
                     FTiles.Area.Bottom);
    return true;
}

double TPatternLine::Evaluate(const QString& text) const { return EvaluateOrZero(FCall.State, text); }

void TPatternLine::ReadValues() {
    const QString angle = FParameters.ForCard(AngleParameter).trimmed();
    FAngle = angle.isEmpty() ? 0 : Evaluate(angle.toUpper());
    FFlags = FCall.State.Carried.OutputTables.MergeFlags(FParameters.ForCard(FlagsParameter).toUpper(),
                                                         QStringLiteral("PATTERN"));
    // An alignment left out becomes CENTER; a written one is raised to capitals first.
    FHorizontal = ValueOr(FParameters, HorizontalParameter, QStringLiteral("CENTER")).toUpper();
    FVertical = ValueOr(FParameters, VerticalParameter, QStringLiteral("CENTER")).toUpper();
    FAlpha = ReadGivenAlpha(FCall.State, FParameters, AlphaParameter).value_or(ResetAlpha(FCall.State));
}

// The picture turned within its own size and smoothed with A; a PNG file keeps its transparency
// when the settings say so.
void TPatternLine::LoadPicture() {
    if (!FPicture.Loaded.Ok) return;
    TurnPicture(FCall.State, FPicture.Loaded, FAngle, FPicture.Opaque, FPicture.WithAlpha, true);
    // Smoothing comes after the turn and touches only the opaque picture; the one with alpha stays
    // as TurnPicture left it.
    if (Has(u'A')) SmoothBitmap(FPicture.Opaque);
    // The suffix is compared in small letters, so "TILE.PNG" counts as a PNG too. The setting and
    // the suffix must both agree.
    FPicture.Png = FCall.State.Carried.Run.Settings.FlagNPng && QFileInfo(FFile).suffix().toLower() == u"png";
}

std::optional<TRectLTRB> TPatternLine::Cell(int slot, int count) const {
    // The same rounding setting goes into the arrangement and into the cell computed from it, so
    // both work by one rule.
    const bool wholePixels = FCall.State.Carried.Run.Settings.IconRoundingOld;
    TItemArrangement item = TileArrangement(FTiles, wholePixels, slot, count);
    item.HorizontalAlignment = FHorizontal;
    item.VerticalAlignment = FVertical;
    item.Reverse = Has(u'R');
    // Without V the slots run along the rows, with V down the columns; R is passed on separately,
    // so the two can be combined.
    item.RowsFirst = !Has(u'V');
    return IconGridCellBySettings(wholePixels, false, item);
}

// P fits the picture's proportions into the cell; the area's TRANSFORM, when one is set, is not
// applied to the tiles.
void TPatternLine::DrawInto(TRectLTRB cell) {
    if (!FPicture.Present() || !FCall.Target) return;
    const TRectLTRB source = WholeRect(FPicture.Opaque);
    // The angle given is 0 because LoadPicture has already turned the picture within its own size;
    // passing FAngle here would count the turn twice.
    if (Has(u'P')) cell = FitRotatedBounds(cell, source, 0);
    TPictureDrawing drawing = DeckPictureDrawing(FDeck, FCall.State);
    // The line's own alpha replaces the parameters that came with the deck's drawing settings.
    drawing.Params = FAlpha;
    drawing.Transparent = Has(u'T');
    const TComposeResult drawn = DrawIconPicture(*FCall.Target, FPicture, Has(u'N'), source, cell, drawing);
    if (!drawn) FCall.Log.AddLineMessage(drawn.Reason(), FReference);
}

}  // namespace

// Each call builds a new TPatternLine, so nothing passes from card to card except through the
// call's state.
bool ExecPattern(const TExecutorCall& call) {
    TPatternLine line(call);
    return line.Run();
}

void RegisterPatternExecutor(TDirectiveExecutors& executors) { executors.Register(u"PATTERN", ExecPattern); }

}  // namespace tavomir
