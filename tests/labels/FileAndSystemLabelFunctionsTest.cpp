// The label functions that bring outside information into a script: DIRFILES, ENVIRONMENT,
// FILEREAD, INFO, INFOFILE and INFOSHEETS.
#include <QDate>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

#include "../support/TestFiles.h"
#include "LabelFunctionFixture.h"
#include "platform/WorkbookFiles.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/TokenTools.h"

using namespace tavomir;
using tavomir::testing::WriteFile;

namespace {

// Evaluates the functions that read folders, files, environment variables, deck settings, pictures
// and workbooks, against files made for each test. The helpers write into a temporary folder and
// return the full path, which the tests put into the calls. Besides ordinary files they try a
// pipe, a link that leads back to its own folder and a system file without a size, where a plain
// read or listing might never end.
class FileAndSystemLabelFunctionsTest : public LabelFunctionFixture {
protected:
    // The test framework builds a new object for each test, so each one starts with an empty
    // folder, which is deleted with its files when the object goes.
    QTemporaryDir Folder;

    QString Root() const { return Folder.path(); }
    QString PathOf(const QString& name) const { return Folder.filePath(name); }
    QString MakeFile(const QString& name, const QByteArray& content = "x") { return WriteFile(PathOf(name), content); }
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here, so a function that simply opened it would hang the test.
    QString MakeFifo(const QString& name) {
        const QString path = PathOf(name);
        EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }
    // A new QImage holds undefined pixels until it is filled. Naming the format makes the file a
    // PNG whatever its name ends in.
    QString MakePicture(const QString& name, int width, int height) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::red);
        EXPECT_TRUE(picture.save(PathOf(name), "PNG"));
        return PathOf(name);
    }
};

TEST_F(FileAndSystemLabelFunctionsTest, DirFilesListsSubfoldersFirstAndPairsMasksWithPaths) {
    for (const char* name : {"a.png", "b.jpg", "c.txt", "x[1].png", "sub/d.png", "sub/deeper/e.png", "old.v1/f.png"})
        MakeFile(name);
    // A link back to the top must not make the listing endless.
    ASSERT_TRUE(QFile::link(Root(), PathOf("sub/loop")));
    const QString r = Root();
    // Subfolders come first at each level, so the file in sub/deeper stands before the one in sub
    // itself.
    const QString subPng = r + "/sub/deeper/e.png|" + r + "/sub/d.png";
    // 91 and 93 are the character codes of the square brackets, written between backslashes.
    const QString topPng = r + "/a.png|" + r + "/x\\91\\1\\93\\.png";
    // One path pairs with only the first of two extensions, so png|jpg on the top folder lists no
    // jpg. With two paths and png alone, both use png, and e.png appears twice: once below sub and
    // once for its own folder.
    ExpectResults({
        // Folders with an extension in their name are not entered; brackets become codes.
        {"DIRFILES(" + r + ")", subPng + "|" + r + "/a.png|" + r + "/b.jpg|" + r + "/c.txt|" + r + "/x\\91\\1\\93\\.png"},
        {"DIRFILES(" + r + "/*.png)", subPng + "|" + topPng},
        {"DIRFILES(" + r + "\\*.PNG)", subPng + "|" + topPng},
        {"DIRFILES(" + r + ", png)", subPng + "|" + topPng},
        // The extension sequence pairs with the path sequence.
        {"DIRFILES(" + r + ", png|jpg)", subPng + "|" + topPng},
        {"DIRFILES(" + r + "/sub|" + r + "/sub/deeper, png|jpg)", subPng},
        {"DIRFILES(" + r + "/sub|" + r + "/sub/deeper, png)", subPng + "|" + r + "/sub/deeper/e.png"},
        {"DIRFILES(" + r + "/b*)", r + "/b.jpg"},
        {"DIRFILES(" + r + "/none)", ""},
    });
    ExpectError("DIRFILES(a, b, c)", "abc", "Incorrect function  syntax <DIRFILES(path, extension)> : a, b, c");
}

// Names are found whatever their case: small letters find a variable in capitals, and capitals
// find one in mixed case. A value with a space comes back in quotes, and an unknown name gives an
// empty text.
TEST_F(FileAndSystemLabelFunctionsTest, EnvironmentReadsTheVariableAsWrittenWithoutExpanding) {
    // The variables belong to the whole process and outlast this test, hence names that nothing
    // else is likely to use.
    qputenv("TAVOMIR_LABEL_TEST", "a b");
    qputenv("TavomirMixedCase", "mixed");
    ExpectResults({
        {"ENVIRONMENT( tavomir_label_test )", "\"a b\""},
        {"ENVIRONMENT(TAVOMIRMIXEDCASE)", "mixed"},
        {"ENVIRONMENT(TAVOMIR_NOT_SET_ANYWHERE)", ""},
    });
    ExpectError("ENVIRONMENT(a, b)", "", "Incorrect function  syntax <ENVIRONMENT(variable)> : a, b");
}

TEST_F(FileAndSystemLabelFunctionsTest, FileReadJoinsLinesAndWritesSeparatorsAsCodes) {
    // Both kinds of line end are used, and the one after the last line adds no separator.
    const QString lines = MakeFile("lines.txt", "a,b\r\nc\n");
    // The quotes and the semicolon must come out as the codes 34 and 59, while a semicolon given
    // as the separator is written as it is.
    const QString quoted = MakeFile("quoted.txt", "say \"hi\"; ok");
    MakeFile("note.txt", "found");
    // The bare name note.txt is found only through this folder.
    Deck.Document().WorkFolder = Root();
    ExpectResults({
        {"FILEREAD(" + lines + ", \";\")", "\"a\\44\\b;c\""},
        {"FILEREAD(" + lines + ")", "\"a\\44\\bc\""},
        {"FILEREAD(" + quoted + ")", "\"say \\34\\hi\\34\\\\59\\ ok\""},
        {"FILEREAD(" + lines + "|" + quoted + ", -)", "\"a\\44\\b-c\"|\"say \\34\\hi\\34\\\\59\\ ok\""},
        // Not where it was written: by its name in the script's folder, backslashes read as "/".
        {"FILEREAD(elsewhere\\note.txt)", "\"found\""},
        // A name still waiting for the card's braces is no error yet.
        {"FILEREAD({§}.txt)", ""},
    });
    ExpectError("FILEREAD(missing.txt)", "missing.txt", "File not found <missing.txt>");
    ExpectError("FILEREAD(a, b, c)", "abc", "Incorrect function  syntax <FILEREAD(filename)> : a, b, c");
}

TEST_F(FileAndSystemLabelFunctionsTest, FileReadRefusesAFifoInsteadOfWaitingForIt) {
    const QString fifo = MakeFifo("pipe");
    const QString lines = MakeFile("lines.txt", "a");
    // The pipe is reported and its place holds the whole first argument as written; the next file
    // is still read and adds its text.
    ExpectError("FILEREAD(" + fifo + "|" + lines + ")", QuoteIfNeeded(fifo + "|" + lines) + "|\"a\"",
                "Unable to read file <" + fifo + ">: not a regular file");
}

// The file reports a size of 0 and reads on for gigabytes: the read stops at the bound.
TEST_F(FileAndSystemLabelFunctionsTest, FileReadStopsAtTheBoundOfAFileThatClaimsNoSize) {
    const QString endless = QStringLiteral("/proc/self/pagemap");
    // 67108864 bytes are 64 x 1024 x 1024; on failure the call gives back the file name.
    ExpectError("FILEREAD(" + endless + ")", QuoteIfNeeded(endless),
                "Unable to read file <" + endless + ">: larger than 67108864 bytes");
}

TEST_F(FileAndSystemLabelFunctionsTest, InfoGivesDeckProgramAndClockValuesInTheOrderWritten) {
    // The unit cm, the width 6 and the resolution 300 expected below come from this reset, so it
    // must run before the test's own values are set.
    Deck.ResetDeckSettings();
    Deck.SetFileName("/decks/My Deck.tvm");
    Deck.Cards().CardCount = 54;
    Deck.Run().Counters.CardNumber = 7;
    Deck.Run().Random.Seed(1234);
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    // Each flag letter is replaced by its value and other characters stay where they are, so n/c
    // becomes 54/7. Texts with a space are quoted.
    ExpectResults({
        {"INFO(U)", "cm"},
        {"INFO(W)", "6"},
        {"INFO(R)", "1-54"},
        {"INFO(n/c)", "54/7"},
        {"INFO(D)", "300"},
        {"INFO(S)", "\"My Deck\""},
        {"INFO(F)", "\"/decks/My Deck.tvm\""},
        {"INFO(Y-M-A)", today},
        {"INFO(Z)", "1234"},
        {"INFO(LGB)", "000"},
    });
    Deck.Geometry().Unit = UNIT_MM;
    // The same card gives 60 instead of 6 once the unit is millimetres: sizes follow the deck's
    // unit.
    ExpectResults({{"INFO(W:H U)", "\"60:90 mm\""}});
    // A number that stands for no known unit gives a word instead of failing.
    Deck.Geometry().Unit = 7;
    ExpectResults({{"INFO(U)", "unknown"}});
    ExpectError("INFO(a, b)", "ab", "Incorrect function  syntax <INFO(flags SFPCNRWHDUYMAOIEXLGBZT)> : a, b");
}

TEST_F(FileAndSystemLabelFunctionsTest, InfoFileGivesExistenceAndPictureSize) {
    const QString picture = MakePicture("a.png", 100, 50);
    const QString text = MakeFile("plain.txt", "no picture");
    const QString fifo = MakeFifo("pipe");
    // The values run together without a separator: 1, 100 and 50 make 110050, and a missing file
    // gives three zeros. A text file and a pipe exist but have no picture size, so 1, 0 and 0 make
    // 100, which is not a width.
    ExpectResults({
        {"INFOFILE(EWH, " + picture + "|" + PathOf("none.png") + ")", "110050|000"},
        {"INFOFILE(e:w, " + picture + ")", "1:100"},
        {"INFOFILE(EWH, " + text + ")", "100"},
        {"INFOFILE(EWH, " + fifo + ")", "100"},
    });
    ExpectError("INFOFILE(E)", "E", "Incorrect function  syntax <INFOFILE(flag, filename)> : E");
}

TEST_F(FileAndSystemLabelFunctionsTest, InfoSheetsListsTheSheetsOfAWorkbook) {
    TWorkbook workbook;
    for (const char* name : {"Cards", "Tokens"}) {
        TWorksheet sheet;
        sheet.Name = name;
        TWorkbookCell cell;
        cell.Kind = TCellKind::Text;
        cell.Text = "name";
        sheet.SetCell(0, 0, cell);
        workbook.Sheets.append(sheet);
    }
    const QString book = PathOf("book.xlsx");
    // The workbook must be on disk before the call; a failed write ends the test here instead of
    // showing up as an empty list.
    ASSERT_TRUE(WriteWorkbookFile(book, workbook));
    const QString text = MakeFile("plain.txt", "name,cost");
    // Each sheet comes as the file's path, an exclamation mark and the sheet's name, in workbook
    // order. A missing file and a plain text file both give an empty text.
    ExpectResults({
        {"INFOSHEETS(" + book + ")", book + "!Cards|" + book + "!Tokens"},
        {"INFOSHEETS(" + PathOf("none.xlsx") + ")", ""},
        {"INFOSHEETS(" + text + ")", ""},
    });
    ExpectError("INFOSHEETS()", "", "Incorrect function  syntax <INFOSHEETS(filename)> : ");
}

}  // namespace
