// A user's ways to paper, with a print service of the test's own whose default queue prints to a
// PDF file: "Print script" on the left bar, answered in the print dialog, prints the editor's text
// titled with the script's file name, or says why the print service refused it; "Print deck" shows the deck's pages in the print preview,
// whose print button prints them through the print dialog on the printer chosen there, or says why
// the print service refused them.
#include <cups/cups.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMessageBox>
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

    // The next print dialog gets the printer chosen in its list of printers and is confirmed with
    // its Print button; the printer the dialog then gives the job is kept.
    void ChoosePrinterInNextPrintDialog(const QString& printer) {
        AnswerNextModal<QPrintDialog>([this, printer](QPrintDialog& dialog) {
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            QPushButton* print = buttons != nullptr ? buttons->button(QDialogButtonBox::Ok) : nullptr;
            if (!ChoosePrinter(dialog, printer) || print == nullptr) {
                dialog.reject();
                return;
            }
            QTest::mouseClick(print, Qt::LeftButton);
            ChosenPrinter = dialog.printer()->printerName();
        });
    }
    // False when the dialog lists no such printer or its list did not take the choice. The list
    // drops down at a click and the printer is picked with the arrow keys and Enter: a click into
    // the list just after it dropped down is taken for the end of the click that opened it.
    static bool ChoosePrinter(QPrintDialog& dialog, const QString& printer) {
        for (QComboBox* printers : dialog.findChildren<QComboBox*>()) {
            const int item = printers->findText(printer);
            if (item < 0 || !printers->isVisible()) continue;
            if (!QTest::qWaitForWindowActive(&dialog)) return false;
            QTest::mouseClick(printers, Qt::LeftButton, {}, printers->rect().center());
            QAbstractItemView* list = printers->view();
            if (!QTest::qWaitFor([list] { return list->isVisible(); }, 3000)) return false;
            for (int row = list->currentIndex().row(); row != item; row += row < item ? 1 : -1)
                QTest::keyClick(list, row < item ? Qt::Key_Down : Qt::Key_Up);
            QTest::keyClick(list, Qt::Key_Return);
            return QTest::qWaitFor([list, printers, item] { return !list->isVisible() && printers->currentIndex() == item; }, 3000);
        }
        return false;
    }

    // The preview's Print button, as a person sees it on the tool bar once the window is up, not
    // one hidden behind the bar's arrow for more; null when the preview shows none.
    static QToolButton* ShownPrintButton(QPrintPreviewDialog& preview) {
        for (QToolButton* button : preview.findChildren<QToolButton*>()) {
            if (button->defaultAction() == nullptr || !button->defaultAction()->text().contains(QStringLiteral("Print"))) continue;
            if (QTest::qWaitFor([button] { return button->isVisible(); }, 5000)) return button;
        }
        return nullptr;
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

// "Print script" on a queue taken out of service: the window shows and logs the service's reason,
// as it does for the deck's pages, and the queue holds no job.
TEST_F(PrintJourneyTest, APrintScriptTheServiceRefusesIsShownAndLoggedWithItsReason) {
    ASSERT_TRUE(Service->RefuseJobs());
    const QString script = WriteScript("rules.tvm", "CARDSIZE=6,9\nRECTANGLE=1, 0, 0, 6, 9, #00FF00\n");
    TfrmMain& window = StartWithScript(script);
    ConfirmNextPrintDialog();
    QString shown;
    AnswerNextModal<QMessageBox>([&shown](QMessageBox& message) {
        shown = message.text();
        QTest::keyClick(&message, Qt::Key_Return);
    });
    ASSERT_NO_FATAL_FAILURE(Click<QAbstractButton>(window, "btnPrintScript"));
    EXPECT_EQ(ChosenPrinter, QString::fromLatin1(TPrivatePrintService::QueueName));
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 10000)) << "no message";

    const QString expected = QStringLiteral("Script not printed: Unable to print on <%1> (Destination \"%1\" is not accepting jobs.)")
                                 .arg(QString::fromLatin1(TPrivatePrintService::QueueName));
    EXPECT_EQ(shown.toStdString(), expected.toStdString());
    EXPECT_TRUE(window.LogText().split(u'\n').contains(expected)) << window.LogText().toStdString();
    EXPECT_EQ(Service->CompletedJobs(), 0);
}

// The service has a second printer besides its default one; the deck's pages go to the printer
// chosen in the print dialog, and the default printer gets nothing.
TEST_F(PrintJourneyTest, ThePrintPreviewPrintsTheDecksPagesOnThePrinterChosen) {
    ASSERT_TRUE(Service->AddOtherQueue()) << Service->ErrorLog().toStdString();
    const QString other = QString::fromLatin1(TPrivatePrintService::OtherQueueName);
    const QString script = WriteScript("deck.tvm", "CARDS=12\nCARDSIZE=6,9\nDPI=60\nRECTANGLE=1-12, 0, 0, 6, 9, #0000FF\n");
    TfrmMain& window = StartWithScript(script);
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    bool previewShown = false;
    bool printClicked = false;
    AnswerNextModal<QPrintPreviewDialog>([this, &other, &previewShown, &printClicked](QPrintPreviewDialog& preview) {
        previewShown = true;
        QToolButton* print = ShownPrintButton(preview);
        if (print == nullptr) {
            preview.reject();
            return;
        }
        ChoosePrinterInNextPrintDialog(other);
        printClicked = true;
        Click(print, "Print");
        // A print dialog that was not confirmed leaves the preview open.
        if (preview.isVisible()) preview.reject();
    });
    ASSERT_NO_FATAL_FAILURE(Click<QAbstractButton>(window, "btnPrint"));
    EXPECT_TRUE(previewShown);
    ASSERT_TRUE(printClicked) << "the preview's Print button is not shown";
    ASSERT_EQ(ChosenPrinter, other);
    ASSERT_TRUE(Service->WaitForCompletedJobs(1, 60000, TPrivatePrintService::OtherQueueName)) << Service->ErrorLog().toStdString();
    EXPECT_EQ(Service->CompletedJobs(), 0);
    // Logged as "/PRINT" in batch mode logs its job.
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("...<deck> sent to the printer <%1> as job ").arg(other)))
        << window.LogText().toStdString();
    // Nine cards to an A4 page: twelve cards make two pages, as in the deck's PDF.
    const QString info = PopplerOutput("pdfinfo", {Service->PrintedPdf(TPrivatePrintService::OtherQueueName)});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+2$"), QRegularExpression::MultilineOption)))
        << info.toStdString();
}

// The example deck, opened, validated and built by the keys Alt+V and Alt+B, printed from the
// preview on a queue taken out of service: the window shows and logs the service's reason, as
// "/PRINT" in batch mode reports it, and the queue holds no job.
TEST_F(PrintJourneyTest, APrintTheServiceRefusesIsShownAndLoggedWithItsReason) {
    ASSERT_TRUE(Service->RefuseJobs());
    for (const char* name : {"creatures.tvm", "creatures.csv", "emblem.png"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(TAVOMIR_EXAMPLES "/") + QString::fromLatin1(name), Folder.filePath(QString::fromLatin1(name))))
            << name;
    TfrmMain& window = StartWithScript(Folder.filePath(QStringLiteral("creatures.tvm")));
    TScriptEditor* editor = window.CurrentEditor();
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus() && window.isActiveWindow(); }, 3000));
    QTest::keyClick(editor, Qt::Key_V, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CurrentDeck()->Document().Valid; }, 5000)) << window.LogText().toStdString();
    QTest::keyClick(editor, Qt::Key_B, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CurrentDeck()->Document().Built; }, 10000)) << window.LogText().toStdString();

    bool printClicked = false;
    QString shown;
    AnswerNextModal<QPrintPreviewDialog>([this, &printClicked, &shown](QPrintPreviewDialog& preview) {
        QToolButton* print = ShownPrintButton(preview);
        if (print == nullptr) {
            preview.reject();
            return;
        }
        // The print dialog is confirmed with the Enter key, then the message that follows is read
        // and closed.
        AnswerNextModal<QPrintDialog>([this](QPrintDialog& dialog) {
            ChosenPrinter = dialog.printer()->printerName();
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        AnswerNextModal<QMessageBox>([&shown](QMessageBox& message) {
            shown = message.text();
            QTest::keyClick(&message, Qt::Key_Return);
        });
        printClicked = true;
        Click(print, "Print");
    });
    ASSERT_NO_FATAL_FAILURE(Click<QAbstractButton>(window, "btnPrint"));
    ASSERT_TRUE(printClicked) << "the preview's Print button is not shown";
    EXPECT_EQ(ChosenPrinter, QString::fromLatin1(TPrivatePrintService::QueueName));
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return !shown.isEmpty(); }, 10000)) << "no message";

    const QString expected = QStringLiteral("Deck not printed: Unable to print on <%1> (Destination \"%1\" is not accepting jobs.)")
                                 .arg(QString::fromLatin1(TPrivatePrintService::QueueName));
    EXPECT_EQ(shown.toStdString(), expected.toStdString());
    const QStringList logLines = window.LogText().split(u'\n');
    EXPECT_TRUE(logLines.contains(expected)) << window.LogText().toStdString();
    EXPECT_EQ(Service->CompletedJobs(), 0);
}

}  // namespace
}  // namespace tavomir
