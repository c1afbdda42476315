// Label references of a label step: finding the next reference, the sequence it stands for, and
// how that sequence combines with the brackets, braces and quotes around it.
#include "labels/TLabelStep.h"

#include <algorithm>

#include "deck/CardCoordinates.h"
#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TCardState.h"
#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/BracketScan.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/ListHelpers.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

// The reference being replaced: the text on either side, its substring suffix, the elements of
// the sequence it stands for, and what the context did to them.
struct TLabelStep::TReferenceWork {
    QString Before;
    QString After;
    QString Written;  // "[CONTENT]" as it stands in the text
    QString Suffix;   // "a" or "a,b" of a substring suffix; empty when none
    QStringList Values;
    bool InBraces = false;
    bool SuffixApplied = false;
    bool TooLarge = false;  // the replacement would pass the size limit; nothing was replaced
};

namespace {

qsizetype TotalSize(const QStringList& texts) {
    qsizetype total = 0;
    for (const QString& text : texts) total += text.size();
    return total;
}

// Whether every one of the count items, each of itemSize characters, together with the
// characters that are added once, would pass the size limit; no overflow on the way.
bool WouldPassLimit(qsizetype count, qsizetype itemSize, qsizetype once) {
    const qsizetype room = TLabelStep::MaxExpandedSize - once;
    return room < 0 || (count > 0 && itemSize > room / count);
}

// The combinations of every first with every second text, each joined end to end.
bool CrossWouldPassLimit(const QStringList& firsts, const QStringList& seconds) {
    return WouldPassLimit(firsts.size(), TotalSize(seconds), seconds.size() * TotalSize(firsts));
}

// name [":" a ["," b]]
QString NameOf(const QString& element) {
    const qsizetype colon = element.indexOf(u':');
    return colon < 0 ? element : element.left(colon);
}

QString SuffixOf(const QString& element) {
    const qsizetype colon = element.indexOf(u':');
    return colon < 0 ? QString() : element.mid(colon + 1);
}

bool HasAnyBrace(QStringView text) { return text.contains(u'{') || text.contains(u'}'); }

// A text beside a reference combines with its elements unless it reads like a list of parameters.
bool CountsAsContext(QStringView text) { return !(text.contains(u',') && !text.contains(u':')); }

QStringList SequenceElements(const QString& sequence) { return SplitSequence(sequence).Items(); }

bool HasOnlyNumberListChars(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar character) {
        return character.isDigit() || character == u'.' || character == u',' || character == u' ' || character == u'|';
    });
}

// The written references "[...]" of a text that hold no further bracket, left to right.
QStringList InnermostReferences(const QString& text) {
    QStringList references;
    qsizetype open = -1;
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] == u'[') {
            open = index;
        } else if (text[index] == u']' && open >= 0) {
            references.append(text.mid(open, index - open + 1));
            open = -1;
        }
    }
    return references;
}

}  // namespace

TLabelStep::TLabelStep(TFunctionEvaluator& evaluator, TDeck& deck, TCardState& state, int step)
    : FEvaluator(evaluator), FDeck(deck), FState(state), FStep(step) {}

QString TLabelStep::EvaluateLabelFunctions(const QString& text) {
    TCardResult result;
    const QString evaluated = FEvaluator.EvaluateLabelFunctions({FDeck, FState, result}, text);
    ApplyCardResult(FDeck, result);
    return evaluated;
}

QString TLabelStep::EvaluateFrameFunctions(const QString& labelName, const QString& value) {
    TCardResult result;
    const QString evaluated = FEvaluator.EvaluateFrameFunctions({FDeck, FState, result}, labelName, value);
    ApplyCardResult(FDeck, result);
    return evaluated;
}

// The deck's own rule: the first name equal to this one, letter case ignored.
int TLabelStep::FindLabel(const QString& bracketedName) const { return FState.Carried.Labels.Find(bracketedName); }

QString TLabelStep::LabelValue(const QString& bracketedName) const {
    const int index = FindLabel(bracketedName);
    return index < 0 ? QString() : FState.Carried.Labels.List()[index].Value;
}

int TLabelStep::EvaluateInteger(const QString& expression) const {
    return RoundHalfEvenInt(EvaluateWithCounters(FState, expression.trimmed()));
}

// suffix -> a ["," b] : b characters from position a; a alone is one character, a negative a the
// last -a characters, a = 0 the whole value.
QString TLabelStep::CutBySuffix(QString value, const QString& suffix) const {
    if (value.size() >= 2 && value.front() == u'«' && value.back() == u'»') value = value.sliced(1, value.size() - 2);
    const qsizetype comma = suffix.indexOf(u',');
    const int first = EvaluateInteger(comma < 0 ? suffix : suffix.left(comma));
    const int length = comma < 0 ? 1 : EvaluateInteger(suffix.mid(comma + 1));
    if (first == 0) return value;
    if (first < 0) return value.right(-static_cast<qsizetype>(first));
    return value.mid(first - 1, std::max(length, 0));
}

// Of the bracket pairs with nothing bracketed inside, those nested deepest; among them the one
// whose label has the most elements, the first on a tie.
TLabelStep::TBracketPair TLabelStep::FindInnermostLabelReference(const QString& text,
                                                                QHash<QString, int>& elementCounts) const {
    TBracketPair best;
    int bestElements = -1;
    std::vector<qsizetype> open;
    bool lastWasOpen = false;
    // Texts often name one label many times; the last one looked up needs no new lookup.
    QString lastContent;
    int lastElements = -1;
    TForwardCharPairScan brackets(text, u'[', u']');
    for (qsizetype index = brackets.Next(0); index < text.size(); index = brackets.Next(index + 1)) {
        if (text[index] == u'[') {
            open.push_back(index);
            lastWasOpen = true;
        } else if (!open.empty()) {
            if (lastWasOpen) {
                const int depth = static_cast<int>(open.size());
                const QStringView content = QStringView(text).sliced(open.back() + 1, index - open.back() - 1);
                if (lastElements < 0 || content != lastContent) {
                    lastContent = content.toString();
                    auto known = elementCounts.find(lastContent);
                    if (known == elementCounts.end()) {
                        const int found = FindLabel(u'[' + NameOf(lastContent) + u']');
                        known = elementCounts.insert(
                            lastContent, found < 0 ? 0 : CountSequenceItems(FState.Carried.Labels.List()[found].Value));
                    }
                    lastElements = *known;
                }
                const int elements = lastElements;
                if (depth > best.Depth || (depth == best.Depth && elements > bestElements)) {
                    best = {static_cast<int>(open.back()), static_cast<int>(index), depth};
                    bestElements = elements;
                }
            }
            open.pop_back();
            lastWasOpen = false;
        }
    }
    return best;
}

QString TLabelStep::ExpandLabelReferences(const QString& text) {
    QString result = UpperCaseBracketed(text);
    // The element counts of the labels named so far; a replacement changes no label.
    QHash<QString, int> elementCounts;
    QHash<QString, int> replacements;
    // What the linked labels brought into the text: the size limit is for the rest.
    qsizetype linkedGrowth = 0;
    for (int steps = 0; steps < MaxReferenceSteps; ++steps) {
        const TBracketPair reference = FindInnermostLabelReference(result, elementCounts);
        if (reference.Open < 0) break;
        const QString written = result.mid(reference.Open, reference.Close - reference.Open + 1);
        if (++replacements[written] > MaxReplacementsOfOneLabel) break;
        const QString previous = result;  // shared, not copied: a replacement makes a new text
        const bool expanded = ExpandReference(result, reference);
        if (NamesLinkedLabelsOnly(written)) linkedGrowth += std::max<qsizetype>(result.size() - previous.size(), 0);
        if (result.size() - linkedGrowth > MaxExpandedSize && result.size() > previous.size()) {
            result = previous;
            ReportTooLarge(written);
            break;
        }
        if (!expanded) break;
    }
    FLastExpansionLinked = linkedGrowth > 0;
    return result;
}

// "[NAME]" or "[A|B]" whose every name is a label of a linked field.
bool TLabelStep::NamesLinkedLabelsOnly(const QString& written) const {
    const QStringList elements = SequenceElements(written.sliced(1, written.size() - 2));
    return !elements.isEmpty() && std::all_of(elements.begin(), elements.end(), [this](const QString& element) {
        return FEvaluator.IsLinkedLabel(u'[' + NameOf(element) + u']');
    });
}

// An unknown label: with label placeholders its bare name stands in its place and the to-do list
// says so; without them the expansion stops here. False when it stops.
bool TLabelStep::AcceptUnknownLabel(const QString& bracketedName) {
    const QString bare = bracketedName.sliced(1, bracketedName.size() - 2);
    if (FState.Carried.Run.Settings.UseLabelPlaceholders) {
        FDeck.LinkFields().AddFieldName(bare);
        const QString todo = QStringLiteral("Missing: ") + bracketedName;
        if (!FDeck.Jobs().TodoItems().contains(todo)) FDeck.Jobs().AddTodoItem(todo);
        return true;
    }
    if (FStep == 2) {
        FEvaluator.Log().AddLineMessage(QStringLiteral("Label unknown: <") + bare + u'>', FEvaluator.LineReference());
        FDeck.LinkFields().AddFieldName(bare);
    }
    FEvaluator.SetValid(false);
    return false;
}

// The values of the labels a reference names, joined as one sequence; a label that cannot be
// known yet is kept for later as «NAME». Nothing when an unknown label stops the expansion.
std::optional<QString> TLabelStep::ReferenceSequence(const QString& content) {
    const QStringList elements = SequenceElements(content);
    const bool lastHasSuffix = !elements.isEmpty() && elements.back().contains(u':');
    QStringList parts;
    for (const QString& element : elements) {
        const QString name = u'[' + NameOf(element) + u']';
        const int found = FindLabel(name);
        if (found >= 0) {
            parts.append(FState.Carried.Labels.List()[found].Value);
        } else if (HasAnyBrace(element) || lastHasSuffix || FLineName.contains(u'%')) {
            parts.append(u'«' + element + u'»');
        } else {
            if (!AcceptUnknownLabel(name)) return std::nullopt;
            parts.append(NameOf(element));
        }
    }
    return parts.join(u'|');
}

bool TLabelStep::ExpandReference(QString& text, const TBracketPair& pair) {
    const QString content = text.mid(pair.Open + 1, pair.Close - pair.Open - 1);
    const std::optional<QString> sequence = ReferenceSequence(content);
    if (!sequence) return false;
    TReferenceWork work;
    work.Before = text.left(pair.Open);
    work.After = text.mid(pair.Close + 1);
    work.Written = text.mid(pair.Open, pair.Close - pair.Open + 1);
    const QStringList contentElements = SequenceElements(content);
    work.Suffix = contentElements.isEmpty() ? QString() : SuffixOf(contentElements.back());
    work.Values = SequenceElements(*sequence);

    CombineWithContext(work);
    if (work.TooLarge) {
        ReportTooLarge(work.Written);
        return false;
    }
    if (work.SuffixApplied && work.Before.endsWith(u'[') && work.After.startsWith(u']')) {
        work.Before.chop(1);
        work.After.remove(0, 1);
    }
    if ((work.InBraces && SpreadIntoBraces(text, work)) || SpreadIntoQuotes(text, work)) {
        if (work.TooLarge) ReportTooLarge(work.Written);
        return !work.TooLarge;
    }

    if (work.Before.endsWith(u'[') && work.After.startsWith(u']')) {
        // A reference directly in brackets computes label names.
        for (QString& value : work.Values) value = u'[' + value + u']';
        work.Before.chop(1);
        work.After.remove(0, 1);
    }
    work.Values = ResolveElementwise(work.Values, work.TooLarge);
    if (work.TooLarge) {
        ReportTooLarge(work.Written);
        return false;
    }

    QString joined = work.Values.join(u'|');
    if (IsQuoted(joined) && work.Before.endsWith(u'"') && work.After.startsWith(u'"')) joined = StripOuterQuotes(joined);
    const bool insideBrackets = FindUnclosedOpen(work.Before, u'[', u']') >= 0 &&
                                FindUnmatchedClose(work.After, u'[', u']') >= 0;
    if (work.Values.size() > 1 && !insideBrackets) {
        if (work.Before.count(u'"') % 2 == 1 && work.After.count(u'"') % 2 == 1) {
            // Inside a quoted text the sequence stays as it is.
        } else if (HasOnlyNumberListChars(joined) && joined.contains(u',')) {
            joined.replace(u',', u';');
        } else {
            QStringList unquoted;
            for (const QString& value : work.Values) unquoted.append(StripOuterQuotes(value));
            joined = QuoteIfNeeded(unquoted.join(u'|'));
        }
        joined = GroupOpenMarker + joined + GroupCloseMarker;
    }
    text = work.Before + joined + work.After;
    return true;
}

// prefix / suffix: the text between the reference and an unclosed "[" or "{" before it, or an
// unmatched "]" or "}" after it. Each combines with every element of a sequence.
void TLabelStep::CombineWithContext(TReferenceWork& work) {
    bool combined = false;
    if (work.Values.size() > 1) {
        const int bracketOpen = FindUnclosedOpen(work.Before, u'[', u']');
        const int braceOpen = FindUnclosedOpen(work.Before, u'{', u'}');
        const int openAt = std::max(bracketOpen, braceOpen);
        if (openAt >= 0 && CountsAsContext(QStringView(work.Before).mid(openAt + 1))) {
            const QStringList prefixes = SequenceElements(work.Before.mid(openAt + 1));
            if (CrossWouldPassLimit(prefixes, work.Values)) {
                work.TooLarge = true;
                return;
            }
            QStringList values;
            for (const QString& prefix : prefixes)
                for (const QString& value : work.Values)
                    values.append(prefix + (work.Suffix.isEmpty() ? value : CutBySuffix(value, work.Suffix)));
            work.SuffixApplied = !work.Suffix.isEmpty();
            work.Values = values;
            work.Before.truncate(openAt + 1);
            work.InBraces = work.InBraces || openAt == braceOpen;
            combined = true;
        }
        const int bracketClose = FindUnmatchedClose(work.After, u'[', u']');
        const int braceClose = FindUnmatchedClose(work.After, u'{', u'}');
        const int closeAt = bracketClose < 0 ? braceClose : (braceClose < 0 ? bracketClose : std::min(bracketClose, braceClose));
        if (closeAt >= 0 && CountsAsContext(QStringView(work.After).left(closeAt))) {
            const QStringList suffixes = SequenceElements(work.After.left(closeAt));
            if (CrossWouldPassLimit(work.Values, suffixes)) {
                work.TooLarge = true;
                return;
            }
            const bool cutNow = !combined && !work.Suffix.isEmpty();
            QStringList values;
            for (const QString& written : work.Values) {
                const QString value = cutNow ? CutBySuffix(written, work.Suffix) : written;
                for (const QString& suffix : suffixes) {
                    if (suffix.startsWith(u':')) {
                        values.append(CutBySuffix(value, suffix.mid(1)));
                        work.SuffixApplied = true;
                    } else {
                        values.append(value + suffix);
                    }
                }
            }
            work.SuffixApplied = work.SuffixApplied || cutNow;
            work.Values = values;
            work.After.remove(0, closeAt);
            work.InBraces = work.InBraces || closeAt == braceClose;
            combined = true;
        }
    }
    if (!combined && !work.Suffix.isEmpty()) ApplySuffixAlone(work);
}

// Without a context the substring suffix cuts each element; an element that is itself a label
// reference carries the suffix on to that label.
void TLabelStep::ApplySuffixAlone(TReferenceWork& work) {
    for (QString& value : work.Values) {
        if (IsInBrackets(value)) {
            value = u'[' + value.sliced(1, value.size() - 2) + u':' + work.Suffix + u']';
        } else {
            value = CutBySuffix(value, work.Suffix);
        }
    }
    work.SuffixApplied = true;
}

// A sequence inside braces becomes one brace block per element: {2*[A]} with A = 1|2 gives
// {2*1}|{2*2}. False when the braces were not next to the reference.
bool TLabelStep::SpreadIntoBraces(QString& text, TReferenceWork& work) {
    bool dropped = false;
    if (work.Before.endsWith(u'{')) {
        work.Before.chop(1);
        dropped = true;
    }
    if (work.After.startsWith(u'}')) {
        work.After.remove(0, 1);
        dropped = true;
    }
    if (!dropped) return false;
    const QStringList values = ResolveElementwise(work.Values, work.TooLarge);
    if (work.TooLarge) return true;
    QStringList blocks;
    for (const QString& value : values) blocks.append(u'{' + value + u'}');
    text = work.Before + blocks.join(u'|') + work.After;
    return true;
}

// A whole quoted text around a sequence becomes a quoted sequence: "x[A]" with A = 1|2 gives
// "x1|x2". False when the reference does not stand in such a text.
bool TLabelStep::SpreadIntoQuotes(QString& text, TReferenceWork& work) const {
    const bool quotedText = work.Values.size() > 1 && work.Before.startsWith(u'"') && work.After.endsWith(u'"') &&
                            work.Before.count(u'"') == 1 && work.After.count(u'"') == 1;
    if (!quotedText) return false;
    if (!work.After.contains(u'|')) {
        const QString head = work.Before.mid(1);
        const QString tail = work.After.chopped(1);
        if (WouldPassLimit(work.Values.size(), head.size() + tail.size() + 1, TotalSize(work.Values))) {
            work.TooLarge = true;
            return true;
        }
        QStringList items;
        for (const QString& value : work.Values) items.append(head + StripOuterQuotes(value) + tail);
        text = u'"' + items.join(u'|') + u'"';
        return true;
    }
    // Each further use of the same reference in the quoted sequence takes the next element.
    const QString& written = work.After;
    QString after;
    qsizetype from = 0;
    int next = 1;
    for (qsizetype found = written.indexOf(work.Written, from); found >= 0; found = written.indexOf(work.Written, from)) {
        after += QStringView(written).sliced(from, found - from);
        after += StripOuterQuotes(work.Values[next % work.Values.size()]);
        from = found + work.Written.size();
        ++next;
        if (after.size() > MaxExpandedSize) {
            work.TooLarge = true;
            return true;
        }
    }
    after += QStringView(written).sliced(from);
    text = work.Before + StripOuterQuotes(work.Values.front()) + after;
    return true;
}

// The references inside the elements, element by element: a label's value gives each element from
// this one to the last its own element (wrapping around); an unknown label vanishes.
QStringList TLabelStep::ResolveElementwise(QStringList elements, bool& tooLarge) const {
    qsizetype total = TotalSize(elements);
    for (qsizetype current = 0; current < elements.size(); ++current) {
        for (const QString& reference : InnermostReferences(elements[current])) {
            const QString content = reference.sliced(1, reference.size() - 2);
            const int found = FindLabel(u'[' + NameOf(content) + u']');
            if (found < 0) {
                total -= elements[current].count(reference) * reference.size();
                elements[current].remove(reference);
                continue;
            }
            const QStringList values = SequenceElements(FState.Carried.Labels.List()[found].Value);
            const QString suffix = SuffixOf(content);
            for (qsizetype later = current; later < elements.size(); ++later) {
                const QString value = suffix.isEmpty() ? values[later % values.size()]
                                                       : CutBySuffix(values[later % values.size()], suffix);
                const qsizetype uses = elements[later].count(reference);
                const qsizetype rest = total - uses * reference.size();
                if (WouldPassLimit(uses, value.size(), rest)) {
                    tooLarge = true;
                    return elements;
                }
                elements[later].replace(reference, value);
                total = rest + uses * value.size();
            }
        }
    }
    return elements;
}

// Step 1 only clears the ok flag; step 2 says where the line stopped growing.
void TLabelStep::ReportTooLarge(const QString& written) {
    ReportStep2(QStringLiteral("Label expansion makes the line longer than %1 characters: %2")
                    .arg(MaxExpandedSize)
                    .arg(written));
    FEvaluator.SetValid(false);
}

}  // namespace tavomir
