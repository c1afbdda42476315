// The edits of an XLSX package's parts that rows appended to a sheet need: the rows in the sheet,
// cell formats for their numbers in the styles, and a new sheet in the workbook, its relations and
// the package's content types. Each edit is made in the part's own text, so whatever else the part
// holds (formulas, merged cells, column widths, drawings, names) stays as it was.
#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "platform/TResult.h"
#include "platform/TWorkbook.h"

namespace tavomir {

// A number format of an appended cell: a format code, or else the number of a built-in format.
struct TNumberFormat {
    QString Code;
    int BuiltIn = 0;

    bool operator<(const TNumberFormat& other) const { return std::tie(Code, BuiltIn) < std::tie(other.Code, other.BuiltIn); }
};

// The number format a cell is written with; nullopt for text, Boolean and general cells.
std::optional<TNumberFormat> NumberFormatOfCell(const TWorkbookCell& cell);

// The cell format (the 0-based index of an "xf" of "cellXfs") that shows each number format.
using TCellFormatIndexes = std::map<TNumberFormat, int>;

struct TStylesEdit {
    // The styles part; nullopt when it already held every format needed.
    std::optional<QByteArray> Edited;
    TCellFormatIndexes Indexes;
};

// The styles part with a cell format in the default font for each number format, reusing the
// formats it has. Styles without cell formats stay as they are and give no indexes.
TResult<TStylesEdit> AddCellFormats(const QByteArray& styles, const std::set<TNumberFormat>& formats);

// The sheet part with the rows (those of the worksheet given, its row 0 first) after its last row,
// text as inline strings, numbers in the cell formats of their number formats (unformatted when
// none is given); the sheet's dimension grows to hold them.
TResult<QByteArray> AppendRowsToSheet(const QByteArray& sheet, const TWorksheet& rows, const TCellFormatIndexes& formats);

// Where the rows of an edited sheet stood in the sheet as stored: row r came from Rows[r] (-1: a
// row of its own) while r is below Rows.size(), and from r - Rows.size() + StoredCount beyond, so
// that no entries at all mean every row stayed in its place.
struct TRowOrigins {
    std::vector<int> Rows;
    int StoredCount = 0;

    int Of(int row) const { return row < int(Rows.size()) ? Rows[std::size_t(row)] : row - int(Rows.size()) + StoredCount; }
    // Row rowIndex takes the place of a copy of row source; the rows from it on move down by one.
    void InsertCopy(int rowIndex, int source);
    void Remove(int rowIndex);

private:
    // Lists the rows up to the row explicitly, each where it stood.
    void ListUpTo(int row);
};

// The sheet part with its rows fromRow to lastRow (0-based) replaced by the rows of the worksheet
// given in that span (the other rows and all outside the sheet's data stay); the dimension
// follows the worksheet's cells. Each row keeps the look of the stored row it came from (its row
// attributes and each cell's style: font, fill, border, number format). A cell whose value is
// unchanged in a row that stayed in place is kept as stored, its formula included; the others
// are written anew, text as inline strings, numbers as values. A row that moved keeps no
// formulas: their references would point at the rows they left. The stored sheet is the one the
// part holds, as the readers read it.
TResult<QByteArray> ReplaceRowsOfSheet(const QByteArray& sheet, int fromRow, int lastRow, const TWorksheet& rows,
                                       const TCellFormatIndexes& formats, const TWorksheet& stored,
                                       const TRowOrigins& origins = {});

// A sheet part without cells.
QByteArray EmptySheetPart();

// The workbook part with a sheet of that name, found through the relation of that id, after its
// other sheets.
TResult<QByteArray> AddSheetEntry(const QByteArray& workbook, const QString& sheetName, const QString& relationId);
// The relations part with a relation of that id, type and target.
TResult<QByteArray> AddRelation(const QByteArray& relations, const QString& id, const QString& type, const QString& target);
// The content types with the type of that part ("/xl/worksheets/sheet2.xml"), unless they name
// the part already.
TResult<QByteArray> AddContentType(const QByteArray& types, const QString& partName, const QString& contentType);

// Relation and content types of sheets.
inline constexpr char16_t WorksheetRelationType[] =
    u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
inline constexpr char16_t WorksheetContentType[] =
    u"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";

}  // namespace tavomir
