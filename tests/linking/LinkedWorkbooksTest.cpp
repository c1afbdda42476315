// Linked workbooks and database tables: the same labels as the equivalent CSV file, the cells'
// values and formatting as linked texts, and the workbooks the spreadsheet module writes.
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <QFile>
#include <QFileInfo>

#include "LinkPassTestSupport.h"
#include "linking/LinkedValues.h"
#include "linking/TDMExcelADO.h"
#include "linking/TDMExcelOEX.h"
#include "platform/OfficeConversion.h"
#include "platform/WorkbookFiles.h"
#include "platform/WorkbookParts.h"
#include "support/LocalHttpServer.h"
#include "support/RequiredTool.h"
#include "support/StandInPath.h"

namespace tavomir {
namespace {

using testing::LinkPassFixture;

// The fixtures of tests/data/linking hold two sheets each:
// - Cards: Name, Cost, Note / Knight, 2.5, "brave, bold" / Dragon, 10, fire (as cards.csv below);
// - Styled: Text, Value / "Bold" in a bold cell, TRUE / "Hello World" with "World" bold, red
//   and in Courier New, FALSE / "été", 1 January 2024 as a date / (empty), 2.5 on a yellow fill.
//   The XLS file has no Booleans and no rich text; without LibreOffice it reads without fonts.
const QByteArray CardsCsv = "Name,Cost,Note\nKnight,2.5,\"brave, bold\"\nDragon,10,fire\n";

QByteArray Fixture(const QString& name) {
    return testing::ReadAll(qEnvironmentVariable("TAVOMIR_TEST_DATA") + QStringLiteral("/linking/") + name);
}

// A SQLite database with the table Cards as the CSV file has it and a table of awkward columns,
// and a ".conn" file that connects to it through the SQLite ODBC driver.
void MakeDatabase(const QString& databaseName) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(databaseName).constData(), &database), SQLITE_OK);
    const char* script =
        "CREATE TABLE Cards (Name TEXT, Cost REAL, Note TEXT);"
        "INSERT INTO Cards VALUES ('Knight', 2.5, 'brave, bold'), ('Dragon', 10, 'fire');"
        "CREATE TABLE Units (\"Card #1\" TEXT, \"Cost, gold\" TEXT);"
        "INSERT INTO Units VALUES ('a;b', NULL);";
    EXPECT_EQ(sqlite3_exec(database, script, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

class LinkedWorkbooksTest : public LinkPassFixture {
protected:
    LinkedWorkbooksTest() {
        for (const char* name : {"cards.xlsx", "cards.xls", "cards.ods"})
            AddFile(QString::fromLatin1(name), Fixture(QString::fromLatin1(name)));
        AddFile(QStringLiteral("cards.csv"), CardsCsv);
        const QString databaseName = Folder.filePath(QStringLiteral("cards.db"));
        MakeDatabase(databaseName);
        AddFile(QStringLiteral("cards.conn"), "Driver=SQLite3;Database=" + QFile::encodeName(databaseName) + "\n");
    }

    QStringList LinkedAfresh(const QStringList& script) {
        View.Lines.clear();
        Run.StillValid = true;
        return Linked(script);
    }
};

TEST_F(LinkedWorkbooksTest, EveryKindOfSourceGivesTheLabelsOfTheCsvFile) {
    const QStringList fromCsv = LinkedAfresh({"LINK=cards.csv"});
    ASSERT_EQ(fromCsv, QStringList({"[Name]=Knight|Dragon", "[Cost]=2.5|10", "[Note]=brave\\44\\ bold|fire"}));
    const QList<QStringList> scripts = {
        {"LINK=cards.xlsx!Cards"},
        {"LINK=cards.xlsx!CARDS"},  // sheet names in any case
        {"LINK=cards.xls!Cards"},
        {"LINK=cards.ods!cards"},
        {"LINKADO=ON", "LINK=cards.xlsx!Cards"},
        {"LINKADO=ON", "LINK=cards.xls!cards$"},
        {"LINK=cards.conn"},
        {"LINK=cards.conn!cards"},
    };
    for (const QStringList& script : scripts) {
        int cards = 0;
        EXPECT_EQ(Linked(script, &cards), fromCsv) << script.join(u'\n').toStdString();
        EXPECT_EQ(cards, 2);
        // Without LibreOffice an XLS workbook says that it was read without its formats.
        for (const QString& line : View.Lines)
            EXPECT_TRUE(OfficeProgram().isEmpty() && line.contains(QStringLiteral("read without its cell formats")))
                << line.toStdString();
    }
}

// Row by row of the sheet Styled: tags, LINKFONT, LINKSTYLES, LINKBOOL, LINKUNI, dates.
TEST_F(LinkedWorkbooksTest, CellsReadWithTheirFormattingAndKinds) {
    struct TCase {
        const char* File;
        QStringList Options;
        QStringList Labels;
    };
    const QList<TCase> cases = {
        {"cards.xlsx", {}, {"[Text]=<b>Bold</b>|Hello <b>World</b>|&#xE9\\59\\t&#xE9\\59\\|", "[Value]=True|False|45292|2.5"}},
        {"cards.ods", {}, {"[Text]=<b>Bold</b>|Hello <b>World</b>|&#xE9\\59\\t&#xE9\\59\\|", "[Value]=True|False|45292|2.5"}},
        {"cards.xlsx", {"LINKFONT=ON"},
         {"[Text]=<b>Bold</b>|Hello <Courier New#FF0000>World</Courier New#FF0000>|&#xE9\\59\\t&#xE9\\59\\|",
          "[Value]=True|False|45292|2.5"}},
        {"cards.ods", {"LINKFONT=ON"},
         {"[Text]=<b>Bold</b>|Hello <Courier New#FF0000>World</Courier New#FF0000>|&#xE9\\59\\t&#xE9\\59\\|",
          "[Value]=True|False|45292|2.5"}},
        {"cards.xlsx", {"LINKSTYLES=<strong>,</strong>", "LINKBOOL=Yes,No"},
         {"[Text]=<strong>Bold</strong>|Hello <strong>World</strong>|&#xE9\\59\\t&#xE9\\59\\|", "[Value]=Yes|No|45292|2.5"}},
        // Without LINKUNI the cells read as they show, untagged.
        {"cards.xlsx", {"LINKUNI=OFF"}, {"[Text]=Bold|Hello World|été|", "[Value]=True|False|2024-01-01|2.5"}},
    };
    for (const TCase& testCase : cases) {
        QStringList script = testCase.Options;
        script.append(QStringLiteral("LINK=%1!Styled").arg(QString::fromLatin1(testCase.File)));
        EXPECT_EQ(LinkedAfresh(script), testCase.Labels) << script.join(u'\n').toStdString();
    }
}

// Without LibreOffice an XLS workbook gives its values, and the log says what is missing and why.
TEST_F(LinkedWorkbooksTest, AnXlsWorkbookWithoutLibreOfficeGivesItsValuesAndSaysWhy) {
    testing::TStandInPath noOffice;
    EXPECT_EQ(LinkedAfresh({"LINK=cards.xls!Styled"}),
              QStringList({"[Text]=Bold||&#xE9\\59\\t&#xE9\\59\\|", "[Value]=||45292|2.5"}));
    ASSERT_EQ(View.Lines.size(), 1);
    EXPECT_TRUE(View.Lines[0].contains(QStringLiteral(
        "read without its cell formats and formula results: LibreOffice (soffice) is not installed")))
        << View.Lines[0].toStdString();
}

// One cell's formatting as tags: runs from the last to the first, then the cell's own font.
TEST(TaggedCellText, RunsAndCellFontsBecomeTags) {
    TCellFont plain;
    TCellFont bold = plain;
    bold.Bold = true;
    TCellFont boldItalic = bold;
    boldItalic.Italic = true;
    TCellFont italic = plain;
    italic.Italic = true;
    TCellFont arial14Red = plain;
    arial14Red.Name = QStringLiteral("Arial");
    arial14Red.Size = 14;
    arial14Red.Color = 0xFF0000;
    TCellFont red = plain;
    red.Color = 0xFF0000;
    TCellFont superscript = plain;
    superscript.Script = TCellFont::SCRIPT_SUPER;
    struct TCase {
        const char* Name;
        TCellFont CellFont;
        QList<TTextRun> Runs;
        bool FontTags;
        const char* Expected;
    };
    const QList<TCase> cases = {
        {"bold cell", bold, {}, false, "<b>ab cd</b>"},
        {"bold run", plain, {{0, plain}, {3, bold}}, false, "ab <b>cd</b>"},
        {"on and off texts in one order", plain, {{3, boldItalic}}, false, "ab <b><i>cd</b></i>"},
        {"bold cell: only the text before the first run", bold, {{3, bold}}, false, "<b>ab </b><b>cd</b>"},
        {"italic cell around everything", italic, {{3, boldItalic}}, false, "<i>ab <b><i>cd</b></i></i>"},
        {"superscript cell", superscript, {}, false, "<sup>ab cd</sup>"},
        {"font tag of what differs", plain, {{0, plain}, {3, arial14Red}}, true, "ab <Arial14#FF0000>cd</Arial14#FF0000>"},
        {"colour alone", plain, {{3, red}}, true, "ab <#FF0000>cd</#FF0000>"},
        {"a run in the cell's font keeps its style texts", plain, {{3, bold}}, true, "ab <b>cd</b>"},
        {"without LINKFONT a run in another font is plain", plain, {{3, arial14Red}}, false, "ab cd"},
    };
    for (const TCase& testCase : cases) {
        TWorkbookCell cell;
        cell.Kind = TCellKind::Text;
        cell.Text = QStringLiteral("ab cd");
        cell.Font = testCase.CellFont;
        cell.Runs = testCase.Runs;
        TSheetReadRules rules;
        rules.FontTags = testCase.FontTags;
        EXPECT_EQ(TaggedCellText(cell.Text, cell, rules), QString::fromLatin1(testCase.Expected)) << testCase.Name;
    }
}

TEST_F(LinkedWorkbooksTest, CellColoursAndFontsGoToTheLinkColorLabels) {
    const QStringList labels = LinkedAfresh({"LINKCOLOR=[back],Value,B", "LINK=cards.xlsx!Styled"});
    EXPECT_TRUE(labels.contains(QStringLiteral("[BACK]=#FFFFFF|#FFFFFF|#FFFFFF|#FFFF00"))) << labels.join(u'\n').toStdString();
}

TEST_F(LinkedWorkbooksTest, ASheetTheWorkbookLacksGivesNoLabelsAndNoMessage) {
    for (const char* link : {"LINK=cards.xlsx!Missing", "LINK=cards.ods!Missing", "LINK=cards.conn!Missing"}) {
        int cards = -1;
        EXPECT_EQ(Linked({QString::fromLatin1(link)}, &cards), QStringList()) << link;
        EXPECT_EQ(cards, 0);
        EXPECT_TRUE(View.Lines.isEmpty()) << View.Lines.join(u'\n').toStdString();
    }
}

TEST_F(LinkedWorkbooksTest, ADatabaseTableReadsItsColumnsAsFieldsAndItsNullsAsEmpty) {
    EXPECT_EQ(LinkedAfresh({"LINK=cards.conn!Units"}), QStringList({"[Card_#1]=a\\59\\b", "[Cost_gold]="}));
}

// The sheet name only selects among the source's tables; it never reaches the SQL as written.
TEST_F(LinkedWorkbooksTest, ASheetNameCannotChangeTheQuery) {
    LinkedAfresh({"LINK=\"cards.conn!Cards]; DROP TABLE Cards; --\""});
    EXPECT_EQ(LinkedAfresh({"LINK=cards.conn!Cards"}).value(0), QStringLiteral("[Name]=Knight|Dragon"));
    EXPECT_EQ(TDMExcelADO::QuotedTableName(QStringLiteral("a]b")), QStringLiteral("[a]]b]"));
}

TEST_F(LinkedWorkbooksTest, FilesThatCannotBeReadAreReportedWithTheirCause) {
    struct TCase {
        const char* File;
        QByteArray Content;
        const char* Cause;
    };
    // A workbook whose one cell is longer than a linked field may be.
    const QString longName = Folder.filePath(QStringLiteral("long-cell.zip"));
    ASSERT_TRUE(testing::WriteZip(longName, {{"content.xml", "<office:document-content><office:body><office:spreadsheet>"
                                                             "<table:table table:name=\"S\"><table:table-row><table:table-cell>"
                                                             "<text:p>" + QByteArray(1'000'001, 'y') + "</text:p>"
                                                             "</table:table-cell></table:table-row></table:table>"
                                                             "</office:spreadsheet></office:body></office:document-content>"}}));
    const QList<TCase> cases = {
        {"broken.xlsx", "PK\x03\x04 half a zip", "Not a zip archive"},
        {"plain.ods", "not a workbook", "not a workbook"},
        {"long.ods", testing::ReadAll(longName), "field 1 of row 1 is longer than 1000000 characters"},
        {"empty.conn", "\n", ""},  // no connection string: the driver manager's message
    };
    for (const TCase& testCase : cases) {
        const QString fileName = AddFile(QString::fromLatin1(testCase.File), testCase.Content);
        LinkedAfresh({QStringLiteral("LINK=%1").arg(QString::fromLatin1(testCase.File))});
        ASSERT_EQ(View.Lines.size(), 1) << testCase.File;
        const QString expected = "1: Unable to read linked file <" + fileName + ">: " + QString::fromLatin1(testCase.Cause);
        EXPECT_TRUE(View.Lines[0].startsWith(expected)) << View.Lines[0].toStdString();
    }
}

TEST_F(LinkedWorkbooksTest, ADownloadedSheetIsLinkedLikeAFile) {
    testing::TLocalHttpServer server(
        {{"/feeds/download/spreadsheets/Export?key=key1", testing::TLocalHttpServer::Response(200, Fixture("cards.xlsx"))}});
    Run.SheetServiceAddress = server.Url(QString());
    EXPECT_EQ(LinkedAfresh({"LINK=key1!Cards"}), LinkedAfresh({"LINK=cards.csv"}));
}

// What a workbook written by the module holds, read back: per row, the cells' texts joined by
// tabs, a number cell marked with "#".
QStringList SheetCells(const QString& fileName, const QString& sheetName) {
    const TResult<TWorkbook> read = ReadWorkbookFile(fileName);
    const TWorksheet* sheet = read ? read.Value().FindSheet(sheetName) : nullptr;
    if (!sheet) return {QStringLiteral("no sheet: ") + read.Reason()};
    QStringList rows;
    for (int row = 0; row < sheet->RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < sheet->ColumnCount(); ++column) {
            const TWorkbookCell* cell = sheet->Cell(row, column);
            cells.append(!cell ? QString() : cell->Kind == TCellKind::Number ? u'#' + cell->Text : cell->Text);
        }
        rows.append(cells.join(u'\t'));
    }
    return rows;
}

// The number format of the written styles, where the decimals of number cells show.
QByteArray WrittenStyles(const QString& fileName) {
    TWorkbookArchive archive(fileName);
    return archive.Read(QStringLiteral("xl/styles.xml")).value_or(QByteArray());
}

class WrittenWorkbooksTest : public LinkPassFixture {};

TEST_F(WrittenWorkbooksTest, LabelsSavedAsASheetMakeOneColumnPerLabel) {
    const QString fileName = Folder.filePath(QStringLiteral("labels.xlsx"));
    ASSERT_TRUE(TDMExcelOEX::SaveLabelsAsSheet({"[A]=1|2|3", "no label here", "[B]=x"}, fileName, QStringLiteral("Saved")));
    EXPECT_EQ(SheetCells(fileName, QStringLiteral("Saved")), QStringList({"A\tB", "#1\tx", "#2\t", "#3\t"}));
}

TEST_F(WrittenWorkbooksTest, RowsAreAppendedKeepingTheOtherSheetsAndRows) {
    const QString fileName = Folder.filePath(QStringLiteral("book.xlsx"));
    ASSERT_TRUE(TDMExcelOEX::CreateSheetFile(fileName, QString(), QStringLiteral("Field1,Field2,Field3")));
    const QStringList created = SheetCells(fileName, QStringLiteral("Sheet1"));
    ASSERT_EQ(created.size(), 11);
    EXPECT_EQ(created.count(QStringLiteral("Field1\tField2\tField3")), 11);

    ASSERT_TRUE(TDMExcelOEX::WriteRows({"3.25,abc"}, fileName, true, QStringLiteral("Extra")));
    ASSERT_TRUE(TDMExcelOEX::WriteRows({"7,\"x, y\""}, fileName, true, QStringLiteral("sheet1")));
    EXPECT_EQ(SheetCells(fileName, QStringLiteral("Extra")), QStringList({"#3.25\tabc"}));
    const QStringList appended = SheetCells(fileName, QStringLiteral("Sheet1"));
    ASSERT_EQ(appended.size(), 12);
    EXPECT_EQ(appended.last(), QStringLiteral("#7\tx, y\t"));
    // 3.25 shows two decimals, also after the workbook was read and written again.
    EXPECT_TRUE(WrittenStyles(fileName).contains("formatCode=\"0.00\"")) << WrittenStyles(fileName).toStdString();

    // Without the append switch the workbook starts anew.
    ASSERT_TRUE(TDMExcelOEX::WriteRows({"1"}, fileName, false, QStringLiteral("Fresh")));
    EXPECT_EQ(ReadWorkbookFile(fileName).Value().Sheets.size(), 1);
}

// A workbook that cannot be read, or (without LibreOffice) one of a format the writer would
// change, stays as it was.
TEST_F(WrittenWorkbooksTest, AWorkbookTheWriterCannotKeepIsLeftAlone) {
    testing::TStandInPath noOffice;
    struct TCase {
        const char* File;
        QByteArray Content;
    };
    const QList<TCase> cases = {{"broken.xlsx", "PK\x03\x04 broken"}, {"book.ods", Fixture("cards.ods")},
                                {"book.xls", Fixture("cards.xls")}};
    for (const TCase& testCase : cases) {
        const QString fileName = AddFile(QString::fromLatin1(testCase.File), testCase.Content);
        const TFileResult written = TDMExcelOEX::WriteRows({"1,2"}, fileName, true, QStringLiteral("Cards"));
        EXPECT_FALSE(written) << testCase.File;
        EXPECT_TRUE(written.Reason().startsWith(UnableToWrite(fileName, QStringLiteral("x")).chopped(1)))
            << written.Reason().toStdString();
        EXPECT_EQ(testing::ReadAll(fileName), testCase.Content) << testCase.File;
    }
}

// A missing workbook the user agreed to create, ".xls" included, is linked by the next validation.
TEST_F(WrittenWorkbooksTest, ACreatedWorkbookCanBeLinked) {
    for (const char* name : {"new.xlsx", "new.xls"}) {
        const QString fileName = Folder.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(CreateSpreadsheetFile(fileName, QStringLiteral("Units"), QStringLiteral("Name,Cost")));
        int cards = 0;
        EXPECT_EQ(Linked({QStringLiteral("LINK=%1!Units").arg(QString::fromLatin1(name))}, &cards),
                  QStringList({"[Name]=Name|Name|Name|Name|Name|Name|Name|Name|Name|Name",
                               "[Cost]=Cost|Cost|Cost|Cost|Cost|Cost|Cost|Cost|Cost|Cost"}));
        EXPECT_EQ(cards, 10);
    }
}

// Workbooks LibreOffice converts: an XLS file made here from an XLSX file that libxlsxwriter
// writes, sheet Styled: Text, Value / "Bold" in a bold cell, =1+1 / "Hello World" with "World"
// bold, red and in Courier New, =B2*2.5 / "Red" in red, 2.5 on a yellow fill.
class OfficeWorkbooksTest : public LinkedWorkbooksTest {
protected:
    void SetUp() override {
        TAVOMIR_REQUIRE_PACKAGE(!OfficeProgram().isEmpty(), "LibreOffice (soffice)", "libreoffice-calc-nogui");
    }

    QString WriteStyledXlsx(const QString& name) {
        const QString fileName = Folder.filePath(name);
        lxw_workbook* workbook = workbook_new(QFile::encodeName(fileName).constData());
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Styled");
        lxw_format* bold = workbook_add_format(workbook);
        format_set_bold(bold);
        lxw_format* red = workbook_add_format(workbook);
        format_set_font_color(red, 0xFF0000);
        lxw_format* world = workbook_add_format(workbook);
        format_set_bold(world);
        format_set_font_color(world, 0xFF0000);
        format_set_font_name(world, "Courier New");
        lxw_format* yellow = workbook_add_format(workbook);
        format_set_bg_color(yellow, 0xFFFF00);
        worksheet_write_string(sheet, 0, 0, "Text", nullptr);
        worksheet_write_string(sheet, 0, 1, "Value", nullptr);
        worksheet_write_string(sheet, 1, 0, "Bold", bold);
        // libxlsxwriter computes nothing: the results are given as a spreadsheet keeps them.
        worksheet_write_formula_num(sheet, 1, 1, "=1+1", nullptr, 2);
        lxw_rich_string_tuple hello{nullptr, const_cast<char*>("Hello ")};
        lxw_rich_string_tuple worldRun{world, const_cast<char*>("World")};
        lxw_rich_string_tuple* runs[] = {&hello, &worldRun, nullptr};
        worksheet_write_rich_string(sheet, 2, 0, runs, nullptr);
        worksheet_write_formula_num(sheet, 2, 1, "=B2*2.5", nullptr, 5);
        worksheet_write_string(sheet, 3, 0, "Red", red);
        worksheet_write_number(sheet, 3, 1, 2.5, yellow);
        EXPECT_EQ(workbook_close(workbook), LXW_NO_ERROR);
        return fileName;
    }

    // The workbook converted by LibreOffice, beside it under the name given.
    QString Converted(const QString& fileName, TOfficeFormat format, const QString& name) {
        QTemporaryDir out;
        const TResult<QString> converted = ConvertWorkbookInto(fileName, format, out.path());
        EXPECT_TRUE(converted) << converted.Reason().toStdString();
        const QString target = Folder.filePath(name);
        EXPECT_TRUE(converted && QFile::copy(converted.Value(), target));
        return target;
    }
};

// The XLS file links as its XLSX original does: tags, fonts, colours and the formulas' results.
TEST_F(OfficeWorkbooksTest, AnXlsWorkbookGivesTheFormatsAndFormulaResultsOfItsXlsxOriginal) {
    WriteStyledXlsx(QStringLiteral("styled.xlsx"));
    Converted(Folder.filePath(QStringLiteral("styled.xlsx")), TOfficeFormat::Xls, QStringLiteral("styled.xls"));
    ASSERT_EQ(WorkbookFormatOf(Folder.filePath(QStringLiteral("styled.xls"))), TWorkbookFormat::Xls);
    EXPECT_EQ(LinkedAfresh({"LINK=styled.xls!Styled"}),
              QStringList({"[Text]=<b>Bold</b>|Hello <b>World</b>|Red", "[Value]=2|5|2.5"}));
    EXPECT_TRUE(View.Lines.isEmpty()) << View.Lines.join(u'\n').toStdString();
    const QList<QStringList> options = {
        {"LINKFONT=ON"},
        {"LINKSTYLES=<strong>,</strong>"},
        {"LINKCOLOR=[ink],Text,F", "LINKCOLOR=[back],Value,B", "LINKCOLOR=[face],Text,N"},
    };
    for (const QStringList& option : options) {
        const QStringList fromXlsx = LinkedAfresh(option + QStringList{"LINK=styled.xlsx!Styled"});
        EXPECT_EQ(LinkedAfresh(option + QStringList{"LINK=styled.xls!Styled"}), fromXlsx) << option.join(u' ').toStdString();
    }
    EXPECT_TRUE(LinkedAfresh({"LINKCOLOR=[ink],Text,F", "LINK=styled.xls!Styled"}).contains(QStringLiteral("[INK]=#000000|#000000|#FF0000")));
}

// Rows go into XLS, XLSM and ODS workbooks, which keep their format, their other rows and sheets.
TEST_F(OfficeWorkbooksTest, RowsAreAppendedToXlsXlsmAndOdsWorkbooks) {
    WriteStyledXlsx(QStringLiteral("styled.xlsx"));
    struct TCase {
        QString File;
        QString Sheet;
        TWorkbookFormat Format;
    };
    const QList<TCase> cases = {
        {Converted(Folder.filePath(QStringLiteral("styled.xlsx")), TOfficeFormat::Xls, QStringLiteral("book.xls")),
         QStringLiteral("Styled"), TWorkbookFormat::Xls},
        {Converted(Folder.filePath(QStringLiteral("styled.xlsx")), TOfficeFormat::Ods, QStringLiteral("book.ods")),
         QStringLiteral("Styled"), TWorkbookFormat::Ods},
        {AddFile(QStringLiteral("book.xlsm"), Fixture(QStringLiteral("cards.xlsx"))), QStringLiteral("Cards"), TWorkbookFormat::Xlsx},
    };
    for (const TCase& test : cases) {
        const QStringList before = SheetCells(test.File, test.Sheet);
        ASSERT_FALSE(before.isEmpty()) << test.File.toStdString();
        const qsizetype sheets = ReadWorkbookFile(test.File).Value().Sheets.size();
        const TFileResult written = TDMExcelOEX::WriteRows({"3.25,abc"}, test.File, true, test.Sheet);
        ASSERT_TRUE(written) << written.Reason().toStdString();
        EXPECT_EQ(WorkbookFormatOf(test.File), test.Format) << test.File.toStdString();
        // The new row fills the sheet's columns.
        const QString added = QStringLiteral("#3.25\tabc") + QString(before.first().count(u'\t') - 1, u'\t');
        EXPECT_EQ(SheetCells(test.File, test.Sheet), before + QStringList{added}) << test.File.toStdString();
        EXPECT_EQ(ReadWorkbookFile(test.File).Value().Sheets.size(), sheets) << test.File.toStdString();
    }
}

}  // namespace
}  // namespace tavomir
