// Range and data texts of the visual editor's lines.
#include "visual/VisualRangeTexts.h"

#include <algorithm>
#include <array>

namespace tavomir {

namespace {

constexpr QStringView LabelRangeOpen = u"LABELRANGE(";

}  // namespace

// The opening and closing marks share no character, so they cannot overlap in a short text.
bool IsExpressionRange(const QString& text) { return text.startsWith(u"1-{(") && text.endsWith(u")}"); }

// Everything up to and including the first ")}" gives way to the range, with a quote directly
// after it: "1-{(N)}",5 in its quotes and range 3 give 3,5.
QString ReplaceRangeSpan(const QString& text, const QString& range) {
    const qsizetype close = text.indexOf(u")}");
    if (close < 0) return text;
    qsizetype rest = close + 2;
    if (rest < text.size() && text[rest] == u'"') ++rest;
    return range + text.sliced(rest);
}

QString LabelRangeInner(const QString& text) {
    if (!text.contains(LabelRangeOpen, Qt::CaseInsensitive)) return {};
    // Counted from the start of the text, with the last character dropped as the closing
    // parenthesis: LABELRANGE([X],2) gives [X],2.
    const qsizetype skipped = LabelRangeOpen.size();
    if (text.size() <= skipped) return {};
    return text.sliced(skipped, text.size() - skipped - 1);
}

QString ReplaceLabelRange(const QString& text, const QString& range) {
    const qsizetype open = text.indexOf(LabelRangeOpen, 0, Qt::CaseInsensitive);
    if (open < 0) return text;
    // Searched from the opening on, so an earlier ")" does not count. The text on both sides is
    // kept.
    const qsizetype close = text.indexOf(u')', open);
    if (close < 0) return text;
    return text.first(open) + range + text.sliced(close + 1);
}

// F(a) with item b becomes F(a,b); a text without ")" comes back unchanged.
QString InsertBeforeParen(const QString& text, const QString& item) {
    const qsizetype close = text.indexOf(u')');
    if (close < 0) return text;
    return text.first(close) + u',' + item + text.sliced(close);
}

// Compares exactly, so the name has to be in upper case.
bool IsDataDirective(QStringView name) {
    static constexpr std::array<QStringView, 11> DataDirectives = {
        u"HTMLFILE", u"HTMLTEXT", u"ICONS",   u"IMAGE", u"QRCODE", u"RTFFILE",
        u"RTFTEXT",  u"SYMBOL",   u"TEXTFONT", u"TEXT", u"VECTOR"};
    return std::find(DataDirectives.begin(), DataDirectives.end(), name) != DataDirectives.end();
}

}  // namespace tavomir
