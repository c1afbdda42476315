// The lines of a text as the script editor shows them.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

// A line ends at CR LF, CR or LF, and a break after the last line adds no empty line.
QStringList SplitScriptLines(const QString& text);

}  // namespace tavomir
