// TDeck's IF and SELECT blocks: the shorthands of CardConditions.h with the deck's card state and
// traces.
#include "deck/TDeck.h"

#include "deck/CardConditions.h"

namespace tavomir {

// The tavomir:: prefix is required here and below: inside the class an unqualified name finds the
// member first, which hides the free function of the same name.
void TDeck::SetIfState(const QString& value) { tavomir::SetIfState(Conditions(), value); }
void TDeck::SetSelectState(const QString& value) { tavomir::SetSelectState(Conditions(), value); }
void TDeck::ResetIfStack() { tavomir::ResetIfStack(CardState()); }
void TDeck::ResetSelectStack() { tavomir::ResetSelectStack(CardState()); }
// The counters are the caller's own, passed by reference, so whatever evaluating a condition
// changes in them stays changed after the call.
bool TDeck::FollowBlockKeyword(QStringView name, const QString& parameters, TarCounters& counters) {
    return tavomir::FollowBlockKeyword(*this, CardState(), FTraces, name, parameters, counters);
}
void TDeck::ExecIf(const QString& condition, TarCounters& counters) {
    tavomir::ExecIf(*this, CardState(), FTraces, condition, counters);
}
void TDeck::ExecElseIf(const QString& condition, TarCounters& counters) {
    tavomir::ExecElseIf(*this, CardState(), FTraces, condition, counters);
}
// ELSE and ENDIF get the card state alone, so what they do depends on what the earlier IF and
// ELSEIF calls left there; the order of the script's lines must be kept.
void TDeck::ExecElse() { tavomir::ExecElse(CardState()); }
void TDeck::ExecEndIf() { tavomir::ExecEndIf(CardState()); }
// The selector is handed over without counters or traces; those come in with each ExecCase.
void TDeck::ExecSelect(const QString& selector) { tavomir::ExecSelect(CardState(), selector); }
void TDeck::ExecCase(const QString& caseText, TarCounters& counters) {
    tavomir::ExecCase(*this, CardState(), FTraces, caseText, counters);
}
void TDeck::ExecCaseElse() { tavomir::ExecCaseElse(CardState()); }
void TDeck::ExecEndSelect() { tavomir::ExecEndSelect(CardState()); }
bool TDeck::EvalCondition(const QString& condition, TarCounters& counters) {
    return tavomir::EvalCondition(*this, CardState(), FTraces, condition, counters);
}
bool TDeck::EvalComparison(const QString& comparison, TarCounters& counters) {
    return tavomir::EvalComparison(*this, CardState(), FTraces, comparison, counters);
}


}  // namespace tavomir
