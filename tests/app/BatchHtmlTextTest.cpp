// HTMLTEXT and HTMLFILE in batch mode: the card pictures show the text in its style tag's colour
// on its page colour, or with T straight on the card; an HTML file's own CSS and a tag's
// HTMLBORDER background show; a missing file is logged with its line; and with "store_adjust" a
// fitted text leaves its pair in "<script>.precomp", from which the next run starts. Cards of
// 2 x 2 cm at 254 DPI: 100 pixels a centimetre; the text goes into the square from 0.5 to 1.5 cm.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "app/SmallCardBatch.h"
#include "support/TestColors.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::CountOf;
using testing::PlainOutside;
using testing::TRunResult;
using namespace testing::colors;

const QRect Box(50, 50, 100, 100);

class BatchHtmlTextTest : public testing::TSmallCardBatch {};

// The lowest row that holds a dark pixel, -1 for none.
int LowestInk(const QImage& card) {
    for (int y = card.height() - 3; y >= 2; --y)
        for (int x = 2; x < card.width() - 2; ++x)
            if (qGray(card.pixel(x, y)) < 128) return y;
    return -1;
}

TEST_F(BatchHtmlTextTest, TheTextTakesItsTagsColourOnThePageColourOrStraightOnTheCardWithT) {
    const TRunResult result = Run(QStringLiteral("colours"),
                                  "HTMLFONT=red, DejaVu Sans, 40, B, #FF0000\n"
                                  "HTMLTEXT=1, <red>W</red>, 0.5, 0.5, 1, 1, #FFFF00, 0, A\n"
                                  "HTMLTEXT=2, <red>W</red>, 0.5, 0.5, 1, 1, #FFFF00, 0, AT\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const QImage onPage = Card(QStringLiteral("colours"), 1);
    EXPECT_GT(CountOf(onPage, Box, Red), 100);
    EXPECT_GT(CountOf(onPage, Box, Yellow), 5000);
    EXPECT_TRUE(PlainOutside(onPage, Box));
    const QImage onCard = Card(QStringLiteral("colours"), 2);
    EXPECT_GT(CountOf(onCard, Box, Red), 100);
    EXPECT_EQ(CountOf(onCard, Box, Yellow), 0);
    EXPECT_GT(CountOf(onCard, Box, White), 5000);
    EXPECT_FALSE(result.Errors.contains(u"not available in this version")) << result.Errors.toStdString();
}

TEST_F(BatchHtmlTextTest, AFilesCssAndATagsBorderBackgroundShow) {
    testing::WriteFile(Folder.filePath(QStringLiteral("page.html")),
                       "\xEF\xBB\xBF<style>div {color: #0000FF; font: bold 16px 'DejaVu Sans'}</style><div>W\xC3\xA9</div>");
    const TRunResult result = Run(QStringLiteral("styles"),
                                  "HTMLFILE=1, page.html, 0.5, 0.5, 1, 1, #FFFFFF, 0, A\n"
                                  "HTMLFONT=boxed, DejaVu Sans, 20, , #000000\n"
                                  "HTMLBORDER=boxed, RECTANGLE, #000000, 0.02, 0, 0, 0, 0, 0, #00FF00\n"
                                  "HTMLTEXT=2, <boxed>W</boxed>, 0.5, 0.5, 1, 1, #FFFFFF, 0, A\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const QImage file = Card(QStringLiteral("styles"), 1);
    EXPECT_GT(CountOf(file, Box, Blue), 100);
    EXPECT_TRUE(PlainOutside(file, Box));
    EXPECT_GT(CountOf(Card(QStringLiteral("styles"), 2), Box, Green), 100);
}

TEST_F(BatchHtmlTextTest, AMissingFileIsLoggedWithItsLineAndNothingIsDrawn) {
    // With "store_adjust" a build that kept no pair writes no file and says nothing of it.
    testing::WriteFile(Home.filePath(QStringLiteral("Tavomir/Tavomir.ini")), "[main]\nstore_adjust=1\n");
    const TRunResult result =
        Run(QStringLiteral("missing"), "HTMLFILE=1-2, nofile.html, 0.5, 0.5, 1, 1, #FFFF00\n");
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_FALSE(result.Errors.contains(u"precomp")) << result.Errors.toStdString();
    EXPECT_FALSE(QFile::exists(Folder.filePath(QStringLiteral("missing.precomp"))));
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("4: Missing HTML text file <nofile.html>")))
        << result.Errors.toStdString();
    EXPECT_TRUE(PlainOutside(Card(QStringLiteral("missing"), 1), QRect()));
}

// Pages that once ran for minutes or took gigabytes: each line says which bound it passed and
// draws nothing, and the run goes on to its end. The big files are made here.
TEST_F(BatchHtmlTextTest, HostilePagesAndFilesAreRefusedWithTheirLine) {
    testing::WriteFile(Folder.filePath(QStringLiteral("big.html")), QByteArray(5 << 20, 'x'));
    QByteArray table = "<table>";
    for (int row = 0; row < 300; ++row) table += "<tr>" + QByteArray("<td>x</td>").repeated(300) + "</tr>";
    testing::WriteFile(Folder.filePath(QStringLiteral("table.html")), table + "</table>");
    testing::WriteFile(Folder.filePath(QStringLiteral("big.rtf")), "{\\rtf1 " + QByteArray(5 << 20, 'x') + "}");
    testing::WriteFile(Folder.filePath(QStringLiteral("nested.html")), QByteArray("<b>").repeated(100'000) + "x");
    const TRunResult result = Run(QStringLiteral("hostile"),
                                  "HTMLFILE=1, big.html, 0.5, 0.5, 1, 1, #FFFFFF, 0, A\n"
                                  "HTMLFILE=2, table.html, 0.5, 0.5, 1, 1, #FFFFFF, 0, A\n"
                                  "HTMLFILE=3, nested.html, 0.5, 0.5, 1, 1, #FFFFFF, 0, A\n"
                                  "RTFFILE=4, big.rtf, 0.5, 0.5, 1, 1\n");
    // Each line a limit refused fails the run, whose cards are written all the same.
    ASSERT_EQ(result.ExitCode, 2) << result.Errors.toStdString();
    const QString bigFile = QStringLiteral("4: HTML text file <%1> refused: larger than 4194304 bytes")
                                .arg(Folder.filePath(QStringLiteral("big.html")));
    for (const QString& expected : {bigFile, QStringLiteral("5: HTML text refused: more than 10000 table cells"),
                                    QStringLiteral("6: HTML text refused: more than 256 levels of elements nested in one another"),
                                    QStringLiteral("7: File <%1> refused: larger than 4194304 bytes")
                                        .arg(Folder.filePath(QStringLiteral("big.rtf")))})
        EXPECT_TRUE(result.Errors.contains(expected)) << expected.toStdString() << "\n" << result.Errors.left(2000).toStdString();
    for (int card = 1; card <= 4; ++card) EXPECT_EQ(CountOf(Card(QStringLiteral("hostile"), card), Box, Black), 0) << card;
}

// Pages nested deeper than their tags show, as the parser reads them: a comment "<!-->" that it
// ends at once, boxes and tables it opens though they are written self-closed. Each line says
// which bound it passed and draws nothing, and the run fails for the lines refused.
TEST_F(BatchHtmlTextTest, PagesNestedDeeperThanTheirTagsShowAreRefusedWithTheirLine) {
    const QByteArray divs = QByteArray("<div>").repeated(257) + "x" + QByteArray("</div>").repeated(257);
    const QByteArray hidden = "<!-->" + divs + "-->";
    const QByteArray box = ", 0.5, 0.5, 1, 1, #FFFFFF, 0, A\n";
    testing::WriteFile(Folder.filePath(QStringLiteral("hidden.html")), hidden);
    const QByteArray lines = "HTMLFILE=1, hidden.html" + box + "HTMLTEXT=2, " + hidden + box + "HTMLTEXT=3, " +
                             QByteArray("<div/>").repeated(257) + "x" + box + "HTMLTEXT=4, " +
                             QByteArray("<table/><tr/><td/>").repeated(9) + "x" + box;
    const TRunResult result = Run(QStringLiteral("deep"), lines);
    ASSERT_EQ(result.ExitCode, 2) << result.Errors.toStdString();
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("4 line(s) refused by a limit of the program")))
        << result.Errors.toStdString();
    const QString nesting = QStringLiteral(": HTML text refused: more than 256 levels of elements nested in one another");
    const QString tables = QStringLiteral("7: HTML text refused: more than 8 levels of tables nested in one another");
    for (const QString& expected : {u'4' + nesting, u'5' + nesting, u'6' + nesting, tables})
        EXPECT_TRUE(result.Errors.contains(expected)) << expected.toStdString() << "\n" << result.Errors.left(2000).toStdString();
    for (int card = 1; card <= 4; ++card) EXPECT_EQ(CountOf(Card(QStringLiteral("deep"), card), Box, Black), 0) << card;
}

TEST_F(BatchHtmlTextTest, AFittedTextLeavesItsPairBesideTheScriptAndTheNextRunStartsFromIt) {
    testing::WriteFile(Home.filePath(QStringLiteral("Tavomir/Tavomir.ini")), "[main]\nstore_adjust=1\n");
    const QByteArray text = "Draw two cards then discard one card of your choice";
    const QByteArray lines = "HTMLFONT=main, DejaVu Sans, 30, , #000000\n"
                             "HTMLTEXT=1, " + text + ", 0.2, 0.2, 1.6, 1.6, #FFFFFF, 0, EF, , main\n";
    TRunResult result = Run(QStringLiteral("kept"), lines, 1);
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    const int fittedInk = LowestInk(Card(QStringLiteral("kept"), 1));
    EXPECT_GT(fittedInk, 20);  // drawn

    const QString precomp = Folder.filePath(QStringLiteral("kept.precomp"));
    QFile file(precomp);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> stored = file.readAll().split('\n');
    file.close();
    ASSERT_GE(stored.size(), 3);
    EXPECT_EQ(stored[0].trimmed(), "(20)(20)(180)(180)<main>" + text + "</main>");
    EXPECT_GT(stored[1].trimmed().toDouble(), 0);
    EXPECT_EQ(stored[2].trimmed(), "1");

    // A pair past the font's size: the next run starts there, which takes the font below zero.
    EXPECT_FALSE(result.Errors.contains(u"less than zero")) << result.Errors.toStdString();
    testing::WriteFile(precomp, stored[0].trimmed() + "\r\n100\r\n1\r\n");
    result = Run(QStringLiteral("kept"), lines, 1);
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("5: Adjusting font size, was obtained a value less than zero")))
        << result.Errors.toStdString();
}

}  // namespace
}  // namespace tavomir
