// The comment conversion of the configuration dialog: every comment line of a script that starts
// with one mark is made to start with the other, so that the editor colours it.
#pragma once

#include <QChar>
#include <QString>

namespace tavomir {

struct TCommentConversion {
    QString Text;
    int ChangedLines = 0;
};

// A line whose first character other than blanks and control characters is "from" gets that
// character replaced by "to"; every other character of the text stays as it was.
TCommentConversion ConvertCommentLines(const QString& text, QChar from, QChar to);

}  // namespace tavomir
