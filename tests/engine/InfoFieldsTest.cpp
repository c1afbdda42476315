// INFOFIELDS: the column names of linked data files, read the way LINK reads them.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "../support/TestFiles.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "linking/DeckLabelFunctions.h"
#include "platform/WorkbookFiles.h"

using namespace tavomir;
using tavomir::testing::WriteFile;

namespace {

TWorkbookCell TextCell(const QString& text) {
    TWorkbookCell cell;
    cell.Kind = TCellKind::Text;
    cell.Text = text;
    return cell;
}

class InfoFieldsTest : public ::testing::Test {
protected:
    // Declared ahead of Engine, whose initializer uses it: members are built in the order of their
    // declaration.
    TLog Log;
    TDeck Deck;
    TEngine Engine{Log};
    QTemporaryDir Folder;

    QString PathOf(const QString& name) const { return Folder.filePath(name); }
    QString Evaluate(const QString& text) { return EvaluateLabelFunctionsOnDeck(Engine, Deck, text); }

    // Row 0 of each sheet holds the column names and row 1 a single data cell. The sheets spell
    // "cost" and "Cost" differently, so that merging them shows which spelling is kept. A failed
    // write is reported, but the path is returned all the same.
    QString MakeWorkbook(const QString& name) {
        TWorkbook workbook;
        const std::pair<const char*, QStringList> sheets[] = {{"Cards", {"title", "cost"}},
                                                              {"Tokens", {"token", "Cost", "size"}}};
        for (const auto& [sheetName, header] : sheets) {
            TWorksheet sheet;
            sheet.Name = sheetName;
            for (int column = 0; column < header.size(); ++column)
                sheet.SetCell(0, column, TextCell(header[column]));
            sheet.SetCell(1, 0, TextCell("row"));
            workbook.Sheets.append(sheet);
        }
        EXPECT_TRUE(WriteWorkbookFile(PathOf(name), workbook));
        return PathOf(name);
    }
};

TEST_F(InfoFieldsTest, NamesOfAllFilesAndSheetsEachOnce) {
    const QString csv = WriteFile(PathOf("data.csv"), "name,cost,name\n1,2,3\n");
    const QString other = WriteFile(PathOf("more.csv"), "\"a,b\",COST,rule\n");
    const QString book = MakeWorkbook("book.xlsx");
    // A workbook without a sheet name gives its first sheet, and "!tokens" finds Tokens whatever
    // the case. The first spelling met is kept: Tokens before Cards gives "Cost", and Cards then
    // adds just "title". A name with a comma in it puts the whole result in quotes. A file that
    // does not exist adds no names, logs nothing and leaves the engine valid.
    const struct {
        QString Call;
        QString Expected;
    } cases[] = {
        {"INFOFIELDS(" + csv + ")", "name|cost"},
        // Letter case aside, a name already listed is not added again; quotes group a cell.
        {"INFOFIELDS(" + csv + ", " + other + ")", "\"name|cost|a,b|rule\""},
        {"INFOFIELDS(" + csv + "|" + PathOf("none.csv") + ")", "name|cost"},
        {"INFOFIELDS(" + book + ")", "title|cost"},
        {"INFOFIELDS(" + book + "!Tokens)", "token|Cost|size"},
        {"INFOFIELDS(" + book + "!tokens|" + book + "!Cards)", "token|Cost|size|title"},
        {"INFOFIELDS(" + PathOf("none.csv") + ")", ""},
    };
    for (const auto& example : cases) {
        // Validity is set anew for each case, so one that fails does not fail those after it.
        Engine.SetValid(true);
        EXPECT_EQ(Evaluate(example.Call), example.Expected) << example.Call.toStdString();
        EXPECT_TRUE(Engine.Valid()) << example.Call.toStdString();
    }
    EXPECT_TRUE(Log.KeptLines().isEmpty()) << Log.KeptLines().join('\n').toStdString();
}

// The separator belongs to the deck's link settings, not to the call, so it has to be set before
// the function is evaluated.
TEST_F(InfoFieldsTest, TheDeckSeparatorSplitsThePlainHeader) {
    const QString csv = WriteFile(PathOf("data.csv"), "name;cost\n");
    Deck.Link().LinkSeparator = ';';
    EXPECT_EQ(Evaluate("INFOFIELDS(" + csv + ")"), "name|cost");
}

// An empty argument list, unlike a missing file, makes the engine invalid. The line reference set
// here becomes the "4:" that opens the message.
TEST_F(InfoFieldsTest, NoArgumentIsTheSyntaxError) {
    Engine.SetLineReference("4");
    EXPECT_EQ(Evaluate("INFOFIELDS()"), "");
    EXPECT_FALSE(Engine.Valid());
    EXPECT_EQ(Log.KeptLines(),
              QStringList{"4: Incorrect function  syntax <INFOFIELDS(filename1{, filename2, ...filenameN})> : "});
}

}  // namespace
