// TWorkbook: the cells of a spreadsheet workbook as its readers give them and its writer takes
// them: sheets of sparse rows, each cell with its kind, text, number, font, background and the
// rich-text runs of its text.
#pragma once

#include <QList>
#include <QRgb>
#include <QString>

#include <map>

namespace tavomir {

struct TCellFont {
    // What a vertical position other than the base line makes of the text.
    enum TScript : int { SCRIPT_NONE = 0, SCRIPT_SUPER, SCRIPT_SUB };

    QString Name = QStringLiteral("Calibri");
    double Size = 11;
    QRgb Color = 0x000000;  // colours here are 0xRRGGBB
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    TScript Script = SCRIPT_NONE;

    bool operator==(const TCellFont&) const = default;
};

// A part of a cell's text in a font of its own: it runs from its start (a 0-based index into the
// text) to the next run's start, the last one to the end of the text.
struct TTextRun {
    int Start = 0;
    TCellFont Font;
};

enum class TCellKind { Empty, Text, Number, Date, Boolean };

struct TWorkbookCell {
    TCellKind Kind = TCellKind::Empty;
    // What the cell shows: the text of a text cell, the number of a number cell in general form,
    // "True" or "False", a date as yyyy-MM-dd (with the time of day when it has one).
    QString Text;
    // Number and date cells: the value, dates as day numbers counted from 30 December 1899 with
    // the time of day as the fraction; Boolean cells 1 or 0.
    double Number = 0;
    // How a number or date cell shows its value: a format code, or the number of a built-in
    // format of XLSX; neither for the general format.
    QString NumberFormat;
    int BuiltInFormat = 0;
    TCellFont Font;
    QRgb Background = 0xFFFFFF;
    QList<TTextRun> Runs;

    bool IsNumeric() const { return Kind == TCellKind::Number || Kind == TCellKind::Date || Kind == TCellKind::Boolean; }
};

class TWorksheet {
public:
    QString Name;
    // Row index -> column index -> cell, both 0-based; absent cells are empty.
    std::map<int, std::map<int, TWorkbookCell>> Cells;

    // The rows and columns up to the last cell that holds a value.
    int RowCount() const;
    int ColumnCount() const;
    // The cell, or nullptr for an empty one.
    const TWorkbookCell* Cell(int row, int column) const;
    TWorkbookCell& SetCell(int row, int column, TWorkbookCell cell);
};

class TWorkbook {
public:
    QList<TWorksheet> Sheets;
    // The font and background of cells that have no style of their own.
    TCellFont DefaultFont;
    // What the read could not give, and why (an XLS workbook read without LibreOffice has no
    // formats and no formula results); empty when it gave everything.
    QString Notice;

    // The last sheet whose name equals the name without regard to case; without a name the
    // first sheet; nullptr when there is none.
    const TWorksheet* FindSheet(const QString& sheetName) const;
    TWorksheet* FindSheet(const QString& sheetName);
    // An empty cell in the default font, for the places where a sheet has none.
    TWorkbookCell EmptyCell() const;
};

// The format code a number or date cell is written with: its own; for a date read from a format
// that has no format codes, a date format, so that it shows as a date all the same.
QString WrittenNumberFormat(const TWorkbookCell& cell);

// Day numbers of dates: 1 January 2024 is 45292.
double DateToDayNumber(int year, int month, int day);
// A number in general form, as spreadsheets show it: up to 15 significant digits, "." as the
// separator, an exponent only for very large and very small numbers.
QString GeneralNumberText(double number);

}  // namespace tavomir
