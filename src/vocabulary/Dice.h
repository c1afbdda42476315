// Dice rolled by the integer counters that DICE (or the reset, for D) turned into dice.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include "vocabulary/Expressions.h"
#include "vocabulary/TarCounters.h"

namespace tavomir {

// One roll of the dice of counter counterNumber (1..10 for A..J), X and Y being the numbers
// written before and after its letter: the kept results folded by the die's mode, as a text.
QString RollDice(int counterNumber, int x, int y, TarCounters& counters, const TExpressionMarkers& markers = {});
// One face picked at random; a face ending ">>" adds another roll and "<<" subtracts one, written
// as braces ("{6+{3}}") for the evaluator.
QString RollDieFace(const QStringList& faces);
QString SubstituteDiceXY(QStringView text, int x, int y);

}  // namespace tavomir
