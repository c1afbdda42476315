// How the elements of a drawing line's parameters let the line be drawn on a worker.
#include "render/ParameterFits.h"

#include <QRegularExpression>

#include "deck/TDeck.h"
#include "deck/TLabelTable.h"
#include "vocabulary/Expressions.h"

namespace tavomir {

namespace {

bool IsPlainNumber(const QString& text) {
    QString number = text.trimmed();
    if (number.endsWith(u'%')) number.chop(1);
    bool ok = false;
    number.toDouble(&ok);
    return ok;
}

// The measures of the areas the drawing lines leave (LIMIT, TEXTLIMIT, fitted texts and pictures):
// an expression that reads one reads what the first pass does not draw. A text computes only in
// its brace blocks; outside them the letters are words.
bool BlocksReadDrawnAreas(const QString& text) {
    static const QRegularExpression block(QStringLiteral("\\{([^{}]*)\\}"));
    for (QRegularExpressionMatchIterator blocks = block.globalMatch(text); blocks.hasNext();)
        if (ReadsMeasure(blocks.next().capturedView(1))) return true;
    return false;
}

const QRegularExpression& CountBlock() {
    static const QRegularExpression countBlock(QStringLiteral("\\{\\(([^(){}]+)\\)\\}"));
    return countBlock;
}

// The label of a "{(NAME)}" count that the deck holds as a list of items; null for any other.
const TLabel* CountedLabel(const TLabelTable& labels, const QString& name) {
    const int label = labels.Find(u'[' + name.trimmed() + u']');
    if (label < 0 || labels[label].Value.startsWith(u'[')) return nullptr;
    return &labels[label];
}

// The range with each "{(NAME)}" replaced by 1, the shape of the range being all that matters;
// null when a count names no label list.
QString RangeWithCounts(const TLabelTable& labels, const QString& text) {
    QString rest = text;
    for (QRegularExpressionMatchIterator blocks = CountBlock().globalMatch(text); blocks.hasNext();) {
        const QRegularExpressionMatch block = blocks.next();
        if (CountedLabel(labels, block.captured(1)) == nullptr) return {};
        rest.replace(block.captured(0), QStringLiteral("1"));
    }
    return rest;
}

}  // namespace

TFit NumberFit(const QString& element, bool emptyIsDefault) {
    const QString number = element.trimmed();
    if (number.isEmpty()) return emptyIsDefault ? TFit::Apart : TFit::InOrder;
    if (IsPlainNumber(number)) return TFit::Apart;
    return ReadsMeasure(number) ? TFit::InOrder : TFit::FirstPass;
}

TFit ColorFit(const QString& element, bool variablesStep) {
    const QString color = element.trimmed();
    if (color.isEmpty()) return TFit::Apart;
    static const QRegularExpression plain(QStringLiteral("^#([0-9A-F]{6}|[0-9A-F]{8})$"));
    static const QRegularExpression variables(QStringLiteral("^#([0-9A-FZYXWV]{6}|[0-9A-FZYXWV]{8})$"));
    if (color.contains(plain) || (!variablesStep && color.contains(variables))) return TFit::Apart;
    static const QRegularExpression colorText(QStringLiteral("^[0-9A-FHZYXWV#@$&%.,+\\-*/(){} ]+$"));
    if (!color.contains(colorText) || ReadsMeasure(color)) return TFit::InOrder;
    return TFit::FirstPass;
}

TFit FillFit(const QString& element, bool variablesStep) {
    if (element.trimmed().compare(u"EMPTY", Qt::CaseInsensitive) == 0) return TFit::Apart;
    return ColorFit(element, variablesStep);
}

bool IsFlagLetters(const QString& text) {
    const QString flags = text.trimmed();
    return std::all_of(flags.begin(), flags.end(),
                       [](QChar letter) { return letter.isLetterOrNumber() && letter.unicode() < 128; });
}

bool HasCounterBlock(const QString& text) {
    return QString(text).remove(CountBlock()).contains(u'{');
}

TFit TextFit(const QString& text) {
    if (text.contains(u'@')) return TFit::InOrder;
    if (text.contains(u'\u00AB')) return ReadsMeasure(text) ? TFit::InOrder : TFit::FirstPass;
    if (!HasCounterBlock(text)) return TFit::Apart;
    return BlocksReadDrawnAreas(text) ? TFit::InOrder : TFit::FirstPass;
}

TFit RtfFit(const TDeck& deck, const QString& text) {
    const TDeckTextExpressions& delimiters = deck.TextExpressions();
    const bool expands = !delimiters.RtfExprStart.isEmpty() && !delimiters.RtfExprEnd.isEmpty() &&
                         text.contains(delimiters.RtfExprStart) && text.contains(delimiters.RtfExprEnd);
    if (expands) return ReadsMeasure(text) ? TFit::InOrder : TFit::FirstPass;
    return TextFit(QString(text).remove(u'{').remove(u'}'));
}

TFit HtmlFit(const TDeck& deck, const QString& text) {
    const TDeckTextExpressions& delimiters = deck.TextExpressions();
    const bool expands = !delimiters.HtmlExprStart.isEmpty() && !delimiters.HtmlExprEnd.isEmpty() &&
                         text.contains(delimiters.HtmlExprStart) && text.contains(delimiters.HtmlExprEnd);
    if (expands) return ReadsMeasure(text) ? TFit::InOrder : TFit::FirstPass;
    return TextFit(text);
}

TFit RangeFit(const TLabelTable& labels, const QString& text) {
    static const QRegularExpression plainRange(QStringLiteral("^\"?[0-9 ,\\-]+\"?$"));
    if (plainRange.match(RangeWithCounts(labels, text)).hasMatch()) return TFit::Apart;
    return HasCounterBlock(text) && !BlocksReadDrawnAreas(text) ? TFit::FirstPass : TFit::InOrder;
}

}  // namespace tavomir
