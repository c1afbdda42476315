// The parts HTMLTEXT and HTMLFILE share.
#include "text/THtmlLineParts.h"

#include <cmath>

#include "deck/DeckFileLookup.h"
#include "deck/CardDrawnAreas.h"
#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "platform/ImageResolution.h"
#include "platform/ScreenResolution.h"
#include "platform/TempFiles.h"
#include "render/DrawParamTexts.h"
#include "render/GradientFill.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/CssTexts.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/SmallHelpers.h"

namespace tavomir {

namespace {

// Card pixels per screen pixel: what the engines' CSS sizes are multiplied by on the card.
constexpr double CardPerScreen = 300 / ScreenPixelsPerInch;

}  // namespace

// The call is kept by reference and has to outlive this object; the directive's name is copied.
THtmlLineParts::THtmlLineParts(const TExecutorCall& call, const QString& directive)
    : FCall(call), FParameters(call), FDirective(directive) {}

QString THtmlLineParts::Element(int index) const {
    return ExpandSequence(FParameters.Range(), FParameters.Raw(index), FCall.Card, FParameters.ByCardNumber());
}

// The sequence is resolved before the braces, so the text a brace yields is not taken for a
// sequence again.
QString THtmlLineParts::ExpandedElement(int index) const { return ExpandCardBraces(FCall.State, Element(index)); }

// An absent parameter still goes through MergeFlags, since the directive's defaults apply to it as
// well. The methods that take flags look for capital letters only, hence the upper-casing.
QString THtmlLineParts::ReadFlags(int index) const {
    const QString flags = FParameters.Has(index) ? Element(index).toUpper() : QString();
    return FCall.State.Carried.OutputTables.MergeFlags(flags, FDirective);
}

THtmlBox THtmlLineParts::ReadBox(int first) const {
    const TDeck& deck = Deck();
    const double x = ParseCoordX(deck.Geometry(), FCall.State, FParameters.ForCard(first));
    const double y = ParseCoordY(deck.Geometry(), FCall.State, FParameters.ForCard(first + 1));
    double width = ParseCoordX(deck.Geometry(), FCall.State, FParameters.ForCard(first + 2));
    double height = ParseCoordY(deck.Geometry(), FCall.State, FParameters.ForCard(first + 3));
    THtmlBox box;
    // The signs have to be read before they are dropped below. A negative size mirrors the box but
    // does not move it: x 3 with width -5 covers 3 to 8, mirrored, and not -2 to 3.
    box.MirrorH = width < 0;
    box.MirrorV = height < 0;
    width = std::abs(width);
    height = std::abs(height);
    const bool canvas = FCall.Card == 0;
    // The right and bottom edges are converted as places on the card, from x + width and y +
    // height, while Width and Height below are converted as sizes.
    box.Rect = {UnitToPixelX(deck.Geometry(), FCall.State, canvas, x), UnitToPixelY(deck.Geometry(), FCall.State, canvas, y), UnitToPixelX(deck.Geometry(), FCall.State, canvas, x + width),
                UnitToPixelY(deck.Geometry(), FCall.State, canvas, y + height)};
    box.Width = deck.SizeToPixelX(canvas, width);
    box.Height = deck.SizeToPixelY(canvas, height);
    return box;
}

// A colour that expands to nothing becomes white just as an absent one does. With several colours
// the page is drawn on the gradient's mask colour, and Finish later lays the gradient over it.
THtmlPageColor THtmlLineParts::ReadPageColor(int index) const {
    THtmlPageColor color;
    color.Text = FParameters.Has(index) ? ExpandedElement(index) : QString();
    if (color.Text.isEmpty()) color.Text = QStringLiteral("#FFFFFF");
    // Although the method is const, it changes the card's state; the whole text is stored, a
    // gradient's included.
    FCall.State.Font.FontBackColor = color.Text;
    color.Gradient = HasSeveralColors(color.Text);
    color.PageText = color.Gradient ? FCall.State.Carried.Colors.GradientMaskColor(QString(), QString()) : color.Text;
    color.Paper = FCall.State.Carried.Colors.ParseColor(color.PageText);
    return color;
}

// An angle that is not finite counts as 0. One of 360 or more is returned as it is.
double THtmlLineParts::ReadAngle(int index) const {
    if (!FParameters.Has(index)) return 0;
    double angle = FParameters.Number(index);
    if (!std::isfinite(angle)) return 0;
    // A whole number of turns below zero keeps the angle's place on the circle.
    if (angle < 0) angle += 360 * std::ceil(-angle / 360);
    return angle;
}

// The line's text is parsed over the deck's initialised parameters, so what it does not mention
// keeps their values. Emptiness is tested before the braces are expanded: a brace that yields
// nothing still returns parameters.
std::optional<TDrawParams> THtmlLineParts::ReadDrawParams(int index) const {
    QString text = FParameters.Raw(index);
    if (text.isEmpty()) return std::nullopt;
    TDrawParams params = DeckPictureDrawing(Deck(), FCall.State).Params;
    InitDrawParams(params);
    ParseDrawParams(FCall.State, ExpandCardBraces(FCall.State, text), params);
    return params;
}

// The order of the tests decides, not the order of the letters: "AE" and "EA" both give the
// browser. K is ignored where Chrome is not allowed.
int THtmlLineParts::ReadEngine(const QString& flags, bool chromeAllowed) const {
    int engine = HtmlEngineFromCode(FCall.State.Carried.Run.Settings.HtmlEngine);
    if (flags.contains(u'A')) engine = HTML_ENGINE_NEW_INTERNAL;
    if (flags.contains(u'E')) engine = HTML_ENGINE_BROWSER;
    if (flags.contains(u'I')) engine = HTML_ENGINE_OLD_INTERNAL;
    if (chromeAllowed && flags.contains(u'K')) engine = HTML_ENGINE_CHROME;
    return engine;
}

// The highest factor wins when several are given: "28" gives 8.
int THtmlLineParts::Oversampling(const QString& flags) {
    if (flags.contains(u'8')) return 8;
    if (flags.contains(u'4')) return 4;
    if (flags.contains(u'2')) return 2;
    return 0;
}

TTempBackground THtmlLineParts::CopyBackground(const THtmlBox& box, double angle) const {
    const QImage& target = *FCall.Target;
    TTempBackgroundCopy copy;
    copy.MirrorVertically = box.MirrorV;
    copy.MirrorHorizontally = box.MirrorH;
    // A box whose corner lies off the card has no pixel to read there, so the copy keeps its
    // default background colour.
    if (target.rect().contains(box.Rect.Left, box.Rect.Top))
        copy.Background = PixelToColor(target.pixel(box.Rect.Left, box.Rect.Top));
    copy.Scale = CardPerScreen / 4;
    // The opposite turn, 270 for an angle of 90, because the page that shows the copy is itself
    // turned by the angle when it is drawn.
    copy.Angle = 360 - angle;
    TTempBackground background = RenderGraphicToTempBmp(target, ToQRect(box.Rect), Deck(), FCall.State, copy);
    // Failing to write the resolution is ignored, and the copy is used all the same.
    if (!background.FileName.isEmpty()) (void)WriteBmpDpi(background.FileName, Deck().Geometry().Dpi);
    return background;
}

// The factors are percentages and must not be 0: 50 doubles a side and 200 halves it. For a
// near-vertical text the sides change places, each keeping its own factor, so at a scale of 1 and
// factors of 100 a box of 200 by 100 gives 100 by 200.
std::pair<double, double> THtmlLineParts::BackgroundSize(int engine, const THtmlBox& box, double angle,
                                                         double widthFactor, double heightFactor) const {
    const double scale = HtmlEngineScaleFactor(engine) * Deck().TextExpressions().HtmlBackgroundFactor / CardPerScreen;
    if (IsNearVerticalAngle(angle))
        return {scale * box.Height * 100 / heightFactor, scale * box.Width * 100 / widthFactor};
    return {scale * box.Width * 100 / widthFactor, scale * box.Height * 100 / heightFactor};
}

// Expects the flags as ReadFlags returns them, in capitals. Without draw parameters of the line,
// the deck's are used, initialised in the same way.
THtmlPageRendering THtmlLineParts::BaseRendering(int engine, const THtmlBox& box, const THtmlPageColor& color,
                                                 double angle, const QString& flags,
                                                 const std::optional<TDrawParams>& params) const {
    const TDeck& deck = Deck();
    THtmlPageRendering rendering;
    rendering.Engine = engine;
    TRichTextRendering& request = rendering.Request;
    request.Target = FCall.Target;
    request.BaseFolder = CardWorkFolder(deck, FCall.State);
    request.Rect = box.Rect;
    request.RenderWidth = box.Width;
    request.RenderHeight = box.Height;
    request.Background = color.Paper;
    request.Angle = angle;
    request.Oversample = Oversampling(flags);
    request.DeckDpi = deck.Geometry().Dpi;
    request.FastRotate = FCall.State.Carried.Run.Settings.FastRotate;
    request.Drawing = DeckPictureDrawing(deck, FCall.State);
    if (params) request.Drawing.Params = *params;
    else InitDrawParams(request.Drawing.Params);
    request.Drawing.Transparent = flags.contains(u'T');
    // A negative size and the flag do not cancel out: a box of negative width with H is mirrored
    // once.
    request.Drawing.MirrorH = box.MirrorH || flags.contains(u'H');
    request.Drawing.MirrorV = box.MirrorV || flags.contains(u'V');
    // Only the first key colour is the page's; further ones from the draw parameters stay.
    if (request.Drawing.KeyColors.empty()) request.Drawing.KeyColors.push_back(color.Paper);
    else request.Drawing.KeyColors.front() = color.Paper;
    // Each W adds 100 ms, so "WW" waits 200.
    rendering.Browser.WaitMs = static_cast<int>(flags.count(u'W')) * 100;
    rendering.Browser.PrivateBrowser = flags.contains(u'N') || FCall.State.Carried.Run.Settings.FlagNHtml;
    rendering.Browser.BlankAfterwards = flags.contains(u'C');
    rendering.Chrome.ChromeExe = FCall.State.Carried.Run.Settings.ChromeExe;
    rendering.Chrome.CommandTemplate = FCall.State.Carried.Run.Settings.ChromeCommand;
    return rendering;
}

QString THtmlLineParts::WritePageFile(const QString& page, bool alternate, bool temporary) const {
    const TDeck& deck = Deck();
    const QString file =
        WriteTempHtmlFile(page, CardWorkFolder(deck, FCall.State), deck.Flow().UseTemp, alternate, FCall.Card);
    // A page that could not be written has an empty name and is not registered as a temporary
    // file.
    if (!file.isEmpty() && temporary) FCall.Result.AddTempFile(file);
    return file;
}

// To be called once the page is drawn, since the gradient goes over the page colour. The text
// limits are given only the geometry and the state, not the box, so RecordObjectRect comes before
// them.
void THtmlLineParts::Finish(const THtmlBox& box, const THtmlPageColor& color) const {
    const TDeck& deck = Deck();
    if (color.Gradient)
        FillGradient(FCall.State, *FCall.Target, box.Rect, color.Text,
                     {true, FCall.State.Carried.Colors.ParseColor(color.PageText)});
    RecordObjectRect(deck.Geometry(), FCall.State, box.Rect.Left, box.Rect.Top, box.Rect.Right, box.Rect.Bottom);
    if (FCall.State.Limits.AutoHtmlTextLimit) {
        StoreTextLimits(deck.Geometry(), FCall.State);
        AppendTextLimitSeqs(deck.Geometry(), FCall.State);
    }
}

// Only logs; RefuseLine and LogFailure also go through the card's result.
void THtmlLineParts::LogLineMessage(const QString& message) const {
    FCall.Log.AddLineMessage(message, Deck().GetLineRef(FCall.LineIndex));
}

void THtmlLineParts::RefuseLine(const QString& message) const {
    FCall.Result.RefuseLine(FCall.Log, message, Deck().GetLineRef(FCall.LineIndex));
}

void THtmlLineParts::LogFailure(const TResultBase& failure) const {
    FCall.Result.LogFailure(FCall.Log, failure, Deck().GetLineRef(FCall.LineIndex));
}

}  // namespace tavomir
