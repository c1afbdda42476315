// The output dialogs on the offscreen platform: what they remember between uses, what Cancel
// leaves, the checks before a PDF or a conversion is confirmed, and the main window's output
// commands that open them.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>

#include "deck/TDeck.h"
#include "output/GhostscriptConversions.h"
#include "platform/SettingsFile.h"
#include "support/RequiredTool.h"
#include "ui/MainWindowFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/RecordingQuestions.h"
#include "ui/TfrmConvertPDF.h"
#include "ui/TfrmSaveGIF.h"
#include "ui/TfrmSaveImg.h"
#include "ui/TfrmSavePDF.h"
#include "ui/TfrmSaveTIFF.h"
#include "ui/TMainBuildProgress.h"
#include "ui/TRunSwitches.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

using OutputDialogsTest = MainWindowTest;

// The settings section that holds every key these tests read or write directly.
const QString Main = QStringLiteral("main");

// Finds a child by object name. A missing one is reported by name and comes back as null, because
// a function that returns a value can't use ASSERT; callers that use the result at once rely on
// the control being there.
template <typename TControl>
TControl* Control(QWidget& dialog, const char* name) {
    auto* control = dialog.findChild<TControl*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// click() runs the connected slots before it returns, so the effect can be checked on the next
// line. On a disabled button it does nothing.
void Click(QWidget& dialog, const char* button) { Control<QPushButton>(dialog, button)->click(); }

// The painter is declared after the writer and so is destroyed first. That ends the page before
// the writer goes, and the file is complete when the function returns.
QString WriteOnePagePdf(const QString& fileName) {
    QPdfWriter writer(fileName);
    QPainter painter(&writer);
    painter.fillRect(QRect(0, 0, writer.width(), writer.height()), Qt::red);
    return fileName;
}

TEST_F(OutputDialogsTest, SaveImagesRemembersFormatAndNumberingEvenAfterCancel) {
    {
        // The inner block destroys this dialog before the second is made, so whatever the second
        // one shows was kept outside the dialog object.
        TfrmSaveImg dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save images"));
        EXPECT_EQ(dialog.ImageFormat(), 0);
        EXPECT_FALSE(dialog.UseCount());
        dialog.SetPath(QStringLiteral("/decks/deck.tvm"));
        // The position among the radio buttons is the format number: the sixth button is stored as
        // 5 below. Ticking the card count button afterwards leaves that choice alone.
        dialog.findChildren<QRadioButton*>().at(5)->setChecked(true);
        for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
            if (button->text() == u"Use card count") button->setChecked(true);
        Click(dialog, "btnCancel");
        // Cancel drops the path that was set, while the format and the numbering are still stored.
        EXPECT_EQ(dialog.Path(), QString());
    }
    // The default of -1 is no valid choice, so a key that was never written fails here instead of
    // passing by chance.
    EXPECT_EQ(ReadIniInteger(Main, QStringLiteral("output_images"), -1), 5);
    EXPECT_EQ(ReadIniInteger(Main, QStringLiteral("output_imagecount"), -1), 1);
    // The multi-process dialog's PDF and PDF/A (6 and 7) are the last format here.
    ASSERT_TRUE(WriteIniInteger(Main, QStringLiteral("output_images"), 7));
    TfrmSaveImg dialog;
    EXPECT_EQ(dialog.ImageFormat(), 5);
    // Only the format was overwritten in between, so the numbering still comes from the cancelled
    // dialog.
    EXPECT_TRUE(dialog.UseCount());
    dialog.SetPath(QStringLiteral("/decks"));
    Click(dialog, "btnSave");
    EXPECT_EQ(dialog.Path(), QStringLiteral("/decks"));
}

TEST_F(OutputDialogsTest, TheGifDialogEnablesTheColourWithItsSwitchAndKeepsItsChoices) {
    TDMBase module;
    {
        TfrmSaveGIF dialog(module);
        EXPECT_EQ(dialog.DelayMilliseconds(), 1000);
        EXPECT_EQ(dialog.TransparentColor(), QStringLiteral("#FFFFFF"));
        auto* colour = Control<QLineEdit>(dialog, "edtTransColor");
        EXPECT_FALSE(colour->isEnabled());
        // setChecked sends the toggled signal just as a user's click does, and that is what must
        // enable the colour field.
        Control<QCheckBox>(dialog, "cboTrans")->setChecked(true);
        EXPECT_TRUE(colour->isEnabled());
        colour->setText(QStringLiteral("#00FF00"));
        Control<QSpinBox>(dialog, "seMSec")->setValue(250);
        Control<QCheckBox>(dialog, "cboPack")->setChecked(true);
        dialog.SetFileName(QStringLiteral("/decks/deck.gif"));
        Click(dialog, "btnCancel");
        EXPECT_EQ(dialog.FileName(), QString());
    }
    // A new dialog on the same module must show the choices of the one that was cancelled; only
    // the file name was dropped.
    TfrmSaveGIF dialog(module);
    EXPECT_EQ(dialog.DelayMilliseconds(), 250);
    EXPECT_TRUE(dialog.Transparent());
    EXPECT_TRUE(dialog.PackedPalette());
    EXPECT_FALSE(dialog.SinglePalette());
    EXPECT_EQ(dialog.TransparentColor(), QStringLiteral("#00FF00"));
    // Nobody touches the switch in this dialog, so the field has to be enabled from the remembered
    // state while the dialog is being set up.
    EXPECT_TRUE(Control<QLineEdit>(dialog, "edtTransColor")->isEnabled());
}

TEST_F(OutputDialogsTest, TheTiffDialogRemembersCmyk) {
    TDMBase module;
    // The fixture's dialogs answer a file question with Choice, so btnBrowse gets this path
    // without a real file dialog opening.
    Dialogs.Choice = QStringLiteral("/decks/chosen.tiff");
    module.SetDialogs(&Dialogs);
    {
        TfrmSaveTIFF dialog(module);
        EXPECT_TRUE(dialog.Rgb());
        // The second radio button is the one that turns Rgb() off.
        dialog.findChildren<QRadioButton*>().at(1)->setChecked(true);
        Click(dialog, "btnBrowse");
        EXPECT_EQ(dialog.FileName(), Dialogs.Choice);
        Click(dialog, "btnSave");
        EXPECT_EQ(dialog.FileName(), Dialogs.Choice);
    }
    // The default is true, the opposite of what is expected, so a missing key can't pass for a
    // stored false.
    EXPECT_FALSE(ReadIniBool(Main, QStringLiteral("output_tiff_rgb"), true));
    TfrmSaveTIFF dialog(module);
    EXPECT_FALSE(dialog.Rgb());
}

// Each check keeps the dialog open with its message; a confirmed dialog stores its switch and
// profile, a cancelled one nothing.
TEST_F(OutputDialogsTest, ThePdfDialogChecksWhatTheCopyNeeds) {
    TDMBase module;
    TRecordingQuestions user;
    // A script without commands is enough here: the dialog has to find the program, and this test
    // converts nothing.
    const QString program = testing::WriteFile(Folder.filePath("gs"), "#!/bin/sh\n");
    const QString profile = testing::WriteFile(Folder.filePath("press.icc"), "icc");
    const struct {
        const char* Name;
        QString File;
        bool Convert;
        QString Program;
        QString Profile;
        QString Message;  // empty: confirmed
    } cases[] = {
        {"no file name", QString(), false, QString(), QString(), QStringLiteral("You must specify a filename")},
        {"no Ghostscript", QStringLiteral("/d/a.pdf"), true, Folder.filePath("none"), QString(), GhostscriptNotFoundText()},
        {"no ICC profile", QStringLiteral("/d/a.pdf"), true, program, Folder.filePath("none.icc"),
         QStringLiteral("ICC profile not found")},
        {"a missing program is no matter without the copy", QStringLiteral("/d/a.pdf"), false, QString(), QString(), QString()},
        {"program and profile there", QStringLiteral("/d/a.pdf"), true, program, profile, QString()},
        {"program there, no profile", QStringLiteral("/d/a.pdf"), true, program, QString(), QString()},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // Each case starts without settings. Otherwise a confirmed case would leave pdf_convert
        // behind, and the check that a refused case stores nothing would read the old value.
        QFile::remove(SettingsFileName());
        user.Messages.clear();
        TfrmSavePDF dialog(module, &user);
        // The dialog must be on show before Save is clicked, since a hidden one couldn't be told
        // from one that has closed.
        dialog.show();
        dialog.SetFileName(test.File);
        Control<QCheckBox>(dialog, "chkConvert")->setChecked(test.Convert);
        dialog.SetGhostscriptProgram(test.Program);
        Control<QLineEdit>(dialog, "edtFileICC")->setText(test.Profile);
        Click(dialog, "btnSave");
        // The whole list is compared, so a refused case must give exactly its one message and a
        // confirmed case none.
        EXPECT_EQ(user.Messages, test.Message.isEmpty() ? QStringList() : QStringList{test.Message});
        EXPECT_EQ(dialog.isVisible(), !test.Message.isEmpty());
        // The switch is stored as true only when the dialog was confirmed with the box ticked. The
        // "no Ghostscript" case has it ticked but is refused, so the setting must still read
        // false.
        EXPECT_EQ(ReadIniBool(Main, QStringLiteral("pdf_convert"), false), test.Message.isEmpty() && test.Convert);
        if (test.Message.isEmpty()) {
            EXPECT_EQ(dialog.FileName(), test.File);
            EXPECT_EQ(dialog.GhostscriptProgram(), test.Program);
            // The default "x" differs from each profile in the table, so this also proves that the
            // key was written, even in the case without the copy.
            EXPECT_EQ(ReadIniString(Main, QStringLiteral("pdf_convert_icc"), QStringLiteral("x")), test.Profile);
        }
    }
}

TEST_F(OutputDialogsTest, ThePdfDialogShowsTheOptionsAndSavesBitmapsOrNothing) {
    TDMBase module;
    TRecordingQuestions user;
    // Starting with the copy switched off gives the dialog its disabled state, which the next
    // checks look at before the box is ticked.
    ASSERT_TRUE(WriteIniBool(Main, QStringLiteral("pdf_convert"), false));
    TfrmSavePDF dialog(module, &user);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save deck as a PDF file"));
    for (const char* name : {"edtFileCIM", "edtFileICC"}) EXPECT_FALSE(Control<QLineEdit>(dialog, name)->isEnabled()) << name;
    EXPECT_FALSE(Control<QPushButton>(dialog, "btnNoICC")->isEnabled());
    EXPECT_FALSE(Control<QLabel>(dialog, "labFileCIM")->isEnabled());
    Control<QCheckBox>(dialog, "chkConvert")->setChecked(true);
    EXPECT_TRUE(Control<QLineEdit>(dialog, "edtFileCIM")->isEnabled());
    EXPECT_TRUE(Control<QPushButton>(dialog, "btnBrowseICC")->isEnabled());
    Control<QLineEdit>(dialog, "edtFileICC")->setText(QStringLiteral("/x.icc"));
    Click(dialog, "btnNoICC");
    EXPECT_EQ(dialog.IccProfile(), QString());

    // The values are, in order, Author, PdfA, Jpeg, ScaledImages and Level. The flags differ from
    // one another in part, so swapping Jpeg with a neighbour would show.
    dialog.SetOptions({QStringLiteral("Ann"), true, false, true, 3});
    const TPdfDialogOptions options = dialog.Options();
    EXPECT_EQ(options.Author, QStringLiteral("Ann"));
    EXPECT_TRUE(options.PdfA);
    EXPECT_FALSE(options.Jpeg);
    EXPECT_TRUE(options.ScaledImages);
    EXPECT_EQ(options.Level, 3);
    // The level is also the position of its radio button, so level 3 ticks the fourth one.
    EXPECT_TRUE(dialog.findChildren<QRadioButton*>().at(3)->isChecked());

    dialog.SetFileName(QStringLiteral("/decks/my.deck.pdf"));
    // The bitmap button confirms the dialog as well, but swaps the last extension only:
    // my.deck.pdf becomes my.deck.bmp and the inner dot stays.
    Click(dialog, "btnPrintBMP");
    EXPECT_TRUE(dialog.SaveAsBmp());
    EXPECT_EQ(dialog.FileName(), QStringLiteral("/decks/my.deck.bmp"));
    // The test wrote false at the start, so true can only come from confirming with the box
    // ticked.
    EXPECT_TRUE(ReadIniBool(Main, QStringLiteral("pdf_convert"), false));

    // The bitmap button has just stored pdf_convert as true. With the file gone, the false read at
    // the end shows that Cancel wrote nothing.
    QFile::remove(SettingsFileName());
    TfrmSavePDF cancelled(module, &user);
    cancelled.SetFileName(QStringLiteral("/decks/a.pdf"));
    Control<QCheckBox>(cancelled, "chkConvert")->setChecked(true);
    Click(cancelled, "btnCancel");
    EXPECT_EQ(cancelled.FileName(), QString());
    EXPECT_FALSE(ReadIniBool(Main, QStringLiteral("pdf_convert"), false));
}

TEST_F(OutputDialogsTest, TheConvertDialogProposesThePatternAndChecksItsFiles) {
    TDMBase module;
    TRecordingQuestions user;
    const QString program = testing::WriteFile(Folder.filePath("gs"), "#!/bin/sh\n");
    const QString pdf = WriteOnePagePdf(Folder.filePath("deck.v1.pdf"));
    // The character given here marks the place of the page number; it turns up in the label and in
    // the proposed image pattern.
    TfrmConvertPDF dialog(module, &user, u'#');
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Convert PDF to images"));
    EXPECT_EQ(Control<QLabel>(dialog, "labFileImage2")->text(), QStringLiteral("# = page n°"));
    EXPECT_EQ(dialog.Dpi(), 300);
    Dialogs.Choice = pdf;
    module.SetDialogs(&Dialogs);
    Click(dialog, "btnBrowsePDF");
    EXPECT_EQ(dialog.PdfFile(), pdf);
    // Only the last extension is replaced and the mark goes in before the new one, so deck.v1.pdf
    // gives deck.v1#.png.
    EXPECT_EQ(dialog.ImagePattern(), Folder.filePath("deck.v1#.png"));

    dialog.show();
    // This first Save fails for want of the program. The second has the program but a PDF that
    // doesn't exist, so the two messages arrive in that order.
    Click(dialog, "btnSave");
    dialog.SetGhostscriptProgram(program);
    dialog.ChoosePdfFile(Folder.filePath("none.pdf"));
    Click(dialog, "btnSave");
    EXPECT_EQ(user.Messages, (QStringList{GhostscriptNotFoundText(), QStringLiteral("PDF file not found")}));
    EXPECT_FALSE(dialog.IsConfirmed());
    EXPECT_TRUE(dialog.isVisible());

    dialog.ChoosePdfFile(pdf);
    // Text that isn't a number doesn't stop the dialog: it confirms, and the resolution is stored
    // as 0.
    Control<QLineEdit>(dialog, "edtDPI")->setText(QStringLiteral("high"));
    Click(dialog, "btnSave");
    EXPECT_TRUE(dialog.IsConfirmed());
    EXPECT_EQ(ReadIniInteger(Main, QStringLiteral("pdf_convert_dpi"), -1), 0);
    // Rejecting takes back an earlier confirmation, so a caller can rely on IsConfirmed() after
    // the dialog closes.
    dialog.reject();
    EXPECT_FALSE(dialog.IsConfirmed());
}

// Each command of the window opens its dialog with the script's name and writes what was chosen.
TEST_F(OutputDialogsTest, TheWindowsOutputCommandsWriteWhatTheDialogsChose) {
    TfrmMain& window = StartWindow();
    window.Module().SetPdfOpen(false);  // no viewer opens the PDF during the test
    window.ScriptFiles().OpenScriptFile(WriteScript("cards.tvm", "CARDS=3\nCARDSIZE=1,1\nDPI=50\nRECTANGLE=1-3,0,0,1,1,#FF0000\n"));
    for (const char* action : {"actSaveImg", "actCreateGIF", "actCreateTIFF", "actConvertPDF"})
        EXPECT_TRUE(window.Action(QString::fromLatin1(action))->isEnabled()) << action;
    // No answer is prepared for this call: with nothing built, the command has to log its message
    // and return without waiting on a dialog.
    window.actCreateGIFExecute();
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("No cards were created with this script.")));
    window.actValidateExecute();
    window.actBuildExecute();
    // The commands below need a built deck, so the test stops here if the build failed.
    ASSERT_TRUE(window.CurrentDeck()->Document().Built);

    // The answer must be prepared before the command runs, because the modal dialog holds the
    // command until something closes it.
    AnswerNextModal<QDialog>([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save images"));
        // The third radio button selects PNG. The files take the script's name and the card
        // number, cards_1.png to cards_3.png.
        dialog.findChildren<QRadioButton*>().at(2)->setChecked(true);
        Click(dialog, "btnSave");
    });
    window.actSaveImgExecute();
    for (int card = 1; card <= 3; ++card)
        EXPECT_EQ(QImageReader(Folder.filePath(QStringLiteral("cards_%1.png").arg(card))).format(), "png") << card;

    AnswerNextModal<QDialog>([](QDialog& dialog) { Click(dialog, "btnSave"); });
    window.actCreateGIFExecute();
    // The animation has one frame for each of the three cards.
    EXPECT_EQ(QImageReader(Folder.filePath("cards.gif")).imageCount(), 3) << window.LogText().toStdString();

    AnswerNextModal<QDialog>([](QDialog& dialog) { Click(dialog, "btnSave"); });
    window.actCreateTIFFExecute();
    EXPECT_EQ(QImageReader(Folder.filePath("cards.tiff")).imageCount(), 3) << window.LogText().toStdString();

    AnswerNextModal<QDialog>([](QDialog& dialog) { Click(dialog, "btnPrintBMP"); });
    window.actCreatePDFExecute();
    // Through the bitmap button the PDF command writes numbered BMP files, and they must be listed
    // among the saved files too.
    EXPECT_EQ(QImageReader(Folder.filePath("cards_1.bmp")).format(), "bmp") << window.LogText().toStdString();
    EXPECT_TRUE(window.Progress().SavedFiles().contains(Folder.filePath("cards_1.bmp")));
}

// A build of part of the deck, by RENDER or by the range boxes, leaves the other cards out by
// choice: the window's PDF and animation are written with the cards built, and name no card.
TEST_F(OutputDialogsTest, ThePdfAndAnimationOfAPartBuildAreWritten) {
    TfrmMain& window = StartWindow();
    window.Module().SetPdfOpen(false);  // no viewer opens the PDF during the test
    const struct {
        const char* Name;
        const char* Script;
        const char* Start;
        const char* End;
    } builds[] = {
        {"render", "CARDS=4\nCARDSIZE=1,1\nDPI=50\nRENDER=2,3\nRECTANGLE=1-4,0,0,1,1,#FF0000\n", "", ""},
        {"boxes", "CARDS=4\nCARDSIZE=1,1\nDPI=50\nRECTANGLE=1-4,0,0,1,1,#FF0000\n", "2", "3"},
    };
    for (const auto& build : builds) {
        SCOPED_TRACE(build.Name);
        const QString name = QLatin1String(build.Name);
        window.ScriptFiles().OpenScriptFile(WriteScript(name + QStringLiteral(".tvm"), build.Script));
        window.actValidateExecute();
        // RENDER's first and last card go into the range boxes as the deck is validated.
        if (*build.Start) {
            // The boxes are set after validating, which fills them itself, and before the build
            // that has to follow them.
            window.Switches().SetRangeStart(QLatin1String(build.Start));
            window.Switches().SetRangeEnd(QLatin1String(build.End));
        }
        window.actBuildExecute();
        ASSERT_TRUE(window.CurrentDeck()->Document().Built) << window.LogText().toStdString();

        AnswerNextModal<QDialog>([](QDialog& dialog) { Click(dialog, "btnSave"); });
        window.actCreatePDFExecute();
        EXPECT_TRUE(QFile::exists(Folder.filePath(name + QStringLiteral(".pdf")))) << window.LogText().toStdString();
        AnswerNextModal<QDialog>([](QDialog& dialog) { Click(dialog, "btnSave"); });
        window.actCreateGIFExecute();
        // Both builds cover cards 2 to 3 of four, so the animation must have two frames; four
        // would mean that unbuilt cards were counted.
        EXPECT_EQ(QImageReader(Folder.filePath(name + QStringLiteral(".gif"))).imageCount(), 2)
            << window.LogText().toStdString();
        EXPECT_FALSE(window.LogText().contains(QStringLiteral("no image in the card store"))) << window.LogText().toStdString();
    }
}

// Without Ghostscript the PDF dialog stays open with its message until the user gives up; with
// Debian's the copy and the page images are written.
TEST_F(OutputDialogsTest, ThePdfCommandsRunGhostscript) {
    TfrmMain& window = StartWindow();
    window.Module().SetPdfOpen(false);  // no viewer opens the PDF during the test
    window.ScriptFiles().OpenScriptFile(WriteScript("cards.tvm", "CARDS=2\nCARDSIZE=1,1\nDPI=50\nRECTANGLE=1-2,0,0,1,1,#0000FF\n"));
    window.actValidateExecute();
    window.actBuildExecute();
    AnswerNextModal<QDialog>([this](QDialog& dialog) {
        Control<QCheckBox>(dialog, "chkConvert")->setChecked(true);
        Control<QLineEdit>(dialog, "edtFileCIM")->setText(Folder.filePath("no-gs"));
        // No file called no-gs was made in the folder, so Save is refused and the dialog stays.
        // The handler must then cancel it, or the command would never return.
        Click(dialog, "btnSave");
        EXPECT_TRUE(dialog.isVisible());
        Click(dialog, "btnCancel");
    });
    window.actCreatePDFExecute();
    EXPECT_TRUE(window.LogText().contains(GhostscriptNotFoundText()));
    // Cancelling after the refusal leaves no PDF at all, not even the plain one.
    EXPECT_FALSE(QFileInfo::exists(Folder.filePath("cards.pdf")));

    const QString ghostscript = QStandardPaths::findExecutable(QStringLiteral("gs"));
    TAVOMIR_REQUIRE_PACKAGE(!ghostscript.isEmpty(), "Ghostscript", "ghostscript");
    // Capturing by reference works because the handler runs while the command below is executing,
    // when the local string still exists.
    AnswerNextModal<QDialog>([&ghostscript](QDialog& dialog) {
        Control<QCheckBox>(dialog, "chkConvert")->setChecked(true);
        Control<QLineEdit>(dialog, "edtFileCIM")->setText(ghostscript);
        Click(dialog, "btnSave");
    });
    window.actCreatePDFExecute();
    // The converted copy goes beside the PDF, with _CMYK added to the base name.
    const QString copy = Folder.filePath("cards_CMYK.pdf");
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("...<%1> saved.").arg(copy))) << window.LogText().toStdString();
    EXPECT_TRUE(window.Progress().SavedFiles().contains(copy));
    EXPECT_EQ(ReadIniString(Main, QStringLiteral("pdf_convert_exe"), QString()), ghostscript);

    AnswerNextModal<QDialog>([this](QDialog& dialog) {
        // Nobody enters the program in this dialog: the path confirmed in the PDF dialog must
        // already be there.
        EXPECT_EQ(Control<QLineEdit>(dialog, "edtFileCIM")->text(), QStandardPaths::findExecutable(QStringLiteral("gs")));
        // A cast to a reference throws if another kind of dialog has opened, so the test can't
        // carry on with the wrong one.
        dynamic_cast<TfrmConvertPDF&>(dialog).ChoosePdfFile(Folder.filePath("cards.pdf"));
        Control<QLineEdit>(dialog, "edtDPI")->setText(QStringLiteral("20"));
        Click(dialog, "btnSave");
    });
    window.actConvertPDFExecute();
    // The page number takes the mark's place directly after the name, hence cards1.png and not the
    // cards_1.png of the image command.
    EXPECT_EQ(QImageReader(Folder.filePath(QStringLiteral("cards1.png"))).format(), "png");
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("Operation complete")));
}

}  // namespace
}  // namespace tavomir
