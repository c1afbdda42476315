// The new-deck wizard on the offscreen platform: its defaults and enabled states, Confirm with
// the inputs or a template, the checks' messages, the image and text lists, the pickers, and the
// main window's Wizard command that puts the lines into a new script.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "deck/TDeck.h"
#include "platform/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/MainWindowFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/RecordingQuestions.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmWizNew.h"
#include "visual/QStringPrinting.h"
#include "ui/TDirectiveWizards.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

// Most tests drive the wizard alone: Open gives it callbacks that record what they were asked and
// answer from the fixture's fields, so NextLine, PickedColor or ChosenLinkFile must be set before
// the click that uses them. Find and the helpers built on it act on the dialog opened last. The
// page setup travels between dialogs through the settings file. These lines are what an untouched
// wizard produces, and later tests compare against them. The last test runs the wizard as a modal
// dialog of the main window.
const QStringList DefaultLines{"BORDER=RECTANGLE", "UNIT=CM", "PAGE=21,29.7,PORTRAIT,HV", "DPI=300", "CARDSIZE=6,9", "BASERANGE=,ON"};

class WizNewDialogTest : public ::testing::Test {
protected:
    // The wizard starts from the remembered page setup, so a settings file left by another test
    // would change the defaults checked here.
    void SetUp() override { QFile::remove(SettingsFileName()); }
    void TearDown() override { QFile::remove(SettingsFileName()); }

    // A second call builds the new dialog and then destroys the one before, so a reference from an
    // earlier call must not be used afterwards.
    TfrmWizNew& Open() {
        TWizNewCommands commands;
        commands.User = &User;
        commands.CommentMark = QStringLiteral(";");
        // An empty NextLine stands for a directive wizard that was cancelled.
        commands.NewDirectiveLine = [this](int directiveNumber) {
            AskedDirectives.append(directiveNumber);
            return NextLine;
        };
        // Name and parameters are joined with a bar so that one string shows how the wizard split
        // the line.
        commands.ModifyDirectiveLine = [this](int, const QString& name, const QString& parameters) {
            ModifiedParameters.append(name + u'|' + parameters);
            return NextLine;
        };
        // An empty optional means that the user cancelled the colour dialog.
        commands.PickColor = [this](const QString& colorText) -> std::optional<QString> {
            PickedFrom = colorText;
            return PickedColor;
        };
        commands.OpenLinkFile = [this]() -> std::optional<QString> { return ChosenLinkFile; };
        Dialog = std::make_unique<TfrmWizNew>(std::move(commands));
        return *Dialog;
    }
    template <typename TControl>
    TControl& Find(const char* name) {
        // Controls are found by object name, so renaming one in the dialog breaks these tests at
        // run time, not when compiling.
        auto* control = Dialog->findChild<TControl*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }
    // The index is the button's id in its group. Using click() instead of setChecked() also emits
    // the clicked signal, as a user's choice would.
    void Choose(const char* group, int index) { Find<QButtonGroup>(group).button(index)->click(); }
    void Type(const char* edit, const QString& text) { Find<QLineEdit>(edit).setText(text); }
    void Click(const char* button) { QTest::mouseClick(&Find<QPushButton>(button), Qt::LeftButton); }
    QStringList Items(const char* list) {
        QStringList items;
        auto& widget = Find<QListWidget>(list);
        for (int row = 0; row < widget.count(); ++row) items.append(widget.item(row)->text());
        return items;
    }

    // User is declared before Dialog and so is destroyed after it, which keeps the pointer held by
    // the dialog's commands valid.
    TRecordingQuestions User;
    std::unique_ptr<TfrmWizNew> Dialog;
    QList<int> AskedDirectives;
    QStringList ModifiedParameters;
    QString NextLine;
    QString PickedFrom;
    std::optional<QString> PickedColor;
    std::optional<QString> ChosenLinkFile;
};

TEST_F(WizNewDialogTest, DefaultInputsConfirmTheDeckWideLines) {
    TfrmWizNew& dialog = Open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New deck wizard"));
    EXPECT_EQ(Find<QTabWidget>("pcWizard").currentWidget()->objectName(), QStringLiteral("tsPage"));
    EXPECT_EQ(Find<QComboBox>("cboPAPtemp").count(), 17);
    EXPECT_EQ(Find<QComboBox>("cboPAPtemp").currentText(), QStringLiteral("None"));
    EXPECT_TRUE(Find<QPushButton>("btnConfirm").isDefault());
    Click("btnConfirm");
    EXPECT_TRUE(dialog.IsConfirmed());
    EXPECT_FALSE(dialog.OpensVisual());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ScriptLines(), DefaultLines);
    EXPECT_TRUE(User.Messages.isEmpty());
    // Confirm stores the page setup even when no field was touched.
    EXPECT_EQ(ReadIniString(QStringLiteral("wizard"), QStringLiteral("wiz_card_w"), {}), QStringLiteral("6"));
}

// Each choice switches on only the controls that belong to it.
TEST_F(WizNewDialogTest, ChoicesSwitchTheirControls) {
    Open();
    const auto enabled = [this](const char* name) { return Find<QWidget>(name).isEnabled(); };
    EXPECT_TRUE(enabled("edBorderCol"));
    EXPECT_FALSE(enabled("edWidth"));
    EXPECT_FALSE(enabled("edCustDPI"));
    EXPECT_FALSE(enabled("edLeft"));
    EXPECT_FALSE(enabled("edGridRow"));
    // All the choices are made before anything is checked, so one that undid the controls of
    // another would show up.
    Choose("rgBorder", 3);
    Choose("rgPageSize", 3);
    Choose("rgDPI", 3);
    Find<QCheckBox>("cbCenterPage").click();
    Find<QCheckBox>("cbLabGrid").click();
    for (const char* name : {"edWidth", "edHeight", "edCustDPI", "edLeft", "edBottom", "edGridRow", "edGridCol", "cbGridVis"})
        EXPECT_TRUE(enabled(name)) << name;
    for (const char* name : {"edBorderCol", "btnBorderCol", "edBorderThi", "labBorderThi"}) EXPECT_FALSE(enabled(name)) << name;
}

TEST_F(WizNewDialogTest, FailedChecksShowTheirMessagesAndKeepTheDialogOpen) {
    TfrmWizNew& dialog = Open();
    // The blanks are there to be trimmed: the field reads "6.5" after the click, although the
    // other checks fail.
    Type("edCardW", " 6.5 ");
    Type("edCardH", "tall");
    Choose("rgDPI", 3);
    Type("edCustDPI", "x");
    Click("btnConfirmVisual");
    EXPECT_FALSE(dialog.IsConfirmed());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The checks go on after the first failure and report in their own order: the DPI message
    // comes first although the height was typed first.
    EXPECT_EQ(User.Messages, (QStringList{"<x> is not a valid DPI value.", "<tall> is not a valid card height."}));
    EXPECT_EQ(Find<QLineEdit>("edCardW").text(), QStringLiteral("6.5"));
    // The page setup was remembered all the same.
    EXPECT_EQ(ReadIniString(QStringLiteral("wizard"), QStringLiteral("wiz_card_h"), {}), QStringLiteral("tall"));
    // What is stored is the index of the chosen button, not a DPI value.
    EXPECT_EQ(ReadIniInteger(QStringLiteral("wizard"), QStringLiteral("wiz_dpi"), 0), 3);

    // Correcting the two bad fields in the same dialog is enough; the trimmed width is still there
    // and gives CARDSIZE=6.5,9.
    Type("edCardH", "9");
    Type("edCustDPI", "254");
    Click("btnConfirmVisual");
    EXPECT_TRUE(dialog.IsConfirmed());
    EXPECT_TRUE(dialog.OpensVisual());
    EXPECT_TRUE(dialog.ScriptLines().contains(QStringLiteral("DPI=254")));
    EXPECT_TRUE(dialog.ScriptLines().contains(QStringLiteral("CARDSIZE=6.5,9")));
}

TEST_F(WizNewDialogTest, TheRememberedPageSetupIsShownNextTime) {
    TfrmWizNew& first = Open();
    Choose("rgUnits", 2);
    Choose("rgOrientation", 1);
    Type("edCardNumber", "12");
    Click("btnConfirm");
    // Checked before the next Open, which destroys the first dialog. Confirm is also what stores
    // the setup that the second one reads.
    ASSERT_TRUE(first.IsConfirmed());
    TfrmWizNew& second = Open();
    EXPECT_TRUE(Find<QButtonGroup>("rgUnits").button(2)->isChecked());
    EXPECT_EQ(Find<QLineEdit>("edCardNumber").text(), QStringLiteral("12"));
    EXPECT_EQ(second.Inputs().Orientation, TWizOrientation::Landscape);
}

// A chosen template wins over a filled image list; the first service in order over the others.
TEST_F(WizNewDialogTest, AChosenTemplateReplacesEveryOtherInput) {
    TfrmWizNew& dialog = Open();
    NextLine = QStringLiteral("IMAGE=1,a.png,0,0,6,9");
    Click("btnAddImage");
    ASSERT_EQ(Items("lbImages").size(), 1);
    // This width would fail the checks. No message appears below, so a chosen template skips them.
    Type("edCardW", "bad");
    // Index 0 is "None", so index 1 is the first template, number 0 in TPrintServiceTemplates.
    // Both boxes are set, and the result is the PrintAndPlay one.
    Find<QComboBox>("cboTGCtemp").setCurrentIndex(1);
    Find<QComboBox>("cboPAPtemp").setCurrentIndex(1);
    Click("btnConfirm");
    ASSERT_TRUE(dialog.IsConfirmed());
    EXPECT_TRUE(User.Messages.isEmpty());
    EXPECT_EQ(dialog.ScriptLines(), TPrintServiceTemplates::ApplyCommentMarker(
                                        TPrintServiceTemplates::Lines(TPrintService::PrintAndPlay, 0), QStringLiteral(";")));
    // The semicolon is the CommentMark passed in Open, put in place of the template's own marker.
    EXPECT_EQ(dialog.ScriptLines().at(23), QStringLiteral(";Your code here"));
}

TEST_F(WizNewDialogTest, TheListsTakeTheDirectiveWizardsLines) {
    TfrmWizNew& dialog = Open();
    NextLine = QStringLiteral("FONT=Arial,12,,#000000");
    // Fonts and texts share the list lbText, in the order they were added.
    Click("btnAddFont");
    NextLine = QStringLiteral("TEXT=1,Hi,0,0,6,1");
    Click("btnAddText");
    NextLine.clear();  // cancelled
    Click("btnAddText");
    // The directive wizard was asked three times but only two lines arrived, because the empty
    // answer adds nothing.
    EXPECT_EQ(AskedDirectives.size(), 3);
    EXPECT_EQ(Items("lbText"), (QStringList{"FONT=Arial,12,,#000000", "TEXT=1,Hi,0,0,6,1"}));

    auto& texts = Find<QListWidget>("lbText");
    texts.setCurrentRow(0);
    // The lower-case name shows that the returned line replaces the item exactly as it came.
    NextLine = QStringLiteral("font=Arial,14,,#000000");
    Click("btnModifyText");
    EXPECT_EQ(ModifiedParameters, QStringList{"FONT|Arial,12,,#000000"});
    EXPECT_EQ(Items("lbText").first(), QStringLiteral("font=Arial,14,,#000000"));
    // An empty answer to a change keeps the old line, so cancelling never deletes an item.
    NextLine.clear();
    Click("btnModifyText");
    EXPECT_EQ(Items("lbText").first(), QStringLiteral("font=Arial,14,,#000000"));

    // Deleting selects the item before, else the new first one, else none.
    texts.setCurrentRow(1);
    // With two items, deleting row 1 selects row 0; deleting row 0 then leaves no item, and the
    // current row becomes -1.
    Click("btnDelText");
    EXPECT_EQ(texts.currentRow(), 0);
    Click("btnDelText");
    EXPECT_EQ(texts.count(), 0);
    EXPECT_EQ(texts.currentRow(), -1);

    NextLine = QStringLiteral("IMAGE=1,b.png,0,0,6,9");
    Click("btnAddImage");
    Click("btnConfirm");
    ASSERT_TRUE(dialog.IsConfirmed());
    // An empty line separates the image lines from the deck-wide ones. The text list was emptied
    // above and adds nothing.
    EXPECT_EQ(dialog.ScriptLines().mid(DefaultLines.size()), (QStringList{"", "IMAGE=1,b.png,0,0,6,9"}));
}

TEST_F(WizNewDialogTest, ThePickersFillTheirFields) {
    Open();
    Type("edBorderCol", "#112233");
    PickedColor = QStringLiteral("#FF8000");
    Click("btnBorderCol");
    // The colour dialog starts from the text in the field, not from a fixed colour.
    EXPECT_EQ(PickedFrom, QStringLiteral("#112233"));
    EXPECT_EQ(Find<QLineEdit>("edBorderCol").text(), QStringLiteral("#FF8000"));
    // After a cancelled pick the field keeps the colour picked before.
    PickedColor.reset();
    Click("btnBorderCol");
    EXPECT_EQ(Find<QLineEdit>("edBorderCol").text(), QStringLiteral("#FF8000"));

    QTemporaryDir folder;
    // No such file was created, so the choice is refused and the field stays empty. The next path
    // is written first and is accepted.
    ChosenLinkFile = folder.filePath("missing.csv");
    Click("btnBrowseLinkFile");
    EXPECT_TRUE(Find<QLineEdit>("edLinkFile").text().isEmpty());
    ChosenLinkFile = testing::WriteFile(folder.filePath("cards.csv"), "Name\nOrc\n");
    Click("btnBrowseLinkFile");
    EXPECT_EQ(Find<QLineEdit>("edLinkFile").text(), *ChosenLinkFile);
}

TEST_F(WizNewDialogTest, CancelConfirmsNothing) {
    TfrmWizNew& dialog = Open();
    Click("btnCancel");
    EXPECT_FALSE(dialog.IsConfirmed());
    EXPECT_FALSE(dialog.OpensVisual());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

using WizNewWindowTest = MainWindowTest;

TEST_F(WizNewWindowTest, TheWizardsLinesBecomeANewModifiedScript) {
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("old.tvm", "'old\n"));
    // The answer has to be set up before the command runs, because the command returns only after
    // the modal wizard is closed.
    AnswerNextModal<TfrmWizNew>([](TfrmWizNew& wizard) {
        wizard.findChild<QLineEdit*>(QStringLiteral("edCardNumber"))->setText(QStringLiteral("3"));
        wizard.btnConfirmClick();
    });
    window.Wizards().actNewWizardExecute();
    // The card number adds a CARDS line in front of the default lines, which have none while that
    // field is empty. Nothing of the old script is left in the editor.
    EXPECT_EQ(window.CurrentEditor()->text(), QStringLiteral("CARDS=3\n") + DefaultLines.join(u'\n') + u'\n');
    EXPECT_TRUE(window.CurrentDeck()->Document().Modified);
    // The new script has no file name yet, so it is not tied to old.tvm.
    EXPECT_TRUE(window.CurrentDeck()->Document().FileName.isEmpty());

    // Cancelling leaves the script in the editor as it was.
    AnswerNextModal<TfrmWizNew>([](TfrmWizNew& wizard) { wizard.btnCancelClick(); });
    window.Wizards().actNewWizardExecute();
    EXPECT_TRUE(window.CurrentEditor()->text().startsWith(QStringLiteral("CARDS=3\n")));
}

}  // namespace
}  // namespace tavomir
