// HTMLIMAGE keys replaced in HTML texts.
#include "text/HtmlImages.h"

#include <QRegularExpression>

#include "deck/TDeck.h"
#include "vocabulary/PatternMatches.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/THImage.h"

namespace tavomir {

namespace {

const QString Quote = QStringLiteral("\"");

double ImageScale(const THImage& image, double scale) { return image.FixedSize ? 1.0 : scale; }

// The key's text up to its last character, then any text, then its last character: only the
// first "(" and a final ")" are taken literally, the rest keeps its pattern meaning.
QRegularExpression TextKeyPattern(const THImage& image) {
    const QString& key = image.Name;
    QString pattern = key.chopped(key.isEmpty() ? 0 : 1);
    if (const qsizetype open = pattern.indexOf(u'('); open >= 0) pattern.insert(open, u'\\');
    pattern += QStringLiteral(".*?");
    if (!key.isEmpty()) pattern += key.back() == u')' ? QStringLiteral("\\)") : QString(key.back());
    return QRegularExpression(pattern, image.CaseSensitive ? QRegularExpression::NoPatternOption
                                                           : QRegularExpression::CaseInsensitiveOption);
}

// Each "key(text)" becomes a box holding the image and the text centred at the image's text
// position, over or (U) under it.
QString ReplaceTextKeys(const THImage& image, const QString& text, double scale, bool marginsInPercent, bool& fontTagUsed) {
    const QRegularExpression pattern = TextKeyPattern(image);
    if (!pattern.isValid()) return text;
    const qsizetype prefix = image.Name.size() - 1;
    const QString x = FloatToPointText(image.TextX);
    const QString y = FloatToPointText(image.TextY);
    const QString textBox = QStringLiteral("<div style=") + Quote + QStringLiteral("position: absolute; top: ") + y +
                            QStringLiteral("%; left: ") + x + QStringLiteral("%; transform: translate(-") + x +
                            QStringLiteral("%, -") + y + QStringLiteral("%); ") +
                            (image.TextUnder ? QStringLiteral("z-index: -1; ") : QString()) + Quote + u'>';
    return ReplacePatternMatches(text, pattern, [&](const QString& found) {
        QString variable = found.mid(prefix, found.size() - prefix - 1);
        const int count = static_cast<int>(variable.size());
        if (!image.FontTag.isEmpty()) {
            variable = WrapInHtmlTag(variable, image.FontTag);
            fontTagUsed = true;
        }
        return QStringLiteral("<div style=") + Quote +
               QStringLiteral("display: inline-block; position: relative; text-align: center; ") + Quote + u'>' +
               image.BuildHtml(count, scale, marginsInPercent) + textBox + variable + QStringLiteral("</div></div>");
    });
}

// The "<" in the text less its ">".
qsizetype UnclosedBrackets(QStringView text) { return text.count(u'<') - text.count(u'>'); }

// What the character adds to the "<" less the ">".
int UnclosedBy(QChar character) { return character == u'<' ? 1 : character == u'>' ? -1 : 0; }

bool KeyAt(const QString& text, qsizetype position, const THImage& image) {
    const QString part = text.mid(position, image.Name.size());
    return (image.CaseSensitive ? part : part.toUpper()) == image.Name;
}

// The other keys, found going from the text's end to its start; each position takes the first
// image whose key starts there. A ">" closes a tag when the text before it opens one more tag
// than it closes: the brackets before the position are counted once and kept as the scan moves
// on, which a replacement never changes, as it only rewrites the text from the position on.
QString ReplaceImageKeys(const TCardState& state, QString text, bool replaceInsideTags, double scale, bool marginsInPercent) {
    bool insideTag = false;
    qsizetype unclosedBefore = UnclosedBrackets(text);
    for (qsizetype position = text.size() - 1; position >= 0; --position) {
        unclosedBefore -= UnclosedBy(text[position]);
        if (!replaceInsideTags) {
            if (insideTag) {
                insideTag = text[position] != u'<';
                continue;
            }
            if (text[position] == u'<') continue;
            if (text[position] == u'>' && unclosedBefore == 1) {
                insideTag = true;
                continue;
            }
        }
        for (int index = 0; index < state.Carried.HtmlImages.Count(); ++index) {
            const THImage& image = state.Carried.HtmlImages.GetImage(index);
            if (image.TextKey || image.Name.isEmpty() || !KeyAt(text, position, image)) continue;
            text.replace(position, image.Name.size(), image.BuildHtml(0, ImageScale(image, scale), marginsInPercent));
            break;
        }
    }
    return text;
}

}  // namespace

QString ApplyHtmlImages(const TCardState& state, const QString& text, bool replaceInsideTags, double scale, bool& fontTagUsed) {
    const bool marginsInPercent = state.Carried.Run.Settings.HtmlImageMarginOld;
    QString result = text;
    for (int index = 0; index < state.Carried.HtmlImages.Count(); ++index) {
        const THImage& image = state.Carried.HtmlImages.GetImage(index);
        if (image.TextKey)
            result = ReplaceTextKeys(image, result, ImageScale(image, scale), marginsInPercent, fontTagUsed);
    }
    return ReplaceImageKeys(state, result, replaceInsideTags, scale, marginsInPercent);
}

}  // namespace tavomir
