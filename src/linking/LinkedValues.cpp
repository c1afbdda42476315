// Routines over linked values and linked files.
#include "linking/LinkedValues.h"

#include <QSaveFile>
#include <QStringList>

#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

bool CreateCsvFile(const QString& fileName, const QString& header, QChar separator) {
    TStringListD names(u',');
    names.SetDelimitedText(header);
    QStringList quoted;
    for (int index = 0; index < names.Count(); ++index) quoted.append(QuoteIfNeeded(names[index]));
    const QByteArray line = quoted.join(separator).toUtf8() + '\n';
    constexpr int LineCount = 11;
    // Written beside the target and renamed, so a failed write leaves no half file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (int count = 0; count < LineCount; ++count) file.write(line);
    return file.commit();
}

// Workbooks are written by the spreadsheet module; without it no workbook is made.
bool CreateSpreadsheetFile(const QString&, const QString&, const QString&) { return false; }

}  // namespace tavomir
