// Drawing one visual object: its line read for the card shown and its picture put in its layer.
#include "visual/TVisualObjectRenderer.h"

#include <QSize>

#include "deck/TDeck.h"
#include "deck/CardHtmlKeys.h"
#include "visual/CardFlagsOfRange.h"
#include "visual/TVisualDefinitionReplay.h"
#include "visual/TVisualEditorState.h"
#include "visual/TVisualObject.h"
#include "visual/TVisualToolRenderer.h"
#include "visual/VisualLayerPicture.h"
#include "visual/VisualParamItems.h"
#include "visual/VisualPlaces.h"
#include "visual/VisualRangeTexts.h"
#include "visual/VisualToolNumbers.h"
#include "vocabulary/ListHelpers.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

namespace {

// Turns a line's parameter text into an object's stored fields and its layer picture. Render
// splits the text, resolves the range to card flags and fills a TVisualRefresh; RenderTool picks
// the remaining fields by tool; RefreshObject stores them and, for a tool with its own layer,
// draws. Definition tools stop after storing, and most of them then have dependent objects drawn
// again. The deck is shared state: the current card number is set on it before drawing. Layer
// changes run inside a TViewBatch, so nested ones lead to one begin and one end call.
const QString LabelRangeCall = QStringLiteral("LABELRANGE(");

// The bound check comes before the table is indexed; callers treat nullptr as a tool with neither
// a layer nor a text field.
const TVisualTools* ToolRowOf(std::uint8_t tool) { return tool < VisualToolsCount ? &VisualToolsTable[tool] : nullptr; }

bool HasOwnLayer(std::uint8_t tool) {
    const TVisualTools* row = ToolRowOf(tool);
    return row != nullptr && row->Placement != 0;
}

bool IsTextTool(std::uint8_t tool) {
    const TVisualTools* row = ToolRowOf(tool);
    return row != nullptr && !QStringView(row->TextCaption).isEmpty();
}

// The text tools whose picture shows nothing without their data (a file, keys, a code text or a
// character): they show a black-bordered rectangle over their place instead.
bool ShowsPlaceholderWithoutData(std::uint8_t tool) {
    switch (tool) {
        case VisualToolNo::HtmlFile:
        case VisualToolNo::Icons:
        case VisualToolNo::Image:
        case VisualToolNo::QrCode:
        case VisualToolNo::RtfFile:
        case VisualToolNo::Symbol:
        case VisualToolNo::Vector:
            return true;
        default:
            return false;
    }
}

// The text tools drawn without the definitions before them: they rely on what earlier renders
// left in the deck.
bool RendersWithoutReplay(std::uint8_t tool) {
    // This is not the same set as the placeholder tools: Icons and Symbol are missing here, while
    // HtmlText and RtfText are added.
    switch (tool) {
        case VisualToolNo::HtmlFile:
        case VisualToolNo::HtmlText:
        case VisualToolNo::Image:
        case VisualToolNo::QrCode:
        case VisualToolNo::RtfFile:
        case VisualToolNo::RtfText:
        case VisualToolNo::Vector:
            return true;
        default:
            return false;
    }
}

// QRect takes a width and a height, not the far sides: left 10, top 20, right 110, bottom 70
// becomes a rectangle of 100 by 50 at (10, 20).
QRect RectOf(const TRectLTRB& rect) {
    return QRect(rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

// item 0 of a range that was split at the comma inside its parentheses, joined again:
// "LABELRANGE(kind", "2)" -> "LABELRANGE(kind,2)".
void JoinSplitRange(TParamItems& items) {
    // Later item positions count on the range being exactly one item. The loop ends at the closing
    // parenthesis or when a single item is left, so an unclosed range cannot run past the list.
    while (items.Count() > 1 && items.Values[0].contains(u'(') && !items.Values[0].contains(u')'))
        JoinParamItems(items, 1);
}

// The label and value of a LABELRANGE range: "LABELRANGE(kind, 2)" -> kind and 2.
void ReadLabelRange(const QString& range, QString& rangeLabel, QString& rangeValue) {
    rangeLabel = LabelRangeInner(range);
    // Without a comma rangeValue is left as the caller had it. The value has to be cut out before
    // the label is shortened, since both come from the same string.
    const qsizetype comma = rangeLabel.indexOf(u',');
    if (comma < 0) return;
    rangeValue = rangeLabel.sliced(comma + 1).trimmed();
    rangeLabel = rangeLabel.first(comma).trimmed();
}

}  // namespace

void TVisualObjectRenderer::SetViewUpdates(std::function<void()> begin, std::function<void()> end) {
    FBeginViewUpdate = std::move(begin);
    FEndViewUpdate = std::move(end);
}

TVisualObjectRenderer::TViewBatch::TViewBatch(TVisualObjectRenderer& renderer) : FRenderer(renderer) {
    // Depth is counted even when no callback is set. Two nested batches go 0, 1, 2, 1, 0: begin
    // runs on leaving 0 and end on returning to it.
    if (FRenderer.FViewBatchDepth++ == 0 && FRenderer.FBeginViewUpdate) FRenderer.FBeginViewUpdate();
}

TVisualObjectRenderer::TViewBatch::~TViewBatch() {
    if (--FRenderer.FViewBatchDepth == 0 && FRenderer.FEndViewUpdate) FRenderer.FEndViewUpdate();
}

void TVisualObjectRenderer::Render(TVisualObject& object, const QString& parameterText, bool select, bool update) {
    const std::uint8_t tool = object.Tool();
    // Tool numbers up to Background and those past the table are left alone: nothing is stored,
    // drawn or selected for them.
    if (tool <= VisualToolNo::Background || tool >= VisualToolsCount) return;
    QString params = parameterText;
    TParamItems items = SplitParamItems(params);
    JoinSplitRange(items);
    TDeck& deck = FState.Deck();
    // The range is replaced in the item values, the written items and the full text alike, because
    // the stored fields are taken from the items while the picture is drawn from params.
    if (IsTextTool(tool) && items.Count() > 0 && IsExpressionRange(items.Values[0])) {
        const QString allCards = FState.AllCardsRange();
        items.Values[0] = allCards;
        items.Written[0] = allCards;
        params = ReplaceRangeSpan(params, allCards);
    }

    TVisualRefresh refresh;
    QString range = items.Values.value(0);
    if (IsInBrackets(range)) {
        const int label = deck.FindLabel(range.toUpper());
        // An unknown label counts as all cards for the flags, while params keeps the label as it
        // was written.
        if (label < 0) {
            range = FState.AllCardsRange();
        } else {
            const QString value = deck.Labels()[label].Value;
            // The drawing text takes the label's value as it is stored; the range used for the
            // card flags takes it without its outer quotes.
            params.replace(range, value, Qt::CaseInsensitive);
            range = StripOuterQuotes(value);
        }
    } else if (range.contains(LabelRangeCall, Qt::CaseInsensitive)) {
        ReadLabelRange(range, refresh.RangeLabel, refresh.RangeValue);
    }
    // A LABELRANGE range does not go through as card numbers: its label and value travel in
    // refresh, and the flags are made from the range of all cards.
    refresh.CardFlags = CardFlagsOfRange(refresh.RangeLabel.isEmpty() ? range : FState.AllCardsRange(),
                                         FState.CardCount(), deck);
    // Expressions in the parameters see the card the editor shows.
    deck.Run().Counters.CardNumber = FState.CurrentCard();
    refresh.CardNumber = FState.CurrentCard();
    refresh.Update = update;

    RenderTool(object, params, items, std::move(refresh));

    if (select) {
        // The old selection goes even when nothing replaces it, so rendering a locked object or a
        // definition with select leaves nothing selected.
        FState.ClearSelection();
        if (HasOwnLayer(tool) && !object.Locked()) FState.Select(&object);
    }
}

// Per tool: which parameters are the other ones and the data, whose definitions are replayed, and
// what is drawn again after it.
void TVisualObjectRenderer::RenderTool(TVisualObject& object, const QString& params, const TParamItems& items,
                                       TVisualRefresh refresh) {
    const std::uint8_t tool = object.Tool();
    const auto withParams = [&] { refresh.Params = params; };
    // These helpers change refresh in place, so they have to run before it is passed to
    // RefreshObject.
    const auto allCardsOn = [&] {
        refresh.CardFlags = CardFlagsOfRange(FState.AllCardsRange(), FState.CardCount(), FState.Deck());
    };
    // A definition carries no LABELRANGE label or value. Its ObjectIndex does not matter for
    // drawing, because RefreshObject returns before using it when the tool has no layer.
    const auto definitionOnly = [&] {
        refresh.ObjectIndex = 0;
        refresh.RangeLabel.clear();
        refresh.RangeValue.clear();
    };
    if (IsTextTool(tool)) {
        withParams();
        // Item 0 is the range, item 1 the data and items 2 to 5 the position, so the other
        // parameters start at item 6. Tools without data start them one earlier, at item 5.
        refresh.OtherParams = items.WrittenFrom(6);
        refresh.Data = items.Values.value(1);
        refresh.ObjectIndex = RendersWithoutReplay(tool) ? -1 : object.Index();
        RefreshObject(object, refresh);
        return;
    }
    // Text tools have already returned, so the position of the tools handled here starts at item
    // 1, directly after the range.
    if (HasOwnLayer(tool)) {
        withParams();
        refresh.OtherParams = items.WrittenFrom(5);
        refresh.ObjectIndex = object.Index();
        RefreshObject(object, refresh);
        // The direction is read from the item texts, starting at the first position item, and is
        // set whether or not refresh.Update is on.
        if (tool == VisualToolNo::Line || tool == VisualToolNo::Track)
            object.SetDirection(LineDirection(items.Values, 1, true));
        else if (tool == VisualToolNo::LineRect || tool == VisualToolNo::TrackRect)
            object.SetDirection(LineDirection(items.Values, 1, false));
        return;
    }
    switch (tool) {
        case VisualToolNo::Brush:
        case VisualToolNo::Edge:
            // Unlike FONT below, these keep the card flags made from their own range.
            refresh.OtherParams = items.WrittenFrom(1);
            refresh.ObjectIndex = object.Index();
            refresh.RangeLabel.clear();
            refresh.RangeValue.clear();
            RefreshObject(object, refresh);
            // The object itself has just been refreshed, so the chain starts one place after it in
            // the commands list.
            RerenderToNext(tool, object.Index() + 1);
            return;
        case VisualToolNo::FontRange:
            // Item 0 is a range here, so the flags from Render stay; FONT has no range, takes its
            // parameters from item 0 and is switched on for all cards.
            refresh.OtherParams = items.WrittenFrom(1);
            definitionOnly();
            RefreshObject(object, refresh);
            RerenderTexts(object.Index() + 1);
            return;
        case VisualToolNo::Font:
            refresh.OtherParams = items.WrittenFrom(0);
            definitionOnly();
            allCardsOn();
            RefreshObject(object, refresh);
            RerenderTexts(object.Index() + 1);
            return;
        case VisualToolNo::Icon:
            refresh.OtherParams = items.WrittenFrom(1);
            definitionOnly();
            allCardsOn();
            RefreshObject(object, refresh);
            // No start position is passed, unlike the font cases, which only draw texts after the
            // changed line.
            RerenderIconObjects();
            return;
        case VisualToolNo::HtmlFont:
        case VisualToolNo::HtmlBorder:
        case VisualToolNo::HtmlMargins:
        case VisualToolNo::HtmlImage:
        case VisualToolNo::HtmlKey:
            // The old name has to leave the deck before RerenderHtmlTexts runs, or the texts would
            // be drawn with both definitions present.
            ForgetEditedHtmlDefinition(tool, items);
            // HTMLIMAGE and HTMLKEY have a range before their other parameters.
            refresh.OtherParams =
                items.WrittenFrom(tool == VisualToolNo::HtmlImage || tool == VisualToolNo::HtmlKey ? 1 : 0);
            definitionOnly();
            allCardsOn();
            RefreshObject(object, refresh);
            RerenderHtmlTexts();
            return;
        // These store their parameters, but no other object is drawn again after them.
        default:  // ENDLAYER, IMAGEFILTER, LAYER
            refresh.OtherParams = items.WrittenFrom(0);
            definitionOnly();
            allCardsOn();
            RefreshObject(object, refresh);
            return;
    }
}

// While the wizard edits an HTML definition, renaming it must not leave the old name's
// definition behind in the deck.
void TVisualObjectRenderer::ForgetEditedHtmlDefinition(std::uint8_t tool, const TParamItems& items) {
    TDeck& deck = FState.Deck();
    if (tool == VisualToolNo::HtmlFont) {
        // The name is item 0 for HTMLFONT, which has no range, and item 1 for HTMLIMAGE and
        // HTMLKEY.
        const QString tag = items.Values.value(0);
        if (tag == FEditedHtmlName) return;
        deck.HtmlStyleTags().DeleteHtmlStyleTag(FEditedHtmlName);
        FEditedHtmlName = tag;
    } else if (tool == VisualToolNo::HtmlImage || tool == VisualToolNo::HtmlKey) {
        // While the text has no second item there is no new name yet, so the remembered one and
        // its definition stay.
        if (items.Count() < 2 || items.Values[1] == FEditedHtmlName) return;
        if (tool == VisualToolNo::HtmlImage) DeleteHtmlImage(deck.CardState(), FEditedHtmlName);
        else deck.OutputTables().DeleteHtmlKey(FEditedHtmlName, false);
        FEditedHtmlName = items.Values[1];
    }
}

void TVisualObjectRenderer::RefreshObject(TVisualObject& object, const TVisualRefresh& refresh) {
    // Works on a copy: the replacements below change only the text that is drawn, not the caller's
    // refresh. Without Update the object's stored fields stay as they are, and only its layer can
    // change.
    QString params = refresh.Params;
    if (refresh.Update) {
        // For a label, Data holds its value and DataLabel its name. Literal data clears DataLabel,
        // so a label used earlier does not linger.
        if (const std::optional<QString> value = FState.LabelValue(refresh.Data)) {
            object.SetData(*value);
            object.SetDataLabel(refresh.Data);
        } else {
            object.SetData(refresh.Data);
            object.SetDataLabel(QString());
        }
        if (const std::optional<QString> value = FState.LabelValue(refresh.RangeLabel)) {
            object.SetRangeLabelValue(*value);
            object.SetRangeLabel(refresh.RangeLabel);
            object.SetRangeValue(refresh.RangeValue);
            // The LABELRANGE call gives way to the all-cards range in the drawn text, while the
            // object keeps the label and its value separately.
            params = ReplaceLabelRange(params, FState.AllCardsRange());
        } else {
            object.SetRangeLabelValue(QString());
            object.SetRangeLabel(QString());
            object.SetRangeValue(QString());
        }
        object.SetParams(refresh.OtherParams);
        object.SetCardFlags(refresh.CardFlags);
    }
    const std::uint8_t tool = object.Tool();
    // Definitions end here, with their fields stored and no picture made.
    if (!HasOwnLayer(tool)) return;
    // Labels are resolved only after the fields are stored, so the object still remembers which
    // label its data came from.
    params = FState.ReplaceLabelRefs(params);

    const QSize cardSize(FState.CardWidthPx(), FState.CardHeightPx());
    // The check uses the data of this refresh, not the object's stored data. The rectangle has no
    // data parameter, so the text is converted before it is drawn with the Rectangle tool.
    const bool placeholder = refresh.Data.isEmpty() && ShowsPlaceholderWithoutData(tool);
    const TVisualPicture picture =
        placeholder ? FTools.Render(VisualToolNo::Rectangle, TextParamsToRectParams(params), refresh.ObjectIndex,
                                    refresh.CardNumber, cardSize)
                    : FTools.Render(tool, params, refresh.ObjectIndex, refresh.CardNumber, cardSize);
    // What the executor drew is what the layer shows; nothing drawn leaves the layer blank.
    const TRectLTRB drawn = picture.LastObjectRect.value_or(TRectLTRB{});
    // A place that can be read from the parameters wins; otherwise the rectangle that was drawn is
    // converted from card to view units.
    const std::optional<TFloatRect> fromParams = FState.RectFromParams(tool, params);
    const TFloatRect place = NormalizedRect(fromParams ? *fromParams : FState.CardRectToView(drawn));

    // Opened after the drawing, so view updates are held only while the layer changes; the
    // destructor closes it on return.
    TViewBatch batch(*this);
    // An object gets its layer the first time it is drawn; later draws reuse that layer.
    if (object.Layer() == nullptr) object.SetLayer(TVisualLayer{});
    TVisualLayer& layer = *object.Layer();
    PutPictureInLayer(layer, place, FState.CardArea(), picture.Picture, RectOf(drawn));
    // ToolRowOf cannot give nullptr here, because HasOwnLayer has already found the row. Params is
    // read from the object, so an update must have stored it before this point.
    ApplyLayerDrawMode(layer, ToolRowOf(tool)->DrawMode, FState.Deck(), object.Params());
}

// The returned function holds this renderer and the object by reference, so both must outlive it.
// The range value is read at each call, not when the function is made.
std::function<void(const QString&)> TVisualObjectRenderer::WizardRender(TVisualObject& object) {
    return [this, &object](const QString& parameterText) {
        if (parameterText.isEmpty()) return;
        QString text = parameterText;
        // If the value were not put back, a LABELRANGE text without a comma would reach
        // ReadLabelRange, and the update would then store an empty value over the old one.
        if (!object.RangeValue().isEmpty() && text.contains(u')'))
            text = InsertBeforeParen(text, object.RangeValue());
        Render(object, text, true, true);
    };
}

TVisualObject* TVisualObjectRenderer::ObjectAt(int position) const {
    // Positions outside the list give nullptr. The negative test comes before the cast, which
    // would otherwise turn -1 into a huge index.
    if (position < 0 || position >= CommandCount()) return nullptr;
    return FState.Commands()[static_cast<std::size_t>(position)].Object;
}

// Converted to int so that it compares with signed positions without a sign mismatch.
int TVisualObjectRenderer::CommandCount() const { return static_cast<int>(FState.Commands().size()); }

}  // namespace tavomir
