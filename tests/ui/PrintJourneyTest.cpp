// A user's ways to paper, with a print service of the test's own whose default queue prints to a
// PDF file: "Print script" on the left bar, answered in the print dialog, prints the editor's text
// titled with the script's file name; "Print deck" shows the deck's pages in the print preview,
// whose print button prints them through the print dialog.
#include <cups/cups.h>

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>

#include "support/PrivatePrintService.h"
#include "support/RequiredTool.h"
#include "ui/JourneyFixture.h"
#include "ui/ModalAnswer.h"

namespace tavomir {
namespace {

using testing::TPrivatePrintService;

// What a poppler tool prints about the file; empty when it could not read it.
QString PopplerOutput(const char* tool, const QStringList& arguments) {
    QProcess process;
    process.start(QString::fromLatin1(tool), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PrintJourneyTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        TAVOMIR_REQUIRE_PACKAGE(TPrivatePrintService::IsInstalled(), "The print service cupsd with its PDF printer driver",
                                "cups");
        TAVOMIR_REQUIRE_PACKAGE(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "pdftotext",
                                "poppler-utils");
        Service = std::make_unique<TPrivatePrintService>();
        ASSERT_TRUE(Service->IsRunning()) << Service->Failure().toStdString();
        // The print dialog and the printers find the service here; the print library remembers the
        // server it was first told of until it is told to look again.
        qputenv("CUPS_SERVER", QFile::encodeName(Service->Server()));
        cupsSetServer(nullptr);
    }
    void TearDown() override {
        qunsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
        JourneyTest::TearDown();
        Service.reset();
    }

    // The next print dialog is confirmed with its Print button, and what it chose is kept.
    void ConfirmNextPrintDialog() {
        AnswerNextModal<QPrintDialog>([this](QPrintDialog& dialog) {
            ChosenPrinter = dialog.printer()->printerName();
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            QPushButton* print = buttons != nullptr ? buttons->button(QDialogButtonBox::Ok) : nullptr;
            if (print != nullptr) QTest::mouseClick(print, Qt::LeftButton);
            else dialog.reject();
        });
    }

    std::unique_ptr<TPrivatePrintService> Service;
    QString ChosenPrinter;
};

TEST_F(PrintJourneyTest, PrintScriptPrintsTheEditorsTextTitledWithItsFileName) {
    const QString script = WriteScript("rules.tvm", "CARDSIZE=6,9\n' The rules of the printed script\n"
                                                    "RECTANGLE=1, 0, 0, 6, 9, #00FF00\n");
    TfrmMain& window = StartWithScript(script);
    ConfirmNextPrintDialog();
    ASSERT_NO_FATAL_FAILURE(Click<QAbstractButton>(window, "btnPrintScript"));
    EXPECT_EQ(ChosenPrinter, QString::fromLatin1(TPrivatePrintService::QueueName));
    ASSERT_TRUE(Service->WaitForCompletedJobs(1)) << Service->ErrorLog().toStdString();

    const QString text = PopplerOutput("pdftotext", {Service->PrintedPdf(), QStringLiteral("-")});
    for (const char* line : {"CARDSIZE=6,9", "' The rules of the printed script", "RECTANGLE=1, 0, 0, 6, 9, #00FF00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << '\n' << text.toStdString();
    const QString info = PopplerOutput("pdfinfo", {Service->PrintedPdf()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("^Title:\\s+rules\\.tvm$"), QRegularExpression::MultilineOption)))
        << info.toStdString();
}

TEST_F(PrintJourneyTest, ThePrintPreviewPrintsTheDecksPages) {
    const QString script = WriteScript("deck.tvm", "CARDS=12\nCARDSIZE=6,9\nDPI=60\nRECTANGLE=1-12, 0, 0, 6, 9, #0000FF\n");
    TfrmMain& window = StartWithScript(script);
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    bool previewShown = false;
    bool printClicked = false;
    AnswerNextModal<QPrintPreviewDialog>([this, &previewShown, &printClicked](QPrintPreviewDialog& preview) {
        previewShown = true;
        // The button a person sees on the tool bar once the window is up, not one hidden behind
        // the bar's arrow for more.
        for (QToolButton* button : preview.findChildren<QToolButton*>()) {
            if (button->defaultAction() == nullptr || !button->defaultAction()->text().contains(QStringLiteral("Print"))) continue;
            if (!QTest::qWaitFor([button] { return button->isVisible(); }, 5000)) break;
            ConfirmNextPrintDialog();
            printClicked = true;
            Click(button, "Print");
            return;
        }
        preview.reject();
    });
    ASSERT_NO_FATAL_FAILURE(Click<QAbstractButton>(window, "btnPrint"));
    EXPECT_TRUE(previewShown);
    ASSERT_TRUE(printClicked) << "the preview's Print button is not shown";
    EXPECT_EQ(ChosenPrinter, QString::fromLatin1(TPrivatePrintService::QueueName));
    ASSERT_TRUE(Service->WaitForCompletedJobs(1)) << Service->ErrorLog().toStdString();
    // Nine cards to an A4 page: twelve cards make two pages, as in the deck's PDF.
    const QString info = PopplerOutput("pdfinfo", {Service->PrintedPdf()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+2$"), QRegularExpression::MultilineOption)))
        << info.toStdString();
}

}  // namespace
}  // namespace tavomir
