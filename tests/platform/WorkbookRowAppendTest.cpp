// Rows appended to an XLSX workbook go into it in place: every entry the rows do not need stays
// byte for byte, the sheet keeps its formulas, merged cells, column widths and drawing, and the
// workbook reads back with its old rows and the new ones.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/FileResult.h"
#include "platform/WorkbookFiles.h"
#include "platform/XlsxPartEdits.h"
#include "platform/ZipArchive.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using TEntries = QList<QPair<QString, QByteArray>>;

// Main, Relationships and Declaration must stay above CardsSheet and Styles: the constants of one
// source file are initialized in the order they are written, and the two parts are joined from
// these.
const QByteArray Main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const QByteArray Relationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const QByteArray Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";

// Text cells hold indexes into the shared strings of BookEntries: 0 is Name, 1 is Cost, 2 is
// Knight. C2 has a formula and its stored result, 3 * 2 = 6, which is what a reader shows. The
// last row is 2, so two appended rows land in rows 3 and 4.
const QByteArray CardsSheet =
    Declaration + "<worksheet xmlns=\"" + Main + "\" xmlns:r=\"" + Relationships +
    "\"><dimension ref=\"A1:C2\"/><cols><col min=\"1\" max=\"1\" width=\"24.5\" customWidth=\"1\"/></cols>"
    "<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\" s=\"1\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
    "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>2</v></c><c r=\"B2\"><v>3</v></c><c r=\"C2\"><f>B2*2</f><v>6</v></c></row>"
    "</sheetData><mergeCells count=\"1\"><mergeCell ref=\"D1:E1\"/></mergeCells><drawing r:id=\"rId1\"/></worksheet>";

// There is no numFmts element, so the first append that needs a number format has to create it.
// The cell formats here are indexes 0 and 1. New ones must come after them, or the s="1" of cell
// A1 would no longer mean the bold font.
const QByteArray Styles =
    Declaration + "<styleSheet xmlns=\"" + Main +
    "\"><fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font><font><b/><sz val=\"11\"/>"
    "<name val=\"Calibri\"/></font></fonts><fills count=\"1\"><fill><patternFill patternType=\"none\"/></fill></fills>"
    "<borders count=\"1\"><border/></borders><cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
    "borderId=\"0\"/><xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" applyFont=\"1\"/></cellXfs></styleSheet>";

// A workbook as a spreadsheet program leaves it: two sheets, shared strings, styles, a defined
// name, and a drawing on the first sheet with the relations that find it.
TEntries BookEntries() {
    const QByteArray override = "<Override PartName=\"/xl/";
    const QByteArray type = "\" ContentType=\"application/vnd.openxmlformats-officedocument.";
    // The order counts, since a test compares the entries by position before and after an append.
    // The parts find each other by id and name: workbook.xml gives Cards the id rId1, and the
    // relations turn that into worksheets/sheet1.xml. Renaming a part means changing its relation
    // and its content type too.
    return {
        {"[Content_Types].xml",
         Declaration + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>" +
             override + "workbook.xml" + type + "spreadsheetml.sheet.main+xml\"/>" + override + "worksheets/sheet1.xml" +
             type + "spreadsheetml.worksheet+xml\"/>" + override + "worksheets/sheet2.xml" + type +
             "spreadsheetml.worksheet+xml\"/>" + override + "styles.xml" + type + "spreadsheetml.styles+xml\"/>" +
             override + "sharedStrings.xml" + type + "spreadsheetml.sharedStrings+xml\"/>" + override +
             "drawings/drawing1.xml" + type + "drawing+xml\"/></Types>"},
        {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"" + Relationships + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
                        "</Relationships>"},
        {"docProps/app.xml", "<Properties><TitlesOfParts>Cards Notes</TitlesOfParts></Properties>"},
        {"xl/workbook.xml",
         Declaration + "<workbook xmlns=\"" + Main + "\" xmlns:r=\"" + Relationships +
             "\"><sheets><sheet name=\"Cards\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Notes\" sheetId=\"2\" "
             "r:id=\"rId2\"/></sheets><definedNames><definedName name=\"Costs\">Cards!$B$2:$B$9</definedName>"
             "</definedNames></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + Relationships + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"" + Relationships + "/worksheet\" Target=\"worksheets/sheet2.xml\"/>"
         "<Relationship Id=\"rId3\" Type=\"" + Relationships + "/styles\" Target=\"styles.xml\"/>"
         "<Relationship Id=\"rId4\" Type=\"" + Relationships + "/sharedStrings\" Target=\"sharedStrings.xml\"/>"
         "</Relationships>"},
        {"xl/styles.xml", Styles},
        {"xl/sharedStrings.xml", "<sst xmlns=\"" + Main + "\" count=\"3\" uniqueCount=\"3\"><si><t>Name</t></si>"
                                 "<si><t>Cost</t></si><si><t>Knight</t></si></sst>"},
        {"xl/worksheets/sheet1.xml", CardsSheet},
        {"xl/worksheets/_rels/sheet1.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + Relationships + "/drawing\" Target=\"../drawings/drawing1.xml\"/>"
         "</Relationships>"},
        {"xl/worksheets/sheet2.xml", "<worksheet xmlns=\"" + Main + "\"><sheetData><row r=\"1\"><c r=\"A1\" "
                                     "t=\"inlineStr\"><is><t>kept</t></is></c></row></sheetData></worksheet>"},
        {"xl/drawings/drawing1.xml",
         "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing\">"
         "<xdr:oneCellAnchor><xdr:from><xdr:col>4</xdr:col><xdr:row>3</xdr:row></xdr:from></xdr:oneCellAnchor></xdr:wsDr>"},
    };
}

TWorkbookCell NumberCell(double number, const char* format) {
    TWorkbookCell cell;
    cell.Kind = TCellKind::Number;
    cell.Number = number;
    cell.NumberFormat = QString::fromLatin1(format);
    return cell;
}

TWorkbookCell TextCell(const QString& text) {
    TWorkbookCell cell;
    cell.Kind = TCellKind::Text;
    cell.Text = text;
    return cell;
}

// Two rows: 3.25 with two decimals and a text XML must escape; then "Rook" and 7 in column C.
TWorksheet TwoRows() {
    TWorksheet rows;
    // Rows and columns count from 0 here and from 1 in the sheet: appended to CardsSheet, cell (0,
    // 0) becomes A3 and cell (1, 2) becomes C4.
    rows.SetCell(0, 0, NumberCell(3.25, "0.00"));
    rows.SetCell(0, 1, TextCell(QStringLiteral("Squire & <Page> \"1\"")));
    rows.SetCell(1, 0, TextCell(QStringLiteral(" Rook ")));
    rows.SetCell(1, 2, NumberCell(7, "0"));
    return rows;
}

QHash<QString, QByteArray> ByName(const TEntries& entries) {
    QHash<QString, QByteArray> byName;
    for (const auto& [name, bytes] : entries) byName.insert(name, bytes);
    return byName;
}

// What a sheet shows: one line per row, cells joined by tabs, number cells as "#" and their
// text with their number format after "@".
QStringList Shown(const TWorksheet& sheet) {
    QStringList rows;
    // Each line runs to the width of the whole sheet, so a short row ends in tabs. The header of a
    // three-column sheet shows as "Name\tCost\t".
    for (int row = 0; row < sheet.RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < sheet.ColumnCount(); ++column) {
            const TWorkbookCell* cell = sheet.Cell(row, column);
            // Cell gives a null pointer where the sheet has no cell, so that test must come first.
            // Nothing after the "@" means no number format: C2 of CardsSheet shows as "#6@".
            cells.append(!cell                            ? QString()
                         : cell->Kind == TCellKind::Number ? u'#' + cell->Text + u'@' + cell->NumberFormat
                                                           : cell->Text);
        }
        rows.append(cells.join(u'\t'));
    }
    return rows;
}

class WorkbookRowAppendTest : public ::testing::Test {
protected:
    void SetUp() override {
        const TResult<QByteArray> archive = ZipWithEntries({}, [] {
            QList<TZipEntry> entries;
            for (const auto& [name, bytes] : BookEntries()) entries.append({name, bytes});
            return entries;
        }());
        ASSERT_TRUE(archive) << archive.Reason().toStdString();
        ASSERT_TRUE(WriteFileReplacing(FileName, archive.Value()));
    }
    TEntries Entries() const { return testing::ZipEntries(testing::ReadAll(FileName), true); }
    TWorkbook ReadBack() const {
        const TResult<TWorkbook> read = ReadWorkbookFile(FileName);
        // EXPECT and not ASSERT, because ASSERT returns without a value and doesn't compile in a
        // function that returns one. A failed read is recorded, and the caller goes on with a
        // default workbook.
        EXPECT_TRUE(read) << read.Reason().toStdString();
        return read ? read.Value() : TWorkbook();
    }

    // Folder must stay above FileName: members are initialized in this order, and FileName asks
    // Folder for its path. The folder is deleted together with the fixture, and the workbook with
    // it.
    QTemporaryDir Folder;
    const QString FileName = Folder.filePath(QStringLiteral("book.xlsx"));
};

TEST_F(WorkbookRowAppendTest, RowsGoInAfterTheLastRowAndEverythingElseStays) {
    const TEntries before = Entries();
    // The lower-case name has to find the sheet called Cards. If case counted, a sheet would be
    // added instead and the size check below would fail.
    ASSERT_TRUE(AppendRowsToWorkbookFile(FileName, QStringLiteral("cards"), TwoRows()));
    const TEntries after = Entries();

    // The same entries in the same order; only the sheet and the styles (for the two number
    // formats) changed.
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype index = 0; index < before.size(); ++index) {
        const QString& name = before[index].first;
        EXPECT_EQ(after[index].first, name);
        const bool changes = name == u"xl/worksheets/sheet1.xml" || name == u"xl/styles.xml";
        // This checks both ways: the entries that should stay must be equal, and the two that
        // should change must differ, so an append that did nothing fails here. The shared strings
        // are among those that stay, so the new texts have to go into the sheet itself.
        EXPECT_EQ(after[index].second == before[index].second, !changes) << name.toStdString();
    }

    const QByteArray sheet = ByName(after).value(QStringLiteral("xl/worksheets/sheet1.xml"));
    // The dimension is the one piece here that is new: rows 3 and 4 stretch A1:C2 to A1:C4, and
    // the column stays C because the new rows reach no further.
    for (const char* kept : {"<cols><col min=\"1\" max=\"1\" width=\"24.5\" customWidth=\"1\"/></cols>",
                             "<c r=\"C2\"><f>B2*2</f><v>6</v></c>", "<mergeCells count=\"1\"><mergeCell ref=\"D1:E1\"/></mergeCells>",
                             "<drawing r:id=\"rId1\"/>", "<dimension ref=\"A1:C4\"/>"})
        EXPECT_TRUE(sheet.contains(kept)) << kept << "\n" << sheet.toStdString();

    const TWorkbook workbook = ReadBack();
    ASSERT_EQ(workbook.Sheets.size(), 2);
    EXPECT_EQ(Shown(workbook.Sheets[0]), QStringList({"Name\tCost\t", "Knight\t#3@\t#6@", "#3.25@0.00\tSquire & <Page> \"1\"\t",
                                                      " Rook \t\t#7@0"}));
    EXPECT_TRUE(workbook.Sheets[0].Cell(0, 0)->Font.Bold);  // the header keeps its own format
    EXPECT_EQ(Shown(workbook.Sheets[1]), QStringList({"kept"}));
}

// A second append finds the formats the first one added, and goes on after its rows.
TEST_F(WorkbookRowAppendTest, AppendingAgainReusesTheFormatsAndContinuesTheRows) {
    ASSERT_TRUE(AppendRowsToWorkbookFile(FileName, QStringLiteral("Cards"), TwoRows()));
    const QByteArray styles = ByName(Entries()).value(QStringLiteral("xl/styles.xml"));
    // "0.00" and "0" become two number formats, and each takes one cell format: the 2 in Styles
    // plus 2 make 4.
    EXPECT_TRUE(styles.contains("<numFmts count=\"2\">")) << styles.toStdString();
    EXPECT_TRUE(styles.contains("<cellXfs count=\"4\">")) << styles.toStdString();

    TWorksheet more;
    more.SetCell(0, 0, NumberCell(1.5, "0.00"));
    ASSERT_TRUE(AppendRowsToWorkbookFile(FileName, QStringLiteral("Cards"), more));
    // The first append already stored "0.00", so the styles must stay the same bytes; otherwise
    // repeated appends would make the part grow.
    EXPECT_EQ(ByName(Entries()).value(QStringLiteral("xl/styles.xml")), styles);
    // Index 4 is the fifth row, after two old rows and two from the first append. value() gives an
    // empty string for a missing row, so the check fails without reading past the end.
    EXPECT_EQ(Shown(ReadBack().Sheets[0]).value(4), QStringLiteral("#1.5@0.00\t\t"));
}

// A sheet the workbook lacks is added beside the others; a name the format refuses becomes one
// of its own.
TEST_F(WorkbookRowAppendTest, AMissingSheetIsAddedBesideTheOthers) {
    struct TCase {
        const char* Asked;
        const char* Named;
    };
    // A slash isn't allowed in a sheet name, so "a/b" gives way to Sheet1, which is free because
    // the book holds Cards and Notes.
    for (const TCase& testCase : {TCase{"Extra", "Extra"}, TCase{"a/b", "Sheet1"}}) {
        // Called by hand to write the two-sheet book again. Otherwise the second case would find
        // Extra still there, and its sheet count would be one too high.
        SetUp();
        const TEntries before = Entries();
        TWorksheet rows;
        // A text needs no number format, so styles.xml stays out of this change. Column 1 leaves
        // A1 empty, which shows as the leading tab in the check below.
        rows.SetCell(0, 1, TextCell(QStringLiteral("new")));
        ASSERT_TRUE(AppendRowsToWorkbookFile(FileName, QString::fromLatin1(testCase.Asked), rows)) << testCase.Asked;

        const QHash<QString, QByteArray> after = ByName(Entries());
        for (const auto& [name, bytes] : before) {
            // A new sheet has to be entered in three places: the workbook's sheet list, its
            // relations and the content types. The other entries must stay, docProps/app.xml with
            // its list of titles among them.
            const bool changes = name.endsWith(u"workbook.xml") || name.endsWith(u"workbook.xml.rels") || name.startsWith(u"[Content");
            EXPECT_EQ(after.value(name) == bytes, !changes) << name.toStdString();
        }
        EXPECT_EQ(after.size(), before.size() + 1);
        EXPECT_TRUE(after.value(QStringLiteral("xl/workbook.xml")).contains("<definedName name=\"Costs\">Cards!$B$2:$B$9</definedName>"));
        EXPECT_TRUE(after.value(QStringLiteral("[Content_Types].xml")).contains("<Override PartName=\"/xl/worksheets/sheet3.xml\""));

        const TWorkbook workbook = ReadBack();
        ASSERT_EQ(workbook.Sheets.size(), 3) << testCase.Asked;
        EXPECT_EQ(workbook.Sheets[2].Name, QString::fromLatin1(testCase.Named));
        EXPECT_EQ(Shown(workbook.Sheets[2]), QStringList({"\tnew"}));
        EXPECT_EQ(Shown(workbook.Sheets[1]), QStringList({"kept"}));
    }
}

// The sheet's data however it is written: empty, prefixed, in characters of several bytes, with
// rows that carry no number or that leave a gap.
TEST(XlsxPartEdits, RowsGoInAtTheEndOfTheSheetDataAsWritten) {
    TWorksheet rows;
    rows.SetCell(0, 0, TextCell(QStringLiteral("x")));
    // The row between the two has no cells, and that gap has to survive: when the first row lands
    // in row n, this one lands in row n + 2 and nothing is written for n + 1.
    rows.SetCell(2, 1, NumberCell(2, ""));
    struct TCase {
        const char* Name;
        // The sheets are bytes, not characters. A byte order mark and letters of two, three and
        // four bytes stand before the place where rows go in, so a position counted in characters
        // would cut at the wrong byte. In those literals the "e" has a string of its own, since
        // \xA9 would otherwise take it as one more hex digit.
        QByteArray Sheet;
        QByteArray Expected;
    };
    // The last row decides where the new ones start. With no rows they go to 1 and 3. Rows without
    // numbers count from 1, so two of them lead to 3 and 5, while r="26" leads to 27 and 29. A
    // self-closed sheetData has to be opened, and new elements take the prefix of the old ones. A
    // dimension grows to hold old and new: B1:C2 with A3 and B5 gives A1:C5. Where there is none,
    // none is added.
    const QList<TCase> cases = {
        {"empty data",
         "<worksheet><dimension ref=\"A1\"/><sheetData/><pageMargins left=\"0.7\"/></worksheet>",
         "<worksheet><dimension ref=\"A1:B3\"/><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>x</t></is></c></row>"
         "<row r=\"3\"><c r=\"B3\"><v>2</v></c></row></sheetData><pageMargins left=\"0.7\"/></worksheet>"},
        {"prefixed names",
         "<x:worksheet xmlns:x=\"m\"><x:sheetData>\n  <x:row r=\"2\"/>\n</x:sheetData></x:worksheet>",
         "<x:worksheet xmlns:x=\"m\"><x:sheetData>\n  <x:row r=\"2\"/>\n<x:row r=\"3\"><x:c r=\"A3\" t=\"inlineStr\"><x:is>"
         "<x:t>x</x:t></x:is></x:c></x:row><x:row r=\"5\"><x:c r=\"B5\"><x:v>2</x:v></x:c></x:row></x:sheetData></x:worksheet>"},
        {"rows without numbers",
         "<worksheet><dimension ref='B1:C2' /><sheetData><row><c/></row><row></row></sheetData></worksheet>",
         "<worksheet><dimension ref=\"A1:C5\" /><sheetData><row><c/></row><row></row><row r=\"3\"><c r=\"A3\" t=\"inlineStr\">"
         "<is><t>x</t></is></c></row><row r=\"5\"><c r=\"B5\"><v>2</v></c></row></sheetData></worksheet>"},
        {"byte order mark and characters beyond ASCII",
         "\xEF\xBB\xBF<worksheet><sheetData><row r=\"1\"><c t=\"inlineStr\"><is><t>\xC3\x89p\xC3\xA9" "e \xE2\x82\xAC "
         "\xF0\x9F\x97\xA1</t></is></c></row></sheetData></worksheet>",
         "\xEF\xBB\xBF<worksheet><sheetData><row r=\"1\"><c t=\"inlineStr\"><is><t>\xC3\x89p\xC3\xA9" "e \xE2\x82\xAC "
         "\xF0\x9F\x97\xA1</t></is></c></row><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>x</t></is></c></row>"
         "<row r=\"4\"><c r=\"B4\"><v>2</v></c></row></sheetData></worksheet>"},
        {"a row far down",
         "<worksheet><sheetData><row r=\"1\"/><row r=\"26\"/></sheetData><!-- kept --></worksheet>",
         "<worksheet><sheetData><row r=\"1\"/><row r=\"26\"/><row r=\"27\"><c r=\"A27\" t=\"inlineStr\"><is><t>x</t></is>"
         "</c></row><row r=\"29\"><c r=\"B29\"><v>2</v></c></row></sheetData><!-- kept --></worksheet>"},
    };
    for (const TCase& testCase : cases) {
        const TResult<QByteArray> edited = AppendRowsToSheet(testCase.Sheet, rows, {});
        ASSERT_TRUE(edited) << testCase.Name << ": " << edited.Reason().toStdString();
        // Whole sheets are compared, so line breaks, an XML comment and the space before "/>"
        // count too.
        EXPECT_EQ(edited.Value(), testCase.Expected) << testCase.Name;
    }
}

TEST(XlsxPartEdits, SheetsThatCannotTakeRowsAreRefused) {
    TWorksheet rows;
    rows.SetCell(0, 0, TextCell(QStringLiteral("x")));
    struct TCase {
        const char* Name;
        QByteArray Sheet;
        const char* Reason;
    };
    // The document type is refused although its XML is well formed. The last case is about room:
    // XLSX rows end at 1048576, so a sheet that uses that number can't take even the single row
    // given here.
    const QList<TCase> cases = {
        {"no cell data", "<worksheet><cols/></worksheet>", "the sheet has no cell data"},
        {"broken XML", "<worksheet><sheetData></worksheet>", "unreadable XML"},
        {"document type", "<!DOCTYPE w [<!ENTITY e \"x\">]><worksheet><sheetData/></worksheet>", "unreadable XML (a document type"},
        {"full sheet", "<worksheet><sheetData><row r=\"1048576\"/></sheetData></worksheet>", "more than 1048576 rows"},
    };
    for (const TCase& testCase : cases) {
        const TResult<QByteArray> edited = AppendRowsToSheet(testCase.Sheet, rows, {});
        EXPECT_FALSE(edited) << testCase.Name;
        // The start of the reason is enough, since what follows "unreadable XML" may be the
        // parser's own detail.
        EXPECT_TRUE(edited.Reason().startsWith(QString::fromLatin1(testCase.Reason))) << testCase.Name << ": " << edited.Reason().toStdString();
    }
}

// A number format the styles show plainly already is reused; one they show only with another
// font, or lack, gets a cell format of its own after the others.
TEST(XlsxPartEdits, NumberFormatsReuseWhatTheStylesHold) {
    // Cell formats 1 and 2 both use id 170, the code "0.00". Format 1 brings font 1 with it and
    // would change the look of an appended number, so format 2 with font 0 is the one to reuse.
    const QByteArray styles =
        "<styleSheet><numFmts count=\"1\"><numFmt numFmtId=\"170\" formatCode=\"0.00\"/></numFmts>"
        "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\"/><xf numFmtId=\"170\" fontId=\"1\"/>"
        "<xf numFmtId=\"170\" fontId=\"0\" fillId=\"0\" applyNumberFormat=\"1\"/></cellXfs></styleSheet>";
    struct TCase {
        const char* Name;
        TNumberFormat Format;
        int Index;
        const char* Added;  // empty when the styles stay
    };
    // A format is given by its code, or by its id when the code is empty. A new code takes the id
    // after the highest, 170 + 1 = 171, and its cell format follows the three others at index 3.
    // Id 14 is built into the file format, so it gets a cell format but no numFmt, and that count
    // stays 1.
    const QList<TCase> cases = {
        {"known code", {QStringLiteral("0.00"), 0}, 2, ""},
        {"new code", {QStringLiteral("0.000"), 0}, 3,
         "<styleSheet><numFmts count=\"2\"><numFmt numFmtId=\"170\" formatCode=\"0.00\"/><numFmt numFmtId=\"171\" "
         "formatCode=\"0.000\"/></numFmts><cellXfs count=\"4\"><xf numFmtId=\"0\" fontId=\"0\"/><xf numFmtId=\"170\" "
         "fontId=\"1\"/><xf numFmtId=\"170\" fontId=\"0\" fillId=\"0\" applyNumberFormat=\"1\"/><xf numFmtId=\"171\" "
         "fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs></styleSheet>"},
        {"built-in format", {QString(), 14}, 3,
         "<styleSheet><numFmts count=\"1\"><numFmt numFmtId=\"170\" formatCode=\"0.00\"/></numFmts><cellXfs count=\"4\">"
         "<xf numFmtId=\"0\" fontId=\"0\"/><xf numFmtId=\"170\" fontId=\"1\"/><xf numFmtId=\"170\" fontId=\"0\" fillId=\"0\" "
         "applyNumberFormat=\"1\"/><xf numFmtId=\"14\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
         "applyNumberFormat=\"1\"/></cellXfs></styleSheet>"},
    };
    for (const TCase& testCase : cases) {
        const TResult<TStylesEdit> edit = AddCellFormats(styles, {testCase.Format});
        ASSERT_TRUE(edit) << testCase.Name;
        EXPECT_EQ(edit.Value().Indexes.at(testCase.Format), testCase.Index) << testCase.Name;
        // value_or turns a missing edit into empty bytes, which equal the empty Added of the first
        // case.
        EXPECT_EQ(edit.Value().Edited.value_or(QByteArray()), QByteArray(testCase.Added)) << testCase.Name;
    }

    // Styles without number formats get them first.
    const TResult<TStylesEdit> first = AddCellFormats("<s:styleSheet xmlns:s=\"m\"><s:cellXfs count=\"1\"><s:xf/></s:cellXfs></s:styleSheet>",
                                                      {{QStringLiteral("0"), 0}});
    ASSERT_TRUE(first);
    // The new numFmts goes in ahead of cellXfs because the schema fixes the order of the elements
    // in a style sheet. Ids below 164 are kept for built-in formats, so the first code gets 164.
    EXPECT_EQ(first.Value().Edited.value_or(QByteArray()),
              "<s:styleSheet xmlns:s=\"m\"><s:numFmts count=\"1\"><s:numFmt numFmtId=\"164\" formatCode=\"0\"/></s:numFmts>"
              "<s:cellXfs count=\"2\"><s:xf/><s:xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" "
              "applyNumberFormat=\"1\"/></s:cellXfs></s:styleSheet>");
}

}  // namespace
}  // namespace tavomir
