// TrimUnlessMarked: the trimming of names and values in script lines, which leaves the blanks
// that a value marks as its own.
#pragma once

#include <QString>
#include <QStringView>

namespace tavomir {

// Leading characters of code 32 or below go unless the text begins with the group opener
// (code 1); trailing ones go unless it ends with the group closer (code 2).
QString TrimUnlessMarked(QStringView text);
// The same trimming as a view of the text, for a caller that keeps or shares the characters itself.
QStringView TrimmedUnlessMarked(QStringView text);

}  // namespace tavomir
