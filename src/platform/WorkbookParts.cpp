// What the workbook readers share, and the reading of a workbook file by its content.
#include "platform/WorkbookParts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTime>

#include <zip.h>

#include <cstring>
#include <limits>

#include "platform/FileReads.h"
#include "platform/OfficeConversion.h"
#include "platform/WorkbookFiles.h"

namespace tavomir {

// Opening does not throw: the outcome is in Error(), which callers test before they use the
// archive. Without an archive Has answers false and Read gives nullopt.
TWorkbookArchive::TWorkbookArchive(const QString& fileName) {
    int code = 0;
    FArchive = zip_open(QFile::encodeName(fileName).constData(), ZIP_RDONLY, &code);
    if (!FArchive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        FError = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
    } else if (zip_get_num_entries(FArchive, 0) > TWorkbookLimits::MaxArchiveEntries) {
        // The archive stays open here although it counts as failed, and the destructor still
        // closes it.
        FError = QStringLiteral("more than %1 entries in the archive").arg(TWorkbookLimits::MaxArchiveEntries);
    }
}

TWorkbookArchive::~TWorkbookArchive() {
    // Closes the archive without writing anything back, which suits one opened for reading.
    if (FArchive) zip_discard(FArchive);
}

bool TWorkbookArchive::Has(const QString& entryName) const {
    return FArchive && zip_name_locate(FArchive, entryName.toUtf8().constData(), 0) >= 0;
}

// Reads in pieces of 64 KB and counts what comes out. A missing entry leaves the error text as it
// was, while an entry that fails to open, to inflate or to stay within the bound sets it.
std::optional<QByteArray> TWorkbookArchive::Read(const QString& entryName) {
    if (!FArchive) return std::nullopt;
    const zip_int64_t index = zip_name_locate(FArchive, entryName.toUtf8().constData(), 0);
    if (index < 0) return std::nullopt;
    zip_file_t* entry = zip_fopen_index(FArchive, zip_uint64_t(index), 0);
    if (!entry) {
        FError = QString::fromUtf8(zip_strerror(FArchive));
        return std::nullopt;
    }
    // The sizes in the archive's directory are only claims: the bound holds for what inflates.
    QByteArray bytes;
    zip_stat_t stat;
    // The claimed size serves only to reserve memory, and no more than the bound, so a false size
    // cannot ask for more than 64 MB here.
    if (zip_stat_index(FArchive, zip_uint64_t(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE))
        bytes.reserve(qsizetype(std::min<zip_uint64_t>(stat.size, TWorkbookLimits::MaxEntryBytes)));
    char buffer[65536];
    zip_int64_t count = 0;
    while ((count = zip_fread(entry, buffer, sizeof buffer)) > 0) {
        // Tested before the append, so the collected bytes do not pass the bound even by one
        // piece.
        if (bytes.size() + count > TWorkbookLimits::MaxEntryBytes) {
            zip_fclose(entry);
            FError = QStringLiteral("entry <%1> inflates past %2 MB").arg(entryName).arg(TWorkbookLimits::MaxEntryBytes >> 20);
            return std::nullopt;
        }
        bytes.append(buffer, qsizetype(count));
    }
    // The error text belongs to the open entry and has to be fetched before zip_fclose frees it.
    if (count < 0) FError = QString::fromUtf8(zip_file_strerror(entry));
    zip_fclose(entry);
    if (count < 0) return std::nullopt;
    return bytes;
}

// A missing entry and an empty one both give a document without a root, but Ok() is false for the
// first and true for the second. Empty bytes are kept from the parser, which would report a
// missing document element as an error.
TXmlPart::TXmlPart(std::optional<QByteArray> bytes) : FBytes(bytes.value_or(QByteArray())) {
    if (FBytes.isEmpty()) {
        FOk = bytes.has_value();
        return;
    }
    // Parsed in place: the buffer holds the texts, so a part costs little beyond its nodes.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    // The nodes point into FBytes, so it must stay unchanged as long as FDocument is used. The
    // whitespace option keeps a blank that is an element's whole content, as in a cell text of one
    // space, and drops the indentation between elements.
    FOk = bool(FDocument.load_buffer_inplace(FBytes.data(), std::size_t(FBytes.size()), options, pugi::encoding_utf8));
}

// The result points into the name passed in and lives no longer than that: "x:row" gives the "row"
// at its end.
const char* LocalName(const char* name) {
    const char* colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

bool IsElement(pugi::xml_node node, const char* localName) {
    return node.type() == pugi::node_element && std::strcmp(LocalName(node.name()), localName) == 0;
}

// Looks at direct children and takes the first that fits. Without one it returns a null node,
// which pugixml accepts in further lookups, so calls can be chained without a test between them.
pugi::xml_node Child(pugi::xml_node node, const char* localName) {
    for (pugi::xml_node child : node.children())
        if (IsElement(child, localName)) return child;
    return {};
}

// The prefix is ignored, so "r:id" and "id" both answer to "id"; where an element has both, the
// first in the document wins.
pugi::xml_attribute Attribute(pugi::xml_node node, const char* localName) {
    for (pugi::xml_attribute attribute : node.attributes())
        if (std::strcmp(LocalName(attribute.name()), localName) == 0) return attribute;
    return {};
}

// A missing attribute reads as an empty text, the same as an empty one.
QString AttributeText(pugi::xml_node node, const char* localName) {
    return QString::fromUtf8(Attribute(node, localName).value());
}

QString NodeText(pugi::xml_node node) { return QString::fromUtf8(node.child_value()); }

QString RelationsPartName(const QString& partName) {
    // Everything before the last slash, or nothing when the name has none. The slash is then left
    // out too, so "a.xml" gives "_rels/a.xml.rels" and not a name with a leading slash.
    const QString folder = partName.section(u'/', 0, -2);
    return (folder.isEmpty() ? QString() : folder + u'/') + QStringLiteral("_rels/") + partName.section(u'/', -1) +
           QStringLiteral(".rels");
}

// A part without a relations entry gives an empty table, since the missing entry parses as a
// document without elements. Where an id occurs twice, the later relation replaces the earlier.
QHash<QString, TPartRelation> ReadPartRelations(TWorkbookArchive& archive, const QString& partName) {
    const QString folder = partName.section(u'/', 0, -2);
    QHash<QString, TPartRelation> relations;
    const TXmlPart part(archive.Read(RelationsPartName(partName)));
    for (pugi::xml_node relation : part.Root().children()) {
        if (!IsElement(relation, "Relationship")) continue;
        QString target = AttributeText(relation, "Target");
        // Relative targets count from the part's folder: in "xl/workbook.xml",
        // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", and cleanPath resolves any
        // "..". Targets with a leading slash count from the package itself.
        target = target.startsWith(u'/') ? target.mid(1) : QDir::cleanPath(folder + u'/' + target);
        // With an empty folder the joined path starts with a slash, as "/xl/workbook.xml" does,
        // and entry names in the archive have none.
        if (target.startsWith(u'/')) target = target.mid(1);
        relations.insert(AttributeText(relation, "Id"), {AttributeText(relation, "Type").section(u'/', -1), target});
    }
    return relations;
}

QString XlsxWorkbookPartName(TWorkbookArchive& archive) {
    QString workbookName = QStringLiteral("xl/workbook.xml");
    for (const TPartRelation& relation : ReadPartRelations(archive, QString()))
        if (relation.Type == u"officeDocument") workbookName = relation.Target;
    return workbookName;
}

// Letters are digits of base 26 that run from 1 to 26. For "AB" the column goes 1, then 1 * 26 + 2
// = 28, and 28 - 1 = 27 is returned.
int ColumnOfReference(const QString& reference) {
    int column = 0;
    qsizetype index = 0;
    for (; index < reference.size() && reference[index].isLetter(); ++index) {
        column = column * 26 + (reference[index].toUpper().unicode() - u'A' + 1);
        // Stops long runs of letters before the number can overflow. The value returned is one
        // past the last 0-based column, 16383, so a caller's test against MaxColumns refuses it.
        if (column > TWorkbookLimits::MaxColumns) return TWorkbookLimits::MaxColumns;
    }
    return index == 0 ? -1 : column - 1;
}

// The cell that reaches MaxCells exactly is still granted, the next is refused, and from then on
// the answer stays false.
bool TCellBudget::Take(qint64 cells) {
    FCells += cells;
    if (FCells > TWorkbookLimits::MaxCells) FExhausted = true;
    return !FExhausted;
}

namespace {

// Counted from this day, number 61 is 1900-03-01, as in spreadsheets with the 1900 date system.
// UTC keeps daylight saving from shifting the times added to it.
const QDateTime DayZero(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);

}  // namespace

QString DayNumberText(double dayNumber) {
    // Rounding to whole seconds comes first, so a fraction stored a little below noon does not
    // show as 11:59:59. 45000.5 gives 2023-03-15 12:00:00.
    const qint64 seconds = qRound64(dayNumber * 86400.0);
    // Negative numbers and those past 3,000,000 days are shown as plain numbers rather than as
    // dates.
    if (seconds < 0 || seconds > 3'000'000LL * 86400) return GeneralNumberText(dayNumber);
    const QDateTime moment = DayZero.addSecs(seconds);
    if (seconds < 86400) return moment.time().toString(QStringLiteral("hh:mm:ss"));
    if (moment.time() == QTime(0, 0)) return moment.date().toString(Qt::ISODate);
    return moment.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

std::optional<double> DayNumberOfIsoText(const QString& text) {
    const QString trimmed = text.trimmed();
    // A time is taken only when it is the whole text of eight characters: "06:00:00" is 21,600,000
    // of 86,400,000 ms, or 0.25. Otherwise the first ten characters must be a date.
    const QTime time = QTime::fromString(trimmed.left(8), QStringLiteral("hh:mm:ss"));
    if (trimmed.size() == 8 && time.isValid()) return time.msecsSinceStartOfDay() / 86'400'000.0;
    const QDate date = QDate::fromString(trimmed.left(10), Qt::ISODate);
    if (!date.isValid()) return std::nullopt;
    double dayNumber = double(DayZero.date().daysTo(date));
    if (trimmed.size() > 10) {
        // Position 10 is skipped whatever separator stands there, so "T" and a space both work. A
        // time that does not parse is ignored and the date remains; "2023-03-15T12:00:00" gives
        // 45000.5.
        const QTime timeOfDay = QTime::fromString(trimmed.mid(11, 8), QStringLiteral("hh:mm:ss"));
        if (timeOfDay.isValid()) dayNumber += timeOfDay.msecsSinceStartOfDay() / 86'400'000.0;
    }
    return dayNumber;
}

namespace {

enum class TWorkbookKind { Zip, Compound, Unknown };

// Judges by the first eight bytes. A file that cannot be opened is Unknown as well, and
// ReadWorkbookOfKind then words the reason by whether the file exists.
TWorkbookKind KindOfContent(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return TWorkbookKind::Unknown;
    const QByteArray head = file.read(8);
    if (head.startsWith("PK\x03\x04") || head.startsWith("PK\x05\x06")) return TWorkbookKind::Zip;
    if (head == QByteArray::fromHex("D0CF11E0A1B11AE1")) return TWorkbookKind::Compound;
    return TWorkbookKind::Unknown;
}

// An OpenDocument archive names its kind in its first entry; the others are taken for XLSX.
bool IsOpenDocument(TWorkbookArchive& archive) {
    // Both names count: a package with "[Content_Types].xml" is read as XLSX even when it also
    // holds a "content.xml".
    return archive.Has(QStringLiteral("content.xml")) && !archive.Has(QStringLiteral("[Content_Types].xml"));
}

TResult<void> ReadZipWorkbook(const QString& fileName, TWorkbook& workbook) {
    TWorkbookArchive archive(fileName);
    if (!archive.Error().isEmpty()) return TResult<void>::Failed(archive.Error());
    return IsOpenDocument(archive) ? ReadOdsWorkbook(archive, workbook) : ReadXlsxWorkbook(archive, workbook);
}

// The XLS reader gives values only. It reads the file first, in its guarded helper, so that a file
// it refuses goes no further; LibreOffice's XLSX copy then gives the cells with their fonts,
// colours, rich text and the formulas' last results. Without that copy the values stay, and the
// workbook says why the rest is missing.
TResult<void> ReadXlsWithFormats(const QString& fileName, TWorkbook& workbook) {
    if (TResult<void> values = ReadXlsWorkbook(fileName, workbook); !values) return values;
    const TResult<QString> copy = CachedXlsxCopy(fileName);
    if (!copy) {
        workbook.Notice = copy.Reason();
        return {};
    }
    // Read into a workbook of its own, so a copy that fails halfway leaves the values already read
    // untouched.
    TWorkbook formatted;
    if (TResult<void> read = ReadZipWorkbook(copy.Value(), formatted); !read) {
        workbook.Notice = QStringLiteral("the XLSX copy LibreOffice made does not read: ") + read.Reason();
        return {};
    }
    workbook = std::move(formatted);
    return {};
}

TResult<void> ReadWorkbookOfKind(const QString& fileName, TWorkbook& workbook) {
    switch (KindOfContent(fileName)) {
    case TWorkbookKind::Zip: return ReadZipWorkbook(fileName, workbook);
    case TWorkbookKind::Compound: return ReadXlsWithFormats(fileName, workbook);
    case TWorkbookKind::Unknown: break;
    }
    return TResult<void>::Failed(QFile::exists(fileName) ? QStringLiteral("not a workbook") : QStringLiteral("file not found"));
}

}  // namespace

// Any archive that opens and is not OpenDocument counts as Xlsx, without a look at its parts, so
// the answer does not promise that the workbook will read.
TWorkbookFormat WorkbookFormatOf(const QString& fileName) {
    switch (KindOfContent(fileName)) {
    case TWorkbookKind::Zip: {
        TWorkbookArchive archive(fileName);
        if (!archive.Error().isEmpty()) return TWorkbookFormat::None;
        return IsOpenDocument(archive) ? TWorkbookFormat::Ods : TWorkbookFormat::Xlsx;
    }
    case TWorkbookKind::Compound: return TWorkbookFormat::Xls;
    case TWorkbookKind::Unknown: break;
    }
    return TWorkbookFormat::None;
}

TResult<TWorkbook> ReadWorkbookFile(const QString& fileName) {
    // A FIFO would block the read of the file's first bytes; the archive readers bound the rest.
    if (CheckFileToRead(fileName, std::numeric_limits<qint64>::max()) == TFileCheck::NotRegular)
        return TResult<TWorkbook>::Failed(RefusedFileReason(TFileCheck::NotRegular));
    TWorkbook workbook;
    // What a failed read has filled in so far is dropped with the local workbook; the caller gets
    // the reason alone.
    if (TResult<void> read = ReadWorkbookOfKind(fileName, workbook); !read) return TResult<TWorkbook>::Failed(read.Reason());
    return workbook;
}

}  // namespace tavomir
