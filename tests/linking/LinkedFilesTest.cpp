// Linked files from the outside: CSV records and their encodings, sheets downloaded by their key
// from a local server, and what the main window's side of linking is told and asks.
#include "LinkPassTestSupport.h"

#include <QFileInfo>
#include <QStringEncoder>

#include "linking/LinkLimits.h"
#include "linking/LinkedTextReader.h"
#include "linking/LinkedValues.h"
#include "support/LocalHttpServer.h"

namespace tavomir {
namespace {

using testing::LinkPassFixture;
using testing::PlanetsCsv;
using testing::TLocalHttpServer;
using testing::TRecordingLinkWindow;

QByteArray Encoded(const char* encoding, const QString& text, bool byteOrderMark) {
    QStringEncoder encoder(encoding, byteOrderMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

TEST(CsvRecords, QuotesHoldSeparatorsQuotesAndLineBreaks) {
    TCsvCellRules rules;
    rules.Unicode = false;
    rules.CodeChars.clear();
    const std::vector<std::pair<QString, QStringList>> cases = {
        {"a,b\r\nc,d\r\n", {"a\tb", "c\td"}},
        {"a,\"b,c\"\n", {"a\tb\\44\\c"}},
        {"\"say \"\"hi\"\"\",x\n", {"say \\34\\hi\\34\\\tx"}},
        {"\"two\r\nlines\",x\n", {"two#LINE#BREAK#lines\tx"}},
        {"a,,\n\nb", {"a\t\t", "", "b"}},
        {"\"open,to the end", {"open\\44\\to the end"}},
        {"a\tb,c\n", {"ab\tc"}},  // a tab inside a cell becomes the (empty) tab text
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(CsvRowsOfText(text, rules).Value(), rows) << text.toStdString();
}

// The rows of a file read as it stands (LINKCSV=ANSI) end in CR LF, LF or CR alone, whatever the
// encoding: a UTF-16 file with CR alone was one row of every cell, tens of thousands of columns.
TEST(AnsiRows, EveryLineEndEndsARowInEveryEncoding) {
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        const QString text = QStringLiteral("Name,Value%1A,1%1B,2%1").arg(QString::fromLatin1(lineEnd));
        for (const auto& [encoding, mark] : std::vector<std::pair<const char*, bool>>{
                 {"UTF-8", false}, {"UTF-8", true}, {"UTF-16LE", true}, {"UTF-16BE", true}}) {
            EXPECT_EQ(AnsiRowsOfBytes(Encoded(encoding, text, mark), {}), QStringList({"Name,Value", "A,1", "B,2"}))
                << encoding << (mark ? " with mark, " : ", ") << QByteArray(lineEnd).toHex().toStdString();
        }
    }
}

class LinkedFilesTest : public LinkPassFixture {};

struct TEncodingCase {
    QString Option;
    QByteArray Bytes;
    QString Label;
};

// The file's name cell "Café" read in each encoding, with and without a byte-order mark.
TEST_F(LinkedFilesTest, EveryEncodingReadsTheSameCell) {
    const QString text = QStringLiteral("Name\nCaf\u00E9\n");
    const std::vector<TEncodingCase> cases = {
        {"LINKCSV=UTF8", Encoded("UTF-8", text, false), "[Name]=Caf&#xE9\\59\\"},
        {"LINKCSV=UTF16", Encoded("UTF-16LE", text, true), "[Name]=Caf&#xE9\\59\\"},
        {"LINKCSV=UTF16", Encoded("UTF-16LE", text, false), "[Name]=Caf&#xE9\\59\\"},
        {"LINKCSV=UTF16BE", Encoded("UTF-16BE", text, false), "[Name]=Caf&#xE9\\59\\"},
        {"LINKCSV=UTF7", "Name\nCaf+AOk-\n", "[Name]=Caf&#xE9\\59\\"},
        // A byte-order mark wins over the option.
        {"LINKCSV=UTF16BE", Encoded("UTF-8", text, true), "[Name]=Caf&#xE9\\59\\"},
        {"LINKCSV=ANSI", Encoded("UTF-8", text, true), "[Name]=Caf&#233\\59\\"},
        {"LINKCSV=ANSI", Encoded("UTF-8", text, false), QStringLiteral("[Name]=Caf\u00E9")},
        {"LINKCSV=ANSI", Encoded("UTF-16LE", text, true), QStringLiteral("[Name]=Caf\u00E9")},
        {"LINKCSV=ANSI", "Name\nCaf\xE9\n", QStringLiteral("[Name]=Caf\u00E9")},
    };
    for (const TEncodingCase& testCase : cases) {
        AddFile(QStringLiteral("cards.csv"), testCase.Bytes);
        EXPECT_EQ(Linked({testCase.Option, "LINK=cards.csv"}), QStringList({testCase.Label}))
            << testCase.Option.toStdString() << " " << testCase.Bytes.toHex().toStdString();
    }
}

// A row of a million columns or a field of many megabytes is no deck's data: the file is refused
// with the row that passes the bound, before its cells are converted.
TEST_F(LinkedFilesTest, FilesPastTheLinkBoundsAreRefusedNamingTheRow) {
    const QByteArray wideRow = QByteArray("x,").repeated(LinkLimits::MaxColumns) + "x\n";
    const QByteArray longField = QByteArray(LinkLimits::MaxFieldLength + 1, 'y');
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/pagemap"), Folder.filePath(QStringLiteral("endless.csv"))));
    const struct {
        const char* Name;
        QStringList Script;
        QByteArray Bytes;
        QString Message;
    } cases[] = {
        {"a row of more columns than a sheet has", {"LINK=cards.csv"}, "Name\n" + wideRow,
         "2: Unable to read linked file <%1>: row 2 has more than 16384 columns"},
        {"a long field", {"LINK=cards.csv"}, "Name,Note\nA,\"" + longField + "\"\n",
         "2: Unable to read linked file <%1>: field 2 of row 2 is longer than 1000000 characters"},
        {"lines read as they stand", {"LINKCSV=ANSI", "LINK=cards.csv"}, wideRow,
         "3: Unable to read linked file <%1>: row 1 has more than 16384 columns"},
        {"rows up to ENDLINK", {"LINK=", "Name", QString::fromLatin1(longField), "ENDLINK"}, "Name\n",
         "2: LINK rows up to ENDLINK refused: field 1 of row 2 is longer than 1000000 characters"},
        // Reports a size of 0 and reads on for gigabytes.
        {"a file that claims no size", {"LINK=endless.csv"}, "Name\n",
         "2: Unable to read linked file <" + Folder.filePath(QStringLiteral("endless.csv")) + ">: larger than 67108864 bytes"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        const QString fileName = AddFile(QStringLiteral("cards.csv"), testCase.Bytes);
        View.Lines.clear();
        Run.StillValid = true;
        Linked(QStringList{QStringLiteral("CARDS=1")} + testCase.Script);
        EXPECT_EQ(View.Lines.value(0).left(300), QString(testCase.Message).replace(QStringLiteral("%1"), fileName));
    }
}

class SheetDownloadTest : public LinkedFilesTest {
protected:
    SheetDownloadTest() { Run.LinkWindow = &Window; }

    static QByteArray ExportPath(const QByteArray& key) { return "/feeds/download/spreadsheets/Export?key=" + key; }

    TRecordingLinkWindow Window;
};

// The workbook arrives and is read as one (here a broken one, reported with its cause).
TEST_F(SheetDownloadTest, AKeyIsDownloadedFromTheServiceAsAWorkbook) {
    TLocalHttpServer server({{ExportPath("abc-DEF_123"), TLocalHttpServer::Response(200, "PK\x03\x04 workbook")}});
    Run.SheetServiceAddress = server.Url(QString());
    Linked({"LINK=abc-DEF_123"});
    ASSERT_EQ(server.Requests().size(), 1);
    ASSERT_EQ(View.Lines.size(), 1);
    EXPECT_TRUE(View.Lines[0].startsWith(QStringLiteral("1: Unable to read linked file <"))) << View.Lines[0].toStdString();
    EXPECT_TRUE(View.Lines[0].endsWith(QStringLiteral(".xlsx>: Not a zip archive"))) << View.Lines[0].toStdString();
    EXPECT_TRUE(Window.Calls.contains(QStringLiteral("SetDirectEditFile(, )")));
}

TEST_F(SheetDownloadTest, ACachedSheetIsDownloadedOncePerFolder) {
    TLocalHttpServer server({{ExportPath("key1"), TLocalHttpServer::Response(200, "PK\x03\x04")}});
    Run.SheetServiceAddress = server.Url(QString());
    Linked({"LINKCACHE=ON", "LINK=key1"});
    const QString kept = Folder.filePath(GoogleSheetCacheName(QStringLiteral("key1"), QString()));
    EXPECT_TRUE(QFileInfo::exists(kept));
    Linked({"LINKCACHE=ON", "LINK=key1"});
    EXPECT_EQ(server.Requests().size(), 1);
    EXPECT_TRUE(Window.Calls.contains("AddExistingFile(" + kept + ")"));
    // Without the kept copy the next validation downloads again.
    QFile::remove(kept);
    Linked({"LINKCACHE=ON", "LINK=key1"});
    EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(SheetDownloadTest, AFailedDownloadLeavesTheSheetMissing) {
    TLocalHttpServer server({});
    Run.SheetServiceAddress = server.Url(QString());
    Linked({"LINK=gone"});
    const QString address = server.Url(QStringLiteral("/feeds/download/spreadsheets/Export?key=gone"));
    EXPECT_EQ(View.Lines, QStringList({"Unable to download file from <" + address + ">",
                                       "Unable to download file from <" + address + ">",
                                       "Unable to download file from <" + address + ">",
                                       "1: Unable to link Google Sheet file", "Validation aborted"}));
    EXPECT_FALSE(Ok);
}

// Only letters, digits, "-" and "_" make a key; anything else is a missing file and is never
// put into an address or a file name.
TEST_F(SheetDownloadTest, ANameThatIsNoKeyIsNeverFetched) {
    TLocalHttpServer server({});
    Run.SheetServiceAddress = server.Url(QString());
    for (const QString& name : {QStringLiteral("..%2Fetc"), QStringLiteral("a&b=c"), QStringLiteral("a b")}) {
        View.Lines.clear();
        Run.StillValid = true;
        Linked({"LINK=" + name});
        EXPECT_EQ(View.Lines.value(0), "1: Link file not found: " + QFileInfo(name).fileName()) << name.toStdString();
    }
    EXPECT_TRUE(server.Requests().isEmpty());
    EXPECT_TRUE(IsGoogleSheetKey(QStringLiteral("1A-b_9")));
    EXPECT_EQ(GoogleSheetExportUrl(QStringLiteral("k"), QStringLiteral("https://x")),
              QStringLiteral("https://x/feeds/download/spreadsheets/Export?key=k"));
}

class LinkWindowTest : public LinkedFilesTest {
protected:
    LinkWindowTest() {
        Run.LinkWindow = &Window;
        AddFile(QStringLiteral("cards.csv"), PlanetsCsv);
    }
    TRecordingLinkWindow Window;
};

TEST_F(LinkWindowTest, TestModesReadOneRow) {
    int cards = 0;
    Window.TestLinkFirst = true;
    EXPECT_EQ(Linked({"LINK=cards.csv"}, &cards), QStringList({"[Name]=Alpha", "[count]=1"}));
    EXPECT_EQ(cards, 1);
    Window.TestLinkDisabled = true;
    EXPECT_EQ(Linked({"LINK=cards.csv"}, &cards), QStringList({"[Name]=Name", "[count]=count"}));
    EXPECT_EQ(cards, 1);
}

// Each new text of the linked data is a version; a checked version stands in for the file.
TEST_F(LinkWindowTest, ACheckedVersionStandsInForTheFile) {
    Linked({"LINK=cards.csv"});
    ASSERT_EQ(Deck.Jobs().ScriptVersions().size(), 1u);
    EXPECT_EQ(Deck.Jobs().ScriptVersions()[0].Name(), QStringLiteral("[Name]=Alpha|Beta|Gamma\n[count]=1|2|3"));
    EXPECT_EQ(Window.Calls.count(QStringLiteral("LoadVersionList")), 1);

    AddFile(QStringLiteral("cards.csv"), "Name\nOnly\n");
    Window.CheckedVersion = 0;
    int cards = 0;
    EXPECT_EQ(Linked({"LINK=cards.csv"}, &cards), QStringList({"[Name]=Alpha|Beta|Gamma", "[count]=1|2|3"}));
    EXPECT_EQ(cards, 3);
}

TEST_F(LinkWindowTest, TheWindowLearnsTheWatchTheMultiplierAndTheLinkedFiles) {
    AddFile(QStringLiteral("book.ods"), "not a workbook");
    Linked({"LINKAUTO=ON", "LINKMULTI=count", "LINK=cards.csv", "LINK=book.ods!Cards"});
    EXPECT_EQ(Window.Calls, QStringList({"SetLinkWatchEnabled(false)", "SetLinkWatchEnabled(true)",
                                         "SetDirectEditMultiField(count)", "LoadVersionList",
                                         "SetDirectEditFile(" + Folder.filePath("book.ods") + ", Cards)"}))
        << Window.Calls.join(u'\n').toStdString();
    EXPECT_EQ(View.Lines.value(0),
              "4: Unable to read linked file <" + Folder.filePath("book.ods") + ">: not a workbook");
    // Both files are watched for changes.
    EXPECT_FALSE(Deck.HaveWatchedFilesChanged());
}

}  // namespace
}  // namespace tavomir
