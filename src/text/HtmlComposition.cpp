// The HTML composition of texts that use the deck's style tags.
#include "text/HtmlComposition.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "deck/TDeck.h"
#include "vocabulary/HtmlText.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Rewrites a deck's own tags in a card text as HTML elements and builds the style blocks that go
// with them. THtmlComposer lists the tag forms the text uses, then for each assembles a style
// attribute, settles its font size, builds a box if one is needed and replaces the tag pair;
// lists, absolute positions and the language element follow once the tags are done. Table cells
// and table style blocks are made by separate functions that read the same tags. Styles travel as
// attribute text ending in a quote, so additions must go in before that quote. Composing writes to
// the card state: its base font size, and the box widths of its tags.
const QString Quote = QStringLiteral("\"");
// These two marks enclose a font size that gives way to the card's base size; TakeBaseSize removes
// or overwrites them, since a size still wearing them could not be worked on as a number.
const QString SizeMarkStart = QStringLiteral("«««");
const QString SizeMarkEnd = QStringLiteral("»»»");
// HTMLTEXT's paragraph font uses a tag under this longer name.
const QString SecondarySuffix = QStringLiteral("_secondary_font");
const QString TransformOrigin = QStringLiteral("-ms-transform-origin: ");
// Searched for literally in the wrapper by TransformOf, so spacing and letter case must match the
// wrapper's text exactly.
const QString CentringShift = QStringLiteral("transform: translatey(-50%); ");
const QString StyleBlockStart = QStringLiteral("<style type=\"text/css\">");

QString Number(double value) { return FloatToPointText(value); }

// Text that is no number gives nothing rather than 0, which lets callers leave the style as it
// was.
std::optional<double> NumberOf(const QString& text) {
    double value = 0;
    if (!TextToReal(text, value)) return std::nullopt;
    return value;
}

// Where the size of a style's font declaration lies: between "font:" and the next "px ".
struct TSizeSpan {
    qsizetype Start = 0;
    qsizetype Length = 0;
};

// In style="font:24px Arial; the "font:" is at 7, so Start is 12, the "px " is found at 14 and
// Length is 2. The space after "px" is part of the search, and without either piece there is no
// span.
std::optional<TSizeSpan> FontSizeSpan(const QString& style) {
    const qsizetype font = style.indexOf(QStringLiteral("font:"));
    if (font < 0) return std::nullopt;
    const qsizetype start = font + 5;
    const qsizetype end = style.indexOf(QStringLiteral("px "), start);
    if (end < 0) return std::nullopt;
    return TSizeSpan{start, end - start};
}

// Takes the step off the style's font size, which may become 0 or less; the new size's ratio to
// the old, or nothing when the size is no number.
std::optional<double> ReduceFontSize(QString& style, double step) {
    const std::optional<TSizeSpan> span = FontSizeSpan(style);
    if (!span) return std::nullopt;
    const std::optional<double> size = NumberOf(style.mid(span->Start, span->Length));
    if (!size) return std::nullopt;
    style.replace(span->Start, span->Length, Number(*size - step));
    // A size of 20 with a step of 2 is written as 18 and gives 0.9.
    return (*size - step) / *size;
}

// A step of 0 counts as no adjustment, so the style and the caller's ratio both stay untouched.
bool Adjustable(const HtmlStyleTag& tag, double step) { return step != 0 && tag.NoAdjust != u"1"; }

// Opens the attribute again so that more declarations can be appended; whoever appends must put
// the quote back.
QString WithoutClosingQuote(const QString& style) { return style.endsWith(Quote) ? style.chopped(1) : style; }

// The horizontal origin of a transform after the style's alignment; empty without one.
QString HorizontalOrigin(const QString& style) {
    // The declarations are matched with their trailing "; ", and left is tested first, so it wins
    // if a style holds several alignments.
    if (style.contains(QStringLiteral("text-align:left; "))) return QStringLiteral("0%");
    if (style.contains(QStringLiteral("text-align:center; ")) || style.contains(QStringLiteral("text-align:justify; ")))
        return QStringLiteral("50%");
    if (style.contains(QStringLiteral("text-align:right; "))) return QStringLiteral("100%");
    return {};
}

// One way a tag is written in the text: by its name, or by its name for paragraph fonts.
struct TTagForm {
    // Index into THtmlStyleTags::Tags(), not a position in the text.
    int Tag = 0;
    QString Name;
    bool Secondary = false;
};

// The forms the text uses, in the order they first appear.
std::vector<TTagForm> FormsInOrder(const THtmlStyleTags& tags, const QString& text) {
    // Tag and text are both raised to upper case, so letter case does not matter. A form enters
    // the list once, at its first use, however often the text repeats it. The order has an effect:
    // the last form handled can leave its size as the card's base size.
    const QString upper = text.toUpper();
    std::vector<std::pair<qsizetype, TTagForm>> found;
    for (int index = 0; index < tags.HtmlStyleTagCount(); ++index) {
        const HtmlStyleTag& tag = tags.Tags()[static_cast<std::size_t>(index)];
        // Table tags and table cells are left to BuildHtmlTableStyles and ComposeHtmlTableCells.
        if (tag.TableTag != u"0" || tag.TableCell != u"0") continue;
        for (const bool secondary : {false, true}) {
            const QString name = secondary ? tag.Name + SecondarySuffix : tag.Name;
            const qsizetype position = upper.indexOf((u'<' + name + u'>').toUpper());
            if (position >= 0) found.push_back({position, TTagForm{index, name, secondary}});
        }
    }
    // Two tags of the same name share a position, and the stable sort keeps them in tag order, so
    // the earlier one gets the text.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TTagForm> forms;
    for (const auto& entry : found) forms.push_back(entry.second);
    return forms;
}

// The style attribute of a tag in a text, and what its box needs.
struct TTagStyle {
    QString Style;
    bool Box = false;
    QString BorderShare;  // percent of the reference width, without "%"; empty when unknown
};

TTagStyle StyleOf(const HtmlStyleTag& tag, bool boxesOn, double referenceWidth) {
    // Without margins, line height or border the style is used as it stands, closing quote
    // included, and the tag gets no box even when it has a wrapper.
    if (tag.Margins.isEmpty() && tag.LineHeight.isEmpty() && tag.BorderCss.isEmpty()) return {tag.Style, false, {}};
    TTagStyle style;
    style.Box = boxesOn && !tag.WrapperA.isEmpty();
    style.Style = WithoutClosingQuote(tag.Style) + tag.Margins + u' ' + tag.LineHeight;
    if (style.Box) {
        // An extent of 8 against a reference width of 400 gives a share of 2, which NarrowWidth
        // later takes off the box's width.
        if (const std::optional<double> extent = NumberOf(tag.BorderExtent))
            style.BorderShare = Number(*extent * 100 / referenceWidth);
    } else {
        // With no box to carry them, the border and the transform go on the element itself; a
        // centred style then gets the origin "50% 0%".
        style.Style += u' ' + tag.BorderCss;
        // The declaration is closed so that the transform after it is read as one of its own.
        if (!tag.Transform.isEmpty()) {
            const QString horizontal = HorizontalOrigin(style.Style);
            const QString origin = horizontal.isEmpty() ? QString() : horizontal + QStringLiteral(" 0%");
            style.Style += TransformOrigin + origin + QStringLiteral("; ") + tag.Transform;
        }
    }
    style.Style += Quote;
    return style;
}

// Serves one composition: Compose runs first, and the public results are read after it. The list
// flags gather over all forms, because list items are split only when the whole text has been
// composed.
class THtmlComposer {
public:
    THtmlComposer(const TDeck& deck, TCardState& state, const QString& referenceTag, bool boxesOn,
                  double referenceWidth, double step)
        : FDeck(deck), FState(state), FTags(state.Carried.HtmlStyleTags), FReferenceTag(referenceTag), FBoxesOn(boxesOn),
          FReferenceWidth(referenceWidth), FStep(step) {}

    QString Compose(QString text) {
        // The forms are listed once from the text as it came in, so tags brought in by a
        // replacement are not picked up as new forms.
        for (const TTagForm& form : FormsInOrder(FTags, text)) text = ComposeForm(text, form);
        if (FUnorderedLists) text = BrToListItems(text, QStringLiteral("ul"));
        if (FOrderedLists) text = BrToListItems(text, QStringLiteral("ol"));
        // Works on the whole text, not just on composed tags; the two spaces after the colon
        // belong to the search.
        if (!FBoxesOn) text.remove(QStringLiteral("position:  absolute; "));
        const QString& language = FDeck.TextExpressions().HtmlLanguage;
        if (language.isEmpty()) return text;
        return QStringLiteral("<html lang=") + Quote + language + Quote + u'>' + text + QStringLiteral("</html>");
    }

    // Holds a result only when RatioSet is true; with several tags reduced, the last one's ratio
    // remains.
    double Ratio = 0;
    bool RatioSet = false;
    bool LimitReached = false;

private:
    const HtmlStyleTag& Tag(const TTagForm& form) const { return FTags.Tags()[static_cast<std::size_t>(form.Tag)]; }

    QString ComposeForm(QString text, const TTagForm& form) {
        const HtmlStyleTag& tag = Tag(form);
        TTagStyle style = StyleOf(tag, FBoxesOn, FReferenceWidth);
        // An earlier form of the same name may already have replaced these tags. Leaving here
        // keeps the base size, the ratio and the limit from being changed by a tag the text no
        // longer uses.
        if (!text.contains(u'<' + form.Name + u'>', Qt::CaseInsensitive)) return text;
        // Must come before the reduction: it records the size before the step is taken off, and
        // clears the marks that would hide the number from ReduceSize.
        TakeBaseSize(style.Style);
        if (Adjustable(tag, FStep)) ReduceSize(style.Style, form.Name, tag.Proportional == u"1");
        QString wrapper;
        QString wrapperClosing;
        if (style.Box) {
            wrapper = BoxWrapper(form.Tag, style);
            wrapperClosing = QStringLiteral("</div>");
        }
        QString opening = u'<' + tag.Element + u' ' + style.Style + u'>' + wrapper;
        // The paragraph form stands for a part of the text, so it must not claim the full height
        // of the view.
        if (form.Secondary) opening.remove(QStringLiteral("height:100vh; "), Qt::CaseInsensitive);
        QString closing = wrapperClosing + QStringLiteral("</") + tag.Element + u'>';
        // The list element takes the place of the tag's own, with the item inside any box. For an
        // element "p" without a box the pair becomes <ul ...><li> and </li></ul>.
        if (tag.ListKind == u"U" || tag.ListKind == u"O") {
            const QString list = tag.ListKind == u"U" ? QStringLiteral("ul") : QStringLiteral("ol");
            (tag.ListKind == u"U" ? FUnorderedLists : FOrderedLists) = true;
            opening.replace(u'<' + tag.Element, u'<' + list);
            opening += QStringLiteral("<li>");
            closing.replace(QStringLiteral("</") + tag.Element, QStringLiteral("</") + list);
            closing.prepend(QStringLiteral("</li>"));
        }
        // One opening serves all uses of the form, so the step is taken off once per form, not
        // once per use.
        text.replace(u'<' + form.Name + u'>', opening, Qt::CaseInsensitive);
        text.replace(QStringLiteral("</") + form.Name + u'>', closing, Qt::CaseInsensitive);
        return text;
    }

    // A size marked for the auto-fit becomes the base size, once there is one; otherwise the
    // tag's size becomes the base size.
    void TakeBaseSize(QString& style) {
        const std::optional<TSizeSpan> span = FontSizeSpan(style);
        if (!span) return;
        // Refers into the card state, so the value carries over to later compositions of the card;
        // 0 means no base size yet.
        double& base = FState.HtmlText.HtmlBaseFontSize;
        const QString size = style.mid(span->Start, span->Length);
        if (!style.contains(SizeMarkStart) || !style.contains(SizeMarkEnd)) {
            if (const std::optional<double> number = NumberOf(size)) base = *number;
            return;
        }
        if (base != 0) {
            // With a base of 32, a marked size of 40 is overwritten together with its marks,
            // leaving "font:32px ".
            style.replace(span->Start, span->Length, Number(base));
            return;
        }
        if (const std::optional<double> number = NumberOf(QString(size).remove(SizeMarkStart).remove(SizeMarkEnd)))
            base = *number;
        // The end mark is searched for after the start mark is gone, since that removal shifts its
        // position.
        style.remove(style.indexOf(SizeMarkStart), SizeMarkStart.size());
        style.remove(style.indexOf(SizeMarkEnd), SizeMarkEnd.size());
    }

    // A P tag takes its share of the step in proportion to the reference tag's size.
    void ReduceSize(QString& style, const QString& formName, bool proportional) {
        const std::optional<TSizeSpan> span = FontSizeSpan(style);
        if (!span) return;
        const std::optional<double> size = NumberOf(style.mid(span->Start, span->Length));
        if (!size) return;
        // A size of 10 with a step of 10 would leave 0, so the style keeps its 10 and the caller
        // learns of the limit. The test uses the full step, for proportional tags too.
        if (*size - FStep <= 0) {
            LimitReached = true;
            return;
        }
        const double step = proportional && !FReferenceTag.isEmpty() ? FTags.ScaleStepToTag(FReferenceTag, formName, FStep) : FStep;
        style.replace(span->Start, span->Length, Number(*size - step));
        // Reckoned with the full step even where a scaled one was taken off: 40 with a step of 2
        // gives 0.95.
        Ratio = (*size - FStep) / *size;
        RatioSet = true;
    }

    // WrapperA with the border's share taken off its width, the border, and the transform turning
    // about the box's aligned edge.
    QString BoxWrapper(int tagIndex, const TTagStyle& style) {
        const HtmlStyleTag& tag = FTags.Tags()[static_cast<std::size_t>(tagIndex)];
        // The last two characters close the wrapper's opening tag. They are set aside so that the
        // border and transform land inside its style, and put back at the end.
        const QString ending = tag.WrapperA.right(2);
        QString wrapper = tag.WrapperA.chopped(2);
        if (style.BorderShare != u"0") NarrowWidth(tagIndex, wrapper, style.BorderShare);
        wrapper += tag.BorderCss;
        // TransformOf may also cut the centring shift out of the wrapper before its result is
        // appended.
        if (!tag.Transform.isEmpty()) wrapper += TransformOf(tag, style.Style, wrapper);
        return wrapper + ending;
    }

    void NarrowWidth(int tagIndex, QString& wrapper, const QString& share) {
        // For "width: 90%" and a share of 2 the wrapper gets "width: 88%", and the tags are given
        // "90" and "88". If the width or the share cannot be read as a number, neither the wrapper
        // nor the tags change.
        const QString key = QStringLiteral("width: ");
        const qsizetype start = wrapper.indexOf(key);
        if (start < 0) return;
        const qsizetype end = wrapper.indexOf(u'%', start + key.size());
        if (end < 0) return;
        const QString before = wrapper.mid(start + key.size(), end - start - key.size());
        const std::optional<double> width = NumberOf(before);
        const std::optional<double> taken = NumberOf(share);
        if (!width || !taken) return;
        const QString after = Number(*width - *taken);
        wrapper.replace(start + key.size(), before.size(), after);
        FTags.SetHtmlStyleWidths(tagIndex, before, after);
    }

    // A centred box is shifted up by the transform itself, which replaces the wrapper's own shift.
    static QString TransformOf(const HtmlStyleTag& tag, const QString& style, QString& wrapper) {
        const QString horizontal = HorizontalOrigin(style);
        QString transform = tag.Transform;
        QString origin = TransformOrigin + (horizontal.isEmpty() ? QString() : horizontal + u' ');
        if (tag.VAlignCode == u"0") origin += QStringLiteral("0%; ");
        else if (tag.VAlignCode == u"2") origin += QStringLiteral("100%; ");
        else if (tag.VAlignCode == u"1") {
            origin += QStringLiteral("50%; ");
            // In one style a later transform declaration replaces an earlier one, so the upward
            // shift has to move into the tag's own transform to keep its effect.
            if (const qsizetype shift = wrapper.indexOf(CentringShift); shift >= 0) wrapper.remove(shift, CentringShift.size());
            if (const qsizetype scale = transform.indexOf(QStringLiteral("scalex(")); scale >= 0)
                transform.insert(scale, QStringLiteral("translatey(-50%) "));
        }
        return origin + transform;
    }

    const TDeck& FDeck;
    TCardState& FState;
    // Part of FState, so widths set by NarrowWidth outlive the composer.
    THtmlStyleTags& FTags;
    QString FReferenceTag;
    bool FBoxesOn = true;
    double FReferenceWidth = 0;
    double FStep = 0;
    bool FUnorderedLists = false;
    bool FOrderedLists = false;
};

// The tag's style with its box and border, for a table cell.
QString CellStyle(const HtmlStyleTag& tag) {
    // A tag with none of these parts keeps its style unchanged; otherwise the closing quote moves
    // behind the last part.
    if (tag.Margins.isEmpty() && tag.LineHeight.isEmpty() && tag.WrapperA.isEmpty() && tag.BorderCss.isEmpty())
        return tag.Style;
    return WithoutClosingQuote(tag.Style) + tag.Margins + u' ' + tag.LineHeight + u' ' + tag.WrapperA + u' ' +
           tag.BorderCss + Quote;
}

}  // namespace

QString ComposeHtmlText(const TDeck& deck, TCardState& state, QString text, const QString& referenceTag, bool boxesOn, double referenceWidth,
                        double step, double& ratio, bool& limitReached) {
    THtmlComposer composer(deck, state, referenceTag, boxesOn, referenceWidth, step);
    text = composer.Compose(std::move(text));
    // The caller's ratio survives when no size was reduced, whereas limitReached is overwritten on
    // each call, with false as well.
    if (composer.RatioSet) ratio = composer.Ratio;
    limitReached = composer.LimitReached;
    return text;
}

QString ComposeHtmlTableCells(const TCardState& state, QString text, double& ratio, double step) {
    for (const HtmlStyleTag& tag : state.Carried.HtmlStyleTags.Tags()) {
        if (tag.TableTag != u"0" || tag.TableCell != u"1") continue;
        const QString opening = u'<' + tag.Name + u'>';
        // Letter case counts here, unlike in ComposeForm: a cell tag written in another case stays
        // in the text.
        if (!text.contains(opening)) continue;
        QString style = CellStyle(tag);
        // No lower limit applies to cells, and the ratio changes only if a size was really
        // rewritten; the last such tag decides it.
        if (Adjustable(tag, step))
            if (const std::optional<double> reduced = ReduceFontSize(style, step)) ratio = *reduced;
        text.replace(opening, QStringLiteral("<td ") + style + u'>');
        text.replace(QStringLiteral("</") + tag.Name + u'>', QStringLiteral("</td>"));
    }
    return text;
}

QString BuildHtmlTableStyles(const TCardState& state, double step) {
    const QString attributeStart = QStringLiteral("style=") + Quote;
    QString blocks;
    for (const HtmlStyleTag& tag : state.Carried.HtmlStyleTags.Tags()) {
        if (tag.TableTag != u"1") continue;
        QString style = tag.Style;
        // The ratio is dropped, as these blocks have no way to report it.
        if (Adjustable(tag, step)) static_cast<void>(ReduceFontSize(style, step));
        // A rule needs bare declarations, so the attribute's start and closing quote come off:
        // style="font:20px Arial; " of a tag th becomes th {font:20px Arial; }.
        if (style.startsWith(attributeStart)) style.remove(0, attributeStart.size());
        style = WithoutClosingQuote(style);
        blocks += StyleBlockStart + tag.Name + QStringLiteral(" {") + style + QStringLiteral("}</style>");
    }
    return blocks;
}

QString BuildHtmlParagraphStyle(const TDeck& deck, const TCardState& state, const TCanvasFont& font) {
    // The size in pixels is a whole number: a size times factor of 113 gives 50.
    const int size = RoundHalfEvenInt(font.Size * deck.TextExpressions().HtmlFontFactor / 2.26);
    const QString style = StyleBlockStart + QStringLiteral("p {font:") + QString::number(size) + QStringLiteral("px ") +
                    QuoteIfNeeded(font.Name) + QStringLiteral("; color: ") + state.Font.FontColor +
                    QStringLiteral("; ");
    return style + CssFontFaceDeclarations(font.Bold, font.Italic, font.Underline, font.StrikeOut) +
           QStringLiteral("}</style>");
}

QString CssFontFaceDeclarations(bool bold, bool italic, bool underline, bool strikeOut) {
    // Writing the normal values out stops a paragraph from inheriting weight or slant from an
    // element around it. The declarations end in "; ", so the result can be joined straight onto
    // others.
    QString css = bold ? QStringLiteral("font-weight:bold; ") : QStringLiteral("font-weight:normal; ");
    css += italic ? QStringLiteral("font-style:italic; ") : QStringLiteral("font-style:normal; ");
    if (underline && strikeOut) css += QStringLiteral("text-decoration:underline; text-decoration:line-through; ");
    else if (underline) css += QStringLiteral("text-decoration:underline; ");
    else if (strikeOut) css += QStringLiteral("text-decoration:line-through; ");
    else css += QStringLiteral("text-decoration:none; ");
    return css;
}

}  // namespace tavomir
