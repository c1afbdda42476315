// The program run from its command line without a display: exit status and what it prints.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/stat.h>

#include "app/BatchProgram.h"
#include "platform/FileReads.h"
#include "platform/FileResult.h"
#include "platform/TIniFile.h"
#include "support/ClosedPort.h"
#include "support/FileSizeLimit.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RenderedPages;
using testing::RunProgram;
using testing::TRunResult;

QString DataFile(const char* name) {
    return qEnvironmentVariable("TAVOMIR_TEST_DATA") + QStringLiteral("/batch/") + QLatin1String(name);
}

class BatchRunTest : public ::testing::Test {
protected:
    QTemporaryDir Home;
};

// Every bundled example is tried as a new user opens it: each must be valid without a single
// warning (a warning turns its line off, so part of the example would silently not be drawn).
TEST_F(BatchRunTest, ValidScriptsAndEveryBundledExampleAreBuiltWithoutAWarning) {
    QStringList scripts{DataFile("empty.tvm"), DataFile("comments.tvm")};
    const QDir examples(QStringLiteral(TAVOMIR_EXAMPLES));
    const QStringList exampleNames = examples.entryList({QStringLiteral("*.tvm")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(exampleNames.isEmpty()) << examples.path().toStdString();
    for (const QString& name : exampleNames) scripts.append(examples.filePath(name));
    // A script's problems are logged with their line number first: "18: Invalid expression <>".
    const QRegularExpression lineProblem(QStringLiteral("^\\d+: .*$"), QRegularExpression::MultilineOption);
    for (const QString& script : scripts) {
        SCOPED_TRACE(script.toStdString());
        ASSERT_TRUE(script.startsWith(u'/'));  // an absolute path is no switch
        const TRunResult result = RunProgram({script, QStringLiteral("/exec"), QStringLiteral("/NOINISAVE")}, Home.path());
        EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(QStringLiteral("Loading <%1>...").arg(script)));
        EXPECT_TRUE(result.Errors.contains(QStringLiteral("\nDeck valid\n"))) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(QStringLiteral("\nDeck built ("))) << result.Errors.toStdString();
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("Incorrect"))) << result.Errors.toStdString();
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("Line not built"))) << result.Errors.toStdString();
        EXPECT_FALSE(result.Errors.contains(lineProblem)) << lineProblem.match(result.Errors).captured().toStdString();
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("Warning"), Qt::CaseInsensitive)) << result.Errors.toStdString();
    }
}

TEST_F(BatchRunTest, ScriptsThatCannotBeReadFailWithTheirName) {
    QTemporaryDir folder;
    const QString zipped = testing::WriteFile(folder.filePath(QStringLiteral("deck.zip")), "PK");
    const QString missing = folder.filePath(QStringLiteral("missing.tvm"));
    const QString fifo = folder.filePath(QStringLiteral("fifo.tvm"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = folder.filePath(QStringLiteral("huge.tvm"));
    QFile sparse(huge);
    ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(MaxTextFileSize + 1));
    sparse.close();
    // A script that reports a size of 0 and reads on for gigabytes.
    const QString endless = folder.filePath(QStringLiteral("endless.tvm"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/pagemap"), endless));
    const struct {
        QStringList arguments;
        QString message;
    } cases[] = {
        {{missing, QStringLiteral("/EXEC")}, QStringLiteral("I can't find the deck file <%1>").arg(missing)},
        {{folder.path(), QStringLiteral("/EXEC")}, QStringLiteral("I can't find the deck file <%1>").arg(folder.path())},
        {{QStringLiteral("/EXEC")}, QStringLiteral("No script file given")},
        {{zipped, QStringLiteral("/EXEC")}, QStringLiteral("I can't load the deck file <%1>").arg(zipped)},
        {{fifo, QStringLiteral("/EXEC")}, QStringLiteral("I can't find the deck file <%1>").arg(fifo)},
        {{huge, QStringLiteral("/EXEC")},
         QStringLiteral("I can't load the deck file <%1>: larger than %2 bytes").arg(huge).arg(MaxTextFileSize)},
        {{endless, QStringLiteral("/EXEC")},
         QStringLiteral("I can't load the deck file <%1>: larger than %2 bytes").arg(endless).arg(MaxTextFileSize)},
    };
    for (const auto& testCase : cases) {
        const TRunResult result = RunProgram(testCase.arguments + QStringList{QStringLiteral("/NOINISAVE")}, Home.path());
        EXPECT_EQ(result.ExitCode, 2) << testCase.message.toStdString();
        EXPECT_TRUE(result.Errors.contains(testCase.message)) << result.Errors.toStdString();
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("Deck valid")));
    }
}

TEST_F(BatchRunTest, WhatCannotBeDoneWithoutABuildIsAFailure) {
    const TRunResult noAction = RunProgram({DataFile("empty.tvm"), QStringLiteral("/NOINISAVE")}, Home.path());
    EXPECT_EQ(noAction.ExitCode, 2);
    EXPECT_TRUE(noAction.Errors.contains(QStringLiteral("No action given")));

    // No print service answers where the environment points, on a socket or at a host's port:
    // there is no printer to print on, and the message names the service as the user set it.
    const int port = testing::ClosedPort();
    ASSERT_GT(port, 0);
    const QString socket = Home.filePath(QStringLiteral("nobody-listens.sock"));
    const QString hostAndPort = QStringLiteral("127.0.0.1:%1").arg(port);
    for (const QString& server : {socket, hostAndPort}) {
        QProcessEnvironment noPrinter = QProcessEnvironment::systemEnvironment();
        noPrinter.insert(QStringLiteral("CUPS_SERVER"), server);
        const TRunResult output = RunProgram({DataFile("empty.tvm"), QStringLiteral("/EXEC"), QStringLiteral("/PRINT"),
                                              QStringLiteral("/NOINISAVE")},
                                             Home.path(), noPrinter);
        EXPECT_EQ(output.ExitCode, 2) << server.toStdString();
        EXPECT_TRUE(output.Errors.contains(QStringLiteral("Deck valid")));  // validated first
        EXPECT_TRUE(output.Errors.contains(QStringLiteral("Deck not printed: Unable to print: there is no default printer "
                                                         "(the print service <%1> does not answer)")
                                               .arg(server)))
            << output.Errors.toStdString();
        EXPECT_EQ(output.Errors.count(QStringLiteral("Unable to print")), 1) << output.Errors.toStdString();
    }
}

// Twelve small cards in a folder of the test's own.
class BatchOutputTest : public BatchRunTest {
protected:
    QString WriteScript(const char* text) {
        return testing::WriteFile(Folder.filePath(QStringLiteral("deck.tvm")), text);
    }
    QStringList FilesIn(const QString& folder) const {
        return QDir(Folder.filePath(folder)).entryList(QDir::Files, QDir::Name);
    }
    QTemporaryDir Folder;
};

TEST_F(BatchOutputTest, OutputsAreWrittenInTheirOrderForTheRange) {
    const QString script = WriteScript("CARDS=12\nCARDSIZE=1,1\nDPI=30\nRECTANGLE=1-12,0,0,50%,50%,#FF0000\n");
    const QString out = Folder.filePath(QStringLiteral("out")) + u'/';
    const TRunResult result = RunProgram({script, QStringLiteral("/RANGE=3-5"), QStringLiteral("/CREATEJPG"),
                                          QStringLiteral("/createpng"), QStringLiteral("/CREATEPNG"),
                                          QStringLiteral("/CREATEGIFA"), QStringLiteral("/OUTPUT=") + out,
                                          QStringLiteral("/NOINISAVE")},
                                         Home.path());
    EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_EQ(FilesIn(QStringLiteral("out")), (QStringList{"deck_03.jpg", "deck_03.png", "deck_04.jpg", "deck_04.png",
                                                           "deck_05.jpg", "deck_05.png"}));
    EXPECT_EQ(result.Errors.count(QStringLiteral("Saving images...")), 3);  // PNG twice, in two passes
    // The animation goes beside the script whatever "/OUTPUT=" says.
    EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("deck.gif"))));
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("QStandardPaths"))) << result.Errors.toStdString();
}

// "/OUTPUT=" with a file name names the PDF; without one the script does. Both pass qpdf's check.
TEST_F(BatchOutputTest, PdfFilesAreNamedByTheOutputOrTheScript) {
    const QString script = WriteScript("CARDS=4\nCARDSIZE=6,9\nDPI=60\nRECTANGLE=1-4,1,1,2,2,#0000FF\n");
    const struct {
        QString Switch;
        QString Output;
        QString Expected;
    } cases[] = {
        {QStringLiteral("/CREATEPDF"), QStringLiteral("/OUTPUT=") + Folder.filePath(QStringLiteral("pdf/named.pdf")),
         Folder.filePath(QStringLiteral("pdf/named.pdf"))},
        {QStringLiteral("/CREATEPDFA"), QStringLiteral("/OUTPUT=") + Folder.filePath(QStringLiteral("pdfa/")),
         Folder.filePath(QStringLiteral("pdfa/deck.pdf"))},
    };
    for (const auto& test : cases) {
        const TRunResult result = RunProgram({script, test.Switch, test.Output, QStringLiteral("/NOINISAVE")}, Home.path());
        EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        ASSERT_TRUE(QFile::exists(test.Expected)) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(QStringLiteral("...<%1> saved.").arg(test.Expected)));
        QProcess check;
        check.start(QStringLiteral("qpdf"), {QStringLiteral("--check"), test.Expected});
        ASSERT_TRUE(check.waitForFinished(60000));
        EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    }
}

// SAVEPDF in the script and "/CREATEPDF" on the command line (with lossless pictures, as the
// settings may ask) write the same pages, whether the PNG files come before the PDF or after it.
TEST_F(BatchOutputTest, SavePdfAndCreatePdfWriteTheSamePages) {
    testing::WriteFile(Home.filePath(QStringLiteral("Tavomir/Tavomir.ini")), "[main]\npdf_jpeg=0\n");
    const QString script = WriteScript("CARDS=12\nCARDSIZE=6.3,8.8\nDPI=60\nPNGCOMP=1-12,6\nSAVEPDF=saved.pdf\n"
                                       "RECTANGLE=1-12,0,0,6.3,8.8,#000000,#FF0000|#00FF00|#0000FF\n"
                                       "ELLIPSE=1-12,1,1,4,4,#000000,#FFFF00|#00FFFF\n"
                                       "FONT=Arial,16,B,#000000\nTEXT=1-12,Card,0.3,6,5.7,1,CENTER,CENTER\n");
    const QString out = Folder.filePath(QStringLiteral("out")) + u'/';
    for (const QStringList& switches : {QStringList{QStringLiteral("/CREATEPNG"), QStringLiteral("/CREATEPDF")},
                                        QStringList{QStringLiteral("/CREATEPDF"), QStringLiteral("/CREATEPNG")}}) {
        SCOPED_TRACE(switches.join(u' ').toStdString());
        const TRunResult result =
            RunProgram(QStringList{script} + switches + QStringList{QStringLiteral("/OUTPUT=") + out, QStringLiteral("/NOINISAVE")},
                       Home.path());
        EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        const QList<QImage> saved = RenderedPages(Folder.filePath(QStringLiteral("saved.pdf")), Folder.filePath(QStringLiteral("saved")));
        const QList<QImage> created = RenderedPages(out + QStringLiteral("deck.pdf"), Folder.filePath(QStringLiteral("created")));
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_TRUE(saved == created);
        EXPECT_EQ(FilesIn(QStringLiteral("out")).size(), 13);
    }
}

// The README's example: a PDF and one picture per linked row.
TEST_F(BatchOutputTest, TheExampleDeckBecomesAPdfAndAPicturePerCard) {
    const QString out = Folder.filePath(QStringLiteral("example")) + u'/';
    const TRunResult result = RunProgram({QStringLiteral(TAVOMIR_EXAMPLES "/creatures.tvm"), QStringLiteral("/CREATEPDF"),
                                          QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + out,
                                          QStringLiteral("/NOINISAVE")},
                                         Home.path());
    EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_EQ(FilesIn(QStringLiteral("example")),
              (QStringList{"creatures.pdf", "creatures_1.png", "creatures_2.png", "creatures_3.png", "creatures_4.png",
                           "creatures_5.png", "creatures_6.png"}));
}

TEST_F(BatchOutputTest, FailuresEndTheRunWithTheirReason) {
    const QString valid = WriteScript("CARDS=2\nCARDSIZE=1,1\nDPI=30\n");
    testing::WriteFile(Folder.filePath(QStringLiteral("blocked")), "a file, not a folder");
    const TRunResult unwritable =
        RunProgram({valid, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + Folder.filePath(QStringLiteral("blocked/out/")),
                    QStringLiteral("/NOINISAVE")},
                   Home.path());
    EXPECT_EQ(unwritable.ExitCode, 2);
    EXPECT_TRUE(unwritable.Errors.contains(QStringLiteral("Image not saved: Unable to write to"))) << unwritable.Errors.toStdString();

    // The script's own outputs, written at the end of the build, fail the run the same way.
    for (const char* output : {"SAVEPDF=blocked/deck.pdf\n", "SAVEGIFA=blocked/deck.gif\n"}) {
        const QString script = WriteScript(qPrintable(QStringLiteral("CARDS=2\nCARDSIZE=1,1\nDPI=30\n") + QLatin1String(output)));
        const TRunResult result = RunProgram({script, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")}, Home.path());
        EXPECT_EQ(result.ExitCode, 2) << output;
        EXPECT_TRUE(result.Errors.contains(QStringLiteral("not saved: "))) << result.Errors.toStdString();
    }

    const QString invalid = WriteScript("CARDS=2\nRECTANGLE=1-2,0,0,1,1,#GGHHII\nENDIF\n");
    const TRunResult notValid = RunProgram({invalid, QStringLiteral("/CREATEPNG"), QStringLiteral("/NOINISAVE")}, Home.path());
    EXPECT_EQ(notValid.ExitCode, 1);
    EXPECT_TRUE(notValid.Errors.contains(QStringLiteral("Error: ENDIF is lacking its opening IF")))
        << notValid.Errors.toStdString();
    EXPECT_TRUE(FilesIn({}).filter(QStringLiteral(".png")).isEmpty());
}

// Cards STORE keeps out of the card store have no image to write: they are named once and left out,
// the cards after them are written (files and the animation's frames), the same files on one worker
// and on four, and the run succeeds.
TEST_F(BatchOutputTest, CardsKeptOutOfTheStoreAreLeftOutAndTheCardsAfterThemWritten) {
    const QString script = WriteScript("CARDS=5\nCARDSIZE=1,1\nDPI=30\nSTORE=1-5,ON\nSTORE=2-3,OFF\n"
                                       "RECTANGLE=1-5,0,0,100%,100%,#000000,#0A0A0A|#141414|#1E1E1E|#282828|#323232\n");
    for (const char* workers : {"1", "4"}) {
        SCOPED_TRACE(workers);
        const QString out = Folder.filePath(QLatin1String(workers));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TAVOMIR_CARD_WORKERS"), QLatin1String(workers));
        const TRunResult result =
            RunProgram({script, QStringLiteral("/CREATEPNG"), QStringLiteral("/CREATEGIFA"),
                        QStringLiteral("/OUTPUT=") + out + u'/', QStringLiteral("/NOINISAVE")},
                       Home.path(), environment);
        EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        EXPECT_EQ(FilesIn(QLatin1String(workers)), (QStringList{"deck_1.png", "deck_4.png", "deck_5.png"}));
        EXPECT_EQ(QImageReader(Folder.filePath(QStringLiteral("deck.gif"))).imageCount(), 3);
        EXPECT_EQ(result.Errors.count(QStringLiteral("not saved: cards 2-3")), 1) << result.Errors.toStdString();
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("Image not saved"))) << result.Errors.toStdString();
    }
    for (const QString& name : FilesIn(QStringLiteral("1")))
        EXPECT_EQ(testing::ReadAll(Folder.filePath(QStringLiteral("4/") + name)),
                  testing::ReadAll(Folder.filePath(QStringLiteral("1/") + name)))
            << name.toStdString();
    EXPECT_EQ(QImage(Folder.filePath(QStringLiteral("1/deck_4.png"))).pixel(10, 10), qRgb(0x28, 0x28, 0x28));
}

// The card colours of the decks below, as pdftoppm draws the PDF's page: which of them the page
// shows, within what the PDF's JPEG compression moves a colour.
QStringList CardColorsShown(const QString& pdf, const QString& prefix) {
    const auto near = [](QRgb first, QRgb second) {
        return std::abs(qRed(first) - qRed(second)) + std::abs(qGreen(first) - qGreen(second)) +
                   std::abs(qBlue(first) - qBlue(second)) <=
               60;
    };
    const QList<QImage> pages = RenderedPages(pdf, prefix, 20);
    const struct {
        QRgb Color;
        const char* Name;
    } colors[] = {{qRgb(255, 0, 0), "red"}, {qRgb(0, 255, 0), "green"}, {qRgb(0, 0, 255), "blue"}, {qRgb(255, 255, 0), "yellow"}};
    QStringList shown;
    for (const auto& color : colors) {
        const bool found = std::any_of(pages.begin(), pages.end(), [&](const QImage& page) {
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x)
                    if (near(page.pixel(x, y), color.Color)) return true;
            return false;
        });
        if (found) shown.append(QLatin1String(color.Name));
    }
    return shown;
}

// A card of the deck is drawn, left out by choice (STORE, RENDER's range) or failed. Every output
// writes what it has: the image files skip both, the PDF shows both as an empty place, the
// animation has no frame for either. Only failed cards are named, once for each output, and only
// they fail the run; a deck none of whose cards has an image writes no PDF and no animation.
TEST_F(BatchOutputTest, OutputsWriteWhatTheyHaveAndOnlyFailedCardsFailTheRun) {
    const QByteArray colors = "RECTANGLE=1-5,0,0,6,9,#FF0000|#00FF00|#0000FF|#FFFF00|#FF0000\n";
    const struct {
        const char* Name;
        QByteArray Deck;
        QStringList Images;
        QStringList Shown;  // the card colours on the PDF's pages
        int Frames;         // of the animation; -1 for none
        QString Failed;     // the cards named as failed
    } decks[] = {
        {"render", "CARDS=4\nRENDER=2,3\n" + colors, {"render_2.png", "render_3.png"}, {"green", "blue"}, 2, {}},
        {"copy", "CARDS=4\n" + colors + "STORE=2,OFF\nSTORE=3,ON\nCOPYCARD=4,2\n", {"copy_1.png", "copy_3.png"},
         {"red", "blue"}, 2, QStringLiteral("4")},
        {"kept", "CARDS=5\n" + colors + "STORE=3,OFF\nCOPYCARD=4,1\nCOPYCARD=5,3\n",
         {"kept_1.png", "kept_2.png", "kept_4.png"}, {"red", "green"}, 3, {}},
        {"itself", "CARDS=2\n" + colors + "COPYCARD=1,1\n", {"itself_1.png", "itself_2.png"}, {"red", "green"}, 2, {}},
        {"cycle", "CARDS=3\n" + colors + "COPYCARD=1,2\nCOPYCARD=2,1\n", {"cycle_3.png"}, {"blue"}, 1,
         QStringLiteral("1-2")},
        {"nopixels", "CARDS=1\nCARDSIZE=-5,-5\nRECTANGLE=1,0,0,1,1,#FF0000\n", {}, {}, -1, QStringLiteral("1")},
    };
    for (const auto& deck : decks) {
        SCOPED_TRACE(deck.Name);
        const QString folder = Folder.filePath(QLatin1String(deck.Name)) + u'/';
        const QString name = QLatin1String(deck.Name);
        const QByteArray page = deck.Deck.contains("CARDSIZE") ? "DPI=20\n" : "CARDSIZE=6,9\nDPI=20\n";
        const QString script = testing::WriteFile(folder + name + QStringLiteral(".tvm"), page + deck.Deck);
        const TRunResult result = RunProgram({script, QStringLiteral("/CREATEPNG"), QStringLiteral("/CREATEPDF"),
                                              QStringLiteral("/CREATEGIFA"), QStringLiteral("/OUTPUT=") + folder + "out/",
                                              QStringLiteral("/NOINISAVE")},
                                             Home.path());
        const std::string errors = result.Errors.toStdString();
        EXPECT_EQ(result.ExitCode, deck.Failed.isEmpty() ? 0 : 2) << errors;
        const QString pdf = folder + "out/" + name + QStringLiteral(".pdf");
        const QString gif = folder + name + QStringLiteral(".gif");
        QStringList written = deck.Images;
        if (deck.Frames > 0) written.prepend(name + QStringLiteral(".pdf"));
        EXPECT_EQ(QDir(folder + "out/").entryList(QDir::Files, QDir::Name), written) << errors;
        EXPECT_EQ(QImageReader(gif).imageCount(), deck.Frames) << errors;
        if (deck.Frames > 0) EXPECT_EQ(CardColorsShown(pdf, folder + QStringLiteral("page")), deck.Shown);
        const QString reason = QStringLiteral("no image in the card store for cards ") + deck.Failed;
        if (deck.Failed.isEmpty()) {
            EXPECT_FALSE(result.Errors.contains(QStringLiteral("no image in the card store for"))) << errors;
            continue;
        }
        EXPECT_EQ(result.Errors.count(QStringLiteral("Image not saved: ") + reason), 1) << errors;
        const QStringList wholeOutputs{pdf, gif};
        for (const QString& output : wholeOutputs) {
            const QString told = deck.Frames > 0
                                     ? QStringLiteral("...<%1> without cards %2: no image in the card store").arg(output, deck.Failed)
                                     : QStringLiteral("...<%1> not saved: %2").arg(output, UnableToWrite(output, reason));
            EXPECT_EQ(result.Errors.count(told), 1) << told.toStdString() << '\n' << errors;
        }
        // The image files, the PDF and the animation: each says it once.
        EXPECT_EQ(result.Errors.count(QStringLiteral("no image in the card store")), 3) << errors;
    }
}

// The script's own outputs of every card (SAVEPDF, SAVEGIFA, SAVEPAGES) follow the same rule: RENDER's
// range writes them all and the run succeeds; a failed card has them written without it and fails
// the run, each named once.
TEST_F(BatchOutputTest, TheScriptsOwnOutputsOfEveryCardFollowTheSameRule) {
    const QByteArray outputs = "SAVEPDF=own.pdf\nSAVEGIFA=own.gif\nSAVEPAGES=pages.png\n";
    const QByteArray colors = "CARDSIZE=6,9\nDPI=20\nRECTANGLE=1-4,0,0,6,9,#FF0000|#00FF00|#0000FF|#FFFF00\n";
    const struct {
        const char* Name;
        QByteArray Deck;
        int ExitCode;
    } decks[] = {
        {"render", "CARDS=4\nRENDER=2,3\n" + colors, 0},
        {"copy", "CARDS=4\n" + colors + "STORE=2,OFF\nSTORE=3,ON\nCOPYCARD=4,2\n", 2},
    };
    for (const auto& deck : decks) {
        SCOPED_TRACE(deck.Name);
        const QString folder = Folder.filePath(QLatin1String(deck.Name)) + u'/';
        const QString script = testing::WriteFile(folder + QStringLiteral("deck.tvm"), deck.Deck + outputs);
        const TRunResult result = RunProgram({script, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")}, Home.path());
        const std::string errors = result.Errors.toStdString();
        EXPECT_EQ(result.ExitCode, deck.ExitCode) << errors;
        EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
                  (QStringList{"deck.tvm", "own.gif", "own.pdf", "pages_1.png"}))
            << errors;
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("not saved"))) << errors;
        EXPECT_EQ(result.Errors.count(QStringLiteral("without cards 4: no image in the card store")),
                  deck.ExitCode == 0 ? 0 : 3)
            << errors;
    }
}

// Each output of every card alone, as a user asks for the one file they want: a failed card has it
// written without that card, named once, and fails the run, whether or not another output of the
// run fails it too.
TEST_F(BatchOutputTest, EachOutputOfEveryCardAloneFailsTheRunOnAFailedCard) {
    const QByteArray deck = "CARDS=4\nCARDSIZE=6,9\nDPI=20\nRECTANGLE=1-4,0,0,6,9,#FF0000|#00FF00|#0000FF|#FFFF00\n"
                            "STORE=2,OFF\nSTORE=3,ON\nCOPYCARD=4,2\n";
    const struct {
        const char* Name;
        QByteArray ScriptOutput;  // a line of the script, run with "/EXEC"
        QString Switch;           // or a switch of the command line
        QStringList Written;      // beside the script, or in "out/"
    } outputs[] = {
        {"SAVEPDF", "SAVEPDF=own.pdf\n", QStringLiteral("/EXEC"), {"own.pdf"}},
        {"SAVEGIFA", "SAVEGIFA=own.gif\n", QStringLiteral("/EXEC"), {"own.gif"}},
        {"SAVEPAGES", "SAVEPAGES=pages.png\n", QStringLiteral("/EXEC"), {"pages_1.png"}},
        {"/CREATEPDF", {}, QStringLiteral("/CREATEPDF"), {"out/deck.pdf"}},
        {"/CREATEPDFA", {}, QStringLiteral("/CREATEPDFA"), {"out/deck.pdf"}},
        {"/CREATEGIFA", {}, QStringLiteral("/CREATEGIFA"), {"deck.gif"}},
        {"/CREATEPNG", {}, QStringLiteral("/CREATEPNG"), {"out/deck_1.png", "out/deck_3.png"}},
    };
    for (const auto& output : outputs) {
        SCOPED_TRACE(output.Name);
        const QString folder = Folder.filePath(QString::fromLatin1(output.Name).remove(u'/')) + u'/';
        const QString script = testing::WriteFile(folder + QStringLiteral("deck.tvm"), deck + output.ScriptOutput);
        const TRunResult result = RunProgram(
            {script, output.Switch, QStringLiteral("/OUTPUT=") + folder + QStringLiteral("out/"), QStringLiteral("/NOINISAVE")},
            Home.path());
        const std::string errors = result.Errors.toStdString();
        EXPECT_EQ(result.ExitCode, 2) << errors;
        for (const QString& written : output.Written) EXPECT_TRUE(QFileInfo(folder + written).isFile()) << written.toStdString();
        EXPECT_EQ(result.Errors.count(QStringLiteral("no image in the card store for cards 4")) +
                      result.Errors.count(QStringLiteral("without cards 4: no image in the card store")),
                  1)
            << errors;
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("not saved: Unable"))) << errors;
    }
}

// The switches apply after validation, so the run checks the bitmaps they make itself: a card of
// gigabytes ends the run with its size before any memory is taken for it.
TEST_F(BatchOutputTest, SwitchesThatMakeTheCardTooLargeFailTheRun) {
    const QString script = WriteScript("CARDS=2\nCARDSIZE=6,9\nDPI=300\n");
    const struct {
        const char* Switch;
        const char* Message;
    } cases[] = {
        {"/OVERSAMPLE=50", "Card size 35450 x 53150 pixels is over the limit of 50 megapixels"},
        {"/DPI=100000", "Card size 236220 x 354331 pixels is over the limit of 50 megapixels"},
    };
    for (const auto& test : cases) {
        const TRunResult result = RunProgram(
            {script, QStringLiteral("/CREATEPNG"), QString::fromLatin1(test.Switch), QStringLiteral("/NOINISAVE")},
            Home.path());
        EXPECT_EQ(result.ExitCode, 2) << test.Switch;
        EXPECT_TRUE(result.Errors.contains(QLatin1String(test.Message))) << result.Errors.toStdString();
        EXPECT_TRUE(FilesIn({}).filter(QStringLiteral(".png")).isEmpty());
    }
}

// On a full disk a document that does not fit is no output: the old one stays, the run says why
// and exits with 2.
TEST_F(BatchOutputTest, AFullDiskKeepsTheOldPdfAndFailsTheRun) {
    const QString script = WriteScript("CARDS=4\nCARDSIZE=6,9\nDPI=100\nELLIPSE=1-4,1,1,4,4,#000000,#FF0000|#00FF00\n");
    const QString pdf = testing::WriteFile(Folder.filePath(QStringLiteral("deck.pdf")), "old");
    for (const QString& action : {QStringLiteral("/CREATEPDF"), QStringLiteral("/CREATEPDFA")}) {
        SCOPED_TRACE(action.toStdString());
        TRunResult result;
        {
            testing::TFileSizeLimit limit(2'000);
            ASSERT_TRUE(limit.IsSet());
            result = RunProgram({script, action, QStringLiteral("/NOINISAVE")}, Home.path());
        }
        EXPECT_EQ(result.ExitCode, 2) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(QStringLiteral("...<%1> not saved: Unable to write to %1: File too large").arg(pdf)))
            << result.Errors.toStdString();
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("saved.\n")));
        EXPECT_EQ(testing::ReadAll(pdf), "old");
    }
}

// A card the embedded card table refuses (a full disk) stops the build: the run names the card and
// the table's reason, writes no output and exits with 2.
TEST_F(BatchOutputTest, ACardTheStoreRefusesFailsTheRun) {
    testing::WriteFile(Home.filePath(QStringLiteral("Tavomir/Tavomir.ini")), "[main]\ndbtype=0\n");
    QImage noise(80, 80, QImage::Format_RGB32);
    QRandomGenerator bits(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, bits.generate() | 0xFF000000u);
    ASSERT_TRUE(noise.save(Folder.filePath(QStringLiteral("noise.png"))));
    const QString script = WriteScript("CARDS=12\nCARDSIZE=2,2\nDPI=100\nIMAGE=1-12,noise.png,0,0,2,2\n");
    TRunResult result;
    {
        testing::TFileSizeLimit limit(120'000);
        ASSERT_TRUE(limit.IsSet());
        result = RunProgram({script, QStringLiteral("/CREATEPNG"), QStringLiteral("/NOINISAVE")}, Home.path());
    }
    EXPECT_EQ(result.ExitCode, 2) << result.Errors.toStdString();
    EXPECT_TRUE(result.Errors.contains(QRegularExpression(QStringLiteral("Card \\d+ not stored: \\S"))))
        << result.Errors.toStdString();
    EXPECT_TRUE(FilesIn({}).filter(QStringLiteral("deck_")).isEmpty()) << FilesIn({}).join(u' ').toStdString();
}

// No output of a run replaces a file the run reads: the script itself, or a linked file named
// like a card's picture. The file stays, the message names both and the run exits with 2.
TEST_F(BatchOutputTest, AnOutputIsNeverWrittenOverAFileTheRunReads) {
    const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("deck.pdf")), "CARDS=2\nCARDSIZE=1,1\nDPI=30\n");
    const QString linked = testing::WriteFile(Folder.filePath(QStringLiteral("cards_1.png")), "Name\nA\nB\n");
    const QString linking = testing::WriteFile(Folder.filePath(QStringLiteral("cards.tvm")),
                                               "LINK=cards_1.png\nCARDSIZE=1,1\nDPI=30\n");
    const struct {
        QString Script;
        QString Action;
        QString Message;
    } cases[] = {
        {script, QStringLiteral("/CREATEPDF"),
         QStringLiteral("...<%1> not saved: Unable to write to %1: it is <%1>, which the run reads").arg(script)},
        {linking, QStringLiteral("/CREATEPNG"),
         QStringLiteral("Image not saved: Unable to write to %1: it is <%1>, which the run reads").arg(linked)},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Action.toStdString());
        const QByteArray before = testing::ReadAll(testCase.Script == script ? script : linked);
        const TRunResult result = RunProgram({testCase.Script, testCase.Action, QStringLiteral("/NOINISAVE")}, Home.path());
        EXPECT_EQ(result.ExitCode, 2) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(testCase.Message)) << result.Errors.toStdString();
        EXPECT_EQ(testing::ReadAll(testCase.Script == script ? script : linked), before);
    }
}

// A name of a file the run writes that holds an escape or a bell makes the deck not valid, and the
// log says which line and which character, shown so that no terminal acts on it; nothing is
// written.
TEST_F(BatchOutputTest, AnOutputNameWithAControlCharacterNamesTheLineAndTheCharacter) {
    const struct {
        const char* Line;
        const char* Message;
    } cases[] = {
        {"SAVE=1,\"a\x1b" "b.png\"", "4: Invalid character ^[ (code 27) in file name <a^[b.png>"},
        {"SAVEPDF=x\x07y.pdf", "4: Invalid character ^G (code 7) in file name <x^Gy.pdf>"},
        {"STORESAVE=s\x1b" "t.tvs", "4: Invalid character ^[ (code 27) in file name <s^[t.tvs>"},
        {"SAVEPAGES=p\x07q.png", "4: Invalid character ^G (code 7) in file name <p^Gq.png>"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Line);
        const QString script = WriteScript((QByteArray("CARDS=2\nCARDSIZE=1,1\nDPI=30\n") + each.Line + "\n").constData());
        const TRunResult result = RunProgram({script, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")}, Home.path());
        EXPECT_EQ(result.ExitCode, 1) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(QString::fromLatin1(each.Message))) << result.Errors.toStdString();
        EXPECT_EQ(FilesIn({}), QStringList{QStringLiteral("deck.tvm")});
    }
}

// Labels give each card a file name of its own: SAVE writes one file a card, named by the card's
// item of a sequence label or of a linked column; SAVEPDF and STORESAVE, which write one file for
// the deck, take the first card's name.
TEST_F(BatchOutputTest, FileNamesMadeOfLabelsAreEachCardsOwn) {
    const struct {
        const char* Lines;
        QStringList Written;
    } cases[] = {
        {"CARDS=2\n[N]=a|b\nSAVE=1-2,card_[N].png\n", {"card_a.png", "card_b.png"}},
        {"LINK=cards.csv\nSAVE=1-2,[Name].png\n", {"Alpha.png", "Beta.png"}},
        {"LINK=cards.csv\nSAVEPDF=[Name].pdf\n", {"Alpha.pdf"}},
        {"LINK=cards.csv\nSTORESAVE=[Name].tvs\n", {"Alpha.tvs"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Lines);
        QDir(Folder.path()).removeRecursively();
        QDir().mkpath(Folder.path());
        testing::WriteFile(Folder.filePath(QStringLiteral("cards.csv")), "Name\nAlpha\nBeta\n");
        const QString script = WriteScript((QByteArray("CARDSIZE=1,1\nDPI=30\n") + each.Lines).constData());
        const TRunResult result = RunProgram({script, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")}, Home.path());
        EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        QStringList written = FilesIn({});
        written.removeAll(QStringLiteral("deck.tvm"));
        written.removeAll(QStringLiteral("cards.csv"));
        EXPECT_EQ(written, each.Written) << result.Errors.toStdString();
    }
}

// A label whose items hold commas, quoted or not, reaches its line as one parameter that gives
// each card its own item, commas and all: LOG writes it into each card's file, TEXT draws it.
TEST_F(BatchOutputTest, ALabelWhoseItemsHoldCommasIsOneParameter) {
    for (const char* label : {"[U]=\"a,b|c,d\"", "[U]=a,b|c,d"}) {
        SCOPED_TRACE(label);
        QDir(Folder.path()).removeRecursively();
        QDir().mkpath(Folder.path());
        const QString script = WriteScript((QByteArray("CARDS=2\n") + label + "\nLOG=1-2,u{\xC2\xA7}.txt,[U]\n").constData());
        const TRunResult result = RunProgram({script, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")}, Home.path());
        EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("Incorrect directive syntax"))) << result.Errors.toStdString();
        EXPECT_EQ(testing::ReadAll(Folder.filePath(QStringLiteral("u1.txt"))).trimmed(), "a,b");
        EXPECT_EQ(testing::ReadAll(Folder.filePath(QStringLiteral("u2.txt"))).trimmed(), "c,d");
    }

    // The longer text spreads its ink wider across the card (inside the card's edge line).
    const QString script = WriteScript("CARDS=2\nCARDSIZE=6,9\nDPI=60\n[S]=Hello, world|Bye, all\nTEXT=1-2,[S],0,3,6,2\n");
    const TRunResult result = RunProgram({script, QStringLiteral("/CREATEPNG"), QStringLiteral("/NOINISAVE")}, Home.path());
    EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("Invalid"))) << result.Errors.toStdString();
    const auto inkWidth = [this](const char* name) {
        const QImage card = QImage(Folder.filePath(QString::fromLatin1(name))).convertToFormat(QImage::Format_RGB32);
        int left = card.width();
        int right = -1;
        for (int y = 3; y < card.height() - 3; ++y)
            for (int x = 3; x < card.width() - 3; ++x)
                if (qGray(card.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        return right - left;
    };
    const int hello = inkWidth("deck_1.png");
    const int bye = inkWidth("deck_2.png");
    EXPECT_GT(bye, 0);
    EXPECT_GT(hello, bye);
}

// Six runs that write one PDF at once each write a temporary file of their own and rename it over
// the target: none refuses because another is writing, and the file left is a whole PDF.
TEST_F(BatchOutputTest, SixRunsWritingOnePdfAtOnceAllSucceed) {
    constexpr int Runs = 6;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int run = 1; run <= Runs; ++run) {
        const QString script = testing::WriteFile(
            Folder.filePath(QStringLiteral("s%1.tvm").arg(run)),
            "CARDS=18\nCARDSIZE=6,9\nDPI=150\nRECTANGLE=1-18,0,0,6,9,#000000,#FF0000\nSAVEPDF=deck.pdf\n");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), Home.path());
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(TAVOMIR_EXECUTABLE), {script, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")});
        processes.push_back(std::move(process));
    }
    for (const std::unique_ptr<QProcess>& process : processes) {
        ASSERT_TRUE(process->waitForFinished(120000));
        const QString errors = QString::fromUtf8(process->readAllStandardError());
        EXPECT_EQ(process->exitCode(), 0) << errors.toStdString();
        EXPECT_FALSE(errors.contains(QStringLiteral("already open"))) << errors.toStdString();
        EXPECT_TRUE(errors.contains(QStringLiteral("deck.pdf> saved."))) << errors.toStdString();
    }
    const QByteArray pdf = testing::ReadAll(Folder.filePath(QStringLiteral("deck.pdf")));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(FilesIn({}).filter(QStringLiteral("deck.pdf")), QStringList{QStringLiteral("deck.pdf")});
}

TEST_F(BatchRunTest, NoIniSaveLeavesTheSettingsFileAlone) {
    const QString settingsFile = Home.filePath(QStringLiteral("Tavomir/Tavomir.ini"));
    RunProgram({DataFile("empty.tvm"), QStringLiteral("/EXEC"), QStringLiteral("/noinisave")}, Home.path());
    EXPECT_FALSE(QFile::exists(settingsFile));
    RunProgram({DataFile("empty.tvm"), QStringLiteral("/EXEC")}, Home.path());
    EXPECT_TRUE(QFile::exists(settingsFile));
}

// A settings file past its bound, or one the program may not read, is refused: the run goes on
// with the defaults, says so, fails, and leaves the user's file as it was. A file of mode 000
// keeps out every user but root; a link to the program's own memory, which no read gets through,
// stands for it whoever runs the test.
TEST_F(BatchRunTest, ARefusedSettingsFileFailsTheRunAndStaysAsItWas) {
    const QString settingsFile = Home.filePath(QStringLiteral("Tavomir/Tavomir.ini"));
    const auto runRefused = [&](const QString& reason) {
        SCOPED_TRACE(reason.toStdString());
        const TRunResult run = RunProgram({DataFile("empty.tvm"), QStringLiteral("/EXEC")}, Home.path());
        EXPECT_EQ(run.ExitCode, 2) << run.Errors.toStdString();
        EXPECT_TRUE(run.Errors.contains(QStringLiteral("Settings file <%1> not read, %2").arg(settingsFile, reason)))
            << run.Errors.toStdString();
        EXPECT_FALSE(run.Errors.contains(QStringLiteral("Settings not saved"))) << run.Errors.toStdString();
    };
    const QByteArray tooLarge = "[main]\n" + QByteArray(int(MaxIniFileSize), '\n');
    testing::WriteFile(settingsFile, tooLarge);
    runRefused(QStringLiteral("larger than"));
    EXPECT_EQ(testing::ReadAll(settingsFile), tooLarge);

    const QByteArray keptOut = "[main]\nautosave=0\n";
    testing::WriteFile(settingsFile, keptOut);
    ASSERT_TRUE(QFile::setPermissions(settingsFile, QFileDevice::Permissions()));
    if (!QFile(settingsFile).open(QIODevice::ReadOnly)) {
        runRefused(QStringLiteral("cannot be read: default settings used"));
        ASSERT_TRUE(QFile::setPermissions(settingsFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        EXPECT_EQ(testing::ReadAll(settingsFile), keptOut);
    }
    QFile::remove(settingsFile);
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), settingsFile));
    runRefused(QStringLiteral("cannot be read: default settings used"));
    EXPECT_EQ(QFileInfo(settingsFile).symLinkTarget(), QStringLiteral("/proc/self/mem"));
}

// A settings file of the user's own section and a comment, 40 bytes under the bound: the keys the
// run saves would take it past the bound, so the save is refused saying why, the file keeps
// what it held, and the next run reads it as before.
TEST_F(BatchRunTest, ASettingsFileTheSaveWouldTakePastTheBoundIsKeptAndReadAgain) {
    const QString settingsFile = Home.filePath(QStringLiteral("Tavomir/Tavomir.ini"));
    const QByteArray head = "[mine]\nkeep=me\n; ";
    const QByteArray bytes = head + QByteArray(qsizetype(MaxIniFileSize - 40) - head.size() - 1, 'x') + '\n';
    testing::WriteFile(settingsFile, bytes);
    const TRunResult first = RunProgram({DataFile("empty.tvm"), QStringLiteral("/EXEC")}, Home.path());
    EXPECT_EQ(first.ExitCode, 0) << first.Errors.toStdString();
    EXPECT_TRUE(first.Errors.contains(QStringLiteral("Settings not saved: Unable to write to %1: the file would be larger than %2 bytes")
                                          .arg(settingsFile)
                                          .arg(MaxIniFileSize)))
        << first.Errors.toStdString();
    EXPECT_TRUE(testing::ReadAll(settingsFile) == bytes);
    const TRunResult second = RunProgram({DataFile("empty.tvm"), QStringLiteral("/EXEC")}, Home.path());
    EXPECT_EQ(second.ExitCode, 0) << second.Errors.toStdString();
    EXPECT_FALSE(second.Errors.contains(QStringLiteral("not read"))) << second.Errors.toStdString();
    EXPECT_EQ(TIniFile(settingsFile).ReadValue(QStringLiteral("mine"), QStringLiteral("keep")), QStringLiteral("me"));
}

}  // namespace
}  // namespace tavomir
