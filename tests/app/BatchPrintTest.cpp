// "/PRINT" in batch mode against a real print service: a private cupsd whose default queue prints
// to a PDF file, read back with the tools a user would open it with and set against the deck's
// own "/CREATEPDF" output; and the runs that print nothing, each failing with its reason.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>

#include "app/BatchProgram.h"
#include "support/PrivatePrintService.h"
#include "support/RequiredTool.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::RenderedPages;
using testing::RunProgram;
using testing::TPrivatePrintService;
using testing::TRunResult;

// Twelve 6 x 9 cm cards on A4, nine to a page: two pages, each card a colour of its own.
constexpr const char* TwelveCards =
    "CARDS=12\nCARDSIZE=6,9\nDPI=60\n"
    "RECTANGLE=1-12,0,0,6,9,#FF0000|#00A000|#0000FF|#FFC000|#00C0C0|#C000C0|#804000|#808080|#000000|#FF8080|#80FF80|#8080FF\n";

// A page's first card at the 50 DPI the pages are rendered at, a few pixels inside its edges: 1 cm
// margins and a card of 6 x 9 cm; and its middle, 4 cm in and 5.5 cm down.
const QRect FirstCard(QPoint(23, 23), QPoint(134, 193));
const QPoint FirstCardMiddle(79, 108);

// The page count pdfinfo reads; 0 when it cannot read the file.
int PdfPages(const QString& pdf) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0) return 0;
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// The largest difference of one colour channel.
int ChannelDifference(QRgb first, QRgb second) {
    return std::max({std::abs(qRed(first) - qRed(second)), std::abs(qGreen(first) - qGreen(second)),
                     std::abs(qBlue(first) - qBlue(second))});
}

// The largest difference between the two pictures within the area.
int LargestDifference(const QImage& first, const QImage& second, const QRect& area) {
    int largest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            largest = std::max(largest, ChannelDifference(first.pixel(x, y), second.pixel(x, y)));
    return largest;
}

// The pixels of the first picture that the second, of the same size, shows nowhere within a pixel
// of their place: the print filters fit the page to the printer's paper of whole points, which
// may move an edge by a pixel, but a card in another place, or missing, leaves whole areas.
int PixelsMissingNearby(const QImage& first, const QImage& second) {
    int missing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = second.valid(x + dx, y + dy) &&
                            ChannelDifference(first.pixel(x, y), second.pixel(x + dx, y + dy)) <= 48;
            if (!found) ++missing;
        }
    return missing;
}

class BatchPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        TAVOMIR_REQUIRE_PACKAGE(TPrivatePrintService::IsInstalled(), "The print service cupsd with its PDF printer driver",
                                "cups");
        TAVOMIR_REQUIRE_PACKAGE(!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(), "pdfinfo",
                                "poppler-utils");
    }

    QString Write(const QString& name, const QByteArray& text) { return testing::WriteFile(Folder.filePath(name), text); }

    // The deck's run printing on the service, without the settings file being written.
    TRunResult Print(const QStringList& arguments, const TPrivatePrintService& service) {
        return RunProgram(arguments + QStringList{QStringLiteral("/NOINISAVE")}, Home.path(), service.Environment());
    }

    QTemporaryDir Home;
    QTemporaryDir Folder;
};

TEST_F(BatchPrintTest, TheDefaultPrinterGetsThePagesOfTheDecksPdf) {
    const TPrivatePrintService service;
    ASSERT_TRUE(service.IsRunning()) << service.Failure().toStdString();
    const QString script = Write(QStringLiteral("deck.tvm"), TwelveCards);
    // The PDF keeps its cards lossless, as the printer gets them.
    testing::WriteFile(Home.filePath(QStringLiteral("Tavomir/Tavomir.ini")), "[main]\npdf_jpeg=0\n");
    const TRunResult result = Print({script, QStringLiteral("/CREATEPDF"), QStringLiteral("/PRINT")}, service);
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    EXPECT_TRUE(result.Errors.contains(QStringLiteral("...<deck> sent to the printer <%1> as job ")
                                          .arg(QString::fromLatin1(TPrivatePrintService::QueueName))))
        << result.Errors.toStdString();
    ASSERT_TRUE(service.WaitForCompletedJobs(1)) << service.ErrorLog().toStdString();

    const QString pdf = Folder.filePath(QStringLiteral("deck.pdf"));
    EXPECT_EQ(PdfPages(pdf), 2);
    EXPECT_EQ(PdfPages(service.PrintedPdf()), 2) << service.ErrorLog().toStdString();
    const QList<QImage> written = RenderedPages(pdf, Folder.filePath(QStringLiteral("written")));
    const QList<QImage> printed = RenderedPages(service.PrintedPdf(), Folder.filePath(QStringLiteral("printed")));
    ASSERT_EQ(written.size(), 2);
    ASSERT_EQ(printed.size(), 2);
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(::testing::Message() << "page " << page + 1);
        ASSERT_EQ(printed[page].size(), written[page].size());
        EXPECT_LE(LargestDifference(written[page], printed[page], FirstCard), 8);
        EXPECT_EQ(PixelsMissingNearby(written[page], printed[page]), 0);
    }
    EXPECT_EQ(printed[0].pixel(FirstCardMiddle), qRgb(255, 0, 0));
    EXPECT_EQ(printed[1].pixel(FirstCardMiddle), qRgb(255, 128, 128));
}

// A deck built in part (RENDER) prints with the other cards' places empty and succeeds; a failed
// card (a copy of a card STORE kept out, while STORE is on for it) prints as an empty place too, is
// named once, and fails the run.
TEST_F(BatchPrintTest, CardsWithoutAnImagePrintAsEmptyPlacesAndOnlyFailedOnesFailTheRun) {
    const TPrivatePrintService service;
    ASSERT_TRUE(service.IsRunning()) << service.Failure().toStdString();
    const QByteArray cards = "CARDS=4\nCARDSIZE=6,9\nDPI=60\nRECTANGLE=1-4,0,0,6,9,#FF0000|#00A000|#0000FF|#FFC000\n";
    const struct {
        const char* Name;
        QByteArray Lines;
        int ExitCode;
    } decks[] = {
        {"render", "RENDER=2,3\n", 0},
        {"copy", "STORE=2,OFF\nSTORE=3,ON\nCOPYCARD=4,2\n", 2},
    };
    int jobs = 0;
    for (const auto& deck : decks) {
        SCOPED_TRACE(deck.Name);
        const QString script = Write(QLatin1String(deck.Name) + QStringLiteral(".tvm"), cards + deck.Lines);
        const TRunResult result = Print({script, QStringLiteral("/PRINT")}, service);
        EXPECT_EQ(result.ExitCode, deck.ExitCode) << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(QStringLiteral("...<%1> sent to the printer <").arg(QLatin1String(deck.Name))))
            << result.Errors.toStdString();
        EXPECT_EQ(result.Errors.count(QStringLiteral("...<%1> without cards 4: no image in the card store").arg(QLatin1String(deck.Name))),
                  deck.ExitCode == 0 ? 0 : 1)
            << result.Errors.toStdString();
        EXPECT_TRUE(service.WaitForCompletedJobs(++jobs)) << service.ErrorLog().toStdString();
    }
}

// The card the page cannot hold across still goes out, cut at the paper's edge; a card the page
// cannot hold down prints nothing.
TEST_F(BatchPrintTest, ACardWiderThanThePagePrintsCutAndAHigherOneNot) {
    const TPrivatePrintService service;
    ASSERT_TRUE(service.IsRunning()) << service.Failure().toStdString();
    const QString wide = Write(QStringLiteral("wide.tvm"), "CARDS=2\nCARDSIZE=22,9\nDPI=30\nRECTANGLE=1-2,0,0,22,9,#0000FF\n");
    const TRunResult printedWide = Print({wide, QStringLiteral("/PRINT")}, service);
    ASSERT_EQ(printedWide.ExitCode, 0) << printedWide.Errors.toStdString();
    ASSERT_TRUE(service.WaitForCompletedJobs(1)) << service.ErrorLog().toStdString();
    EXPECT_EQ(PdfPages(service.PrintedPdf()), 1);
    const QList<QImage> pages = RenderedPages(service.PrintedPdf(), Folder.filePath(QStringLiteral("wide")));
    ASSERT_EQ(pages.size(), 1);
    // Blue up to the paper's right edge, past which the card went on.
    EXPECT_EQ(pages[0].pixel(pages[0].width() - 2, FirstCardMiddle.y()), qRgb(0, 0, 255));

    const QString high = Write(QStringLiteral("high.tvm"), "CARDS=1\nCARDSIZE=6,30\nDPI=30\n");
    const TRunResult refused = Print({high, QStringLiteral("/PRINT")}, service);
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_TRUE(refused.Errors.contains(QStringLiteral("Unable to print: the card height is greater than the page.")))
        << refused.Errors.toStdString();
    EXPECT_TRUE(refused.Errors.contains(QStringLiteral("Deck valid")));
    EXPECT_EQ(service.CompletedJobs(), 1);
}

// Each way of printing nothing names its reason once, on the run's last line, after the deck was
// validated and built (a run that finds no print service at all is one of the batch run's own
// tests). A service whose printers are not the default names them.
TEST_F(BatchPrintTest, NoPrinterOrARefusedJobFailsTheRunWithItsReason) {
    const QString script = Write(QStringLiteral("deck.tvm"), TwelveCards);
    const TPrivatePrintService refusing;
    ASSERT_TRUE(refusing.IsRunning()) << refusing.Failure().toStdString();
    ASSERT_TRUE(refusing.RefuseJobs());
    const TPrivatePrintService withoutDefault(false);
    ASSERT_TRUE(withoutDefault.IsRunning()) << withoutDefault.Failure().toStdString();
    const QString queue = QString::fromLatin1(TPrivatePrintService::QueueName);
    const struct {
        const char* what;
        QProcessEnvironment environment;
        QString reason;
    } cases[] = {
        {"no default printer", withoutDefault.Environment(),
         QStringLiteral("Unable to print: there is no default printer (the print service <%1> has the printer <%2>, "
                        "but none is chosen as the default)")
             .arg(withoutDefault.Server(), queue)},
        {"a queue that refuses jobs", refusing.Environment(), QStringLiteral("Unable to print on <%1>").arg(queue)},
    };
    for (const auto& testCase : cases) {
        const TRunResult result =
            RunProgram({script, QStringLiteral("/PRINT"), QStringLiteral("/NOINISAVE")}, Home.path(), testCase.environment);
        EXPECT_EQ(result.ExitCode, 2) << testCase.what;
        const QStringList lines = result.Errors.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty()) << testCase.what;
        EXPECT_TRUE(lines.back().startsWith(QStringLiteral("Deck not printed: ") + testCase.reason))
            << testCase.what << '\n' << result.Errors.toStdString();
        EXPECT_EQ(result.Errors.count(testCase.reason), 1) << testCase.what << '\n' << result.Errors.toStdString();
        EXPECT_TRUE(result.Errors.contains(QStringLiteral("Deck valid"))) << testCase.what;
    }
    EXPECT_EQ(refusing.CompletedJobs(), 0);
}

// A landscape page goes to the printer on the sheet of its size turned: nine cards that a portrait
// A4 page holds take two landscape pages, asked for on A4, not on a sheet 297 mm wide.
TEST_F(BatchPrintTest, ALandscapePageIsPrintedOnItsStandardSheet) {
    const TPrivatePrintService service;
    ASSERT_TRUE(service.IsRunning()) << service.Failure().toStdString();
    const QString script = Write(QStringLiteral("landscape.tvm"),
                                 "CARDS=9\nCARDSIZE=6,9\nDPI=30\nPAGE=21,29.7,LANDSCAPE\nRECTANGLE=1-9,0,0,6,9,#0000FF\n");
    const TRunResult result = Print({script, QStringLiteral("/PRINT")}, service);
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    ASSERT_TRUE(service.WaitForCompletedJobs(1)) << service.ErrorLog().toStdString();
    EXPECT_EQ(service.JobMedia(1).join(u' ').toStdString(), "iso_a4_210x297mm");
    EXPECT_EQ(PdfPages(service.PrintedPdf()), 2);
}

// "/LIST" with the printer as output prints every script of the list, one job each.
TEST_F(BatchPrintTest, AListPrintsEachOfItsScripts) {
    const TPrivatePrintService service;
    ASSERT_TRUE(service.IsRunning()) << service.Failure().toStdString();
    Write(QStringLiteral("first.tvm"), TwelveCards);
    Write(QStringLiteral("second.tvm"), "CARDS=1\nCARDSIZE=6,9\nDPI=30\nRECTANGLE=1,0,0,6,9,#00FF00\n");
    const QString list = Write(QStringLiteral("decks.txt"), "first.tvm\nsecond.tvm\n");
    const TRunResult result = Print({QStringLiteral("/LIST"), QStringLiteral("/PRINT"), list}, service);
    ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
    ASSERT_TRUE(service.WaitForCompletedJobs(2)) << service.ErrorLog().toStdString();
    // The second script's job came last: its one page is what the queue's file holds.
    EXPECT_EQ(PdfPages(service.PrintedPdf()), 1);
}

}  // namespace
}  // namespace tavomir
