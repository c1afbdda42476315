// The label functions that map sequences ("a|b|c") to other sequences: element lengths, positions
// in another sequence, all combinations, repetitions, texts built from templates and key/value
// translations.
#include <QHash>

#include <algorithm>
#include <optional>

#include "deck/TDeck.h"
#include "labels/LabelFunctionSkeleton.h"
#include "labels/LabelFunctions.h"
#include "labels/TBoundedText.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

// LENGTH(sequence): the number of characters of each element.
QString LabelFnLength(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TStringListD args = evaluator.SplitLabelFnArguments(card, argumentText.trimmed());
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_LENGTH, args, u"1", argumentText))
        return TFunctionEvaluator::LabelFnErrorResult(args);
    QStringList lengths;
    for (const QString& element : SplitSequence(args[0])) lengths.append(QString::number(element.size()));
    return QuoteIfNeeded(lengths.join(u'|'));
}

// LOOKUP(value, list): the 1-based position of each value among the list's elements (the first
// equal one, letter case ignored), 0 when it is not there.
QString LabelFnLookup(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_LOOKUP, u"2", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD list = SplitSequence(checked.Arguments[1].toUpper());
    QHash<QString, int> positions;
    for (int position = list.Count(); position >= 1; --position) positions.insert(list[position - 1], position);
    TBoundedText found;
    for (const QString& value : SplitSequence(checked.Arguments[0].toUpper()))
        if (!found.AddItem(QString::number(positions.value(value, 0)))) break;
    return FinishLabelFnResult(evaluator, LABELFN_LOOKUP, argumentText, found, checked.Arguments);
}

// PRODUCT(sequence1, sequence2, ...): every element of the first sequence followed by every
// element of the second, each of these by every element of the third, and so on.
QString LabelFnProduct(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TStringListD args = evaluator.SplitLabelFnArguments(card, argumentText);
    if (args.Count() < 2) return QuoteIfNeeded(args.Items().join(QString()));
    QStringList combinations = SplitSequence(args[0]).Items();
    for (int next = 1; next < args.Count(); ++next) {
        const TStringListD right = SplitSequence(args[next]);
        QStringList longer;
        qsizetype size = 0;  // of the joined text, to stop before it passes the bound
        for (const QString& left : combinations)
            for (const QString& element : right) {
                longer.append(left + element);
                size += longer.back().size() + 1;
                if (size > TBoundedText::MaxSize + 1) {
                    evaluator.ReportLabelFnTooLarge(LABELFN_PRODUCT, argumentText);
                    return TFunctionEvaluator::LabelFnErrorResult(args);
                }
            }
        combinations = std::move(longer);
    }
    return QuoteIfNeeded(combinations.join(u'|'));
}

namespace {

// Adds the copies of one REPEAT part, each copy's braces expanded on its own so that a random
// value is drawn again for every copy. A part without braces is the same every time.
void AppendCopies(TBoundedText& result, const TCardContext& card, const QString& part, int copies) {
    if (part.isEmpty()) return;
    qint64 work = 0;  // an expansion to nothing still costs its turn
    for (int copy = 0; copy < copies && !result.Overflowed(); ++copy) {
        const QString expanded = part.contains(u'{') ? ExpandBracesForCard(card, part, false) : part;
        work += std::max<qsizetype>(expanded.size(), 1);
        if (work > TBoundedText::MaxSize) result.SetOverflowed();
        else result.Append(expanded);
    }
}

}  // namespace

// REPEAT("string", number): each string as many times as its number says, the shorter of the two
// sequences reused; a number that is no integer above 0 gives an empty part.
QString LabelFnRepeat(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    TStringListD args;
    args.SetCommaText(argumentText);
    if (!evaluator.CheckLabelFnArgumentCount(LABELFN_REPEAT, args, u"2", argumentText))
        return TFunctionEvaluator::LabelFnErrorResult(args);
    const TStringListD parts = SplitSequence(args[0]);
    const TStringListD counts = SplitSequence(args[1]);
    TBoundedText result;
    for (int step = 0; step < std::max(parts.Count(), counts.Count()) && !result.Overflowed(); ++step) {
        if (step > 0) result.Append(u"|");
        const QString count = ExpandBracesForCard(card, CyclicItem(counts, step), false);
        if (const std::optional<int> copies = ParseInteger(count.trimmed()); copies && *copies > 0)
            AppendCopies(result, card, CyclicItem(parts, step), *copies);
    }
    return FinishLabelFnResult(evaluator, LABELFN_REPEAT, argumentText, result, args);
}

namespace {

// The form of SCHEMA's second argument: "size_separator_opening_closing" as a sequence.
struct TSchemaForm {
    int BodySize = 0;  // sub-elements a body takes; 0: as many as it has markers
    QString Separator = QStringLiteral("_");
    QString Opening = QStringLiteral("((");
    QString Closing = QStringLiteral("))");
};

TSchemaForm ReadSchemaForm(const QString& text) {
    const TStringListD parts = SplitSequence(text);
    TSchemaForm form;
    form.BodySize = std::max(LabelFnIntegerOr(parts[0], 0), 0);
    if (parts.Count() > 1 && !parts[1].isEmpty()) form.Separator = parts[1];
    if (parts.Count() > 2 && !parts[2].isEmpty()) form.Opening = parts[2];
    if (parts.Count() > 3 && !parts[3].isEmpty()) form.Closing = parts[3];
    return form;
}

// The number of sub-elements a template takes: its complete marker pairs.
int MarkerPairs(const TSchemaForm& form, const QString& templateText) {
    return std::min(CountOverlapping(templateText, form.Opening), CountOverlapping(templateText, form.Closing));
}

// The template with each "((p))" replaced by sub-element offset + p (counted from 1), or by
// nothing when there is no such sub-element or p is no integer. Replacements are not scanned
// again, so a value holding markers itself stays as it is.
QString Substituted(const TSchemaForm& form, QString text, const TStringListD& subElements, int offset) {
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf(form.Opening, from);
        if (open < 0) return text;
        const qsizetype inner = open + form.Opening.size();
        const qsizetype close = text.indexOf(form.Closing, inner);
        if (close < 0) return text;
        const std::optional<int> place = ParseInteger(QStringView(text).mid(inner, close - inner));
        const qint64 index = place ? qint64(offset) + *place - 1 : -1;
        const QString value = index >= 0 && index < subElements.Count() ? subElements[int(index)] : QString();
        text.replace(open, close + form.Closing.size() - open, value);
        from = open + value.size();
    }
}

// One element of SCHEMA's sequence: the header on the first sub-elements, the bodies in turn on
// the following ones, the footer on the last.
bool AppendSchemaElement(TBoundedText& result, const TSchemaForm& form, const QString& element,
                         const TStringListD& args) {
    const TStringListD subElements = SplitSequence(QString(element).replace(form.Separator, QStringLiteral("|")));
    const QString& header = args[2];
    const QString& footer = args[3];
    const int bodies = args.Count() - 4;
    const int footerPairs = MarkerPairs(form, footer);
    if (!result.Append(Substituted(form, header, subElements, 0))) return false;
    int offset = MarkerPairs(form, header);
    for (int body = 0; offset < subElements.Count() - footerPairs; ++body) {
        const QString& bodyText = args[4 + body % bodies];
        if (!result.Append(Substituted(form, bodyText, subElements, offset))) return false;
        // A body that takes nothing still moves on, or the element would never end.
        offset += std::max(form.BodySize != 0 ? form.BodySize : MarkerPairs(form, bodyText), 1);
    }
    return result.Append(Substituted(form, footer, subElements, offset));
}

}  // namespace

// SCHEMA(sequence, number, header, footer, body1, ...): each element split into sub-elements and
// written as the header, bodies and footer with the sub-elements in place of their markers.
QString LabelFnSchema(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_SCHEMA, u"5-2147483647", argumentText);
    if (!checked.Accepted) return QString();
    const TStringListD& args = checked.Arguments;
    const TSchemaForm form = ReadSchemaForm(args[1]);
    const TStringListD elements = SplitSequence(args[0]);
    TBoundedText result;
    for (int element = 0; element < elements.Count(); ++element)
        if ((element > 0 && !result.Append(u"|")) || !AppendSchemaElement(result, form, elements[element], args)) break;
    return FinishLabelFnResult(evaluator, LABELFN_SCHEMA, argumentText, result, args);
}

// TRANSLATE(sequence, sequence key, sequence value): each element replaced by the value at the
// position of its key (letter case ignored), the values reused from their start; an element
// without a key becomes empty.
QString LabelFnTranslate(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    const TCheckedArguments checked = CheckedArguments(evaluator, card, LABELFN_TRANSLATE, u"3", argumentText);
    if (!checked.Accepted) return TFunctionEvaluator::LabelFnErrorResult(checked.Arguments);
    const TStringListD& args = checked.Arguments;
    const TStringListD keys = SplitSequence(StripEnclosingQuotes(args[1]).toUpper());
    const TStringListD values = SplitSequence(StripEnclosingQuotes(args[2]));
    QHash<QString, int> positions;
    for (int position = keys.Count() - 1; position >= 0; --position) positions.insert(keys[position], position);
    TBoundedText translated;
    for (const QString& element : SplitSequence(StripEnclosingQuotes(args[0]))) {
        const auto key = positions.constFind(element.toUpper());
        if (!translated.AddItem(key == positions.cend() ? QString() : CyclicItem(values, key.value()))) break;
    }
    return FinishLabelFnResult(evaluator, LABELFN_TRANSLATE, argumentText, translated, args);
}

}  // namespace tavomir
