// The checks of the PDF, store, batch, download and child-run directives: the messages of bad
// values, the PDF jobs recorded for the end of the build, the store loaded at once, the batch
// files run only as the settings allow, and the files fetched from a local server.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

#include "deck/store/TDMData.h"
#include "engine/CheckCaseTable.h"
#include "engine/JobChecks.h"
#include "platform/ScreenResolution.h"
#include "support/LocalHttpServer.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestFiles.h"
#include "support/TestSettingsModule.h"

using namespace tavomir;
using namespace tavomir::testing;

namespace {

// Fixture for three ways of running the checks. ExpectEach takes a table of lines with their
// messages, RunOneCheck sends a single directive through Checker to see what it records in the
// deck, and SetScript with Engine.CheckDirectiveParameters checks a whole script, which is needed
// where line numbers or stopping matter.
class JobChecksTest : public TPassTest {
protected:
    // The folder is passed along so that a case can name a file written there as %F.
    void ExpectEach(const std::vector<TCheckCase>& cases) { ExpectCheckCases(Deck, cases, Folder.path()); }

    QTemporaryDir Folder;
    TDirectiveChecker Checker{Engine, Run};
};

TEST_F(JobChecksTest, BadValues) {
    // Batch files may not run ("enable_batch" 0): BATCH's flags are checked all the same.
    Deck.Run().Settings.EnableBatch = 0;
    // Both files exist, so the BATCH cases below fail on the extension or the flags and not on a
    // missing file.
    WriteFile(Folder.filePath(QStringLiteral("run.sh")), "exit 0\n");
    WriteFile(Folder.filePath(QStringLiteral("run.bat")), "exit 0\n");
    // Each case gives the line, its messages in parameter order and whether the line ends up
    // disabled. One bad value does not hide the next: the second MODULEPDF line reports alignment,
    // switch and type together. Flags are quoted whole and in capitals, so ajx is reported as AJX.
    // A script named by an expression, such as {s}, is not reported as missing, while a plain path
    // is.
    ExpectEach({
        {"SAVEPDF=out.pdf,ajsndmco", {}, false},
        {"SAVEPDF=out.pdf,ajx", {"Invalid SAVEPDF flags <AJX>, only A/J/S/N/L/D/M/C/O are accepted"}, true},
        {"SAVEPDF=out.pdf,nd,/no/p.icc", {"ICC profile not found: /no/p.icc"}, true},
        {"MERGEPDF=all.pdf,a.pdf|b.pdf", {}, false},
        {"MODULEPDF=r.pdf,s.pdf,1,2,2,5,1,text,center,on,off,checkbox", {}, false},
        {"MODULEPDF=r.pdf,s.pdf,1,2,2,5,1,text,middle,yes,off,radio",
         {"Invalid alignment <MIDDLE>, only LEFT/CENTER/RIGHT are accepted",
          "Invalid MODULEPDF switch value <YES>, only ON/OFF are accepted",
          "Invalid type <RADIO>, only TEXT/CHECKBOX are accepted"},
         true},
        {"STORESAVE=cards.tvs", {}, false},
        {"STORELOAD=/no/such/cards.tvs", {"Missing store file <cards.tvs>"}, true},
        {"THREADS=many", {}, false},
        {"TAVOMIR=/no/such.tvm", {"Tavomir script not found: /no/such.tvm"}, true},
        // A leading "*" is no part of the name.
        {"TAVOMIR=*/no/such.tvm", {"Tavomir script not found: /no/such.tvm"}, true},
        {"TAVOMIR={script},png,,300,2.5,1-5,,,3", {}, false},
        {"TAVOMIR={s},webp,,high,x,y,,,z",
         {"Invalid output <webp>, only BMP/JPG/PNG/GIF/GIFA/TIF/PDF are accepted", "Invalid DPI value: high",
          "Invalid oversample value: x", "Wrong range: y", "Wrong range: z"},
         true},
        {"BATCH=/no/such.sh", {"Batch file not found </no/such.sh>"}, true},
        {"BATCH=%F/run.bat", {"Only batch files (.sh) are allowed <%F/run.bat>"}, true},
        {"BATCH=%F/run.sh,VX", {"Invalid BATCH flags <VX>, only V/S/C/E are accepted"}, true},
        {"COMPARE=/no/such.tvm", {"Tavomir script not found: /no/such.tvm"}, true},
        {"COMPARE=%F/run.sh", {}, false},
    });
}

struct TPdfFlagsCase {
    const char* Flags;
    int Compression;
    bool PdfA;
    bool Cmyk;
    bool OpenAfter;
};

TEST_F(JobChecksTest, SavePdfFlagsSetTheSwitchesAndTheStrongestCompression) {
    // Of several compression letters the strongest wins wherever it stands: nd gives 2, mn gives 3
    // and LN gives 1, while no letter at all gives 2. Small and capital letters count alike. In aq
    // the Q is not accepted, so the valid A is not applied either and PdfA stays false, yet the
    // output is still recorded.
    const TPdfFlagsCase cases[] = {
        {"", 2, false, false, false},     {"nd", 2, false, false, false}, {"mn", 3, false, false, false},
        {"LN", 1, false, false, false},   {"aco", 2, true, true, true},   {"aq", 2, false, false, false},
    };
    for (const TPdfFlagsCase& each : cases) {
        // Without this the outputs of earlier cases would remain, and index 0 below would not be
        // this case's output.
        Deck.OutputTables().ClearPdfOutputs();
        RunOneCheck(Checker, QStringLiteral("SAVEPDF=out.pdf,") + QString::fromUtf8(each.Flags));
        // An assertion that ends the test, because the next line dereferences the first output.
        ASSERT_EQ(Deck.OutputTables().GetPdfOutputCount(), 1) << each.Flags;
        const TPDFData& settings = *Deck.OutputTables().GetPdfOutput(0);
        EXPECT_EQ(Deck.OutputTables().GetPdfOutputName(0), QStringLiteral("out.pdf"));
        EXPECT_EQ(settings.Compression, each.Compression) << each.Flags;
        EXPECT_EQ(settings.PdfA, each.PdfA) << each.Flags;
        EXPECT_EQ(settings.Cmyk, each.Cmyk) << each.Flags;
        EXPECT_EQ(settings.OpenAfter, each.OpenAfter) << each.Flags;
    }
}

TEST_F(JobChecksTest, PdfJobsAreRecordedForTheEndOfTheBuild) {
    // The expression in the name is worked out when the line is checked, so all{1+1}.pdf is
    // recorded as all2.pdf. The sources stay one string with their separators, and the rotations
    // left out are recorded as empty.
    RunOneCheck(Checker, QStringLiteral("MERGEPDF=all{1+1}.pdf,a.pdf|b.pdf,1-2"));
    ASSERT_EQ(Deck.OutputTables().PdfMerges().size(), 1U);
    const TPdfMergeJob& merge = Deck.OutputTables().PdfMerges().front();
    EXPECT_EQ(merge.Result, QStringLiteral("all2.pdf"));
    EXPECT_EQ(merge.Sources, QStringLiteral("a.pdf|b.pdf"));
    EXPECT_EQ(merge.Ranges, QStringLiteral("1-2"));
    EXPECT_EQ(merge.Rotations, QString());

    Deck.Jobs().ClearPdfModules();
    // The field takes over the font name in force when its line is checked, so this must come
    // before the MODULEPDF check.
    Deck.Output().PdfFontName = QStringLiteral("Courier New");
    // Values that are not numbers fall back instead of spoiling the job: the page "x" becomes 1
    // and the width "word" becomes 0. The empty parameter after "on" is the transparency switch,
    // which then counts as off.
    RunOneCheck(Checker, QStringLiteral("MODULEPDF=r.pdf,s.pdf,x,2,1.5,word,0,Name,right,on,,checkbox"));
    ASSERT_EQ(Deck.Jobs().PdfModules().Count(), 1);
    const TModulePDF& field = *Deck.Jobs().PdfModules().Object(0);
    EXPECT_EQ(field.ResultFile, QStringLiteral("r.pdf"));
    EXPECT_EQ(field.Page, 1);
    // Positions are given in centimetres and kept in pixels, with 2.54 cm to the inch. At 96
    // pixels per inch, for example, 2 cm would be about 75.6. The tolerance allows for rounding in
    // the division.
    EXPECT_NEAR(field.X, 2 / 2.54 * ScreenPixelsPerInch, 1e-9);
    EXPECT_NEAR(field.Y, 1.5 / 2.54 * ScreenPixelsPerInch, 1e-9);
    EXPECT_EQ(field.Width, 0.0);
    EXPECT_EQ(field.DefaultText, QStringLiteral("Name"));
    EXPECT_EQ(field.Alignment, QStringLiteral("RIGHT"));
    EXPECT_TRUE(field.Multiline);
    EXPECT_FALSE(field.Transparent);
    EXPECT_EQ(field.Type, 1);
    EXPECT_EQ(field.FontName, QStringLiteral("Courier New"));

    // The spaces around the name are there to be trimmed; otherwise they would become part of the
    // file name.
    RunOneCheck(Checker, QStringLiteral("STORESAVE= cards.tvs "));
    RunOneCheck(Checker, QStringLiteral("THREADS=4"));
    ASSERT_EQ(Deck.OutputTables().GetStoreFileCount(), 1);
    EXPECT_EQ(Deck.OutputTables().GetStoreFile(0), QStringLiteral("cards.tvs"));
    EXPECT_EQ(Deck.Flow().Threads, 4);
}

TEST_F(JobChecksTest, StoreLoadFindsTheFileInTheWorkFolderAndFixesTheCardCount) {
    TTestSettings settings;
    // The deck receives the address of a local object, so settings has to live until the load
    // below is done.
    Deck.Run().Module = &settings.Settings;
    const QString store = Folder.filePath(QStringLiteral("cards.tvs"));
    // The store is saved before CardCount is set to 7, so the 0 expected at the end shows that
    // loading replaced the count.
    ASSERT_TRUE(Deck.CardStore().SaveStoreFile(store));
    Deck.Document().WorkFolder = Folder.path();
    Deck.Cards().CardCount = 7;
    // The folder given in the directive does not hold the store. It is found by its bare file name
    // in the work folder.
    RunOneCheck(Checker, QStringLiteral("STORELOAD=elsewhere/cards.tvs"));
    EXPECT_EQ(Logged(), QStringList());
    EXPECT_TRUE(Deck.Cards().StoreLoaded);
    EXPECT_TRUE(Deck.Cards().CardCountFixed);
    EXPECT_EQ(Deck.Cards().CardCount, 0);
}

// Registered and Ran are separate because a batch can be accepted and recorded without being
// started during the check.
struct TBatchCase {
    int Permission;              // "enable_batch"
    std::vector<TAnswer> Answers;  // of the confirmation box
    const char* Flags;           // empty: no flags parameter
    bool Registered;
    bool Ran;
};

TEST_F(JobChecksTest, BatchFilesRunOnlyAsTheSettingAllows) {
    TRecordingMainWindow window;
    const TStepRolesScope roles(Engine, TWindowRoles::Of(window));
    // The space in the name shows that the path reaches the shell as one argument.
    const QString script = Folder.filePath(QStringLiteral("note card.sh"));
    const QString marker = Folder.filePath(QStringLiteral("ran.txt"));
    // The script writes its first argument to a file beside itself, so the marker shows both that
    // it ran and that it was given card 0.
    WriteFile(script, "echo \"card $1\" > \"$(dirname \"$0\")/ran.txt\"\n");
    // Permission 0 refuses without a question, 1 asks and 2 runs without asking. Flags decide what
    // happens once allowed: with SE the batch is recorded but not run here, while with V, which is
    // also what missing flags mean, it runs during the check.
    const TBatchCase cases[] = {
        {0, {}, "", false, false},
        {1, {TAnswer::No}, "", false, false},
        {1, {TAnswer::Yes}, "SE", true, false},
        {1, {TAnswer::Yes}, "", true, true},
        {2, {}, "vc", true, true},
    };
    for (const TBatchCase& each : cases) {
        Deck.Run().Settings.EnableBatch = each.Permission;
        window.Answers.assign(each.Answers.begin(), each.Answers.end());
        window.Questions.clear();
        Deck.Jobs().ClearBatches();
        // The last two cases both run the script, so a marker left from the one before would pass
        // for a run of the next.
        QFile::remove(marker);
        const QString flags = QString::fromUtf8(each.Flags);
        RunOneCheck(Checker, QStringLiteral("BATCH=") + script + (flags.isEmpty() ? QString() : u',' + flags));
        const QString label = QStringLiteral("%1 %2").arg(each.Permission).arg(flags);
        const QStringList asked = each.Permission == 1
                                      ? QStringList{QStringLiteral("Do you want to execute this batch? \n") + script}
                                      : QStringList();
        EXPECT_EQ(window.Questions, asked) << label.toStdString();
        ASSERT_EQ(Deck.Jobs().Batches().size(), each.Registered ? 1U : 0U) << label.toStdString();
        // Flags are recorded in capitals, so vc becomes VC, and a batch without flags is recorded
        // as V.
        if (each.Registered)
            EXPECT_EQ(Deck.Jobs().Batches().front().Flags, flags.isEmpty() ? QStringLiteral("V") : flags.toUpper());
        // A batch that did not run leaves no marker, which is expected to read as empty content.
        EXPECT_EQ(ReadAll(marker), each.Ran ? QByteArray("card 0\n") : QByteArray()) << label.toStdString();
    }
    EXPECT_EQ(Logged(), QStringList());
}

TEST_F(JobChecksTest, ABatchIsNeverRunWithoutSomeoneToAsk) {
    Deck.Run().Settings.EnableBatch = 1;
    const QString script = Folder.filePath(QStringLiteral("run.sh"));
    WriteFile(script, "touch \"$(dirname \"$0\")/ran.txt\"\n");
    // No window roles are set up in this test, so the question that permission 1 calls for has
    // nobody to answer it. That has to count as a refusal, not as consent.
    RunOneCheck(Checker, QStringLiteral("BATCH=") + script);
    EXPECT_TRUE(Deck.Jobs().Batches().empty());
    EXPECT_FALSE(QFile::exists(Folder.filePath(QStringLiteral("ran.txt"))));
}

TEST_F(JobChecksTest, DownloadFetchesEachMissingFileAtValidation) {
    TLocalHttpServer server({{"/a/first.txt", TLocalHttpServer::Response(200, "one")},
                             {"/b/second.txt", TLocalHttpServer::Response(200, "two")}});
    Deck.Document().WorkFolder = Folder.path() + u'/';
    const QString both = server.Url(QStringLiteral("/a/first.txt")) + u'|' + server.Url(QStringLiteral("/b/second.txt"));
    // Without a name, each file takes the last part of its address. With copy{§}.txt the counter
    // starts at 1 and follows the order of the addresses, so copy1.txt holds "one" and copy2.txt
    // holds "two". The third line shows a quoted address with a plain name.
    SetScript({QStringLiteral("DOWNLOAD=") + both, QStringLiteral("DOWNLOAD=") + both + QStringLiteral(",copy{§}.txt"),
               QStringLiteral("DOWNLOAD=\"") + server.Url(QStringLiteral("/a/first.txt")) + QStringLiteral("\",single.txt")});
    Engine.CheckDirectiveParameters(Run);
    EXPECT_EQ(Logged(), QStringList());
    EXPECT_EQ(ReadAll(Folder.filePath(QStringLiteral("first.txt"))), QByteArray("one"));
    EXPECT_EQ(ReadAll(Folder.filePath(QStringLiteral("second.txt"))), QByteArray("two"));
    EXPECT_EQ(ReadAll(Folder.filePath(QStringLiteral("copy1.txt"))), QByteArray("one"));
    EXPECT_EQ(ReadAll(Folder.filePath(QStringLiteral("copy2.txt"))), QByteArray("two"));
    EXPECT_EQ(ReadAll(Folder.filePath(QStringLiteral("single.txt"))), QByteArray("one"));
    // Two files from the first line, two from the second and one from the third: each target is
    // fetched once.
    EXPECT_EQ(server.Requests().size(), 5);
}

// A script from someone else must not write over files elsewhere: a name that climbs out of the
// script's folder, an absolute one, or one through a link that leads elsewhere is refused and
// nothing is fetched.
TEST_F(JobChecksTest, DownloadKeepsItsFilesInTheScriptsFolder) {
    TLocalHttpServer server({{"/x.txt", TLocalHttpServer::Response(200, "fetched")}});
    QTemporaryDir elsewhere;
    Deck.Document().WorkFolder = Folder.path() + u'/';
    ASSERT_TRUE(QFile::link(elsewhere.path(), Folder.filePath(QStringLiteral("away"))));
    // This link points to a file that does not exist yet. Writing through it would create that
    // file in the other folder, so the target must be judged even when it is missing.
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("linked.txt")), Folder.filePath(QStringLiteral("linked.txt"))));
    const QString outsideName = QDir(Folder.path()).relativeFilePath(elsewhere.filePath(QStringLiteral("up.txt")));
    // The second name starts inside the folder and climbs out later, so testing only the beginning
    // of a name would let it pass. The third has backslashes in place of slashes and must be
    // refused just the same.
    const QString names[] = {outsideName,
                             QStringLiteral("sub/../") + outsideName,
                             QString(outsideName).replace(u'/', u'\\'),
                             elsewhere.filePath(QStringLiteral("absolute.txt")),
                             QStringLiteral("away/through-link.txt"),
                             QStringLiteral("linked.txt")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // The log grows over all the names, so only the entries added by this one are compared.
        const qsizetype before = Logged().size();
        SetScript({QStringLiteral("DOWNLOAD=\"") + server.Url(QStringLiteral("/x.txt")) + QStringLiteral("\",") + name});
        Engine.CheckDirectiveParameters(Run);
        EXPECT_EQ(Logged().mid(before),
                  QStringList{QStringLiteral("1: DOWNLOAD file <%1> must lie in the script's folder").arg(name)});
    }
    // The refusal has to come before the transfer: the server must not have seen a single request.
    EXPECT_TRUE(server.Requests().isEmpty());
    EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::Files).isEmpty());
    // Inside the folder, through a folder of its own, the file is fetched.
    SetScript({QStringLiteral("DOWNLOAD=\"") + server.Url(QStringLiteral("/x.txt")) + QStringLiteral("\",sub/../in.txt")});
    // This name contains ".." but still ends in the script's folder. What counts is where the path
    // leads, not how it is spelled.
    Engine.CheckDirectiveParameters(Run);
    EXPECT_EQ(ReadAll(Folder.filePath(QStringLiteral("in.txt"))), QByteArray("fetched"));
}

TEST_F(JobChecksTest, WithStopErrorsTheFirstBadValueIsTheErrorOfTheRun) {
    Deck.Run().Settings.StopErrors = true;
    SetScript({QStringLiteral("STORESAVE=a.tvs"), QStringLiteral("SAVEPDF=a.pdf,q"), QStringLiteral("COMPARE=/no/x")});
    // The check ends at the second line, so the missing script of COMPARE on the third is not
    // reported. ErrorLine counts from zero and is 1, while the message numbers the same line as 2.
    Engine.CheckDirectiveParameters(Run);
    EXPECT_EQ(Logged(), QStringList{QStringLiteral("2: Invalid SAVEPDF flags <Q>, only A/J/S/N/L/D/M/C/O are accepted")});
    EXPECT_FALSE(Run.StillValid);
    EXPECT_EQ(Run.ErrorLine, 1);
}

}  // namespace
