// The linked-record window's rules without a window: the row of each card with and without
// LINKMULTI, cell changes, cards added and deleted, and the workbook written back.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "linking/TLinkedRecordSheet.h"
#include "platform/WorkbookFiles.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

// Font, fill and number format keep their defaults; a test that needs them sets them on the
// returned cell.
TWorkbookCell Text(const QString& text) {
    TWorkbookCell cell;
    cell.Kind = TCellKind::Text;
    cell.Text = text;
    return cell;
}

// The text is derived from the number, so both agree in the cell; an empty format leaves the
// number without one of its own.
TWorkbookCell Number(double number, const QString& format = {}) {
    TWorkbookCell cell;
    cell.Kind = TCellKind::Number;
    cell.Number = number;
    cell.Text = GeneralNumberText(number);
    cell.NumberFormat = format;
    return cell;
}

// Each test gets a temporary folder of its own, so books of the same name in different tests never
// meet.
class LinkedRecordSheetTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without a folder
    // to write to.
    void SetUp() override { ASSERT_TRUE(Folder.isValid()); }

    // A sheet "Cards" of the rows given, the first the header; numbers stay numbers.
    QString WriteBook(const QList<QList<TWorkbookCell>>& rows, const QString& name = QStringLiteral("book.xlsx")) {
        TWorkbook workbook;
        // The decoy sheet stands first, so code that took the first sheet instead of looking for
        // "Cards" would fail. This reference must not be used after the next emplace_back, which
        // may move the sheets in memory.
        TWorksheet& other = workbook.Sheets.emplace_back();
        other.Name = QStringLiteral("Notes");
        other.SetCell(0, 0, Text("not this one"));
        TWorksheet& sheet = workbook.Sheets.emplace_back();
        sheet.Name = QStringLiteral("Cards");
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < rows[row].size(); ++column) sheet.SetCell(row, column, rows[row][column]);
        const QString fileName = Folder.filePath(name);
        EXPECT_TRUE(WriteWorkbookFile(fileName, workbook));
        return fileName;
    }

    // With "count" as the multiplier the three rows stand for 1 + 2 + 3 = 6 cards. The count
    // stands in the middle, so the position of "Text" among the fields differs from its sheet
    // column.
    QString CountedBook() {
        return WriteBook({{Text("Name"), Text("count"), Text("Text")},
                          {Text("Alpha"), Number(1), Text("first")},
                          {Text("Beta"), Number(2), Text("second")},
                          {Text("Gamma"), Number(3), Text("third")}});
    }

    // Source and multiplier are set before Load, which resolves both against the file. The sheet
    // is asked for as "cards" though the file says "Cards", so each test loading this way also
    // relies on names matching in any case. The check is EXPECT because ASSERT can't be used in a
    // function that returns a value.
    TLinkedRecordSheet Loaded(const QString& fileName, const QString& multiField = {}) {
        TLinkedRecordSheet sheet;
        sheet.SetSource(fileName, QStringLiteral("cards"));
        sheet.SetMultiField(multiField);
        EXPECT_TRUE(sheet.Load()) << sheet.LoadFailure().toStdString();
        return sheet;
    }

    // The cells' texts of the sheet "Cards" as the file holds them now.
    QList<QStringList> RowsInFile(const QString& fileName) {
        QList<QStringList> rows;
        // The sheet below is a reference into this result, which therefore has to live until the
        // rows are copied out. A file that can't be read gives an empty list.
        const TResult<TWorkbook> read = ReadWorkbookFile(fileName);
        if (!read) return rows;
        const TWorksheet& sheet = *read.Value().FindSheet(QStringLiteral("Cards"));
        for (int row = 0; row < sheet.RowCount(); ++row) {
            QStringList texts;
            for (int column = 0; column < sheet.ColumnCount(); ++column) {
                const TWorkbookCell* cell = sheet.Cell(row, column);
                // A cell the sheet doesn't hold becomes an empty text, so every row has one entry
                // per column and later texts keep their place.
                texts.append(cell == nullptr ? QString() : cell->Text);
            }
            rows.append(texts);
        }
        return rows;
    }

    QTemporaryDir Folder;
};

TEST_F(LinkedRecordSheetTest, EachRowStandsForAsManyCardsAsItsCountAndTheCountHasNoEdit) {
    const TLinkedRecordSheet sheet = Loaded(CountedBook(), QStringLiteral("count"));
    ASSERT_EQ(sheet.Fields().size(), 2u);
    EXPECT_EQ(sheet.Fields()[0].Caption, "Name");
    EXPECT_EQ(sheet.Fields()[1].Caption, "Text");
    // Column is the column in the sheet, not the position in the field list: leaving out the count
    // makes "Text" field 1 while it stays in column 2.
    EXPECT_EQ(sheet.Fields()[1].Column, 2);
    // Indexed by card number, which starts at 1. Row 0 is the header, so Alpha is row 1 with card
    // 1, Beta row 2 with cards 2 and 3, Gamma row 3 with cards 4 to 6. Card 0 and card 7, one past
    // the total, have no row.
    const std::optional<int> expected[] = {std::nullopt, 1, 2, 2, 3, 3, 3, std::nullopt};
    for (int card = 0; card < 8; ++card) EXPECT_EQ(sheet.RowOfCard(card), expected[card]) << "card " << card;
    EXPECT_EQ(sheet.CellText(*sheet.RowOfCard(3), 0), "Beta");
}

TEST_F(LinkedRecordSheetTest, WithoutAMultiplierCardNIsRowNAndAnUnknownFieldIsDropped) {
    // No header reads "copies", so the multiplier is cleared on loading and "count" becomes an
    // ordinary field like the other two.
    const TLinkedRecordSheet sheet = Loaded(CountedBook(), QStringLiteral("copies"));
    EXPECT_TRUE(sheet.MultiField().isEmpty());
    EXPECT_EQ(sheet.Fields().size(), 3u);
    EXPECT_EQ(sheet.RowOfCard(3), 3);
    EXPECT_EQ(sheet.RowOfCard(4), std::nullopt);
}

TEST_F(LinkedRecordSheetTest, AddAndDeleteChangeTheCountWhereverItsColumnStands) {
    // The count stands in the first column here, and Beta's is a text cell holding "2", which has
    // to count as two cards all the same.
    const QString fileName = WriteBook({{Text("count"), Text("Name")},
                                        {Number(1), Text("Alpha")},
                                        {Text("2"), Text("Beta")},
                                        {Number(3), Text("Gamma")}});
    TLinkedRecordSheet sheet = Loaded(fileName, QStringLiteral("COUNT"));
    // Before this call Alpha is card 1, Beta cards 2 and 3, Gamma cards 4 to 6. Card 3 is Beta's,
    // so its count goes from 2 to 3 and no row is added.
    ASSERT_TRUE(sheet.AddCard(3));
    EXPECT_EQ(sheet.CellText(2, 0), "3");
    EXPECT_EQ(sheet.RowOfCard(4), 2) << "Beta now stands for cards 2 to 4";
    // Gamma has moved to cards 5 to 7, so card 6 is one of its three copies. DeletionOf only tells
    // what DeleteCard would do: the count is still 3 until the call below makes it 2.
    EXPECT_EQ(sheet.DeletionOf(6), TCardDeletion::OneCopyLess);
    ASSERT_TRUE(sheet.DeleteCard(6));
    EXPECT_EQ(sheet.CellText(3, 0), "2");
    // Only asked, not carried out, which is why Alpha is still in the saved rows below.
    EXPECT_EQ(sheet.DeletionOf(1), TCardDeletion::RemoveRow) << "the last copy takes the row with it";
    ASSERT_TRUE(sheet.Save());
    EXPECT_EQ(RowsInFile(fileName), (QList<QStringList>{{"count", "Name"}, {"1", "Alpha"}, {"3", "Beta"}, {"2", "Gamma"}}));
}

TEST_F(LinkedRecordSheetTest, DeletingTheLastCopyRemovesTheRowAndTheLaterRowsMoveUp) {
    const QString fileName = CountedBook();
    TLinkedRecordSheet sheet = Loaded(fileName, QStringLiteral("count"));
    // Alpha's count is 1, so its row goes. Beta becomes cards 1 and 2 and Gamma cards 3 to 5,
    // which leaves card 6 without a row.
    ASSERT_TRUE(sheet.DeleteCard(1));
    EXPECT_EQ(sheet.CellText(*sheet.RowOfCard(1), 0), "Beta");
    EXPECT_EQ(sheet.RowOfCard(6), std::nullopt);
    ASSERT_TRUE(sheet.Save());
    EXPECT_EQ(RowsInFile(fileName).size(), 3);
    EXPECT_EQ(RowsInFile(fileName)[1], (QStringList{"Beta", "2", "second"}));
}

// A copied row keeps every cell's kind, value and format, and the rows after it move down.
TEST_F(LinkedRecordSheetTest, AddingACardWithoutAMultiplierCopiesTheRowRightAfterIt) {
    // A date is a number cell underneath: 45292 is the serial day of 2024-01-01. Only the kind and
    // the shown text are replaced, the number and its format stay.
    TWorkbookCell date = Number(45292, QStringLiteral("yyyy-mm-dd"));
    date.Kind = TCellKind::Date;
    date.Text = QStringLiteral("2024-01-01");
    TWorkbookCell yes = Number(1);
    yes.Kind = TCellKind::Boolean;
    yes.Text = QStringLiteral("True");
    // One column for each kind of cell, so the copy is checked for text, formatted number, date
    // and Boolean in one pass.
    const QString fileName = WriteBook({{Text("Name"), Text("Price"), Text("Day"), Text("Rare")},
                                        {Text("Alpha"), Number(2.5, "0.00"), date, yes},
                                        {Text("Beta"), Number(1), Text("x"), Text("no")}});
    TLinkedRecordSheet sheet = Loaded(fileName);
    ASSERT_TRUE(sheet.AddCard(1));
    ASSERT_TRUE(sheet.Save());
    const TResult<TWorkbook> read = ReadWorkbookFile(fileName);
    ASSERT_TRUE(read);
    // Read back from the file, so the copy has to survive both the insertion and the writing. Four
    // rows are expected: header, Alpha, its copy, Beta.
    const TWorksheet& cards = *read.Value().FindSheet(QStringLiteral("Cards"));
    ASSERT_EQ(cards.RowCount(), 4);
    for (int column = 0; column < 4; ++column) {
        const TWorkbookCell* original = cards.Cell(1, column);
        const TWorkbookCell* copy = cards.Cell(2, column);
        ASSERT_TRUE(original != nullptr && copy != nullptr);
        EXPECT_EQ(copy->Kind, original->Kind) << column;
        EXPECT_EQ(copy->Text, original->Text) << column;
        EXPECT_EQ(copy->Number, original->Number) << column;
        EXPECT_EQ(WrittenNumberFormat(*copy), WrittenNumberFormat(*original)) << column;
    }
    EXPECT_EQ(cards.Cell(3, 0)->Text, "Beta");
}

TEST_F(LinkedRecordSheetTest, RewrittenRowsKeepTheFontAndFillOfTheirCells) {
    TWorkbookCell alpha = Text("Alpha");
    alpha.Font.Bold = true;
    alpha.Font.Color = 0xC00000;
    alpha.Background = 0xFFFF00;
    TWorkbookCell count = Number(1);
    count.Font.Italic = true;
    count.Background = 0x00B050;
    TWorkbookCell beta = Text("Beta");
    beta.Font.Underline = true;
    beta.Background = 0x00B0F0;
    const QString fileName = WriteBook({{Text("Name"), Text("count")}, {alpha, count}, {beta, Number(2)}});
    // No multiplier is given, so "count" is a plain field here and AddCard copies the row instead
    // of raising the number.
    TLinkedRecordSheet sheet = Loaded(fileName);
    // The edit comes before the copy, so both Alpha rows must show 5. Changing the text must leave
    // the cell's italic font, its fill and its number kind alone.
    ASSERT_TRUE(sheet.SetCellText(1, 1, "5"));
    ASSERT_TRUE(sheet.AddCard(1));  // a copy of Alpha's row under it; Beta moves down
    ASSERT_TRUE(sheet.Save());
    EXPECT_EQ(RowsInFile(fileName), (QList<QStringList>{{"Name", "count"}, {"Alpha", "5"}, {"Alpha", "5"}, {"Beta", "2"}}));
    const TResult<TWorkbook> read = ReadWorkbookFile(fileName);
    ASSERT_TRUE(read);
    const TWorksheet& cards = *read.Value().FindSheet(QStringLiteral("Cards"));
    // Row 1 is the edited original and row 2 its copy; both must look the same.
    for (const int row : {1, 2}) {
        const TWorkbookCell* name = cards.Cell(row, 0);
        const TWorkbookCell* number = cards.Cell(row, 1);
        ASSERT_TRUE(name != nullptr && number != nullptr) << row;
        EXPECT_TRUE(name->Font.Bold) << row;
        EXPECT_EQ(name->Font.Color, 0xC00000u) << row;
        EXPECT_EQ(name->Background, 0xFFFF00u) << row;
        EXPECT_TRUE(number->Font.Italic) << row;
        EXPECT_EQ(number->Background, 0x00B050u) << row;
        EXPECT_EQ(number->Kind, TCellKind::Number) << row;
    }
    ASSERT_NE(cards.Cell(3, 0), nullptr);
    EXPECT_TRUE(cards.Cell(3, 0)->Font.Underline) << "the row that moved keeps its look";
    EXPECT_EQ(cards.Cell(3, 0)->Background, 0x00B0F0u);
}

TEST_F(LinkedRecordSheetTest, ACellTakesTheTextAndANumberCellStaysANumber) {
    const QString fileName = CountedBook();
    TLinkedRecordSheet sheet = Loaded(fileName);
    // SetCellText returns whether the cell changed, so a caller can tell a real edit from a
    // repeated text.
    EXPECT_FALSE(sheet.SetCellText(1, 0, "Alpha")) << "the same text changes nothing";
    EXPECT_TRUE(sheet.SetCellText(1, 0, "Alpha, the first"));
    // "7" reads as a number, so the number cell keeps its kind and takes the value 7. "many" does
    // not, so that cell turns into a text cell rather than losing what was typed.
    EXPECT_TRUE(sheet.SetCellText(2, 1, "7"));
    EXPECT_TRUE(sheet.SetCellText(3, 1, "many"));
    EXPECT_TRUE(sheet.SetCellText(3, 2, ""));
    EXPECT_FALSE(sheet.SetCellText(0, 0, "Header")) << "the header is no card's row";
    ASSERT_TRUE(sheet.Save());
    const TResult<TWorkbook> read = ReadWorkbookFile(fileName);
    const TWorksheet& cards = *read.Value().FindSheet(QStringLiteral("Cards"));
    EXPECT_EQ(cards.Cell(1, 0)->Text, "Alpha, the first");
    EXPECT_EQ(cards.Cell(2, 1)->Kind, TCellKind::Number);
    EXPECT_EQ(cards.Cell(2, 1)->Number, 7);
    EXPECT_EQ(cards.Cell(3, 1)->Kind, TCellKind::Text);
    // An emptied cell may come back either as no cell at all or as one of the kind Empty; both
    // mean the same to a reader.
    EXPECT_TRUE(cards.Cell(3, 2) == nullptr || cards.Cell(3, 2)->Kind == TCellKind::Empty);
}

// XLSX content never goes under the name of a workbook of another kind: the file stays as it was.
TEST_F(LinkedRecordSheetTest, AWorkbookOfAnotherKindIsNotSavedAndKeepsItsContent) {
    const QString fileName = WriteBook({{Text("Name")}, {Text("Alpha")}}, QStringLiteral("book.ods"));
    const QByteArray before = testing::ReadAll(fileName);
    TLinkedRecordSheet sheet = Loaded(fileName);
    // Loading and editing work in spite of the file's name; it is Save that refuses. The edit
    // matters, since without it an unchanged file would prove nothing.
    ASSERT_TRUE(sheet.SetCellText(1, 0, "Omega"));
    const TFileResult saved = sheet.Save();
    EXPECT_FALSE(saved);
    EXPECT_TRUE(saved.Reason().contains("book.ods")) << saved.Reason().toStdString();
    EXPECT_EQ(testing::ReadAll(fileName), before);
}

TEST_F(LinkedRecordSheetTest, AMissingOrUnreadableFileOrSheetLoadsNothing) {
    // One object goes through all the failures in turn: no source set, a file that doesn't exist,
    // content that is no workbook, and a readable workbook without the sheet asked for.
    TLinkedRecordSheet sheet;
    EXPECT_FALSE(sheet.Load());
    sheet.SetSource(Folder.filePath("none.xlsx"), {});
    EXPECT_FALSE(sheet.Load());
    sheet.SetSource(testing::WriteFile(Folder.filePath("bad.xlsx"), "not a workbook"), {});
    EXPECT_FALSE(sheet.Load());
    EXPECT_FALSE(sheet.LoadFailure().isEmpty());
    // The file itself is fine this time, so the failure comes from the sheet name alone: a name
    // that isn't found must not fall back to another sheet.
    sheet.SetSource(CountedBook(), QStringLiteral("Elsewhere"));
    EXPECT_FALSE(sheet.Load());
    EXPECT_FALSE(sheet.IsLoaded());
}

}  // namespace
}  // namespace tavomir
