// Tests of parameter values by kind.
#include "vocabulary/ParameterTokens.h"

#include <QFontDatabase>

#include <algorithm>
#include <array>
#include <functional>

#include "vocabulary/DelimitedLists.h"
#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"

namespace tavomir {

namespace {

// Decides whether a parameter text has the form of a certain kind of value; apart from the font
// tests, the answer depends on the text and the marker characters passed in. Character tests end
// in this function, which accepts an empty text, so the wrappers differ in how they treat empty
// texts, letter case and texts for which HasBrace is true. Keyword tests compare whole words, and
// list tests split the text and apply a single-value test to each item. Passing a character test
// does not mean that the text can be evaluated.
bool EveryCharIn(QStringView text, QStringView characterSet) {
    return std::all_of(text.begin(), text.end(), [&](QChar character) { return characterSet.contains(character); });
}

// Only the text is raised to upper case, so the words of the table must be upper case themselves.
// Blanks are not trimmed.
template <std::size_t Count>
bool IsOneOf(const QString& text, const std::array<QStringView, Count>& words) {
    const QString upper = text.toUpper();
    return std::find(words.begin(), words.end(), QStringView(upper)) != words.end();
}

constexpr std::array<QStringView, 3> HAlignWords{u"LEFT", u"CENTER", u"RIGHT"};
constexpr std::array<QStringView, 4> HAlignJustifyWords{u"LEFT", u"CENTER", u"RIGHT", u"JUSTIFY"};
constexpr std::array<QStringView, 3> VAlignWords{u"TOP", u"CENTER", u"BOTTOM"};
constexpr std::array<QStringView, 8> VAlignWrapWords{u"TOP",      u"CENTER",   u"BOTTOM",  u"WORDWRAP",
                                                     u"CHARWRAP", u"WWTOP",    u"WWCENTER", u"WWBOTTOM"};
constexpr std::array<QStringView, 9> BorderTypes{u"RECTANGLE", u"DOTTED", u"DASHED", u"DOUBLE", u"GROOVE",
                                                 u"RIDGE",     u"INSET",  u"OUTSET", u"NONE"};

// Items split at "|" by the general list reader, for which a blank also separates items. The
// general reader splits at commas; swapping the two characters lets it split at bars instead.
QStringList SplitAtBarsAndBlanks(const QString& text) {
    // The swap is its own inverse, so the same function prepares the text and restores the items.
    // "LEFT|A,B" becomes "LEFT,A|B", splits into "LEFT" and "A|B", and the second item turns back
    // into "A,B".
    const auto swapBarsAndCommas = [](QString value) {
        for (QChar& character : value) {
            if (character == u'|') character = u',';
            else if (character == u',') character = u'|';
        }
        return value;
    };
    QStringList items = SplitCommaText(swapBarsAndCommas(text));
    for (QString& item : items) item = swapBarsAndCommas(item);
    return items;
}

bool IsListOf(const QString& text, const std::function<bool(const QString&)>& test) {
    // all_of is true for an empty list, so without this line an empty text would pass as a list of
    // any kind.
    if (text.isEmpty()) return false;
    const QStringList items = SplitAtBarsAndBlanks(text);
    return std::all_of(items.begin(), items.end(), test);
}

// Has no check for empty text, unlike IsListOf: the result then depends on the items SplitSequence
// returns, and no items at all would pass.
bool EverySequenceItem(const QString& text, const std::function<bool(const QString&)>& test) {
    const TStringListD items = SplitSequence(text);
    return std::all_of(items.begin(), items.end(), test);
}

}  // namespace

// The measure names add only their letters to the set: the tests look at single characters, so
// "TL" and "LT" pass alike and repeated letters have no effect. Letters are upper case, which is
// why the callers raise the text first.
QString ExpressionChars(const TMarkerChars& markers) {
    return QStringLiteral("1234567890. +-*/^#£ABCDEFGHIJTLTRTTTBIWIHPLPRPTPBTFTO") + markers.Text();
}

bool HasOnlyCharsOf(QStringView text, QStringView characterSet) {
    return !text.isEmpty() && EveryCharIn(text, characterSet);
}

// Checks characters, not number syntax: "1.2.3" passes too.
bool HasOnlyDigitsAndDots(QStringView text) { return HasOnlyCharsOf(text, u"1234567890."); }
bool HasOnlyDigits(QStringView text) { return HasOnlyCharsOf(text, u"1234567890"); }

// Blanks pass whatever the set holds, and so does an empty text. A text with a brace is accepted
// before any character is looked at.
bool ConsistsOfChars(const QString& text, QStringView characterSet, bool allowBar) {
    if (HasBrace(text)) return true;
    const QString upper = UpperAscii(text);
    return std::all_of(upper.begin(), upper.end(), [&](QChar character) {
        return characterSet.contains(character) || character == u' ' || (allowBar && character == u'|');
    });
}

// An empty text or one with a brace passes unchecked; otherwise letter case is ignored, so the set
// must hold upper-case letters.
bool HasOnlyCharsOrBraces(const QString& text, QStringView characterSet) {
    if (text.isEmpty() || HasBrace(text)) return true;
    return EveryCharIn(UpperAscii(text), characterSet);
}

// Refuses only the empty text in addition; a brace still lets the whole text through.
bool HasOnlyCharsNonEmptyOrBraces(const QString& text, QStringView characterSet) {
    return !text.isEmpty() && HasOnlyCharsOrBraces(text, characterSet);
}

// The leading "#" is checked against the set as well, so a set without "#" would refuse every
// text.
bool IsHashTextOfChars(const QString& text, QStringView characterSet) {
    const QString upper = UpperAscii(text);
    return upper.startsWith(u'#') && EveryCharIn(upper, characterSet);
}

bool IsHashColorText(const QString& text) { return IsHashTextOfChars(text, ColorChars); }

bool HasOnlyColorChars(const QString& text) { return HasOnlyCharsOrBraces(text, ColorChars); }
bool IsColorSequenceChars(const QString& text) { return HasOnlyCharsOrBraces(text, ColorChars.toString() + u'|'); }
bool IsGradientChars(const QString& text) { return HasOnlyCharsOrBraces(text, GradientChars); }
bool IsGradientSequenceChars(const QString& text) {
    return HasOnlyCharsOrBraces(text, GradientChars.toString() + u'|');
}
bool IsColorRuleChars(const QString& text) { return HasOnlyCharsOrBraces(text, ColorRuleChars.toString() + u'|'); }

bool IsColorOrEmpty(const QString& text) {
    // M, P and T are not gradient characters, so the word EMPTY would fail by itself. Put in as a
    // colour it passes, also inside a sequence: "empty|#FF0000" is tested as "#000000|#FF0000".
    return IsGradientSequenceChars(UpperAscii(text).replace(QStringLiteral("EMPTY"), QStringLiteral("#000000")));
}

// Letter case counts here, as the text is not raised: "&FF" passes and "&ff" does not.
bool IsAmpersandColor(QStringView text) {
    return text.startsWith(u'&') && EveryCharIn(text, u"1234567890ABCDEFHLIZYXWVG&|");
}

// Braces are ordinary characters of the set here, so the text around and inside them is still
// checked. IsExpressionText and its relatives accept any text with a brace instead.
bool IsNumericExpression(const QString& text, const TMarkerChars& markers) {
    return HasOnlyCharsOf(UpperAscii(text), ExpressionChars(markers) + QStringLiteral("(){}"));
}

bool IsExpressionChars(const QString& text, const TMarkerChars& markers) { return HasOnlyCharsOf(UpperAscii(text), ExpressionChars(markers) + QStringLiteral("()%")); }
bool IsExpressionSequenceChars(const QString& text, const TMarkerChars& markers) {
    return HasOnlyCharsOf(UpperAscii(text), ExpressionChars(markers) + QStringLiteral("()%|"));
}
// "2+a" passes; "2+K" fails unless K is one of the marker characters.
bool IsExpressionText(const QString& text, const TMarkerChars& markers) { return HasOnlyCharsNonEmptyOrBraces(text, ExpressionChars(markers) + QStringLiteral("()")); }
bool IsExpressionTextOrSequence(const QString& text, const TMarkerChars& markers) {
    return HasOnlyCharsNonEmptyOrBraces(text, ExpressionChars(markers) + QStringLiteral("()|"));
}
bool IsPercentExpressionText(const QString& text, const TMarkerChars& markers) {
    return HasOnlyCharsNonEmptyOrBraces(text, ExpressionChars(markers) + QStringLiteral("()%"));
}
bool IsPercentExpressionSequence(const QString& text, const TMarkerChars& markers) {
    return HasOnlyCharsNonEmptyOrBraces(text, ExpressionChars(markers) + QStringLiteral("()%|"));
}

// value -> [expression] "@" [expression] | expression, after "!", "$", "%" and "&" are dropped
bool IsAnchoredValue(const QString& text, const TMarkerChars& markers) {
    QString value = text;
    // The ignored signs go first, wherever they stand, so "$10%@2" is tested as "10" and "2".
    for (QChar ignored : QStringView(u"!$%&")) value.remove(ignored);
    const qsizetype at = value.indexOf(u'@');
    // Without "@" the value must not be empty, so "%" alone fails, as nothing is left of it.
    if (at < 0) return IsExpressionTextOrSequence(value, markers);
    const QString before = value.left(at);
    const QString after = value.mid(at + 1);
    // Either side of the first "@" may be missing, and "@" alone passes. A second "@" stays in the
    // right part and is tested there like any other character.
    return (before.isEmpty() || IsExpressionTextOrSequence(before, markers)) &&
           (after.isEmpty() || IsExpressionTextOrSequence(after, markers));
}

bool IsOnOff(const QString& text) {
    const QString upper = text.toUpper();
    return upper == u"ON" || upper == u"OFF";
}

bool IsHAlign(const QString& text) { return IsOneOf(text, HAlignWords); }
bool IsHAlignJustify(const QString& text) { return IsOneOf(text, HAlignJustifyWords); }
bool IsVAlign(const QString& text) { return IsOneOf(text, VAlignWords); }
bool IsVAlignWrap(const QString& text) { return IsOneOf(text, VAlignWrapWords); }
// The list forms split at blanks as well as bars, so "left|center" and "left center" both pass.
bool IsHAlignList(const QString& text) { return IsListOf(text, IsHAlign); }
bool IsHAlignJustifyList(const QString& text) { return IsListOf(text, IsHAlignJustify); }
bool IsVAlignList(const QString& text) { return IsListOf(text, IsVAlign); }
bool IsVAlignWrapList(const QString& text) { return IsListOf(text, IsVAlignWrap); }

// With real counters allowed, two letters from A to J in any combination pass, "AA" included; one
// letter passes either way.
bool IsCounterName(const QString& text, bool allowRealCounters) {
    const qsizetype longest = allowRealCounters ? 2 : 1;
    if (text.isEmpty() || text.size() > longest) return false;
    return EveryCharIn(UpperAscii(text), u"ABCDEFGHIJ");
}

// Items are compared as written, unlike the alignment words: "DOTTED" passes and "dotted" does
// not.
bool IsBorderTypeList(const QString& text) {
    return EverySequenceItem(text, [](const QString& item) {
        return std::find(BorderTypes.begin(), BorderTypes.end(), QStringView(item)) != BorderTypes.end();
    });
}

namespace {

// Fonts that scripts commonly name and that this system has as metric-compatible stand-ins
// (the Liberation families): text drawn with the stand-in keeps its widths and line breaks, and
// the font configuration hands it out under the usual name.
struct TFontStandIn {
    const char16_t* Name;
    const char16_t* StandIn;
};
constexpr std::array<TFontStandIn, 3> MetricCompatibleFonts{{
    {u"Arial", u"Liberation Sans"},
    {u"Times New Roman", u"Liberation Serif"},
    {u"Courier New", u"Liberation Mono"},
}};

}  // namespace

QString InstalledFontFamily(const QString& name) {
    const QStringList families = QFontDatabase::families();
    const auto installed = [&](const QString& family) {
        const auto found = std::find_if(families.begin(), families.end(), [&](const QString& candidate) {
            return candidate.compare(family, Qt::CaseInsensitive) == 0;
        });
        return found == families.end() ? QString() : *found;
    };
    if (QString family = installed(name); !family.isEmpty()) return family;
    for (const TFontStandIn& font : MetricCompatibleFonts)
        if (name.compare(QStringView(font.Name), Qt::CaseInsensitive) == 0)
            return installed(QString::fromUtf16(font.StandIn));
    return {};
}

bool IsInstalledFont(const QString& name) { return !InstalledFontFamily(name).isEmpty(); }

bool AreInstalledFonts(const QString& text) { return EverySequenceItem(text, IsInstalledFont); }

// The bar is not allowed within an item because the split has already used it up. Blanks and
// lower-case letters pass through ConsistsOfChars.
bool IsFontStyleList(const QString& text) {
    return EverySequenceItem(text, [](const QString& item) { return ConsistsOfChars(item, FontStyleLetters, false); });
}

}  // namespace tavomir
