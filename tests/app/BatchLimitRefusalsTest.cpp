// Lines a limit of the program refused, from the command line: the run logs the line and the
// limit and exits with 2, as for an output not written, because the cards are not what the script
// asks for; what the script's own directives only warn about keeps the status 0. A THREADS child
// that refused a line hands its cards back all the same.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "app/BatchProgram.h"
#include "platform/QpdfModuleApi.h"
#include "support/ClosedPort.h"
#include "support/HostilePdfs.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::ClosedPort;
using testing::RunProgram;
using testing::TRunResult;

// An SVG whose rectangles are all blurred.
QByteArray BlurredRectangles(int count) {
    QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">"
                     "<filter id=\"b\"><feGaussianBlur stdDeviation=\"2\"/></filter>";
    for (int rect = 0; rect < count; ++rect) svg += "<rect x=\"10\" y=\"10\" width=\"5\" height=\"5\" filter=\"url(#b)\"/>";
    return svg + "</svg>";
}

class BatchLimitRefusalsTest : public ::testing::Test {
protected:
    BatchLimitRefusalsTest() {
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(Folder.filePath(QStringLiteral("tile.png")));
    }
    TRunResult Run(const QByteArray& lines, const QByteArray& header = "CARDS=1\nCARDSIZE=2,2\nDPI=100\n") {
        const QString script = testing::WriteFile(Folder.filePath(QStringLiteral("deck.tvm")), header + lines);
        return RunProgram({script, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + Out(), QStringLiteral("/NOINISAVE")},
                          Home.path());
    }
    QString Out() const { return Folder.filePath(QStringLiteral("out/")); }

    QTemporaryDir Home, Folder;
};

TEST_F(BatchLimitRefusalsTest, ALineALimitRefusedFailsTheRunWithTheLineAndTheLimitNamed) {
    testing::WriteFile(Folder.filePath(QStringLiteral("blurred.svg")), BlurredRectangles(5000));
    testing::WriteFile(Folder.filePath(QStringLiteral("bomb.pdf")), testing::PdfInflatingToBlanks(MaxPdfPageDrawingBytes));
    const QByteArray address = "http://127.0.0.1:" + QByteArray::number(ClosedPort()) + "/tile2.png";
    const struct {
        const char* Name;
        QByteArray Line;
        QString Message;
    } cases[] = {
        {"pattern", "PATTERN=1,tile.png,200000,0,0,2,2,1,1\n", "4: PATTERN repetitions <200000> over the 100000 allowed"},
        {"mandala", "MANDALA=1,0,0,2,2,16,10000,10000\n",
         "4: MANDALA of 16 glyphs, 10000 segments, 6 pen widths and 10000 angles draws 9600000000 curves, over the 5000000 "
         "allowed"},
        {"icon key", "ICON=1," + QByteArray(1001, 'K') + ",tile.png\n", "4: ICON key of 1001 characters over the 1000 allowed"},
        {"html", "HTMLTEXT=1,\"" + QByteArray("<i>x</i>").repeated(20'001) + "\",0,0,2,2\n",
         "4: HTML text refused: more than 20000 elements"},
        {"svg filters", "VECTOR=1,blurred.svg,0,0,20,20\n",
         QStringLiteral("4: SVG <%1> refused: 5000 filter effects on 790 x 790 pixels, more than the 1000000000 filtered "
                        "pixels allowed")
             .arg(Folder.filePath(QStringLiteral("blurred.svg")))},
        {"copy", "COPY=1,0,0,1000,1000\n", "4: COPY area of 39500 x 39500 pixels is over the limit of 50 megapixels"},
        {"download", "DOWNLOAD=" + address + "\n", "4: Error during download of <" + QString::fromLatin1(address) + ">"},
        {"pdf page", "LOADPDF=1,bomb.pdf,0,0,2,2\n",
         QStringLiteral("4: PDF file <%1> refused: page 1 inflates to more than %2 bytes of drawing instructions")
             .arg(Folder.filePath(QStringLiteral("bomb.pdf")))
             .arg(MaxPdfPageDrawingBytes)},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        const TRunResult result = Run(each.Line);
        EXPECT_EQ(result.ExitCode, 2) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(each.Message)) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(
            QStringLiteral("1 line(s) refused by a limit of the program: the outputs are not all the script asks for")))
            << result.Errors.toStdString();
        // The card is built and written all the same.
        EXPECT_TRUE(QFileInfo::exists(Out() + QStringLiteral("deck_1.png"))) << result.Errors.toStdString();
    }
}

// The messages of the directives themselves are warnings of the script: the run succeeds.
TEST_F(BatchLimitRefusalsTest, WhatTheDirectivesOnlyWarnAboutKeepsTheRunSuccessful) {
    const TRunResult result = Run("PATTERN=1,tile.png,3,0,0,2,2,5,5\nICON=1,A,tile.png\nICONS=1,AAA,0,0,2,2,5,5\n");
    EXPECT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("4: Pattern size too big for pattern area"))) << result.Errors.toStdString();
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("6: Icon size too big for icon area"))) << result.Errors.toStdString();
}

// The children of a THREADS build draw the cards: a child that refused a line ends with the
// status of a run that fell short, and its cards still reach the deck and its files. A deck the
// children cannot draw as one process does (MANDALA keeps the cards in order) is built in one
// process, with the same status and files.
TEST_F(BatchLimitRefusalsTest, ThreadsChildrenThatRefusedALineStillHandBackTheirCards) {
    const struct {
        const char* Name;
        QByteArray Line;
        QString Said;
    } decks[] = {
        {"children", "HTMLTEXT=1-4,\"" + QByteArray("<i>x</i>").repeated(20'001) + "\",0,0,2,2\n",
         QStringLiteral(") fell short: exit code 2")},
        {"one process", "MANDALA=1-4,0,0,2,2,16,10000,10000\n",
         QStringLiteral("THREADS is not used, the cards are built in this process: line 6 (MANDALA)")},
    };
    for (const auto& deck : decks) {
        SCOPED_TRACE(deck.Name);
        const TRunResult result =
            Run("RECTANGLE=1-4,0,0,2,2,#000000,#00FF00\n" + deck.Line, "CARDS=4\nCARDSIZE=2,2\nDPI=50\nTHREADS=2\n");
        EXPECT_EQ(result.ExitCode, 2) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(deck.Said)) << result.Errors.toStdString();
        for (int card = 1; card <= 4; ++card) {
            const QImage drawn(Out() + QStringLiteral("deck_%1.png").arg(card));
            ASSERT_FALSE(drawn.isNull()) << "card " << card << '\n' << result.Errors.toStdString();
            EXPECT_EQ(drawn.pixelColor(drawn.width() / 2, drawn.height() / 2), QColor(0, 255, 0)) << "card " << card;
        }
    }
}

}  // namespace
}  // namespace tavomir
