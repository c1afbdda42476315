// Child copies of the program run from the command line: THREADS has children draw the cards of
// a deck whose linked data and picture are named relative to the script, and the files come out
// as one process makes them; TAVOMIR runs another script whose child writes its own files.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>

#include "app/BatchProgram.h"
#include "deck/store/CardImageCodec.h"
#include "output/ChildCardFiles.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RunProgram;
using testing::TRunResult;

// Cards that depend on no earlier card: linked rows, a picture, text and shapes, their PNG files
// compressed as the cards' own lines say.
QByteArray LinkedDeckScript(int threads) {
    return "LINK=data/cards.csv\n"
           "CARDSIZE=3,4\n"
           "DPI=100\n"
           "THREADS=" + QByteArray::number(threads) + "\n"
           "PAGE=21,29.7,PORTRAIT\n"
           "SAVEPDF=deck.pdf\n"
           "PNGCOMP=1-{(Name)},3\n"
           "RECTANGLE=1-{(Name)},0,0,3,4,#000000,[Color]\n"
           "ELLIPSE=1-{(Name)},0.2,0.2,0.8,0.8,#000000,#FFCC00\n"
           "IMAGE=1-{(Name)},pictures/disc.png,0.8,1,1.4,1.4\n"
           "FONT=Arial,10,B,#000000\n"
           "TEXT=1-{(Name)},[Name],0,0.1,3,0.6,CENTER,CENTER\n"
           "FONT=Arial,8,,#000000\n"
           "TEXT=1-{(Name)},[Text],0.2,2.5,2.6,1.3,CENTER,WWTOP\n";
}

// The script, its CSV file and its picture in a folder of their own; the script's path.
QString WriteLinkedDeck(const QString& folder, int threads) {
    QDir(folder).mkpath(QStringLiteral("data"));
    QDir(folder).mkpath(QStringLiteral("pictures"));
    QByteArray csv = "Name,Color,Text\n";
    const char* colors[] = {"#8B5A2B", "#4F81BD", "#E46C0A", "#5F497A", "#9BBB59"};
    for (int card = 1; card <= 7; ++card)
        csv += "Card " + QByteArray::number(card) + "," + colors[card % 5] + ",\"Rule " + QByteArray::number(card) +
               ", on two lines\"\n";
    testing::WriteFile(folder + QStringLiteral("/data/cards.csv"), csv);
    QImage picture(80, 80, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setBrush(QColor(200, 40, 40));
    painter.drawEllipse(5, 5, 70, 70);
    painter.end();
    EXPECT_TRUE(picture.save(folder + QStringLiteral("/pictures/disc.png")));
    return testing::WriteFile(folder + QStringLiteral("/deck.tvm"), LinkedDeckScript(threads));
}

class BatchChildCopiesTest : public ::testing::Test {
protected:
    TRunResult Run(const QStringList& arguments) { return RunProgram(arguments, Home.path()); }

    QTemporaryDir Home;
    QTemporaryDir Folder;
};

TEST_F(BatchChildCopiesTest, ThreeChildCopiesGiveTheSamePngFilesAsOneProcess) {
    const QString single = WriteLinkedDeck(Folder.filePath(QStringLiteral("single")), 1);
    const QString threaded = WriteLinkedDeck(Folder.filePath(QStringLiteral("threaded")), 3);
    for (const QString& script : {single, threaded}) {
        const QString output = QFileInfo(script).path() + QStringLiteral("/out/");
        const TRunResult result =
            Run({script, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + output, QStringLiteral("/NOINISAVE")});
        ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(QStringLiteral("\nDeck built ("))) << result.Errors.toStdString();
        EXPECT_FALSE(result.Errors.contains(QStringLiteral("Child copy"))) << result.Errors.toStdString();
    }
    for (int card = 1; card <= 7; ++card) {
        const QString name = QStringLiteral("/out/deck_%1.png").arg(card);
        const QByteArray expected = testing::ReadAll(QFileInfo(single).path() + name);
        ASSERT_FALSE(expected.isEmpty()) << "card " << card;
        EXPECT_TRUE(testing::ReadAll(QFileInfo(threaded).path() + name) == expected) << "card " << card;
    }
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(threaded).path() + QStringLiteral("/out/deck_8.png")));
    // The whole deck's PDF is the parent's; the children, each with a part of the deck, read
    // their copy of the script elsewhere and wrote nothing beside the original.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        const QList<QImage> expectedPages = testing::RenderedPages(QFileInfo(single).path() + QStringLiteral("/deck.pdf"),
                                                                   Folder.filePath(QStringLiteral("single-page")));
        ASSERT_FALSE(expectedPages.isEmpty());
        EXPECT_TRUE(testing::RenderedPages(QFileInfo(threaded).path() + QStringLiteral("/deck.pdf"),
                                           Folder.filePath(QStringLiteral("threaded-page"))) == expectedPages);
    }
    EXPECT_EQ(QDir(QFileInfo(threaded).path()).entryList(QDir::Files, QDir::Name), QStringList({"deck.pdf", "deck.tvm"}));
}

// The children of a THREADS deck hand the lines their LOG lines give a text file to the parent,
// which writes them in card order: none is lost to another child's line written at the same time,
// and a line that deletes the file on the first card goes before them. The last card's image-file
// settings come back with it, so the files written after the build take them.
TEST_F(BatchChildCopiesTest, LogLinesOfThreadsDeckReachTheirFileOnceEachInCardOrder) {
    const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("deck.tvm")),
                                              "CARDS=12\nCARDSIZE=1,1\nDPI=30\nTHREADS=3\n"
                                              "LOG=1,c.txt\n"
                                              "RECTANGLE=1-12,0,0,1,1,#000000,#00FF00\n"
                                              "LOG=1-12,c.txt,\"card {\xC2\xA7}\"\n");
    testing::WriteFile(Folder.filePath(QStringLiteral("c.txt")), "from an earlier build\n");
    const TRunResult result = Run({script, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")});
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    QByteArray expected;
    for (int card = 1; card <= 12; ++card) expected += "card " + QByteArray::number(card) + "\n";
    EXPECT_EQ(testing::ReadAll(Folder.filePath(QStringLiteral("c.txt"))), expected);
}

// THREADS only makes a deck faster: cards drawn, kept out by STORE, copied from a card in another
// child's range, copies of a card STORE kept out, copies that copy each other and a last card that
// is a copy come out in the same files, with the same exit status, as from one process; the LOG
// lines of a card STORE kept out are written too.
TEST_F(BatchChildCopiesTest, ThreadsGiveTheFilesAndExitStatusOfOneProcess) {
    const QByteArray cards = "CARDSIZE=1,1\nDPI=30\nRECTANGLE=1-5,0,0,1,1,#FF0000|#00FF00|#0000FF|#FFFF00|#00FFFF\n"
                             "LOG=1-5,c.txt,\"card {\xC2\xA7}\"\n";
    const struct {
        const char* Name;
        QByteArray Deck;
        int ExitCode;
    } decks[] = {
        {"store", "CARDS=4\nSTORE=2,OFF\nSTORE=3,ON\n", 0},
        {"copy", "CARDS=4\nSTORE=2,OFF\nSTORE=3,ON\nCOPYCARD=4,2\n", 2},
        {"kept", "CARDS=5\nSTORE=3,OFF\nCOPYCARD=4,1\nCOPYCARD=5,3\n", 0},
        {"cycle", "CARDS=4\nCOPYCARD=1,4\nCOPYCARD=4,1\n", 2},
        // The only copy is the last card, in the last child's range.
        {"last copy", "CARDS=4\nCOPYCARD=4,1\n", 0},
    };
    for (const auto& deck : decks) {
        SCOPED_TRACE(deck.Name);
        QStringList outcomes;
        for (const char* threads : {"1", "2"}) {
            const QString folder = Folder.filePath(QLatin1String(deck.Name) + u'/' + QLatin1String(threads));
            const QString script = testing::WriteFile(folder + QStringLiteral("/deck.tvm"),
                                                      "THREADS=" + QByteArray(threads) + "\n" + deck.Deck + cards);
            const TRunResult result = Run({script, QStringLiteral("/CREATEPNG"), QStringLiteral("/CREATEPDF"),
                                           QStringLiteral("/OUTPUT=") + folder + QStringLiteral("/out/"),
                                           QStringLiteral("/NOINISAVE")});
            EXPECT_EQ(result.ExitCode, deck.ExitCode) << threads << '\n' << result.Errors.toStdString();
            EXPECT_FALSE(result.Errors.contains(QStringLiteral("Child copy"))) << result.Errors.toStdString();
            // Each file by name and content; the PDF by its pages, its bytes carry the time.
            QString outcome;
            const QDir out(folder + QStringLiteral("/out"));
            for (const QString& name : out.entryList(QDir::Files, QDir::Name)) {
                outcome += name + u'\n';
                if (name.endsWith(QStringLiteral(".png")))
                    outcome += QString::fromLatin1(testing::ReadAll(out.filePath(name)).toBase64()) + u'\n';
            }
            const QList<QImage> pages = testing::RenderedPages(out.filePath(QStringLiteral("deck.pdf")),
                                                               folder + QStringLiteral("/page"));
            for (const QImage& page : pages)
                outcome += QString::number(qHash(QByteArray(reinterpret_cast<const char*>(page.constBits()), page.sizeInBytes()))) + u'\n';
            outcome += QString::fromUtf8(testing::ReadAll(folder + QStringLiteral("/c.txt")));
            outcomes.append(outcome);
        }
        EXPECT_EQ(outcomes[1].toStdString(), outcomes[0].toStdString());
    }
}

// Everything a run left in its folder but the script and the files it was given: each file's path
// and bytes (PNG files byte for byte, so pixels and compression alike).
QString FolderOutcome(const QString& folder, const QStringList& given) {
    QString outcome;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    QStringList names;
    while (files.hasNext()) names.append(QDir(folder).relativeFilePath(files.next()));
    names.sort();
    for (const QString& name : names) {
        if (name == u"deck.tvm" || given.contains(name)) continue;
        outcome += name + u'\n' + QString::fromLatin1(testing::ReadAll(QDir(folder).filePath(name)).toBase64()) + u'\n';
    }
    return outcome;
}

// The decks a user adds THREADS=3 to, which must come out as from one process: linked decks whose
// lines leave their range empty or stop short of the rows, with copies of LINKMULTI or without, a
// line over a group of frames, a FOR line a warning turned off, SAVE names without a folder, the
// canvas with its files, and cards that start from what the cards before them left. A deck whose
// cards start from more than a child can work out is built in one process, and the log says why;
// the others are drawn by the children, each starting its range where one process would be.
TEST_F(BatchChildCopiesTest, DecksGiveTheExitStatusFilesAndPixelsOfOneProcessWithThreads) {
    const QByteArray rows = "Name,Colour\nA,#FF0000\nB,#00FF00\nC,#0000FF\nD,#FFFF00\nE,#00FFFF\nF,#FF00FF\n";
    const QByteArray multi = "Name,count,Colour\nA,1,#FF0000\nB,2,#00FF00\nC,3,#0000FF\n";
    QByteArray example = testing::ReadAll(QStringLiteral(TAVOMIR_EXAMPLES "/creatures.tvm"));
    example.replace("=1-{(Name)},", "=,");
    const struct {
        const char* Name;
        QByteArray Deck;
        const char* InProcess;  // what the log says when THREADS builds it in one process; null: children
        QStringList Switches;
    } decks[] = {
        {"linked", "LINK=rows.csv\nRECTANGLE=,0,0,6,9,[Colour]\nTEXT=,[Name],0.5,0.5,5,2,CENTER,CENTER\n",
         "line 4 (RECTANGLE) parameter 1 <> may read what an earlier card left", {}},
        {"linked short", "LINK=rows.csv\nRECTANGLE=1-2,0,0,6,9,[Colour]\nTEXT=1-3,[Name],0.5,0.5,5,2,CENTER,CENTER\n",
         nullptr, {}},
        {"example", example, "(RECTANGLE) parameter 1 <> may read what an earlier card left", {}},
        {"linkmulti", "LINKMULTI=count\nLINK=multi.csv\nRECTANGLE=1-{(Name)},0,0,6,9,[Colour]\nLOG=1-{(Name)},l.txt,[Name]\n",
         "the linked copies of LINKMULTI", {}},
        {"linkmulti drawn", "LINKMULCOPY=OFF\nLINKMULTI=count\nLINK=multi.csv\nRECTANGLE=1-{(Name)},0,0,6,9,[Colour]\n"
         "LOG=1-{(Name)},l.txt,[Name]\n", nullptr, {}},
        {"frames", "CARDS=4\n[Q]=FRAMEBOX(0,0,6,8,2,4,NW)\nRECTANGLE=\"1-4\",<Q*>,#00AA00\n", nullptr, {}},
        {"warned", "CARDS=4\nFOR=XY,1,2\nNEXT\nRECTANGLE=\"1-4\",1,1,2,2,#0000FF\n",
         "line 4 (FOR) is turned off by a warning of the validation", {}},
        {"save", "CARDS=6\nRECTANGLE=1-6,0,0,3,3,#FF0000\nSAVE=\"1-6\",pic{\xC2\xA7}.png\n",
         "line 5 (SAVE) is not known to leave the next card alone", {}},
        {"canvas", "CARDS=4\nRECTANGLE=0,0,0,6,9,#00FFFF\nSAVE=0,board.png\nLOG=0,board.txt,the canvas\n",
         "line 5 (SAVE)", {QStringLiteral("/SAVECANVAS")}},
        {"canvas drawn once", "CARDS=4\nRECTANGLE=0,0,0,6,9,#00FFFF\nLOG=0,board.txt,the canvas\n"
         "LOG=1-4,board.txt,card {\xC2\xA7}\nRECTANGLE=1-4,0,0,3,3,#FF0000\n", nullptr, {QStringLiteral("/SAVECANVAS")}},
        {"counter", "CARDS=6\nCOUNTER=\"1\",A,1,1\nIF={A}=5\nRECTANGLE=1-6,0,0,6,9,#FF00FF\nELSE\n"
         "RECTANGLE=1-6,0,0,6,9,#00FF00\nENDIF\n", nullptr, {}},
        {"copies and counter", "CARDS=6\nCOPYCARD=2,1\nCOPYCARD=4,3\nCOUNTER=\"1\",A,1,1\nIF={A}=5\n"
         "RECTANGLE=1-6,0,0,6,9,#FF00FF\nENDIF\nLOG=1-6,l.txt,\"card {\xC2\xA7} {A}\"\n", nullptr, {}},
        {"colour rules", "CARDS=6\nCOLORS=1,#204080,,,,,+30+0+0\nRECTANGLE=1-6,0,0,6,9,#000000,#ZZZZZZ\n", nullptr, {}},
        {"copy areas", "CARDS=4\nRECTANGLE=1,0,0,3,3,#FF0000\nCOPY=1|3-4,0,0,3,3,3,3,3,3\n", "line 5 (COPY)", {}},
        {"named layer", "CARDS=4\nIF={\xC2\xA7}=1\nLAYER=100,0,0,0,SQ\nRECTANGLE=1,0,0,3,3,#FF0000\nENDLAYER\nENDIF\n"
         "LAYERDRAW=4,SQ\n", "(LAYER)", {}},
        {"remembered position", "CARDS=4\nRECTANGLE=1,1,1,2,2,#000000,#FF0000\nRECTANGLE=2-4,0,0,,2,#000000,#0000FF\n",
         "line 5 (RECTANGLE) parameter 4 <> may read what an earlier card left", {}},
        {"resolution", "CARDS=4\nRECTANGLE=1-4,0,0,3,3,#000000,#FF0000\n", nullptr,
         {QStringLiteral("/DPI=20"), QStringLiteral("/OVERSAMPLE=2")}},
    };
    for (const auto& deck : decks) {
        SCOPED_TRACE(deck.Name);
        QStringList outcomes;
        for (const char* threads : {"1", "3"}) {
            const QString folder = Folder.filePath(QLatin1String(deck.Name) + u'/' + QLatin1String(threads));
            testing::WriteFile(folder + QStringLiteral("/rows.csv"), rows);
            testing::WriteFile(folder + QStringLiteral("/multi.csv"), multi);
            testing::WriteFile(folder + QStringLiteral("/creatures.csv"),
                               testing::ReadAll(QStringLiteral(TAVOMIR_EXAMPLES "/creatures.csv")));
            testing::WriteFile(folder + QStringLiteral("/emblem.png"),
                               testing::ReadAll(QStringLiteral(TAVOMIR_EXAMPLES "/emblem.png")));
            const QString script = testing::WriteFile(folder + QStringLiteral("/deck.tvm"),
                                                      "THREADS=" + QByteArray(threads) + "\nDPI=30\n" + deck.Deck);
            const TRunResult result = Run(QStringList{script, QStringLiteral("/CREATEPNG"),
                                                      QStringLiteral("/OUTPUT=") + folder + QStringLiteral("/out/"),
                                                      QStringLiteral("/NOINISAVE")} +
                                          deck.Switches);
            EXPECT_EQ(result.ExitCode, 0) << threads << '\n' << result.Errors.toStdString();
            EXPECT_FALSE(result.Errors.contains(QStringLiteral("Child copy"))) << result.Errors.toStdString();
            if (*threads == '3') {
                const QString inProcess = QStringLiteral("THREADS is not used, the cards are built in this process: ");
                const qsizetype said = result.Errors.indexOf(inProcess);
                if (deck.InProcess) {
                    EXPECT_GE(said, 0) << result.Errors.toStdString();
                    EXPECT_TRUE(said >= 0 &&
                                result.Errors.mid(said).section(u'\n', 0, 0).contains(QString::fromUtf8(deck.InProcess)))
                        << result.Errors.toStdString();
                } else {
                    EXPECT_LT(said, 0) << result.Errors.toStdString();
                }
            }
            outcomes.append(FolderOutcome(folder, {"rows.csv", "multi.csv", "creatures.csv", "emblem.png"}));
        }
        EXPECT_FALSE(outcomes[0].isEmpty());
        EXPECT_EQ(outcomes[1].toStdString(), outcomes[0].toStdString());
    }
}

// A child writes its cards straight into the fresh folder its parent made; a file of the name
// left there from before is replaced as a file the user keeps would be, not taken for the card.
TEST_F(BatchChildCopiesTest, AChildReplacesACardFileLeftInItsFolder) {
    const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("deck.tvm")),
                                              "CARDS=2\nCARDSIZE=1,1\nDPI=40\nRECTANGLE=1-2,0,0,1,1,#000000,#00FF00\n");
    const QString output = Folder.filePath(QStringLiteral("cards/"));
    testing::WriteFile(output + QStringLiteral("deck_2.card"), "left from an earlier run");
    const TRunResult result = Run({script, QStringLiteral("/CREATECARDS"), QStringLiteral("/ID=1"),
                                   QStringLiteral("/OUTPUT=") + output, QStringLiteral("/NOINISAVE")});
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    for (const char* name : {"deck_1.card", "deck_2.card"}) {
        const std::optional<TChildCard> card = DecodeChildCard(testing::ReadAll(output + QString::fromLatin1(name)));
        ASSERT_TRUE(card.has_value()) << name;
        const QImage image = DecodeCardImage(card->CardBytes);
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(0, 255, 0)) << name;
    }
}

// The other script: two cards, each a rectangle of its own colour.
QString WriteOtherScript(const QString& folder) {
    return testing::WriteFile(folder + QStringLiteral("/other.tvm"),
                              "CARDS=2\nCARDSIZE=2,2\nDPI=50\nRECTANGLE=1-2,0,0,2,2,#000000,#00FF00|#0000FF\n");
}

TEST_F(BatchChildCopiesTest, TavomirRunsTheOtherScriptInAChildThatWritesItsFiles) {
    WriteOtherScript(Folder.path());
    const QString main = testing::WriteFile(Folder.filePath(QStringLiteral("main.tvm")),
                                            "CARDS=1\nCARDSIZE=2,2\n"
                                            "TAVOMIR=other.tvm,PNG,made/,,,,,,0\n"
                                            "TAVOMIR=main.tvm,PNG,itself/\n");
    const TRunResult result = Run({main, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")});
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    // The only line that names a script is the one that would run the script itself, and says so.
    EXPECT_EQ(result.Errors.count(QStringLiteral("TAVOMIR <")), 1) << result.Errors.toStdString();
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("TAVOMIR <main.tvm> refused: the script runs itself")))
        << result.Errors.toStdString();
    const QImage first(Folder.filePath(QStringLiteral("made/other_1.png")));
    const QImage second(Folder.filePath(QStringLiteral("made/other_2.png")));
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(first.pixelColor(first.width() / 2, first.height() / 2), QColor(0, 255, 0));
    EXPECT_EQ(second.pixelColor(second.width() / 2, second.height() / 2), QColor(0, 0, 255));
    // A script never runs itself.
    EXPECT_FALSE(QFileInfo::exists(Folder.filePath(QStringLiteral("itself"))));
}

// A THREADS deck's TAVOMIR line runs in the parent before the children draw the cards, which as
// child copies start no child of their own: the other script's files are there, and so are the
// deck's cards.
TEST_F(BatchChildCopiesTest, ATavomirLineOfAThreadsDeckRunsInTheParent) {
    WriteOtherScript(Folder.path());
    const QString main = testing::WriteFile(Folder.filePath(QStringLiteral("main.tvm")),
                                            "CARDS=4\nCARDSIZE=2,2\nDPI=30\nTHREADS=2\n"
                                            "TAVOMIR=other.tvm,PNG,made/\n"
                                            "RECTANGLE=1-4,0,0,2,2,#000000,#FF0000\n");
    const TRunResult result = Run({main, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + Folder.filePath(QStringLiteral("out/")),
                                   QStringLiteral("/NOINISAVE")});
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("\nDeck built ("))) << result.Errors.toStdString();
    const QImage first(Folder.filePath(QStringLiteral("made/other_1.png")));
    const QImage second(Folder.filePath(QStringLiteral("made/other_2.png")));
    ASSERT_FALSE(first.isNull()) << result.Errors.toStdString();
    ASSERT_FALSE(second.isNull());
    EXPECT_EQ(first.pixelColor(first.width() / 2, first.height() / 2), QColor(0, 255, 0));
    EXPECT_EQ(second.pixelColor(second.width() / 2, second.height() / 2), QColor(0, 0, 255));
    for (int card = 1; card <= 4; ++card) {
        const QImage drawn(Folder.filePath(QStringLiteral("out/main_%1.png").arg(card)));
        ASSERT_FALSE(drawn.isNull()) << "card " << card;
        EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(255, 0, 0)) << "card " << card;
    }
}

TEST_F(BatchChildCopiesTest, TavomirWithAStarDoesNotWaitButItsChildStillWritesItsFiles) {
    WriteOtherScript(Folder.path());
    const QString main = testing::WriteFile(Folder.filePath(QStringLiteral("main.tvm")),
                                            "CARDS=1\nCARDSIZE=2,2\nTAVOMIR=*other.tvm,BMP,later/\n");
    const TRunResult result = Run({main, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")});
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const QString last = Folder.filePath(QStringLiteral("later/other_2.bmp"));
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(last) && clock.elapsed() < 60000) QThread::msleep(50);
    EXPECT_TRUE(QFileInfo::exists(last));
}

// Two scripts that run each other, and a chain of scripts each running the next: the child that
// would close the cycle, or go one level too deep, refuses, and its reason reaches the first run,
// which ends with every copy and exits with 2, as each parent of a failed child does.
TEST_F(BatchChildCopiesTest, ACycleOfChildBuildsOrTooDeepAChainEndsWithTheScriptsNamed) {
    testing::WriteFile(Folder.filePath(QStringLiteral("a.tvm")), "CARDS=1\nCARDSIZE=2,2\nTAVOMIR=b.tvm,PNG,fromb/\n");
    testing::WriteFile(Folder.filePath(QStringLiteral("b.tvm")), "CARDS=1\nCARDSIZE=2,2\nTAVOMIR=a.tvm,PNG,froma/\n");
    constexpr int ChainLength = 12;
    for (int level = 0; level < ChainLength; ++level)
        testing::WriteFile(Folder.filePath(QStringLiteral("s%1.tvm").arg(level)),
                           "CARDS=1\nCARDSIZE=2,2\nDPI=20\nTAVOMIR=s" + QByteArray::number(level + 1) + ".tvm,PNG\n");
    testing::WriteFile(Folder.filePath(QStringLiteral("s%1.tvm").arg(ChainLength)), "CARDS=1\nCARDSIZE=2,2\nDPI=20\n");
    const struct {
        const char* Script;
        QString Refusal;
    } cases[] = {
        {"a.tvm", QStringLiteral("TAVOMIR <%1> refused: the child builds run in a cycle (a.tvm -> b.tvm -> a.tvm)")
                      .arg(Folder.filePath(QStringLiteral("a.tvm")))},
        {"s0.tvm", QStringLiteral("TAVOMIR <%1> refused: child builds nest no more than 8 levels deep")
                       .arg(Folder.filePath(QStringLiteral("s9.tvm")))},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Script);
        const TRunResult result = Run({Folder.filePath(QString::fromLatin1(each.Script)), QStringLiteral("/CREATEPNG"),
                                       QStringLiteral("/NOINISAVE")});
        EXPECT_EQ(result.ExitCode, 2) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(each.Refusal)) << result.Errors.toStdString();
    }
    // The cycle ran b once, whose line back to a failed its validation; the chain built down to
    // s7, eight levels, and s8, whose line would go one deeper, failed its validation.
    EXPECT_FALSE(QFileInfo::exists(Folder.filePath(QStringLiteral("froma"))));
    EXPECT_TRUE(QFileInfo::exists(Folder.filePath(QStringLiteral("s7_1.png"))));
    EXPECT_FALSE(QFileInfo::exists(Folder.filePath(QStringLiteral("s8_1.png"))));
}

// The environment of a run started as a child copy whose parent handed it the builds: a hand-over
// file in a folder of the test's own, which the run's report to its parent then replaces.
QProcessEnvironment HandedChildBuilds(const QTemporaryDir& folder, int handed) {
    const QString handover = testing::WriteFile(folder.filePath(QStringLiteral("handover.txt")),
                                                "Tavomir child builds\nhanded " + QByteArray::number(handed) + "\n");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TAVOMIR_CHILD_BUILDS"), handover);
    return environment;
}

// Child builds fan out: two TAVOMIR lines a script start children that start two each. The run
// hands each child what is left of one budget and counts what the child reports it started, so
// the whole tree stops at the budget (handed small here, as a parent hands it down): the first
// child and its two children use it up, the second line is refused and the run fails with it,
// and tells its own parent all it started.
TEST_F(BatchChildCopiesTest, ChildBuildsOfTheWholeTreeShareTheRunsBudget) {
    const auto script = [this](const char* name, const QByteArray& lines) {
        testing::WriteFile(Folder.filePath(QString::fromLatin1(name)),
                           "CARDS=1\nCARDSIZE=1,1\nDPI=20\n" + lines + "LOG=1,runs.txt,\"" + name + "\"\n");
    };
    script("top.tvm", "TAVOMIR=middle.tvm\nTAVOMIR=middle.tvm\n");
    script("middle.tvm", "TAVOMIR=leaf.tvm\nTAVOMIR=leaf.tvm\n");
    script("leaf.tvm", "");
    QTemporaryDir parent;
    const TRunResult result = RunProgram({Folder.filePath(QStringLiteral("top.tvm")), QStringLiteral("/EXEC"),
                                          QStringLiteral("/NOINISAVE")},
                                         Home.path(), HandedChildBuilds(parent, 3));
    EXPECT_EQ(result.ExitCode, 2) << result.Errors.toStdString();
    EXPECT_EQ(testing::ReadAll(Folder.filePath(QStringLiteral("runs.txt"))), "leaf.tvm\nleaf.tvm\nmiddle.tvm\ntop.tvm\n");
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("5: TAVOMIR <%1> refused: child builds started: 3 of the 3 this run "
                                                      "may start, those of its children included")
                                           .arg(Folder.filePath(QStringLiteral("middle.tvm")))))
        << result.Errors.toStdString();
    EXPECT_EQ(testing::ReadAll(parent.filePath(QStringLiteral("handover.txt"))), "Tavomir child builds\nstarted 3\n");
}

// The copies COMPARE draws the deck's cards in are no child builds of the run: a cycle that builds
// a section with COMPARE, then one with a TAVOMIR line, on a budget of one, still builds the
// line's child, and the run tells its parent it started that one only.
TEST_F(BatchChildCopiesTest, CompareCopiesLeaveTheBudgetToLaterChildBuilds) {
    const QByteArray card = "CARDS=1\nCARDSIZE=1,1\nDPI=20\nRECTANGLE=1,0,0,1,1,#FF0000\n";
    testing::WriteFile(Folder.filePath(QStringLiteral("older.tvm")), card);
    testing::WriteFile(Folder.filePath(QStringLiteral("leaf.tvm")), card + "LOG=1,runs.txt,\"leaf.tvm\"\n");
    const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("top.tvm")),
                                              card + "SECTION=compared,ON\nCOMPARE=older.tvm\nPRINT=COMPARE\nENDSECTION\n"
                                                     "SECTION=child,OFF\nTAVOMIR=leaf.tvm\nENDSECTION\n");
    QTemporaryDir parent;
    const TRunResult result = RunProgram({script, QStringLiteral("/CYCLEBUILD"), QStringLiteral("/NOINISAVE")}, Home.path(),
                                         HandedChildBuilds(parent, 1));
    EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("COMPARE: no difference, printing full deck"))) << result.Errors.toStdString();
    EXPECT_EQ(testing::ReadAll(Folder.filePath(QStringLiteral("runs.txt"))), "leaf.tvm\n") << result.Errors.toStdString();
    EXPECT_EQ(testing::ReadAll(parent.filePath(QStringLiteral("handover.txt"))), "Tavomir child builds\nstarted 1\n");
}

// The budget and the report are handed by the run that starts a copy, never by the command line:
// "/CHILDREPORT=" given by hand writes over no file, whatever it is (a file of the user's, the
// script itself, a link, a FIFO), and "/CHILDBUDGET=" lifts no limit, so the second of two child
// builds of a run handed one is refused.
TEST_F(BatchChildCopiesTest, ChildBuildSwitchesGivenByHandChangeNothing) {
    const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("s.tvm")), "CARDS=1\nTAVOMIR=c.tvm,PNG,out/\n");
    testing::WriteFile(Folder.filePath(QStringLiteral("c.tvm")), "CARDS=1\nRECTANGLE=1,0,0,1,1,#FF0000\n");
    const QString notes = testing::WriteFile(Folder.filePath(QStringLiteral("notes.txt")), "my notes");
    const QString link = Folder.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(notes, link));
    const QString fifo = Folder.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& named : {notes, script, link, fifo}) {
        SCOPED_TRACE(named.toStdString());
        const TRunResult result = Run({script, QStringLiteral("/CREATEPNG"), QStringLiteral("/NOINISAVE"),
                                       QStringLiteral("/CHILDREPORT=") + named});
        EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        EXPECT_TRUE(QFileInfo::exists(Folder.filePath(QStringLiteral("out/c_1.png")))) << result.Errors.toStdString();
        EXPECT_EQ(testing::ReadAll(notes), "my notes");
        EXPECT_EQ(testing::ReadAll(script), "CARDS=1\nTAVOMIR=c.tvm,PNG,out/\n");
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        struct stat fifoStat {};
        ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &fifoStat), 0);
        EXPECT_TRUE(S_ISFIFO(fifoStat.st_mode));
    }
    testing::WriteFile(Folder.filePath(QStringLiteral("two.tvm")), "CARDS=1\nTAVOMIR=c.tvm\nTAVOMIR=c.tvm\n");
    QTemporaryDir parent;
    const TRunResult result = RunProgram({Folder.filePath(QStringLiteral("two.tvm")), QStringLiteral("/EXEC"),
                                          QStringLiteral("/NOINISAVE"), QStringLiteral("/CHILDBUDGET=2147483647")},
                                         Home.path(), HandedChildBuilds(parent, 1));
    EXPECT_EQ(result.ExitCode, 2) << result.Errors.toStdString();
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("3: TAVOMIR <%1> refused: child builds started: 1 of the 1 this run may start")
                                           .arg(Folder.filePath(QStringLiteral("c.tvm")))))
        << result.Errors.toStdString();
}

// Scripts are the same only when their paths lead to the same file: a script of the running
// script's name in a folder below it is another script and runs.
TEST_F(BatchChildCopiesTest, TavomirRunsAScriptOfTheSameNameInAnotherFolder) {
    ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("sub")));
    testing::WriteFile(Folder.filePath(QStringLiteral("sub/main.tvm")), "CARDS=1\nCARDSIZE=2,2\nDPI=20\n");
    const QString main = testing::WriteFile(Folder.filePath(QStringLiteral("main.tvm")),
                                            "CARDS=1\nCARDSIZE=2,2\nDPI=20\nTAVOMIR=sub/main.tvm,PNG,made/\n");
    const TRunResult result = Run({main, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")});
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(QStringLiteral("runs itself"))) << result.Errors.toStdString();
    EXPECT_TRUE(QFileInfo::exists(Folder.filePath(QStringLiteral("made/main_1.png")))) << result.Errors.toStdString();
}

// A child whose script builds only RENDER's range writes that range's files and succeeds, and so
// does its parent.
TEST_F(BatchChildCopiesTest, ATavomirChildThatBuildsARenderRangeSucceeds) {
    testing::WriteFile(Folder.filePath(QStringLiteral("part.tvm")),
                       "CARDS=4\nCARDSIZE=2,2\nDPI=20\nRENDER=2,3\nRECTANGLE=1-4,0,0,2,2,#FF0000\n");
    const QString main = testing::WriteFile(Folder.filePath(QStringLiteral("main.tvm")),
                                            "CARDS=1\nCARDSIZE=2,2\nDPI=20\nTAVOMIR=part.tvm,PNG,made/\n");
    const TRunResult result = Run({main, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")});
    EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_EQ(QDir(Folder.filePath(QStringLiteral("made"))).entryList(QDir::Files, QDir::Name),
              (QStringList{"part_2.png", "part_3.png"}));
}

TEST_F(BatchChildCopiesTest, ATavomirChildThatFailsIsLogged) {
    testing::WriteFile(Folder.filePath(QStringLiteral("broken.tvm")), "CARDS=1\nCARDSIZE=2,2\nRECTANGLE=1,0,0,(1,1,#000000\n");
    const QString main = testing::WriteFile(Folder.filePath(QStringLiteral("main.tvm")),
                                            "CARDS=1\nCARDSIZE=2,2\nTAVOMIR=broken.tvm,PNG\n");
    const TRunResult result = Run({main, QStringLiteral("/EXEC"), QStringLiteral("/NOINISAVE")});
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("TAVOMIR <%1> failed: exit code ").arg(Folder.filePath(QStringLiteral("broken.tvm")))))
        << result.Errors.toStdString();
}

}  // namespace
}  // namespace tavomir
