// The image tags of one HTMLIMAGE definition.
#include "vocabulary/THImage.h"

#include <QStringList>

#include <algorithm>

#include "vocabulary/NumberTexts.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// Builds the HTML image tags of one definition. BuildHtml first gathers the style as text, then
// PictureCount fixes the number of tags and PictureOfTag picks the file of each. The style is kept
// in two forms side by side: a finished style attribute, and a bare declaration list that floating
// images join with their float and margins into an attribute of their own. AddDeclarations extends
// both at once, so neither form misses a declaration.
const QString Quote = QStringLiteral("\"");

// An empty result tells BuildHtml that the image is not aligned vertically, so it tries
// FloatDeclaration next; no alignment gives both.
QString VerticalAlignmentWord(THImageAlignment alignment) {
    switch (alignment) {
    case THImageAlignment::Top: return QStringLiteral("top");
    case THImageAlignment::Middle: return QStringLiteral("middle");
    case THImageAlignment::Bottom: return QStringLiteral("bottom");
    default: return {};
    }
}

QString FloatDeclaration(THImageAlignment alignment) {
    switch (alignment) {
    case THImageAlignment::FloatLeft: return QStringLiteral("float: left; ");
    case THImageAlignment::FloatRight: return QStringLiteral("float: right; ");
    case THImageAlignment::FloatLeftClear: return QStringLiteral("float: left; clear: left; ");
    case THImageAlignment::FloatRightClear: return QStringLiteral("float: right; clear: right; ");
    default: return {};
    }
}

// Declarations added to the style: the bare list takes them as they are; the attribute, when
// there is one, takes them and the separator in place of its closing quote and blank, else
// becomes a style attribute of its own.
void AddDeclarations(QString& bare, QString& attribute, const QString& declarations, const QString& separator) {
    bare += declarations;
    if (attribute.isEmpty()) {
        attribute = QStringLiteral("style=") + Quote + declarations + separator + Quote + u' ';
        return;
    }
    // When margins alone filled the attribute, no blank follows its quote. The two characters cut
    // are then the quote and the blank that ends the margin text, so every text MarginDeclarations
    // returns must end in a blank.
    attribute.chop(2);
    attribute += declarations + separator + Quote + u' ';
}

// How many image tags a key text of characterCount characters gets: one a character repeated,
// the start, one a character and the end sliced, else one a picture.
qsizetype PictureCount(THImageStretch stretch, int imageCount, int characterCount) {
    switch (stretch) {
    case THImageStretch::Repeat: return std::max(characterCount, 0);
    // Widened before adding, so the largest int cannot overflow. Three characters give five tags,
    // and an empty text still gets the start and the end.
    case THImageStretch::Slice: return qsizetype(std::max(characterCount, 0)) + 2;
    default: return std::max(imageCount, 0);
    }
}

// The 1-based picture of the image tag at the 0-based position, of the PictureCount tags.
int PictureOfTag(THImageStretch stretch, int imageCount, qsizetype tags, qsizetype tag) {
    // imageCount must be at least 1, as Repeat divides by it. With 3 pictures, Repeat gives tag 4
    // picture 2. Slice over five tags gives 1, 2, 2, 2, 3, and with 2 pictures the end reuses
    // picture 2.
    switch (stretch) {
    case THImageStretch::Repeat: return int(tag % imageCount) + 1;
    case THImageStretch::Slice: return tag == 0 ? 1 : tag == tags - 1 ? std::min(3, imageCount) : std::min(2, imageCount);
    default: return int(tag) + 1;
    }
}

// The margins (scaled with A), empty when all are "0", and with X the declaration that scales
// without smoothing.
QString MarginDeclarations(const THImage& image, double scale, bool marginsInPercent) {
    QString margins;
    // The margins are compared as texts, so only the exact text "0" counts as none. One other
    // value writes all four, in the CSS order top, right, bottom, left.
    if (image.MarginTop != u"0" || image.MarginLeft != u"0" || image.MarginRight != u"0" || image.MarginBottom != u"0") {
        const QString unit = marginsInPercent ? QStringLiteral("%") : QStringLiteral("px");
        const auto margin = [&](const QString& text) {
            return (scale != 1 && image.ScaledMargins ? ScaleNumberText(text, scale) : text) + unit;
        };
        margins = QStringLiteral("margin: ") + margin(image.MarginTop) + u' ' + margin(image.MarginRight) + u' ' +
                  margin(image.MarginBottom) + u' ' + margin(image.MarginLeft) + QStringLiteral("; ");
    }
    if (image.Pixelated) margins += QStringLiteral("-ms-interpolation-mode: nearest-neighbor; ");
    return margins;
}

}  // namespace

// The tag text is repeated whole in the closing tag, so it has to be a plain element name without
// attributes. The text is inserted unescaped.
QString WrapInHtmlTag(const QString& text, const QString& tag) {
    if (tag.isEmpty()) return text;
    return u'<' + tag + u'>' + text + QStringLiteral("</") + tag + u'>';
}

QString THImage::BuildHtml(int characterCount, double scale, bool marginsInPercent) const {
    const QString word = VerticalAlignmentWord(Alignment);
    const int count = std::max(ImageCount, 1);

    const QString margins = MarginDeclarations(*this, scale, marginsInPercent);
    // Margins stay out of this list because the floating branch appends them itself after it.
    QString bare;
    if (OverText) bare = QStringLiteral("position: absolute; ");
    if (Angle != 0) bare += QStringLiteral("-ms-transform: rotate(") + QString::number(Angle) + QStringLiteral("deg); ");
    QString attribute;
    if (!bare.isEmpty())
        attribute = QStringLiteral("style=") + Quote + bare + margins + Quote + u' ';
    else if (!margins.isEmpty())
        attribute = QStringLiteral("style=") + Quote + margins + Quote;

    if (Alpha != 100)
        AddDeclarations(bare, attribute, QStringLiteral("opacity: ") + FloatToPointText(Alpha / 100.0) + QStringLiteral("; "), {});
    if (!Css.isEmpty()) AddDeclarations(bare, attribute, Css, QStringLiteral(" "));
    // Sizes move into the style here: Width 150 becomes 1.5em, and Height 0 becomes auto.
    if (FontRelative) {
        QString size = QStringLiteral("width: ") + FloatToPointText(Width / 100.0) + QStringLiteral("em; height: ") +
                       (Height == 0 ? QStringLiteral("auto") : FloatToPointText(Height / 100.0) + QStringLiteral("em")) +
                       QStringLiteral("; ");
        if (!word.isEmpty()) size += QStringLiteral(" vertical-align: ") + word + QStringLiteral("; ");
        AddDeclarations(bare, attribute, size, QStringLiteral(" "));
    }

    // Only Stretch widens the single picture with the text: Width 20 and 3 characters give 60
    // before scaling.
    const int width = Stretch == THImageStretch::Stretch ? Width * characterCount : Width;
    const QString sizeAttributes = QStringLiteral(" width=") + Quote + QString::number(RoundHalfEvenInt(scale * width)) +
                                   Quote + QStringLiteral(" height=") + Quote +
                                   QString::number(RoundHalfEvenInt(scale * Height)) + Quote;
    const QStringList files = File.split(u'|');
    const QString floating = FloatDeclaration(Alignment);
    QString html;
    const qsizetype tags = PictureCount(Stretch, count, characterCount);
    for (qsizetype tag = 0; tag < tags; ++tag) {
        const int index = PictureOfTag(Stretch, count, tags, tag);
        // A single picture takes File whole, even if it holds a "|". When File lists fewer names
        // than ImageCount, value() gives an empty name instead of failing.
        QString file = count == 1 ? File : files.value((index - 1) % count);
        file.replace(u'\'', QStringLiteral("&#39;")).replace(u'\\', u'/');
        html += QStringLiteral("<img src=") + Quote + file + Quote;
        if (!word.isEmpty())
            html += (FontRelative ? QString() : sizeAttributes) + QStringLiteral(" align=") + Quote + word + Quote + u' ' +
                    attribute + u'>';
        else if (!floating.isEmpty())
            html += QStringLiteral(" style=") + Quote + floating + bare + margins + Quote + sizeAttributes +
                    QStringLiteral(" >");
        else
            html += (FontRelative ? QString() : sizeAttributes) + u' ' + attribute + u'>';
    }
    return html;
}

// Applies the same lower bound of one picture as BuildHtml, so that both reach the same count.
qsizetype THImage::TagCount(int characterCount) const {
    return PictureCount(Stretch, std::max(ImageCount, 1), characterCount);
}

}  // namespace tavomir
