// The reading of one script line that every validation pass shares: the split into a directive
// name and its value. Comment lines and inline comments are the run's comment style's to read.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

// A line split at its first "=": the name trimmed and upper-cased, the value trimmed except for
// the blanks a group marker keeps. A line without "=" is all name.
struct TScriptLineParts {
    QString Name;
    QString Value;
    bool HasEquals = false;
};

TScriptLineParts SplitScriptLine(const QString& line);

// A value's parameters as the directive checks split them: quotes group and come off, blanks
// around an item go, blanks inside it stay.
QStringList SplitParameters(const QString& value);

}  // namespace tavomir
