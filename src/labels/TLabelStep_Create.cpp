// Label creation: the flags and parameters of a label name, the combinations, permutations and
// consecutive groups of a label's elements with their filters, plain values, shuffling and
// sorting, and the storing of the result under LABELMERGE.
#include "labels/TLabelStep.h"

#include <QSet>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "deck/TCardState.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/LinkedRowReferences.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TComboSet.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

// The letters before "[": ordering, filters, draw limits and the kind of groups.
struct TLabelNameFlags {
    bool Shuffle = false;     // N
    bool SortUp = false;      // A
    bool SortDown = false;    // Z
    bool Irreducible = false; // I
    bool Reducible = false;   // O
    bool Distinct = false;    // D
    int RotationStep = 0;     // the number of X letters
    bool NewPattern = false;  // S
    int Draws = 0;            // T and its number
    int Keep = 0;             // K and its number
    QString Kind;             // C, CR, P, PR, E, ER, F or B; empty for a plain label
    bool Valid = true;
};

struct TLabelNameParameters {
    struct TFilter {
        QString Pattern;
        QString Range;
    };
    int GroupSize = 1;
    std::vector<TFilter> Filters;
    bool Spot = false;
    int SpotSize = 1;
    int SpotLimit = 0;
};

namespace {

const QString InvalidFlagsHelp = QStringLiteral("C/CR/P/PR/E/ER/F/B (DXS) N (AZ) (IO) TK");
// The log shows how far a long enumeration has got after every so many draws.
constexpr qint64 ProgressDraws = 100000;

// Removes every occurrence of the letter; whether there was one.
bool TakeLetter(QString& flags, QChar letter) {
    const bool present = flags.contains(letter);
    flags.remove(letter);
    return present;
}

// letter digits: the number after the letter (0 when missing or not a number), cut off with it.
int TakeNumber(QString& flags, QChar letter) {
    const qsizetype at = flags.indexOf(letter);
    if (at < 0) return 0;
    qsizetype end = at + 1;
    while (end < flags.size() && flags[end].isDigit()) ++end;
    const int number = ParseInteger(QStringView(flags).sliced(at + 1, end - at - 1)).value_or(0);
    flags.remove(at, end - at);
    return number;
}

bool IsKnownKind(const QString& kind) {
    static const QStringList kinds = {QStringLiteral("C"), QStringLiteral("CR"), QStringLiteral("P"),
                                      QStringLiteral("PR"), QStringLiteral("E"), QStringLiteral("ER"),
                                      QStringLiteral("F"), QStringLiteral("B")};
    return kinds.contains(kind);
}

int ComboTypeOf(const QString& kind) {
    if (kind == u"CR") return TComboSet::CombinationsWithRepetition;
    if (kind == u"P" || kind == u"E") return TComboSet::Permutations;
    if (kind == u"PR" || kind == u"ER") return TComboSet::PermutationsWithRepetition;
    return TComboSet::Combinations;
}

// Whether the text vanishes when pairs of equal neighbours are taken out again and again.
bool Vanishes(QStringView text) {
    QString stack;
    for (const QChar character : text) {
        if (!stack.isEmpty() && stack.back() == character) stack.chop(1);
        else stack += character;
    }
    return stack.isEmpty();
}

QString Rotated(const QString& text, qsizetype offset) { return text.mid(offset) + text.left(offset); }

bool IsElementListed(const QString& element, const QSet<QString>& listed) { return listed.contains(element); }

// Any rotation by steps of the given size, the text itself included, is listed already.
bool IsRotationListed(const QString& group, int step, const QSet<QString>& listed) {
    for (qsizetype offset = 0; offset < std::max<qsizetype>(group.size(), 1); offset += step)
        if (IsElementListed(Rotated(group, offset), listed)) return true;
    return false;
}

bool IsPatternRotationListed(const QString& group, int step, const QSet<QString>& patterns) {
    for (qsizetype offset = 0; offset < std::max<qsizetype>(group.size(), 1); offset += step)
        if (patterns.contains(CanonicalSymbolPattern(Rotated(group, offset)))) return true;
    return false;
}

QStringList Chunks(const QString& text, int size) {
    QStringList chunks;
    for (qsizetype position = 0; position < text.size(); position += size) chunks.append(text.mid(position, size));
    return chunks;
}

// No element of the result may share more than the limit of equal chunks with the group.
bool PassesSpot(const QString& group, const QStringList& result, int size, int limit) {
    const QStringList groupChunks = Chunks(group, std::max(size, 1));
    for (const QString& element : result) {
        int pairs = 0;
        for (const QString& chunk : Chunks(element, std::max(size, 1))) pairs += static_cast<int>(groupChunks.count(chunk));
        if (pairs > limit) return false;
    }
    return true;
}

// The elements of a sequence in random order, quotes around the whole kept.
QString ShuffleSequence(const QString& sequence, TProgramRandom& random) {
    const bool quoted = IsQuoted(sequence);
    QStringList pool = SplitSequence(quoted ? StripOuterQuotes(sequence) : sequence).Items();
    QStringList shuffled;
    while (!pool.isEmpty()) shuffled.append(pool.takeAt(random.Below(static_cast<int>(pool.size()))));
    const QString joined = shuffled.join(u'|');
    return quoted ? u'"' + joined + u'"' : joined;
}

QString SortSequence(const QString& sequence, bool descending) {
    const bool quoted = IsQuoted(sequence);
    QStringList elements = SplitSequence(quoted ? StripOuterQuotes(sequence) : sequence).Items();
    std::stable_sort(elements.begin(), elements.end(), [descending](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return descending ? order > 0 : order < 0;
    });
    const QString joined = elements.join(u'|');
    return quoted ? u'"' + joined + u'"' : joined;
}

TLabelNameFlags ParseFlags(const QString& written) {
    TLabelNameFlags flags;
    QString rest = written.toUpper();
    flags.Shuffle = TakeLetter(rest, u'N');
    flags.SortUp = TakeLetter(rest, u'A');
    flags.SortDown = TakeLetter(rest, u'Z');
    flags.Irreducible = TakeLetter(rest, u'I');
    flags.Reducible = TakeLetter(rest, u'O');
    if (rest.isEmpty()) return flags;
    flags.Distinct = TakeLetter(rest, u'D');
    flags.RotationStep = static_cast<int>(rest.count(u'X'));
    rest.remove(u'X');
    flags.NewPattern = TakeLetter(rest, u'S');
    flags.Draws = TakeNumber(rest, u'T');
    flags.Keep = TakeNumber(rest, u'K');
    flags.Kind = rest;
    flags.Valid = IsKnownKind(rest);
    return flags;
}

// parameters -> [groupSize] {";" (pattern ":" range | "SPOT:" a ["," b])}
TLabelNameParameters ParseParameters(const QString& written) {
    TLabelNameParameters parameters;
    if (written.isEmpty()) return parameters;
    const QStringList items = written.split(u';');
    parameters.GroupSize = ParseInteger(items.front().trimmed()).value_or(1);
    for (qsizetype index = 1; index < items.size(); ++index) {
        const QString& item = items[index];
        const qsizetype colon = item.indexOf(u':');
        if (colon < 0) continue;
        const QString head = item.left(colon);
        if (head.trimmed().compare(u"SPOT", Qt::CaseInsensitive) == 0) {
            const QStringList numbers = item.mid(colon + 1).split(u',');
            parameters.Spot = true;
            parameters.SpotSize = ParseInteger(numbers.front().trimmed()).value_or(1);
            parameters.SpotLimit = numbers.size() > 1 ? ParseInteger(numbers[1].trimmed()).value_or(0) : 0;
        } else {
            parameters.Filters.push_back({head, item.mid(colon + 1)});
        }
    }
    return parameters;
}

}  // namespace

// name -> [flags] "[" NAME "]" [parameters] | DIRECTIVE
void TLabelStep::CreateLabel(const QString& name, const QString& value, const QString& key, bool variants) {
    const QString written = name.trimmed();
    const qsizetype open = written.indexOf(u'[');
    const qsizetype close = open < 0 ? -1 : written.indexOf(u']', open);
    if (open < 0 || close < 0) {
        // A directive name with a "%" loop: a generated line as well as a stored value.
        const QString result = PlainValue(written, value, variants, 1);
        StoreLabel(written, result, TLabelNameFlags{});
        FGeneratedLines.append(written + u'=' + result);
        FGeneratedKeys.append(key);
        return;
    }
    const QString bracketName = written.mid(open, close - open + 1).toUpper();
    if (FValueHoldsLinkedRows) FEvaluator.AddLinkedLabel(bracketName);
    const TLabelNameFlags flags = ParseFlags(written.left(open));
    const TLabelNameParameters parameters = ParseParameters(written.mid(close + 1));
    QString result;
    if (!flags.Valid) {
        ReportStep2(QStringLiteral("Invalid label flag <") + written.left(open) + QStringLiteral(">, only ") +
                    InvalidFlagsHelp + QStringLiteral(" are accepted"));
        FEvaluator.SetValid(false);
    } else if (!flags.Kind.isEmpty()) {
        result = CombinationValue(bracketName, value, flags, parameters);
    } else {
        result = PlainValue(bracketName, value, variants, parameters.GroupSize);
    }
    if (flags.Shuffle) result = ShuffleSequence(result, FState.Carried.Run.Random);
    if (flags.SortUp) result = SortSequence(result, false);
    if (flags.SortDown) result = SortSequence(result, true);
    if (result.toUpper().contains(bracketName)) {
        ReportNotice(QStringLiteral("Label definition is recursive: ") + bracketName + u'=' + result);
        result.remove(bracketName, Qt::CaseInsensitive);
    }
    StoreLabel(bracketName, result, flags);
}

QString TLabelStep::PlainValue(const QString& bracketName, const QString& value, bool variants, int groupSize) {
    const bool quoted = IsQuoted(value);
    QString result = quoted ? StripOuterQuotes(value) : value;
    if (!result.contains(FState.Carried.Run.Markers.FrameNameChar)) result = EvaluateLabelFunctions(result);
    if (FStep == 1 || variants) result = EvaluateFrameFunctions(bracketName, result);
    if (groupSize < 0) {
        result = SplitSequence(result).Items().mid(0, -static_cast<qsizetype>(groupSize)).join(u'|');
    } else if (groupSize > 1 && result.size() + 1 > MaxExpandedSize / groupSize) {
        ReportTooLarge(bracketName);  // the value stays unrepeated
    } else if (groupSize == 1) {
        // One group is the value itself, which keeps sharing the characters of its line.
    } else if (result.contains(u'|')) {
        result = QStringList(static_cast<qsizetype>(groupSize), result).join(u'|');
    } else {
        result = result.repeated(groupSize);
    }
    return quoted ? u'"' + result + u'"' : result;
}

QString TLabelStep::CombinationValue(const QString& name, const QString& value, const TLabelNameFlags& flags,
                                     const TLabelNameParameters& parameters) {
    QString text = EvaluateLabelFunctions(value);
    const bool quoted = IsQuoted(text);
    if (quoted) text = StripOuterQuotes(text);
    text.replace(u'|', u',');
    TStringListD elements;
    elements.SetCommaText(text);
    const int groupSize = std::max(parameters.GroupSize, 1);
    QString result;
    if (flags.Kind == u"F" || flags.Kind == u"B") {
        result = ConsecutiveGroups(elements.Items(), flags, groupSize);
    } else if (!(FStep == 2 && (flags.Shuffle || flags.Draws > 0))) {
        // Random labels keep what step 1 drew.
        result = EnumeratedGroups(name, elements.Items(), flags, parameters);
    }
    return quoted ? u'"' + result + u'"' : result;
}

// F: the groups of consecutive elements from each start, first to last; B: first, then last
// down to second. Groups wrap around the end.
QString TLabelStep::ConsecutiveGroups(const QStringList& elements, const TLabelNameFlags& flags, int groupSize) const {
    const qsizetype count = elements.size();
    std::vector<qsizetype> starts;
    for (qsizetype start = 0; start < count; ++start) starts.push_back(start);
    if (flags.Kind == u"B" && count > 1) std::reverse(starts.begin() + 1, starts.end());
    QStringList result;
    QString joined;
    for (const qsizetype start : starts) {
        QString group;
        for (int offset = 0; offset < groupSize; ++offset) group += elements[(start + offset) % count];
        if (flags.Distinct && joined.contains(group)) continue;
        result.append(group);
        joined = result.join(u'|');
    }
    return result.join(u'|');
}

QString TLabelStep::EnumeratedGroups(const QString& name, const QStringList& elements, const TLabelNameFlags& flags,
                                     const TLabelNameParameters& parameters) {
    if (elements.isEmpty()) return {};
    const int type = ComboTypeOf(flags.Kind);
    const bool derangement = flags.Kind.startsWith(u'E');
    const int poolSize = static_cast<int>(std::min<qsizetype>(elements.size(), TComboSet::MaxSelection));
    TComboSet combos;
    combos.Prepare(parameters.GroupSize, poolSize, type);
    QStringList result;
    QString joined;
    QSet<QString> listed;
    QSet<QString> patterns;
    qint64 draws = 0;
    while ((flags.Draws == 0 || draws < flags.Draws) && (flags.Keep == 0 || result.size() < flags.Keep)) {
        const bool drawn = flags.Draws > 0
                               ? combos.PickRandom(parameters.GroupSize, poolSize, type, FState.Carried.Run.Random)
                               : combos.Advance();
        if (!drawn) break;
        ++draws;
        if (draws % ProgressDraws == 0)
            ReportNotice(QStringLiteral("Creating label ") + name + QStringLiteral(" (") + FormatIntThousands(result.size()) +
                         u'/' + FormatIntThousands(draws) + QStringLiteral(")..."));
        QString group;
        bool ownPlace = false;
        for (int position = 1; position <= combos.SelectionSize(); ++position) {
            group += elements[combos.Selected(position) - 1];
            ownPlace = ownPlace || combos.Selected(position) == position;
        }
        if (derangement && ownPlace) continue;
        if (flags.Distinct && joined.contains(group)) continue;
        if (flags.RotationStep > 0 && IsRotationListed(group, flags.RotationStep, listed)) continue;
        const QString pattern = CanonicalSymbolPattern(group);
        if (flags.NewPattern && (flags.RotationStep > 0 ? IsPatternRotationListed(group, flags.RotationStep, patterns)
                                                        : patterns.contains(pattern)))
            continue;
        if (flags.Irreducible && Vanishes(group)) continue;
        if (flags.Reducible && !Vanishes(group)) continue;
        const QString upperGroup = group.toUpper();
        const bool filtered = std::any_of(parameters.Filters.begin(), parameters.Filters.end(), [&](const auto& filter) {
            return !RangeListContains(filter.Range, CountByRemoval(upperGroup, filter.Pattern.toUpper()));
        });
        if (filtered) continue;
        if (parameters.Spot && !PassesSpot(group, result, parameters.SpotSize, parameters.SpotLimit)) continue;
        // Permutations of a few dozen elements never end: the value stops at the size limit.
        if (joined.size() + 1 + group.size() > MaxExpandedSize) {
            ReportTooLarge(name);
            break;
        }
        result.append(group);
        if (result.size() > 1) joined += u'|';
        joined += group;
        listed.insert(group);
        patterns.insert(pattern);
    }
    return result.join(u'|');
}

void TLabelStep::StoreLabel(const QString& storedName, QString result, const TLabelNameFlags& flags) {
    const bool merging = FDeck.Flow().LabelMerge;
    const int found = FindLabel(storedName);
    if (found < 0) {
        if (FStep == 1 && merging) return;
        FState.Carried.Labels.Add(storedName, result);
        KeepLinkedRows(FindLabel(storedName));
        return;
    }
    const bool update = FStep == 1 || (!flags.Shuffle && flags.Draws == 0 && !StartsWithFrameFunction(result));
    if (!update) return;
    if (!merging) {
        FState.Carried.Labels.SetValue(found, result);
        KeepLinkedRows(found);
    } else if (FStep == 2) {
        FState.Carried.Labels.AppendItem(found, result);
    }
}

// A label of linked rows keeps them, so that a card may read its row by number: the link pass's
// own rows when its value (inside its quotes, if quoted) spells them, else the items of its
// value, read once here.
void TLabelStep::KeepLinkedRows(int index) {
    const TLabel& label = FState.Carried.Labels.List()[index];
    if (!FEvaluator.IsLinkedLabel(label.Name) || !label.Value.contains(u'|')) return;
    const QStringView items = IsQuoted(label.Value) ? QStringView(label.Value).sliced(1, label.Value.size() - 2)
                                                    : QStringView(label.Value);
    TLabelRows rows = FEvaluator.LinkedRows(label.Name);
    if (!rows || !RowsSpell(*rows, items)) rows = std::make_shared<const QStringList>(items.toString().split(u'|'));
    FState.Carried.Labels.SetRows(index, std::move(rows));
}

void TLabelStep::ReportStep2(const QString& message) {
    if (FStep == 2) FEvaluator.Log().AddLineMessage(message, FEvaluator.LineReference());
}

void TLabelStep::ReportNotice(const QString& message) {
    FEvaluator.Log().AddLineMessage(message, FEvaluator.LineReference());
}

}  // namespace tavomir
