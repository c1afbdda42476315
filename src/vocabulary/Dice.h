// Dice rolled by the integer counters that DICE (or the reset, for D) turned into dice.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include "vocabulary/Expressions.h"
#include "vocabulary/TarCounters.h"

namespace tavomir {

// While one lives (the outermost of those open counts), every roll on the thread shares one
// allowance of 1,000 faces, rerolls and nested rolls included, and of 1,000,000 faces listed from
// the dice's face texts; when it is spent, rolls pick no more faces. The evaluator opens one per expression, since a roll's text can name its die again
// and so roll without end; RollDice opens its own when called outside an expression.
class TDiceAllowance {
public:
    TDiceAllowance();
    ~TDiceAllowance();
    TDiceAllowance(const TDiceAllowance&) = delete;
    TDiceAllowance& operator=(const TDiceAllowance&) = delete;
};

// One roll of the dice of counter counterNumber (1..10 for A..J), X and Y being the numbers
// written before and after its letter: the kept results folded by the die's mode, as a text.
// It picks faces while its allowance lasts; a die named again inside its own roll (in its count
// or its faces) reads as "0" there.
QString RollDice(int counterNumber, int x, int y, TarCounters& counters, TScriptContext& script);
// One face picked at random; a face ending ">>" adds another roll and "<<" subtracts one, written
// as braces ("{6+{3}}") for the evaluator. Each added or subtracted roll takes a face from the
// allowance.
QString RollDieFace(const QStringList& faces, TProgramRandom& random);
QString SubstituteDiceXY(QStringView text, int x, int y);

}  // namespace tavomir
