// The checks of the single directives, found by directive number, and the checks many
// directives share.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

class TDirectiveChecker;
struct TCheckedLine;

// A directive's own check: it tests the line's parameters in order, warns about each that fails,
// records what the deck needs, and may change the pass state. It returns nothing; a warning
// disables the line.
using TDirectiveCheck = void (*)(TDirectiveChecker& checker, const TCheckedLine& line);

// The check of a directive number (1..190); 0 and numbers outside the table get the check of a
// name that is no directive.
TDirectiveCheck DirectiveCheck(int directiveNumber);
// The names in the registration of the checks that are no directive: a misspelt name there would
// leave its directive with the common check alone. Empty when all is well.
QStringList UnknownDirectiveCheckNames();

// The directives that earlier passes handle completely: nothing is left to check.
void CheckNothing(TDirectiveChecker& checker, const TCheckedLine& line);
// A name that is no directive: a line with "=" (labels, frames and the like) passes; any other
// line is "Incorrect directive syntax <line> : ".
void CheckUnknownDirective(TDirectiveChecker& checker, const TCheckedLine& line);
// The common start of every directive check and all of it for a directive whose own tests are
// still to come: the parameters split and their number tested.
void CheckParameterCount(TDirectiveChecker& checker, const TCheckedLine& line);

// The warnings of the parameter tests, the offending value between "<" and ">".
QString InvalidExpressionMessage(const QString& value);
// "Invalid NAME flags <value>, only A/B/C are accepted"
QString InvalidFlagsMessage(const QString& directiveName, const QString& value, const QStringList& letters);
QString InvalidColorMessage(const QString& value);
QString InvalidIntegerMessage(const QString& value);
QString WrongRangeMessage(const QString& value);
QString EmptyRangeMessage();

}  // namespace tavomir
