// The script editor's keyboard in the main window: snippets with their counters, the custom
// panel, bracket closing, parameter jumps, line moves, the line commands and their actions,
// "shortcuts.txt" and "keys.txt", typed into a real editor.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <Qsci/qscicommandset.h>

#include "deck/TDeck.h"
#include "platform/FileReads.h"
#include "platform/FileResult.h"
#include "platform/SettingsFile.h"
#include "ui/EditorLines.h"
#include "ui/MainWindowFixture.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmGoto.h"
#include "vocabulary/Vocabulary.h"
#include "ui/TCaretContext.h"
#include "ui/TEditorKeys.h"

namespace tavomir {
namespace {

// Keys are typed into, and actions triggered on, a real editor inside a started main window, and
// the resulting text, caret and selection are compared. The window reads its settings, snippets
// and shortcut files as it starts, so a test that needs its own writes them before StartWithText
// or StartWindow. The fixture removes both text files before and after each test, so that defaults
// apply unless a test says otherwise. Carets count lines and columns from 0, while the go-to-line
// dialog counts from 1.
QString S(const char* text) { return QString::fromUtf8(text); }

class EditorKeysTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // A file left over from another test would replace the default snippets or shortcuts of
        // this one.
        QFile::remove(SnippetsFile());
        QFile::remove(KeysFile());
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        // Removed once the base has torn down, so a file written up to then goes too.
        QFile::remove(SnippetsFile());
        QFile::remove(KeysFile());
    }
    static QString SnippetsFile() { return DataFolder() + QStringLiteral("shortcuts.txt"); }
    static QString KeysFile() { return DataFolder() + QStringLiteral("keys.txt"); }

    // Starts the window and only then sets the text, so files and settings the window reads at its
    // start must already be written. The text replaces whatever the new editor held.
    TScriptEditor& StartWithText(const char* text) {
        StartWindow();
        TScriptEditor& editor = *Window->CurrentEditor();
        editor.setText(S(text));
        return editor;
    }
    static void Press(TScriptEditor& editor, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&editor, key, modifiers);
    }
    static TTextPoint Caret(const TScriptEditor& editor) { return EditorCaret(editor); }
    // Runs the action directly, without its shortcut, so the editor needs neither focus nor a
    // visible window.
    void Trigger(const char* action) { Window->Action(S(action))->trigger(); }
};

constexpr auto CtrlAlt = Qt::ControlModifier | Qt::AltModifier;

TEST_F(EditorKeysTest, SnippetKeysWriteTheDefaultsAndCountOnFromEachInsert) {
    TScriptEditor& editor = StartWithText("");
    // Nothing wrote this file but the start of the window, which puts the default snippets there
    // when none exist.
    ASSERT_TRUE(QFile::exists(SnippetsFile()));
    EXPECT_EQ(QString::fromUtf8(*ReadWholeFile(SnippetsFile())), DefaultSnippetsText());
    Press(editor, Qt::Key_H, CtrlAlt);
    EXPECT_EQ(editor.text(), S("HTMLFONT=font_1_,Arial,12,,#000000\n"
                               "HTMLTEXT=1-{(text)},[text],0,0,100%,100%,#FFFFFF,0,BE,100,font_1_"));
    // Emptying the text takes font_1_ away, yet the next insert has to say font_2_: the counter
    // goes by inserts, not by what the text holds.
    editor.setText(QString());
    Press(editor, Qt::Key_H, CtrlAlt);
    EXPECT_TRUE(editor.text().startsWith(S("HTMLFONT=font_2_,"))) << editor.text().toStdString();
    editor.setText(QString());
    Press(editor, Qt::Key_I, CtrlAlt);
    Press(editor, Qt::Key_Return);
    Press(editor, Qt::Key_I, CtrlAlt);
    EXPECT_EQ(editor.text(), S("ICON=,(A),A.png\nICON=,(B),B.png"));
    // Shift takes the upper set.
    editor.setText(QString());
    Press(editor, Qt::Key_I, Qt::ShiftModifier | CtrlAlt);
    EXPECT_EQ(editor.text(), S("ICONS=1-{(ico)},[ico],0,0,100%,100%,20%,20%,0,PN"));
}

TEST_F(EditorKeysTest, TheUsersSnippetsReplaceTheSelectionAndFollowTheEditorsLineEnds) {
    // The first letter, z, is the key, "Zed" up to the colon is the name, and the rest, over
    // further lines, is the text to insert. #COUNTER2# becomes a number that starts at 1.
    ASSERT_TRUE(WriteFileReplacing(SnippetsFile(), "zZed:ZED=_#COUNTER2#_\r\nmore\r\n"));
    TScriptEditor& editor = StartWithText("abc");
    // Set before the insert, since the snippet's line break takes the form of the editor's mode.
    editor.setEolMode(QsciScintilla::EolWindows);
    editor.selectAll();
    Press(editor, Qt::Key_Z, CtrlAlt);
    // The break inside the snippet stays; the one that ends the file is not inserted.
    EXPECT_EQ(editor.text(), S("ZED=_1_\r\nmore"));
    EXPECT_EQ(Window->EditorKeys().Snippets().Lower['z' - 'a'].Name, "Zed");
}

TEST_F(EditorKeysTest, CustomButtonsInsertTheSnippetOfTheirCaption) {
    TScriptEditor& editor = StartWithText("");
    auto* panel = Window->findChild<QWidget*>(QStringLiteral("pnCustom"));
    QPushButton* icon = nullptr;
    // Found by caption, the same text CustomClick uses to look up the snippet.
    for (auto* button : panel->findChildren<QPushButton*>())
        if (button->text() == S("ICON")) icon = button;
    ASSERT_NE(icon, nullptr);
    icon->click();
    Press(editor, Qt::Key_Return);
    Press(editor, Qt::Key_I, CtrlAlt);  // keys and buttons share the counters
    EXPECT_EQ(editor.text(), S("ICON=,(A),A.png\nICON=,(B),B.png"));
    // A caption without a snippet leaves the text alone.
    Window->EditorKeys().CustomClick(S("no such snippet"));
    EXPECT_EQ(editor.text(), S("ICON=,(A),A.png\nICON=,(B),B.png"));
}

TEST_F(EditorKeysTest, OpeningBracketsCloseAroundTheSelection) {
    TScriptEditor& editor = StartWithText("abc");
    editor.setSelection(0, 0, 0, 3);
    QTest::keyClick(&editor, '(');
    EXPECT_EQ(editor.text(), S("(abc)"));
    // The caret stands after the "c" and before the closing bracket, so typing goes on inside.
    EXPECT_EQ(Caret(editor), (TTextPoint{0, 4}));
    editor.setText(QString());
    QTest::keyClick(&editor, '[');
    // Typed between the "[" and the "]" just closed, so the second pair nests in the first and the
    // caret ends between the two inner brackets.
    QTest::keyClick(&editor, '{');
    EXPECT_EQ(editor.text(), S("[{}]"));
    EXPECT_EQ(Caret(editor), (TTextPoint{0, 2}));
    EXPECT_FALSE(Window->EditorKeys().IsCompletionPending());
}

TEST_F(EditorKeysTest, BracketsStayAloneWithoutAutoClosing) {
    // Written before the window starts; a missing value leaves closing on, as the test above
    // shows.
    ASSERT_TRUE(WriteIniBool(QStringLiteral("main"), QStringLiteral("auto_closing"), false));
    TScriptEditor& editor = StartWithText("");
    QTest::keyClick(&editor, '(');
    EXPECT_EQ(editor.text(), S("("));
}

TEST_F(EditorKeysTest, ShiftAltArrowsMoveLines) {
    TScriptEditor& editor = StartWithText("a\nb\nc");
    editor.setCursorPosition(2, 0);
    Press(editor, Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(editor.text(), S("a\nb\n\nc"));
    EXPECT_EQ(Caret(editor).Line, 3);
    editor.setText(S("a\nb\nc"));
    editor.setCursorPosition(0, 0);
    Press(editor, Qt::Key_Up, Qt::ShiftModifier | Qt::AltModifier);
    // The first line has nowhere to go, so the text stays as it is.
    EXPECT_EQ(editor.text(), S("a\nb\nc"));
    // Two whole lines move as a block, stay selected, and one undo puts them back.
    editor.setText(S("1\n2\n3\n4\n5"));
    editor.setSelection(1, 0, 3, 0);
    Press(editor, Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(editor.text(), S("1\n4\n2\n3\n5"));
    EXPECT_EQ(editor.selectedText(), S("2\n3\n"));
    editor.undo();
    EXPECT_EQ(editor.text(), S("1\n2\n3\n4\n5"));
}

TEST_F(EditorKeysTest, LineCommandsKeepTheEditorsLineEnds) {
    TScriptEditor& editor = StartWithText("");
    // Comes before the text, which already has matching line ends; a command that inserted a bare
    // "\n" would leave mixed ones.
    editor.setEolMode(QsciScintilla::EolWindows);
    editor.setText(S("a\r\nb\r\nc"));
    editor.setCursorPosition(0, 0);
    Press(editor, Qt::Key_Down, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(editor.text(), S("b\r\na\r\nc"));
    // The caret went along with the moved "a", so this copies "a" and not the line now on top.
    Trigger("actDuplicateLine");
    EXPECT_EQ(editor.text(), S("b\r\na\r\na\r\nc"));
    editor.setCursorPosition(3, 0);
    Trigger("actDeleteLine");
    // Deleting the last line takes the line end before it too; otherwise an empty line would
    // remain.
    EXPECT_EQ(editor.text(), S("b\r\na\r\na"));
}

TEST_F(EditorKeysTest, CtrlTabJumpsBetweenParameters) {
    TScriptEditor& editor = StartWithText("RECTANGLE=1,2,3,4,5\nTEXT=1");
    // "RECTANGLE=" fills columns 0 to 9, so column 14 is the "3" and the next parameter is "4".
    editor.setCursorPosition(0, 14);
    Press(editor, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(editor.selectedText(), S("4"));
    // Column 18 is the last parameter; from there the jump goes on to the next line and selects
    // its directive name.
    editor.setCursorPosition(0, 18);
    Press(editor, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(editor.selectedText(), S("TEXT"));
    // The way back crosses the line end as well, from the name to the last parameter above.
    Press(editor, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor.selectedText(), S("5"));
    EXPECT_EQ(editor.text(), S("RECTANGLE=1,2,3,4,5\nTEXT=1"));
    // Columns count characters, however many bytes the editor stores them in.
    editor.setText(S("TEXT=\xC2\xA7\xC2\xA7,2,3"));
    // Column 8 is the "2": "TEXT=" takes 0 to 4, the two signs 5 and 6, the comma 7. Counted in
    // bytes, with two for each sign, 8 would still lie in the first parameter and the jump would
    // select "2" instead of "3".
    editor.setCursorPosition(0, 8);
    Press(editor, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(editor.selectedText(), S("3"));
}

TEST_F(EditorKeysTest, KeysDecideWhetherCompletionIsPending) {
    TScriptEditor& editor = StartWithText("");
    struct TCase {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        bool Pending;
    };
    // The keys go into one editor in this order, so each case starts from the state the last one
    // left. "A" and "B" set the flag so that Space and Backspace have something to clear; Shift+C
    // and Tab must not set it again.
    for (const TCase& test : {TCase{Qt::Key_A, Qt::NoModifier, true}, TCase{Qt::Key_Space, Qt::NoModifier, false},
                              TCase{Qt::Key_B, Qt::NoModifier, true}, TCase{Qt::Key_Backspace, Qt::NoModifier, false},
                              TCase{Qt::Key_C, Qt::ShiftModifier, false}, TCase{Qt::Key_Tab, Qt::NoModifier, false}}) {
        Press(editor, test.Key, test.Modifiers);
        EXPECT_EQ(Window->EditorKeys().IsCompletionPending(), test.Pending) << test.Key;
    }
}

TEST_F(EditorKeysTest, EveryEditingActionHasItsCaptionShortcutAndCategory) {
    StartWindow();
    struct TRow {
        const char* Name;
        const char* Caption;
        QKeySequence Keys;
        const char* Category;
    };
    // An empty key sequence means the action has no shortcut, and the key table check below is
    // then left out.
    const std::vector<TRow> rows{
        {"actDuplicateLine", "Duplicate line/block", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_D), "Editing"},
        {"actDeleteLine", "Delete line/block", QKeySequence(Qt::CTRL | Qt::Key_Y), "Editing"},
        {"actCaseChange", "Case change", QKeySequence(Qt::SHIFT | Qt::Key_F3), "Editing"},
        {"actAutoIndAdd", "Indent.", QKeySequence(), "Editing"},
        {"actAutoIndRem", "No ind.", QKeySequence(), "Editing"},
        {"actAutoPara", "", QKeySequence(Qt::CTRL | Qt::Key_F12), "Editing"},
        {"actAutoParaFull", "", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F12), "Editing"},
        {"actFontNext", "Font next", QKeySequence(Qt::Key_F11), "Editing"},
        {"actFontPrevious", "Font previous", QKeySequence(Qt::CTRL | Qt::Key_F11), "Editing"},
        {"actEditorUndo", "Undo", QKeySequence(Qt::CTRL | Qt::Key_M), "UndoRedo"},
        {"actEditorRedo", "Redo", QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_M), "UndoRedo"},
        {"actGotoExecute", "Go to line...", QKeySequence(Qt::CTRL | Qt::Key_G), "Editing"},
        {"actInsertNumCard", "\xC2\xA7", QKeySequence(Qt::CTRL | Qt::Key_I), "Editing"},
        {"actInsertNumFrame", "\xC2\xB0", QKeySequence(Qt::CTRL | Qt::Key_O), "Editing"},
        {"actInsertNameFrame", "\xC2\xB5", QKeySequence(Qt::CTRL | Qt::Key_P), "Editing"},
        {"actInsertLineSplit", "\xC2\xB6", QKeySequence(), "Editing"},
    };
    for (const TRow& row : rows) {
        const QAction* action = Window->Action(S(row.Name));
        ASSERT_NE(action, nullptr) << row.Name;
        EXPECT_EQ(action->text(), S(row.Caption)) << row.Name;
        EXPECT_EQ(action->shortcut(), row.Keys) << row.Name;
        EXPECT_EQ(action->property("category").toString(), S(row.Category)) << row.Name;
        EXPECT_TRUE(action->isEnabled()) << row.Name;
        // The editor's own key table leaves the window's keys alone (Ctrl+Y is not Redo).
        if (!row.Keys.isEmpty()) {
            // A command in the editor's own table would get the key first while the editor has the
            // focus, and the window's action would never run.
            const QsciCommand* bound = Window->CurrentEditor()->standardCommands()->boundTo(row.Keys[0].toCombined());
            EXPECT_EQ(bound, nullptr) << row.Name;
        }
    }
    // The marker buttons show a character; their hints say the keys.
    EXPECT_EQ(Window->Action(S("actInsertNumCard"))->toolTip(), S("Insert the symbol for the card's number (Ctrl+I)"));
    EXPECT_EQ(Window->Action(S("actInsertNameFrame"))->toolTip(), S("Insert the symbol for the frame's name (Ctrl+P)"));
    // Without a shortcut the hint has no keys in brackets.
    EXPECT_EQ(Window->Action(S("actInsertLineSplit"))->toolTip(), S("Insert the symbol for a splitted line"));
    EXPECT_EQ(Window->findChild<QPushButton*>(S("btnAutoIndAdd"))->text(), S("Indent."));
}

TEST_F(EditorKeysTest, IndentationCommandsChangeTheTextInOneUndoStep) {
    // Two spaces for each level; the window has to find this setting when it starts.
    ASSERT_TRUE(WriteIniInteger(QStringLiteral("main"), QStringLiteral("spaces_tab"), 2));
    TScriptEditor& editor = StartWithText("IF=\nFOR=\nNEXT\nELSE\nENDIF");
    editor.setCursorPosition(2, 3);
    Trigger("actAutoIndAdd");
    // FOR and NEXT lie one level inside the IF, so both get two spaces, while ELSE and ENDIF stand
    // level with IF.
    EXPECT_EQ(editor.text(), S("IF=\n  FOR=\n  NEXT\nELSE\nENDIF"));
    // The caret stays on its line but goes to column 0, as its old column no longer points at the
    // same character.
    EXPECT_EQ(Caret(editor), (TTextPoint{2, 0}));
    Trigger("actAutoIndRem");
    EXPECT_EQ(editor.text(), S("IF=\nFOR=\nNEXT\nELSE\nENDIF"));
    // Taking the indentation away changed two lines; a single undo brings both back.
    editor.undo();
    EXPECT_EQ(editor.text(), S("IF=\n  FOR=\n  NEXT\nELSE\nENDIF"));
}

TEST_F(EditorKeysTest, CaseChangeTogglesTheSelectionAndKeepsItSelected) {
    TScriptEditor& editor = StartWithText("x Abc y");
    editor.setSelection(0, 2, 0, 5);
    Trigger("actCaseChange");
    // Mixed case turns to capitals first; text all in capitals turns to small letters on the next
    // call.
    EXPECT_EQ(editor.text(), S("x ABC y"));
    EXPECT_EQ(editor.selectedText(), S("ABC"));
    Trigger("actCaseChange");
    EXPECT_EQ(editor.text(), S("x abc y"));
    // Takes back just the second change, so each change is an undo step of its own.
    editor.undo();
    EXPECT_EQ(editor.text(), S("x ABC y"));
    editor.setCursorPosition(0, 0);
    Trigger("actCaseChange");  // nothing selected: nothing changes
    EXPECT_EQ(editor.text(), S("x ABC y"));
}

TEST_F(EditorKeysTest, DuplicateAndDeleteLinesAreUndoable) {
    TScriptEditor& editor = StartWithText("a\nb\nc");
    editor.setCursorPosition(1, 1);
    Trigger("actDuplicateLine");
    EXPECT_EQ(editor.text(), S("a\nb\nb\nc"));
    // The caret moves down to the copy and keeps its column, so the deletion that follows removes
    // the copy.
    EXPECT_EQ(Caret(editor), (TTextPoint{2, 1}));
    Trigger("actDeleteLine");
    EXPECT_EQ(editor.text(), S("a\nb\nc"));
    editor.setCursorPosition(2, 0);
    Trigger("actDeleteLine");
    EXPECT_EQ(editor.text(), S("a\nb"));
    editor.undo();
    EXPECT_EQ(editor.text(), S("a\nb\nc"));
    // A block of whole lines: copied below itself, then deleted line by line of the selection.
    editor.setText(S("1\n2\n3\n4"));
    editor.setSelection(1, 0, 3, 0);
    Trigger("actDuplicateLine");
    EXPECT_EQ(editor.text(), S("1\n2\n3\n2\n3\n4"));
    // Selected anew, so that the deletion takes a known block and not whatever the copying left
    // selected.
    editor.setSelection(1, 0, 3, 0);
    Trigger("actDeleteLine");
    EXPECT_EQ(editor.text(), S("1\n2\n3\n4"));
    // A selection within one line deletes that line.
    editor.setSelection(2, 0, 2, 1);
    Trigger("actDeleteLine");
    EXPECT_EQ(editor.text(), S("1\n2\n4"));
    editor.undo();
    EXPECT_EQ(editor.text(), S("1\n2\n3\n4"));
}

TEST_F(EditorKeysTest, ParameterCompletionNeedsTheCaretDirective) {
    TScriptEditor& editor = StartWithText("RECTANGLE=1");
    editor.setCursorPosition(0, 2);
    Trigger("actAutoPara");
    // The caret stands in the line, but no directive has been set for it, so the action has
    // nothing to complete from.
    EXPECT_EQ(editor.text(), S("RECTANGLE=1"));
    const int rectangle = FindKeywordIndex(u"RECTANGLE");
    const QStringList defaults = DirectiveDefaultValues(rectangle);
    // More than three defaults make sure the full completion below adds several parameters, not
    // just the next one.
    ASSERT_GT(defaults.size(), 3);
    Window->Caret().SetCaretDirective(rectangle);
    Trigger("actAutoPara");
    // The line already has its first parameter, so the next one comes from index 1 of the
    // defaults.
    EXPECT_EQ(editor.text(), S("RECTANGLE=1,") + defaults[1]);
    EXPECT_EQ(Caret(editor).Column, editor.text().size());
    Trigger("actAutoParaFull");
    // Goes on from the parameter just added and fills in the rest up to the last default.
    EXPECT_EQ(editor.text(), S("RECTANGLE=1,") + defaults.mid(1).join(u','));
}

TEST_F(EditorKeysTest, FontKeysCycleThroughTheInstalledFonts) {
    const QStringList fonts = QFontDatabase::families();
    // The names come from the machine the test runs on; with fewer than two, next and previous
    // could not change the line.
    ASSERT_GE(fonts.size(), 2);
    TScriptEditor& editor = StartWithText("");
    editor.setText(S("FONT=") + fonts[0] + S(",12,,#000000"));
    // Cleared after the text is set, so the check below shows that changing the font marks the
    // deck by itself.
    Window->CurrentDeck()->SetModified(false);
    // "FONT=" takes columns 0 to 4, so the caret stands inside the font's name.
    editor.setCursorPosition(0, 6);
    Trigger("actFontNext");
    EXPECT_EQ(editor.text(), S("FONT=") + fonts[1] + S(",12,,#000000"));
    EXPECT_TRUE(Window->CurrentDeck()->Document().Modified);
    Trigger("actFontPrevious");
    // The first step goes back to the first font, the second wraps round to the last.
    Trigger("actFontPrevious");
    EXPECT_EQ(editor.text(), S("FONT=") + fonts.last() + S(",12,,#000000"));
    editor.setText(S("FONT=No such font here,12"));
    editor.setCursorPosition(0, 6);
    Trigger("actFontNext");
    // A name that is not among the installed fonts has no neighbour, so the line stays.
    EXPECT_EQ(editor.text(), S("FONT=No such font here,12"));
}

TEST_F(EditorKeysTest, EditorUndoRedoAndGoToLine) {
    TScriptEditor& editor = StartWithText("one\ntwo\nthree");
    editor.setCursorPosition(0, 3);
    QTest::keyClick(&editor, 'x');
    Trigger("actEditorUndo");
    EXPECT_EQ(editor.text(), S("one\ntwo\nthree"));
    Trigger("actEditorRedo");
    EXPECT_EQ(editor.text(), S("onex\ntwo\nthree"));
    for (const bool confirm : {true, false}) {
        editor.setCursorPosition(0, 2);
        // The dialog is modal and holds up Trigger until it closes. The timer is set beforehand
        // and fires inside the dialog's event loop, where it can answer; set afterwards, it would
        // never get its turn.
        QTimer::singleShot(0, [confirm] {
            auto* dialog = qobject_cast<TfrmGoto*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->SetLine(3);
            if (confirm) dialog->btnConfirmClick();
            else dialog->btnCancelClick();
        });
        Trigger("actGotoExecute");
        const TTextPoint expected = confirm ? TTextPoint{2, 0} : TTextPoint{0, 2};
        EXPECT_EQ(Caret(editor), expected);
    }
}

TEST_F(EditorKeysTest, MarkerInsertsWriteTheDecksMarkers) {
    TScriptEditor& editor = StartWithText("TEXT=1,x");
    // Selects the "x", which the first marker replaces; each later one goes in behind the marker
    // before it.
    editor.setSelection(0, 7, 0, 8);
    Trigger("actInsertNumCard");
    Trigger("actInsertNumFrame");
    Trigger("actInsertNameFrame");
    Trigger("actInsertLineSplit");
    EXPECT_EQ(editor.text(), S("TEXT=1,\xC2\xA7\xC2\xB0\xC2\xB5\xC2\xB6"));
    auto* button = Window->findChild<QToolButton*>(S("btnInsertNumCard"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), S("\xC2\xA7"));
    button->click();
    // The button inserts through the same action, behind the last marker.
    EXPECT_TRUE(editor.text().endsWith(S("\xC2\xB6\xC2\xA7")));
}

TEST_F(EditorKeysTest, KeysFileSetsShortcutsAndIsWrittenFromThem) {
    // One line for each case: a shortcut in words, an action name in other case with its shortcut
    // taken away, a shortcut that cannot be read, a name no action has, and a plain number, which
    // comes out as Ctrl+F below.
    ASSERT_TRUE(WriteFileReplacing(KeysFile(), "actFontNext,Ctrl+Shift+L\nACTSAVE,\nactBuild,xyz\nnothing,F2\n"
                                                "actCaseChange,16454\n"));
    StartWindow();
    EXPECT_EQ(Window->Action(S("actFontNext"))->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    EXPECT_TRUE(Window->Action(S("actSave"))->shortcut().isEmpty());
    // Text that is no shortcut leaves the action without one, just like an empty entry.
    EXPECT_TRUE(Window->Action(S("actBuild"))->shortcut().isEmpty());
    EXPECT_EQ(Window->Action(S("actCaseChange"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    // An action the file does not mention keeps its built-in shortcut.
    EXPECT_EQ(Window->Action(S("actDeleteLine"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    // A key the file gives an editing command leaves the editor's own key table.
    const int fileKey = (Qt::CTRL | Qt::SHIFT | Qt::Key_L).toCombined();
    EXPECT_EQ(Window->CurrentEditor()->standardCommands()->boundTo(fileKey), nullptr);
    // The file is there: a window nobody answers keeps it.
    Window->EditorKeys().SaveKeysFile();
    EXPECT_TRUE(ReadWholeFile(KeysFile())->startsWith("actFontNext,Ctrl+Shift+L\n"));
    // With the file gone there is nothing to ask about, so the next call writes a new one from the
    // current shortcuts.
    QFile::remove(KeysFile());
    Window->EditorKeys().SaveKeysFile();
    const QString written = QString::fromUtf8(*ReadWholeFile(KeysFile()));
    EXPECT_TRUE(written.contains(S("\nactDeleteLine,Ctrl+Y\n"))) << written.toStdString();
    // An action without a shortcut still gets its line, so the removal read from the first file
    // carries over into the new one.
    EXPECT_TRUE(written.contains(S("\nactSave,\n")));
    EXPECT_TRUE(written.indexOf(S("actOpen,")) < written.indexOf(S("actDuplicateLine,")));
    EXPECT_TRUE(Window->LogText().contains(S("File saved ") + KeysFile()));
}

TEST_F(EditorKeysTest, CommentButtonsRightClickCommentsEveryLineOfTheName) {
    TScriptEditor& editor = StartWithText("TEXT=1,a\nRECTANGLE=1\n  text=2,b");
    Window->CurrentDeck()->SetModified(false);
    editor.setCursorPosition(2, 0);
    auto* add = Window->findChild<QPushButton*>(S("btnComAdd"));
    auto* remove = Window->findChild<QPushButton*>(S("btnComRem"));
    QTest::mouseClick(add, Qt::RightButton);
    EXPECT_EQ(editor.text(), S(";TEXT=1,a\nRECTANGLE=1\n;  text=2,b"));
    EXPECT_TRUE(Window->CurrentDeck()->Document().Modified);
    editor.setCursorPosition(0, 0);
    QTest::mouseClick(remove, Qt::RightButton);
    // The uncommenting reaches the caret's line; the line with spaces behind its semicolon stays
    // commented.
    EXPECT_EQ(editor.text(), S("TEXT=1,a\nRECTANGLE=1\n;  text=2,b"));
}

TEST_F(EditorKeysTest, ShiftWheelScrollsSideways) {
    TScriptEditor& editor = StartWithText("");
    // Far wider than the window, so there is room to scroll 30 columns sideways.
    editor.setText(QString(400, u'x'));
    Window->resize(900, 700);
    Window->show();
    // Waits until the window is really on screen, so that the editor has its final size before
    // anything scrolls.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    const auto offset = [&editor] { return editor.SendScintilla(QsciScintillaBase::SCI_GETXOFFSET); };
    // The scroll offset is in pixels, so one character's width turns it into columns.
    const long column = editor.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, QsciScintillaBase::STYLE_DEFAULT, "x");
    const auto turn = [&editor](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent wheel(QPointF(20, 20), QPointF(20, 20), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        // Wheel events reach a scroll area through its viewport, so that is where this one is
        // sent.
        QApplication::sendEvent(editor.viewport(), &wheel);
    };
    turn(-120, Qt::ShiftModifier);
    // One notch towards the user goes 30 columns to the right, and the notch back ends at 0 again.
    EXPECT_EQ(offset(), 30 * column);
    turn(120, Qt::ShiftModifier);
    EXPECT_EQ(offset(), 0);
    Window->hide();
}

}  // namespace
}  // namespace tavomir
