// The visual editor's state: set-up, the block's entry points, labels, selection, card checks and
// the placement of new objects.
#include "visual/TVisualEditorState.h"

#include <algorithm>

#include "deck/TDeck.h"
#include "platform/PixelBudget.h"
#include "visual/TVisualBlockReader.h"
#include "visual/TVisualBlockWriter.h"
#include "visual/TVisualLineComposer.h"
#include "visual/VisualParamItems.h"
#include "visual/VisualPlaces.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// The characters that make a LABELRANGE value a condition rather than a value to equal.
bool IsCondition(const QString& value) {
    for (const QChar character : {u'=', u'>', u'<', u'@', u'#'})
        if (value.contains(character)) return true;
    return false;
}

}  // namespace

// Only a reference is kept, so the deck must outlive this state.
TVisualEditorState::TVisualEditorState(TDeck& deck) : FDeck(deck) {}

TVisualEditorState::~TVisualEditorState() = default;

void TVisualEditorState::SetCardSizeCm(double widthCm, double heightCm) {
    FCardWidthCm = widthCm;
    FCardHeightCm = heightCm;
}

void TVisualEditorState::SetCardSizePx(int widthPx, int heightPx) {
    FCardWidthPx = widthPx;
    FCardHeightPx = heightPx;
}

void TVisualEditorState::SetCardCount(int cardCount) { FCardCount = qMax(cardCount, 1); }

void TVisualEditorState::SetCurrentCard(int cardNumber) { FCurrentCard = qMax(cardNumber, 1); }

void TVisualEditorState::SetCardArea(double widthView, double heightView) {
    FCardArea = {0, 0, float(widthView), float(heightView)};
    // Once the background object has its layer, CardArea() answers from that layer, so the new
    // size has to reach the object too; its left and top stay where they are.
    if (FBackObject) {
        FBackObject->SetRight(FBackObject->Left() + float(widthView));
        FBackObject->SetBottom(FBackObject->Top() + float(heightView));
    }
}

TFloatRect TVisualEditorState::CardArea() const {
    if (FBackObject && FBackObject->Layer()) return FBackObject->Layer()->Location;
    return FCardArea;
}

void TVisualEditorState::SetLabels(const QStringList& names, const QStringList& values) {
    FLabelNames = names;
    FLabelValues = values;
}

std::optional<QString> TVisualEditorState::LabelValue(const QString& name) const {
    if (name.isEmpty()) return std::nullopt;
    // Of labels with the same name the first wins. A known label whose value is missing from a
    // shorter value list gives an empty string, not none, because value() returns a default beyond
    // the end.
    for (qsizetype index = 0; index < FLabelNames.size(); ++index)
        if (FLabelNames[index].compare(name, Qt::CaseInsensitive) == 0) return FLabelValues.value(index);
    return std::nullopt;
}

QString TVisualEditorState::AllCardsRange() const { return QStringLiteral("1-") + QString::number(FCardCount); }

void TVisualEditorState::SetGridSteps(double stepsH, double stepsV) {
    FGridStepsH = stepsH;
    FGridStepsV = stepsV;
}

void TVisualEditorState::CreateBackgroundObjects() {
    constexpr TColor White = 0xFFFFFF;
    // Before SetCardArea has given a real size, the card area object starts as a 10 x 10
    // placeholder, which a later SetCardArea call resizes.
    const bool sized = FCardArea.Right > FCardArea.Left && FCardArea.Bottom > FCardArea.Top;
    const TFloatRect small{0, 0, 10, 10};
    const auto background = [&](std::uint8_t tool, int position, TVisualLayerMode mode, const TFloatRect& place) {
        TNewVisualObject spec;
        spec.LayerPosition = position;
        spec.LayerMode = mode;
        spec.Color = White;
        spec.Tool = tool;
        spec.Place = place;
        return &CreateObject(spec);
    };
    FBackObject = background(0, 0, TVisualLayerMode::Opaque, sized ? FCardArea : small);
    FGridObject = background(1, TopLayerPosition, TVisualLayerMode::Transparent, small);
    FRulerHObject = background(1, RulerLayerPosition, TVisualLayerMode::Transparent, small);
    FRulerVObject = background(1, RulerLayerPosition, TVisualLayerMode::Transparent, small);
}

void TVisualEditorState::LoadVisualBlock(const QString& blockText) { TVisualBlockReader(*this).Load(blockText); }

QString TVisualEditorState::GetVisualBlock() const { return TVisualBlockWriter(*this).Write(); }

// Two composed texts are compared, not the user's own text, so an edit that was undone again
// counts as no change.
QString TVisualEditorState::GetScriptBlock() const {
    // Blank lines and lines the editor has no object for survive only a block nobody changed.
    if (GetVisualBlock() == FBlockComposedAtRead) return TVisualBlockWriter::Joined(FBlockAsRead);
    return TVisualBlockWriter(*this, TVisualBlockWriter::KeepReadLines).Write();
}

void TVisualEditorState::RememberReadLines(const TVisualObject& object, const QStringList& leading,
                                           const QStringList& asRead) {
    // The entry is keyed by the object's address and must not outlive it, or a new object at the
    // same address would inherit its lines. Composed stays empty until NoteBlockRead fills it.
    FReadLines[&object] = TReadLines{leading, asRead, {}};
}

// Must run after every object and frame of the block exists, because it composes each remembered
// one in its present form and then the whole block. An entry whose object shows a frame is
// composed as the frame's single line; any other may give several lines.
void TVisualEditorState::NoteBlockRead(const QStringList& blockLines, const QStringList& tailLines) {
    const TVisualBlockWriter writer(*this);
    for (auto& [object, lines] : FReadLines) {
        const auto frame = std::find_if(FFrames.begin(), FFrames.end(),
                                        [target = object](const TVisualFrame& each) { return each.Object == target; });
        lines.Composed = frame != FFrames.end() ? QStringList{writer.FrameLine(*frame)} : writer.ObjectLines(*object);
    }
    FBlockAsRead = blockLines;
    FTailAsRead = tailLines;
    FBlockComposedAtRead = GetVisualBlock();
}

const TReadLines* TVisualEditorState::ReadLinesOf(const TVisualObject& object) const {
    const auto found = FReadLines.find(&object);
    return found == FReadLines.end() ? nullptr : &found->second;
}

QString TVisualEditorState::ObjectToDirectiveLine(const TVisualObject& object, const TDirectiveLineForm& form) const {
    return TVisualLineComposer(*this).Compose(object, form);
}

// Frames are tried in list order, so frameIndex ends at the match latest in the list, not in the
// text: with A at 0 and B at 1, "<B>,<A>" gives 1.
QString TVisualEditorState::ExpandFrameRefs(const QString& params, int& frameIndex) const {
    QString expanded = params;
    for (int index = 0; index < int(FFrames.size()); ++index) {
        const QString reference = u'<' + FFrames[index].Name + u'>';
        if (!expanded.contains(reference, Qt::CaseInsensitive)) continue;
        expanded.replace(reference, FFrames[index].Coo.ToText(), Qt::CaseInsensitive);
        frameIndex = index;
    }
    return expanded;
}

QString TVisualEditorState::ReplaceLabelRefs(const QString& text) const {
    // The namespace is needed: the plain name would find this member, which takes other arguments.
    return tavomir::ReplaceLabelRefs(text, FLabelNames);
}

std::optional<TFloatRect> TVisualEditorState::RectFromParams(std::uint8_t tool, const QString& params) const {
    return tavomir::RectFromParams(tool, params, CardArea(), FDeckFacts.OriginPercentX, FDeckFacts.OriginPercentY);
}

TFloatRect TVisualEditorState::CardRectToView(const TRectLTRB& cardRect) const {
    return tavomir::CardRectToView(CardArea(), cardRect, QSize(FCardWidthPx, FCardHeightPx));
}

// The selection changes before the hook runs, so the hook already sees it through Selected(). The
// hook also runs when the same object is chosen again or the selection is cleared.
void TVisualEditorState::Select(TVisualObject* object) {
    FSelected = object;
    if (FSelectionHook) FSelectionHook(object);
}

TVisualPicture TVisualEditorState::DrawPicture(const TVisualPictureRequest& request) const {
    if (FPictureHook) return FPictureHook(request);
    // Until the drawing is wired in, a blank card: the object shows as its place alone.
    TVisualPicture blank;
    // Without a pixel size, over the budget or when the image cannot be allocated, the picture
    // comes back null.
    if (FCardWidthPx > 0 && FCardHeightPx > 0 && FitsPixelBudget(FCardWidthPx, FCardHeightPx, MaxWorkBitmapPixels)) {
        blank.Picture = QImage(FCardWidthPx, FCardHeightPx, QImage::Format_ARGB32);
        if (!blank.Picture.isNull()) blank.Picture.fill(VisualOuterColor);
    }
    return blank;
}

void TVisualEditorState::RenderDynamicObjects() {
    if (FDynamicRenderHook) FDynamicRenderHook();
}

void TVisualEditorState::RefreshCardChecks() {
    for (TVisualCommand& command : FCommands) {
        TVisualObject& object = *command.Object;
        bool on = object.OnCard(FCurrentCard);
        // A LABELRANGE label overrides the plain range result. An item of "5" for the current card
        // with the value ">3" is evaluated as the condition "5>3"; the value "A" is compared as
        // text, letter case included. An empty value stands for "1".
        if (!object.RangeLabelValue().isEmpty()) {
            const QString value = object.RangeValue().isEmpty() ? QStringLiteral("1") : object.RangeValue();
            const QString item = ExpandSequence(AllCardsRange(), object.RangeLabelValue(), FCurrentCard, false);
            on = IsCondition(value) ? FDeck.EvalCondition(item + value, FDeck.Run().Counters) : item == value;
        }
        command.Checked = on;
        if (TVisualLayer* layer = object.Layer()) {
            layer->Visible = on;
            // A locked object stays deaf to the mouse on every card.
            layer->ReceivesMouse = on && !object.Locked();
        }
    }
    // This waits until the loop has set the layers' visibility. An object hidden on the current
    // card loses the selection; one without a layer keeps it.
    if (FSelected && FSelected->Layer() && !FSelected->Layer()->Visible) ClearSelection();
}

void TVisualEditorState::ReindexObjects() {
    for (int index = 0; index < int(FCommands.size()); ++index) {
        TVisualObject& object = *FCommands[index].Object;
        object.SetIndex(index);
        // Layer position 0 is the card area's, so the list starts at 1.
        if (TVisualLayer* layer = object.Layer()) layer->Position = index + 1;
    }
}

int TVisualEditorState::FrameIndexOf(const QString& name) const {
    for (int index = int(FFrames.size()) - 1; index >= 0; --index)
        if (FFrames[index].Name == name) return index;
    return -1;
}

// The first object of a row sets the row's height and the later ones take it. From a fresh cursor,
// 50 x 30 gives "0%,0%,50%,30%"; a following 50 x 40 gives "50%,0%,50%,30%", as 100 still fits;
// another 50 x 40 would reach 150, so it starts a new row and gives "0%,30%,50%,40%".
QString TVisualEditorState::NextPlacement(int widthPercent, int heightPercent) {
    if (FPlacement.X + widthPercent > 100) {
        FPlacement.Y = FPlacement.RowBottom;
        FPlacement.RowBottom = FPlacement.Y + heightPercent;
        FPlacement.X = 0;
    }
    if (FPlacement.Y >= 100) return QStringLiteral("0%,0%,100%,100%");
    // True for a fresh cursor, whose row has no height yet; a wrapped row got its height above.
    if (FPlacement.Y == FPlacement.RowBottom) FPlacement.RowBottom = FPlacement.Y + heightPercent;
    const QString place = QStringLiteral("%1%,%2%,%3%,%4%")
                              .arg(FPlacement.X)
                              .arg(FPlacement.Y)
                              .arg(widthPercent)
                              .arg(FPlacement.RowBottom - FPlacement.Y);
    FPlacement.X += widthPercent;
    return place;
}

}  // namespace tavomir
