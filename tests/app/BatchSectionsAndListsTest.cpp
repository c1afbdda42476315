// Batch mode's "/CYCLEBUILD" and "/LIST" without a display: the sections built one at a time,
// and the scripts of a list run one after another with the list's output beside each.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RunProgram;
using testing::TRunResult;

// Runs the batch program on scripts written for each test and judges it by its exit code, its
// printed output and the files it leaves. Each test first writes its scripts, lists or settings,
// then calls RunProgram with a home folder of its own, then looks at the results. The section
// tests count log lines to tell how often a section was built, or count the pages of the PDF
// files. The list tests look for output beside the scripts and for the messages about files that
// are not there.
class BatchSectionsAndListsTest : public ::testing::Test {
protected:
    // The parent folder is made first, because names such as "a/first.tvm" lie in subfolders of a
    // fresh temporary folder. The returned value serves the tests as the script's argument.
    QString Write(const QString& name, const QByteArray& content) {
        QDir().mkpath(QFileInfo(Folder.filePath(name)).absolutePath());
        return testing::WriteFile(Folder.filePath(name), content);
    }
    // Home takes the program's settings and Folder the scripts with their output, so neither shows
    // up in the other. GoogleTest makes a new fixture for each test, so no test finds files of
    // another.
    QTemporaryDir Home, Folder;
};

// The three SECTION lines differ on purpose: lower case with blanks around the words, OFF with a
// loop count of 2, and ON with the flag N. Each logs a text of its own, which the test counts to
// see in which builds it was on.
constexpr const char* SectionScript = "CARDS=1\r\nCARDSIZE=1,1\r\nDPI=30\r\n"
                                      "section = front , on\r\nLOG=1,,\"front side\"\r\nENDSECTION\r\n"
                                      "SECTION=back,OFF,,2\r\nLOG=1,,\"back side\"\r\nENDSECTION\r\n"
                                      "SECTION=notes,ON,N\r\nLOG=1,,\"notes\"\r\nENDSECTION\r\n";

TEST_F(BatchSectionsAndListsTest, CycleBuildBuildsEachSectionAloneAndLeavesTheScriptAsItWas) {
    const QString script = Write(QStringLiteral("deck.tvm"), SectionScript);
    const TRunResult result = RunProgram({script, QStringLiteral("/CYCLEBUILD"), QStringLiteral("/NOINISAVE")}, Home.path());
    EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    // front once, back twice (its loop count), notes (flag N) on in every build.
    EXPECT_EQ(result.Errors.count(QStringLiteral("front side")), 1) << result.Errors.toStdString();
    // The section is OFF in the script, so these lines show that the cycle turns it on for its own
    // builds.
    EXPECT_EQ(result.Errors.count(QStringLiteral("back side")), 2);
    EXPECT_EQ(result.Errors.count(QStringLiteral("notes")), 3);
    // One build for front and two for back make three; notes gets no build of its own, or there
    // would be a fourth.
    EXPECT_EQ(result.Errors.count(QStringLiteral("Deck built (")), 3);
    // indexOf gives the first place of a text, or -1 without one; the counts above make sure that
    // both are there.
    EXPECT_LT(result.Errors.indexOf(QStringLiteral("front side")), result.Errors.indexOf(QStringLiteral("back side")));
    // The comparison is byte for byte, so a changed ON or OFF would show, and so would CRLF line
    // ends turned into LF.
    EXPECT_EQ(testing::ReadAll(script), QByteArray(SectionScript));

    // Without SECTION lines "/CYCLEBUILD" is a plain build.
    const QString plain = Write(QStringLiteral("plain.tvm"), "CARDS=1\nLOG=1,,\"plain card\"\n");
    const TRunResult single = RunProgram({plain, QStringLiteral("/CYCLEBUILD"), QStringLiteral("/NOINISAVE")}, Home.path());
    EXPECT_EQ(single.ExitCode, 0) << single.Errors.toStdString();
    EXPECT_EQ(single.Errors.count(QStringLiteral("plain card")), 1);
}

TEST_F(BatchSectionsAndListsTest, CycleBuildMergesTheSavedPdfFilesWhenAsked) {
    // The settings must be in place before the run, as the merge is asked for here and not on the
    // command line.
    testing::WriteFile(Home.filePath(QStringLiteral("Tavomir/Tavomir.ini")), "[form_section]\nsection_pdfmerge=1\n");
    const QString script = Write(QStringLiteral("deck.tvm"),
                                 "CARDS=2\nCARDSIZE=2,2\nDPI=30\n"
                                 "SECTION=one,ON\nSAVEPDF=one.pdf\nENDSECTION\n"
                                 "SECTION=two,OFF\nSAVEPDF=two.pdf\nENDSECTION\n");
    const TRunResult result = RunProgram({script, QStringLiteral("/CYCLEBUILD"), QStringLiteral("/NOINISAVE")}, Home.path());
    EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    ASSERT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("one.pdf")))) << result.Errors.toStdString();
    ASSERT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("two.pdf"))));
    // The merged file takes the script's name, deck.tvm giving deck.pdf, and lies beside the PDF
    // files of the sections.
    const QString merged = Folder.filePath(QStringLiteral("deck.pdf"));
    ASSERT_TRUE(QFile::exists(merged)) << result.Errors.toStdString();
    QProcess check;
    // qpdf has to be installed: if it does not start, waitForFinished returns false and the test
    // stops there. It ends with 0 when it finds neither errors nor warnings.
    check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), merged});
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    QProcess pages;
    pages.start(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), merged});
    ASSERT_TRUE(pages.waitForFinished(60000));
    QProcess onePages;
    onePages.start(QStringLiteral("qpdf"), {QStringLiteral("--show-npages"), Folder.filePath(QStringLiteral("one.pdf"))});
    ASSERT_TRUE(onePages.waitForFinished(60000));
    // Both sections build the same two cards, so the merged file has twice the pages of one.pdf,
    // however many cards go on a page.
    EXPECT_EQ(pages.readAllStandardOutput().trimmed().toInt(), 2 * onePages.readAllStandardOutput().trimmed().toInt());
}

TEST_F(BatchSectionsAndListsTest, AListWritesAPdfBesideEachListedScriptAndSkipsAMissingOne) {
    Write(QStringLiteral("a/first.tvm"), "CARDS=2\nCARDSIZE=2,2\nDPI=30\nRECTANGLE=1-2,0,0,1,1,#FF0000\n");
    Write(QStringLiteral("b/second.tvm"), "CARDS=1\nCARDSIZE=2,2\nDPI=30\n");
    // The paths count from the list's own folder: "../a/first.tvm" in lists/ is a/first.tvm in
    // Folder. The missing script stands between two good ones, so that second.pdf proves the run
    // went on after it.
    const QString list = Write(QStringLiteral("lists/run.txt"), "../a/first.tvm\n../missing.tvm\n../b/second.tvm\n");
    const TRunResult result = RunProgram({QStringLiteral("/LIST"), QStringLiteral("/CREATEPDF"), list,
                                          QStringLiteral("/OUTPUT=") + Folder.filePath(QStringLiteral("elsewhere/")),
                                          QStringLiteral("/NOINISAVE")},
                                         Home.path());
    EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("a/first.pdf")))) << result.Errors.toStdString();
    EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("b/second.pdf"))));
    // "/OUTPUT=" has no effect on a list's PDF files: its folder is not even made.
    EXPECT_FALSE(QDir(Folder.filePath(QStringLiteral("elsewhere"))).exists());
    // The message names the path with the ".." resolved, not as lists/../missing.tvm.
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("I can't find the deck file <%1>")
                                           .arg(Folder.filePath(QStringLiteral("missing.tvm")))));
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("List completed (")));
    EXPECT_EQ(result.ExitCode, 2);  // the missing script is a failure of the run

    const QString complete = Write(QStringLiteral("lists/complete.txt"), "../b/second.tvm\n");
    // Here the list comes before "/LIST", in the first run after it: the order of the arguments
    // does not matter.
    const TRunResult png = RunProgram({complete, QStringLiteral("/CREATEPNG"), QStringLiteral("/LIST"),
                                       QStringLiteral("/NOINISAVE")},
                                      Home.path());
    EXPECT_EQ(png.ExitCode, 0) << png.Errors.toStdString();
    EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("b/second_1.png")))) << png.Errors.toStdString();
}

TEST_F(BatchSectionsAndListsTest, AListThatIsNoFileIsRefused) {
    const TRunResult result = RunProgram({QStringLiteral("/LIST"), Folder.filePath(QStringLiteral("none.txt")),
                                          QStringLiteral("/NOINISAVE")},
                                         Home.path());
    EXPECT_EQ(result.ExitCode, 2);
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("I can't find the deck file"))) << result.Errors.toStdString();
}

}  // namespace
}  // namespace tavomir
