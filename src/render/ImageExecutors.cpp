// IMAGE and IMAGEFILTER.
#include "render/ImageExecutors.h"

#include <QFileInfo>
#include <QPainter>

#include <array>
#include <cmath>

#include "render/BitmapRotation.h"
#include "render/BitmapSmoothing.h"
#include "render/ColorKeys.h"
#include "render/DrawGraphicTransformed.h"
#include "render/DrawParamTexts.h"
#include "render/GreyConversion.h"
#include "render/ImageLoading.h"
#include "render/PictureTurning.h"
#include "render/PlacedImageFile.h"
#include "render/TExecutorParameters.h"
#include "deck/host/WindowRoles.h"
#include "deck/ImageAddresses.h"
#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "platform/ImageResolution.h"
#include "vocabulary/BraceExpansion.h"
#include "geometry/Geometry.h"
#include "vocabulary/HtmlText.h"
#include "vocabulary/LinkTexts.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Parameter positions of an IMAGE line, 0 being the range.
enum TImageParameter {
    // The order is the order of the line's parameters, and ReadOptions compares the parameter
    // count with numbers that follow from it, so a new position in the middle would shift both.
    FileParameter = 1,
    XParameter,
    YParameter,
    WidthParameter,
    HeightParameter,
    AngleParameter,
    FlagsParameter,
    AlphaParameter,
    // Positions 9 to 12 have two meanings: with the O flag they are the crop's origin and size in
    // percent, without it the tile size and the skew.
    TextureOrCropX,
    TextureOrCropY,
    SkewOrCropWidth,
    SkewOrCropHeight,
    ImageWidthParameter,
    ImageHeightParameter,
    LocXParameter,
    LocYParameter,
    CopyXParameter,
    CopyYParameter,
};

// The hint that tells the N flag makes the T flag needless for PNG files.
constexpr int HintTransparentPng = 18;

// The position of a name is the code stored in the card's state, so LINEAR is 2. Reordering the
// list would change the filter that StretchFilterFromCode gets.
constexpr std::array<const char16_t*, 7> FilterNames{u"NEAREST", u"DRAFT",  u"LINEAR",  u"COSINE",
                                                     u"SPLINE",  u"LANCZOS", u"MITCHELL"};
// As with the filters, the position is the stored code: SOLID is 0 and BLENDMOD 15.
constexpr std::array<const char16_t*, 16> BlendNames{u"SOLID",      u"ADD",       u"SUB",     u"MOD",
                                                     u"DIV",        u"DARKEN",    u"LIGHTEN", u"SCREEN",
                                                     u"DODGE",      u"BURN",      u"DIFFERENCE",
                                                     u"EXCLUSION",  u"AVERAGE",   u"SCALE",   u"BLENDADD",
                                                     u"BLENDMOD"};

// Compares exactly, so the caller must pass the name trimmed and in upper case. An unknown or
// empty name gives nullopt, which lets the caller keep its current setting.
template <std::size_t Count>
std::optional<std::uint8_t> CodeOfName(const std::array<const char16_t*, Count>& names, const QString& name) {
    for (std::size_t code = 0; code < Count; ++code)
        if (name == QStringView(names[code])) return static_cast<std::uint8_t>(code);
    return std::nullopt;
}

// Right and bottom lie one past the last pixel, so the width is simply right minus left.
TRectLTRB WholeRect(QSize size) { return {0, 0, size.width(), size.height()}; }

// Moves both edges of each axis by the same amount, so the size stays as it was.
TRectLTRB Shifted(const TRectLTRB& rect, int dx, int dy) {
    return {rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
}

// The opaque picture of a composed one: what it leaves uncovered is white.
QImage OnWhite(const QImage& picture) {
    // A new QImage holds undefined pixels, so the white fill has to come before the picture is
    // painted over it.
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
    return opaque;
}

// The flag letters of the line; a letter counts wherever it stands.
struct TImageFlags {
    // Repeated letters are kept, because Prepare counts each A as one smoothing pass. The letters
    // change while the line runs: Compose removes O, the stored camera orientation toggles H and
    // V, and Draw may add N.
    QString Letters;
    bool Has(char16_t letter) const { return Letters.contains(QChar(letter)); }
};

// The values of the optional parameter pairs, before the file is read.
struct TImageOptions {
    // The crop values are percentages of the picture, and the defaults take all of it.
    double CropX = 0;
    double CropY = 0;
    double CropWidth = 100;
    double CropHeight = 100;
    int TextureWidth = 0;
    int TextureHeight = 0;
    double SkewX = 0;
    double SkewY = 0;
    bool HasInnerSize = false;
    int ImageWidth = 0;
    int ImageHeight = 0;
    // -1 marks a location or copy value that was not given, so writing -1 for both locations has
    // the same effect as leaving them out.
    double LocX = -1;
    double LocY = -1;
    double CopyX = -1;
    double CopyY = -1;
    // One given location is enough to have the picture composed. Without any, the inner size has
    // no effect and the picture fills the declared box.
    bool Composed() const { return LocX != -1 || LocY != -1; }
};

// The picture after turning, smoothing and grey.
struct TPreparedPicture {
    QImage Opaque;
    // Null when the loaded picture has no 32-bit version; Draw then uses the opaque one.
    QImage WithAlpha;
};

// One IMAGE line on one card.
class TImageLine {
public:
    // Keeps a reference to the call, which must outlive this object. Card 0 is the canvas, and the
    // flag for it goes into the conversions to pixels.
    explicit TImageLine(const TExecutorCall& call)
        : FCall(call), FDeck(call.Deck), FParameters(call), FCanvas(call.Card == 0) {}

    bool Run();

private:
    QString ReadFileName() const;
    void ReadFlags();
    void ReadOptions();
    void ReadTextureOrCrop();
    void ReadSkewOrCropSize();
    TRectLTRB DeclaredRect() const;
    void PlaceInnerImage(QSize fileSize);
    bool Compose(TLoadedPicture& loaded, bool& composedPng);
    void Draw(const TLoadedPicture& loaded, const QString& path, bool isPng);
    void Prepare(const TLoadedPicture& loaded, double angle, TPreparedPicture& prepared) const;
    void Place(const TLoadedPicture& loaded, QSize picture, double angle, TRectLTRB& source, TRectLTRB& target) const;
    TPictureDrawing Drawing(const TDrawParams& params) const;
    double ReadAngle() const;
    void ApplyExifOrientation(const QString& path, double& angle);
    void ShowTransparencyHint() const;
    TDrawParams ReadAlpha() const;
    TRectLTRB AlignFitted(const TRectLTRB& fitted, const TRectLTRB& frame) const;
    TRectLTRB FitTarget(const TRectLTRB& target, const TRectLTRB& source, double angle) const;
    TRectLTRB CutSource(const TRectLTRB& source, const TRectLTRB& target) const;
    TRectLTRB CropSource(QSize picture) const;
    void Record(const TRectLTRB& drawn) const;
    // Text that is not a number gives the fallback, just as an empty parameter does.
    double Number(int index, double fallback) const {
        return ParsePointFloat(FParameters.ForCard(index)).value_or(fallback);
    }

    const TExecutorCall& FCall;
    TDeck& FDeck;
    const TExecutorParameters FParameters;
    const bool FCanvas;
    TImageFlags FFlags;
    TImageOptions FOptions;
    // The width and height used for composing, read separately from the declared box, which is
    // measured from edge to edge.
    QPoint FRectSize;
    TRectLTRB FDeclared;
};

// The steps build on each other: the flags decide how the options are read, the options and the
// loaded file's size place the inner image, and only then can the picture be composed and drawn.
// False means only that the line does not apply to this card; a picture that is missing or cannot
// be loaded still gives true.
bool TImageLine::Run() {
    if (!FParameters.Applies()) return false;
    FDeck.SetLayerDrawn(true);
    TLog& log = FCall.Log;
    const QString reference = FDeck.GetLineRef(FCall.LineIndex);
    const QString written = ResolveImageUrl(ReadFileName(), reference, FDeck.Document().WorkFolder, log);
    // Must come before ReadOptions, which asks for the O flag to tell a crop from a texture and a
    // skew.
    ReadFlags();
    FRectSize = FDeck.ParseSizePoint(FParameters.Range(), FParameters.Raw(WidthParameter),
                                     FParameters.Raw(HeightParameter), FCall.Card,
                                     FDeck.IsBaseRangeOn(FCall.LineIndex));
    ReadOptions();
    FDeclared = DeclaredRect();
    const QString cleaned = CleanFilePath(written);
    const QString path = FDeck.FindScriptFile(cleaned);
    if (path.isEmpty()) {
        const QString bare = QFileInfo(cleaned).fileName();
        // A line whose file name is empty is passed over without a message.
        if (!bare.isEmpty()) log.AddLineMessage(UnfoundPictureMessage(FDeck, cleaned, bare), reference);
        // The declared box is recorded even though nothing is drawn, so the deck still learns
        // where the object stands.
        FDeck.RecordObjectRect(FDeclared.Left, FDeclared.Top, FDeclared.Right, FDeclared.Bottom);
        return true;
    }
    TLoadedPicture loaded = LoadImageChecked(FDeck, log, FCall.LineIndex, path, true, FFlags.Has(u'J'),
                                             QStringLiteral("IMAGE"));
    bool isPng = QFileInfo(path).suffix().toLower() == u"png";
    // Needs the loaded file's size for P and has to run before Composed is asked, because U, E, S
    // and W can set a location that the line left out.
    if (loaded.Ok && FOptions.HasInnerSize) PlaceInnerImage(loaded.Opaque.size());
    if (loaded.Ok && FOptions.Composed()) loaded.Ok = Compose(loaded, isPng);
    if (!loaded.Ok) {
        FDeck.RecordObjectRect(FDeclared.Left, FDeclared.Top, FDeclared.Right, FDeclared.Bottom);
        return true;
    }
    Draw(loaded, path, isPng);
    return true;
}

// file -> the card's element, braces, "\nn\" codes, outer quotes and inline tags removed.
QString TImageLine::ReadFileName() const {
    // The codes are decoded first, so that quotes and tags written as codes are removed as well.
    // Trimming on both sides of the quote removal drops blanks outside and inside the quotes.
    QString name = FParameters.ForCard(FileParameter);
    if (name.contains(u'\\')) name = DecodeCharCodes(name);
    name = StripOuterQuotes(name.trimmed()).trimmed();
    return StripInlineTags(name);
}

// The letters are upper-cased before the merge because Has compares exact capitals. When the
// parameter is absent nothing is merged and the letters stay empty.
void TImageLine::ReadFlags() {
    if (!FParameters.Has(FlagsParameter)) return;
    FFlags.Letters = FDeck.OutputTables().MergeFlags(FParameters.ForCard(FlagsParameter).toUpper(),
                                                     QStringLiteral("IMAGE"));
}

// The count includes the range, so a pair is read only when its second member is there:
// TextureOrCropY is position 10 and needs a count of 11. An incomplete pair keeps its defaults.
void TImageLine::ReadOptions() {
    const int count = FParameters.Count();
    if (count >= 11) ReadTextureOrCrop();
    if (count >= 13) ReadSkewOrCropSize();
    if (count >= 15) {
        FOptions.HasInnerSize = true;
        const QString width = FParameters.ForCard(ImageWidthParameter);
        const QString height = FParameters.ForCard(ImageHeightParameter);
        // Empty becomes 0, and with either side 0 Compose takes the file's own size instead.
        FOptions.ImageWidth = width.isEmpty() ? 0 : FDeck.SizeToPixelX(FCanvas, FDeck.ParseCoordX(width));
        FOptions.ImageHeight = height.isEmpty() ? 0 : FDeck.SizeToPixelY(FCanvas, FDeck.ParseCoordY(height));
        // An inner size without a full pair of locations is centred at 50 percent. With a count of
        // 16 the single horizontal location is not read.
        if (count <= 16) FOptions.LocX = FOptions.LocY = 50;
    }
    if (count >= 17) {
        FOptions.LocX = Number(LocXParameter, -1);
        FOptions.LocY = Number(LocYParameter, -1);
    }
    if (count >= 19) {
        FOptions.CopyX = Number(CopyXParameter, -1);
        FOptions.CopyY = Number(CopyYParameter, -1);
    }
}

// With O the two values are plain percentages; otherwise they are lengths in the deck's unit,
// turned into pixels.
void TImageLine::ReadTextureOrCrop() {
    if (FFlags.Has(u'O')) {
        FOptions.CropX = Number(TextureOrCropX, 0);
        FOptions.CropY = Number(TextureOrCropY, 0);
        return;
    }
    FOptions.TextureWidth = FDeck.SizeToPixelX(FCanvas, FDeck.ParseCoordX(FParameters.ForCard(TextureOrCropX)));
    FOptions.TextureHeight = FDeck.SizeToPixelY(FCanvas, FDeck.ParseCoordY(FParameters.ForCard(TextureOrCropY)));
}

// A skew of 1 shifts by one whole picture width or height.
void TImageLine::ReadSkewOrCropSize() {
    if (FFlags.Has(u'O')) {
        FOptions.CropWidth = Number(SkewOrCropWidth, 100);
        FOptions.CropHeight = Number(SkewOrCropHeight, 100);
        return;
    }
    FOptions.SkewX = FDeck.ParseCoordX(FParameters.ForCard(SkewOrCropWidth));
    FOptions.SkewY = FDeck.ParseCoordY(FParameters.ForCard(SkewOrCropHeight));
}

// x, y, width and height as pixels; the far edges are measured in the deck's unit, and an empty
// side still covers one pixel.
TRectLTRB TImageLine::DeclaredRect() const {
    const double x = FDeck.ParseCoordX(FParameters.ForCard(XParameter));
    const double y = FDeck.ParseCoordY(FParameters.ForCard(YParameter));
    const double width = FDeck.ParseCoordX(FParameters.ForCard(WidthParameter));
    const double height = FDeck.ParseCoordY(FParameters.ForCard(HeightParameter));
    // Adding before converting lets neighbours meet: the right edge of one picture and the left
    // edge of the next go through the same conversion and give the same pixel when their positions
    // are equal. Rounding x and the width separately could leave a gap or an overlap of one pixel.
    TRectLTRB rect{FDeck.UnitToPixelX(FCanvas, x), FDeck.UnitToPixelY(FCanvas, y),
                   FDeck.UnitToPixelX(FCanvas, x + width), FDeck.UnitToPixelY(FCanvas, y + height)};
    if (rect.Right == rect.Left) ++rect.Right;
    if (rect.Bottom == rect.Top) ++rect.Bottom;
    return rect;
}

// The inner image keeps the file's proportions with P; U, E, S and W move it to an edge of the
// rectangle, the later letters of that list winning.
void TImageLine::PlaceInnerImage(QSize fileSize) {
    TImageOptions& options = FOptions;
    if (FFlags.Has(u'P')) {
        const TRectLTRB fitted = FitRotatedBounds(WholeRect(QSize(options.ImageWidth, options.ImageHeight)),
                                                  WholeRect(fileSize), 0);
        options.ImageWidth = RectWidth(fitted);
        options.ImageHeight = RectHeight(fitted);
    }
    // Taken as reals so that the divisions below keep their fractions.
    const double width = FRectSize.x(), height = FRectSize.y();
    if (height != 0 && FFlags.Has(u'U')) options.LocY = options.ImageHeight * 100 / height / 2;
    // The location is the centre of the image in percent of the rectangle. An image 100 wide in a
    // rectangle 400 wide gets 100 - 12.5 = 87.5, a centre at pixel 350, so it covers 300 to 400. W
    // gives 12.5 and covers 0 to 100.
    if (width != 0 && FFlags.Has(u'E')) options.LocX = 100 - options.ImageWidth * 100 / width / 2;
    if (height != 0 && FFlags.Has(u'S')) options.LocY = 100 - options.ImageHeight * 100 / height / 2;
    if (width != 0 && FFlags.Has(u'W')) options.LocX = options.ImageWidth * 100 / width / 2;
}

// The picture placed into a picture of the rectangle's size, which is then drawn like a PNG
// with transparency; the crop of O is taken here and O is dropped. A location of 0 or more
// centres the picture there, a negative one splits it.
bool TImageLine::Compose(TLoadedPicture& loaded, bool& composedPng) {
    const QSize own = loaded.Opaque.size();
    TPicturePlacement placement;
    placement.Target = QSize(FRectSize.x(), FRectSize.y());
    const bool sized = FOptions.ImageWidth != 0 && FOptions.ImageHeight != 0;
    placement.Image = sized ? QSize(FOptions.ImageWidth, FOptions.ImageHeight) : own;
    // The crop is handed over as edges, not as origin and size: an origin of 25 with a width of 50
    // becomes 25 to 75.
    if (FFlags.Has(u'O'))
        placement.Crop = TCropEdges{FOptions.CropX, FOptions.CropY, FOptions.CropX + FOptions.CropWidth,
                                    FOptions.CropY + FOptions.CropHeight};
    placement.LocationX = -FOptions.LocX;
    placement.LocationY = -FOptions.LocY;
    placement.CopyX = FOptions.CopyX;
    placement.CopyY = FOptions.CopyY;
    placement.Filter = StretchFilterFromCode(FDeck.CardState().Drawing.ImageResampler);
    // A rectangle without width or height cannot hold a picture; Run then records the declared box
    // and draws nothing.
    if (placement.Target.isEmpty()) return false;
    const QImage composed = PlacePicture(loaded.WithAlpha.isNull() ? loaded.Opaque : loaded.WithAlpha, placement);
    if (composed.isNull()) return false;
    // Both versions are replaced together, so the later steps see one picture of the rectangle's
    // size whichever of them they draw.
    loaded.WithAlpha = composed;
    loaded.Opaque = OnWhite(composed);
    loaded.HasTransparency = true;
    // D divides by a resolution, so a picture that brought none gets a fixed one here.
    if (loaded.Dpi == 0) loaded.Dpi = 300;
    // The crop is already in the composed picture; leaving O in place would make Place cut it a
    // second time.
    FFlags.Letters.remove(u'O');
    // Draw treats the result as a PNG whatever the file was, so the setting that adds N applies to
    // it too.
    composedPng = true;
    return true;
}

// An absent or empty angle and an expression without a finite result all mean no turn.
double TImageLine::ReadAngle() const {
    if (!FParameters.Has(AngleParameter)) return 0;
    const QString text = FParameters.ForCard(AngleParameter).toUpper();
    if (text.isEmpty()) return 0;
    const double angle = FDeck.EvaluateWithCounters(text);
    return std::isfinite(angle) ? angle : 0;
}

// The orientation a camera stored: a turn added to the line's, mirrors that toggle the line's.
void TImageLine::ApplyExifOrientation(const QString& path, double& angle) {
    TExifOrientation orientation;
    if (!ReadExifOrientation(path, orientation)) return;
    angle += orientation.Angle;
    const auto toggle = [this](char16_t letter) {
        if (FFlags.Has(letter)) FFlags.Letters.remove(QChar(letter));
        else FFlags.Letters += QChar(letter);
    };
    if (orientation.MirrorHorizontally) toggle(u'H');
    if (orientation.MirrorVertically) toggle(u'V');
}

// The roles and the hint panel may both be absent, in which case nothing is shown. The hint
// appears only while it is still pending.
void TImageLine::ShowTransparencyHint() const {
    IHintPanel* window = FCall.Roles ? FCall.Roles->Hints : nullptr;
    if (window && window->IsHintPending(HintTransparentPng)) window->ShowHintPanel(HintTransparentPng);
}

TDrawParams TImageLine::ReadAlpha() const {
    TDrawParams params = FDeck.Resources().DrawParams();
    // The parameters are reset before the line's text is parsed, so the alpha of an earlier line
    // does not carry over when this one gives none or only a part.
    InitDrawParams(params);
    if (!FParameters.Has(AlphaParameter)) return params;
    const QString text = FParameters.ForCard(AlphaParameter).toUpper();
    if (!text.isEmpty()) ParseDrawParams(FDeck, text, params);
    return params;
}

// A rectangle fitted centred into the frame, moved to the edge U, S, E or W names.
TRectLTRB TImageLine::AlignFitted(const TRectLTRB& fitted, const TRectLTRB& frame) const {
    const int dx = fitted.Left - frame.Left, dy = fitted.Top - frame.Top;
    const int moveY = FFlags.Has(u'U') ? -dy : FFlags.Has(u'S') ? dy : 0;
    const int moveX = FFlags.Has(u'E') ? dx : FFlags.Has(u'W') ? -dx : 0;
    return Shifted(fitted, moveX, moveY);
}

// The largest rectangle of the source's proportions in the target.
TRectLTRB TImageLine::FitTarget(const TRectLTRB& target, const TRectLTRB& source, double angle) const {
    return AlignFitted(FitRotatedBounds(target, source, angle), target);
}

// The window of the source with the target's proportions.
TRectLTRB TImageLine::CutSource(const TRectLTRB& source, const TRectLTRB& target) const {
    return AlignFitted(FitRotatedBounds(source, target, 0), source);
}

// Both edges are computed from the picture's full size and rounded once, so rounding errors do not
// add up. A picture 200 wide with an origin of 25 and a width of 50 gives 50 to 150.
TRectLTRB TImageLine::CropSource(QSize picture) const {
    const double width = picture.width(), height = picture.height();
    return {RoundHalfEvenInt(width * FOptions.CropX / 100), RoundHalfEvenInt(height * FOptions.CropY / 100),
            RoundHalfEvenInt((FOptions.CropX + FOptions.CropWidth) * width / 100),
            RoundHalfEvenInt((FOptions.CropY + FOptions.CropHeight) * height / 100)};
}

// The rectangle really drawn is recorded only when the call's Switch is set; otherwise the
// declared box is passed for both.
void TImageLine::Record(const TRectLTRB& drawn) const {
    FDeck.RecordImageRect(FCall.Switch ? drawn : FDeclared, FDeclared);
}

// The picture turned (the uncovered corners in the colour the colour key removes), smoothed
// once per A and made grey with G; the 32-bit picture, when there is one, likewise.
void TImageLine::Prepare(const TLoadedPicture& loaded, double angle, TPreparedPicture& prepared) const {
    TurnPicture(FDeck, loaded, angle, prepared.Opaque, prepared.WithAlpha);
    // Smoothing changes the opaque picture alone, so A has no visible effect on a picture drawn
    // with its alpha. Grey is applied to both versions.
    for (int pass = FFlags.Letters.count(u'A'); pass > 0; --pass) SmoothBitmap(prepared.Opaque);
    if (FFlags.Has(u'G')) {
        GrayscaleBitmap24(prepared.Opaque);
        if (!prepared.WithAlpha.isNull()) GrayscaleBitmap32(prepared.WithAlpha);
    }
}

// The source window of the picture and the target rectangle on the card, from the declared
// box by the flags R, O, P, C and D in that order.
void TImageLine::Place(const TLoadedPicture& loaded, QSize picture, double angle, TRectLTRB& source,
                       TRectLTRB& target) const {
    const QSize imageSize = loaded.Opaque.size();
    source = WholeRect(picture);
    target = FDeclared;
    // A turned picture is larger or smaller than the image, and the target changes in the same
    // ratio so that the image keeps its scale. An image 100 by 50 whose turned picture is 50 by
    // 100, in a target 200 by 100, gets growX -50 and growY 50, which makes the target 100 by 200.
    // The test for an empty size guards the divisions.
    if (FFlags.Has(u'R') && angle != 0 && !imageSize.isEmpty()) {
        const double rectWidth = RectWidth(target), rectHeight = RectHeight(target);
        const int growX = RoundHalfEvenInt((picture.width() - imageSize.width()) / 2.0 * rectWidth / imageSize.width());
        const int growY =
            RoundHalfEvenInt((picture.height() - imageSize.height()) / 2.0 * rectHeight / imageSize.height());
        target = {target.Left - growX, target.Top - growY, target.Right + growX, target.Bottom + growY};
    }
    const bool crop = FFlags.Has(u'O');
    if (crop) source = CropSource(picture);
    // A crop window is cut from the picture already turned, so it is fitted without an angle.
    // Without a crop the unturned image is fitted together with the angle.
    if (FFlags.Has(u'P')) target = crop ? FitTarget(target, source, 0) : FitTarget(target, WholeRect(imageSize), angle);
    // Comes after P because it takes the proportions of the final target; after P both already
    // agree and little or nothing is cut.
    if (FFlags.Has(u'C')) source = CutSource(source, target);
    // Runs last and replaces the target by one measured from the resolutions, using the whole
    // image's size even when a crop is set. A picture without a resolution counts as having the
    // deck's.
    if (FFlags.Has(u'D')) {
        const int deckDpi = FDeck.Geometry().Dpi;
        const int size = RoundHalfEvenInt(deckDpi * FDeck.Geometry().Oversample);
        const TFrameAlignment alignment{FFlags.Has(u'U'), FFlags.Has(u'E'), FFlags.Has(u'S'), FFlags.Has(u'W')};
        target = FitScaledRotatedRect(target, WholeRect(imageSize), loaded.Dpi > 0 ? loaded.Dpi : deckDpi, angle,
                                      size, alignment);
    }
}

// Reads the mirror flags and the options as they stand at the call, so it must follow every step
// that changes the flags.
TPictureDrawing TImageLine::Drawing(const TDrawParams& params) const {
    TPictureDrawing drawing = DeckPictureDrawing(FDeck);
    drawing.Project = FDeck.HasTransform();
    drawing.Params = params;
    drawing.Transparent = FFlags.Has(u'T');
    drawing.MirrorH = FFlags.Has(u'H');
    drawing.MirrorV = FFlags.Has(u'V');
    drawing.SkewX = FOptions.SkewX;
    drawing.SkewY = FOptions.SkewY;
    drawing.Tiling = FFlags.Has(u'X');
    drawing.TileWidth = FOptions.TextureWidth;
    drawing.TileHeight = FOptions.TextureHeight;
    return drawing;
}

// A PNG is drawn with its own transparency (N, which the settings give every ".png" by default)
// when it has any; every other picture opaquely.
void TImageLine::Draw(const TLoadedPicture& loaded, const QString& path, bool isPng) {
    double angle = ReadAngle();
    if (FFlags.Has(u'I')) ApplyExifOrientation(path, angle);
    // Asked before the setting adds N below, so the hint concerns only an N that the line's merged
    // flags already contain.
    if (FFlags.Has(u'T') && FFlags.Has(u'N')) ShowTransparencyHint();
    TPreparedPicture prepared;
    Prepare(loaded, angle, prepared);
    const TDrawParams params = ReadAlpha();
    if (isPng && FDeck.Run().Settings.FlagNPng && !FFlags.Has(u'N')) FFlags.Letters += u'N';
    // N alone is not enough: a picture without transparency or palette goes the opaque way, where
    // the T colour key can apply.
    const bool withAlpha =
        FFlags.Has(u'N') && (loaded.HasTransparency || loaded.HasPalette) && !prepared.WithAlpha.isNull();
    const QImage& picture = withAlpha ? prepared.WithAlpha : prepared.Opaque;
    TRectLTRB source, target;
    // Takes the size of the version that will be drawn, since the source window is measured in its
    // pixels.
    Place(loaded, picture.size(), angle, source, target);
    const TPictureDrawing drawing = Drawing(params);
    // Stored in the deck as its current draw parameters, from which the next ReadAlpha starts
    // before resetting them.
    FDeck.Resources().DrawParams() = params;
    const TComposeResult drawn =
        withAlpha ? DrawBitmap32Transformed(*FCall.Target, picture, ToQRect(source), ToQRect(target), drawing)
                  : DrawGraphicTransformed(*FCall.Target, picture, ToQRect(source), ToQRect(target), drawing);
    // A failed drawing is logged, but the rectangle is still recorded and the line still counts as
    // done.
    if (!drawn) FCall.Log.AddLineMessage(drawn.Reason(), FDeck.GetLineRef(FCall.LineIndex));
    Record(target);
}

// Gives an empty text past the end, so a line without parameters finds no filter name instead of
// reading outside the list.
QString ItemText(const TStringListD& items, int index) { return index < items.Count() ? items[index] : QString(); }

}  // namespace

bool ExecImage(const TExecutorCall& call) {
    // Without a picture to draw on, only the range is checked: no file is loaded and nothing is
    // recorded. Draw relies on this, as it uses the target without testing it.
    if (!call.Target) return TExecutorParameters(call).Applies();
    TImageLine line(call);
    return line.Run();
}

// The three items are independent, and one that is not recognised leaves its setting as it was.
// The result is true in every case.
bool ExecImageFilter(const TExecutorCall& call) {
    TDeck& deck = call.Deck;
    TStringListD items;
    items.SetCommaText(call.Parameters);
    if (const auto filter = CodeOfName(FilterNames, ItemText(items, 0).trimmed().toUpper()))
        call.State.Drawing.ImageResampler = *filter;
    if (items.Count() >= 2)
        if (const auto blend = CodeOfName(BlendNames, items[1].trimmed().toUpper())) call.State.Drawing.ImageBlend = *blend;
    // A line without a third item keeps the current mask, while an empty third item removes it.
    if (items.Count() < 3) return true;
    QString mask = items[2].trimmed();
    if (mask.isEmpty()) {
        call.State.Drawing.ImageMask = QString();
        return true;
    }
    mask = ResolveDeckPath(deck, CleanFilePath(ExpandDeckBraces(deck, mask)));
    // Only an existing file ending in ".png", in any case of letters, replaces the mask; otherwise
    // the earlier mask stays in force without a message.
    if (QFileInfo(mask).isFile() && mask.right(4).toLower() == u".png") call.State.Drawing.ImageMask = mask;
    return true;
}

void RegisterImageExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"IMAGE", ExecImage);
    executors.Register(u"IMAGEFILTER", ExecImageFilter);
}

}  // namespace tavomir
