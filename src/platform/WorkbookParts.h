// What the workbook readers and the XLSX row appender share: bounded reading of a workbook's
// archive, XML parsed with entities and document types left alone, element and attribute lookup
// by local name (the writers of these formats choose their own namespace prefixes), the relations
// between XLSX parts, and the count of cells read.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <pugixml.hpp>

#include <memory>
#include <optional>

#include "platform/TResult.h"
#include "platform/TWorkbook.h"

struct zip;

namespace tavomir {

// The entries of a zip archive, each read whole up to TWorkbookLimits::MaxEntryBytes.
class TWorkbookArchive {
public:
    explicit TWorkbookArchive(const QString& fileName);
    ~TWorkbookArchive();
    TWorkbookArchive(const TWorkbookArchive&) = delete;
    TWorkbookArchive& operator=(const TWorkbookArchive&) = delete;

    // Empty when the archive is open, else the reason.
    const QString& Error() const { return FError; }
    bool Has(const QString& entryName) const;
    // The entry's bytes; nullopt when it is missing or past the bounds (Error() says which).
    std::optional<QByteArray> Read(const QString& entryName);

private:
    zip* FArchive = nullptr;
    QString FError;
};

// An XML part parsed in its own buffer. DTDs are skipped and no entity but the five of XML and
// character references is known, so nothing outside the part can enter it.
class TXmlPart {
public:
    // Empty parts (missing entries) parse as documents without elements.
    explicit TXmlPart(std::optional<QByteArray> bytes);
    bool Ok() const { return FOk; }
    pugi::xml_node Root() const { return FDocument.document_element(); }

private:
    QByteArray FBytes;
    pugi::xml_document FDocument;
    bool FOk = false;
};

// The name without its namespace prefix.
const char* LocalName(const char* name);
bool IsElement(pugi::xml_node node, const char* localName);
pugi::xml_node Child(pugi::xml_node node, const char* localName);
pugi::xml_attribute Attribute(pugi::xml_node node, const char* localName);
QString AttributeText(pugi::xml_node node, const char* localName);
QString NodeText(pugi::xml_node node);

// A relation of an XLSX part: the last segment of its type ("worksheet", "styles") and its target
// as an entry name of the archive.
struct TPartRelation {
    QString Type;
    QString Target;
};

// The entry holding a part's relations: "xl/_rels/workbook.xml.rels" for "xl/workbook.xml",
// "_rels/.rels" for the package itself (an empty part name).
QString RelationsPartName(const QString& partName);
// A part's relations by their ids.
QHash<QString, TPartRelation> ReadPartRelations(TWorkbookArchive& archive, const QString& partName);
// The workbook part the package names; "xl/workbook.xml" when it names none.
QString XlsxWorkbookPartName(TWorkbookArchive& archive);
// The column of a cell reference such as "AB12": 27, 0-based; -1 when it has no letters.
int ColumnOfReference(const QString& reference);

// Counts the cells a read makes and stops it past TWorkbookLimits::MaxCells.
class TCellBudget {
public:
    bool Take(qint64 cells = 1);
    bool Exhausted() const { return FExhausted; }

private:
    qint64 FCells = 0;
    bool FExhausted = false;
};

// The text of a date cell from its day number: yyyy-MM-dd, with " hh:mm:ss" when it has a time
// of day, or the time alone below day 1.
QString DayNumberText(double dayNumber);
// Day numbers of "yyyy-MM-dd[Thh:mm:ss]" and "hh:mm:ss" texts; nullopt for other texts.
std::optional<double> DayNumberOfIsoText(const QString& text);

// The readers of the three kinds, filling the workbook; the reason when they fail.
// A workbook file's format by its content, whatever its extension says.
enum class TWorkbookFormat { Xlsx, Ods, Xls, None };
TWorkbookFormat WorkbookFormatOf(const QString& fileName);

TResult<void> ReadXlsxWorkbook(TWorkbookArchive& archive, TWorkbook& workbook);
TResult<void> ReadOdsWorkbook(TWorkbookArchive& archive, TWorkbook& workbook);
TResult<void> ReadXlsWorkbook(const QString& fileName, TWorkbook& workbook);

}  // namespace tavomir
