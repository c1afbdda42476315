// The visual editor's objects: made with their layers, added from a block's lines and the tool box,
// and the frames of the block.
#include <QPainter>

#include <algorithm>

#include "deck/TDeck.h"
#include "platform/PixelBudget.h"
#include "visual/CardFlagsOfRange.h"
#include "visual/TVisualEditorState.h"
#include "visual/VisualLayerPicture.h"
#include "visual/VisualParamItems.h"
#include "visual/VisualPlaces.h"
#include "vocabulary/ListHelpers.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// Builds the editor's objects and frames and changes them afterwards. AddObject resolves labels,
// has the picture drawn, settles the place and hands a TNewVisualObject to CreateObject, which
// stores the object in FObjects and gives it a layer if its tool has a placement; ApplyLayerMode
// then sets how that layer is painted. AddFrame takes the same way with a green picture, but its
// object goes into FFrames instead of FCommands. FCommands and FFrames point into FObjects, so an
// object has to leave them before it is freed.
constexpr std::uint8_t FontTool = 8;
constexpr std::uint8_t RectangleTool = 29;
// The same colour as VisualOuterColor without its alpha byte, so a layer without a picture leaves
// out the same colour as one with a picture.
constexpr TColor OuterColorValue = 0xFEFEFE;
constexpr TColor GreenColorValue = 0x008000;

const QString LockedMarker = QStringLiteral("(locked)");
const QString SnapMarker = QStringLiteral("(snap)");
const QString SizeMarker = QStringLiteral("(size)");
const QString LabelRangeCall = QStringLiteral("LABELRANGE(");

// The bound is tested first because the tool number indexes the table directly.
bool HasLayer(std::uint8_t tool) { return tool < VisualToolsCount && VisualToolsTable[tool].Placement != 0; }

bool IsTextTool(std::uint8_t tool) {
    return tool < VisualToolsCount && !QStringView(VisualToolsTable[tool].TextCaption).isEmpty();
}

QRgb OpaqueRgb(TColor color) {
    const TRgbBytes rgb = ColorToRgbBytes(color);
    return qRgb(rgb.Red, rgb.Green, rgb.Blue);
}

// The HTMLTEXT flags (the third of the other parameters) ask for a transparent background.
bool FlagsAskTransparency(const QString& params) {
    // With fewer than three items value(2) is an empty string, which asks for nothing.
    // Upper-casing makes small letters count as well.
    const QString flags = SplitParamItems(params).Values.value(2).toUpper();
    return flags.contains(u'T') || flags.contains(u'B');
}

// The label named in a LABELRANGE range, and the value it is compared with.
struct TLabelRangeParts {
    QString Label;
    QString Value;
};

// range -> "LABELRANGE(" label [ "," value ] ")"
TLabelRangeParts LabelRangeParts(const QString& range) {
    const qsizetype start = range.indexOf(LabelRangeCall, 0, Qt::CaseInsensitive);
    if (start < 0) return {};
    const qsizetype innerStart = start + LabelRangeCall.size();
    // The last character of the range is taken as the closing bracket and dropped:
    // "LABELRANGE([a],5)" has 17 characters, the inner part starts at 11, and the 5 characters
    // from there are "[a],5".
    const QString inner = range.mid(innerStart, range.size() - 1 - innerStart);
    // Only the first comma divides, so further commas stay in the value. Without one the value is
    // empty.
    const qsizetype comma = inner.indexOf(u',');
    if (comma < 0) return {inner.trimmed(), {}};
    return {inner.left(comma).trimmed(), inner.mid(comma + 1).trimmed()};
}

// The text with its "LABELRANGE(...)" (up to the first ")" after it) replaced by the range.
QString ReplaceLabelRange(const QString& text, const QString& range) {
    const qsizetype start = text.indexOf(LabelRangeCall, 0, Qt::CaseInsensitive);
    if (start < 0) return text;
    const qsizetype end = text.indexOf(u')', start);
    // A call that is never closed leaves the text as it was.
    if (end < 0) return text;
    return text.left(start) + range + text.mid(end + 1);
}

// The markers of a comment read into the object's switches and taken out of its text.
void ApplyCommentMarkers(TVisualObject& object, QString comment) {
    // The lock marker goes first so that a group behind it stands at the start of the text, where
    // alone it is recognised. "(locked)[A](snap)Title" gives a locked object in group A that snaps
    // its position but not its size, with the comment "Title".
    object.SetLocked(comment.contains(LockedMarker));
    comment.remove(LockedMarker);
    const qsizetype groupEnd = comment.indexOf(u']');
    if (comment.startsWith(u'[') && groupEnd > 0) {
        const QString group = comment.mid(1, groupEnd - 1);
        object.SetGroup(group);
        comment.remove(u'[' + group + u']');
    }
    object.SetSnapPosition(comment.contains(SnapMarker));
    comment.remove(SnapMarker);
    object.SetSnapSize(comment.contains(SizeMarker));
    comment.remove(SizeMarker);
    object.SetComment(comment);
}

// The part of the picture that the drawing covered, or all of it.
QRect SourceRectOf(const QImage& picture, const std::optional<TRectLTRB>& source) {
    if (!source) return picture.rect();
    const QRect rect(source->Left, source->Top, source->Right - source->Left, source->Bottom - source->Top);
    // A rectangle without width or height would give nothing to stretch, so the whole picture is
    // used instead.
    return rect.isValid() ? rect : picture.rect();
}

}  // namespace

// The returned reference stays good while FObjects grows, because the list holds pointers; it ends
// when the object is erased from there.
TVisualObject& TVisualEditorState::CreateObject(const TNewVisualObject& spec) {
    auto object = std::make_unique<TVisualObject>();
    object->SetIsFrame(spec.LayerPosition == FrameLayerPosition);
    // For a known label the object keeps both the value, which is drawn, and the label, which is
    // written back into the line.
    if (const std::optional<QString> value = LabelValue(spec.Data)) {
        object->SetData(*value);
        object->SetDataLabel(spec.Data);
    } else {
        object->SetData(spec.Data);
    }
    if (const std::optional<QString> value = LabelValue(spec.LabelRangeLabel)) {
        object->SetRangeLabelValue(*value);
        object->SetRangeLabel(spec.LabelRangeLabel);
        object->SetRangeValue(spec.LabelRangeValue);
    }
    object->SetRangeText(spec.RangeText);
    object->SetLiteralCoords(spec.LiteralCoords);
    object->SetParams(spec.Params);
    object->SetCardFlags(spec.CardFlags);
    object->SetTool(spec.Tool);
    if (HasLayer(spec.Tool)) {
        TVisualLayer layer;
        layer.Location = spec.Place;
        layer.Position = spec.LayerPosition;
        const QSize size = LayerBitmapSize(spec.Place);
        // An empty size leaves the picture null, and ApplyLayerMode then paints nothing.
        if (!size.isEmpty()) layer.Picture = QImage(size, QImage::Format_ARGB32);
        object->SetLayer(std::move(layer));
        // A first setting only: AddObject sets the lock again from the comment or clears it.
        // Frames keep this one.
        object->SetLocked(spec.Tool <= 1);
        // The layer and the colour must both be set before ApplyLayerMode, which writes into the
        // layer and may take its outer colour from the object.
        object->SetColor(spec.Color);
        ApplyLayerMode(*object, spec);
    }
    FObjects.push_back(std::move(object));
    return *FObjects.back();
}

// The place's size in view pixels, each side at most a few times the card area's: the view
// stretches the picture over the place, and a line of percentages in the thousands would
// otherwise take a bitmap of gigabytes for every object.
QSize TVisualEditorState::LayerBitmapSize(const TFloatRect& place) const {
    constexpr double CardsPerSide = 4;
    const TFloatRect area = CardArea();
    // A card area narrower than 100 pixels counts as 100. With an area of 500 by 700 the limits
    // are 2000 and 2800, so a place of 10000 by 350 gets a bitmap of 2000 by 350.
    const double widthLimit = CardsPerSide * std::max<double>(area.Right - area.Left, 100);
    const double heightLimit = CardsPerSide * std::max<double>(area.Bottom - area.Top, 100);
    const double width = std::min<double>(place.Right - place.Left, widthLimit);
    const double height = std::min<double>(place.Bottom - place.Top, heightLimit);
    // Written as a negated comparison so that a size that is not a number is refused too. Sides
    // under half a pixel would round to 0.
    if (!(width >= 0.5 && height >= 0.5) || !FitsPixelBudget(width, height, MaxWorkBitmapPixels)) return {};
    return {qRound(width), qRound(height)};
}

void TVisualEditorState::ApplyLayerMode(TVisualObject& object, const TNewVisualObject& spec) const {
    // The object must already have a layer.
    TVisualLayer& layer = *object.Layer();
    bool transparent = false;
    switch (spec.LayerMode) {
        case TVisualLayerMode::Opaque: break;
        case TVisualLayerMode::Transparent: transparent = true; break;
        case TVisualLayerMode::TransparentByFont: transparent = FDeck.CardState().Font.FontTransparent; break;
        case TVisualLayerMode::TransparentByFlags: transparent = FlagsAskTransparency(spec.Params); break;
        case TVisualLayerMode::HalfBlend:
            layer.DrawMode = TVisualDrawMode::Blend;
            // One below the 128 of ToggleHalfTransparency, which can therefore tell a layer
            // blended by its tool from one switched by the user.
            layer.MasterAlpha = 127;
            break;
    }
    if (spec.Picture == nullptr || spec.Picture->isNull()) {
        // Without a picture the layer shows its colour; the transparent modes leave that colour out.
        if (spec.LayerMode != TVisualLayerMode::Opaque && spec.LayerMode != TVisualLayerMode::HalfBlend) {
            // This also holds for the modes that depend on the font or the flags, whatever these
            // say: without a picture the outer colour is the layer's own colour.
            layer.DrawMode = TVisualDrawMode::Transparent;
            layer.OuterColor = OpaqueRgb(object.Color());
        }
        return;
    }
    if (transparent) {
        layer.DrawMode = TVisualDrawMode::Transparent;
        layer.OuterColor = VisualOuterColor;
    }
    // A painter cannot draw on a null image; the draw mode set above remains.
    if (layer.Picture.isNull()) return;
    QPainter painter(&layer.Picture);
    // Source mode copies the pixels with their alpha instead of blending them with what the new
    // bitmap holds.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QImage picture = spec.Picture->convertToFormat(QImage::Format_ARGB32);
    painter.drawImage(QRectF(layer.Picture.rect()), picture, QRectF(SourceRectOf(picture, spec.SourceRect)));
}

TVisualObject& TVisualEditorState::AddObject(const TVisualObjectRequest& request) {
    QString range = request.Range;
    QString fullParams = request.FullParams;
    TLabelRangeParts labelRange;
    // The font tool's range is not searched for a label, so it goes on unchanged.
    if (request.Tool != FontTool) labelRange = LabelRangeParts(range);
    if (!labelRange.Label.isEmpty()) {
        // A label range is drawn and flagged as if it named all cards. The label and its value are
        // kept apart in the spec, from which RangeText can write the call again.
        range = AllCardsRange();
        fullParams = ReplaceLabelRange(fullParams, AllCardsRange());
    }
    // This runs after the label range has been replaced, so the label inside that call is no
    // longer there to be resolved.
    fullParams = ReplaceLabelRefs(fullParams);

    TVisualPicture picture;
    TFloatRect place = CardArea();
    if (HasLayer(request.Tool)) {
        picture = DrawPicture(PictureRequest(request, fullParams));
        // The place comes from the parameters if they yield one, else from the rectangle the
        // drawing last covered, else it stays the whole card area.
        if (const std::optional<TFloatRect> fromParams = RectFromParams(request.Tool, fullParams))
            place = NormalizedRect(*fromParams);
        else if (picture.LastObjectRect)
            place = NormalizedRect(CardRectToView(*picture.LastObjectRect));
    }

    TNewVisualObject spec;
    spec.Data = request.Data;
    spec.Params = request.OtherParams;
    // Layers count from 1 because the card area lies at 0, while the object's index counts from 0:
    // the third command gets layer position 3 and index 2.
    spec.LayerPosition = int(FCommands.size()) + 1;
    spec.LayerMode = request.Tool < VisualToolsCount ? TVisualLayerMode(VisualToolsTable[request.Tool].DrawMode)
                                                     : TVisualLayerMode::Opaque;
    spec.SourceRect = picture.LastObjectRect;
    // Points to a local picture, which is enough because CreateObject paints it into the layer's
    // own bitmap before returning.
    spec.Picture = &picture.Picture;
    spec.Color = OuterColorValue;
    spec.Tool = request.Tool;
    spec.LiteralCoords = request.LiteralCoords;
    spec.RangeText = request.RangeText;
    spec.LabelRangeValue = labelRange.Value;
    spec.LabelRangeLabel = labelRange.Label;
    // Uses the range after the label replacement, so an object with a label range is flagged for
    // all cards.
    spec.CardFlags = CardFlagsOfRange(range, FCardCount, FDeck);
    spec.Place = place;
    TVisualObject& object = CreateObject(spec);

    if (!request.Comment.isEmpty()) {
        ApplyCommentMarkers(object, request.Comment);
    } else {
        // An object without a comment starts unlocked, with its tool's caption as the comment and
        // the editor's present grid switches.
        object.SetLocked(false);
        object.SetComment(object.ToolRow() ? QString::fromUtf16(object.ToolRow()->Caption) : QString());
        object.SetSnapPosition(FSnapGrid);
        object.SetSnapSize(FSizeGrid);
    }
    object.SetInlineComment(request.InlineComment);
    // Must follow the comment markers, which would otherwise clear the lock. Literal coordinates
    // are written back as they stand, so moving the object would not change its line.
    if (!request.LiteralCoords.isEmpty()) object.SetLocked(true);
    object.SetDirection(request.Direction);
    object.SetFrameIndex(request.FrameIndex);

    FCommands.push_back({&object, true});
    object.SetIndex(int(FCommands.size()) - 1);
    // Selected last, when the object is in the command list and has its index. Locked objects and
    // those without a layer are not selected.
    if (object.Layer() && !object.Locked()) Select(&object);
    return object;
}

// A text tool without data shows as a black rectangle where its text would stand.
TVisualPictureRequest TVisualEditorState::PictureRequest(const TVisualObjectRequest& request,
                                                         const QString& fullParams) {
    TVisualPictureRequest picture{request.Tool, fullParams, request.ReplayIndex, request.CardNumber};
    if (!IsTextTool(request.Tool) || !request.Data.isEmpty()) return picture;
    picture.Tool = RectangleTool;
    picture.Params = TextParamsToRectParams(fullParams);
    // If no rectangle can be made from the text parameters, a black one on all cards is asked for
    // at the next free placement.
    if (picture.Params.isEmpty())
        picture.Params = AllCardsRange() + u',' + NextPlacement(100, 20) + QStringLiteral(",#000000");
    return picture;
}

namespace {

// A frame's edge in pixels of the card area; coordinates far off the card stay far off it
// without leaving the integers.
float FrameEdge(double areaStart, double areaSize, double percent) {
    constexpr double Far = 1.0e9;
    // The clamp comes before the rounding because qRound returns an int: 1e9 percent of 500 pixels
    // would be 5e9, past its range, and is held at 1e9. In the usual case 25 percent of 400 from a
    // start of 10 gives 110.
    return float(areaStart + qRound(std::clamp(areaSize * percent / 100, -Far, Far)));
}

}  // namespace

void TVisualEditorState::AddFrame(const QString& name, const QStringList& items) {
    FFrameBoxNames.append(name);
    TVisualFrame frame;
    frame.Name = name;
    frame.Coo.LoadFromList(items, FDeck, FCardHeightCm, FCardWidthCm);

    QImage green(100, 100, QImage::Format_ARGB32);
    green.fill(OpaqueRgb(GreenColorValue));
    const TFloatRect area = CardArea();
    const double width = area.Right - area.Left;
    const double height = area.Bottom - area.Top;
    TNewVisualObject spec;
    // This position is also what makes CreateObject mark the object as a frame.
    spec.LayerPosition = FrameLayerPosition;
    spec.LayerMode = TVisualLayerMode::HalfBlend;
    spec.Picture = &green;
    spec.Color = GreenColorValue;
    spec.Tool = RectangleTool;
    // The far edges come from X plus W and Y plus H, so a frame that begins where another ends
    // shares its pixel edge.
    spec.Place = {FrameEdge(area.Left, width, frame.Coo.X()), FrameEdge(area.Top, height, frame.Coo.Y()),
                  FrameEdge(area.Left, width, frame.Coo.X() + frame.Coo.W()),
                  FrameEdge(area.Top, height, frame.Coo.Y() + frame.Coo.H())};
    TVisualObject& object = CreateObject(spec);
    if (TVisualLayer* layer = object.Layer()) {
        // A new frame is hidden and lets clicks through to the objects below.
        layer->Visible = false;
        layer->ReceivesMouse = false;
    }
    // Set before the push, which stores a copy of the frame.
    frame.Object = &object;
    FFrames.push_back(frame);
    object.SetIndex(int(FFrames.size()) - 1);
    object.SetFrameIndex(int(FFrames.size()) - 1);
}

void TVisualEditorState::DeleteObject(TVisualObject* object) {
    if (object == nullptr) return;
    // The selection, the read line and the command drop their pointers before the object is
    // destroyed in the last step. FFrames is not touched, so a frame's object has to go through
    // DeleteFrame.
    ClearSelection();
    FReadLines.erase(object);
    std::erase_if(FCommands, [&](const TVisualCommand& command) { return command.Object == object; });
    std::erase_if(FObjects, [&](const std::unique_ptr<TVisualObject>& owned) { return owned.get() == object; });
}

// The pixels' own alpha goes with the switch: full while blended at half strength, none once it
// is off, so that only a layer blended again later lets them through.
void TVisualEditorState::ToggleHalfTransparency(TVisualObject& object) const {
    TVisualLayer* layer = object.Layer();
    if (layer == nullptr) return;
    constexpr std::uint8_t HalfOn = 128;
    // Exactly 128 means switched on. A frame starts at 127, so the first call raises it to 128 and
    // the second brings back 127.
    if (layer->MasterAlpha != HalfOn) {
        SetPictureAlpha(layer->Picture, 255);
        layer->DrawMode = TVisualDrawMode::Blend;
        layer->MasterAlpha = HalfOn;
        return;
    }
    SetPictureAlpha(layer->Picture, 0);
    const TVisualTools* tool = object.ToolRow();
    // A frame is made with the rectangle tool, so its mode cannot be read from the tool's row.
    const std::uint8_t mode = object.IsFrame() ? static_cast<std::uint8_t>(TVisualLayerMode::HalfBlend)
                                               : (tool != nullptr ? tool->DrawMode : 0);
    bool transparent = false;
    switch (static_cast<TVisualLayerMode>(mode)) {
        case TVisualLayerMode::Transparent: transparent = true; break;
        case TVisualLayerMode::TransparentByFont: transparent = FDeck.CardState().Font.FontTransparent; break;
        case TVisualLayerMode::TransparentByFlags: transparent = FlagsAskTransparency(object.Params()); break;
        case TVisualLayerMode::HalfBlend:
            layer->DrawMode = TVisualDrawMode::Blend;
            layer->MasterAlpha = 127;
            // Returns here so that the lines after the switch do not make the layer opaque again.
            return;
        default: break;
    }
    layer->DrawMode = transparent ? TVisualDrawMode::Transparent : TVisualDrawMode::Opaque;
    layer->MasterAlpha = 255;
}

QString TVisualEditorState::NewFrameName() const {
    for (int number = 1;; ++number) {
        const QString name = QStringLiteral("FRAME%1").arg(number);
        // The lowest free number is taken, so gaps are filled: with FRAME1 and FRAME3 present the
        // name is FRAME2.
        if (FrameIndexOf(name) < 0) return name;
    }
}

void TVisualEditorState::RenameFrame(const QString& oldName, const QString& newName) {
    // Objects refer to their frame by index, so they need no change and their lines show the new
    // name. Frames that share the old name are all renamed.
    for (TVisualFrame& frame : FFrames)
        if (frame.Name == oldName) frame.Name = newName;
    for (QString& name : FFrameBoxNames)
        if (name == oldName) name = newName;
}

}  // namespace tavomir
