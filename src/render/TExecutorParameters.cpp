// The parameters of one executor call.
#include "render/TExecutorParameters.h"

#include <cmath>
#include <utility>

#include "deck/CardCoordinates.h"
#include "deck/CardStateRanges.h"
#include "deck/TDeck.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TSharedTextMemo.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// A line's parameters reach its executor as the same shared text on every card: a long one
// (holding a label's whole sequence) is split once a build, and the card workers share the split.
constexpr std::size_t RememberedParameterLists = 32;

TStringListD SplitParameters(const QString& text) {
    static TSharedTextMemo<TStringListD> memory(RememberedParameterLists);
    return memory.Find(text, [](const QString& parameters) {
        TStringListD items;
        items.SetCommaText(parameters);
        return items;
    });
}

}  // namespace

TExecutorParameters::TExecutorParameters(const TExecutorCall& call)
    : TExecutorParameters(call, [](const QString& first) { return first; }) {}

// The call is kept by reference, so it must outlive this object. The items are split first because
// Raw(0) reads them, and a line without parameters hands rangeOf an empty string.
TExecutorParameters::TExecutorParameters(const TExecutorCall& call, QString (*rangeOf)(const QString& first))
    : FCall(call) {
    FItems = SplitParameters(call.Parameters);
    FRange = ExpandCardRange(call.State, rangeOf(Raw(0)));
    FByCardNumber = IsBaseRangeOn(call.Deck, call.State, call.LineIndex);
}

// A forced call applies whatever the range says, since the range is not looked at then.
bool TExecutorParameters::Applies() const {
    return FCall.Force || CardInRange(FRange, FCall.Card, FCall.Deck.Cards().CardTotal);
}

// The element is picked before braces are expanded, so the expressions of the other elements are
// not worked out. Nothing is cached: a second call expands the braces again, and counters in them
// may move twice.
QString TExecutorParameters::ForCard(int index) const {
    const QString element = ExpandSequence(FRange, Raw(index), FCall.Card, FByCardNumber);
    return ExpandCardBraces(FCall.State, element);
}

QString TExecutorParameters::ForCardAfterBraces(int index) const {
    return ExpandSequence(FRange, ExpandCardBraces(FCall.State, Raw(index)), FCall.Card, FByCardNumber);
}

double TExecutorParameters::Number(int index) const { return NumberIfGiven(index).value_or(0); }

// With fallback 5, " 12 " gives 12, while "1|2", "1.5" and an empty parameter give 5.
int TExecutorParameters::WholeNumber(int index, int fallback) const {
    QString text = Raw(index).trimmed();
    if (text.startsWith(u'{') && text.endsWith(u'}')) text = ExpandCardBraces(FCall.State, text).trimmed();
    bool isInteger = false;
    const int value = text.toInt(&isInteger);
    return isInteger ? value : fallback;
}

// Emptiness is tested after expansion, so braces that expand to nothing also count as not given.
std::optional<double> TExecutorParameters::NumberIfGiven(int index) const {
    const QString text = ForCard(index);
    if (text.isEmpty()) return std::nullopt;
    const double value = EvaluateWithCounters(FCall.State, text);
    // A result that is not a number becomes 0, so callers get no NaN to carry into their
    // arithmetic.
    return std::isnan(value) ? 0 : value;
}

}  // namespace tavomir
