// The workbook readers against hostile files: whatever a workbook claims, a read stays within
// its bounds of inflated bytes, entries, rows, columns and cells, and no entity brings in text
// from outside the file.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "platform/WorkbookFiles.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::WriteZip;

// The sheet S refers to rId1, which the relations resolve to worksheets/sheet1.xml, stored below
// under xl/. Names and ids must be changed together, or the sheet is no longer found.
const QByteArray XlsxWorkbook =
    R"(<workbook xmlns:r="r"><sheets><sheet name="S" r:id="rId1"/></sheets></workbook>)";
const QByteArray XlsxRelations =
    R"(<Relationships><Relationship Id="rId1" Type="x/worksheet" Target="worksheets/sheet1.xml"/>)"
    R"(<Relationship Id="rId2" Type="x/sharedStrings" Target="sharedStrings.xml"/></Relationships>)";

// An XLSX archive with one sheet S; the shared strings as given.
QList<QPair<QString, QByteArray>> XlsxEntries(const QByteArray& sheetData, const QByteArray& sharedStrings = "<sst/>") {
    // The sheet data is pasted in as it stands, so callers pass whole row elements; empty data
    // gives a sheet without rows.
    return {{"[Content_Types].xml", "<Types/>"},
            {"xl/workbook.xml", XlsxWorkbook},
            {"xl/_rels/workbook.xml.rels", XlsxRelations},
            {"xl/sharedStrings.xml", sharedStrings},
            {"xl/worksheets/sheet1.xml", "<worksheet><sheetData>" + sheetData + "</sheetData></worksheet>"}};
}

// The prefixes are used without being declared, so a reader that insists on XML namespaces would
// fail these tests.
QByteArray OdsContent(const QByteArray& rows) {
    return "<office:document-content><office:body><office:spreadsheet><table:table table:name=\"S\">" + rows +
           "</table:table></office:spreadsheet></office:body></office:document-content>";
}

class WorkbookFilesTest : public ::testing::Test {
protected:
    // Each call writes the same book.xlsx, so the cases of a loop replace one another. ODS content
    // comes under this name too, so the format has to be told from the entries and not from the
    // extension. EXPECT is used because a fatal ASSERT cannot stand in a function that returns a
    // value.
    TResult<TWorkbook> ReadEntries(const QList<QPair<QString, QByteArray>>& entries) {
        const QString fileName = Folder.filePath(QStringLiteral("book.xlsx"));
        EXPECT_TRUE(WriteZip(fileName, entries));
        return ReadWorkbookFile(fileName);
    }
    QTemporaryDir Folder;
};

TEST_F(WorkbookFilesTest, ArchivesPastTheBoundsAreRefusedWithTheBoundInTheReason) {
    QList<QPair<QString, QByteArray>> manyEntries = XlsxEntries("");
    // The loop includes its end, so the padding alone is one entry past the bound, before the five
    // ordinary entries are counted.
    for (int entry = 0; entry <= TWorkbookLimits::MaxArchiveEntries; ++entry)
        manyEntries.append({QStringLiteral("pad/%1").arg(entry), QByteArray()});
    // The spaces fill the bound exactly, and the eleven bytes of the two tags take the entry past
    // it.
    QList<QPair<QString, QByteArray>> bomb = XlsxEntries("", "<sst>" + QByteArray(TWorkbookLimits::MaxEntryBytes, ' ') + "</sst>");
    // One long shared string that every cell of a column takes: refused at its first cell.
    QByteArray longRows;
    // All 100 rows refer to shared string 0, so a small sheet asks for the long text 100 times.
    for (int row = 1; row <= 100; ++row) longRows += QStringLiteral(R"(<row r="%1"><c t="s"><v>0</v></c></row>)").arg(row).toLatin1();
    const QList<QPair<QString, QByteArray>> longString =
        XlsxEntries(longRows, "<sst><si><t>" + QByteArray(TWorkbookLimits::MaxCellText + 1, 'y') + "</t></si></sst>");

    struct TCase {
        const char* Name;
        QList<QPair<QString, QByteArray>> Entries;
        const char* Reason;
    };
    // The ODS case is a single cell element repeated over the whole grid: 1048576 rows times 16384
    // columns make over 17 thousand million cells. It has to be refused by its claimed counts,
    // before cells are stored.
    const QList<TCase> cases = {
        {"entries", manyEntries, "more than 10000 entries in the archive"},
        {"inflated size", bomb, "entry <xl/sharedStrings.xml> inflates past 64 MB"},
        {"cell text", longString, "cell in row 1, column 1 of sheet <S> is longer than 1000000 characters"},
        {"ODS cells", {{"content.xml", OdsContent(R"(<table:table-row table:number-rows-repeated="1048576">)"
                                                   R"(<table:table-cell table:number-columns-repeated="16384" )"
                                                   R"(office:value-type="float" office:value="1"/></table:table-row>)")}},
         "more than 1000000 cells"},
    };
    for (const TCase& testCase : cases) {
        const TResult<TWorkbook> read = ReadEntries(testCase.Entries);
        EXPECT_FALSE(read.HasValue()) << testCase.Name;
        // The whole reason is compared, so a changed bound or wording has to be changed in the
        // table as well.
        EXPECT_EQ(read.Reason(), QString::fromLatin1(testCase.Reason)) << testCase.Name;
    }
}

// A FIFO would block the read of the file's first bytes for ever.
TEST_F(WorkbookFilesTest, AFifoIsNoWorkbook) {
    const QString fifo = Folder.filePath(QStringLiteral("pipe.xlsx"));
    // The owner may read and write the pipe, so the refusal comes from the kind of file and not
    // from its permissions. Nothing ever writes to it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const TResult<TWorkbook> read = ReadWorkbookFile(fifo);
    ASSERT_TRUE(read.IsFailed());
    EXPECT_EQ(read.Reason(), QStringLiteral("not a regular file"));
}

// Sheets that claim the far corner, or more than the format holds, keep to the format's grid.
TEST_F(WorkbookFilesTest, CellsStayInsideTheGrid) {
    struct TCase {
        const char* Name;
        QList<QPair<QString, QByteArray>> Entries;
        int Rows;
        int Columns;
    };
    // XFD is column 24 * 676 + 6 * 26 + 4 = 16384, the last one, so a single cell there gives the
    // sheet its full size. A cell past the grid is dropped while its sheet stays, with size 0 by
    // 0. In the last case the repeated empty row uses up the grid, so the value after it falls
    // outside and is dropped too.
    const QList<TCase> cases = {
        {"far corner", XlsxEntries(R"(<row r="1048576"><c r="XFD1048576" t="b"><v>1</v></c></row>)"), 1'048'576, 16'384},
        {"past the grid", XlsxEntries(R"(<row r="2000000"><c r="ZZZZ2000000" t="b"><v>1</v></c></row>)"), 0, 0},
        {"repeated empty rows", {{"content.xml", OdsContent(R"(<table:table-row table:number-rows-repeated="2000000000">)"
                                                            R"(<table:table-cell table:number-columns-repeated="2000000000"/>)"
                                                            R"(</table:table-row><table:table-row><table:table-cell )"
                                                            R"(office:value-type="float" office:value="1"/></table:table-row>)")}},
         0, 0},
    };
    for (const TCase& testCase : cases) {
        const TResult<TWorkbook> read = ReadEntries(testCase.Entries);
        ASSERT_TRUE(read.HasValue()) << testCase.Name << ": " << read.Reason().toStdString();
        // Stops the test before the sheet is indexed, since an empty list has no element 0.
        ASSERT_EQ(read.Value().Sheets.size(), 1) << testCase.Name;
        EXPECT_EQ(read.Value().Sheets[0].RowCount(), testCase.Rows) << testCase.Name;
        EXPECT_EQ(read.Value().Sheets[0].ColumnCount(), testCase.Columns) << testCase.Name;
    }
}

// Document types are skipped: an entity declared in one, inside the file or outside it, is never
// expanded.
TEST_F(WorkbookFilesTest, EntitiesOfADocumentTypeAreNotExpanded) {
    // If expanded, b would give ten times ten letters, and file the contents of a file outside the
    // archive.
    const QByteArray sharedStrings = R"(<?xml version="1.0"?><!DOCTYPE sst [<!ENTITY file SYSTEM "file:///etc/hostname">)"
                                     R"(<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]>)"
                                     R"(<sst><si><t>[&file;][&b;][&amp;&#233;]</t></si></sst>)";
    const TResult<TWorkbook> read = ReadEntries(XlsxEntries(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)", sharedStrings));
    ASSERT_TRUE(read.HasValue()) << read.Reason().toStdString();
    ASSERT_EQ(read.Value().Sheets.size(), 1);
    const TWorkbookCell* cell = read.Value().Sheets[0].Cell(0, 0);
    ASSERT_NE(cell, nullptr);
    // References to declared entities stay as they were written, while the predefined amp and the
    // character number 233 are still decoded.
    EXPECT_EQ(cell->Text, QStringLiteral("[&file;][&b;][&é]"));
}

// FreeXL reads this file past a buffer of its own; in its helper program, the same in every build
// of ours, that fails the read of the file and nothing else.
TEST_F(WorkbookFilesTest, AnXlsFileThatBreaksItsReaderCostsOnlyItsRead) {
    // The variable has to name the folder that holds linking; without it the path starts at the
    // root and the second workbook is not found.
    const QString data = qEnvironmentVariable("TAVOMIR_TEST_DATA") + QStringLiteral("/linking/");
    const TResult<TWorkbook> read = ReadWorkbookFile(data + QStringLiteral("damaged.xls"));
    ASSERT_TRUE(read.IsFailed());
    EXPECT_EQ(read.Reason(), QStringLiteral("not a readable XLS workbook"));
    // A good file read right after the damaged one shows that the failure leaves the reader
    // usable.
    const TResult<TWorkbook> sound = ReadWorkbookFile(data + QStringLiteral("cards.xls"));
    ASSERT_TRUE(sound.HasValue()) << sound.Reason().toStdString();
    EXPECT_EQ(sound.Value().Sheets.size(), 2);
}

TEST_F(WorkbookFilesTest, AnOdsSpaceRunIsBounded) {
    const QString fileName = Folder.filePath(QStringLiteral("book.ods"));
    // The first run claims 2000000000 spaces and is cut to 1000; the second has no count and
    // stands for one space.
    ASSERT_TRUE(WriteZip(fileName, {{"content.xml", OdsContent(R"(<table:table-row><table:table-cell><text:p>a)"
                                                               R"(<text:s text:c="2000000000"/>b<text:s/>c</text:p>)"
                                                               R"(</table:table-cell></table:table-row>)")}}));
    const TResult<TWorkbook> read = ReadWorkbookFile(fileName);
    ASSERT_TRUE(read.HasValue()) << read.Reason().toStdString();
    ASSERT_EQ(read.Value().Sheets.size(), 1);
    const TWorkbookCell* cell = read.Value().Sheets[0].Cell(0, 0);
    // The cell comes as a pointer that can be null, so this check has to precede the use of its
    // text.
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Text, u'a' + QString(1000, u' ') + QStringLiteral("b c"));
}

}  // namespace
}  // namespace tavomir
