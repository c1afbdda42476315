// Brace blocks and delimited blocks of parameter texts.
#include "vocabulary/BraceExpansion.h"

#include <algorithm>
#include <vector>

#include "vocabulary/Delimiters.h"
#include "vocabulary/Expressions.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

const QString EncodedCardChar = QStringLiteral("&#xA7;");
// A label whose value refers to itself would expand for ever: beyond one step per block of the
// text and this many for blocks that expansions bring in, the text is returned as it stands.
constexpr qsizetype ExtraExpansionSteps = 1000;
// Expanding may make a text grow by this many characters at most (repeats, label values that
// bring blocks or names of their own): every step rescans the whole text, so a text grown without
// bound would take for ever. A repeat is cut down to fit; a step that would grow the text further
// ends the expansion with the text as it stands.
constexpr qsizetype ExpansionGrowthLimit = qsizetype(1) << 14;

// How one kind of block is expanded.
struct TBlockRules {
    QString Opener;
    QString Closer;
    bool Delimited = false;  // blocks between given delimiters rather than braces
    bool LabelForms = false;
    int CardNumber = 0;
    int FrameNumber = 0;
};

struct TLabelLists {
    const TLabelList* Labels = nullptr;

    // Index of "[NAME]", letter case ignored as in the deck's own label search; -1 when missing.
    int Find(const QString& bracketedName) const {
        for (qsizetype index = 0; index < Labels->size(); ++index)
            if (Labels->at(index).Name.compare(bracketedName, Qt::CaseInsensitive) == 0) return static_cast<int>(index);
        return -1;
    }
    QString Value(int index) const { return index < Labels->size() ? Labels->at(index).Value : QString(); }
};

// The block's replacement, and whether it also replaces everything before the block.
struct TReplacement {
    QString Text;
    bool FromStart = false;
    bool KeepBlock = false;  // the block stays as written
};

// Copy by 1-based position: a start below 1 counts as 1; nothing when the count is not positive.
QString CopyText(const QString& text, std::int64_t from, std::int64_t count) {
    if (from < 1) from = 1;
    if (count <= 0 || from > text.size()) return {};
    return text.mid(from - 1, static_cast<qsizetype>(std::min<std::int64_t>(count, text.size())));
}

QString RepeatedText(const QString& text, std::int64_t count) {
    if (count <= 0 || text.isEmpty()) return {};
    count = std::min<std::int64_t>(count, ExpansionGrowthLimit / text.size());
    return RepeatText(text, static_cast<int>(count));
}

// What the blocks' expressions are evaluated with: the counters and the run's markers and generator.
struct TEvaluationScope {
    TarCounters& Counters;
    TScriptContext& Script;

    double Evaluate(const QString& expression) const { return EvaluateExpression(expression, Counters, Script); }
    bool IsNumeric(const QString& text) const { return IsNumericExpression(text, Script.Markers); }
};

// The card and frame numbers put in for their marker characters. Braces take the first card
// marker in turn while any is left; delimited blocks take every one at once.
QString ReplaceNumberMarkers(QString content, const TBlockRules& rules, const TMarkerChars& markers) {
    const QChar cardChar = markers.CardNumberChar;
    const QString card = QString::number(rules.CardNumber);
    // Each pass puts in one card number, so a text needs at most one pass per character; a marker
    // that is itself a digit of the number would otherwise be put in for ever.
    const qsizetype passLimit = content.size() + 1;
    for (qsizetype pass = 0; pass < passLimit; ++pass) {
        const QString previous = content;
        content.replace(EncodedCardChar, QStringLiteral("§"));
        if (rules.Delimited) {
            content.replace(cardChar, card);
        } else if (const qsizetype at = content.indexOf(cardChar); at >= 0) {
            content.replace(at, 1, card);
        }
        if (content == previous) break;
    }
    return content.replace(markers.FrameNumberChar, QString::number(rules.FrameNumber));
}

// block -> NAME "?" [n]: item n of the label's value, counted from the end when negative
TReplacement LabelItem(const QString& content, QStringView before, const TBlockRules& rules,
                       const TLabelLists& labels, const TEvaluationScope& scope) {
    const qsizetype question = content.indexOf(u'?');
    TReplacement result{content.left(question)};
    QString number = content.mid(question + 1);
    if (number.isEmpty()) number = QString::number(scope.Counters.CardNumber);
    if (result.Text.isEmpty()) result = {before.toString(), true};
    const int label = labels.Find(EnsureBrackets(rules.Delimited ? result.Text : result.Text.toUpper()));
    if (label < 0 || !scope.IsNumeric(number)) return result;
    const TStringListD items = SplitSequence(labels.Value(label));
    const std::int64_t count = items.Count();
    if (count == 0) return {};
    const std::int64_t k = RoundHalfEven(scope.Evaluate(number));
    if (rules.Delimited) {
        // a signed remainder of k - 1, so most k of 0 or less remove the block; for k <= 0 it is
        // worked out from k % count, which cannot overflow the way k - 1 does at INT64_MIN
        const std::int64_t item = k > 0 ? (k - 1) % count : (k % count - 1) % count;
        result.Text = item >= 0 && item < count ? items[static_cast<int>(item)] : QString();
    } else if (k == 0) {
        result.Text.clear();
    } else {
        const std::int64_t item = k > 0 ? (k - 1) % count : count - 1 - (-(k + 1) % count);
        result.Text = items[static_cast<int>(item)];
    }
    return result;
}

// block -> text ":" from ["," length]
TReplacement Substring(const QString& content, const TEvaluationScope& scope) {
    const qsizetype colon = content.indexOf(u':');
    const QString rest = content.mid(colon + 1);
    const qsizetype comma = rest.indexOf(u',');
    const std::int64_t from = RoundHalfEven(scope.Evaluate(comma < 0 ? rest : rest.left(comma)));
    const std::int64_t length = comma < 0 ? 1 : RoundHalfEven(scope.Evaluate(rest.mid(comma + 1)));
    return {CopyText(content.left(colon), from, length)};
}

// block -> expression "Z" mask
TReplacement MaskedNumber(const QString& content, qsizetype zPosition, const TBlockRules& rules,
                          const TEvaluationScope& scope) {
    const QString expression = content.left(zPosition);
    if (!scope.IsNumeric(expression)) return rules.Delimited ? TReplacement{{}, false, true} : TReplacement{};
    return {FormatNumberByMask(content.mid(zPosition + 1), scope.Evaluate(expression))};
}

// block -> [text] "X" count; an empty text repeats everything before the block
TReplacement Repetition(const QString& content, qsizetype xPosition, QStringView before, const TBlockRules& rules,
                        const TEvaluationScope& scope) {
    TReplacement result{content.left(xPosition)};
    if (result.Text.isEmpty()) result = {before.toString(), true};
    const QString count = content.mid(xPosition + 1);
    if (!scope.IsNumeric(count)) return rules.Delimited ? TReplacement{{}, false, true} : result;
    result.Text = RepeatedText(result.Text, RoundHalfEven(scope.Evaluate(count)));
    return result;
}

TReplacement NumberOrCodes(const QString& content, const TEvaluationScope& scope) {
    if (scope.IsNumeric(content)) return {FloatToPointText(scope.Evaluate(content))};
    return {QStringLiteral("\\123\\") + content + QStringLiteral("\\125\\")};
}

// A "Z" or "X" of a brace block counts when it stands outside "[...]"; in delimited blocks always.
qsizetype OperatorPosition(const QString& content, QChar letter, const TBlockRules& rules) {
    const qsizetype position = UpperAscii(content).indexOf(letter);
    if (position < 0 || rules.Delimited) return position;
    const int at = static_cast<int>(position + 1);
    return IsEnclosedBy(content, at, at, u']', u'[') ? -1 : position;
}

TReplacement ExpandContent(QString content, QStringView before, const TBlockRules& rules,
                           const TLabelLists& labels, const TEvaluationScope& scope) {
    content = ReplaceNumberMarkers(content, rules, scope.Script.Markers);
    if (!rules.Delimited && content.contains(u'(') && content.contains(u')'))
        content = CountLabelItemsInBraces(content.toUpper(), labels.Labels, false);
    if (content.contains(u'?') && rules.LabelForms) return LabelItem(content, before, rules, labels, scope);
    if (!rules.Delimited && content.contains(u':')) return Substring(content, scope);
    if (const qsizetype z = OperatorPosition(content, u'Z', rules); z >= 0)
        return MaskedNumber(content, z, rules, scope);
    if (const qsizetype x = OperatorPosition(content, u'X', rules); x >= 0)
        return Repetition(content, x, before, rules, scope);
    return NumberOrCodes(content, scope);
}

QString Reversed(QString text) {
    std::reverse(text.begin(), text.end());
    return text;
}

// The same expansion for blocks between one-character delimiters, as one walk over the text:
// the text before the block in hand never changes, so the walk goes on from the block's opener
// with what replaced the block still ahead of it, and deeply nested blocks cost no rescans and no
// copies of the whole text. What is still ahead is kept reversed, so putting a replacement in
// front of it costs the replacement's length.
QString ExpandOneCharBlocks(const QString& text, const TBlockRules& rules, const TLabelLists& labels,
                            const TEvaluationScope& scope) {
    const QChar opener = rules.Opener.front();
    const QChar closer = rules.Closer.front();
    const qsizetype stepLimit = text.count(opener) + ExtraExpansionSteps;
    const qsizetype sizeLimit = text.size() + ExpansionGrowthLimit;
    QString done;
    std::vector<qsizetype> openers;  // positions in done
    QString ahead = Reversed(text);
    for (qsizetype step = 0; !ahead.isEmpty();) {
        const QChar character = ahead.back();
        // A closer that is also the opener opens, as in FindDelimiterPair.
        const bool closes = character == closer && character != opener && !openers.empty();
        if (closes && step++ >= stepLimit) break;
        ahead.chop(1);
        done += character;
        if (character == opener) openers.push_back(done.size() - 1);
        if (!closes) continue;
        const qsizetype open = openers.back();
        const QStringView block = QStringView(done).sliced(open);
        const TReplacement replacement = ExpandContent(block.sliced(1, block.size() - 2).trimmed().toString(),
                                                       QStringView(done).left(open), rules, labels, scope);
        const bool unchanged = replacement.FromStart ? replacement.Text == done : replacement.Text == block;
        const qsizetype kept = replacement.FromStart ? 0 : open;
        if (replacement.KeepBlock || unchanged || kept + replacement.Text.size() + ahead.size() > sizeLimit) break;
        if (replacement.FromStart) openers.clear();
        else openers.pop_back();
        done.truncate(kept);
        ahead += Reversed(replacement.Text);
    }
    return done + Reversed(ahead);
}

// Expands the blocks innermost first until one leaves the text unchanged or none is left.
QString ExpandBlocks(QString text, const TBlockRules& rules, const TLabelLists& labels, const TEvaluationScope& scope) {
    if (rules.Opener.size() == 1 && rules.Closer.size() == 1) return ExpandOneCharBlocks(text, rules, labels, scope);
    TDelimiterPair pair = FindDelimiterPair(text, rules.Opener, rules.Closer);
    const qsizetype stepLimit = text.count(rules.Opener) + ExtraExpansionSteps;
    const qsizetype sizeLimit = text.size() + ExpansionGrowthLimit;
    for (qsizetype step = 0; pair.Found() && step < stepLimit; ++step) {
        const qsizetype start = pair.Open - 1 + rules.Opener.size();
        const qsizetype end = pair.Close - 1 + rules.Closer.size();
        const QString before = text.left(pair.Open - 1);
        const TReplacement replacement =
            ExpandContent(text.mid(start, pair.Close - 1 - start).trimmed(), before, rules, labels, scope);
        if (replacement.KeepBlock) break;
        const QString expanded = (replacement.FromStart ? QString() : before) + replacement.Text + text.mid(end);
        if (expanded == text || expanded.size() > sizeLimit) break;
        text = expanded;
        pair = FindDelimiterPair(text, rules.Opener, rules.Closer);
    }
    return text;
}

// "\n\" with an integer n becomes the character of code n, "\\" one backslash.
QString DecodeCharacterCodes(QString text) {
    qsizetype from = 0;
    for (;;) {
        const qsizetype first = text.indexOf(u'\\', from);
        if (first < 0) break;
        const qsizetype second = text.indexOf(u'\\', first + 1);
        if (second < 0) break;
        const QString inside = text.mid(first + 1, second - first - 1).trimmed();
        bool ok = false;
        const int code = inside.toInt(&ok);
        if (inside.isEmpty()) {
            text.replace(first, second - first + 1, u'\\');
            from = first + 1;
        } else if (ok) {
            text.replace(first, second - first + 1, CharacterOfCode(code));
            from = first;
        } else {
            from = first + 1;
        }
    }
    return text;
}

// «NAME» becomes the label's value, or nothing when there is no such label.
QString ResolveGuillemets(QString text, const TLabelLists& labels) {
    TDelimiterPair pair = FindDelimiterPair(text, u"«", u"»");
    const qsizetype stepLimit = text.count(u'«') + ExtraExpansionSteps;
    const qsizetype sizeLimit = text.size() + ExpansionGrowthLimit;
    for (qsizetype step = 0; pair.Found() && step < stepLimit; ++step) {
        const QString name = text.mid(pair.Open, pair.Close - pair.Open - 1).trimmed();
        const int label = labels.Find(u'[' + name + u']');
        if (label >= 0 && text.size() + labels.Value(label).size() > sizeLimit) break;
        text.replace(pair.Open - 1, pair.Close - pair.Open + 1, label >= 0 ? labels.Value(label) : QString());
        pair = FindDelimiterPair(text, u"«", u"»");
    }
    return text;
}

}  // namespace

QString ExpandBraces(const QString& text, TarCounters& counters, const TLabelList* labelList, bool decodeCodes,
                     TScriptContext& script) {
    const TLabelLists labels{labelList};
    TBlockRules rules{QStringLiteral("{"), QStringLiteral("}")};
    rules.LabelForms = labelList != nullptr;
    rules.CardNumber = counters.CardNumber;
    rules.FrameNumber = counters.FrameNumber;
    QString expanded = ExpandBlocks(text, rules, labels, {counters, script});
    if (decodeCodes) expanded = DecodeCharacterCodes(expanded);
    if (rules.LabelForms) expanded = ResolveGuillemets(expanded, labels);
    return expanded.replace(BlankMarker, u' ');
}

QString CountLabelItemsInBraces(const QString& text, const TLabelList* labels, bool insideBracesOnly) {
    if (labels == nullptr || !text.contains(u'(')) return text;
    QString counted = text;
    for (const TLabel& label : *labels) {
        // The pattern is "(" NAME ")"; most labels do not occur, so their name is looked for first.
        QStringView name = label.Name;
        if (name.startsWith(u'[')) name = name.mid(1);
        if (name.endsWith(u']')) name.chop(1);
        if (!counted.contains(name)) continue;
        const QString& value = label.Value;
        if (IsInBrackets(value)) continue;
        const QString pattern = u'(' + name.toString() + u')';
        const QString count = QString::number(CountSequenceItemsRemembered(value));
        for (qsizetype found = counted.indexOf(pattern); found >= 0; found = counted.indexOf(pattern, found)) {
            const int first = static_cast<int>(found + 1);
            const int last = static_cast<int>(found + pattern.size());
            if (insideBracesOnly && !IsEnclosedBy(counted, first, last, u'}', u'{')) {
                found += pattern.size();
                continue;
            }
            counted.replace(found, pattern.size(), count);
            found += count.size();
        }
    }
    return counted;
}

QString ExpandDelimitedBlocks(const QString& text, int cardNumber, int frameNumber, const TLabelList* labelList,
                              TarCounters& counters, const QString& closer, const QString& opener,
                              TScriptContext& script) {
    if (opener.isEmpty() || closer.isEmpty()) return text;
    const TLabelLists labels{labelList};
    TBlockRules rules{opener, closer, true};
    rules.LabelForms = labelList != nullptr;
    rules.CardNumber = cardNumber;
    rules.FrameNumber = frameNumber;
    return DecodeCharacterCodes(ExpandBlocks(text, rules, labels, {counters, script}));
}

}  // namespace tavomir
