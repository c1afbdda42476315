// HTMLTEXT, HTMLFILE and HTMLFONTSTEP.
#include "text/HtmlTextExecutors.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

#include "deck/DeckFileLookup.h"
#include "deck/CardDrawnAreas.h"
#include "deck/TDeck.h"
#include "deck/IRunModule.h"
#include "deck/host/PendingHints.h"
#include "deck/host/WindowRoles.h"
#include "deck/CardHtmlKeys.h"
#include "deck/ScriptLimits.h"
#include "platform/Downloads.h"
#include "platform/FileReads.h"
#include "platform/ScreenResolution.h"
#include "text/HtmlComposition.h"
#include "text/HtmlImages.h"
#include "text/HtmlPageBounds.h"
#include "text/TKeptHtmlLayout.h"
#include "text/TextLayout.h"
#include "text/THtmlLineParts.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CssTexts.h"
#include "vocabulary/HtmlText.h"
#include "vocabulary/LinkTexts.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/SmallHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// The measures stored for the text: the deck's, kept from earlier cards and builds, before the
// card's own.
std::optional<TPrecomputedEntry> StoredMeasures(const TDeck& deck, const TCardResult& result, const QString& key) {
    if (const int stored = deck.IndexOfPrecomputed(key); stored >= 0) {
        const TObjFloatDuo& pair = *deck.HtmlPrecomputed().Object(stored);
        return TPrecomputedEntry{key, pair.First, pair.Second};
    }
    return result.FindPrecomputed(key);
}

// Parameter positions of both directives, 0 being the range.
enum THtmlParameter {
    SourceParameter = 1,
    XParameter,
    YParameter,
    WidthParameter,
    HeightParameter,
    ColorParameter,
    AngleParameter,
    FlagsParameter,
    AlphaParameter,
    FontParameter,
    ParagraphFontParameter,
    SeparatorParameter,
    WidthFactorParameter,
    HeightFactorParameter,
};

const QString LineBreak = QStringLiteral("<br>");
const QString SecondarySuffix = QStringLiteral("_secondary_font");
const QChar Quote = u'"';
// A CSS pixel of the engines' 300 DPI layouts, in card pixels.
constexpr double HtmlCssPixel = 300 / ScreenPixelsPerInch;
// The built-in hints HTMLTEXT shows.
constexpr int OldEngineOnWindowsHint = 2;
constexpr int TransparentBrowserHint = 3;
constexpr int OversamplingHint = 4;
constexpr int OldEngineUnderWineHint = 8;
constexpr int MissingChromeHint = 9;

QString BodyStyle(int engine) {
    if (engine == HTML_ENGINE_NEW_INTERNAL) return QStringLiteral("height:100vh; ");
    if (engine == HTML_ENGINE_CHROME) return QStringLiteral("overflow: hidden; ");
    return QString();
}

// A number of the line, "." as decimal point; 100 when it is none.
double Factor(const QString& text) {
    double value = 0;
    return TextToReal(text.trimmed(), value) ? value : 100;
}

// One page of a round: what the engine draws, the copy it is measured with, and what the
// composition said.
struct THtmlRoundPage {
    QString Page;
    QString Measuring;
    bool Composed = true;    // a style tag was applied
    bool BelowZero = false;  // a font size would have dropped below zero
    QString Refused;         // why the page was not composed: a bound its image keys would pass
};

// The precise size and the margins of the wrappers around it.
struct THtmlPrecise {
    THtmlMeasure Size;
    int MarginTop = 0;
    int MarginBottom = 0;
};

// One HTMLTEXT line on one card.
class THtmlTextLine {
public:
    explicit THtmlTextLine(const TExecutorCall& call)
        : FParts(call, QStringLiteral("HTMLTEXT")), FCall(call), FDeck(call.Deck) {}

    bool Run();

private:
    QString ReadText() const;
    void ReadFlags();
    void ReadFonts();
    void ShowHints() const;
    void SetGeometry();
    QString AssembleText(QString text) const;
    void PrepareBackground();
    void RunFit();
    THtmlRoundPage PreparePage(double reduction) const;
    QString ComposePass(double reduction, bool boxesOn, THtmlRoundPage& round) const;
    QString WithBody(const QString& page) const;
    THtmlMeasure MeasurePrecisely(const QString& measuring, bool fitting);
    THtmlMeasure MeasureInProbe(const QString& page, bool fitting = true);
    THtmlMeasure MeasureDrawn(const QString& page, const THtmlMeasure& precise);
    THtmlMeasure MeasureWithChrome(THtmlPageRendering rendering, const QString& page);
    THtmlMeasure Render(THtmlPageRendering rendering, const QString& page, bool draw, TComposeResult* drawn = nullptr);
    double EvenWidthLimit() const;
    void ApplyWidthPercent(const THtmlTextFit& fit);
    void DrawFinal();
    void SetTextLimits() const;
    void LogLineMessage(const QString& message) const { FParts.LogLineMessage(message); }

    THtmlLineParts FParts;
    const TExecutorCall& FCall;
    const TDeck& FDeck;
    QString FText;  // as assembled
    QString FFlags;
    int FEngine = HTML_ENGINE_NEW_INTERNAL;
    THtmlFitFlags FFit;
    bool FPrecise = false;  // L
    QString FFont;
    QString FParagraphFonts;
    QString FSeparator;
    double FWidthFactor = 100;
    double FHeightFactor = 100;
    std::optional<TDrawParams> FDrawParams;
    THtmlBox FBox;
    THtmlPageColor FColor;
    double FAngle = 0;
    TRectLTRB FProbe;
    double FMeasureWidth = 0;  // the composition's reference width
    double FInitialMeasureWidth = 0;
    int FInitialProbeRight = 0;
    THtmlMeasure FBoxTarget;  // the box, turned for a near-vertical text
    QString FBackgroundFile;
    std::optional<TColor> FBackgroundCorner;  // the copy's top-left colour, once written
    THtmlPageRendering FRendering;
    // The page the last call laid out: the final drawing takes the last round's page from here.
    TKeptHtmlLayout FKeptLayout;
    THtmlRoundPage FPage;
    // The bounds of the pages the rounds lay out, read from the first one: the rounds and the copy
    // L measures differ from it only in values of their styles (font sizes, widths, a wrapper's
    // place), never in their tags. Empty when it keeps them, else the refusal.
    std::optional<QString> FPageBounds;
    THtmlPrecise FMeasured;
};

bool THtmlTextLine::Run() {
    if (!FParts.Parameters().Applies()) return false;
    if (FCall.Target == nullptr) return true;
    FCall.State.Carried.Layer.LayerDrawn = true;
    QString text = ReadText();
    ReadFlags();
    if (FFlags.contains(u'R')) text = MakeVerticalText(text, true);
    FDrawParams = FParts.ReadDrawParams(AlphaParameter);
    ReadFonts();
    FBox = FParts.ReadBox(XParameter);
    // The bounds are kept before the text is composed, whose steps grow with its tags too.
    const QString refused = HtmlPageOverBounds(text);
    if (!refused.isEmpty()) FParts.RefuseLine(refused);
    if (text.isEmpty() || !refused.isEmpty()) {
        RecordObjectRect(FDeck.Geometry(), FCall.State, FBox.Rect.Left, FBox.Rect.Top, FBox.Rect.Right, FBox.Rect.Bottom);
        return true;
    }
    ShowHints();
    FColor = FParts.ReadPageColor(ColorParameter);
    FAngle = FParts.ReadAngle(AngleParameter);
    SetGeometry();
    FText = AssembleText(text);
    if (FFlags.contains(u'B')) PrepareBackground();
    FRendering = FParts.BaseRendering(FEngine, FBox, FColor, FAngle, FFlags, FDrawParams);
    FRendering.Browser.BackgroundCorner = FBackgroundCorner;
    FRendering.Request.ScaleX = FWidthFactor;
    FRendering.Request.ScaleY = FHeightFactor;
    FRendering.Request.KeptLayout = &FKeptLayout;
    RunFit();
    if (FPage.Refused.isEmpty()) DrawFinal();
    else FParts.RefuseLine(FPage.Refused);
    SetTextLimits();
    FParts.Finish(FBox, FColor);
    return true;
}

// The card's text with its expressions evaluated and its leading blanks kept as blanks; a text
// wholly in guillemets has its braces expanded before the card's element is taken.
QString THtmlTextLine::ReadText() const {
    QString text = FParts.Parameters().Raw(SourceParameter);
    if (text.startsWith(QChar(0xAB)) && text.endsWith(QChar(0xBB))) text = ExpandCardBraces(FCall.State, text);
    text = DecodeCharCodeEscapes(ExpandSequence(FParts.Parameters().Range(), text, FCall.Card,
                                                FParts.Parameters().ByCardNumber()));
    const TDeckTextExpressions& delimiters = FDeck.TextExpressions();
    if (!delimiters.HtmlExprStart.isEmpty() && !delimiters.HtmlExprEnd.isEmpty() &&
        text.contains(delimiters.HtmlExprStart) && text.contains(delimiters.HtmlExprEnd)) {
        text = ExpandDelimitedBlocks(text, FCall.Card, FCall.CopyIndex + 2, &FCall.State.Carried.Labels.List(), FCall.State.Carried.Run.Counters,
                                     delimiters.HtmlExprEnd, delimiters.HtmlExprStart, FCall.State.Carried.Run);
    }
    text.replace(QStringLiteral("#LINE#BREAK#"), LineBreak);
    return LeadingBlanksToNbsp(text);
}

void THtmlTextLine::ReadFlags() {
    FFlags = FParts.ReadFlags(FlagsParameter);
    FEngine = FParts.ReadEngine(FFlags, true);
    FFit.Shrink = FFlags.contains(u'F');
    FFit.Grow = FFlags.contains(u'J');
    FFit.Even = FFlags.contains(u'G') && !FFit.Shrink && !FFit.Grow;
    FFit.Keep = FFlags.contains(u'S');
    FPrecise = FFlags.contains(u'L');
}

// The two fonts, each said when it is no style tag; a paragraph font that repeats the text's
// font is dropped with the setting. L follows a tag that fits or has margins.
void THtmlTextLine::ReadFonts() {
    const TExecutorParameters& parameters = FParts.Parameters();
    FFont = parameters.Has(FontParameter) ? FParts.ExpandedElement(FontParameter).trimmed() : QString();
    if (parameters.Has(ParagraphFontParameter))
        FParagraphFonts = (FFlags.contains(u'U') ? parameters.Raw(ParagraphFontParameter)
                                                 : FParts.Element(ParagraphFontParameter)).trimmed();
    if (FCall.State.Carried.Run.Settings.HtmlNoSecondFont && FParagraphFonts.compare(FFont, Qt::CaseInsensitive) == 0)
        FParagraphFonts.clear();
    const THtmlStyleTags& tags = FCall.State.Carried.HtmlStyleTags;
    const QStringList paragraphFonts = FFlags.contains(u'U') ? FParagraphFonts.split(u'|') : QStringList{FParagraphFonts};
    for (const QString& name : QStringList{FFont} + paragraphFonts) {
        if (name.isEmpty()) continue;
        if (tags.FindHtmlStyleTag(name) < 0) LogLineMessage(QStringLiteral("Font tag <") + name + QStringLiteral("> not found"));
        else if (FFit.Any() || tags.HtmlStyleHasMargins(name)) FPrecise = true;
    }
    FSeparator = parameters.Has(SeparatorParameter) ? FParts.ExpandedElement(SeparatorParameter) : QString();
    if (FSeparator.isEmpty()) FSeparator = LineBreak;
    if (parameters.Has(WidthFactorParameter)) FWidthFactor = Factor(FParts.Element(WidthFactorParameter));
    if (parameters.Has(HeightFactorParameter)) FHeightFactor = Factor(FParts.Element(HeightFactorParameter));
}

void THtmlTextLine::ShowHints() const {
    IHintPanel* hints = FCall.Roles ? FCall.Roles->Hints : nullptr;
    if (FEngine == HTML_ENGINE_OLD_INTERNAL)
        ShowHintWhenPending(hints, IsRunningOnWine() ? OldEngineUnderWineHint : OldEngineOnWindowsHint);
    if (FEngine == HTML_ENGINE_BROWSER && FFlags.contains(u'T')) ShowHintWhenPending(hints, TransparentBrowserHint);
    if (THtmlLineParts::Oversampling(FFlags) != 0) ShowHintWhenPending(hints, OversamplingHint);
    if (FEngine == HTML_ENGINE_CHROME && !QFileInfo(FCall.State.Carried.Run.Settings.ChromeExe).isFile())
        ShowHintWhenPending(hints, MissingChromeHint);
}

// A near-vertical text is measured across the box's height, in a probe one pixel wide.
void THtmlTextLine::SetGeometry() {
    const TRectLTRB& rect = FBox.Rect;
    if (IsNearVerticalAngle(FAngle)) {
        FBoxTarget = {double(FBox.Height), double(FBox.Width)};
        FProbe = {rect.Left, rect.Top, rect.Left + 1, rect.Bottom};
        FMeasureWidth = 1;
    } else {
        FBoxTarget = {double(FBox.Width), double(FBox.Height)};
        FProbe = {rect.Left, rect.Top, rect.Right, rect.Top + 1};
        FMeasureWidth = FBox.Width;
    }
    FInitialMeasureWidth = FMeasureWidth;
    FInitialProbeRight = FProbe.Right;
}

QString THtmlTextLine::AssembleText(QString text) const {
    if (FFlags.contains(u'P')) text = BalanceTextLines(text, FBox.Width > FBox.Height, true);
    text = ApplyHtmlKeys(FCall.State, text, FCall.Card);
    if (!FParagraphFonts.isEmpty()) {
        if (text.endsWith(LineBreak, Qt::CaseInsensitive)) text.chop(LineBreak.size());
        if (FFlags.contains(u'U')) {
            text = WrapSecondaryFont(text, FParagraphFonts, FSeparator);
        } else {
            const QString tag = FParagraphFonts + SecondarySuffix;
            text.replace(FSeparator, QStringLiteral("</") + tag + QStringLiteral("><") + tag + u'>', Qt::CaseInsensitive);
            text = u'<' + tag + u'>' + text + QStringLiteral("</") + tag + u'>';
        }
    }
    if (!FFont.isEmpty()) text = u'<' + FFont + u'>' + text + QStringLiteral("</") + FFont + u'>';
    return text;
}

void THtmlTextLine::PrepareBackground() {
    const TTempBackground background = FParts.CopyBackground(FBox, FAngle);
    FBackgroundFile = background.FileName;
    if (FBackgroundFile.isEmpty()) return;
    FBackgroundCorner = background.Corners[0];
    if (!FFlags.contains(u'Y')) FCall.Result.AddTempFile(FBackgroundFile);
}

// The rounds only lay the page out and measure it; the page of the last one is drawn afterwards,
// so a larger text of an earlier round never shows under the fitted one.
void THtmlTextLine::RunFit() {
    const TDeckHtmlFit& settings = FCall.State.Carried.HtmlFit;
    const double step = settings.HtmlFontStep;
    // A step that changes nothing would never fit.
    bool fitting = FFit.Any() && step > 0;
    const bool noWrap = !FFont.isEmpty() && FCall.State.Carried.HtmlStyleTags.HtmlStyleIsNoWrap(FFont);
    // What the fit may exceed the box by before the text counts as overflowing.
    const TRunSettings& run = FCall.State.Carried.Run.Settings;
    const THtmlMeasure target{FBoxTarget.Width * run.HtmlFitFactor1, FBoxTarget.Height * run.HtmlFitFactor2};
    THtmlTextFit fit(FFit, step, settings.HtmlFontMultiStep, settings.HtmlMinLineWidth, target);
    if (FFit.Keep) fit.StartFrom(HtmlLineValue(FCall.State, FCall.LineIndex).value_or(0), 1);
    const bool storing = fitting && FCall.State.Carried.Run.Settings.StoreAdjust;
    QString key;
    if (storing && fit.Reduction() == 0) {
        key = FormatRectKey(FBox.Rect) + FText;
        if (const std::optional<TPrecomputedEntry> stored = StoredMeasures(FDeck, FCall.Result, key))
            fit.StartFrom(stored->First, RoundHalfEvenInt(stored->Second));
    }
    const IRunModule* module = FCall.State.Carried.Run.Module;
    QString previousPage;
    double previousReduction = 0;
    int previousProbeRight = FProbe.Right;
    do {
        if (noWrap) fit.SetTarget(FBoxTarget);
        FPage = PreparePage(fitting ? fit.Reduction() : 0);
        if (!FPage.Refused.isEmpty()) return;
        if (fitting && !FPage.Composed) {
            LogLineMessage(QStringLiteral("To adjust font size, you must use a font tag defined by a HTMLFONT line"));
            fitting = false;
        }
        const THtmlMeasure precise = MeasurePrecisely(FPage.Measuring, fitting);
        if (!fitting) break;
        // A page no reduction changes (its fonts keep their size) would overflow for ever.
        if (fit.Shrinking() && FPage.Page == previousPage && fit.Reduction() != previousReduction) break;
        THtmlFitRound round;
        round.LayoutChanged = FPage.Page != previousPage || FProbe.Right != previousProbeRight;
        previousPage = FPage.Page;
        previousReduction = fit.Reduction();
        previousProbeRight = FProbe.Right;
        const bool hasPrecise = precise.Width != 0 || precise.Height != 0;
        if (!hasPrecise && FFit.Even) {
            // G narrows the width the text is measured in, not the box it is drawn in: without a
            // precise size the page is measured in that width all the same, or it would never
            // narrow. The box's own layout would tell the fit nothing more (Chrome: one run less).
            round.Measure = MeasureInProbe(FPage.Page);
            round.Drawn = round.Measure;
        } else {
            // Shrinking judges the precise size alone; the drawn size counts only without one, or
            // to see whether growing changed anything.
            if (!hasPrecise || !fit.Shrinking()) round.Drawn = MeasureDrawn(FPage.Page, precise);
            round.Measure = hasPrecise ? precise : round.Drawn;
        }
        round.BelowZero = FPage.BelowZero;
        if (FFit.Even) round.WidthLimit = EvenWidthLimit();
        const QString message = fit.Decide(round, noWrap);
        if (!message.isEmpty()) LogLineMessage(message);
        if (module != nullptr && !module->Running()) fit.Stop();
        if (FFit.Even) ApplyWidthPercent(fit);
    } while (!fit.Done());
    if (!fitting) return;
    if (!key.isEmpty())
        FCall.Result.Precomputed.push_back({key, fit.StoredReduction(), static_cast<double>(fit.MultiStep())});
    if (FFit.Keep) FCall.State.Carried.HtmlLineValues[FCall.LineIndex] = fit.Reduction() - step;
}

// The page is prepared twice, first without the boxes: the first pass leaves the base font size
// on the deck that the second one reads. A page either pass refuses is not prepared further.
THtmlRoundPage THtmlTextLine::PreparePage(double reduction) const {
    THtmlRoundPage round;
    (void)ComposePass(reduction, false, round);
    if (!round.Refused.isEmpty()) return round;
    round = THtmlRoundPage{};
    const QString page = WithBody(AdaptCssToEngine(ComposePass(reduction, true, round), FEngine, FFlags.contains(u'D')));
    round.Page = page;
    if (!FPrecise || !round.Refused.isEmpty()) return round;
    const THtmlStyleTags& tags = FCall.State.Carried.HtmlStyleTags;
    round.Measuring = tags.SwapHtmlWrappers(tags.SwapHtmlWrappers(page, QStringLiteral("1")), QStringLiteral("2"));
    return round;
}

QString THtmlTextLine::ComposePass(double reduction, bool boxesOn, THtmlRoundPage& round) const {
    double ratio = 0;
    bool belowZero = false;
    QString html = ComposeHtmlText(FDeck, FCall.State, FText, FFont, boxesOn, FMeasureWidth, reduction, ratio, belowZero);
    round.Composed = html != FText;
    html = ComposeHtmlTableCells(FCall.State, html, ratio, reduction);
    bool fontTagUsed = false;
    const double imageScale = FFlags.contains(u'M') && ratio != 0 ? ratio : 1;
    TResult<QString> withImages = ApplyHtmlImages(FCall.State, html, FFlags.contains(u'O'), imageScale, fontTagUsed);
    if (!withImages) {
        round.Refused = withImages.Reason();
        return {};
    }
    html = std::move(withImages).Value();
    if (fontTagUsed) html = ComposeHtmlText(FDeck, FCall.State, html, FFont, boxesOn, FMeasureWidth, reduction, ratio, belowZero);
    round.BelowZero = belowZero;
    const TCanvasFont& font = FCall.State.Work.Font(FCall.State.TargetBitmap);
    return BuildHtmlParagraphStyle(FDeck, FCall.State, font) + BuildHtmlTableStyles(FCall.State, reduction) + html;
}

QString THtmlTextLine::WithBody(const QString& page) const {
    const QString bodyStyle = BodyStyle(FEngine);
    if (!FBackgroundFile.isEmpty()) {
        auto [width, height] = FParts.BackgroundSize(FEngine, FBox, FAngle, FWidthFactor, FHeightFactor);
        if (FEngine == HTML_ENGINE_NEW_INTERNAL) width += 1, height += 1;
        return QStringLiteral("<body style=") + Quote + QStringLiteral("background-image: url(") +
               QString(FBackgroundFile).replace(u'\\', u'/') + QStringLiteral("); background-size: ") +
               FloatToPointText(width) + QStringLiteral("px ") + FloatToPointText(height) +
               QStringLiteral("px; background-repeat: no-repeat; ") + bodyStyle + Quote + u'>' + page +
               QStringLiteral("</body>");
    }
    if (FEngine == HTML_ENGINE_OLD_INTERNAL) return page;
    const QString style = bodyStyle.isEmpty() && FEngine == HTML_ENGINE_BROWSER
                              ? QString()
                              : QStringLiteral("style=") + Quote + bodyStyle + Quote + u' ';
    return QStringLiteral("<body ") + style + QStringLiteral("bgcolor=") + Quote + FColor.PageText + Quote +
           QStringLiteral(";>") + page + QStringLiteral("</body>");
}

// L: the measuring copy laid out in the probe by the line's engine, with the margins of the
// wrappers it holds. Outside a fit the rich-text engine measures nothing and Chrome's limits come
// from the browser's layout, as they always did, which spares a run of Chrome on every card.
THtmlMeasure THtmlTextLine::MeasurePrecisely(const QString& measuring, bool fitting) {
    if (!FPrecise || (FEngine == HTML_ENGINE_OLD_INTERNAL && !fitting)) return {};
    FMeasured.Size = MeasureInProbe(measuring, fitting);
    return FMeasured.Size;
}

// The page laid out in the probe by the line's engine; Chrome lays it out itself only for a fit.
THtmlMeasure THtmlTextLine::MeasureInProbe(const QString& page, bool fitting) {
    THtmlPageRendering measurer = FRendering;
    measurer.Request.Rect = FProbe;
    measurer.Request.RenderWidth = FProbe.Right - FProbe.Left;
    measurer.Request.RenderHeight = FProbe.Bottom - FProbe.Top;
    if (measurer.Engine == HTML_ENGINE_CHROME && fitting) return MeasureWithChrome(measurer, page);
    if (measurer.Engine == HTML_ENGINE_CHROME) measurer.Engine = HTML_ENGINE_BROWSER;
    return Render(measurer, page, false);
}

// The size the drawing call would give. Chrome measures the page's height whatever the height of
// its window, so the precise size of the round, when it took one, stands for the drawn one: the
// measuring copy differs from the page only in where its wrappers put the text.
THtmlMeasure THtmlTextLine::MeasureDrawn(const QString& page, const THtmlMeasure& precise) {
    if (FEngine != HTML_ENGINE_CHROME) return Render(FRendering, page, false);
    if (precise.Width != 0 || precise.Height != 0) return precise;
    return MeasureWithChrome(FRendering, page);
}

// Chrome lays the page out from a file: each round's page goes to a temporary one with the script
// that reports its size.
THtmlMeasure THtmlTextLine::MeasureWithChrome(THtmlPageRendering rendering, const QString& page) {
    rendering.PageFile = FParts.WritePageFile(WithChromeMeasuring(page), false, true);
    if (rendering.PageFile.isEmpty()) return {};
    return Render(rendering, page, false);
}

// The page laid out by the rendering's engine, and drawn when asked, its bounds checked once for
// all the rounds.
THtmlMeasure THtmlTextLine::Render(THtmlPageRendering rendering, const QString& page, bool draw, TComposeResult* drawn) {
    if (!FPageBounds) FPageBounds = HtmlPageOverBounds(page);
    rendering.CheckedBounds = FPageBounds;
    return RenderHtmlPage(rendering, page, draw, drawn);
}

// G: the width the probe lays the text out in (its height for a turned text, whose layout is
// turned with it), and one CSS pixel more: the engines lay out in whole CSS pixels, which at 300
// DPI are some three card pixels wide, so a text that keeps to its width may measure that much
// wider, and more where the width factor widens the pixels.
double THtmlTextLine::EvenWidthLimit() const {
    const int laidOut = IsNearVerticalAngle(FAngle) ? FProbe.Bottom - FProbe.Top : FProbe.Right - FProbe.Left;
    return laidOut + HtmlCssPixel * std::max(FWidthFactor, 100.0) / 100;
}

// G: the composition and the probe narrowed to the width percent, and the box with them once the
// fit says so.
void THtmlTextLine::ApplyWidthPercent(const THtmlTextFit& fit) {
    const double percent = fit.WidthPercent() / 100.0;
    FMeasureWidth = RoundHalfEvenInt(FInitialMeasureWidth * percent);
    // The share is of the probe's width, not of its right edge's place on the card, so that the
    // box the text is drawn in keeps the width the text was measured in wherever the box starts.
    FProbe.Right = FProbe.Left + RoundHalfEvenInt((FInitialProbeRight - FProbe.Left) * percent);
    if (!fit.BoxFollowsPercent()) return;
    FBox.Width = static_cast<int>(FMeasureWidth);
    FBox.Rect.Right = FProbe.Right;
    FRendering.Request.Rect = FBox.Rect;
    FRendering.Request.RenderWidth = FBox.Width;
}

// Y keeps the page (and its measuring copy) under the line's file names; Chrome reads its page
// from a file, which goes with the card's temporary files unless Y keeps it.
void THtmlTextLine::DrawFinal() {
    const bool keep = FFlags.contains(u'Y');
    if (keep && FPrecise && FEngine != HTML_ENGINE_OLD_INTERNAL) (void)FParts.WritePageFile(FPage.Measuring, true, false);
    if (FEngine == HTML_ENGINE_CHROME || (keep && FEngine != HTML_ENGINE_OLD_INTERNAL)) {
        const bool withoutPaper = FEngine == HTML_ENGINE_CHROME && DrawnOnLayer(FRendering.Request);
        const QString page = withoutPaper ? WithTransparentPaper(FPage.Page) : FPage.Page;
        FRendering.PageFile = FParts.WritePageFile(page, false, !keep);
        if (keep && FEngine == HTML_ENGINE_CHROME && !FRendering.PageFile.isEmpty())
            FRendering.Chrome.CommandFile = QFileInfo(FRendering.PageFile).path() + u'/' +
                                            QFileInfo(FRendering.PageFile).completeBaseName() + QStringLiteral(".bat");
        if (FEngine == HTML_ENGINE_CHROME && FRendering.PageFile.isEmpty()) return;
    }
    TComposeResult drawn;
    (void)Render(FRendering, FPage.Page, true, &drawn);
    if (!drawn) FParts.LogFailure(drawn);
}

// The box, or with a precise size the part of it the text takes, placed as its wrappers align it.
void THtmlTextLine::SetTextLimits() const {
    const TRectLTRB& box = FBox.Rect;
    const int width = RoundHalfEvenInt(FMeasured.Size.Width);
    const int height = RoundHalfEvenInt(FMeasured.Size.Height);
    if (!FPrecise || FEngine == HTML_ENGINE_OLD_INTERNAL || (width == 0 && height == 0)) {
        FCall.State.Carried.Remembered.LastTextRect = box;
        return;
    }
    const THtmlStyleTags& tags = FCall.State.Carried.HtmlStyleTags;
    const int top = tags.HtmlWrapperMarginTop(FPage.Page);
    const int bottom = tags.HtmlWrapperMarginBottom(FPage.Page);
    TRectLTRB limits;
    if (tags.HtmlWrapperInText(FPage.Page, QStringLiteral("1"))) {
        limits = {box.Left + RoundHalfEvenInt((box.Right - box.Left - width) / 2.0),
                  box.Top + RoundHalfEvenInt((box.Bottom - box.Top - height) / 2.0) - top,
                  box.Left + RoundHalfEvenInt((box.Right - box.Left + width) / 2.0),
                  box.Top + RoundHalfEvenInt((box.Bottom - box.Top + height) / 2.0) + bottom};
    } else if (tags.HtmlWrapperInText(FPage.Page, QStringLiteral("2"))) {
        limits = {box.Right - width, box.Bottom - height - top - bottom, box.Right, box.Bottom};
    } else {
        limits = {box.Left, box.Top, box.Left + width, box.Top + height + top + bottom};
    }
    if (box.Left >= 0 && limits.Left < 0) {
        limits.Right -= limits.Left;
        limits.Left = 0;
    }
    FCall.State.Carried.Remembered.LastTextRect = limits;
}

// One HTMLFILE line on one card: the file drawn once, as it is.
class THtmlFileLine {
public:
    explicit THtmlFileLine(const TExecutorCall& call) : FParts(call, QStringLiteral("HTMLFILE")), FCall(call) {}

    bool Run();

private:
    QString ReadFile() const;
    TResult<QString> PageOf(const QString& text, int engine, const THtmlBox& box, const THtmlPageColor& color,
                            double angle, const QString& background, bool keysInsideTags) const;

    THtmlLineParts FParts;
    const TExecutorCall& FCall;
};

bool THtmlFileLine::Run() {
    if (!FParts.Parameters().Applies()) return false;
    if (FCall.Target == nullptr) return true;
    const TDeck& deck = FParts.Deck();
    FCall.State.Carried.Layer.LayerDrawn = true;
    const QString path = ReadFile();
    const THtmlBox box = FParts.ReadBox(XParameter);
    if (path.isEmpty()) {
        RecordObjectRect(deck.Geometry(), FCall.State, box.Rect.Left, box.Rect.Top, box.Rect.Right, box.Rect.Bottom);
        return true;
    }
    const QString flags = FParts.ReadFlags(FlagsParameter);
    int engine = FParts.ReadEngine(flags, false);
    // The browser control is there only on Windows itself.
    if (engine == HTML_ENGINE_BROWSER && IsRunningOnWine()) engine = HTML_ENGINE_NEW_INTERNAL;
    const THtmlPageColor color = FParts.ReadPageColor(ColorParameter);
    const double angle = FParts.ReadAngle(AngleParameter);
    const TFileBytes bytes = ReadFileBounded(path, ScriptLimits::MaxRichTextFileSize);
    if (bytes.Check != TFileCheck::Readable) {
        const QString refused = QStringLiteral("HTML text file <%1> refused: %2")
                                    .arg(path, RefusedFileReason(bytes.Check, ScriptLimits::MaxRichTextFileSize));
        if (bytes.Check == TFileCheck::TooLarge) FParts.RefuseLine(refused);
        else FParts.LogLineMessage(refused);
        return true;
    }
    QString text = HtmlFileText(bytes.Bytes);
    if (const QString refused = HtmlPageOverBounds(text); !refused.isEmpty()) {
        FParts.RefuseLine(refused);
        RecordObjectRect(deck.Geometry(), FCall.State, box.Rect.Left, box.Rect.Top, box.Rect.Right, box.Rect.Bottom);
        return true;
    }
    if (flags.contains(u'R')) text = MakeVerticalText(text, true);
    QString background;
    std::optional<TColor> backgroundCorner;
    if (flags.contains(u'B')) {
        const TTempBackground copied = FParts.CopyBackground(box, angle);
        background = copied.FileName;
        if (!background.isEmpty()) {
            FCall.Result.AddTempFile(background);
            backgroundCorner = copied.Corners[0];
        }
    }
    THtmlPageRendering rendering = FParts.BaseRendering(engine, box, color, angle, flags, FParts.ReadDrawParams(AlphaParameter));
    rendering.Browser.BackgroundCorner = backgroundCorner;
    // The paper is white for these two; the page's own colour is its body's.
    if (engine != HTML_ENGINE_OLD_INTERNAL) {
        rendering.Request.Background = 0xFFFFFF;
        rendering.Request.Drawing.KeyColors.front() = 0xFFFFFF;
    }
    const TResult<QString> page = PageOf(text, engine, box, color, angle, background, flags.contains(u'O'));
    if (page) {
        TComposeResult drawn;
        (void)RenderHtmlPage(rendering, page.Value(), true, &drawn);
        if (!drawn) FParts.LogFailure(drawn);
    } else {
        FParts.LogFailure(page);
    }
    FCall.State.Carried.Remembered.LastTextRect = text.isEmpty() ? TRectLTRB{box.Rect.Left, box.Rect.Top, box.Rect.Left, box.Rect.Top} : box.Rect;
    FParts.Finish(box, color);
    return true;
}

QString THtmlFileLine::ReadFile() const {
    const TDeck& deck = FParts.Deck();
    QString name = FParts.Element(SourceParameter);
    if (name.contains(u'{')) name = ExpandCardBraces(FCall.State, name);
    name = CleanFilePath(name);
    const QString path = FindScriptFile(deck, FCall.State, name);
    if (path.isEmpty()) FParts.LogLineMessage(QStringLiteral("Missing HTML text file <") + name + u'>');
    return path;
}

// The file composed with the deck's style tags, images and table styles, on its background;
// refused when its image keys would take it past a bound.
TResult<QString> THtmlFileLine::PageOf(const QString& text, int engine, const THtmlBox& box, const THtmlPageColor& color,
                                       double angle, const QString& background, bool keysInsideTags) const {
    const TDeck& deck = FParts.Deck();
    double ratio = 0;
    bool belowZero = false;
    QString page = ComposeHtmlText(deck, FCall.State, text, QString(), false, box.Width, 1, ratio, belowZero);
    page = ComposeHtmlTableCells(FCall.State, page, ratio, 1);
    bool fontTagUsed = false;
    TResult<QString> withImages = ApplyHtmlImages(FCall.State, page, keysInsideTags, 1, fontTagUsed);
    if (!withImages) return withImages;
    page = std::move(withImages).Value();
    const TCanvasFont& font = FCall.State.Work.Font(FCall.State.TargetBitmap);
    page = BuildHtmlParagraphStyle(deck, FCall.State, font) + BuildHtmlTableStyles(FCall.State, 1) + page;
    if (!background.isEmpty()) {
        const auto [width, height] = FParts.BackgroundSize(engine, box, angle, 100, 100);
        return QStringLiteral("<body style=") + Quote + QStringLiteral("background-image: url('") + background +
               QStringLiteral("'); background-size: ") + FloatToPointText(width) + QStringLiteral("px ") +
               FloatToPointText(height) + QStringLiteral("px; background-repeat:no-repeat; ") + Quote + u'>' + page +
               QStringLiteral("</body>");
    }
    if (engine == HTML_ENGINE_OLD_INTERNAL) return page;
    return QStringLiteral("<body bgcolor=") + Quote + color.PageText + Quote + QStringLiteral(";>") + page +
           QStringLiteral("</body>");
}

}  // namespace

bool ExecHtmlText(const TExecutorCall& call) { return THtmlTextLine(call).Run(); }

bool ExecHtmlFile(const TExecutorCall& call) { return THtmlFileLine(call).Run(); }

bool ExecHtmlFontStep(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    TDeckHtmlFit& html = call.State.Carried.HtmlFit;
    html.HtmlFontStep = parameters.Number(1);
    if (parameters.Has(2)) html.HtmlMinLineWidth = RoundHalfEvenInt(parameters.Number(2));
    if (parameters.Has(3)) html.HtmlFontMultiStep = RoundHalfEvenInt(parameters.Number(3));
    return true;
}

void RegisterHtmlTextExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"HTMLTEXT", ExecHtmlText);
    executors.Register(u"HTMLFILE", ExecHtmlFile);
    executors.Register(u"HTMLFONTSTEP", ExecHtmlFontStep);
}

}  // namespace tavomir
