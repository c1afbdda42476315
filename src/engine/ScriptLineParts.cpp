// The reading of one script line that every validation pass shares.
#include "engine/ScriptLineParts.h"

#include "linking/TrimUnlessMarked.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

TScriptLineParts SplitScriptLine(const QString& line) {
    TScriptLineParts parts;
    const qsizetype equals = line.indexOf(u'=');
    // An "=" at position 0 counts too and leaves the name empty; "a=b=c" gives the name "A" and
    // the value "b=c".
    parts.HasEquals = equals >= 0;
    const QStringView text(line);
    // The second, plain trim takes off the name the blanks a group marker kept; the value goes
    // without it.
    parts.Name = TrimUnlessMarked(parts.HasEquals ? text.first(equals) : text).trimmed().toUpper();
    if (parts.HasEquals) parts.Value = TrimUnlessMarked(text.sliced(equals + 1));
    return parts;
}

QStringList SplitParameters(const QString& value) {
    TStringListD parameters;
    parameters.SetCommaText(value);
    return parameters.Items();
}

}  // namespace tavomir
