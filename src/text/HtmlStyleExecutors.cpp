// HTMLFONT, HTMLBORDER and HTMLMARGINS.
#include "text/HtmlStyleExecutors.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "deck/GameIconFont.h"
#include "deck/ImageAddresses.h"
#include "deck/TDeck.h"
#include "deck/host/PendingHints.h"
#include "deck/host/TLog.h"
#include "platform/ScreenResolution.h"
#include "render/TExecutorParameters.h"
#include "text/HtmlComposition.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/CssTexts.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

constexpr int VerticalAlignmentHint = 15;

// Card pixels at 300 DPI against the screen's pixels that the HTML engines lay their pages out in.
constexpr double ScreenScale = 300 / ScreenPixelsPerInch;
// HTMLFONT's offsets are a trifle smaller than the boxes' ones.
constexpr double FontScreenScale = ScreenScale * 1.002;

const QString Quote = QStringLiteral("\"");
// Stands in for a missing colour in both HTMLFONT and HTMLBORDER.
const QString DefaultColor = QStringLiteral("#000000");
// AdaptCssToEngine searches the page for this spelling, and for that of the hyphens below, to put
// in the engine's own property name. A different spelling here would slip past that replacement.
const QString TransformProperty = QStringLiteral("-ms-transform");
const QString HyphensProperty = QStringLiteral("-ms-hyphens");

QString Number(double value) { return FloatToPointText(value); }

// The "@" alone decides: a colour that contains one goes to CssGradientBackground, any other is
// written into the CSS as a single colour.
bool IsGradient(const QString& color) { return color.contains(u'@'); }

// One line of a style directive: its parameters with their braces expanded, and the card's
// element of each over the whole deck (the directives have no range).
class THtmlStyleLine {
public:
    explicit THtmlStyleLine(const TExecutorCall& call)
        : FCall(call), FDeck(call.Deck), FRange(FormatRangeSpan(1, call.Deck.Cards().CardCount)),
          FByCardNumber(call.Deck.IsBaseRangeOn(call.LineIndex)) {
        // Braces are expanded once, here, for each parameter. Raw therefore returns text without
        // pending braces but with its "|" lists whole, and ForCard picks the card's item from it.
        TStringListD items;
        items.SetCommaText(call.Parameters);
        for (int index = 0; index < items.Count(); ++index) FItems.append(ExpandDeckBraces(FDeck, items[index]));
    }

    int Count() const { return static_cast<int>(FItems.size()); }
    // Has tells that the line reaches the position, even if nothing is written there; Given asks
    // for text as well. The writers below use both, and swapping them changes what an empty
    // parameter does.
    bool Has(int index) const { return index < Count(); }
    // A position beyond the end reads as empty text, so callers needn't test the count first.
    QString Raw(int index) const { return FItems.value(index); }
    bool Given(int index) const { return !Raw(index).isEmpty(); }
    QString ForCard(int index) const { return ForCardOf(Raw(index)); }
    QString ForCardOf(const QString& text) const { return ExpandSequence(FRange, text, FCall.Card, FByCardNumber); }

    // Lengths in the deck's unit to card pixels (canvas pixels on card 0), fractional.
    double PixelsX(const QString& text) const { return FDeck.SizeToPixelXF(Canvas(), FDeck.ParseCoordX(text)); }
    double PixelsY(const QString& text) const { return FDeck.SizeToPixelYF(Canvas(), FDeck.ParseCoordY(text)); }
    bool Canvas() const { return FCall.Card == 0; }
    const TExecutorCall& Call() const { return FCall; }
    // The line is const to its writers, but the deck is not: they store their results in its style
    // tags.
    TDeck& Deck() const { return FDeck; }

    // The tag named by the first parameter, or -1 after the warning that HTMLFONT has not made it.
    int KnownTag() const {
        const QString name = Raw(0);
        // HTMLBORDER and HTMLMARGINS add to a tag that must exist already, so the HTMLFONT line of
        // that name has to run before them.
        const int index = FDeck.HtmlStyleTags().FindHtmlStyleTag(name);
        if (index < 0) FCall.Log.AddMessage(QStringLiteral("Warning - HTMLFONT tag not found <") + name + u'>');
        return index;
    }

private:
    // Held by reference, as the writers hold this line: all of them live within one executor call.
    const TExecutorCall& FCall;
    TDeck& FDeck;
    QStringList FItems;
    QString FRange;
    bool FByCardNumber = false;
};

// HTMLFONT

struct THtmlFontFlags {
    QString Letters;
    bool Has(char16_t letter) const { return Letters.contains(QChar(letter)); }
    // D keeps a size's decimals, L truncates it, anything else rounds it.
    double Size(double size) const {
        // D is asked first and so outranks L. A size of 12.7 stays 12.7 with D, becomes 12 with L
        // and 13 with neither.
        if (Has(u'D')) return size;
        if (Has(u'L')) return std::trunc(size);
        return RoundHalfEven(size);
    }
};

// Builds one tag by appending CSS declarations to FStyle. Use one object per tag: Write starts the
// style anew, but FTag keeps what an earlier call put into it.
class THtmlFontWriter {
public:
    THtmlFontWriter(const THtmlStyleLine& line, const THtmlFontFlags& flags)
        : FLine(line), FDeck(line.Deck()), FFlags(flags), FOldShadows(line.Deck().Run().Settings.HtmlShadowOld) {}

    HtmlStyleTag Write() {
        FTag.Name = FLine.Raw(0);
        FStyle = QStringLiteral("style=\"");
        // The order matters. WriteSize leaves an open "font:12px " that WriteFamily must complete
        // at once. The font shorthand also resets properties such as font-variant, so it has to
        // stand before WriteFontStyle, or small capitals would be lost.
        WriteSize();
        WriteFamily();
        WriteColor();
        WriteFontStyle();
        WriteAlignment();
        WriteWrapping();
        // ReadShadows needs parameters 6 and 7 together, so a line has to reach the second of
        // them. The steps in this block read positions from 6 on; a shorter line skips them
        // altogether.
        if (FLine.Count() > 7) {
            WriteShadows();
            WriteIndent();
            WriteHighlight();
            WriteSpacing();
            WriteAngle();
            WriteExtraCss();
        }
        // Closes the quote that Write opened after "style=". The values in between stand inside
        // that attribute, so a bare double quote in one of them would end it early.
        FTag.Style = FStyle + Quote;
        WriteFlags();
        return FTag;
    }

private:
    bool Has(char16_t letter) const { return FFlags.Has(letter); }
    // HtmlStyleTag keeps its switches as the texts "1" and "0".
    static QString Flag(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }
    // Screen pixels of a card-pixel offset, unless the setting keeps the older card pixels.
    double OnScreen(double pixels) const { return FOldShadows ? pixels : pixels / FontScreenScale; }

    void WriteSize() {
        // The size is read raw, so it isn't chosen by card as the colour is.
        const double size = FFlags.Size(FDeck.ParseFontSize(FLine.Raw(2)) * FDeck.TextExpressions().HtmlFontFactor / 2.26);
        // A reference into the card's state: the smallest HTML size is kept there across tags and
        // is only ever lowered here. Sizes with D don't take part, and without D the size is
        // already whole, so the cast to int drops nothing.
        int& smallest = FDeck.CardState().Font.MinHtmlFontSize;
        if (!Has(u'D') && size < smallest) smallest = static_cast<int>(size);
        FTag.SizePx = Number(size);
        // K marks the size that the auto-fit of the HTML text replaces by the last size it used.
        if (Has(u'K')) FStyle += QStringLiteral("font:«««") + Number(size) + QStringLiteral("»»»px ");
        else FStyle += QStringLiteral("font:") + Number(size) + QStringLiteral("px ");
    }

    // The game-icon alias becomes the family name the installed font has, then FONTCHANGE applies.
    void WriteFamily() {
        const QString written = FLine.Raw(1);
        QString family = FDeck.ResolveFontName(written);
        if (written.compare(GameIconFontAlias, Qt::CaseInsensitive) == 0 && family != written)
            family = FDeck.ResolveFontName(family);
        FStyle += QuoteForHtmlAttribute(family) + QStringLiteral("; ");
    }

    void WriteColor() {
        // The card's item can be empty although the parameter isn't; such a card gets the default
        // colour as well.
        const QString color = FLine.Given(4) ? FLine.ForCard(4) : QString();
        // For a gradient the letters are made transparent and the background is clipped to their
        // shapes, so that it shows through them. AdaptCssToEngine replaces exactly this pair of
        // declarations for Chrome, so the wording and the blanks must stay the same in both
        // places.
        if (color.isEmpty()) FStyle += QStringLiteral("color: ") + DefaultColor + QStringLiteral("; ");
        else if (IsGradient(color))
            FStyle += CssGradientBackground(color, false, 100) + QStringLiteral("background-clip: text; color: transparent; ");
        else FStyle += QStringLiteral("color: ") + color + QStringLiteral("; ");
    }

    void WriteFontStyle() {
        FStyle += CssFontFaceDeclarations(Has(u'B'), Has(u'I'), Has(u'U'), Has(u'S'));
        if (Has(u'A')) FStyle += QStringLiteral("font-variant: small-caps; ");
        if (Has(u'X')) FStyle += QStringLiteral("overflow: auto; ");
    }

    void WriteAlignment() {
        // A tag without alignment stays inline. Text in parameter 5 makes it a div, even when the
        // word is none of the four below, because text-align acts on the lines of a block.
        FTag.Element = QStringLiteral("span");
        if (FLine.Count() < 6 || !FLine.Given(5)) return;
        FTag.Element = QStringLiteral("div");
        const QString alignment = FLine.Raw(5).toUpper();
        static constexpr std::pair<const char16_t*, const char16_t*> Alignments[] = {
            {u"LEFT", u"left"}, {u"CENTER", u"center"}, {u"RIGHT", u"right"}, {u"JUSTIFY", u"justify"}};
        // The height declaration is removed again by its exact text, "height:100vh; ", in
        // AdaptCssToEngine and before the layout library measures a page. Changing its spelling or
        // its trailing blank would leave it in.
        for (const auto& [word, css] : Alignments)
            if (alignment == QStringView(word))
                FStyle += QStringLiteral("text-align:") + QString::fromUtf16(css) + QStringLiteral("; height:100vh; ");
        // Reached only when an alignment was given, because of the return above. G outranks E, and
        // E outranks J.
        if (Has(u'G')) FStyle += QStringLiteral("text-align-last: right; ");
        else if (Has(u'E')) FStyle += QStringLiteral("text-align-last: center; ");
        else if (Has(u'J')) FStyle += QStringLiteral("text-align-last: justify; ");
    }

    void WriteWrapping() {
        if (Has(u'C')) FStyle += QStringLiteral("word-break: break-all; ");
        if (Has(u'H')) FStyle += HyphensProperty + QStringLiteral(": auto; ");
        // With both H and Y this declaration comes second, and CSS lets the later one win.
        if (Has(u'Y')) FStyle += HyphensProperty + QStringLiteral(": manual; ");
        if (Has(u'Z')) FStyle += QStringLiteral("white-space: nowrap; ");
        // These three exclude each other: W goes before V, V before F.
        if (Has(u'W')) FStyle += QStringLiteral("text-transform: uppercase; ");
        else if (Has(u'V')) FStyle += QStringLiteral("text-transform: lowercase; ");
        else if (Has(u'F')) FStyle += QStringLiteral("text-transform: capitalize; ");
    }

    struct TShadow {
        // Offsets and blur are kept as ParseCoordX and ParseCoordY return them; ShadowText turns
        // them into pixels.
        double X = 0;
        double Y = 0;
        double Blur = 0;
        QString Color;
    };

    // With M every shadow value is a "|" list and the shadows pair their items, the shorter lists
    // starting over; otherwise one shadow of the card's elements.
    std::vector<TShadow> ReadShadows() const {
        // One shadow is returned even if its values are all zero, so the result is never empty and
        // WriteShadows may look at its first element.
        if (!Has(u'M')) {
            TShadow shadow;
            shadow.X = FDeck.ParseCoordX(FLine.ForCard(6));
            shadow.Y = FDeck.ParseCoordY(FLine.ForCard(7));
            if (FLine.Count() >= 9) shadow.Blur = FDeck.ParseCoordX(FLine.ForCard(8));
            if (FLine.Count() >= 10) shadow.Color = FLine.ForCard(9);
            return {shadow};
        }
        const TStringListD xs = SplitSequence(FLine.Raw(6));
        const TStringListD ys = SplitSequence(FLine.Raw(7));
        const TStringListD blurs = FLine.Given(8) ? SplitSequence(FLine.Raw(8)) : TStringListD();
        const TStringListD colors = FLine.Given(9) ? SplitSequence(FLine.Raw(9)) : TStringListD();
        // An index past the end starts the list over: in a list of two, index 2 is item 0 again.
        // An empty list gives empty text.
        const auto item = [](const TStringListD& list, int index) {
            return list.Count() == 0 ? QString() : list[index % list.Count()];
        };
        // The longest list sets the number of shadows, and it is at least 1 even when the lists
        // are empty. Offsets "1|2|3" with colours "red|blue" give three shadows, the third of them
        // red.
        const int count = std::max({xs.Count(), ys.Count(), std::max(blurs.Count(), 1), colors.Count()});
        std::vector<TShadow> shadows;
        for (int index = 0; index < count; ++index)
            shadows.push_back({FDeck.ParseCoordX(item(xs, index)), FDeck.ParseCoordY(item(ys, index)),
                               blurs.Count() == 0 ? 0 : FDeck.ParseCoordX(item(blurs, index)), item(colors, index)});
        return shadows;
    }

    QString ShadowText(const TShadow& shadow) const {
        const bool canvas = FLine.Canvas();
        // CSS reads the lengths by position: across, down, then blur. The blur is left out at 0,
        // which is what CSS assumes without it.
        QString text = Number(OnScreen(FDeck.SizeToPixelXF(canvas, shadow.X))) + QStringLiteral("px ") +
                       Number(OnScreen(FDeck.SizeToPixelYF(canvas, shadow.Y))) + QStringLiteral("px ");
        if (shadow.Blur != 0) text += Number(OnScreen(FDeck.SizeToPixelXF(canvas, shadow.Blur))) + QStringLiteral("px ");
        return text + shadow.Color;
    }

    // Empty without an outline colour; a width of 0 draws a one-pixel outline.
    QString OutlineText() const {
        // The colour switches the outline on; a width without a colour draws nothing.
        const QString color = FLine.Count() >= 11 ? FLine.ForCard(10) : QString();
        if (color.isEmpty()) return {};
        const double width = FLine.Count() >= 12 ? FDeck.ParseCoordX(FLine.ForCard(11)) : 0;
        double x = 1;
        double y = 1;
        // A written width follows the same D and L rule as the font size, so 0.4 screen pixels
        // round to 0 unless D keeps the fraction.
        if (width != 0) {
            x = FFlags.Size(OnScreen(FDeck.SizeToPixelXF(FLine.Canvas(), width)));
            y = FFlags.Size(OnScreen(FDeck.SizeToPixelYF(FLine.Canvas(), width)));
        }
        // R asks for the finer ring of sixteen shadows instead of eight.
        return FormatTextShadow(color, Has(u'R'), x, y);
    }

    void WriteShadows() {
        const std::vector<TShadow> shadows = ReadShadows();
        QStringList shadowTexts;
        // The first shadow decides for the list: when its offsets and its blur are 0, none of the
        // shadows is written.
        if (shadows.front().X != 0 || shadows.front().Y != 0 || shadows.front().Blur != 0)
            for (const TShadow& shadow : shadows) shadowTexts.append(ShadowText(shadow));
        const QString outline = OutlineText();
        QStringList parts;
        if (!outline.isEmpty()) parts.append(outline);
        if (!shadowTexts.isEmpty()) {
            // O draws the outline over the shadows.
            if (Has(u'O')) parts.prepend(shadowTexts.join(QStringLiteral(", ")));
            else parts.append(shadowTexts.join(QStringLiteral(", ")));
        }
        if (!parts.isEmpty()) FStyle += QStringLiteral("text-shadow: ") + parts.join(QStringLiteral(", ")) + QStringLiteral("; ");
    }

    // A negative indent hangs: the first line starts left of the others.
    void WriteIndent() {
        if (!FLine.Given(12)) return;
        const double indent = FDeck.ParseCoordX(FLine.ForCard(12)) / FDeck.Geometry().Oversample;
        if (indent == 0) return;
        // The indent becomes a percentage of the card's width: with a size factor of 1, 30 pixels
        // on a card 600 wide are 5%.
        const double share = FDeck.SizeToPixelXF(FLine.Canvas(), std::abs(indent)) *
                             FDeck.TextExpressions().HtmlSizeFactor / FDeck.GetCardPixelWidth() * 100;
        const QString percent = Number(share) + u'%';
        // For a negative indent of 5% the padding moves the whole block in by 5% and the
        // text-indent takes the first line back by as much, so it starts at the block's edge.
        if (indent > 0) FStyle += QStringLiteral("text-indent: ") + percent + QStringLiteral("; ");
        else FStyle += QStringLiteral("padding-left: ") + percent + QStringLiteral("; text-indent: -") + percent + QStringLiteral("; ");
    }

    void WriteHighlight() {
        if (!FLine.Given(13)) return;
        const QString color = FLine.ForCard(13);
        FStyle += IsGradient(color) ? CssGradientBackground(color, false, 100) : FormatBackgroundColor(color);
        // Kept apart from the style too, because HTMLMARGINS reads the tag's highlight back and
        // paints its positioned box with it.
        FTag.Highlight = color;
    }

    void WriteSpacing() {
        // Has, not Given: a line that reaches this position writes a letter-spacing even when the
        // parameter is empty.
        if (!FLine.Has(14)) return;
        const double spacing = FDeck.ParseCoordX(FLine.ForCard(14)) / FDeck.Geometry().Oversample;
        FStyle += QStringLiteral("letter-spacing: ") + Number(FDeck.SizeToPixelXF(FLine.Canvas(), spacing) / FontScreenScale) +
                  QStringLiteral("px; ");
    }

    void WriteAngle() {
        if (!FLine.Has(15)) return;
        // Whole degrees only: 12.6 becomes 13, and 0.4 becomes 0 and writes nothing.
        const int angle = RoundHalfEvenInt(FDeck.EvaluateWithCounters(FLine.ForCard(15)));
        if (angle != 0) FStyle += TransformProperty + QStringLiteral(": rotate(") + QString::number(angle) + QStringLiteral("deg); ");
    }

    void WriteExtraCss() {
        if (!FLine.Has(16)) return;
        // The outer quotes come off before the card's item is chosen; otherwise they would end up
        // in the first and the last item of a "|" list.
        const QString css = FLine.ForCardOf(StripOuterQuotes(FLine.Raw(16)));
        // Last in the style on purpose: it can override the declarations before it, and it may
        // lack a closing semicolon because nothing follows.
        FStyle += css;
        FTag.ExtraCss = css;
    }

    void WriteFlags() {
        static const QStringList TableTags{QStringLiteral("TR"), QStringLiteral("TH"), QStringLiteral("TD")};
        // Decided by the tag's name alone, in any case of letters. The T flag below is separate;
        // HTMLMARGINS asks for that one.
        FTag.TableTag = Flag(TableTags.contains(FTag.Name.toUpper()));
        FTag.NoAdjust = Flag(Has(u'N'));
        FTag.TableCell = Flag(Has(u'T'));
        FTag.KeepDecimals = Flag(Has(u'D'));
        FTag.Proportional = Flag(Has(u'P'));
        if (Has(u'1')) FTag.ListKind = QStringLiteral("U");
        else if (Has(u'2')) FTag.ListKind = QStringLiteral("O");
    }

    const THtmlStyleLine& FLine;
    TDeck& FDeck;
    THtmlFontFlags FFlags;
    bool FOldShadows = false;
    QString FStyle;
    HtmlStyleTag FTag;
};

// HTMLBORDER

// The border's style words: each element of the "|" list, an unknown one leaving its place empty.
QString BorderStyles(const QString& types) {
    static constexpr std::pair<const char16_t*, const char16_t*> Styles[] = {
        {u"RECTANGLE", u"solid"}, {u"DOTTED", u"dotted"}, {u"DASHED", u"dashed"}, {u"DOUBLE", u"double"},
        {u"GROOVE", u"groove"},   {u"RIDGE", u"ridge"},   {u"INSET", u"inset"},   {u"OUTSET", u"outset"},
        {u"NONE", u"none"}};
    // A "|" list here names the sides of the border, not the cards. CSS deals several values out
    // itself: of two, the first is for top and bottom, the second for left and right.
    const TStringListD words = SplitSequence(types.toUpper());
    QStringList styles;
    for (int index = 0; index < words.Count(); ++index) {
        QString style;
        for (const auto& [word, css] : Styles)
            if (words[index] == QStringView(word)) style = QString::fromUtf16(css);
        styles.append(style);
    }
    return styles.join(u' ');
}

// Builds the border's CSS and, along with it, the width that border and gaps take from the text.
// The steps run once per object, since they leave their measures in the fields.
class THtmlBorderWriter {
public:
    explicit THtmlBorderWriter(const THtmlStyleLine& line) : FLine(line), FDeck(line.Deck()) {}

    void Write() {
        FCss = QStringLiteral(" ");
        FCss += QStringLiteral("border-style: ") + BorderStyles(FLine.Raw(1)) + QStringLiteral("; ");
        // As with the styles, the list belongs to the sides, so Raw is split and no card's item is
        // chosen.
        const QString colors = FLine.Given(2) ? SplitSequence(FLine.Raw(2).toUpper()).Items().join(u' ') : DefaultColor;
        FCss += QStringLiteral("border-color: ") + colors + QStringLiteral("; ");
        // The widths and gaps must be written before the extent is computed below, because they
        // fill FThickest, FGapLeft and FGapRight.
        WriteWidths();
        WriteGaps();
        // The radius passes no pointer, so a large corner doesn't count as border thickness.
        if (FLine.Given(8)) FCss += QStringLiteral("border-radius: ") + ScreenLengths(FLine.Raw(8), nullptr) + QStringLiteral("; ");
        WriteBackground();
        WriteHeight(11, QStringLiteral("min-height: "));
        WriteHeight(12, QStringLiteral("max-height: "));
        WriteImage();
        // The thickest border is taken for both sides. Widths of 2 and 6 with gaps of 10 and 20
        // give 2 * 6 + 30 = 42 card pixels, times the size factor.
        const double extent = (2 * FThickest + FGapLeft + FGapRight) * FDeck.TextExpressions().HtmlSizeFactor;
        FDeck.HtmlStyleTags().SetHtmlStyleBorder(FLine.Raw(0), FCss, Number(extent));
    }

private:
    // Each element of a "|" list in screen pixels, joined by blanks; the largest card-pixel value
    // (at least 0) goes to largest when asked for.
    QString ScreenLengths(const QString& text, double* largest) const {
        const TStringListD items = SplitSequence(text);
        QStringList lengths;
        for (int index = 0; index < items.Count(); ++index) {
            // The largest value is compared in card pixels, before the division that makes the CSS
            // length, because the extent is computed in card pixels.
            const double pixels = FLine.PixelsX(items[index]);
            if (largest != nullptr) *largest = std::max(*largest, pixels);
            lengths.append(Number(pixels / ScreenScale) + QStringLiteral("px"));
        }
        return lengths.join(u' ');
    }

    void WriteWidths() {
        // Zero is written out when no width is given: with a border style set, CSS would otherwise
        // draw its medium width.
        const QString widths = FLine.Given(3) ? ScreenLengths(FLine.Raw(3), &FThickest) : QStringLiteral("0px");
        FCss += QStringLiteral("border-width: ") + widths + QStringLiteral("; ");
    }

    // Card pixels of a gap, written in screen pixels; 0 when it is absent.
    double WriteGap(int index, bool vertical, const QString& property) {
        if (!FLine.Given(index)) return 0;
        const QString value = FLine.ForCard(index);
        const double pixels = vertical ? FLine.PixelsY(value) : FLine.PixelsX(value);
        FCss += property + Number(pixels / ScreenScale) + QStringLiteral("px; ");
        return pixels;
    }

    void WriteGaps() {
        // The results for top and bottom are dropped, since the extent is a horizontal measure.
        WriteGap(4, true, QStringLiteral("padding-top: "));
        FGapLeft = WriteGap(5, false, QStringLiteral("padding-left: "));
        FGapRight = WriteGap(6, false, QStringLiteral("padding-right: "));
        WriteGap(7, true, QStringLiteral("padding-bottom: "));
    }

    // With an alpha that is a whole number the colours become rgba colours of that opacity.
    void WriteBackground() {
        if (!FLine.Given(9)) return;
        const QString color = FLine.ForCard(9);
        std::optional<int> alpha;
        if (FLine.Count() >= 11) {
            double value = 0;
            // An alpha of "50.5" or of plain text leaves the optional empty, and the colour is
            // then written as if no alpha had been given.
            if (TextToReal(FLine.ForCard(10).trimmed(), value) && value == std::trunc(value)) alpha = static_cast<int>(value);
        }
        if (IsGradient(color)) FCss += CssGradientBackground(color, alpha.has_value(), alpha.value_or(100));
        else if (alpha) FCss += QStringLiteral("background: ") + FormatCssRgba(color, *alpha) + QStringLiteral("; ");
        else FCss += QStringLiteral("background: ") + color + QStringLiteral("; ");
    }

    void WriteHeight(int index, const QString& property) {
        // The property is left out when the parameter is empty, so the box keeps its natural
        // height on that side.
        if (!FLine.Given(index)) return;
        FCss += property + Number(FLine.PixelsY(FLine.ForCard(index)) / ScreenScale) + QStringLiteral("px; ");
    }

    // The slice is a percentage of the image; a negative one repeats the edges instead of
    // stretching them.
    void WriteImage() {
        if (!FLine.Given(13)) return;
        const QString path = ResolveImagePath(FDeck, FLine.ForCard(13), FLine.Call().LineIndex, FLine.Call().Log);
        // Without a slice the whole image is used, 100%. A value of -30 is written as "30% round",
        // one of 30 as "30% stretch".
        const double slice = FLine.Given(14) ? FDeck.EvaluateWithCounters(FLine.ForCard(14)) : 100;
        // Backslashes of a Windows path are turned round, because CSS reads a backslash in url()
        // as the start of an escape.
        FCss += QStringLiteral("border-image: url(") + QString(path).replace(u'\\', u'/') + QStringLiteral(") ") +
                Number(std::abs(slice)) + QStringLiteral("% ") +
                (slice >= 0 ? QStringLiteral("stretch") : QStringLiteral("round")) + QStringLiteral("; ");
    }

    const THtmlStyleLine& FLine;
    TDeck& FDeck;
    QString FCss;
    double FThickest = 0;
    double FGapLeft = 0;
    double FGapRight = 0;
};

// HTMLMARGINS

class THtmlMarginsWriter {
public:
    // What the HTMLFONT line set for the tag is read here by its index: T turns the margins into
    // cell paddings, D changes the line height, and highlight and extra CSS go into the wrappers.
    THtmlMarginsWriter(const THtmlStyleLine& line, int tagIndex)
        : FLine(line), FDeck(line.Deck()), FTableCell(line.Deck().HtmlStyleTags().HtmlStyleIsTableCell(tagIndex)),
          FKeepDecimals(line.Deck().HtmlStyleTags().HtmlStyleKeepsDecimals(tagIndex)),
          FHighlight(line.Deck().HtmlStyleTags().GetHtmlStyleHighlight(tagIndex)),
          FExtraCss(line.Deck().HtmlStyleTags().GetHtmlStyleCss(tagIndex)) {}

    void Write() {
        FTag.Margins = QStringLiteral(" ");
        FTag.VAlignCode = QStringLiteral("0");
        FTag.MarginTopPx = FTag.MarginBottomPx = QStringLiteral("0");
        // Comes first, because the wrappers of WriteAlignment are built from the margins it leaves
        // in FTop, FLeft, FRight and FBottom.
        const int margins = WriteMargins();
        WriteAlignment();
        WriteLineHeight();
        // After WriteAlignment, which assigns WrapperA for a cell while WriteCellSize appends to
        // it; the other way round the size would be overwritten.
        if (FTableCell) {
            WriteCellSize(7, QStringLiteral("width: "), false);
            WriteCellSize(8, QStringLiteral("height: "), true);
        }
        WriteTransform();
        // The tag is stored only when at least one of the four margins was given. A line with just
        // an alignment, a line height or a transform changes nothing in it.
        if (margins > 0) FDeck.HtmlStyleTags().SetHtmlStyleMargins(FLine.Raw(0), FTag);
    }

private:
    // A table cell keeps its margins inside as paddings.
    QString Declaration(const QString& side) const {
        return (FTableCell ? QStringLiteral(" padding-") : QStringLiteral(" margin-")) + side + QStringLiteral(": ");
    }

    // The share of the card's height or width times the oversampling, in whole pixels.
    QString Percent(double pixels, int cardPixels) const {
        // With a card of 750 pixels and an oversampling of 2 the whole is 1500; 75 pixels at a
        // size factor of 2 are then 150 of 1500, or 10.
        const int whole = RoundHalfEvenInt(cardPixels * FDeck.Geometry().Oversample);
        return Number(pixels * FDeck.TextExpressions().HtmlSizeFactor / whole * 100);
    }

    int WriteMargins() {
        int given = 0;
        const QString& unitV = FDeck.TextExpressions().HtmlMarginUnitV;
        const QString& unitH = FDeck.TextExpressions().HtmlMarginUnitH;
        // The vertical margins are kept twice, as a percentage for the CSS and in whole pixels in
        // the tag; the horizontal ones need the percentage alone.
        const auto vertical = [&](int index, const QString& side, QString& percent, QString& pixels) {
            if (!FLine.Given(index)) return;
            ++given;
            const double length = FDeck.ParseCoordY(FLine.ForCard(index));
            pixels = QString::number(FDeck.SizeToPixelY(FLine.Canvas(), length));
            percent = Percent(FDeck.SizeToPixelYF(FLine.Canvas(), length), FDeck.GetCardPixelHeight());
            FTag.Margins += Declaration(side) + percent + unitV + QStringLiteral("; ");
        };
        const auto horizontal = [&](int index, const QString& side, QString& percent) {
            if (!FLine.Given(index)) return;
            ++given;
            percent = Percent(FLine.PixelsX(FLine.ForCard(index)), FDeck.GetCardPixelWidth());
            FTag.Margins += Declaration(side) + percent + unitH + QStringLiteral("; ");
        };
        vertical(1, QStringLiteral("top"), FTop, FTag.MarginTopPx);
        horizontal(2, QStringLiteral("left"), FLeft);
        horizontal(3, QStringLiteral("right"), FRight);
        vertical(4, QStringLiteral("bottom"), FBottom, FTag.MarginBottomPx);
        return given;
    }

    // The width left between the side margins; "100" when either is no number.
    QString InnerWidth() const {
        double left = 0;
        double right = 0;
        // The margins are texts, so they are parsed back here. Left 10 and right 5 leave a width
        // of 85.
        if (!TextToReal(FLeft, left) || !TextToReal(FRight, right)) return QStringLiteral("100");
        return Number(100 - left - right);
    }

    // The end of an opening from its side margins on: the tag's highlight and CSS go to the box.
    QString OpeningEnd(const QString& marginLeftLead) const {
        // Closes the style attribute and the div tag that OpeningStart began, so the two must be
        // used as a pair.
        return marginLeftLead + FLeft + QStringLiteral("%") + QStringLiteral("; margin-right: ") + FRight +
               QStringLiteral("%") + QStringLiteral("; ") + FormatBackgroundColor(FHighlight) + u' ' + FExtraCss + u' ' +
               Quote + u'>';
    }

    QString OpeningStart() const {
        return QStringLiteral("<div style=") + Quote + QStringLiteral("position:  absolute; width: ") + InnerWidth() +
               QStringLiteral("%");
    }

    // An opening placed by its top or its bottom edge.
    QString EdgeOpening(const QString& edge) const {
        return OpeningStart() + edge + QStringLiteral("; left: 0") + QStringLiteral("%") +
               OpeningEnd(QStringLiteral("; margin-left: "));
    }

    QString TopOpening() const { return EdgeOpening(QStringLiteral("; top: ") + FTop + QStringLiteral("%")); }

    void WriteAlignment() {
        if (!FLine.Given(5)) return;
        const QString alignment = FLine.ForCard(5).toUpper().trimmed();
        // A cell is aligned by CSS on the cell itself, other text by absolutely positioned divs.
        // Both answer false for a word they don't know, and then no hint is shown.
        const bool set = FTableCell ? WriteCellAlignment(alignment) : WriteWrappers(alignment);
        if (set) ShowHintWhenPending(FLine.Call().Roles, VerticalAlignmentHint);
    }

    bool WriteCellAlignment(const QString& alignment) {
        static constexpr std::pair<const char16_t*, const char16_t*> Cells[] = {
            {u"TOP", u"top"}, {u"CENTER", u"middle"}, {u"BOTTOM", u"bottom"}};
        // The position in the table is the stored code: 0 top, 1 middle, 2 bottom. WriteWrappers
        // uses the same numbers, so the entries can't be reordered.
        for (std::size_t code = 0; code < std::size(Cells); ++code) {
            if (alignment != QStringView(Cells[code].first)) continue;
            FTag.WrapperA = QStringLiteral("vertical-align: ") + QString::fromUtf16(Cells[code].second) + QStringLiteral("; ");
            FTag.VAlignCode = QString::number(code);
            return true;
        }
        return false;
    }

    bool WriteWrappers(const QString& alignment) {
        if (alignment == u"TOP") {
            // The alignment code is already "0" from Write, so it isn't set here.
            FTag.WrapperA = FTag.WrapperB = FTag.WrapperC = TopOpening();
            return true;
        }
        if (alignment == u"BOTTOM") {
            FTag.WrapperA = FTag.WrapperB = EdgeOpening(QStringLiteral("; bottom: ") + FBottom + QStringLiteral("%"));
            // The third wrapper is the top opening for each of the three alignments; only the
            // first two follow the word.
            FTag.WrapperC = TopOpening();
            FTag.VAlignCode = QStringLiteral("2");
            return true;
        }
        double top = 0;
        double bottom = 0;
        // Centring needs both margins as numbers; otherwise nothing is written. With 10 at the top
        // and 20 at the bottom the middle is 5 + 50 - 10 = 45, halfway between 10 and 80.
        if (alignment != u"CENTER" || !TextToReal(FTop, top) || !TextToReal(FBottom, bottom)) return false;
        // The middle between the margins, the box pulled up by half its own height.
        FTag.WrapperA = FTag.WrapperB = OpeningStart() + QStringLiteral("; top: ") + Number(top / 2 + 50 - bottom / 2) +
                                        QStringLiteral("%") + QStringLiteral("; left: 0") + QStringLiteral("%") +
                                        QStringLiteral("; ") + QStringLiteral("transform: translatey(-50%); ") +
                                        OpeningEnd(QStringLiteral("margin-left: "));
        FTag.WrapperC = TopOpening();
        FTag.VAlignCode = QStringLiteral("1");
        return true;
    }

    // A positive spacing is a percentage of the font's (a factor with D), a negative one a length.
    void WriteLineHeight() {
        if (!FLine.Given(6)) return;
        const QString text = FLine.ForCard(6);
        const double spacing = FDeck.ParseCoordX(text);
        // A spacing of 120 is written as 1.2 with D and as 120% without. CSS hands a factor down
        // to nested elements, which apply it to their own font size, whereas a percentage is
        // handed down as the finished length.
        if (spacing > 0 && FKeepDecimals) FTag.LineHeight = QStringLiteral("line-height: ") + Number(spacing / 100) + QStringLiteral("; ");
        else if (spacing > 0) FTag.LineHeight = QStringLiteral("line-height: ") + Number(spacing) + QStringLiteral("%; ");
        else
            FTag.LineHeight = QStringLiteral("line-height: ") + Number(FDeck.SizeToPixelYF(FLine.Canvas(), -spacing) / ScreenScale) +
                              QStringLiteral("px; ");
    }

    void WriteCellSize(int index, const QString& property, bool height) {
        if (!FLine.Given(index)) return;
        const QString value = FLine.ForCard(index);
        QString size;
        // A percentage is passed on as typed, without being parsed as a length; only other values
        // are converted to pixels.
        if (value.endsWith(u'%')) size = value.chopped(1) + QStringLiteral("%");
        else if (height) size = QString::number(FDeck.SizeToPixelY(FLine.Canvas(), FDeck.ParseCoordY(value) / 3.27)) + QStringLiteral("px");
        else size = QString::number(FDeck.SizeToPixelX(FLine.Canvas(), FDeck.ParseCoordX(value))) + QStringLiteral("px");
        // Appended, so that the vertical-align of the cell before it survives.
        FTag.WrapperA += u' ' + property + size + QStringLiteral("; ");
    }

    // An empty stretch or angle is left out: a scale of 0 would hide the text.
    void WriteTransform() {
        // Stretch and rotation are collected into one declaration, since a second transform on the
        // same element would replace the first.
        QString parts;
        const auto part = [&](int index, const QString& function, double divisor, const QString& unit) {
            if (!FLine.Given(index)) return;
            parts += function + u'(' + Number(FDeck.EvaluateWithCounters(FLine.ForCard(index)) / divisor) + unit + QStringLiteral(") ");
        };
        // The divisor turns a percentage into a factor: 150 becomes scalex(1.5).
        part(9, QStringLiteral("scalex"), 100, QString());
        part(10, QStringLiteral("scaley"), 100, QString());
        part(11, QStringLiteral("rotate"), 1, QStringLiteral("deg"));
        if (!parts.isEmpty()) FTag.Transform = TransformProperty + QStringLiteral(": ") + parts + QStringLiteral("; ");
    }

    const THtmlStyleLine& FLine;
    TDeck& FDeck;
    bool FTableCell = false;
    bool FKeepDecimals = false;
    QString FHighlight;
    QString FExtraCss;
    // The margins as bare percentages, without a unit: the wrappers add "%" themselves, and
    // InnerWidth and the centring calculate with them. They start at "0" so that a margin left out
    // still reads as a number.
    QString FTop = QStringLiteral("0");
    QString FLeft = QStringLiteral("0");
    QString FRight = QStringLiteral("0");
    QString FBottom = QStringLiteral("0");
    HtmlStyleTag FTag;
};

// One shadow of an outline at offset (x, y).
QString OutlineShadow(double x, double y, const QString& color) {
    // -0 is written as 0
    const auto offset = [](double value) { return value == 0 ? QStringLiteral("0") : Number(value); };
    return offset(x) + QStringLiteral("px ") + offset(y) + QStringLiteral("px 0 ") + color;
}

}  // namespace

// Draws an outline as copies of the text shifted round the letters without blur. The plain form
// puts the minus sign before the number as text, so x and y must come without a sign of their own.
QString FormatTextShadow(const QString& color, bool refined, double x, double y) {
    const QString X = Number(x);
    const QString Y = Number(y);
    if (!refined) {
        return QStringList{u'-' + X + QStringLiteral("px -") + Y + QStringLiteral("px 0 ") + color,
                           QStringLiteral(" 0px -") + Y + QStringLiteral("px 0 ") + color,
                           u' ' + X + QStringLiteral("px -") + Y + QStringLiteral("px 0 ") + color,
                           u'-' + X + QStringLiteral("px  0px 0 ") + color,
                           u' ' + X + QStringLiteral("px  0px 0 ") + color,
                           u'-' + X + QStringLiteral("px  ") + Y + QStringLiteral("px 0 ") + color,
                           QStringLiteral(" 0px  ") + Y + QStringLiteral("px 0 ") + color,
                           u' ' + X + QStringLiteral("px  ") + Y + QStringLiteral("px 0 ") + color}
            .join(QStringLiteral(", "));
    }
    // Sixteen points on the edge of a box: the corners, the middles of the sides and the points
    // halfway between. With x = 2 the top row lies at -2, -1, 0, 1 and 2.
    const std::pair<double, double> offsets[] = {{-x, -y},    {-x / 2, -y}, {0, -y},     {x / 2, -y},
                                                 {x, -y},     {-x, -y / 2}, {x, -y / 2}, {-x, 0},
                                                 {x, 0},      {-x, y / 2},  {x, y / 2},  {-x, y},
                                                 {-x / 2, y}, {0, y},       {x / 2, y},  {x, y}};
    QStringList shadows;
    for (const auto& [offsetX, offsetY] : offsets) shadows.append(OutlineShadow(offsetX, offsetY, color));
    return shadows.join(QStringLiteral(", "));
}

QString FormatBackgroundColor(const QString& color) {
    // An empty colour gives no declaration at all, so callers such as OpeningEnd can append the
    // result without a test.
    return color.isEmpty() ? QString() : QStringLiteral("background-color: ") + color + QStringLiteral("; ");
}

bool ExecHtmlFont(const TExecutorCall& call) {
    const THtmlStyleLine line(call);
    // The flags are read raw and put in upper case, so they are the same for all cards, unlike the
    // colour or the shadows.
    const THtmlFontFlags flags{call.Deck.OutputTables().MergeFlags(line.Raw(3).toUpper(), QStringLiteral("HTMLFONT"))};
    call.Deck.HtmlStyleTags().SetHtmlStyleFont(THtmlFontWriter(line, flags).Write());
    return true;
}

bool ExecHtmlBorder(const TExecutorCall& call) {
    const THtmlStyleLine line(call);
    // An unknown tag costs only the warning from KnownTag. The line still counts as executed, as
    // it does in the other two executors here.
    if (line.KnownTag() >= 0) THtmlBorderWriter(line).Write();
    return true;
}

bool ExecHtmlMargins(const TExecutorCall& call) {
    const THtmlStyleLine line(call);
    // The index serves to read the tag's settings; the result is stored by the tag's name, the
    // line's first parameter.
    if (const int tag = line.KnownTag(); tag >= 0) THtmlMarginsWriter(line, tag).Write();
    return true;
}

void RegisterHtmlStyleExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"HTMLFONT", ExecHtmlFont);
    executors.Register(u"HTMLBORDER", ExecHtmlBorder);
    executors.Register(u"HTMLMARGINS", ExecHtmlMargins);
}

}  // namespace tavomir
