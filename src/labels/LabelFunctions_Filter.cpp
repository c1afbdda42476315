// FILTER: a new sequence from the elements of a sequence that pass wildcard filters, each element
// first turned into an evaluated form by the rules written in front of the sequence (sorting,
// adding, counting, comparing with the elements accepted before, straights, replacing,
// permuting), with position masks choosing the characters the rules look at.
#include <algorithm>
#include <map>

#include "labels/LabelFunctions.h"
#include "labels/TBoundedText.h"
#include "labels/TFunctionEvaluator.h"
#include "platform/WildcardMask.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/LinkTexts.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TComboSet.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

constexpr QStringView RuleCharacters = u"><+=^~$£?& .:";

// One rule: its character and its chunk length (how often the character was written in a row).
struct TFilterRule {
    QChar Character;
    int ChunkLength = 1;
};

// What the first argument holds besides the sequence: switches, rules and the tail marker's text.
struct TFilterHeader {
    bool OutputEvaluated = false;  // "§": the evaluated forms instead of the elements
    bool Invert = false;           // "¬"
    bool KeepRejectedPlaces = false;  // "_": an empty item for each rejected element
    bool Pad = true;               // "ç" turns the zero padding of evaluated forms off
    bool Concatenate = false;      // "ª": arrangements of "." and ":" without "|"
    int SelectionSize = 0;         // "¹" each: chunks per arrangement, 0 for all
    std::vector<TFilterRule> Rules;
    QString KeepSet;        // "@"
    QString DropSet;        // "#"
    QString StraightOrder;  // "°"
    QString Replacements;   // "%"
    QString DistanceText;   // "!"
    QString Sequence;
};

// Removes every occurrence of the switch character; how many there were.
int TakeSwitch(QString& text, QChar character) {
    const int count = int(text.count(character));
    text.remove(character);
    return count;
}

void ReadSwitches(QString& text, TFilterHeader& header) {
    header.OutputEvaluated = TakeSwitch(text, u'§') > 0;
    header.Invert = TakeSwitch(text, u'¬') > 0;
    header.KeepRejectedPlaces = TakeSwitch(text, u'_') > 0;
    header.Pad = TakeSwitch(text, u'ç') == 0;
    header.Concatenate = TakeSwitch(text, u'ª') > 0;
    header.SelectionSize = TakeSwitch(text, u'¹');
}

// The leading rule characters; a character repeating the one before raises its chunk length.
qsizetype ReadRules(const QString& text, std::vector<TFilterRule>& rules) {
    qsizetype position = 0;
    for (; position < text.size() && RuleCharacters.contains(text[position]); ++position) {
        if (position > 0 && text[position] == text[position - 1]) ++rules.back().ChunkLength;
        else rules.push_back({text[position], 1});
    }
    return position;
}

// The first tail marker present splits the rest: the sequence in front, the marker's text after.
void ReadTailMarker(const QString& rest, TFilterHeader& header) {
    header.Sequence = rest;
    for (QChar marker : {u'@', u'#', u'°', u'%', u'!'}) {
        const qsizetype at = rest.indexOf(marker);
        if (at < 0) continue;
        header.Sequence = rest.left(at);
        qsizetype after = at + 1;
        if (marker == u'%')
            while (after < rest.size() && rest[after] == u'%') ++after;
        const QString text = rest.mid(after);
        switch (marker.unicode()) {
        case u'@': header.KeepSet = text; break;
        case u'#': header.DropSet = text; break;
        case u'°': header.StraightOrder = text; break;
        case u'%':
            header.Replacements = text;
            header.Rules.push_back({u'%', int(after - at)});
            break;
        default:
            header.DistanceText = text;
            header.Rules.push_back({u'!', 1});
        }
        return;
    }
}

TFilterHeader ReadHeader(QString text) {
    TFilterHeader header;
    ReadSwitches(text, header);
    const qsizetype rulesEnd = ReadRules(text, header.Rules);
    ReadTailMarker(text.mid(rulesEnd), header);
    return header;
}

// The filters after the first argument.
struct TFilterMasks {
    QStringList PositionMasks;  // of "1" and "0"
    QStringList RuleNumbers;    // "0" for a mask of every rule
    std::vector<TWildcardMask> Inclusions;
    std::vector<TWildcardMask> Exclusions;

    qsizetype MaskCount() const { return qsizetype(Inclusions.size() + Exclusions.size()); }
};

// The masks of one filter: "a-bFOR=pattern" gives one per number from a to b with every "-" of
// the pattern replaced by the number; false when they would be too many.
bool AddGeneratedMasks(const QString& filter, std::vector<TWildcardMask>& masks, qsizetype maskCount) {
    const qsizetype forAt = filter.indexOf(u"FOR=", 0, Qt::CaseInsensitive);
    if (forAt < 0) {
        masks.emplace_back(filter);
        return true;
    }
    const QString pattern = filter.mid(forAt + 4);
    const QString head = filter.left(forAt);
    const qsizetype dash = head.indexOf(u'-');
    const std::optional<int> from = dash < 0 ? std::nullopt : ParseInteger(head.left(dash));
    const std::optional<int> to = dash < 0 ? std::nullopt : ParseInteger(head.mid(dash + 1));
    if (!from || !to) {
        masks.emplace_back(pattern);
        return true;
    }
    if (*to < *from) {
        masks.emplace_back(QString(pattern).remove(u'-'));
        return true;
    }
    if (qint64(*to) - *from + 1 > MaxExpandedItems - maskCount) return false;
    for (qint64 number = *from; number <= *to; ++number)
        masks.emplace_back(QString(pattern).replace(u'-', QString::number(number)));
    return true;
}

// False when the filters would make more masks than a list may hold.
bool ReadFilters(const TStringListD& arguments, TFilterMasks& masks) {
    for (int index = 1; index < arguments.Count(); ++index) {
        QString filter = arguments[index];
        filter.replace(u'(', u'[').replace(u')', u']');
        const qsizetype maskAt = filter.indexOf(u"MASK=", 0, Qt::CaseInsensitive);
        if (maskAt >= 0) {
            masks.PositionMasks.append(filter.mid(maskAt + 5));
            masks.RuleNumbers.append(maskAt == 0 ? QStringLiteral("0") : filter.left(maskAt));
            continue;
        }
        const bool exclusion = TakeSwitch(filter, u'¬') > 0;
        if (!AddGeneratedMasks(filter, exclusion ? masks.Exclusions : masks.Inclusions, masks.MaskCount()))
            return false;
    }
    return true;
}

QStringList Chunks(const QString& text, int length) {
    QStringList chunks;
    for (qsizetype start = 0; start < text.size(); start += length) chunks.append(text.mid(start, length));
    return chunks;
}

bool LessIgnoringCase(const QString& first, const QString& second) {
    return first.compare(second, Qt::CaseInsensitive) < 0;
}

QStringList SortedChunks(QStringList chunks) {
    std::stable_sort(chunks.begin(), chunks.end(), LessIgnoringCase);
    return chunks;
}

// Why an element's evaluation stopped short.
enum class TFilterStop { None, TooLarge, TooMuchWork };

// The evaluation of the elements one after the other, with the elements accepted so far.
class TFilterRun {
public:
    TFilterRun(const TFilterHeader& header, const TFilterMasks& masks, qint64 maxWork)
        : FHeader(header), FMasks(masks), FMaxWork(maxWork) {
        FAcceptedMasked.resize(header.Rules.size() + 1);
    }

    TFilterStop Stop() const { return FStop; }

    QString Evaluate(const QString& element, int position) {
        if (FHeader.Rules.empty()) return FMasks.PositionMasks.isEmpty() ? element : Masked(element, 0);
        QString evaluated = element;
        for (std::size_t index = 0; index < FHeader.Rules.size() && FStop == TFilterStop::None; ++index) {
            const TFilterRule& rule = FHeader.Rules[index];
            if (rule.Character == u' ') continue;
                if (rule.Character == u'%') {
                evaluated = Replaced(evaluated, rule.ChunkLength);
                continue;
            }
            const QString value = RuleValue(rule, int(index), Masked(element, int(index)), evaluated, position);
            if (index == 0) evaluated = value;
            else evaluated += value;
            if (evaluated.size() > TBoundedText::MaxSize) FStop = TFilterStop::TooLarge;
        }
        return evaluated;
    }

    void Accept(const QString& element) {
        for (std::size_t index = 0; index < FAcceptedMasked.size(); ++index)
            FAcceptedMasked[index].append(Masked(element, int(index)));
    }

private:
    QString Masked(const QString& element, int ruleIndex) const {
        return ApplyFilterMasks(element, ruleIndex, FMasks.PositionMasks, FMasks.RuleNumbers).value_or(element);
    }

    QString RuleValue(const TFilterRule& rule, int ruleIndex, const QString& masked, const QString& evaluated,
                      int position) {
        const QStringList chunks = Chunks(masked, rule.ChunkLength);
        switch (rule.Character.unicode()) {
        case u'>': return SortedChunks(chunks).join(QString());
        case u'<': {
            QStringList sorted = SortedChunks(chunks);
            std::reverse(sorted.begin(), sorted.end());
            return sorted.join(QString());
        }
        case u'+': return QString::number(SumOfIntegers(chunks));
        case u'=': return QString::number(MostEqualPlaces(chunks, ruleIndex, rule.ChunkLength));
        case u'^': return QString::number(MostOccurrences(chunks, ruleIndex));
        case u'~': return QString::number(MostRepeatedOccurrences(chunks, ruleIndex));
        case u'$': return QString::number(MostFrequentChunk(chunks));
        case u'?': return QString::number(DistinctChunks(chunks));
        case u'£': return QString::number(LongestStraight(chunks, rule.ChunkLength));
        case u'&': return QString::number(position);
        case u'.': return Arrangements(chunks, TComboSet::Permutations);
        case u':': return Arrangements(chunks, TComboSet::Combinations);
        case u'!': return QString::number(DistanceToSecondOccurrence(evaluated, FHeader.DistanceText));
        default: return QString();
        }
    }

    static qint64 SumOfIntegers(const QStringList& chunks) {
        qint64 sum = 0;
        for (const QString& chunk : chunks) sum += ParseInteger(chunk).value_or(0);
        return sum;
    }

    // The comparisons with the accepted elements grow with the square of the sequence: they are
    // bounded like the rewriting of label functions.
    bool Afford(qsizetype work) {
        FWork += work;
        if (FWork <= FMaxWork) return true;
        FStop = TFilterStop::TooMuchWork;
        return false;
    }

    int MostEqualPlaces(const QStringList& chunks, int ruleIndex, int chunkLength) {
        int most = 0;
        for (const QString& accepted : FAcceptedMasked[std::size_t(ruleIndex)]) {
            if (!Afford(accepted.size() + chunks.size())) break;
            const QStringList acceptedChunks = Chunks(accepted, chunkLength);
            int equal = 0;
            for (qsizetype place = 0; place < std::min(chunks.size(), acceptedChunks.size()); ++place)
                if (chunks[place] == acceptedChunks[place]) ++equal;
            most = std::max(most, equal);
        }
        return most;
    }

    int MostOccurrences(const QStringList& chunks, int ruleIndex) {
        int most = 0;
        for (const QString& accepted : FAcceptedMasked[std::size_t(ruleIndex)]) {
            if (!Afford(accepted.size() * (chunks.size() + 1))) break;
            int occurrences = 0;
            for (const QString& chunk : chunks) occurrences += CountOccurrencesNoCase(chunk, accepted);
            most = std::max(most, occurrences);
        }
        return most;
    }

    int MostRepeatedOccurrences(const QStringList& chunks, int ruleIndex) {
        std::map<QString, int> repetitions;  // by the upper-cased chunk
        for (const QString& chunk : chunks) ++repetitions[chunk.toUpper()];
        qint64 most = 0;
        for (const auto& [chunk, repeated] : repetitions) {
            qint64 occurrences = 0;
            for (const QString& accepted : FAcceptedMasked[std::size_t(ruleIndex)]) {
                if (!Afford(accepted.size() + 1)) return int(most);
                occurrences += CountOccurrencesNoCase(chunk, accepted);
            }
            most = std::max(most, occurrences * repeated);
        }
        return int(most);
    }

    static int MostFrequentChunk(const QStringList& chunks) {
        std::map<QString, int> counts;
        int most = 0;
        for (const QString& chunk : chunks) most = std::max(most, ++counts[chunk]);
        return most;
    }

    // A chunk is new when the chunks counted before do not hold it anywhere.
    static int DistinctChunks(const QStringList& chunks) {
        QString counted;
        int distinct = 0;
        for (const QString& chunk : chunks) {
            if (counted.contains(chunk)) continue;
            counted += chunk + u'|';
            ++distinct;
        }
        return distinct;
    }

    // The chunk that continues a straight after this one: the next of the "°" order when it
    // holds the chunk, otherwise the chunk with its last character's code raised by one.
    QString Successor(const QString& chunk, const QStringList& order) const {
        if (!order.isEmpty()) {
            const qsizetype at = order.indexOf(chunk);
            if (at >= 0) return at + 1 < order.size() ? order[at + 1] : QString();
        }
        QString next = chunk;
        next.back() = QChar(char16_t(next.back().unicode() + 1));
        return next;
    }

    int LongestStraight(const QStringList& chunks, int chunkLength) const {
        if (chunks.isEmpty()) return 0;
        const QStringList order = SortedChunks(Chunks(FHeader.StraightOrder, chunkLength));
        const QStringList sorted = SortedChunks(chunks);
        int longest = 1;
        int run = 1;
        for (qsizetype index = 1; index < sorted.size(); ++index) {
            const QString successor = Successor(sorted[index - 1], order);
            run = !successor.isEmpty() && sorted[index] == successor ? run + 1 : 1;
            longest = std::max(longest, run);
        }
        return longest;
    }

    // Every selection of the chunks, each run together, joined by "|" (or run together too).
    QString Arrangements(const QStringList& chunks, int type) {
        if (chunks.isEmpty()) return QString();
        // The enumerator's positions end at 101 and its permutations at 100 values.
        const int pool = int(std::min<qsizetype>(chunks.size(), 100));
        TComboSet selections;
        selections.Prepare(FHeader.SelectionSize == 0 ? pool : FHeader.SelectionSize, pool, type);
        TBoundedText result;
        while (selections.Advance()) {
            QString arrangement;
            for (int position = 1; position <= selections.SelectionSize(); ++position)
                arrangement += chunks[selections.Selected(position) - 1];
            const bool added = FHeader.Concatenate ? result.Append(arrangement) : result.AddItem(arrangement);
            if (!added) {
                FStop = TFilterStop::TooLarge;
                break;
            }
        }
        return result.Text();
    }

    // Each searched text of the "%" pairs replaced, pair by pair; "¢" stands for nothing.
    QString Replaced(QString evaluated, int length) {
        const QString& pairs = FHeader.Replacements;
        for (qsizetype start = 0; start < pairs.size(); start += 2 * qsizetype(length)) {
            const QString searched = pairs.mid(start, length).remove(u'¢');
            const QString replacement = pairs.mid(start + length, length).remove(u'¢');
            if (!searched.isEmpty()) evaluated.replace(searched, replacement);
            if (evaluated.size() > TBoundedText::MaxSize) {
                FStop = TFilterStop::TooLarge;
                break;
            }
        }
        return evaluated;
    }

    const TFilterHeader& FHeader;
    const TFilterMasks& FMasks;
    std::vector<QStringList> FAcceptedMasked;  // the accepted elements masked for each rule
    qint64 FMaxWork;
    qint64 FWork = 0;
    TFilterStop FStop = TFilterStop::None;
};

bool Passes(const TFilterMasks& masks, const QString& evaluated, bool invert) {
    const auto matches = [&](const TWildcardMask& mask) { return mask.Matches(evaluated); };
    bool passes = true;
    if (!masks.Inclusions.empty() || !masks.Exclusions.empty())
        passes = (masks.Inclusions.empty() || std::any_of(masks.Inclusions.begin(), masks.Inclusions.end(), matches)) &&
                 std::none_of(masks.Exclusions.begin(), masks.Exclusions.end(), matches);
    return passes != invert;
}

// The output items padded with "0" to the longest evaluated form, then kept to or cleared of
// the tail marker's characters, joined by "|".
QString OutputText(QStringList items, const TFilterHeader& header, qsizetype longest) {
    for (QString& item : items) {
        if (header.Pad && longest > 0 && item.size() < longest) item.prepend(QString(longest - item.size(), u'0'));
        if (!header.KeepSet.isEmpty()) item = KeepCharsOf(item, header.KeepSet);
        if (!header.DropSet.isEmpty()) item = RemoveCharsOf(item, header.DropSet);
    }
    return items.join(u'|');
}

QString FilterTooLarge(TFunctionEvaluator& evaluator, const QString& argumentText, const TStringListD& arguments) {
    evaluator.ReportLabelFnTooLarge(LABELFN_FILTER, argumentText);
    return TFunctionEvaluator::LabelFnErrorResult(arguments);
}

}  // namespace

// FILTER(header and sequence, filter1, filter2, ...filterN)
QString LabelFnFilter(TFunctionEvaluator& evaluator, const TCardContext& card, const QString& argumentText) {
    TStringListD arguments = evaluator.SplitLabelFnArguments(card, argumentText);
    if (arguments.IsEmpty()) return QString();
    for (QString& argument : arguments.Items())
        if (IsQuoted(argument)) argument = StripOuterQuotes(argument);
    const TFilterHeader header = ReadHeader(arguments[0]);
    TFilterMasks masks;
    if (!ReadFilters(arguments, masks)) {
        evaluator.ReportLabelFnRefusal(QStringLiteral("Label function FILTER makes more than %1 filter masks: %2")
                                         .arg(MaxExpandedItems)
                                         .arg(argumentText));
        return TFunctionEvaluator::LabelFnErrorResult(arguments);
    }
    TFilterRun run(header, masks, evaluator.MaxWork());
    QStringList items;
    qsizetype outputSize = 0;
    qsizetype longest = 0;
    const TStringListD elements = SplitSequence(header.Sequence);
    for (int index = 0; index < elements.Count(); ++index) {
        const QString& element = elements[index];
        const QString evaluated = run.Evaluate(element, index + 1);
        if (run.Stop() == TFilterStop::TooMuchWork) {
            evaluator.ReportLabelFnRefusal(QStringLiteral("Label function FILTER stopped after comparing more than %1 "
                                                        "characters: %2")
                                             .arg(evaluator.MaxWork())
                                             .arg(argumentText));
            return TFunctionEvaluator::LabelFnErrorResult(arguments);
        }
        if (run.Stop() == TFilterStop::TooLarge) return FilterTooLarge(evaluator, argumentText, arguments);
        if (Passes(masks, evaluated, header.Invert)) {
            items.append(header.OutputEvaluated ? evaluated : element);
            if (header.OutputEvaluated) longest = std::max(longest, evaluated.size());
            run.Accept(element);
        } else if (header.KeepRejectedPlaces) {
            items.append(QString());
        } else {
            continue;
        }
        outputSize += items.back().size() + 1;
        const qsizetype paddedSize = header.Pad ? items.size() * (longest + 1) : 0;
        if (std::max(outputSize, paddedSize) > TBoundedText::MaxSize)
            return FilterTooLarge(evaluator, argumentText, arguments);
    }
    return QuoteIfNeeded(OutputText(items, header, longest));
}

}  // namespace tavomir
