// Routines over linked values and linked files.
#include "linking/LinkedValues.h"

#include <QStringList>

#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

TFileResult CreateCsvFile(const QString& fileName, const QString& header, QChar separator) {
    TStringListD names(u',');
    names.SetDelimitedText(header);
    QStringList quoted;
    for (int index = 0; index < names.Count(); ++index) quoted.append(QuoteIfNeeded(names[index]));
    const QByteArray line = quoted.join(separator).toUtf8() + '\n';
    constexpr int LineCount = 11;
    // Written beside the target and renamed, so a failed write leaves no half file.
    return WriteFileReplacing(fileName, line.repeated(LineCount));
}

// Workbooks are written by the spreadsheet module; without it no workbook is made.
TFileResult CreateSpreadsheetFile(const QString& fileName, const QString&, const QString&) {
    return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("workbooks cannot be written yet")));
}

}  // namespace tavomir
