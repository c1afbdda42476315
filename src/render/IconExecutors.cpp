// ICON and ICONS.
#include "render/IconExecutors.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "render/BitmapSmoothing.h"
#include "render/DrawGraphicTransformed.h"
#include "render/DrawParamTexts.h"
#include "render/IconPictures.h"
#include "render/ImageLoading.h"
#include "render/InkscapeConversion.h"
#include "render/ItemLayout.h"
#include "render/PictureTurning.h"
#include "render/TExecutorParameters.h"
#include "deck/ScriptLimits.h"
#include "deck/CardFrames.h"
#include "deck/CardStateRanges.h"
#include "deck/CardDrawnAreas.h"
#include "deck/CardCoordinates.h"
#include "deck/IRunModule.h"
#include "deck/ImageAddresses.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "geometry/Geometry.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Parameter positions of an ICON line, 0 being the range.
enum TIconParameter {
    // The positions count on from 1 without gaps, so a name put in the middle shifts the ones
    // after it and the lines' parameters would be read from the wrong places.
    KeyParameter = 1,
    FileParameter,
    WidthFactorParameter,
    HeightFactorParameter,
    OffsetXParameter,
    OffsetYParameter,
    IconAlphaParameter,
    IconAngleParameter,
    IconBoundaryParameter,
    NumberParameter,
};

// Parameter positions of an ICONS line, 0 being the range.
enum TIconsParameter {
    KeysParameter = 1,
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
    KeyLengthParameter,
    SpaceWidthParameter,
    SpaceHeightParameter,
    FramesParameter,
    TurnAngleParameter,
    BoundaryParameter,
    LayoutWidthParameter,
};

// The hints that say a key longer than one character needs the key length, and that an ICON
// line of range 1 defines its key for the first card only.
constexpr int HintKeyLength = 5;
constexpr int HintFirstCardIcon = 7;

// Keys of varying length are padded to the key length with this character.
constexpr QChar KeyPad(0xFF);

// The four characters that ask for an action instead of naming a defined icon: "<", ">" and "+"
// are handled while numbering slots and in Run, "_" when its cell is kept for merging.
bool IsSpecialKeyChar(QChar character) {
    return character == u'<' || character == u'>' || character == u'_' || character == u'+';
}

bool IsSvgFile(const QString& fileName) { return QFileInfo(fileName).suffix().toLower() == u"svg"; }

TRectLTRB UnionOf(const TRectLTRB& a, const TRectLTRB& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

TRectLTRB Moved(const TRectLTRB& rect, int dx, int dy) {
    return {rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
}

// One ICONS line on one card.
class TIconsLine {
public:
    // The object keeps references to the call, its deck and its log, so it must not outlive the
    // call.
    explicit TIconsLine(const TExecutorCall& call)
        : FCall(call), FDeck(call.Deck), FLog(call.Log), FParameters(call), FCanvas(call.Card == 0),
          FReference(call.Deck.GetLineRef(call.LineIndex)) {}

    bool Run();

private:
    bool Has(char16_t flag) const { return FFlags.contains(QChar(flag)); }
    double Evaluate(const QString& text) const;
    void ReadValues();
    void ReadArea();
    void ShowKeyLengthHint() const;
    void ComputeLayoutWidth();
    void MakeRandomKeys();
    void RewriteVariableKeys();
    void SplitPositions();
    // A special key is one character repeated over the whole key length: at length 2 "++" is a
    // turn, while "+A" is an ordinary key.
    bool IsSpecial(const QString& key, QChar character) const { return key == QString(FKeyLength, character); }
    int LineSkip(int position) const;
    void NumberSlots();
    std::optional<TRectLTRB> GridCell(int slot) const;
    std::optional<TRectLTRB> FrameCell(int frameNumber);
    TIconPicture LoadPicture(const QString& file, double angle);
    void DrawIcon(int position, const QString& key, int turns, int turnsSoFar);
    TRectLTRB FitPicture(const QString& key, TRectLTRB cell, const TIconPicture& picture, TRectLTRB& source) const;
    TRectLTRB Adjust(const QString& key, TRectLTRB cell, const TIconPicture& picture) const;
    void Draw(const TIconPicture& picture, const TRectLTRB& source, const TRectLTRB& cell, const TDrawParams& params);

    const TExecutorCall& FCall;
    const TDeck& FDeck;
    TLog& FLog;
    const TExecutorParameters FParameters;
    const bool FCanvas;
    const QString FReference;
    QString FKeys;
    double FAngle = 0;
    QString FFlags;
    QString FHorizontal;
    QString FVertical;
    TDrawParams FAlpha;
    int FKeyLength = 1;
    double FSpaceWidth = 100;
    double FSpaceHeight = 100;
    // True when a space factor is not a whole percent; it is handed on to the choice of the cell
    // calculation.
    bool FFractional = false;
    QString FFrames;
    double FTurnAngle = 90;
    QString FBoundary;
    // The number of columns in a random layout; 0 asks ComputeLayoutWidth to work it out.
    int FLayoutWidth = 0;
    TTileArea FTiles;
    QStringList FPositions;
    std::vector<int> FSlots;     // per position; 0 for the keys that take none
    TOccupiedSlots FOccupied;    // the slots that hold a key
    // Where the slot counter stands after the last key. A closing "<" can leave it below the
    // highest slot used.
    int FSlotCount = 0;
    // Cells of "_" keys waiting to be joined to the cell of the next key that is not "_".
    std::vector<TRectLTRB> FMerged;
};

// The order of the steps matters. The values come first, since flags and key length steer the
// rest; the area is needed for the layout width, and that for random keys. Variable keys are
// rewritten before the text is split, because this changes the key length, and all slots are
// numbered before drawing, because placing a cell needs the slot count. False means that the line
// does not apply to this card; a refused line still returns true.
bool TIconsLine::Run() {
    if (!FParameters.Applies()) return false;
    FCall.State.Carried.Layer.LayerDrawn = true;
    ReadValues();
    // Checked before keys are made or padded to this length. X later replaces the length by that
    // of the longest defined key, and ExecIcon holds keys to the same limit.
    if (FKeyLength > ScriptLimits::MaxIconKeyLength) {
        FCall.Result.RefuseLine(FLog,
                                QStringLiteral("ICONS key length <%1> over the %2 characters allowed")
                                    .arg(FKeyLength)
                                    .arg(ScriptLimits::MaxIconKeyLength),
                                FReference);
        return true;
    }
    ShowKeyLengthHint();
    ReadArea();
    ComputeLayoutWidth();
    if (Has(u'O') && FKeys.isEmpty() && FLayoutWidth != 0) MakeRandomKeys();
    if (Has(u'X')) RewriteVariableKeys();
    // The message does not stop the line. With frames given the object size is not needed, since
    // each cell comes from its frame.
    if (FFrames.isEmpty() && (FTiles.ObjectWidth < 1 || FTiles.ObjectHeight < 1))
        FLog.AddLineMessage(QStringLiteral("The icon width/height must be greater than zero"), FReference);
    SplitPositions();
    NumberSlots();
    // The first counter holds the "+" keys since the last drawn key and sets its extra turn; the
    // second holds those of the whole line and keeps them out of the frame numbers. In "A++B" with
    // a turn angle of 90, B is turned by 180 degrees and, at position 3, takes frame 3 + 1 - 2 =
    // 2.
    int turns = 0, turnsSoFar = 0;
    for (int position = 0; position < FPositions.size(); ++position) {
        const QString& key = FPositions[position];
        if (IsSpecial(key, u'+')) {
            ++turns;
            ++turnsSoFar;
            continue;
        }
        // The turns are not cleared here, so in "+<A" the turn still reaches A.
        if (IsSpecial(key, u'<') || IsSpecial(key, u'>')) continue;
        DrawIcon(position, key, turns, turnsSoFar);
        turns = 0;
    }
    // The line's whole area is recorded, whether or not icons were drawn in it.
    RecordObjectRect(FDeck.Geometry(), FCall.State, FTiles.Area.Left, FTiles.Area.Top, FTiles.Area.Right,
                     FTiles.Area.Bottom);
    return true;
}

double TIconsLine::Evaluate(const QString& text) const { return EvaluateOrZero(FCall.State, text); }

// Keys: the card's element, braces, and the element again, since braces may give a sequence.
void TIconsLine::ReadValues() {
    // Upper case matches the way ExecIcon writes the keys it defines.
    const QString keys = FParameters.ForCard(KeysParameter).toUpper();
    FKeys = ExpandSequence(FParameters.Range(), keys, FCall.Card, IsBaseRangeOn(FDeck, FCall.State, FCall.LineIndex));
    const QString angle = FParameters.ForCard(AngleParameter).trimmed();
    FAngle = angle.isEmpty() ? 0 : Evaluate(angle.toUpper());
    FFlags = FCall.State.Carried.OutputTables.MergeFlags(FParameters.ForCard(FlagsParameter).toUpper(),
                                                         QStringLiteral("ICONS"));
    FHorizontal = ValueOr(FParameters, HorizontalParameter, QStringLiteral("CENTER")).toUpper();
    FVertical = ValueOr(FParameters, VerticalParameter, QStringLiteral("CENTER")).toUpper();
    FAlpha = ReadGivenAlpha(FCall.State, FParameters, AlphaParameter).value_or(ResetAlpha(FCall.State));
    // At least 1, because SplitPositions steps by this length and would not end with a step of 0.
    FKeyLength = std::max(1, RoundHalfEvenInt(Evaluate(ValueOr(FParameters, KeyLengthParameter, QStringLiteral("1")))));
    FSpaceWidth = Evaluate(ValueOr(FParameters, SpaceWidthParameter, QStringLiteral("100")));
    FSpaceHeight = Evaluate(ValueOr(FParameters, SpaceHeightParameter, QStringLiteral("100")));
    FFractional = FSpaceWidth != std::trunc(FSpaceWidth) || FSpaceHeight != std::trunc(FSpaceHeight);
    FFrames = ExpandCardBraces(FCall.State, FParameters.Raw(FramesParameter).trimmed());
    FTurnAngle = Evaluate(ValueOr(FParameters, TurnAngleParameter, QStringLiteral("90")));
    FBoundary = ExpandCardBraces(FCall.State, FParameters.Raw(BoundaryParameter).trimmed());
    FLayoutWidth = RoundHalfEvenInt(Evaluate(ValueOr(FParameters, LayoutWidthParameter, QStringLiteral("0"))));
}

void TIconsLine::ReadArea() { FTiles = ReadTileArea(FDeck, FCall.State, FParameters, XParameter, FCanvas); }

void TIconsLine::ShowKeyLengthHint() const {
    // Keys are read one character at a time here while the shortest defined key is longer, so no
    // key on the line could match an icon.
    if (FKeyLength == 1 && FCall.State.Icons.GetShortestIconKey() > 1)
        FCall.Result.ShowHint(HintKeyLength);
}

// The random layout's columns: as many objects as fit across, or the columns of flat-topped
// hexagons, each a quarter narrower in step than the one before.
void TIconsLine::ComputeLayoutWidth() {
    // A width given on the line is kept, and an object width of 0 leaves the layout width at 0
    // instead of dividing by it; Run then makes no random keys.
    if (FLayoutWidth != 0 || FTiles.ObjectWidth == 0) return;
    const double width = RectWidth(FTiles.Area);
    // For an area 1000 wide and objects 100 wide this gives 11.55 - 0.33 = 11.21, so 11 columns;
    // without E it is 1000 / 100 = 10.
    if (Has(u'E')) FLayoutWidth = int(std::trunc(2 * width / (FTiles.ObjectWidth * std::sqrt(3.0)) - 1.0 / 3));
    else FLayoutWidth = int(std::trunc(width / FTiles.ObjectWidth));
}

void TIconsLine::MakeRandomKeys() {
    IRunModule* module = FCall.State.Carried.Run.Module;
    // Lets a long layout stop when the run is stopped; without a module it counts as running.
    const auto goOn = [module] { return module == nullptr || module->Running(); };
    FKeys = FCall.State.Icons.RandomIconLayout(FLayoutWidth, FKeyLength, FBoundary, Has(u'Q'), !Has(u'E'),
                                           FCall.State.Carried.Run.Random, goOn);
    FLog.AddLineMessage(QStringLiteral("ICONS random key: ") + FKeys, FReference);
}

// Keys of varying length become keys of the longest length: characters gather until they form a
// defined key, written padded; a special character stands for a whole key; a gathering that
// grows to the key length without a match gives up its first character.
void TIconsLine::RewriteVariableKeys() {
    // With "A" and "BC" defined the key length is 2. In "ABC", A matches at once and is written
    // with one pad character, B waits, and "BC" then matches. In "BA", B waits, "BA" matches
    // nothing and loses its B, and A matches. The shortest match wins: if "A" and "AB" are both
    // defined, A is taken before "AB" can form.
    const TDeckIcons& icons = FCall.State.Icons;
    FKeyLength = std::max(1, icons.GetLongestIconKey());
    QString rewritten, pending;
    for (const QChar character : FKeys) {
        pending += character;
        while (!pending.isEmpty()) {
            if (IsSpecialKeyChar(pending[0])) {
                // Repeated to the full key length so that IsSpecial recognises it once the text is
                // split.
                rewritten += QString(FKeyLength, pending[0]);
                pending.remove(0, 1);
            } else if (icons.IsIconDefined(pending)) {
                rewritten += pending.leftJustified(FKeyLength, KeyPad);
                pending.clear();
            } else if (pending.size() >= FKeyLength) {
                pending.remove(0, 1);
            } else {
                break;
            }
        }
    }
    // Characters still waiting at the end have formed no key and are dropped.
    FKeys = rewritten;
}

void TIconsLine::SplitPositions() {
    // The last key may be shorter than the key length: "ABC" at length 2 gives "AB" and "C".
    for (qsizetype start = 0; start < FKeys.size(); start += FKeyLength) FPositions.append(FKeys.mid(start, FKeyLength));
}

// The empty slots that complete the line the position would start, 0 at a line's start.
int TIconsLine::LineSkip(int position) const {
    const int width = RectWidth(FTiles.Area), height = RectHeight(FTiles.Area);
    const bool rows = !Has(u'V');
    // The setting picks whole-pixel or real object sizes. GridCell follows the same setting, so
    // that the line lengths counted here agree with where the cells are placed.
    if (!FCall.State.Carried.Run.Settings.IconRoundingOld)
        return FreeSlotsInLastLineR(position, width, height, FTiles.ObjectWidthF, FTiles.ObjectHeightF, FSpaceWidth,
                                    FSpaceHeight, rows);
    return FreeSlotsInLastLineF(position, width, height, FTiles.ObjectWidth, FTiles.ObjectHeight, FSpaceWidth,
                                FSpaceHeight, rows);
}

// "<" steps back, ">" completes the line, "+" takes no slot and any other key the next one.
void TIconsLine::NumberSlots() {
    FSlots.assign(std::size_t(FPositions.size()), 0);
    std::vector<int> occupied;
    int counter = 0;
    for (int position = 0; position < FPositions.size(); ++position) {
        const QString& key = FPositions[position];
        // The counter stops at 0, so "<" at the start of the line has no effect.
        if (IsSpecial(key, u'<')) counter = std::max(0, counter - 1);
        else if (IsSpecial(key, u'>')) counter += LineSkip(counter + 1);
        else if (!IsSpecial(key, u'+')) {
            // Two keys may share a slot: in "A<B" the counter goes 1, 0, 1, and B is drawn over A.
            FSlots[std::size_t(position)] = ++counter;
            occupied.push_back(counter);
        }
    }
    FSlotCount = counter;
    FOccupied = TOccupiedSlots(std::move(occupied));
}

std::optional<TRectLTRB> TIconsLine::GridCell(int slot) const {
    const bool wholePixels = FCall.State.Carried.Run.Settings.IconRoundingOld;
    // The larger of count and slot is passed because "<" may leave the count behind: "AB<" ends
    // with a count of 1 while B stands in slot 2.
    TItemArrangement item = TileArrangement(FTiles, wholePixels, slot, std::max(FSlotCount, slot));
    item.WidthPercent = FSpaceWidth;
    item.HeightPercent = FSpaceHeight;
    item.HorizontalAlignment = FHorizontal;
    item.VerticalAlignment = FVertical;
    item.Reverse = Has(u'R');
    item.RowsFirst = !Has(u'V');
    item.SpreadH = Has(u'W');
    item.SpreadV = Has(u'H');
    item.SingleLine = Has(u'L');
    // The arrangement borrows the list, which as a member lives longer than this call.
    item.Occupied = &FOccupied;
    if (slot < 1) return std::nullopt;
    return IconGridCellBySettings(wholePixels, FFractional, item);
}

// The frame's rectangle in pixels, scaled by the space factors; nothing for the placeholder of
// a frame that does not exist.
std::optional<TRectLTRB> TIconsLine::FrameCell(int frameNumber) {
    const QStringList coordinates = GetFrameCoords(FCall.State, frameNumber, FFrames, true).split(u',');
    if (coordinates.size() < 4) return std::nullopt;
    if (coordinates[0].trimmed() == u"-10" && coordinates[1].trimmed() == u"-10") return std::nullopt;
    const double x = ParseCoordX(FDeck.Geometry(), FCall.State, coordinates[0].trimmed()),
                 y = ParseCoordY(FDeck.Geometry(), FCall.State, coordinates[1].trimmed());
    const double width = ParseCoordX(FDeck.Geometry(), FCall.State, coordinates[2].trimmed());
    const double height = ParseCoordY(FDeck.Geometry(), FCall.State, coordinates[3].trimmed());
    // The right and bottom edges are converted as positions and not as lengths, so frames that
    // meet in the deck's unit also meet on the same pixel.
    TRectLTRB cell{UnitToPixelX(FDeck.Geometry(), FCall.State, FCanvas, x),
                   UnitToPixelY(FDeck.Geometry(), FCall.State, FCanvas, y),
                   UnitToPixelX(FDeck.Geometry(), FCall.State, FCanvas, x + width),
                   UnitToPixelY(FDeck.Geometry(), FCall.State, FCanvas, y + height)};
    if (FFractional || FSpaceWidth != 100 || FSpaceHeight != 100)
        cell = ScaleRectAroundCentre(cell, FSpaceWidth, FSpaceHeight);
    return cell;
}

// The icon's picture turned by the angle and smoothed with A; an SVG file is drawn from the PNG
// Inkscape makes of it, with its transparency.
TIconPicture TIconsLine::LoadPicture(const QString& file, double angle) {
    TIconPicture picture;
    // A missing file gives no message here, and the key still takes its cell, so the icons after
    // it do not move up.
    if (file.isEmpty() || !QFileInfo(file).isFile()) return picture;
    QString path = file;
    bool fromSvg = false;
    if (IsSvgFile(file)) {
        const TResult<QString> converted = ConvertSvgWithInkscape(FDeck, FCall.State, FCall.Result, file);
        if (!converted) {
            // A cancelled conversion is left out of the log; other failures are reported with the
            // line's reference.
            if (!converted.IsCancelled()) FLog.AddLineMessage(converted.Reason(), FReference);
            return picture;
        }
        path = converted.Value();
        fromSvg = true;
    }
    picture.Loaded = LoadImageChecked(FDeck, FCall.State, FCall.Result, FLog, FCall.LineIndex, path, true, false,
                                      QStringLiteral("ICONS"));
    if (!picture.Loaded.Ok) return picture;
    const bool png = QFileInfo(path).suffix().toLower() == u"png";
    picture.Png = fromSvg || (png && FCall.State.Carried.Run.Settings.FlagNPng);
    TurnPicture(FCall.State, picture.Loaded, angle, picture.Opaque, picture.WithAlpha);
    // Smoothing comes after turning, since it works on the turned picture, and it leaves the
    // picture with alpha as it is.
    if (Has(u'A')) SmoothBitmap(picture.Opaque);
    return picture;
}

// P records the whole cell under the key's lower case and fits the picture into it; C records
// it the same way and cuts the picture to the cell's proportions. The cell as placed is then
// recorded under the key.
TRectLTRB TIconsLine::FitPicture(const QString& key, TRectLTRB cell, const TIconPicture& picture,
                                 TRectLTRB& source) const {
    TDeckIcons& icons = FCall.State.Icons;
    const QImage& shown = picture.Opaque;
    source = WholeRect(shown);
    if (picture.Present() && Has(u'P')) {
        // The shift by 32 turns "A" (65) into "a" (97), so the whole cell and the cell as placed
        // are kept under different names.
        icons.AddIconArea(ShiftCharCodes(key, 32), cell);
        cell = FitRotatedBounds(cell, source, 0);
    }
    if (picture.Present() && Has(u'C')) {
        icons.AddIconArea(ShiftCharCodes(key, 32), cell);
        // The roles are swapped compared with P: the part of the picture that is shown gets
        // smaller and the cell stays as it is.
        source = FitRotatedBounds(source, cell, 0);
    }
    // Recorded before Adjust and the merging, so growth by G, the icon's factors and offsets, and
    // joined "_" cells are not part of this area.
    icons.AddIconArea(key, cell);
    return cell;
}

// G keeps the picture's size when turned by growing the cell by the turned corners; the ICON's
// factors scale the cell about its centre and its offsets move it by percents of its size.
TRectLTRB TIconsLine::Adjust(const QString& key, TRectLTRB cell, const TIconPicture& picture) const {
    const QSize own = picture.Loaded.Opaque.size();
    if (Has(u'G') && picture.Present() && !own.isEmpty() && picture.Opaque.size() != own) {
        const double width = RectWidth(cell), height = RectHeight(cell);
        // A picture 100 wide that is 140 wide once turned, in a cell 50 wide, grows the cell by 20
        // * 50 / 100 = 10 on both sides. The cell is then 70 wide and the scale stays at one half.
        const int growX = RoundHalfEvenInt((picture.Opaque.width() - own.width()) / 2.0 * width / own.width());
        const int growY = RoundHalfEvenInt((picture.Opaque.height() - own.height()) / 2.0 * height / own.height());
        cell = {cell.Left - growX, cell.Top - growY, cell.Right + growX, cell.Bottom + growY};
    }
    const auto evaluate = [this](const QString& text) { return Evaluate(text); };
    const QPointF factors = FCall.State.Icons.GetIconFactors(key, evaluate);
    if (factors.x() != 100 || factors.y() != 100) cell = ScaleRectAroundCentre(cell, factors.x(), factors.y());
    const QPointF offsets = FCall.State.Icons.GetIconOffsets(key, evaluate);
    // The offsets are percents of the cell after scaling: an offset of 10 on a cell scaled to 80
    // pixels moves it by 8.
    return Moved(cell, RoundHalfEvenInt(offsets.x() * RectWidth(cell) / 100),
                 RoundHalfEvenInt(offsets.y() * RectHeight(cell) / 100));
}

void TIconsLine::DrawIcon(int position, const QString& paddedKey, int turns, int turnsSoFar) {
    // The padding is taken off to get the key the icon was defined under. The padded form is still
    // needed for the "_" test below.
    QString key = paddedKey;
    while (key.endsWith(KeyPad)) key.chop(1);
    const TDeckIcons& icons = FCall.State.Icons;
    const auto evaluate = [this](const QString& text) { return Evaluate(text); };
    // The angles of the line, of the icon and of the "+" turns add up: 10 + 0 + 2 * 90 gives 190
    // degrees.
    const double angle = FAngle + icons.GetIconAngle(key, evaluate) + turns * FTurnAngle;
    const TIconPicture picture = LoadPicture(icons.GetIconFile(key, FKeyLength).trimmed(), angle);
    // Frames are numbered by position from 1 without the "+" keys; "<" and ">" use up a frame
    // number although they draw nothing.
    const std::optional<TRectLTRB> cell =
        FFrames.isEmpty() ? GridCell(FSlots[std::size_t(position)]) : FrameCell(position + 1 - turnsSoFar);
    if (!cell) {
        const bool sized = FTiles.ObjectWidth != 0 && FTiles.ObjectHeight != 0;
        FLog.AddLineMessage(sized ? QStringLiteral("Icon size too big for icon area") : QStringLiteral("Icon size equal to zero"),
                            FReference);
        return;
    }
    TRectLTRB source;
    // FitPicture runs first, as the argument of Adjust, and also sets the source rectangle that
    // Draw uses.
    TRectLTRB placed = Adjust(key, FitPicture(key, *cell, picture, source), picture);
    // The cell is kept for the next key instead of being drawn. In "__A" with three cells of 100
    // pixels side by side, A is drawn over all 300.
    if (IsSpecial(paddedKey, u'_')) {
        FMerged.push_back(placed);
        return;
    }
    for (const TRectLTRB& merged : FMerged) placed = UnionOf(placed, merged);
    // Cleared before the picture is checked, so a key without a picture also uses up the joined
    // cells and they do not pass to a later icon.
    FMerged.clear();
    if (!picture.Present()) return;
    // Drawing values that belong to the icon go before the alpha of the ICONS line.
    const TDrawParams params = icons.GetIconFlags(key) ? icons.GetIconDrawParams(key) : FAlpha;
    Draw(picture, source, placed, params);
}

// A picture with transparency or a palette is drawn with its alpha under N (which PNG files get
// from the settings and SVG pictures always); every other picture opaquely.
void TIconsLine::Draw(const TIconPicture& picture, const TRectLTRB& source, const TRectLTRB& cell,
                      const TDrawParams& params) {
    TPictureDrawing drawing = DeckPictureDrawing(FDeck, FCall.State);
    drawing.Project = HasTransform(FCall.State);
    drawing.Params = params;
    drawing.Transparent = Has(u'T');
    // The target may be dereferenced here because ExecIcons makes no TIconsLine without one.
    const TComposeResult drawn = DrawIconPicture(*FCall.Target, picture, Has(u'N'), source, cell, drawing);
    if (!drawn) FLog.AddLineMessage(drawn.Reason(), FReference);
}

}  // namespace

// Draws nothing: it stores the definition under its key for ICONS lines to look up. An early
// return after the range check leaves the key's present definition unchanged, and returns true
// because the line did apply.
bool ExecIcon(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const TDeck& deck = call.Deck;
    const QString reference = deck.GetLineRef(call.LineIndex);
    if (call.State.Carried.Run.Settings.ResetHtmlKeys && parameters.Range().trimmed() == u"1")
        call.Result.ShowHint(HintFirstCardIcon);
    QString key = parameters.Raw(KeyParameter).trimmed().toUpper();
    if (key.contains(u'{')) key = ExpandCardBraces(call.State, key);
    // Measured after the braces are expanded, since they can make the key longer.
    if (key.size() > ScriptLimits::MaxIconKeyLength) {
        call.Result.RefuseLine(call.Log,
                               QStringLiteral("ICON key of %1 characters over the %2 allowed")
                                   .arg(key.size())
                                   .arg(ScriptLimits::MaxIconKeyLength),
                               reference);
        return true;
    }
    TIconData icon;
    icon.File = IconFilePath(deck, call.State, call.Log, reference, parameters.ForCard(FileParameter));
    // An SVG icon cannot be drawn without Inkscape, so it is turned away when defined instead of
    // failing at each use.
    if (IsSvgFile(icon.File) && !InkscapeConfigured(call.State.Carried.Run.Settings)) {
        call.Log.AddLineMessage(InkscapeNotSetMessage, reference);
        return true;
    }
    // Factors, offsets and angle are stored as texts and evaluated when an ICONS line draws the
    // icon, with the card state of that moment. An empty parameter keeps the default of TIconData.
    icon.WidthFactor = ValueOr(parameters, WidthFactorParameter, icon.WidthFactor);
    icon.HeightFactor = ValueOr(parameters, HeightFactorParameter, icon.HeightFactor);
    icon.OffsetX = ValueOr(parameters, OffsetXParameter, icon.OffsetX);
    icon.OffsetY = ValueOr(parameters, OffsetYParameter, icon.OffsetY);
    icon.Angle = ValueOr(parameters, IconAngleParameter, icon.Angle);
    icon.Boundary = ExpandCardBraces(call.State, parameters.Raw(IconBoundaryParameter).trimmed());
    icon.Number = ExpandCardBraces(call.State, parameters.Raw(NumberParameter).trimmed());
    const std::optional<TDrawParams> alpha = ReadGivenAlpha(call.State, parameters, IconAlphaParameter);
    // Noted separately because the placement gets a usable value either way, and could not show
    // whether the line gave one.
    icon.AlphaGiven = alpha.has_value();
    icon.Placement = alpha.value_or(ResetAlpha(call.State));
    call.State.Icons.DefineIcon(key, icon);
    // A missing file does not prevent the definition; it is just not listed as used.
    if (QFileInfo(icon.File).isFile()) call.Result.AddUsedFile(icon.File, QStringLiteral("ICON"), call.LineIndex);
    return true;
}

bool ExecIcons(const TExecutorCall& call) {
    // With nothing to draw on, the answer is whether the line applies. No values are read, no
    // random keys are drawn and no areas are recorded.
    if (!call.Target) return TExecutorParameters(call).Applies();
    TIconsLine line(call);
    return line.Run();
}

void RegisterIconExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"ICON", ExecIcon);
    executors.Register(u"ICONS", ExecIcons);
}

}  // namespace tavomir
