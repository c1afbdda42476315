// Fuzzes the workbook readers through the spreadsheet module, as the link pass reads a linked
// workbook. The first byte picks the kind: "x" builds an XLSX archive from the lines of the rest
// (workbook, its relations, styles, shared strings, then the first sheet), "o" an ODS archive
// (styles, then the content), so that the fuzzer works on the XML and not on deflated bytes;
// anything else is the file as it stands (any archive). The entries are stored, so every
// mutation reaches the parsers. XLS workbooks are left out: FreeXL, which reads them, runs in a
// child process of its own because damaged files corrupt its memory, and a fuzzer would only
// keep finding that (tests/platform/WorkbookFilesTest.cpp checks that the read fails cleanly).
// Rows are then appended to the XLSX archives, whose sheet and styles the appender edits in their
// own text, and the result is read again; then rows of the first sheet are replaced in place the
// same way, a span of one row and all rows from the second on.
#include "FuzzInput.h"

#include <zip.h>

#include <limits>

#include "linking/TDMExcelOEX.h"
#include "platform/WorkbookFiles.h"
#include "platform/XlsxRowReplacing.h"

using namespace tavomir;

namespace {

const char* const XlsxParts[] = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/styles.xml",
                                 "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"};
const char* const OdsParts[] = {"styles.xml", "content.xml"};
const QByteArray XlsSignature = QByteArray::fromHex("D0CF11E0A1B11AE1");

// The archive of the named parts, each a field of the text; its path, empty when not written.
template <std::size_t PartCount>
QString WriteArchive(const QString& text, const char* const (&parts)[PartCount], bool withContentTypes) {
    const QString fileName = fuzz::FuzzFolder().filePath(QStringLiteral("fuzz.zip"));
    QFile::remove(fileName);
    const QStringList fields = fuzz::FuzzFields(text, int(PartCount));
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(fileName).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) return {};
    QList<QByteArray> contents;
    if (withContentTypes) contents.append("<Types/>");
    for (const QString& field : fields) contents.append(field.toUtf8());
    for (qsizetype index = 0; index < contents.size(); ++index) {
        const char* name = withContentTypes && index == 0 ? "[Content_Types].xml" : parts[index - (withContentTypes ? 1 : 0)];
        zip_source_t* source = zip_source_buffer(archive, contents[index].constData(), zip_uint64_t(contents[index].size()), 0);
        const zip_int64_t entry = source ? zip_file_add(archive, name, source, 0) : -1;
        if (entry < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return {};
        }
        zip_set_file_compression(archive, zip_uint64_t(entry), ZIP_CM_STORE, 0);
    }
    return zip_close(archive) == 0 ? fileName : QString();
}

// A text and a number with a format of its own into the first sheet, and a row into a new sheet.
void AppendAndReadAgain(const QString& fileName) {
    TWorksheet rows;
    TWorkbookCell text;
    text.Kind = TCellKind::Text;
    text.Text = QStringLiteral(" <&> ");
    rows.SetCell(0, 0, text);
    TWorkbookCell number;
    number.Kind = TCellKind::Number;
    number.Number = 3.25;
    number.NumberFormat = QStringLiteral("0.00");
    rows.SetCell(1, 2, number);
    for (const QString& sheetName : {QString(), QStringLiteral("Appended")})
        if (AppendRowsToWorkbookFile(fileName, sheetName, rows)) static_cast<void>(ReadWorkbookFile(fileName));
    for (const int lastRow : {1, std::numeric_limits<int>::max()})
        if (ReplaceRowsInWorkbookFile(fileName, QString(), 1, lastRow, rows)) static_cast<void>(ReadWorkbookFile(fileName));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const QString rest = fuzz::FuzzText(data + 1, size - 1);
    QString fileName;
    switch (data[0]) {
    case 'x': fileName = WriteArchive(rest, XlsxParts, true); break;
    case 'o': fileName = WriteArchive(rest, OdsParts, false); break;
    default:
        if (QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).startsWith(XlsSignature))
            return 0;
        fileName = fuzz::WriteFuzzFile(QStringLiteral("fuzz.xls"), data + 1, size - 1);
        break;
    }
    if (fileName.isEmpty()) return 0;
    TSheetReadRules rules;
    rules.FontTags = (data[0] & 1) != 0;
    static_cast<void>(TDMExcelOEX::ReadSheet(fileName, QString(), rules));
    rules.Unicode = false;
    static_cast<void>(TDMExcelOEX::ReadSheet(fileName, QStringLiteral("Cards"), rules));
    if (data[0] == 'x') AppendAndReadAgain(fileName);
    return 0;
}
