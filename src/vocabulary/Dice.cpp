// Rolling the dice of the integer counters.
#include "vocabulary/Dice.h"

#include <algorithm>
#include <array>
#include <optional>

#include "vocabulary/CardRanges.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// A chain of open-ended faces stops after this many links, so that a die whose every face adds
// another roll still gives a result.
constexpr int MaxChainLinks = 100;

// The most faces one allowance grants, rerolls and nested rolls included, so that a count such
// as "100000000", a face marked "**" on every side or a roll whose text names its die again still
// give a result at once.
constexpr int MaxFacesPerAllowance = 1000;
// Listing a die's faces costs time too (a die "1-Y" with a large Y): once an allowance has listed
// this many, it is spent.
constexpr qint64 MaxListedFacesPerAllowance = 1000000;

// Per thread: the allowances open, the faces left to the outermost one, and which dice are being
// rolled. A die whose count or faces name the die itself would roll for ever; there it reads as 0.
struct TRollState {
    int Allowances = 0;
    int FacesLeft = 0;
    qint64 ListedLeft = 0;
    std::array<bool, CounterCount> Rolling{};
};
thread_local TRollState RollState;

// Marks a die as being rolled for as long as it lives.
class TRollingDie {
public:
    explicit TRollingDie(std::size_t dieIndex) : FDieIndex(dieIndex) { RollState.Rolling[FDieIndex] = true; }
    ~TRollingDie() { RollState.Rolling[FDieIndex] = false; }
    TRollingDie(const TRollingDie&) = delete;
    TRollingDie& operator=(const TRollingDie&) = delete;

private:
    std::size_t FDieIndex;
};

// Whether the allowance open may give one more face.
bool TakeFace() {
    if (RollState.FacesLeft <= 0) return false;
    --RollState.FacesLeft;
    return true;
}

enum class TDiceOperation { Undecided, Sum, Product, Difference, AbsoluteDifference, Concatenation, Union };

struct TDiceMode {
    TDiceOperation Operation = TDiceOperation::Undecided;
    std::optional<int> Keep;  // all dice when absent
    bool KeepLowest = false;
};

TDiceOperation OperationOf(QChar character) {
    switch (character.unicode()) {
        case u'+': return TDiceOperation::Sum;
        case u'*': return TDiceOperation::Product;
        case u'-': return TDiceOperation::Difference;
        case u'#': return TDiceOperation::AbsoluteDifference;
        case u'£': return TDiceOperation::Concatenation;
        case u'^': return TDiceOperation::Union;
        default: return TDiceOperation::Undecided;
    }
}

// mode -> operationChar [keepCount] ["+" | "-"]
TDiceMode ParseDiceMode(QStringView mode) {
    TDiceMode parsed;
    if (mode.isEmpty()) return parsed;
    parsed.Operation = OperationOf(mode[0]);
    QStringView keep = mode.sliced(1);
    if (keep.endsWith(u'+') || keep.endsWith(u'-')) {
        parsed.KeepLowest = keep.back() == u'-';
        keep.chop(1);
    }
    parsed.Keep = ParseInteger(keep);
    return parsed;
}

bool IsTextOperation(TDiceOperation operation) {
    return operation == TDiceOperation::Concatenation || operation == TDiceOperation::Union;
}

double NumberOf(const QString& text) {
    double value = 0;
    return TextToReal(text, value) ? value : 0;
}

// Drops the lowest results (the highest when keeping the lowest) until keep remain; of equal
// candidates the first goes.
void KeepResults(QStringList& results, int keep, bool keepLowest, bool asText) {
    const auto less = [asText](const QString& left, const QString& right) {
        return asText ? left < right : NumberOf(left) < NumberOf(right);
    };
    while (results.size() > std::max(keep, 0)) {
        qsizetype dropped = 0;
        for (qsizetype index = 1; index < results.size(); ++index) {
            const bool beyond = keepLowest ? less(results[dropped], results[index]) : less(results[index], results[dropped]);
            if (beyond) dropped = index;
        }
        results.removeAt(dropped);
    }
}

QString FoldResults(const QStringList& results, TDiceOperation operation) {
    if (operation == TDiceOperation::Concatenation) return results.join(QString());
    if (operation == TDiceOperation::Union) {
        QStringList distinct;
        for (const QString& result : results)
            if (!distinct.contains(result)) distinct.append(result);
        return distinct.join(QString());
    }
    if (results.isEmpty()) return QStringLiteral("0");
    double value = NumberOf(results.front());
    for (qsizetype index = 1; index < results.size(); ++index) {
        const double next = NumberOf(results[index]);
        if (operation == TDiceOperation::Sum) value += next;
        if (operation == TDiceOperation::Product) value *= next;
        if (operation == TDiceOperation::Difference) value -= next;
        if (operation == TDiceOperation::AbsoluteDifference) value = std::abs(value - next);
    }
    return FloatToPointText(value);
}

// One die: a face, rolled again while it ends "**" and rerolls remain, then computed when it
// holds an expression in braces.
QString RollOneDie(const QStringList& faces, int rerolls, TarCounters& counters, TScriptContext& script) {
    QString face = RollDieFace(faces, script.Random);
    while (face.endsWith(u"**")) {
        face.chop(2);
        if (rerolls-- <= 0 || !TakeFace()) break;
        face = RollDieFace(faces, script.Random);
    }
    if (HasBraces(face)) face = FloatToPointText(EvaluateExpression(face, counters, script));
    return face;
}

}  // namespace

QString RollDice(int counterNumber, int x, int y, TarCounters& counters, TScriptContext& script) {
    if (counterNumber < 1 || counterNumber > CounterCount) return {};
    const std::size_t dieIndex = static_cast<std::size_t>(counterNumber - 1);
    if (RollState.Rolling[dieIndex]) return QStringLiteral("0");
    const TDiceAllowance allowance;
    const TRollingDie rolling(dieIndex);
    const TarCounter& die = counters.Counters[dieIndex];
    if (RollState.ListedLeft <= 0) RollState.FacesLeft = 0;
    QStringList faces;
    if (RollState.FacesLeft > 0) faces = RangeToList(SubstituteDiceXY(die.DiceFaces, x, y), true);
    RollState.ListedLeft -= faces.size();
    const int rerolls = die.Rerolls;
    const QString countText = SubstituteDiceXY(die.DiceCount, x, y);
    TDiceMode mode = ParseDiceMode(SubstituteDiceXY(die.DiceMode, x, y));
    const std::int64_t count = std::max<std::int64_t>(RoundHalfEven(EvaluateExpression(countText, counters, script)), 1);

    QStringList results;
    for (std::int64_t roll = 0; roll < count && TakeFace(); ++roll) results.append(RollOneDie(faces, rerolls, counters, script));
    if (mode.Operation == TDiceOperation::Undecided) {
        const bool allIntegers = std::all_of(results.begin(), results.end(), [](const QString& r) { return ParseInteger(r).has_value(); });
        mode.Operation = allIntegers ? TDiceOperation::Sum : TDiceOperation::Concatenation;
    }
    if (mode.Keep) KeepResults(results, *mode.Keep, mode.KeepLowest, IsTextOperation(mode.Operation));
    return FoldResults(results, mode.Operation);
}

TDiceAllowance::TDiceAllowance() {
    if (RollState.Allowances++ == 0) {
        RollState.FacesLeft = MaxFacesPerAllowance;
        RollState.ListedLeft = MaxListedFacesPerAllowance;
    }
}

TDiceAllowance::~TDiceAllowance() { --RollState.Allowances; }

QString RollDieFace(const QStringList& faces, TProgramRandom& random) {
    if (faces.isEmpty()) return {};
    const TDiceAllowance allowance;  // every link of a chain is a face of its own
    QString opening;
    QString closing;
    for (int link = 0;; ++link) {
        QString face = faces[random.Below(static_cast<int>(faces.size()))];
        const bool adds = face.endsWith(u">>");
        if (!adds && !face.endsWith(u"<<")) return opening + face + closing;
        face.chop(2);
        if (link == MaxChainLinks || !TakeFace()) return opening + face + closing;
        opening += u'{' + face + (adds ? QStringLiteral("+{") : QStringLiteral("-{"));
        closing += QStringLiteral("}}");
    }
}

QString SubstituteDiceXY(QStringView text, int x, int y) {
    QString substituted = text.toString();
    substituted.replace(u'X', QString::number(x));
    substituted.replace(u'Y', QString::number(y));
    return substituted;
}

}  // namespace tavomir
