// The IF, ELSEIF, ELSE, ENDIF, SELECT, CASE, CASEELSE and ENDSELECT blocks as a card's lines follow
// them: the open levels of the card state as one digit each, and the evaluation of a condition
// made of comparisons, boolean words and parentheses. The counters are the caller's (the card's,
// or those of validation's look ahead); every comparison leaves a line of the IF trace.
#pragma once

#include <QString>
#include <QStringView>

#include "deck/TCardState.h"
#include "deck/TDeckTraces.h"
#include "vocabulary/TarCounters.h"

namespace tavomir {

class TDeck;

void SetIfState(TBlockConditions& conditions, const QString& value);
void SetSelectState(TBlockConditions& conditions, const QString& value);
void ResetIfStack(TCardState& state);
void ResetSelectStack(TCardState& state);
// Moves the IF and SELECT state for a block keyword; false when the name is none of them.
bool FollowBlockKeyword(const TDeck& deck, TCardState& state, TDeckTraces& traces, QStringView name,
                        const QString& parameters, TarCounters& counters);
void ExecIf(const TDeck& deck, TCardState& state, TDeckTraces& traces, const QString& condition,
            TarCounters& counters);
void ExecElseIf(const TDeck& deck, TCardState& state, TDeckTraces& traces, const QString& condition,
                TarCounters& counters);
void ExecElse(TCardState& state);
void ExecEndIf(TCardState& state);
void ExecSelect(TCardState& state, const QString& selector);
void ExecCase(const TDeck& deck, TCardState& state, TDeckTraces& traces, const QString& caseText,
              TarCounters& counters);
void ExecCaseElse(TCardState& state);
void ExecEndSelect(TCardState& state);
// A counter read in a condition steps (or rolls) as it does wherever an expression reads it.
bool EvalCondition(const TDeck& deck, TCardState& state, TDeckTraces& traces, const QString& condition,
                   TarCounters& counters);
bool EvalComparison(const TDeck& deck, TCardState& state, TDeckTraces& traces, const QString& comparison,
                    TarCounters& counters);

}  // namespace tavomir
