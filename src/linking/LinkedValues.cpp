// Routines over linked values and linked files.
#include "linking/LinkedValues.h"

#include <QCryptographicHash>
#include <QStringList>
#include <QUrl>

#include "linking/TDMExcelOEX.h"
#include "platform/FileOperations.h"
#include "vocabulary/LinkTexts.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

// Creates starter files for missing link sources, sorts file names into kinds by extension, builds
// the address and cache name of an online sheet, and cleans names, cell texts and row lists. The
// functions keep no state between calls. File creation reports failure through its result, while
// the text routines always return a text or list.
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

TFileResult CreateSpreadsheetFile(const QString& fileName, const QString& sheetName, const QString& header) {
    return TDMExcelOEX::CreateSheetFile(fileName, sheetName, header);
}

namespace {

// The file's extension arrives in lower case, so candidates must be written in lower case and with
// their dot.
bool HasExtension(const QString& fileName, std::initializer_list<const char16_t*> extensions) {
    const QString extension = LowerFileExt(fileName);
    for (const char16_t* candidate : extensions)
        if (extension == QStringView(candidate)) return true;
    return false;
}

// The ranges are compared by code on purpose: QChar's own letter test would also admit letters
// such as "é".
bool IsKeyCharacter(QChar character) {
    const char16_t code = character.unicode();
    return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') || (code >= u'0' && code <= u'9') ||
           code == u'-' || code == u'_';
}

}  // namespace

bool IsCsvFile(const QString& fileName) { return HasExtension(fileName, {u".txt", u".csv"}); }
bool IsSpreadsheetFile(const QString& fileName) {
    return HasExtension(fileName, {u".xls", u".xlsx", u".xlsm", u".ods"});
}
bool IsXlsxFile(const QString& fileName) { return HasExtension(fileName, {u".xlsx", u".xlsm"}); }
bool IsConnFile(const QString& fileName) { return HasExtension(fileName, {u".conn"}); }
bool IsImageFileName(const QString& fileName, bool withTiff) {
    if (fileName.contains(u'*') || fileName.contains(u'?')) return false;
    if (HasExtension(fileName, {u".bmp", u".png", u".gif", u".jpg", u".jpeg"})) return true;
    return withTiff && HasExtension(fileName, {u".tif", u".tiff"});
}

bool IsGoogleSheetKey(const QString& key) {
    // std::all_of is true for an empty range, hence the separate test for an empty key.
    return !key.isEmpty() && std::all_of(key.cbegin(), key.cend(), IsKeyCharacter);
}

QString GoogleSheetExportUrl(const QString& key, const QString& serviceAddress) {
    return serviceAddress + QStringLiteral("/feeds/download/spreadsheets/Export?key=") +
           QString::fromLatin1(QUrl::toPercentEncoding(key));
}

QString GoogleSheetCacheName(const QString& key, const QString& instanceTag) {
    // The same key gives the same name each time, so a kept copy can be found again. The 32 hex
    // digits are half of the SHA-256 hash.
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QStringLiteral("sheet_") + QString::fromLatin1(hash) + instanceTag + QStringLiteral(".xlsx");
}

// "Unit price; [net]" becomes "Unit_price_net". A name made only of dropped characters comes back
// empty, and different names may become equal.
QString SanitizeFieldName(QString name) {
    for (const QChar dropped : QStringView(u"\",;[]{}")) name.remove(dropped);
    return name.replace(u' ', u'_');
}

QString ConvertLinkedValue(QString text, const QString& lineBreakText, const QString& codeChars, bool restoreGreater,
                           bool restoreLess) {
    // Line feeds are replaced before carriage returns go, so a CR LF leaves one line-break text. A
    // CR alone disappears without a trace.
    text.replace(u'\n', lineBreakText);
    text.remove(u'\r');
    // Must come before the coding below, which turns semicolons into codes: "&lt;" would no longer
    // be found after it.
    if (restoreLess) text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    if (restoreGreater) text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    return EncodeSeparatorCodes(text, codeChars, true, true);
}

int TrimSeparatorRows(QStringList& rows, QChar separator) {
    const auto onlySeparators = [separator](const QString& row) {
        // std::all_of holds for an empty row too, so such rows also count as blank. A row of
        // spaces does not, unless the space is the separator.
        return std::all_of(row.cbegin(), row.cend(), [separator](QChar character) { return character == separator; });
    };
    while (!rows.isEmpty() && onlySeparators(rows.last())) rows.removeLast();
    return static_cast<int>(rows.size());
}

// The result has two rows per element whatever the switches say, so element i always lands at 2i
// and 2i + 1. With only the first kept, "A", "B" become "A", "", "B", "".
QStringList SplitSequenceRows(const QStringList& elements, bool keepFirst, bool keepSecond) {
    QStringList split;
    split.reserve(elements.size() * 2);
    for (const QString& element : elements) {
        split.append(keepFirst ? element : QString());
        split.append(keepSecond ? element : QString());
    }
    return split;
}

}  // namespace tavomir
