// HTMLKEY and HTMLIMAGE.
#include "text/HtmlKeyExecutors.h"

#include <QFileInfo>
#include <QImageReader>

#include <cmath>

#include "deck/CardCoordinates.h"
#include "deck/ImageAddresses.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/CardHtmlKeys.h"
#include "geometry/Geometry.h"
#include "platform/ScreenResolution.h"
#include "render/TExecutorParameters.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/LinkTexts.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/THImage.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Parameter positions of an HTMLKEY line, 0 being the range.
enum THtmlKeyParameter {
    // The enumerators follow the order in which the script writes the parameters, so inserting one
    // shifts the position of those after it.
    KeyParameter = 1,
    TextParameter,
    KeyFontParameter,
    KeyFlagsParameter,
    MarkerParameter,
    FromParameter,
    ToParameter,
};

// Parameter positions of an HTMLIMAGE line, 0 being the range.
enum THtmlImageParameter {
    ImageKeyParameter = 1,
    FileParameter,
    WidthParameter,
    HeightParameter,
    ImageFlagsParameter,
    AngleParameter,
    MarginTopParameter,
    MarginLeftParameter,
    MarginRightParameter,
    MarginBottomParameter,
    AlphaParameter,
    ImageFontParameter,
    TextXParameter,
    TextYParameter,
    CssParameter,
};

// GameIconText lowers the text before it compares, so this constant has to stay in lower case to
// match.
const QString GameIconsText = QStringLiteral("gameicons_auto");

// Both braces must occur somewhere in the text: "10{x}" is expanded, while "10{x" goes through
// unchanged.
QString ExpandedWhenBraced(TCardState& state, const QString& text) {
    return text.contains(u'{') && text.contains(u'}') ? ExpandCardBraces(state, text) : text;
}

// Leaves the choice to IsInBraces instead of looking for the two signs anywhere in the text, as
// ExpandedWhenBraced does.
QString ExpandedWhenEnclosed(TCardState& state, const QString& text) {
    return IsInBraces(text) ? ExpandCardBraces(state, text) : text;
}

// The style tag named, or nothing after the line's warning that no HTMLFONT line made it.
QString KnownFontTag(const TExecutorCall& call, const QString& name) {
    // An empty name passes without a warning, because a line may do without a font tag. Callers
    // can't tell it from an unknown name by the result, which is empty in both cases; the key or
    // image is then defined without a tag.
    if (name.isEmpty() || call.State.Carried.HtmlStyleTags.FindHtmlStyleTag(name) >= 0) return name;
    call.Log.AddLineMessage(QStringLiteral("Font tag <") + name + QStringLiteral("> not found"),
                            call.Deck.GetLineRef(call.LineIndex));
    return {};
}

// "gameicons_auto" stands for the glyph of the icon that the key names, once the icon font is
// ready; a "<...>" stretch in the key is no part of the name.
QString GameIconText(IGameIconWindow* icons, const QString& key, const QString& text) {
    // The whole text must be the alias, in any case of letters; an alias inside a longer text is
    // left as it is.
    if (text.toLower() != GameIconsText) return text;
    // The font is prepared only if it isn't loaded yet. Without an icon window, or when the
    // preparation fails, the alias itself stays as the key's text.
    if (icons == nullptr || !(icons->IsIconFontLoaded() || icons->PrepareIconFont(text, true))) return text;
    QString name = key;
    // The first "<" and the first ">" bound the stretch: in "wood<b>" they stand at 4 and 6, three
    // characters go and "wood" is left. When one is missing or the ">" comes first, the key is
    // used whole.
    const qsizetype open = key.indexOf(u'<');
    const qsizetype close = key.indexOf(u'>');
    if (open >= 0 && close >= open) name.remove(open, close - open + 1);
    return icons->IconGlyph(name);
}

// HTMLIMAGE

class THtmlImageLine {
public:
    // The call is held by reference, so the object must not outlive it. FDeckRange spans cards 1
    // to CardCount, for the values that are dealt over the deck and not over the line's own range.
    explicit THtmlImageLine(const TExecutorCall& call)
        : FCall(call), FDeck(call.Deck), FParameters(call), FDeckRange(FormatRangeSpan(1, call.Deck.Cards().CardCount)) {}

    bool Run() {
        if (!FParameters.Applies()) return false;
        QString key = FParameters.Raw(ImageKeyParameter).trimmed();
        if (key.contains(u'{')) key = ExpandCardBraces(FCall.State, key);
        FImage.Name = key;
        // The flags come before everything that asks for them: Q decides how the file parameter is
        // split, P and F how the size is read. Until then Has answers false for each letter.
        ReadFlags();
        const QStringList files = Files();
        // The joined text is empty only with no entry or with a single empty one: two empty paths
        // join to "|" and don't delete the key.
        if (FImage.File.isEmpty()) {
            DeleteHtmlImage(FCall.State, key);
            return true;
        }
        // A single file that doesn't exist ends the line quietly and defines nothing. A Q list
        // isn't tested here; its missing files are only left out of the used files further down.
        if (FImage.ImageCount == 1 && !QFileInfo(FImage.File).isFile()) return true;
        if (FParameters.Has(AngleParameter))
            FImage.Angle = RoundHalfEvenInt(Evaluate(ForDeck(FParameters.Raw(AngleParameter))));
        // With P the first file sets the proportions, and the other files of a Q list share the
        // size found for it.
        ReadSize(files.value(0));
        FImage.MarginTop = Margin(MarginTopParameter, false);
        FImage.MarginLeft = Margin(MarginLeftParameter, true);
        FImage.MarginRight = Margin(MarginRightParameter, true);
        FImage.MarginBottom = Margin(MarginBottomParameter, false);
        // An empty alpha keeps the image solid rather than making it vanish.
        if (const QString alpha = ForDeck(ExpandedWhenEnclosed(FCall.State, FParameters.Raw(AlphaParameter))); !alpha.isEmpty())
            FImage.Alpha = RoundHalfEvenInt(Evaluate(alpha));
        FImage.FontTag = KnownFontTag(FCall, ForCard(FParameters.Raw(ImageFontParameter)));
        FImage.TextX = TextPosition(TextXParameter, FImage.TextX);
        FImage.TextY = TextPosition(TextYParameter, FImage.TextY);
        FImage.Css = ForDeck(StripOuterQuotes(ExpandedWhenEnclosed(FCall.State, FParameters.Raw(CssParameter))));
        DefineHtmlImage(FCall.State, FImage, FCaseSensitive);
        for (const QString& file : files)
            if (QFileInfo(file).isFile()) FCall.Result.AddUsedFile(file, QStringLiteral("HTMLIMAGE"), FCall.LineIndex);
        return true;
    }

private:
    bool Has(char16_t letter) const { return FFlags.contains(QChar(letter)); }
    QString ForCard(const QString& text) const {
        return ExpandSequence(FParameters.Range(), text, FCall.Card, FParameters.ByCardNumber());
    }
    // Used for angle, alpha and CSS, while sizes, margins and text positions go through ForCard.
    // On a line whose range is part of the deck, equal "|" lists in the two groups may therefore
    // give a card different items.
    QString ForDeck(const QString& text) const {
        return ExpandSequence(FDeckRange, text, FCall.Card, FParameters.ByCardNumber());
    }
    double Evaluate(const QString& text) const {
        // A result that is not a number counts as 0, since most callers round to int and a NaN has
        // no integer value.
        const double value = EvaluateWithCounters(FCall.State, text);
        return std::isnan(value) ? 0 : value;
    }
    bool Canvas() const { return FCall.Card == 0; }

    void ReadFlags() {
        if (!FParameters.Has(ImageFlagsParameter)) return;
        // Braces are expanded before the text is put in upper case, so an expression is evaluated
        // as it was written, and the letters tested below still match.
        const QString written = ExpandedWhenBraced(FCall.State, FParameters.Raw(ImageFlagsParameter)).toUpper();
        FFlags = FCall.State.Carried.OutputTables.MergeFlags(ForCard(written), QStringLiteral("HTMLIMAGE"));
        constexpr char16_t alignments[] = u"TMBLREI";
        for (int index = 0; index < 7; ++index)
            if (Has(alignments[index])) FImage.Alignment = static_cast<THImageAlignment>(index + 1);
        // The same scheme as for the alignment: Z is 1, N is 2, S is 3, and S wins over the
        // others.
        constexpr char16_t stretches[] = u"ZNS";
        for (int index = 0; index < 3; ++index)
            if (Has(stretches[index])) FImage.Stretch = static_cast<THImageStretch>(index + 1);
        FCaseSensitive = Has(u'C');
        FImage.CaseSensitive = FCaseSensitive;
        FImage.FixedSize = Has(u'D');
        FImage.OverText = Has(u'H');
        FImage.ScaledMargins = Has(u'A');
        FImage.Pixelated = Has(u'X');
        FImage.TextKey = Has(u'G');
        FImage.TextUnder = Has(u'U');
        FImage.FontRelative = Has(u'F');
    }

    // Every file of a Q sequence, or the card's file; FImage.File takes them joined.
    QStringList Files() {
        QStringList files;
        if (Has(u'Q')) {
            // The raw parameter is split here, so the "|" items are the frames of one image and
            // not a choice by card.
            const TStringListD items = SplitSequence(FParameters.Raw(FileParameter));
            for (int index = 0; index < items.Count(); ++index)
                files.append(ResolveImagePath(FDeck, FCall.State, items[index], FCall.LineIndex, FCall.Log));
        } else {
            files.append(
                ResolveImagePath(FDeck, FCall.State, FParameters.ForCard(FileParameter), FCall.LineIndex, FCall.Log));
        }
        FImage.File = files.join(u'|');
        FImage.ImageCount = static_cast<int>(files.size());
        return files;
    }

    void ReadSize(const QString& firstFile) {
        const bool proportional = Has(u'P');
        const QString width = ForCard(ExpandedWhenBraced(FCall.State, FParameters.Raw(WidthParameter)));
        const QString height = ForCard(ExpandedWhenBraced(FCall.State, FParameters.Raw(HeightParameter)));
        // Sizes relative to the font are plain numbers: "150%" becomes 150 and no card pixels are
        // computed. With P the height is left at 0.
        if (FImage.FontRelative) {
            FImage.Width = RoundHalfEvenInt(Evaluate(WithoutPercent(width)));
            FImage.Height = proportional ? 0 : RoundHalfEvenInt(Evaluate(WithoutPercent(height)));
            return;
        }
        FImage.Width = FDeck.SizeToPixelX(Canvas(), ParseCoordX(FDeck.Geometry(), FCall.State, width) / 3);
        FImage.Height = FDeck.SizeToPixelY(Canvas(), ParseCoordY(FDeck.Geometry(), FCall.State, height) / 3);
        if (!proportional) return;
        // QImageReader answers QSize(-1, -1) when it can't tell the size; expandedTo raises that
        // to 0 by 0, so no negative side reaches the fitting.
        const QSize picture = QImageReader(firstFile).size().expandedTo(QSize(0, 0));
        const TRectLTRB fitted = FitRotatedBounds(TRectLTRB{0, 0, FImage.Width, FImage.Height},
                                                  TRectLTRB{0, 0, picture.width(), picture.height()}, 0);
        // Only the extent of the fitted rectangle counts, not where it lies in the box.
        FImage.Width = fitted.Right - fitted.Left;
        FImage.Height = fitted.Bottom - fitted.Top;
    }

    static QString WithoutPercent(QString text) {
        if (text.endsWith(u'%')) text.chop(1);
        return text;
    }

    // A margin as a percentage of the card's side with the older setting, else in screen pixels.
    QString Margin(int index, bool horizontal) const {
        QString text = FParameters.Raw(index);
        if (text.isEmpty()) text = QStringLiteral("0");
        text = ForCard(ExpandedWhenBraced(FCall.State, text));
        const double pixels = horizontal ? FDeck.SizeToPixelXF(Canvas(), ParseCoordX(FDeck.Geometry(), FCall.State, text))
                                         : FDeck.SizeToPixelYF(Canvas(), ParseCoordY(FDeck.Geometry(), FCall.State, text));
        // 300 card pixels are one inch, so they come out as ScreenPixelsPerInch screen pixels.
        if (!FCall.State.Carried.Run.Settings.HtmlImageMarginOld) return FloatToPointText(pixels * ScreenPixelsPerInch / 300);
        const TDeckGeometry& geometry = FDeck.Geometry();
        const int side = horizontal ? geometry.CardPixelWidth : geometry.CardPixelHeight;
        // Both values are divisors below.
        if (side <= 0 || geometry.Oversample <= 0) return QStringLiteral("0");
        // With a size factor and an oversampling of 1, 75 pixels on a side of 750 give 10 percent.
        const double percent = pixels * FDeck.TextExpressions().HtmlSizeFactor / geometry.Oversample * 100 / side;
        return QString::number(RoundHalfEvenInt(percent));
    }

    double TextPosition(int index, double fallback) const {
        const QString written = FParameters.Raw(index);
        // Only an empty parameter keeps the default; a written 0 is a position.
        if (written.isEmpty()) return fallback;
        return Evaluate(ForCard(ExpandedWhenEnclosed(FCall.State, written)));
    }

    const TExecutorCall& FCall;
    const TDeck& FDeck;
    TExecutorParameters FParameters;
    QString FDeckRange;
    QString FFlags;
    bool FCaseSensitive = false;
    THImage FImage;
};

}  // namespace

bool ExecHtmlKey(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const auto forCard = [&](const QString& text) {
        return ExpandSequence(parameters.Range(), text, call.Card, parameters.ByCardNumber());
    };
    // The card's item is chosen first, then the outer quotes are taken off, and braces are
    // expanded last.
    const QString key = ExpandCardBraces(call.State, StripOuterQuotes(parameters.ForCard(KeyParameter)));
    // The count includes the range, so fewer than three means that no text parameter was written.
    // An empty text in a longer line does not delete the key.
    if (parameters.Count() < 3) {
        call.State.Carried.OutputTables.DeleteHtmlKey(key, false);
        return true;
    }
    // Without roles there is no icon window, and GameIconText then returns the text unchanged.
    const QString text = GameIconText(call.Roles ? call.Roles->GameIcons : nullptr, key,
                                      DecodeCharCodeEscapes(StripOuterQuotes(parameters.ForCard(TextParameter))));
    const QString fontName = parameters.Raw(KeyFontParameter).trimmed();
    const QString font = fontName.isEmpty() ? QString() : KnownFontTag(call, ExpandCardBraces(call.State, forCard(fontName)));
    QString flags;
    if (parameters.Has(KeyFlagsParameter))
        flags = call.State.Carried.OutputTables.MergeFlags(forCard(parameters.Raw(KeyFlagsParameter).toUpper()), QStringLiteral("HTMLKEY"));
    const bool caseSensitive = flags.contains(u'C');
    // Unlike the short form above, this deletion respects the C flag. The font was looked up
    // before, so a line with D still warns about an unknown tag.
    if (flags.contains(u'D')) {
        call.State.Carried.OutputTables.DeleteHtmlKey(key, caseSensitive);
        return true;
    }
    // These three parameters get their braces expanded but aren't dealt by forCard.
    const auto expanded = [&](int index) { return ExpandCardBraces(call.State, parameters.Raw(index)); };
    // The flags are passed by position as neighbouring booleans: case, R, Z, F. Swapping two of
    // them would still compile.
    call.State.Carried.OutputTables.SetHtmlKey(key, TObjStrBool(text, expanded(MarkerParameter), font, expanded(FromParameter),
                                                    expanded(ToParameter), {}, caseSensitive, flags.contains(u'R'),
                                                    flags.contains(u'Z'), flags.contains(u'F'), 0));
    return true;
}

// A new object for each call, so no flags or image settings carry over from one line to the next.
bool ExecHtmlImage(const TExecutorCall& call) { return THtmlImageLine(call).Run(); }

void RegisterHtmlKeyExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"HTMLKEY", ExecHtmlKey);
    executors.Register(u"HTMLIMAGE", ExecHtmlImage);
}

}  // namespace tavomir
