// SAVE: the card, the canvas or an area of it written as an image file.
#include "output/SaveDirective.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

#include "deck/TCardResult.h"
#include "deck/CardStateRanges.h"
#include "deck/CardCoordinates.h"
#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "output/ImageFileWriter.h"
#include "output/SaveImage.h"
#include "platform/FileNameCleaning.h"
#include "platform/FileOperations.h"
#include "platform/ImageReaders.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/HtmlText.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Carries one SAVE line from its parameter texts to an image file for one card. ExecSave splits
// the line and wraps it in a TSaveLine, which the helpers ask for their texts; it settles range,
// flags and file name and refuses a target that is an input before a picture is made.
// PictureToWrite then combines area, pixel size, flags and bit planes. Transparency follows as a
// separate step, since it depends on the file type. The file joins the zip and temporary lists of
// the call's result only once it is written.
constexpr int AreaParameterCount = 6;

// The values are positions in the split parameter list, so their order is the order on the line; a
// new one in between would shift all behind it.
enum SaveParameter {
    Range, FileName, PosX, PosY, Width, Height, Transparent, ZipFile, MaskFile, WidthPixels, HeightPixels,
    BitPlanes, Flags, Level
};

// The texts of one SAVE line for the card: sequence elements taken and braces expanded.
class TSaveLine {
public:
    // Call and items are held by reference and must outlive this object. The range is a copy, so
    // ExecSave may change its own variable afterwards.
    TSaveLine(const TExecutorCall& call, const TStringListD& items, QString range)
        : FCall(call), FItems(items), FRange(std::move(range)), FByCardNumber(IsBaseRangeOn(call.Deck, call.State, call.LineIndex)) {}

    // A parameter the line leaves out reads as empty, so callers need no count check.
    QString Raw(int index) const { return index < FItems.Count() ? FItems[index] : QString(); }
    QString Element(int index) const {
        return Expand(ExpandSequence(FRange, Raw(index), FCall.Card, FByCardNumber));
    }
    // Area texts with braces on both sides are expanded before their element is taken, so that a
    // computed sequence works.
    QString AreaElement(int index) const {
        QString text = Raw(index);
        if (text.contains(u'{') && text.contains(u'}')) text = Expand(text);
        return Expand(ExpandSequence(FRange, text, FCall.Card, FByCardNumber));
    }
    QString Expand(const QString& text) const {
        TCarriedState& carried = FCall.State.Carried;
        return ExpandBraces(text, carried.Run.Counters, &carried.Labels.List(), false, carried.Run);
    }

private:
    const TExecutorCall& FCall;
    const TStringListD& FItems;
    QString FRange;
    bool FByCardNumber;
};

// Code 0 gives 4, 1 gives 8, 2 gives 16 and 3 gives 24. The bounds are tested before the table is
// indexed.
int BitPlanesOfDepthCode(int code) {
    static constexpr int planes[] = {4, 8, 16, 24};
    return code >= 0 && code < 4 ? planes[code] : 24;
}

// A number on the line counts only when it is 4, 8, 16 or 24; a 12 is treated like an empty text.
// Card 0, the canvas, then follows the state's depth code, while other cards get 24.
int ChosenBitPlanes(const TExecutorCall& call, const QString& text) {
    bool ok = false;
    const int given = text.trimmed().toInt(&ok);
    if (ok && (given == 4 || given == 8 || given == 16 || given == 24)) return given;
    return call.Card == 0 ? BitPlanesOfDepthCode(call.State.ImageOutput.Depth) : 24;
}

// The first hit wins, so flags with both R and T turn by 90 degrees.
int QuarterTurn(const QString& flags) {
    if (flags.contains(u'R')) return 90;
    if (flags.contains(u'T')) return 180;
    if (flags.contains(u'L')) return 270;
    return 0;
}

// Width and height take one limit each: W wins over E, and B wins over N.
TSizeLimits SizeLimitsOf(const QString& flags) {
    TSizeLimits limits;
    limits.WidthAtLeast = flags.contains(u'W');
    limits.WidthAtMost = !limits.WidthAtLeast && flags.contains(u'E');
    limits.HeightAtLeast = flags.contains(u'B');
    limits.HeightAtMost = !limits.HeightAtLeast && flags.contains(u'N');
    limits.KeepProportions = flags.contains(u'P');
    return limits;
}

// The area in pixels of the target and the output size before resizing.
struct TSaveArea {
    // Not clipped to the target. A position beyond the edge with an empty width gives a negative
    // width here, which PictureToWrite catches as an empty area.
    QRect Area;
    QSize Output;
};

// An empty width or height reaches to the target's edge, so that a line that gives only later
// parameters (flags, a size in pixels) saves the whole card.
TSaveArea ReadArea(const TExecutorCall& call, const TSaveLine& line, int parameterCount) {
    const QImage& target = *call.Target;
    // The count includes range and file name, so a line that ends before its height parameter
    // saves the whole target, even when it gives a position.
    if (parameterCount < AreaParameterCount) return {target.rect(), target.size()};
    const TDeck& deck = call.Deck;
    const bool canvas = call.Card == 0;
    const QString xText = line.AreaElement(PosX), yText = line.AreaElement(PosY);
    const QString widthText = line.AreaElement(Width).trimmed(), heightText = line.AreaElement(Height).trimmed();
    const double x = ParseCoordX(deck.Geometry(), call.State, xText), y = ParseCoordY(deck.Geometry(), call.State, yText);
    const int left = UnitToPixelX(deck.Geometry(), call.State, canvas, x), top = UnitToPixelY(deck.Geometry(), call.State, canvas, y);
    // The far edge is converted as a position, not as left plus a converted width: areas that meet
    // at one unit value then meet at one pixel. With an empty width, a target 800 wide and left at
    // 100, the area is 700 wide.
    const int right = widthText.isEmpty() ? target.width() : UnitToPixelX(deck.Geometry(), call.State, canvas, x + ParseCoordX(deck.Geometry(), call.State, widthText));
    const int bottom =
        heightText.isEmpty() ? target.height() : UnitToPixelY(deck.Geometry(), call.State, canvas, y + ParseCoordY(deck.Geometry(), call.State, heightText));
    const QRect area(left, top, right - left, bottom - top);
    const QSize output(widthText.isEmpty() ? area.width() : ParseWidth(deck.Geometry(), call.State, widthText, canvas),
                       heightText.isEmpty() ? area.height() : ParseHeight(deck.Geometry(), call.State, heightText, canvas));
    return {area, output};
}

// Width and height pixels: either one given makes the other follow the area's proportions.
bool ReadPixelSize(TCardState& state, const TSaveLine& line, QSize area, QSize& output) {
    const QString widthText = line.Element(WidthPixels).trimmed();
    const QString heightText = line.Element(HeightPixels).trimmed();
    const int width = widthText.isEmpty() ? 0 : RoundHalfEvenInt(EvaluateWithCounters(state, widthText));
    const int height = heightText.isEmpty() ? 0 : RoundHalfEvenInt(EvaluateWithCounters(state, heightText));
    // Zero means not given. With both zero the output keeps the size from ReadArea, and the caller
    // does not resample on this account.
    if (width == 0 && height == 0) return false;
    // An empty area has no proportions, and the divisions below would fail on it. Otherwise a
    // width of 600 for a 300 by 200 area gives the height 600 * 200 / 300 = 400.
    if (area.isEmpty()) output = {width, height};
    else if (height == 0) output = {width, RoundHalfEvenInt(double(width) * area.height() / area.width())};
    else if (width == 0) output = {RoundHalfEvenInt(double(height) * area.width() / area.height()), height};
    else output = {width, height};
    return true;
}

// A name without folder goes to the output folder of the command line, else the script's; a
// relative name with a folder is taken from the work folder.
QString FullOutputName(const TDeck& deck, const TCardState& state, const QString& written) {
    // Entities are decoded first, so that the characters they yield pass through the name cleaning
    // as well.
    QString name = NormalizeFilePath(SanitizeFileName(DecodeHexEntities(written), true));
    name = ImageFileNameToWrite(name);
    const QString& outputFolder = deck.Document().OutputFolder;
    if (!QFileInfo(name).isRelative() || name.contains(u'/') || outputFolder.isEmpty())
        return QDir::cleanPath(QFileInfo(ResolveDeckPath(deck, state, name)).absoluteFilePath());
    return QDir(outputFolder).absoluteFilePath(name);
}

QRgb ColorTextToRgb(TDeckColors& colors, const QString& text) {
    // Red sits in the lowest byte of a TColor and in the third byte of a QRgb, so the channels are
    // taken apart and put together again.
    const TColor color = colors.ParseColor(text);
    return qRgb(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

// The transparency items are used as written; their colour digits go through the deck's parser.
TTransparency LineTransparency(const TExecutorCall& call, const TSaveLine& line) {
    return ParseTransparency(line.Raw(Transparent), [&](const QString& text) { return ColorTextToRgb(call.State.Carried.Colors, text); });
}

// The mask's alpha, or the transparency items, for a PNG; a mask without alpha is reported.
QImage WithPngTransparency(const TExecutorCall& call, const TSaveLine& line, const QImage& picture) {
    const QString maskFile = ResolveDeckPath(call.Deck, call.State, CleanFilePath(line.Element(MaskFile)));
    // Only an existing PNG serves as a mask; with any other name the transparency items decide.
    // Once such a mask is found the items are not consulted, even if it turns out to have no
    // alpha.
    if (!maskFile.isEmpty() && LowerFileExt(maskFile) == u".png" && QFileInfo(maskFile).isFile()) {
        const TLoadedImage mask = LoadImageFile(maskFile);
        if (mask.HasAlpha && !mask.Picture.isNull()) return ApplyMask(picture, mask.Picture);
        call.Log.AddLineMessage(QStringLiteral("Mask file does not contain transparency info."),
                                         call.Deck.GetLineRef(call.LineIndex));
        return picture.convertToFormat(QImage::Format_RGB32);
    }
    const TTransparency transparency = LineTransparency(call, line);
    if (transparency.IsEmpty()) return picture.convertToFormat(QImage::Format_RGB32);
    return ApplyTransparency(picture, transparency);
}

// The picture to write; the target itself when nothing changes it.
QImage PictureToWrite(const TExecutorCall& call, const TSaveLine& line, int parameterCount, const QString& flags,
                      int bitPlanes) {
    const TDeck& deck = call.Deck;
    const QImage& target = *call.Target;
    TSaveArea area = ReadArea(call, line, parameterCount);
    const double oversample = deck.Geometry().Oversample;
    // Set for each reason to scale or turn the picture; it selects smooth drawing and rules out
    // the shortcut that returns the target.
    bool resample = oversample != 1;
    // Runs before the crop to content, so a missing side follows the proportions of the area as
    // the line gives it.
    if (ReadPixelSize(call.State, line, area.Area.size(), area.Output)) resample = true;
    const int degrees = QuarterTurn(flags);
    if (degrees != 0) resample = true;
    const bool cropToContent = flags.contains(u'S') || flags.contains(u'K');
    if (cropToContent) {
        bool ok = false;
        // The level has its braces expanded but is not read as a sequence. A text that is no whole
        // number counts as 0.
        const int threshold = line.Expand(line.Raw(Level)).trimmed().toInt(&ok);
        const QRect content = FindContentBoundsByLab(target, area.Area, ok ? threshold : 0);
        // An area of one colour has no content bounds and is kept whole.
        if (!content.isEmpty()) area.Area = content;
    }
    // Comes after the crop, because the limits compare the output with the area that is really
    // drawn.
    area.Output = LimitOutputSize(area.Area.size(), area.Output, SizeLimitsOf(flags));
    if (!resample && area.Output == target.size() && area.Area == target.rect() && bitPlanes == 24 && !cropToContent)
        return target;
    // K writes the cropped content at its own size and drops the output size worked out above; S
    // alone scales the content to that output size.
    QSize size = flags.contains(u'K') ? area.Area.size() : area.Output;
    // An output of 800 by 600 with an Oversample of 2 is written as 400 by 300.
    if (resample) size = QSize(RoundHalfEvenInt(size.width() / oversample), RoundHalfEvenInt(size.height() / oversample));
    // The null picture tells ExecSave to write nothing.
    if (size.width() <= 0 || size.height() <= 0 || area.Area.isEmpty()) return {};
    return ReduceBitPlanes(RenderArea(target, area.Area, size, resample, degrees), bitPlanes);
}

// A GIF with transparency items or a mask marks one colour transparent: the first colour item's,
// white when there is none.
std::optional<QRgb> GifTransparentColor(const TExecutorCall& call, const TSaveLine& line) {
    const TTransparency transparency = LineTransparency(call, line);
    // Naming a mask is enough here: the file is not opened, and its alpha plays no part in a GIF.
    if (transparency.IsEmpty() && line.Element(MaskFile).trimmed().isEmpty()) return std::nullopt;
    return transparency.Colors.empty() ? qRgb(255, 255, 255) : transparency.Colors.front().Color;
}

void LogNotSaved(const TExecutorCall& call, const QString& reason) {
    call.Log.AddLineMessage(QStringLiteral("Image not saved: %1").arg(reason), call.Deck.GetLineRef(call.LineIndex));
}

}  // namespace

// The result tells only whether the card is in range. Failures after that test are logged and
// still return true.
bool ExecSave(const TExecutorCall& call) {
    const TDeck& deck = call.Deck;
    TStringListD items;
    items.SetDelimitedText(call.Parameters);
    QString range = ExpandCardRange(call.State, items.Count() > 0 ? items[0] : QString());
    const TSaveLine line(call, items, range);
    if (!call.Force) {
        // Only the range test sees the expanded braces; the line object keeps the range as it was
        // and picks its sequence elements with that.
        range = line.Expand(range);
        if (!CardInRange(range, call.Card, deck.Cards().CardTotal)) return false;
    }
    if (!call.Target || call.Target->isNull()) return true;
    const QString written = line.Element(FileName);
    if (written.trimmed().isEmpty()) return true;
    // Upper case is needed because the flag tests look for capital letters only.
    const QString flags = call.State.Carried.OutputTables.MergeFlags(line.Element(Flags).toUpper(), QStringLiteral("SAVE"));
    const QString fileName = FullOutputName(deck, call.State, written);
    // Checked before the folder is made and the picture drawn, so a refused line leaves nothing on
    // the disk.
    if (const QString refused = OutputOverInputRefusal(deck, call.Result, fileName); !refused.isEmpty()) {
        LogNotSaved(call, refused);
        return true;
    }
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath())) {
        LogNotSaved(call, UnableToWrite(fileName, QStringLiteral("cannot create its folder")));
        return true;
    }
    const int bitPlanes = ChosenBitPlanes(call, line.Element(BitPlanes));
    QImage picture = PictureToWrite(call, line, items.Count(), flags, bitPlanes);
    if (picture.isNull()) return true;  // an output size of 0 writes nothing
    // Colours are matched after scaling and bit plane reduction, so an item without likeness
    // misses edge pixels that smooth scaling has blended.
    if (LowerFileExt(fileName) == u".png") picture = WithPngTransparency(call, line, picture);
    TImageFileSettings settings = ImageFileSettingsOf(deck, call.State);
    settings.BitPlanes = bitPlanes;
    settings.TiffCmyk = flags.contains(u'C');
    if (flags.contains(u'A')) UseStandardJpegWriter(settings);
    if (LowerFileExt(fileName) == u".gif") settings.GifTransparent = GifTransparentColor(call, line);
    if (const TFileResult result = WriteImageFile(picture, fileName, settings); !result) {
        LogNotSaved(call, result.Reason());
        return true;
    }
    // Reached only after a successful write. The zip name is taken as written, without sequence or
    // braces, and a file may join both lists.
    if (const QString zipName = line.Raw(ZipFile).trimmed(); !zipName.isEmpty()) call.Result.ZipPending.push_back({fileName, zipName});
    if (flags.contains(u'F')) call.Result.AddTempFile(fileName);
    return true;
}

}  // namespace tavomir
