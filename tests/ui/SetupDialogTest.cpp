// The configuration dialog: its rules, its buttons, and what OK changes in the main window at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <Qsci/qscilexer.h>

#include <functional>

#include "deck/BrowserEmulation.h"
#include "deck/TDeck.h"
#include "platform/Downloads.h"
#include "ui/SetupFields.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmSetup.h"
#include "platform/ShortcutCodes.h"
#include "ui/TfrmTestKeys.h"
#include "MainWindowFixture.h"
#include "RecordingQuestions.h"
#include "ui/TLeftBar.h"
#include "ui/TCaretContext.h"

namespace tavomir {
namespace {

// Answers the next configuration dialog once it is shown.
void AnswerNextSetup(std::function<void(TfrmSetup&)> answer) {
    // Opening the dialog through its action blocks the caller until the dialog closes, so the
    // answer has to be armed beforehand. The timer fires inside the dialog's own event loop and
    // looks for it every 10 ms.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        // The cast gives null while no modal window is up or a different kind is on top; the timer
        // then simply tries again.
        auto* dialog = qobject_cast<TfrmSetup*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        // Stopped before the answer runs, so that an event loop started by the answer cannot make
        // it run twice. Deletion is deferred because this lambda, with the answer it holds,
        // belongs to the timer's connection.
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start();
}

// The name must be that of a push button in the dialog, since the cast checks neither the type nor
// a null result.
void Click(TfrmSetup& dialog, const char* name) {
    QTest::mouseClick(static_cast<QPushButton*>(dialog.Control(QLatin1String(name))), Qt::LeftButton);
}

// Tests the dialog on its own, without a main window. The settings file is removed before and
// after each test so that no key passes from one to the next. Open must be called before Get,
// Choose or Click, which work on the dialog it creates.
class SetupDialogTest : public ::testing::Test {
protected:
    void SetUp() override { QFile::remove(SettingsFileName()); }
    void TearDown() override { QFile::remove(SettingsFileName()); }

    // Replaces the fixture's dialog and destroys the former one, so a reference from an earlier
    // call is no longer valid. Questions go to User and colour requests to the lambda below, so no
    // real prompt opens.
    TfrmSetup& Open() {
        TSetupCommands commands;
        commands.User = &User;
        // Picked is read when the button is clicked, not when the dialog is made, so a test may
        // set it after Open. An empty optional stands for a cancelled picker.
        commands.PickColor = [this](const QString& text) -> std::optional<QString> {
            PickedFrom = text;
            return Picked;
        };
        Dialog = std::make_unique<TfrmSetup>(nullptr, commands);
        Dialog->SetValues(TSetupValues{});
        return *Dialog;
    }
    // T must be the real type of the control behind the key; the cast does not check it.
    template <typename T>
    T& Get(const char* key) {
        return *static_cast<T*>(Dialog->Control(QLatin1String(key)));
    }
    // Radio buttons are named by key and number: "def_rem" with item 2 is the button "def_rem2".
    void Choose(const char* key, int item) {
        Dialog->findChild<QRadioButton*>(QLatin1String(key) + QString::number(item))->setChecked(true);
    }

    // Stands before Dialog so that it is destroyed after it, as the dialog's commands point to it.
    TRecordingQuestions User;
    std::optional<QString> Picked;
    QString PickedFrom;
    std::unique_ptr<TfrmSetup> Dialog;
};

TEST_F(SetupDialogTest, TheInlineCommentCaptionFollowsTheCommentChoice) {
    TfrmSetup& dialog = Open();
    // Reads the control anew on each call, so the same lambda shows the caption after every
    // change.
    const auto caption = [this] { return Get<QCheckBox>("inline_comment").text(); };
    Choose("def_rem", 0);
    EXPECT_EQ(caption(), QStringLiteral("Use in-line comment marked by ''"));
    EXPECT_FALSE(Get<QLineEdit>("cust_rem").isEnabled());
    Choose("def_rem", 2);
    // The caption doubles the first character alone: "#!" gives "##".
    Get<QLineEdit>("cust_rem").setText(QStringLiteral("#!"));
    EXPECT_EQ(caption(), QStringLiteral("Use in-line comment marked by ##"));
    EXPECT_TRUE(Get<QLineEdit>("cust_rem").isEnabled());
    TSetupValues none;
    none.DefRem = 5;
    dialog.SetValues(none);
    EXPECT_EQ(caption(), QStringLiteral("Use in-line comment marked by ??"));
    EXPECT_EQ(dialog.Values().DefRem, 5);
}

TEST_F(SetupDialogTest, ACustomCommentNeedsOneCharacter) {
    TfrmSetup& dialog = Open();
    // Shown for real, because the test tells by isVisible whether a refused OK left the dialog
    // open.
    dialog.show();
    Choose("def_rem", 2);
    Click(dialog, "btnOK");
    EXPECT_EQ(User.Messages, QStringList{QStringLiteral("You must choose a character for custom comment char")});
    EXPECT_FALSE(dialog.IsConfirmed());
    EXPECT_TRUE(dialog.isVisible());
    // Three characters are accepted, but the value that comes out is the single "%".
    Get<QLineEdit>("cust_rem").setText(QStringLiteral("%%x"));
    Click(dialog, "btnOK");
    EXPECT_TRUE(dialog.IsConfirmed());
    EXPECT_EQ(dialog.Values().CustRem, QStringLiteral("%"));
}

TEST_F(SetupDialogTest, ControlsKeepTheirRules) {
    TfrmSetup& dialog = Open();
    // The dialog is never shown in this test, so isVisible would be false for every control.
    // isHidden tells whether the button itself was hidden.
    Choose("def_ext", 0);
    EXPECT_TRUE(Get<QPushButton>("btnRegister").isHidden());
    Choose("def_ext", 1);
    EXPECT_FALSE(Get<QPushButton>("btnRegister").isHidden());
    Get<QCheckBox>("autosave").setChecked(false);
    EXPECT_FALSE(Get<QCheckBox>("autosavetabs").isEnabled());
    // Both values lie below the smallest allowed one and come back as 1.
    Get<QSpinBox>("frame_inception").setValue(0);
    Get<QSpinBox>("font_multi_step").setValue(-4);
    EXPECT_EQ(dialog.Values().FrameInception, 1);
    EXPECT_EQ(dialog.Values().FontMultiStep, 1);
    // The spin box's inner line edit is what receives the double click, so the event is sent
    // there.
    QTest::mouseDClick(Get<QSpinBox>("panel_tag_width").findChild<QLineEdit*>(), Qt::LeftButton);
    EXPECT_EQ(dialog.Values().Window.PanelTagWidth, 120);
    // Moved away from its default first, so that the 100 read afterwards must come from the double
    // click.
    Get<QSpinBox>("panel_custom_width").setValue(300);
    QTest::mouseDClick(Get<QSpinBox>("panel_custom_width").findChild<QLineEdit*>(), Qt::LeftButton);
    EXPECT_EQ(dialog.Values().Window.PanelCustomWidth, 100);
    TSetupValues stored;
    // No entry belongs to engine 7, so the list shows its first one.
    stored.HtmlEngine = 7;
    dialog.SetValues(stored);
    EXPECT_EQ(Get<QComboBox>("html_engine").currentText(), QStringLiteral("Internal (old) - flag I"));
}

TEST_F(SetupDialogTest, ReverseAndDefaultChangeTheEditorColours) {
    TfrmSetup& dialog = Open();
    // Reversing takes the complement of each editor colour: white 0xFFFFFF becomes 0, and the
    // highlight 0xF0F0F0 becomes 0x0F0F0F.
    Click(dialog, "btnReverse");
    TSetupValues reversed = dialog.Values();
    EXPECT_EQ(reversed.Window.Colors.Front, 16777215u);
    EXPECT_EQ(reversed.Window.Colors.Back, 0u);
    EXPECT_EQ(reversed.Window.Colors.High, 0x0F0F0Fu);
    EXPECT_EQ(reversed.Window.Colors.CopyBackground, 16711680u) << "the forum copy's colour is no editor colour";
    // Gives the sizes button something to undo. Colours and sizes have separate default buttons,
    // so both are clicked before the values are read.
    Get<QSpinBox>("font_size").setValue(20);
    Click(dialog, "btnColorsDefault");
    Click(dialog, "btnSizesDefault");
    const TSetupValues designed = dialog.Values();
    EXPECT_EQ(designed.Window.Colors.Front, 0u);
    EXPECT_EQ(designed.Window.Colors.GutterEnd, 15790320u);
    EXPECT_EQ(designed.Window.FontSize, 10);
}

TEST_F(SetupDialogTest, ChooseOpensThePickerOnTheSwatchsColour) {
    TfrmSetup& dialog = Open();
    Picked = QStringLiteral("#102030");
    Click(dialog, "choose_color_text");
    EXPECT_EQ(PickedFrom, QStringLiteral("#008000"));
    // Colours are stored with red in the lowest byte. "#102030" has red 0x10, green 0x20 and blue
    // 0x30, which gives 0x302010.
    EXPECT_EQ(dialog.Values().Window.Colors.Text, 0x302010u);
    Picked.reset();
    Click(dialog, "choose_color_text");
    EXPECT_EQ(dialog.Values().Window.Colors.Text, 0x302010u) << "a cancelled picker keeps the colour";
}

TEST_F(SetupDialogTest, EnableAndVerifyTellWhetherTheEmulationIsOn) {
    TfrmSetup& dialog = Open();
    // Verify only reports, and Enable changes what the next Verify reports, so the order of the
    // three clicks decides the three messages.
    Click(dialog, "btnVerifyIE");
    Click(dialog, "btnEnableIE");
    Click(dialog, "btnVerifyIE");
    EXPECT_EQ(User.Messages, (QStringList{QStringLiteral("IE11 not enabled."),
                                          QStringLiteral("IE11 enabled (you must restart the program)."),
                                          QStringLiteral("IE11 enabled.")}));
}

TEST_F(SetupDialogTest, ResetAsksBeforeMarkingTheHintsNotViewed) {
    TfrmSetup& dialog = Open();
    TSetupValues values;
    values.Window.HintsViewed.fill(true);
    dialog.SetValues(values);
    // The answers are used in order: the No must leave the hints marked as viewed, and the Yes on
    // the second click clears them.
    User.Answers = {TAnswer::No, TAnswer::Yes};
    Click(dialog, "btnResetHints");
    EXPECT_TRUE(dialog.Values().Window.HintsViewed[0]);
    Click(dialog, "btnResetHints");
    EXPECT_FALSE(dialog.Values().Window.HintsViewed[0]);
    // value(0) gives an empty string when no question was asked, so the check fails cleanly
    // instead of reading past the list.
    EXPECT_EQ(User.Questions.value(0), QStringLiteral("Do you want to set all the hints as not viewed?"));
}

// Nothing is downloaded to be run: the button takes the installed Chromium, or says it is missing.
TEST_F(SetupDialogTest, HeadlessChromeIsTheInstalledChromium) {
    TfrmSetup& dialog = Open();
    // A path unlike the installed one, so that both outcomes below can tell whether the field was
    // replaced or left alone.
    Get<QLineEdit>("chrome_exe").setText(QStringLiteral("/opt/old/chrome"));
    Click(dialog, "btnChromeDownload");
    // The expected result depends on the machine running the test, so it is looked up first and
    // either branch is a full check.
    const QString installed = ChromeExePath();
    if (installed.isEmpty()) {
        EXPECT_EQ(User.Messages, QStringList{QStringLiteral("Headless version of Chrome not found: install the package chromium")});
        EXPECT_EQ(dialog.Values().Window.ChromeExe, QStringLiteral("/opt/old/chrome"));
    } else {
        EXPECT_EQ(User.Messages, QStringList{QStringLiteral("Headless version of Chrome already present")});
        EXPECT_EQ(dialog.Values().Window.ChromeExe, installed);
    }
}

TEST(TestKeysTest, TheResultLineShowsTheShortcutNumberWhileTheKeyIsHeld) {
    TfrmTestKeys window;
    window.show();
    QTest::keyPress(&window, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(window.ResultText(), QStringLiteral("Code: 16457"));
    QTest::keyRelease(&window, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(window.ResultText(), QString());
    // Shift adds 8192 and Alt 32768. Shift+A is 65 + 8192 = 8257, and Alt+F4 is 115 + 32768 =
    // 32883.
    const std::tuple<int, Qt::KeyboardModifiers, int> cases[] = {
        {Qt::Key_F1, Qt::NoModifier, 112},       {Qt::Key_A, Qt::ShiftModifier, 8257},
        {Qt::Key_F4, Qt::AltModifier, 32883},    {Qt::Key_Semicolon, Qt::NoModifier, 186},
        {Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier, 46 + 8192 + 16384},
    };
    for (const auto& [key, modifiers, code] : cases) EXPECT_EQ(ShortcutCode(key, modifiers), code) << key;
}

// Gives the tests that need the whole main window a suite name of their own on top of its fixture.
class SetupWindowTest : public MainWindowTest {};

// Cancel does not take the conversion back: it acted on the script at once.
TEST_F(SetupWindowTest, ConvertingCommentsChangesTheScriptAtOnce) {
    TfrmMain& window = StartWindow();
    // The three apostrophes stand at a line start, after a command and after an indentation. The
    // first and third are converted; the middle one must stay.
    window.CurrentEditor()->setText(QStringLiteral("'first\nRECTANGLE=1, 0, 0, 1, 1, #000000 ' not a line start\n  'third\n"));
    // Cleared after the text is set, so that the Modified flag checked later comes from the
    // conversion.
    window.CurrentDeck()->SetModified(false);
    AnswerNextSetup([](TfrmSetup& dialog) {
        Click(dialog, "btnConvertToSemicolon");
        Click(dialog, "btnCancel");
    });
    window.Action(QStringLiteral("actSetup"))->trigger();
    EXPECT_EQ(window.CurrentEditor()->text(),
              QStringLiteral(";first\nRECTANGLE=1, 0, 0, 1, 1, #000000 ' not a line start\n  ;third\n"));
    EXPECT_TRUE(window.CurrentDeck()->Document().Modified);
    AnswerNextSetup([](TfrmSetup& dialog) {
        Click(dialog, "btnConvertToApostrophe");
        Click(dialog, "btnCancel");
    });
    window.Action(QStringLiteral("actSetup"))->trigger();
    EXPECT_TRUE(window.CurrentEditor()->text().startsWith(QStringLiteral("'first\n")));
}

TEST_F(SetupWindowTest, OkAppliesColoursAndTabsToEveryOpenEditor) {
    TfrmMain& window = StartWindow();
    // A second tab is opened so that the loop below also checks an editor that is not the current
    // one.
    window.actTabAddExecute();
    ASSERT_EQ(window.DeckCount(), 2);
    EXPECT_EQ(window.Action(QStringLiteral("actSetup"))->text(), QStringLiteral("Config"));
    AnswerNextSetup([](TfrmSetup& dialog) {
        // Starts from the values shown, so that SetValues changes these three fields and leaves
        // the others as they were.
        TSetupValues values = dialog.Values();
        values.Window.Colors.Back = 0x00203040;
        values.Window.EditorTab = false;
        values.VbButtons = 1;
        dialog.SetValues(values);
        Click(dialog, "btnOK");
    });
    window.Action(QStringLiteral("actSetup"))->trigger();
    for (int index = 0; index < window.DeckCount(); ++index) {
        SCOPED_TRACE(index);
        // Red is the lowest byte, so 0x00203040 means red 0x40, green 0x30 and blue 0x20.
        EXPECT_EQ(window.Editor(index)->lexer()->defaultPaper(), QColor(0x40, 0x30, 0x20));
        EXPECT_FALSE(window.Editor(index)->indentationsUseTabs());
    }
    EXPECT_EQ(window.Settings().Colors.Back, 0x00203040u);
    EXPECT_TRUE(window.LeftBar().IsSingleValidateBuildButton());
    EXPECT_EQ(ReadIniInteger(QStringLiteral("main"), QStringLiteral("vbbuttons"), 0), 1);
}

// The preview switch takes effect on the caret line at once: a colour swatch showing goes.
TEST_F(SetupWindowTest, TurningThePreviewsOffHidesTheShowingPane) {
    TfrmMain& window = StartWindow();
    window.show();
    window.CurrentEditor()->setText(QStringLiteral("FONT=Arial,16,B,#00FF00"));
    // The colour starts at column 16, so column 20 lies inside it and the swatch is what the
    // preview shows.
    window.CurrentEditor()->setCursorPosition(0, 20);
    window.Caret().UpdateCaretContext();
    auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("memPreview"));
    ASSERT_NE(memo, nullptr);
    // The pane has to be showing first, or the final check would pass without the switch having
    // done anything.
    ASSERT_FALSE(memo->isHidden());
    AnswerNextSetup([](TfrmSetup& dialog) {
        TSetupValues values = dialog.Values();
        values.Window.DataPreview = false;
        dialog.SetValues(values);
        Click(dialog, "btnOK");
    });
    window.Action(QStringLiteral("actSetup"))->trigger();
    EXPECT_TRUE(memo->isHidden());
}

TEST_F(SetupWindowTest, CancelChangesNothing) {
    TfrmMain& window = StartWindow();
    AnswerNextSetup([](TfrmSetup& dialog) {
        TSetupValues values = dialog.Values();
        values.Window.Colors.Back = 0x00203040;
        values.DbType = 0;
        dialog.SetValues(values);
        Click(dialog, "btnCancel");
    });
    window.Action(QStringLiteral("actSetup"))->trigger();
    EXPECT_EQ(window.Settings().Colors.Back, 16777215u);
    // The fallback 99 comes back because Cancel wrote no dbtype key at all.
    EXPECT_EQ(ReadIniInteger(QStringLiteral("main"), QStringLiteral("dbtype"), 99), 99);
}

TEST_F(SetupWindowTest, ValidateAndBuildButtonsFollowTheirMode) {
    TfrmMain& window = StartWindow();
    window.LeftBar().SetValidateBuildButtons(1);
    EXPECT_TRUE(window.LeftBar().IsSingleValidateBuildButton());
    // Tried from mode 1, so that falling back to the separate buttons would be noticed.
    window.LeftBar().SetValidateBuildButtons(7);
    EXPECT_TRUE(window.LeftBar().IsSingleValidateBuildButton()) << "an unknown mode changes nothing";
    window.LeftBar().SetValidateBuildButtons(0);
    EXPECT_FALSE(window.LeftBar().IsSingleValidateBuildButton());
    EXPECT_TRUE(window.Action(QStringLiteral("actValidate"))->isVisible());
    EXPECT_FALSE(window.Action(QStringLiteral("actValBuild"))->isVisible());
}

}  // namespace
}  // namespace tavomir
