// The main window's caret context: the syntax hint strip, the value, image and flag previews, F1
// help and line completion while typing into a real editor.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "MainWindowFixture.h"
#include "deck/TDeck.h"
#include "ui/IHelpWindow.h"
#include "ui/TfrmHelp.h"
#include "ui/TScriptEditor.h"
#include "vocabulary/Vocabulary.h"
#include "ui/TRunSwitches.h"
#include "ui/TCaretContext.h"

namespace tavomir {
namespace {

class TRecordingHelp : public IHelpWindow {
public:
    void ShowDirectiveHelp(const QString& name) override { Topics.append(name); }
    QStringList Topics;
};

// Gives each test a started main window and short ways to its editor and panes. The panes are
// looked up by object name on every call, so the helpers still work after a test has ended the
// window and started another.
class CaretContextTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartWindow();
    }

    TScriptEditor& Editor() { return *Window->CurrentEditor(); }

    // The script in the editor and the caret at the line and column, with the context refreshed.
    void PlaceCaret(const QString& script, int line, int column) {
        // The order counts: the caret can only be placed in text that is there, and the explicit
        // refresh makes the panes current when this returns.
        Editor().setText(script);
        Editor().setCursorPosition(line, column);
        Window->Caret().UpdateCaretContext();
    }
    // The editor returns a line with its line break, which is removed so that the tests can
    // compare the bare text.
    QString LineText(int line) { return Editor().text(line).remove(u'\n'); }

    template <typename T>
    T* Pane(const char* name) {
        // Gives null when no child has this name and type, so both must match the window's
        // widgets.
        return Window->findChild<T*>(QString::fromLatin1(name));
    }
    QString HintText() { return Pane<QTextEdit>("rieHint")->toPlainText(); }
    // The hint's text written in the given weight or slant.
    QString HintTextWhere(bool (*test)(const QTextCharFormat&)) {
        QString text;
        // Formats belong to the fragments of a text block, so each fragment is tested by itself.
        // Matching pieces are joined without a separator, even when other text stood between them.
        for (QTextBlock block = Pane<QTextEdit>("rieHint")->document()->begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                if (test(fragment.fragment().charFormat())) text += fragment.fragment().text();
        return text;
    }
    QString BoldHint() {
        return HintTextWhere([](const QTextCharFormat& format) { return format.fontWeight() == QFont::Bold; });
    }
    QString ItalicHint() {
        return HintTextWhere([](const QTextCharFormat& format) { return format.fontItalic(); });
    }
    QListWidget& FlagList() { return *Pane<QListWidget>("clbPreview"); }
    QListWidgetItem& FlagItem(const QString& text) {
        // Searches by the full caption each time, because the list is sorted again when flags
        // change and a row number would not stay true.
        return *FlagList().findItems(text, Qt::MatchExactly).value(0);
    }
};

TEST_F(CaretContextTest, SyntaxHintEmphasisesTheParameterUnderTheCaret) {
    const QString line = QStringLiteral("RECTANGLE=1,0,0,6,9,#FF0000");
    PlaceCaret(line, 0, 3);
    // Column 3 is inside the keyword, before the first parameter, so nothing is bold.
    EXPECT_TRUE(HintText().startsWith(QStringLiteral("RECTANGLE=\"range\", pos x, pos y, width, height")));
    EXPECT_EQ(BoldHint(), "");
    EXPECT_FALSE(Pane<QWidget>("pnHint")->isHidden());

    // At the end of the line the caret is in the sixth item, the colour.
    PlaceCaret(line, 0, static_cast<int>(line.size()));
    EXPECT_EQ(BoldHint(), "html color | html gradient");
    EXPECT_EQ(ItalicHint(), "html color | EMPTY, thickness");

    // A frame name takes the place of four parameters. Column 20 is therefore in the third item
    // but belongs to the colour, while column 14, inside the frame name, makes all four bold at
    // once.
    PlaceCaret(QStringLiteral("RECTANGLE=1,<box>,#FF0000"), 0, 20);
    EXPECT_EQ(BoldHint(), "html color | html gradient");
    PlaceCaret(QStringLiteral("RECTANGLE=1,<box>,#FF0000"), 0, 14);
    EXPECT_EQ(BoldHint(), "pos x, pos y, width, height");
    // Column 24 is within {c,d}, the third item. Four commas stand before it, two of them inside
    // the quotes and round brackets, and counting those too would make "height" bold instead of
    // "pos y".
    PlaceCaret(QStringLiteral("RECTANGLE=\"1,2\",(a,b),{c,d},0,0,6,9"), 0, 24);
    EXPECT_EQ(BoldHint(), "pos y") << "commas inside quotes and brackets do not move the emphasis";
}

TEST_F(CaretContextTest, MacroLinesShowTheMacroHead) {
    // The first line of a macro holds its name and then its parameters. The hint puts "=" after
    // the name, and the lower-case "box" of the script still finds it.
    Window->CurrentDeck()->AddMacro(QStringLiteral("BOX"), {QStringLiteral("BOX,size,color"), QString()});
    PlaceCaret(QStringLiteral("box=2,#FF0000"), 0, 8);
    EXPECT_EQ(HintText(), "BOX=size, color");
    EXPECT_EQ(BoldHint(), "color");
}

TEST_F(CaretContextTest, FunctionLinesShowTheirSyntaxAndOtherLinesNone) {
    PlaceCaret(QStringLiteral("[n]=AUTOLABEL(1,5)"), 0, 6);
    EXPECT_EQ(HintText(), "[label]=AUTOLABEL(start, end, step, separator, padding)");
    // The italic part begins with the comma before "step": the start and end stay upright, and the
    // parameters from there on are set apart.
    EXPECT_EQ(ItalicHint(), ", step, separator, padding");

    PlaceCaret(QStringLiteral("'RECTANGLE=1,0,0,6,9"), 0, 3);
    EXPECT_EQ(HintText(), "") << "a comment line";
    EXPECT_FALSE(Pane<QWidget>("pnHint")->isHidden()) << "\"show_hint\" keeps the strip";

    // With the switch off the strip shows only while there is a hint: it goes at once on the
    // comment line, returns for ENDIF and goes again for a word that is no directive.
    Window->Module().SetShowHint(false);
    EXPECT_TRUE(Pane<QWidget>("pnHint")->isHidden());
    PlaceCaret(QStringLiteral("ENDIF"), 0, 2);
    EXPECT_FALSE(Pane<QWidget>("pnHint")->isHidden());
    PlaceCaret(QStringLiteral("hello"), 0, 2);
    EXPECT_TRUE(Pane<QWidget>("pnHint")->isHidden());
}

TEST_F(CaretContextTest, LabelValuesAndColoursArePreviewed) {
    // The bar separates the label's values, which the pane shows one to a line. The script writes
    // [NAME] in capitals, so the label is found regardless of case.
    Window->CurrentDeck()->AddLabel(QStringLiteral("[name]"), QStringLiteral("a|b|c"));
    auto& memo = *Pane<QPlainTextEdit>("memPreview");
    PlaceCaret(QStringLiteral("TEXT=1,[NAME],0,0"), 0, 9);
    EXPECT_EQ(memo.toPlainText(), "a\nb\nc");
    EXPECT_FALSE(memo.isHidden());
    EXPECT_TRUE(Pane<QLabel>("imgPreview")->isHidden());

    PlaceCaret(QStringLiteral("RECTANGLE=1,0,0,6,9,#00FF00"), 0, 23);
    EXPECT_EQ(memo.toPlainText(), "");
    EXPECT_FALSE(memo.isHidden());
    // A colour has no text to show, so the pane stays empty and visible and takes the colour as
    // its background.
    EXPECT_EQ(memo.palette().color(QPalette::Base), QColor(0, 255, 0));

    PlaceCaret(QStringLiteral("TEXT=1,[other],0,0"), 0, 9);
    EXPECT_TRUE(memo.isHidden()) << "a name that is no label";
}

TEST_F(CaretContextTest, WithoutDataPreviewNeitherValuesNorFlagsAreShown) {
    EndWindow();
    // Written while no window is open, so that the window started next reads it.
    ASSERT_TRUE(WriteIniBool(QStringLiteral("main"), QStringLiteral("data_preview"), false));
    StartWindow();
    PlaceCaret(QStringLiteral("FONT=Arial,16,B,#00FF00"), 0, 20);
    EXPECT_TRUE(HintText().startsWith(QStringLiteral("FONT=")));
    EXPECT_TRUE(Pane<QPlainTextEdit>("memPreview")->isHidden());
    EXPECT_TRUE(FlagList().isHidden());
    // 0 means that no directive's flags are on show, although this FONT line would otherwise fill
    // the list.
    EXPECT_EQ(Window->Caret().FlagsDirective(), 0);
}

TEST_F(CaretContextTest, EachPreviewPaneTakesItsShareOfTheLogPanel) {
    QWidget& logPanel = *Pane<QWidget>("pnLog");
    logPanel.resize(1000, 120);
    // Each pane may take 15% of the log panel's width: 1000 * 0.15 = 150.
    Window->Caret().ResizePreviewPanes();
    EXPECT_EQ(Pane<QPlainTextEdit>("memPreview")->maximumWidth(), 150);
    EXPECT_EQ(Pane<QLabel>("imgPreview")->maximumWidth(), 150);
    EXPECT_EQ(FlagList().maximumWidth(), 150);
}

TEST_F(CaretContextTest, ImageFilesArePreviewedAndCopiedByAClick) {
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString fileName = Folder.filePath(QStringLiteral("pic.png"));
    // The preview reads the picture from disk, so a real file is needed, named in the script by
    // its full path.
    ASSERT_TRUE(picture.save(fileName));
    PlaceCaret(QStringLiteral("IMAGE=1,\"%1\",0,0,6,9").arg(fileName), 0, 12);
    auto& image = *Pane<QLabel>("imgPreview");
    EXPECT_FALSE(image.isHidden());
    EXPECT_FALSE(image.pixmap().isNull());
    EXPECT_TRUE(Pane<QPlainTextEdit>("memPreview")->isHidden());

    Window->Caret().imgPreviewClick();
    // The clipboard gets the picture in its own 40 x 20 pixels, whatever size the pane shows it
    // at.
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(40, 20));

    // No file of this name was written, so the pane must hide and not keep the last picture.
    PlaceCaret(QStringLiteral("IMAGE=1,\"%1\",0,0,6,9").arg(Folder.filePath(QStringLiteral("gone.png"))), 0, 12);
    EXPECT_TRUE(image.isHidden());
}

TEST_F(CaretContextTest, FlagListShowsAndWritesTheFlagsOfTheCaretLine) {
    PlaceCaret(QStringLiteral("FONT=Arial,16,B,#000000\nRECTANGLE=1,0,0,6,9,#FF0000\n"), 0, 3);
    EXPECT_FALSE(FlagList().isHidden());
    EXPECT_EQ(Window->Caret().FlagsDirective(), FindKeywordIndex(u"FONT"));
    ASSERT_EQ(FlagList().count(), 22);
    EXPECT_EQ(FlagList().item(0)->text(), "B) Bold");
    EXPECT_EQ(FlagList().item(0)->checkState(), Qt::Checked);

    // Clears the mark, so that finding it set below is due to the flag written into the line.
    Window->CurrentDeck()->SetModified(false);
    // Checking an item writes its letter into the caret's line at once, behind the letters already
    // there: B becomes BI.
    FlagItem(QStringLiteral("I) Italic")).setCheckState(Qt::Checked);
    EXPECT_EQ(LineText(0), "FONT=Arial,16,BI,#000000");
    EXPECT_EQ(FlagList().item(1)->text(), "I) Italic") << "checked flags sort first";
    EXPECT_TRUE(Window->CurrentDeck()->Document().Modified);

    FlagList().setCurrentItem(&FlagItem(QStringLiteral("U) Underline")));
    Window->Caret().clbPreviewDblClick();
    EXPECT_EQ(LineText(0), "FONT=Arial,16,BIU,#000000") << "a double click toggles the selected flag";

    // RECTANGLE has no flags to offer, so moving to its line hides the list and resets the
    // directive.
    Editor().setCursorPosition(1, 3);
    Window->Caret().UpdateCaretContext();
    EXPECT_TRUE(FlagList().isHidden());
    EXPECT_EQ(Window->Caret().FlagsDirective(), 0);
}

TEST_F(CaretContextTest, FlagsOfALinePlacedByAFrameGoThreeItemsEarlier) {
    // <box> stands for four items in one, so the flags are found in the fifth item where four
    // separate numbers would put them in the eighth.
    PlaceCaret(QStringLiteral("IMAGE=1,pic.png,<box>,0,T"), 0, 3);
    EXPECT_EQ(FlagItem(QStringLiteral("T) Transp.")).checkState(), Qt::Checked);
    FlagItem(QStringLiteral("P) Proport.")).setCheckState(Qt::Checked);
    EXPECT_EQ(LineText(0), "IMAGE=1,pic.png,<box>,0,TP");
}

TEST_F(CaretContextTest, RightButtonOnTheFlagListWritesEveryLineOfTheDirective) {
    PlaceCaret(QStringLiteral("FONT=Arial,16,B,#000000\n'FONT=Arial,16,B\nfont=Times,12\nTEXT=1,x,0,0\n"), 0, 3);
    {
        // Keeps the check from writing the caret's line right away. Only the list changes here,
        // and the right button then writes all lines in a single step, which the one undo below
        // relies on.
        const QSignalBlocker blocker(FlagList());
        FlagItem(QStringLiteral("U) Underline")).setCheckState(Qt::Checked);
    }
    Window->Caret().clbPreviewMouseDown(Qt::RightButton);
    EXPECT_EQ(LineText(0), "FONT=Arial,16,BU,#000000");
    EXPECT_EQ(LineText(1), "'FONT=Arial,16,B") << "a comment line keeps its text";
    // The line had no flags item, so one is added, and it gets the whole set from the list, B as
    // well as the newly checked U.
    EXPECT_EQ(LineText(2), "font=Times,12,BU");
    EXPECT_EQ(LineText(3), "TEXT=1,x,0,0");
    Editor().undo();
    EXPECT_EQ(LineText(0), "FONT=Arial,16,B,#000000") << "one undo takes the whole change back";
    EXPECT_EQ(LineText(2), "font=Times,12");
}

TEST_F(CaretContextTest, TypingCompletesFromAnEarlierLine) {
    Editor().setText(QStringLiteral("TEXT=1,abc\n"));
    Editor().setCursorPosition(1, 0);
    // The typed letters keep their case and the rest comes from the earlier line. That rest is
    // selected, so the next key typed replaces it.
    QTest::keyClicks(&Editor(), QStringLiteral("te"));
    EXPECT_EQ(LineText(1), "teXT=1,abc");
    EXPECT_EQ(Editor().selectedText(), "XT=1,abc");

    QTest::keyClick(&Editor(), Qt::Key_Period);
    EXPECT_EQ(LineText(1), "te.") << "no earlier line begins so";

    // From "te." the first press leaves "te" and the second "t". Were "te" completed again after
    // the first, the second would only delete the selected rest and leave "te".
    QTest::keyClick(&Editor(), Qt::Key_Backspace);
    QTest::keyClick(&Editor(), Qt::Key_Backspace);
    EXPECT_EQ(LineText(1), "t") << "Backspace takes the completed part away and completes nothing";

    Editor().setText(QStringLiteral("T ABC\n"));
    Editor().setCursorPosition(1, 0);
    // The T alone completes to "t ABC" with " ABC" selected. The space replaces that selection,
    // and completing again would bring ABC back.
    QTest::keyClick(&Editor(), Qt::Key_T);
    QTest::keyClick(&Editor(), Qt::Key_Space);
    EXPECT_EQ(LineText(1), "t ") << "the space bar does not complete";
}

TEST_F(CaretContextTest, HelpShowsTheTopicOfTheCaretLine) {
    TRecordingHelp help;
    Window->Caret().SetHelpWindow(&help);
    // Empty and comment lines give the general "editor" topic, a function line gives the
    // function's name, and indentation and lower case don't matter. END is not confused with
    // ENDIF.
    for (const char* line : {"ENDIF", "END", "", "[a]=AUTOLABEL(1,5)", "'RECTANGLE=1", "  rectangle=1,0,0,6,9"}) {
        PlaceCaret(QString::fromLatin1(line), 0, 0);
        Window->Caret().actHelpExecute();
    }
    EXPECT_EQ(help.Topics, QStringList({"ENDIF", "END", "editor", "AUTOLABEL", "editor", "RECTANGLE"}));
    Window->Caret().SetHelpWindow(nullptr);

    // The real help window, not the recorder, shows that the topic reaches its title.
    TfrmHelp shell;
    shell.ShowDirectiveHelp(QStringLiteral("ENDIF"));
    EXPECT_EQ(shell.windowTitle(), "Help: ENDIF");
}

TEST_F(CaretContextTest, CtrlF1ShowsTheHelpOfTheWordAtTheCaret) {
    TRecordingHelp help;
    Window->Caret().SetHelpWindow(&help);
    const QString script = QStringLiteral("TEXT=1,\"ELLIPSE\",0,0,6,9\n[a]=autolabel(1,5)\n\n");
    Editor().setText(script);
    Window->show();
    QApplication::setActiveWindow(Window.get());
    // Qt matches shortcuts against the active window, so the keys are sent only once the window
    // has become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    Editor().setFocus();
    struct TCase {
        int Line;
        int Column;
        const char* Topic;
    };
    // Columns 2 and 4 lie in and just behind TEXT, and column 10 lies in the quoted ELLIPSE, which
    // wins over the directive of its line. Where no known word is at the caret the line decides,
    // and the blank line gives "editor".
    const TCase cases[] = {
        {0, 2, "TEXT"},      {0, 4, "TEXT"},    {0, 10, "ELLIPSE"}, {0, 16, "TEXT"} /* a number: the line's */,
        {1, 6, "AUTOLABEL"}, {2, 0, "editor"},
    };
    for (const TCase& entry : cases) {
        Editor().setCursorPosition(entry.Line, entry.Column);
        QTest::keyClick(&Editor(), Qt::Key_F1, Qt::ControlModifier);
    }
    QStringList expected;
    for (const TCase& entry : cases) expected.append(QString::fromLatin1(entry.Topic));
    // One comparison covers both the topics and their number, so a key press that is lost or
    // handled twice fails as well.
    EXPECT_EQ(help.Topics, expected);
    EXPECT_EQ(Editor().text(), script) << "the key goes to the help, not to the window's layout command";
    Window->Caret().SetHelpWindow(nullptr);
}

TEST_F(CaretContextTest, CaretMovesBuildTheCardWithPartialAndAutoBuild) {
    Editor().setText(QString::fromUtf8(FirstDeck));
    Window->Switches().SetAutoBuild(true);
    Window->Switches().SetPartialBuild(true);
    Editor().setCursorPosition(0, 0);
    // No command is called in this test, so the deck can only become valid through the caret's
    // movement.
    QTest::keyClick(&Editor(), Qt::Key_Down);
    EXPECT_TRUE(Window->CurrentDeck()->Document().Valid);
}

}  // namespace
}  // namespace tavomir
