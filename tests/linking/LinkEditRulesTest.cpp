// The rules of the linked-file editors without a window: loading and saving the records of a CSV
// file, the codes of separators, disabled rows, sorting, the column edits, the cells of a
// workbook sheet edited in place and the text handed to the RTF editor.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "linking/LinkCellRtf.h"
#include "linking/LinkColumnEdits.h"
#include "linking/LinkFilters.h"
#include "linking/LinkRowSwitches.h"
#include "linking/LinkTextFiles.h"
#include "linking/TLinkSheet.h"
#include "linking/TLinkTable.h"
#include "platform/WorkbookFiles.h"
#include "vocabulary/LinkTexts.h"
#include "LinkPassTestSupport.h"

namespace tavomir {
namespace {

TLinkTable Loaded(const QStringList& lines, const QStringList& givenFields = {}, QChar separator = u',') {
    TLinkTable table;
    table.Load(lines, separator, givenFields);
    return table;
}

// The values the link pass takes from the lines (codes turned back), row by row.
QList<QStringList> LinkedValues(const QStringList& lines, int fieldCount) {
    QList<QStringList> rows;
    for (const QString& line : lines) {
        QStringList cells = SplitLinkedRow(line, u',').mid(0, fieldCount);
        while (cells.size() < fieldCount) cells.append(QString());
        for (QString& cell : cells) cell = DecodeSeparatorCodes(cell, {}, true, false);
        rows.append(cells);
    }
    return rows;
}

// Ragged rows, quoted cells with separators and doubled quotes, and a cell of 100,000
// characters: saved unedited, the link pass reads the same values, and the cells past the
// header stay in the file.
TEST(LinkTable, AnUneditedFileSavesBackWithTheSameValues) {
    const QString longCell(100'000, u'x');
    const QStringList lines = {"Name,Text,Cost",
                               "Alpha,\"one, two\",1",
                               "Beta,\"say \"\"hi\"\"\"",
                               "Gamma," + longCell + ",3,extra,\"more, still\"",
                               "",
                               "Delta"};
    const TLinkTable table = Loaded(lines);
    ASSERT_EQ(table.RecordCount(), 5);
    // The cells read as the file holds them; their codes are the table's own.
    EXPECT_EQ(table.Value(0, 1), QStringLiteral("one, two"));
    EXPECT_EQ(table.Value(1, 1), QStringLiteral("say \"hi\""));
    EXPECT_EQ(table.Value(2, 1).size(), longCell.size());
    const QStringList saved = table.SavedLines();
    EXPECT_EQ(saved.first(), lines.first());
    EXPECT_EQ(LinkedValues(saved.mid(1), 3), LinkedValues(lines.mid(1), 3));
    EXPECT_TRUE(saved[3].endsWith(QStringLiteral(",extra,\"more, still\"")));
    // Saving what was saved changes nothing more.
    EXPECT_EQ(Loaded(saved).SavedLines(), saved);
}

// A comma typed into a cell is written as its code; a row disabled in the file stays disabled
// (its ";" is not turned into a code).
TEST(LinkTable, SeparatorsAreWrittenAsCodesButTheDisablingSemicolonStays) {
    TLinkTable table = Loaded({"Name,Text", ";Alpha,a;b", "\";Beta\",b"});
    ASSERT_TRUE(table.SetValue(1, 1, QStringLiteral("x, \"y\"")));
    EXPECT_EQ(table.SavedLines(), QStringList({"Name,Text", ";Alpha,a\\59\\b", ";Beta,x\\44\\ \\34\\y\\34\\"}));
    EXPECT_TRUE(IsDisabledRowValue(Loaded(table.SavedLines()).Value(1, 0)));
}

TEST(LinkTable, FieldNamesOfTheLinkLineKeepTheFileWithoutAHeader) {
    TLinkTable table = Loaded({"Alpha,1", "Beta,2"}, {"Name", "count"});
    EXPECT_EQ(table.FieldName(1), QStringLiteral("count"));
    ASSERT_EQ(table.RecordCount(), 2);
    ASSERT_TRUE(table.InsertRecord(2));
    ASSERT_TRUE(table.SetValue(2, 0, QStringLiteral("Gamma")));
    EXPECT_EQ(table.SavedLines(), QStringList({"Alpha,1", "Beta,2", "Gamma,"}));
}

// Title clicks: ascending, again descending, another field ascending; a sorted grid saves sorted,
// and dropping the sort brings back the file's order with an inserted record where it was put.
TEST(LinkTable, SortingByATitleOrdersTheSavedRecords) {
    TLinkTable table = Loaded({"Name,count", "beta,2", "Alpha,3", "gamma,1"});
    table.SortByField(0);
    EXPECT_EQ(table.SavedLines(), QStringList({"Name,count", "Alpha,3", "beta,2", "gamma,1"}));
    table.SortByField(0);
    EXPECT_TRUE(table.IsSortedDescending());
    EXPECT_EQ(table.SavedLines(), QStringList({"Name,count", "gamma,1", "beta,2", "Alpha,3"}));
    table.SortByField(1);
    EXPECT_FALSE(table.IsSortedDescending());
    EXPECT_EQ(table.SavedLines(), QStringList({"Name,count", "gamma,1", "beta,2", "Alpha,3"}));
    ASSERT_TRUE(table.InsertRecord(1));  // before "beta", shown second
    ASSERT_TRUE(table.SetValue(1, 0, QStringLiteral("new")));
    ASSERT_TRUE(table.DeleteRecord(0));  // "gamma"
    EXPECT_EQ(table.Value(0, 0), QStringLiteral("new"));
    table.ClearSort();
    EXPECT_EQ(table.SavedLines(), QStringList({"Name,count", "new,", "beta,2", "Alpha,3"}));
}

TEST(LinkRowSwitches, TheFirstFieldTakesAndLosesItsSemicolon) {
    struct TCase {
        const char* Field;
        bool Disabled;
        const char* WhenDisabled;
        const char* WhenEnabled;
    };
    const std::vector<TCase> cases = {
        {"Alpha", false, ";Alpha", "Alpha"},
        {";Alpha", true, ";Alpha", "Alpha"},
        {"\";Alpha", true, "\";Alpha", "\"Alpha"},
        {"", false, ";", ""},
        {" ;Alpha", false, "; ;Alpha", " ;Alpha"},
    };
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.Field);
        EXPECT_EQ(IsDisabledRowValue(QString::fromUtf8(row.Field)), row.Disabled);
        EXPECT_EQ(DisabledRowValue(QString::fromUtf8(row.Field)), QString::fromUtf8(row.WhenDisabled));
        EXPECT_EQ(EnabledRowValue(QString::fromUtf8(row.Field)), QString::fromUtf8(row.WhenEnabled));
    }
    TLinkTable table = Loaded({"Name", "Alpha", ";Beta", "Gamma"});
    ASSERT_TRUE(SwitchAllRecords(table, false));
    EXPECT_EQ(table.SavedLines(), QStringList({"Name", ";Alpha", ";Beta", ";Gamma"}));
    ASSERT_TRUE(SwitchRecord(table, 1, true));
    EXPECT_EQ(table.SavedLines(), QStringList({"Name", ";Alpha", "Beta", ";Gamma"}));
    EXPECT_EQ(DistinctFieldValues(table, 0), QStringList({";Alpha", ";Gamma", "Beta"}));
}

TEST(LinkColumnEdits, ParametersAreRefusedWithTheirMessages) {
    EXPECT_EQ(ColumnParameterProblem({}, 10), QStringLiteral("The name is empty"));
    EXPECT_EQ(ColumnParameterProblem(QStringLiteral("my name"), 10), QStringLiteral("There is a space in the name"));
    EXPECT_EQ(ColumnParameterProblem(QStringLiteral("Size"), 0), QStringLiteral("The size is zero"));
    EXPECT_EQ(ColumnParameterProblem(QStringLiteral("Size"), 10), QString());
}

TEST(LinkColumnEdits, ColumnsAreAddedDeletedAndRenamedInHeaderOrGivenNames) {
    TLinkFileLines withHeader{{"Name,size,Size1", "Alpha,1,2", "Beta,3", "Gamma,4,5,extra"}, u',', {}};
    EXPECT_EQ(AddLinkColumn(withHeader, QStringLiteral("Size"), 3), QStringLiteral("Size2"));
    EXPECT_EQ(withHeader.Lines, QStringList({"Name,size,Size1,Size2", "Alpha,1,2,   ", "Beta,3,,", "Gamma,4,5,,extra"}));
    EXPECT_TRUE(DeleteLinkColumn(withHeader, QStringLiteral("size")));
    // Rewritten lines lose the blanks of the new cell, as the file read back would.
    EXPECT_EQ(withHeader.Lines, QStringList({"Name,Size1,Size2", "Alpha,2,", "Beta,,", "Gamma,5,,extra"}));
    EXPECT_TRUE(RenameLinkColumn(withHeader, QStringLiteral("Size1"), QStringLiteral("Cost")));
    EXPECT_EQ(withHeader.Lines.first(), QStringLiteral("Name,Cost,Size2"));
    EXPECT_FALSE(DeleteLinkColumn(withHeader, QStringLiteral("missing")));

    TLinkFileLines given{{"Alpha;1", "Beta;2"}, u';', {"Name", "size"}};
    EXPECT_EQ(AddLinkColumn(given, QStringLiteral("Size"), 1), QStringLiteral("Size1"));
    EXPECT_EQ(given.GivenFields, QStringList({"Name", "size", "Size1"}));
    EXPECT_EQ(given.Lines, QStringList({"Alpha;1; ", "Beta;2;"}));
    EXPECT_TRUE(DeleteLinkColumn(given, QStringLiteral("Name")));
    EXPECT_EQ(given.GivenFields, QStringList({"size", "Size1"}));
    EXPECT_EQ(given.Lines, QStringList({"1;", "2;"}));
}

TEST(LinkTextFiles, ASavedFileKeepsItsMarkEncodingAndLineEnds) {
    struct TCase {
        QByteArray Bytes;
        QStringList Lines;
    };
    const std::vector<TCase> cases = {
        {"Name\r\nAlpha\r\n", {"Name", "Alpha"}},
        {"Name\nAlpha\n", {"Name", "Alpha"}},
        {"\xEF\xBB\xBFName\r\nG\xC3\xA9" "ant\r\n", {"Name", QStringLiteral("G\u00E9ant")}},
        {"Name\r\nG\xE9" "ant\r\n", {"Name", QStringLiteral("G\u00E9ant")}},
    };
    for (const TCase& row : cases) {
        const TLinkFileText text = LinkFileLinesOfBytes(row.Bytes);
        EXPECT_EQ(text.Lines, row.Lines);
        EXPECT_EQ(LinkFileBytes(text.Lines, text.Format), row.Bytes);
    }
    // A character the code page lacks makes the file UTF-8 rather than a question mark.
    const TLinkFileText western = LinkFileLinesOfBytes("Name\r\nG\xE9" "ant\r\n");
    EXPECT_EQ(LinkFileBytes({QStringLiteral("\u4E2D")}, western.Format), QByteArray("\xE4\xB8\xAD\r\n"));
}

TEST(LinkCellRtf, TheCellGoesToTheEditorAsADocumentAndComesBackAsOneLine) {
    EXPECT_EQ(RtfFileText(QStringLiteral("bold")), QStringLiteral("{\\rtf1{bold}}"));
    EXPECT_EQ(RtfFileText(QStringLiteral("{\\RTF1 x}")), QStringLiteral("{\\RTF1 x}"));
    EXPECT_EQ(CellTextOfRtf(QStringLiteral("{\\rtf1\r\n{x}\n}")), QStringLiteral("{\\rtf1{x}}"));
    EXPECT_EQ(MissingRtfEditorMessage(QStringLiteral("/no/such/editor")), QStringLiteral("Editor RTF not found </no/such/editor>"));
    // A name with blanks and quotes stays one argument.
    const TProcessCommand command = RtfEditorCommand(QStringLiteral("/usr/bin/editor"), QStringLiteral("/tmp/a \"b\".rtf"));
    EXPECT_EQ(command.Arguments, QStringList({"/tmp/a \"b\".rtf"}));
    EXPECT_TRUE(CellRtfFileName().endsWith(QStringLiteral("temp.rtf")));
}

// A workbook with a header row and two records, written by our writer.
QString WriteCardsWorkbook(const QString& fileName) {
    TWorkbook workbook;
    TWorksheet sheet;
    sheet.Name = QStringLiteral("Cards");
    const auto text = [](const QString& value) {
        TWorkbookCell cell;
        cell.Kind = TCellKind::Text;
        cell.Text = value;
        return cell;
    };
    TWorkbookCell number;
    number.Kind = TCellKind::Number;
    number.Number = 2;
    number.Text = QStringLiteral("2");
    sheet.SetCell(0, 0, text(QStringLiteral("Name")));
    sheet.SetCell(0, 1, text(QStringLiteral("count")));
    sheet.SetCell(1, 0, text(QStringLiteral("Alpha")));
    sheet.SetCell(2, 0, text(QStringLiteral("Beta")));
    sheet.SetCell(2, 1, number);
    workbook.Sheets.append(sheet);
    EXPECT_TRUE(WriteWorkbookFile(fileName, workbook));
    return fileName;
}

TEST(LinkSheet, EditsAreWrittenIntoTheWorkbookAtOnce) {
    QTemporaryDir folder;
    const QString fileName = WriteCardsWorkbook(folder.filePath(QStringLiteral("cards.xlsx")));
    TLinkSheet sheet;
    ASSERT_TRUE(sheet.Open(fileName, QStringLiteral("Cards$")));
    ASSERT_EQ(sheet.RecordCount(), 2);
    EXPECT_EQ(sheet.FieldName(1), QStringLiteral("count"));
    ASSERT_TRUE(sheet.SetValue(1, 1, QStringLiteral("7")));
    ASSERT_TRUE(sheet.InsertRecord(0));
    ASSERT_TRUE(sheet.SetValue(0, 0, QStringLiteral("Zero")));
    ASSERT_TRUE(sheet.DeleteRecord(1));  // Alpha

    const TResult<TWorkbook> reread = ReadWorkbookFile(fileName);
    ASSERT_TRUE(reread);
    const TWorksheet& cells = reread.Value().Sheets.first();
    EXPECT_EQ(cells.RowCount(), 3);
    EXPECT_EQ(cells.Cell(1, 0)->Text, QStringLiteral("Zero"));
    EXPECT_EQ(cells.Cell(2, 0)->Text, QStringLiteral("Beta"));
    EXPECT_EQ(cells.Cell(2, 1)->Kind, TCellKind::Number);
    EXPECT_EQ(cells.Cell(2, 1)->Number, 7);
}

// A workbook that cannot be read leaves an empty grid; one our writer would change into another
// kind is shown but not written.
TEST(LinkSheet, AWorkbookThatCannotBeOpenedGivesAnEmptyGrid) {
    QTemporaryDir folder;
    const QString broken = folder.filePath(QStringLiteral("broken.xlsx"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a workbook");
    file.close();
    for (const QString& fileName : {broken, folder.filePath(QStringLiteral("missing.xlsx"))}) {
        TLinkSheet sheet;
        EXPECT_FALSE(sheet.Open(fileName, {}));
        EXPECT_EQ(sheet.RecordCount(), 0);
        EXPECT_EQ(sheet.FieldCount(), 0);
    }
    const QString xlsx = WriteCardsWorkbook(folder.filePath(QStringLiteral("cards.xlsx")));
    const QString xlsm = folder.filePath(QStringLiteral("cards.xlsm"));
    ASSERT_TRUE(QFile::copy(xlsx, xlsm));
    TLinkSheet macroSheet;
    ASSERT_TRUE(macroSheet.Open(xlsm, {}));
    EXPECT_FALSE(macroSheet.IsWritable());
    const TFileResult refused = macroSheet.SetValue(0, 0, QStringLiteral("x"));
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.Reason().contains(QStringLiteral("only .xlsx")));
    EXPECT_EQ(macroSheet.Value(0, 0), QStringLiteral("Alpha"));
}

using LinkEditorFilesTest = testing::LinkPassFixture;

// "Disable row" saves the file; the next validation has one card less. A comma typed into a cell
// is saved as its code and the link pass reads that code back.
TEST_F(LinkEditorFilesTest, DisabledRowsAndCodesReachTheLinkPass) {
    const QString fileName = AddFile(QStringLiteral("cards.csv"), testing::PlanetsCsv);
    int cards = 0;
    Linked({"LINK=cards.csv"}, &cards);
    EXPECT_EQ(cards, 3);

    const TResult<TLinkFileText> read = ReadLinkFileLines(fileName);
    ASSERT_TRUE(read);
    TLinkTable table;
    table.Load(read.Value().Lines, u',', {});
    ASSERT_TRUE(SwitchRecord(table, 1, false));
    ASSERT_TRUE(table.SetValue(2, 0, QStringLiteral("Gamma, the third")));
    ASSERT_TRUE(WriteLinkFileLines(fileName, table.SavedLines(), read.Value().Format));

    EXPECT_EQ(Linked({"LINK=cards.csv"}, &cards),
              QStringList({"[Name]=Alpha|Gamma\\44\\ the third", "[count]=1|3"}));
    EXPECT_EQ(cards, 2);
}

}  // namespace
}  // namespace tavomir
