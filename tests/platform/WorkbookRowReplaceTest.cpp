// Rows of an XLSX sheet replaced in place: the rows above the first changed one and everything
// outside the sheet's data stay byte for byte, the rows from there on are the edited ones.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <limits>

#include "platform/FileResult.h"
#include "platform/WorkbookFiles.h"
#include "platform/XlsxPartEdits.h"
#include "platform/XlsxRowReplacing.h"
#include "platform/ZipArchive.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

// Passed as the last row of a span, which is itself part of the span: 0 and 0 mean the first row
// alone, and this value reaches past any row a sheet can have.
constexpr int ToEnd = std::numeric_limits<int>::max();

// The unnamed namespace keeps these names local, so they don't clash with the same ones in
// WorkbookRowAppendTest.cpp. They must stay above the sheets that are joined from them.
const QByteArray Main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const QByteArray Relationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// Header, a row whose third cell is a formula, and a plain row; column widths and merged cells.
const QByteArray CardsSheet =
    "<worksheet xmlns=\"" + Main + "\"><dimension ref=\"A1:C3\"/>"
    "<cols><col min=\"1\" max=\"1\" width=\"24.5\" customWidth=\"1\"/></cols><sheetData>"
    "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Name</t></is></c><c r=\"B1\" t=\"inlineStr\"><is><t>count</t></is></c></row>"
    "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Alpha</t></is></c><c r=\"B2\"><v>1</v></c><c r=\"C2\"><f>B2*2</f><v>2</v></c></row>"
    "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>Beta</t></is></c><c r=\"B3\"><v>2</v></c></row>"
    "</sheetData><mergeCells count=\"1\"><mergeCell ref=\"E1:F1\"/></mergeCells></worksheet>";

// The cards with a look: a taller header row, the name cells in a font and fill of their own
// (style 1), the counts in another (style 2), and a formula counting from its own row.
const QByteArray StyledSheet =
    "<worksheet xmlns=\"" + Main + "\"><dimension ref=\"A1:C3\"/><sheetData>"
    "<row r=\"1\" ht=\"30\" customHeight=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Name</t></is></c>"
    "<c r=\"B1\" t=\"inlineStr\"><is><t>count</t></is></c></row>"
    "<row r=\"2\"><c r=\"A2\" s=\"1\" t=\"inlineStr\"><is><t>Alpha</t></is></c><c r=\"B2\" s=\"2\"><v>1</v></c>"
    "<c r=\"C2\" s=\"2\"><f>B2*2</f><v>2</v></c></row>"
    "<row r=\"3\"><c r=\"A3\" s=\"1\" t=\"inlineStr\"><is><t>Beta</t></is></c><c r=\"B3\" s=\"2\"><v>2</v></c></row>"
    "</sheetData></worksheet>";

// Notes is listed first but lives in sheet2.xml, and Cards is listed second but lives in
// sheet1.xml. A sheet therefore has to be found by its name, its id and the relations; going by
// position would hit the wrong part. The book has no styles part, so the tests look for s
// attributes in the XML and not for fonts read back.
QList<TZipEntry> BookEntries() {
    const QByteArray type = "\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.";
    return {
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                                "<Override PartName=\"/xl/workbook.xml" + type + "sheet.main+xml\"/>"
                                "<Override PartName=\"/xl/worksheets/sheet1.xml" + type + "worksheet+xml\"/>"
                                "<Override PartName=\"/xl/worksheets/sheet2.xml" + type + "worksheet+xml\"/></Types>"},
        {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"" + Relationships + "/officeDocument\" Target=\"xl/workbook.xml\"/>"
                        "</Relationships>"},
        {"xl/workbook.xml", "<workbook xmlns=\"" + Main + "\" xmlns:r=\"" + Relationships +
                                "\"><sheets><sheet name=\"Notes\" sheetId=\"2\" r:id=\"rId2\"/><sheet name=\"Cards\" "
                                "sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + Relationships + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"" + Relationships + "/worksheet\" Target=\"worksheets/sheet2.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", CardsSheet},
        {"xl/worksheets/sheet2.xml", "<worksheet xmlns=\"" + Main + "\"><sheetData><row r=\"1\"><c r=\"A1\" "
                                     "t=\"inlineStr\"><is><t>kept</t></is></c></row></sheetData></worksheet>"},
    };
}

class WorkbookRowReplaceTest : public ::testing::Test {
protected:
    void SetUp() override { WriteBook(CardsSheet); }
    // Writes the book with the given bytes as its Cards sheet, then loads Cards from that file.
    // Both replace what an earlier call left, so a test that wants StyledSheet calls this before
    // it edits a cell.
    void WriteBook(const QByteArray& cardsSheet) {
        QList<TZipEntry> entries = BookEntries();
        for (TZipEntry& entry : entries)
            if (entry.Name == u"xl/worksheets/sheet1.xml") entry.Bytes = cardsSheet;
        const TResult<QByteArray> archive = ZipWithEntries({}, entries);
        ASSERT_TRUE(archive) << archive.Reason().toStdString();
        ASSERT_TRUE(WriteFileReplacing(FileName, archive.Value()));
        const TResult<TWorkbook> read = ReadWorkbookFile(FileName);
        ASSERT_TRUE(read) << read.Reason().toStdString();
        // Copied into the member, because the workbook it comes from is gone when this method
        // returns.
        Cards = *read.Value().FindSheet(QStringLiteral("cards"));
    }
    QByteArray Entry(const QString& name) const {
        for (const auto& [entryName, bytes] : testing::ZipEntries(testing::ReadAll(FileName), true))
            if (entryName == name) return bytes;
        return {};
    }
    // The texts of the sheet's rows as the file holds them, cells joined by tabs.
    QStringList RowsInFile() const {
        // An unreadable file gives no rows, which fails the comparison with the expected ones. A
        // formula cell gives its stored result, so a lost formula doesn't show here; the tests
        // look for it in the sheet's XML.
        const TResult<TWorkbook> read = ReadWorkbookFile(FileName);
        QStringList rows;
        if (!read) return rows;
        const TWorksheet& sheet = *read.Value().FindSheet(QStringLiteral("Cards"));
        for (int row = 0; row < sheet.RowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < sheet.ColumnCount(); ++column)
                cells.append(sheet.Cell(row, column) ? sheet.Cell(row, column)->Text : QString());
            rows.append(cells.join(u'\t'));
        }
        return rows;
    }

    QTemporaryDir Folder;
    const QString FileName = Folder.filePath(QStringLiteral("book.xlsx"));
    TWorksheet Cards;
};

TEST_F(WorkbookRowReplaceTest, AChangedRowGoesInAndTheRowsAboveItAndAllAroundTheDataStay) {
    const QByteArray notes = Entry("xl/worksheets/sheet2.xml");
    // The cell is copied, changed and put back, so its kind and its other fields stay. Row 2
    // counts from 0 and is the one with r="3".
    TWorkbookCell gamma = *Cards.Cell(2, 0);
    gamma.Text = QStringLiteral("Gamma & <Co>");
    Cards.SetCell(2, 0, gamma);
    ASSERT_TRUE(ReplaceRowsInWorkbookFile(FileName, QStringLiteral("Cards"), 2, ToEnd, Cards));
    EXPECT_EQ(RowsInFile(), (QStringList{"Name\tcount\t", "Alpha\t1\t2", "Gamma & <Co>\t2\t"}));
    const QByteArray sheet = Entry("xl/worksheets/sheet1.xml");
    // The formula stays because its row lies above the span. The dimension is still A1:C3, since
    // no row was added and C2 still fills column C.
    for (const char* kept : {"<cols><col min=\"1\" max=\"1\" width=\"24.5\" customWidth=\"1\"/></cols>",
                             "<c r=\"C2\"><f>B2*2</f><v>2</v></c>", "<mergeCells count=\"1\"><mergeCell ref=\"E1:F1\"/></mergeCells>",
                             "<dimension ref=\"A1:C3\"/>"})
        EXPECT_TRUE(sheet.contains(kept)) << kept << "\n" << sheet.toStdString();
    EXPECT_EQ(Entry("xl/worksheets/sheet2.xml"), notes);
}

// Only the rows of the span go in: the formula in the row after a changed header stays.
TEST_F(WorkbookRowReplaceTest, TheRowsAfterTheSpanStayAsTheyWere) {
    TWorkbookCell title = *Cards.Cell(0, 0);
    title.Text = QStringLiteral("Title");
    Cards.SetCell(0, 0, title);
    // This change lies outside the span from 0 to 0, so it must not reach the file even though
    // Cards holds it.
    TWorkbookCell beta = *Cards.Cell(2, 0);
    beta.Text = QStringLiteral("changed only in memory");
    Cards.SetCell(2, 0, beta);
    ASSERT_TRUE(ReplaceRowsInWorkbookFile(FileName, QStringLiteral("Cards"), 0, 0, Cards));
    EXPECT_EQ(RowsInFile(), (QStringList{"Title	count	", "Alpha	1	2", "Beta	2	"}));
    EXPECT_TRUE(Entry("xl/worksheets/sheet1.xml").contains("<c r=\"C2\"><f>B2*2</f><v>2</v></c>"));
}

TEST_F(WorkbookRowReplaceTest, InsertedAndRemovedRowsMoveTheRowsAfterThem) {
    // A copy of the Alpha row without its formula after it: Beta moves down to row 4.
    std::map<int, std::map<int, TWorkbookCell>> rows;
    // The keys are row numbers from 0, so moving a row means giving its cells another key. The new
    // map is filled apart from Cards.Cells, since writing key 2 in place would lose Beta before it
    // gets to key 3.
    rows[0] = Cards.Cells[0];
    rows[1] = Cards.Cells[1];
    rows[2] = Cards.Cells[1];
    rows[3] = Cards.Cells[2];
    Cards.Cells = rows;
    // The file's row 3 becomes the copy of Alpha, with the stored 2 in C3 and no formula, and Beta
    // goes to row 4. Row 2 lies above the span and keeps its formula.
    ASSERT_TRUE(ReplaceRowsInWorkbookFile(FileName, QStringLiteral("Cards"), 2, ToEnd, Cards));
    EXPECT_EQ(RowsInFile(), (QStringList{"Name\tcount\t", "Alpha\t1\t2", "Alpha\t1\t2", "Beta\t2\t"}));
    EXPECT_TRUE(Entry("xl/worksheets/sheet1.xml").contains("<dimension ref=\"A1:C4\"/>"));

    // Cards now ends at index 1 while the file has four rows. The span to the end then holds
    // nothing to write, so the file's rows 3 and 4 must go.
    Cards.Cells.erase(3);
    Cards.Cells.erase(2);
    ASSERT_TRUE(ReplaceRowsInWorkbookFile(FileName, QStringLiteral("Cards"), 2, ToEnd, Cards));
    EXPECT_EQ(RowsInFile(), (QStringList{"Name\tcount\t", "Alpha\t1\t2"}));
    EXPECT_TRUE(Entry("xl/worksheets/sheet1.xml").contains("<f>B2*2</f>"));
}

TEST_F(WorkbookRowReplaceTest, AChangedCellTakesItsValueInPlaceAndTheRowKeepsItsLookAndFormulas) {
    WriteBook(StyledSheet);
    TWorkbookCell count = *Cards.Cell(1, 1);
    // Number and Text describe the same value, so they are changed together.
    count.Number = 5;
    count.Text = QStringLiteral("5");
    Cards.SetCell(1, 1, count);
    TWorkbookCell name = *Cards.Cell(1, 0);
    name.Text = QStringLiteral("Gamma");
    Cards.SetCell(1, 0, name);
    ASSERT_TRUE(ReplaceRowsInWorkbookFile(FileName, QStringLiteral("Cards"), 1, 1, Cards));
    EXPECT_EQ(RowsInFile(), (QStringList{"Name\tcount\t", "Gamma\t5\t2", "Beta\t2\t"}));
    const QByteArray sheet = Entry("xl/worksheets/sheet1.xml");
    // A changed cell gets a new value and keeps its s attribute. C2 wasn't changed, so it keeps
    // its formula and the stored 2, although B2*2 would now be 10: replacing rows doesn't
    // calculate formulas.
    for (const char* kept : {"<c r=\"A2\" s=\"1\" t=\"inlineStr\"><is><t>Gamma</t></is></c>", "<c r=\"B2\" s=\"2\"><v>5</v></c>",
                             "<c r=\"C2\" s=\"2\"><f>B2*2</f><v>2</v></c>", "<row r=\"1\" ht=\"30\" customHeight=\"1\">"})
        EXPECT_TRUE(sheet.contains(kept)) << kept << "\n" << sheet.toStdString();
}

TEST_F(WorkbookRowReplaceTest, RowsThatMoveKeepTheLookOfTheRowsTheyCameFrom) {
    WriteBook(StyledSheet);
    // A copy of the Alpha row goes in under it: Beta moves down to row 4.
    TRowOrigins origins;
    // The new row 2 is a copy of row 1, so Beta, now in row 3, comes from row 2. Cards alone
    // doesn't say which row moved where, so the origins have to record the same move as the new
    // Cells below.
    origins.InsertCopy(2, 1);
    // The list on the right is complete before the assignment begins, so it still reads the old
    // rows.
    Cards.Cells = {{0, Cards.Cells[0]}, {1, Cards.Cells[1]}, {2, Cards.Cells[1]}, {3, Cards.Cells[2]}};
    ASSERT_TRUE(ReplaceRowsInWorkbookFile(FileName, QStringLiteral("Cards"), 2, ToEnd, Cards, origins));
    EXPECT_EQ(RowsInFile(), (QStringList{"Name\tcount\t", "Alpha\t1\t2", "Alpha\t1\t2", "Beta\t2\t"}));
    QByteArray sheet = Entry("xl/worksheets/sheet1.xml");
    for (const char* kept : {"<c r=\"C2\" s=\"2\"><f>B2*2</f><v>2</v></c>", "<c r=\"A3\" s=\"1\" t=\"inlineStr\"><is><t>Alpha</t></is></c>",
                             "<c r=\"C3\" s=\"2\"><v>2</v></c>", "<c r=\"A4\" s=\"1\" t=\"inlineStr\"><is><t>Beta</t></is></c>",
                             "<c r=\"B4\" s=\"2\"><v>2</v></c>"})
        EXPECT_TRUE(sheet.contains(kept)) << kept << "\n" << sheet.toStdString();
    // Row 2 ends with the same formula cell. The search text therefore runs on into the start of
    // row 4, which ties it to row 3, the copy.
    EXPECT_FALSE(sheet.contains("<f>B2*2</f><v>2</v></c></row><row r=\"4\"")) << "a moved copy keeps no formula";

    // The copy removed again: Beta moves back up to row 3, still in its look.
    const TResult<TWorkbook> read = ReadWorkbookFile(FileName);
    ASSERT_TRUE(read);
    Cards = *read.Value().FindSheet(QStringLiteral("Cards"));
    // Origins refer to the file as it stands before a write. The copy is in the file by now, so
    // this edit starts with new origins and not with those of the first one.
    TRowOrigins removed;
    removed.Remove(2);
    Cards.Cells.erase(2);
    Cards.Cells = {{0, Cards.Cells[0]}, {1, Cards.Cells[1]}, {2, Cards.Cells[3]}};
    ASSERT_TRUE(ReplaceRowsInWorkbookFile(FileName, QStringLiteral("Cards"), 2, ToEnd, Cards, removed));
    EXPECT_EQ(RowsInFile(), (QStringList{"Name\tcount\t", "Alpha\t1\t2", "Beta\t2\t"}));
    sheet = Entry("xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("<c r=\"A3\" s=\"1\" t=\"inlineStr\"><is><t>Beta</t></is></c>")) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains("r=\"4\""));
}

TEST(WorkbookRowOrigins, RowsRememberWhereTheyStood) {
    TRowOrigins origins;
    EXPECT_EQ(origins.Of(7), 7) << "nothing moved";
    // Rows 0 to 5 now come from 0, 1, 2, 2, 3 and 4. From row 4 on the origin is one less than the
    // row, so row 10 comes from 9.
    origins.InsertCopy(3, 2);
    EXPECT_EQ(origins.Of(2), 2);
    EXPECT_EQ(origins.Of(3), 2) << "the copy";
    EXPECT_EQ(origins.Of(4), 3);
    EXPECT_EQ(origins.Of(10), 9);
    // Taking row 1 out of that list leaves 0, 2, 2, 3, 4. The rows after it move up by one, so row
    // 10 is the former row 11, whose origin is 10.
    origins.Remove(1);
    EXPECT_EQ(origins.Of(1), 2);
    EXPECT_EQ(origins.Of(2), 2);
    EXPECT_EQ(origins.Of(3), 3);
    EXPECT_EQ(origins.Of(10), 10);
}

TEST_F(WorkbookRowReplaceTest, AFileThatIsNoWorkbookOrLacksTheSheetStaysAsItWas) {
    const QByteArray before = testing::ReadAll(FileName);
    // An append adds a sheet the workbook lacks, but a replacement needs one that exists. The
    // reason has to name the sheet, and the archive must still be the same bytes.
    const TFileResult missingSheet = ReplaceRowsInWorkbookFile(FileName, QStringLiteral("Elsewhere"), 1, 1, Cards);
    EXPECT_FALSE(missingSheet);
    EXPECT_TRUE(missingSheet.Reason().contains("Elsewhere")) << missingSheet.Reason().toStdString();
    EXPECT_EQ(testing::ReadAll(FileName), before);
    // The name ends in .xlsx but the content is plain text, so the refusal has to come from what
    // the file holds.
    const QString text = testing::WriteFile(Folder.filePath("text.xlsx"), "Name,count\n");
    EXPECT_FALSE(ReplaceRowsInWorkbookFile(text, {}, 1, 1, Cards));
    EXPECT_EQ(testing::ReadAll(text), "Name,count\n");
}

}  // namespace
}  // namespace tavomir
