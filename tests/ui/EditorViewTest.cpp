// The editor aids in the main window on the offscreen platform: line and bracket colours in a
// real editor, the right and middle click, Ctrl+Space completion, the tab strip's mouse and
// keys, the "Add new tab" button's place and Rename.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "deck/TDeck.h"
#include "ui/MainWindowFixture.h"
#include "platform/ScriptFileText.h"
#include "ui/TBracketPainter.h"
#include "ui/TLineColorPainter.h"
#include "ui/TScriptEditor.h"
#include "vocabulary/Vocabulary.h"
#include "ui/TMainBuildControls.h"
#include "ui/TEditorAssists.h"
#include "ui/TScriptFiles.h"
#include "ui/TTabStrip.h"

namespace tavomir {
namespace {

// Drives the main window's editor aids as a user would: it puts text in the current editor or
// opens scripts in tabs, sends clicks, keys or actions, then reads back colours, brackets, menus,
// tab order or files. Tests start from the window of the base fixture, hidden where the outcome
// needs no visible widget and shown where keys, popup menus, painting or tab geometry matter.
// Scripts opened by OpenThreeScripts are remembered in Names, from which TabNames builds the
// expected tab order, so the opening must come first.
class EditorViewTest : public MainWindowTest {
protected:
    // Key presses and focus need an active window, so this waits until the platform reports it
    // active. It uses EXPECT because gtest's ASSERT macros return without a value and cannot stand
    // in a function that returns a reference.
    TfrmMain& ShowWindow() {
        TfrmMain& window = StartWindow();
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        return window;
    }
    // setText() replaces the whole content, and recolor() then runs the lexer over it at once.
    // Without that the styles would wait for a paint, which a hidden window does not get.
    static TScriptEditor& EditorWithText(TfrmMain& window, const QString& text) {
        TScriptEditor& editor = *window.CurrentEditor();
        editor.setText(text);
        editor.recolor();
        return editor;
    }
    // Just right of a line's start, in the editor's text area.
    static QPoint PointOfLine(TScriptEditor& editor, int line) {
        // Scintilla's two point messages ignore their first argument and take the position in the
        // second, hence the 0UL. The 2 extra pixels keep the point off the line's left edge, and
        // half the text height puts it in the middle of the row, so rounding cannot land it on a
        // neighbour.
        const long position = editor.positionFromLineIndex(line, 0);
        const long x = editor.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position) + 2;
        const long y = editor.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position);
        const long height = editor.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, static_cast<unsigned long>(line));
        return QPoint(static_cast<int>(x), static_cast<int>(y + height / 2));
    }
    static QTabBar& Strip(TfrmMain& window) { return *window.findChild<QTabWidget*>(QStringLiteral("pcEdit"))->tabBar(); }
    static int CurrentLine(TScriptEditor& editor) {
        int line = 0;
        int index = 0;
        editor.getCursorPosition(&line, &index);
        return line;
    }
    // The first script goes into the tab the window starts with, and each later one gets a new tab
    // before it is opened. Tab i therefore shows Names.at(i), with c.tvm current at the end.
    void OpenThreeScripts(TfrmMain& window) {
        Names = {WriteScript("a.tvm", "'a\n"), WriteScript("b.tvm", "'b\n"), WriteScript("c.tvm", "'c\n")};
        for (qsizetype index = 0; index < Names.size(); ++index) {
            if (index > 0) window.actTabAddExecute();
            window.ScriptFiles().OpenScriptFile(Names.at(index));
        }
        // Lets pending layout events run, so that the tab rectangles the tests click on are up to
        // date.
        QCoreApplication::processEvents();
    }
    // Builds the text expected from GetTabFileNames(), one path per line in tab order. TabNames(1,
    // 2, 0) gives b, c, a, and leaving out the third argument describes a window with two tabs.
    QString TabNames(int first, int second, int third = -1) const {
        QStringList names = {Names.at(first), Names.at(second)};
        if (third >= 0) names.append(Names.at(third));
        return names.join(u'\n');
    }

    // Full paths in the order of opening. The list keeps that order when tabs move or close, so
    // its indexes name scripts and not tab places.
    QStringList Names;
};

TEST_F(EditorViewTest, LinesTakeTheStructureWarningAndCurrentLineColours) {
    TfrmMain& window = StartWindow();
    TScriptEditor& editor = EditorWithText(window, QStringLiteral("LINKAUTO=ON\nRECTANGLE=1,2,3,4,4\n  text=1,\"A\",0,0,6,9\n"));
    auto* painter = editor.findChild<TLineColorPainter*>();
    ASSERT_NE(painter, nullptr);
    TDeck& deck = *window.CurrentDeck();
    // The warning is given in lower case for an upper-case line, and the highlight below in upper
    // case for an indented lower-case one. Both must still find their lines, so matching may
    // depend neither on case nor on indentation.
    deck.AddWarningLine(QStringLiteral("rectangle=1,2,3,4,4"));
    deck.Resources().SetHighlightLine(QStringLiteral("TEXT=1,\"A\",0,0,6,9"));
    painter->ColorLines(0, editor.lines() - 1);
    const TEditorColors& colors = window.Settings().Colors;
    EXPECT_EQ(painter->ColoringOf(0), (TLineColoring{colors.Structure, std::nullopt}));
    EXPECT_EQ(painter->ColoringOf(1), (TLineColoring{colors.ErrFront, colors.ErrBack}));
    EXPECT_EQ(painter->ColoringOf(2), (TLineColoring{deck.Resources().HighlightColor(), deck.Resources().HighlightBackColor()}));
    EXPECT_EQ(painter->ColoringOf(3), TLineColoring{});
    // A line that changes loses the colours it no longer earns, and the line below keeps its own.
    editor.setSelection(0, 0, 0, 4);
    editor.replaceSelectedText(QStringLiteral("BLOB"));
    deck.Resources().SetHighlightLine(QString());
    painter->ColorLines(0, editor.lines() - 1);
    EXPECT_EQ(painter->ColoringOf(0), TLineColoring{});
    EXPECT_EQ(painter->ColoringOf(1), (TLineColoring{colors.ErrFront, colors.ErrBack}));
    EXPECT_EQ(painter->ColoringOf(2), TLineColoring{});
}

// ColorLines() is not called here, unlike in the test before: the colours have to come from the
// paint that repaint() causes, which needs a shown window.
TEST_F(EditorViewTest, AShownEditorColoursItsLinesWhenItPaints) {
    TfrmMain& window = ShowWindow();
    TScriptEditor& editor = EditorWithText(window, QStringLiteral("'comment\nFOR=i,1,3\nNEXT\n"));
    editor.repaint();
    QCoreApplication::processEvents();
    auto* painter = editor.findChild<TLineColorPainter*>();
    EXPECT_EQ(painter->ColoringOf(0), TLineColoring{});
    EXPECT_EQ(painter->ColoringOf(1).Front, window.Settings().Colors.Structure);
    EXPECT_EQ(painter->ColoringOf(2).Front, window.Settings().Colors.Structure);
    // What a build or a validation leaves in the deck shows when the window repaints the editor.
    window.CurrentDeck()->AddWarningLine(QStringLiteral("'comment"));
    // Adding the warning changes the deck alone. The repaint is what carries it into the editor,
    // here onto a comment line that had no colour before.
    window.BuildControls().RepaintEditor();
    QCoreApplication::processEvents();
    EXPECT_EQ(painter->ColoringOf(0).Back, window.Settings().Colors.ErrBack);
}

TEST_F(EditorViewTest, OnlyBracketsOutsideQuotedTextsArePaired) {
    TfrmMain& window = StartWindow();
    //                                                      0123456 7890 1 234567
    TScriptEditor& editor = EditorWithText(window, QStringLiteral("TEXT=1,\"(a)\",(1+2)\n"));
    auto* brackets = editor.findChild<TBracketPainter*>();
    ASSERT_NE(brackets, nullptr);
    // Positions count from 0 at the start of the text, and -1 stands for no bracket. In this text
    // the quoted pair is at 8 and 10 and the sum's pair at 13 and 17. Caret 14 is just after the
    // "(" at 13 and so finds the same pair as caret 13, while caret 3 touches no bracket at all.
    struct TCase {
        long Caret;
        long Bracket;
        long Partner;
    };
    // Before the "(" of the text, and between "a" and ")" in it: nothing, although a bracket is
    // on the other side. After the closing ")" of the sum, and before its "(".
    const TCase cases[] = {{8, -1, -1}, {10, -1, -1}, {18, 17, 13}, {13, 13, 17}, {14, 13, 17}, {3, -1, -1}};
    for (const TCase& row : cases) {
        editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(row.Caret));
        // The search is called directly, so the result does not depend on when the editor reports
        // that the caret moved.
        brackets->Update();
        EXPECT_EQ(brackets->Bracket(), row.Bracket) << "caret " << row.Caret;
        EXPECT_EQ(brackets->Partner(), row.Partner) << "caret " << row.Caret;
    }
}

// The line under the mouse decides the menu: "[x]=" still waits for a value and gets the
// functions, while the empty line gets the directives. The click also moves the caret to that
// line, so what is chosen next would act there. Each menu is hidden again before the next click,
// so that a visible menu can only come from that click.
TEST_F(EditorViewTest, TheRightClickOffersTheFunctionsOnAWaitingLabelLineAndElseTheDirectives) {
    TfrmMain& window = ShowWindow();
    TScriptEditor& editor = EditorWithText(window, QStringLiteral("RECTANGLE=1,2,3,4,4\n[x]=\n\n"));
    auto* functions = window.findChild<QMenu*>(QStringLiteral("popEditFun"));
    auto* directives = window.findChild<QMenu*>(QStringLiteral("popEditDir"));
    QTest::mouseClick(editor.viewport(), Qt::RightButton, Qt::NoModifier, PointOfLine(editor, 1));
    EXPECT_EQ(CurrentLine(editor), 1);
    EXPECT_TRUE(functions->isVisible());
    EXPECT_FALSE(directives->isVisible());
    functions->hide();
    // With Ctrl on a directive line the menu comes instead of the wizard.
    QTest::mouseClick(editor.viewport(), Qt::RightButton, Qt::ControlModifier, PointOfLine(editor, 0));
    EXPECT_EQ(CurrentLine(editor), 0);
    EXPECT_TRUE(directives->isVisible());
    directives->hide();
    QTest::mouseClick(editor.viewport(), Qt::RightButton, Qt::NoModifier, PointOfLine(editor, 2));
    EXPECT_EQ(CurrentLine(editor), 2);
    EXPECT_TRUE(directives->isVisible());
    directives->hide();
    // Opening the menus must not change the script, since nothing was chosen from them.
    EXPECT_EQ(editor.text(), QStringLiteral("RECTANGLE=1,2,3,4,4\n[x]=\n\n"));
}

// A script that is not valid: the visual editor's validation logs why and the editor stays shut.
// The hidden window asks no questions.
TEST_F(EditorViewTest, TheMiddleClickRunsTheVisualEditorsValidation) {
    TfrmMain& window = StartWindow();
    TScriptEditor& editor = EditorWithText(window, QStringLiteral("CARDSIZE=6,9\nRECTANGLE=1,2,3,4,4\nNODIRECTIVE=1\n"));
    // The log has to be empty beforehand, otherwise the check after the click could pass on an
    // older message. The click lands on the RECTANGLE line, while NODIRECTIVE in the line below is
    // what makes the script invalid.
    ASSERT_TRUE(window.LogText().isEmpty());
    QTest::mouseClick(editor.viewport(), Qt::MiddleButton, Qt::NoModifier, PointOfLine(editor, 1));
    EXPECT_FALSE(window.LogText().isEmpty());
    EXPECT_EQ(editor.text(), QStringLiteral("CARDSIZE=6,9\nRECTANGLE=1,2,3,4,4\nNODIRECTIVE=1\n"));
}

TEST_F(EditorViewTest, CtrlSpaceOffersTheLabelsBeginningWithTheTextBeforeTheCaret) {
    TfrmMain& window = ShowWindow();
    TScriptEditor& editor = EditorWithText(window, QStringLiteral("[score]=5\n[scale]=2\n[name]=Bob\nCARDSIZE=6,9\n"));
    // Validation fills the deck's labels, which completion reads. The unfinished line is added
    // only afterwards, so it is not part of what is validated.
    window.actValidateExecute();
    ASSERT_FALSE(window.CurrentDeck()->Labels().isEmpty());
    editor.append(QStringLiteral("TEXT=1,[sc"));
    editor.setCursorPosition(4, 10);
    editor.setFocus();
    QTest::keyClick(&editor, Qt::Key_Space, Qt::ControlModifier);
    auto* menu = window.findChild<QMenu*>(QStringLiteral("popAuto"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    QStringList captions;
    for (const QAction* item : menu->actions()) captions.append(item->data().toString());
    // [NAME] is left out because it does not begin with "[sc". The two others come in alphabetical
    // order although the script defines score first, and each entry carries its value after a tab.
    EXPECT_EQ(captions, QStringList({"[SCALE]\t2", "[SCORE]\t5"}));
    // The typed beginning is selected so that the chosen label replaces it and does not follow it.
    // Entry 1 is [SCORE], which turns "TEXT=1,[sc" into "TEXT=1,[SCORE]".
    EXPECT_EQ(editor.selectedText(), QStringLiteral("[sc"));
    // The deck keeps its label names upper-cased.
    menu->actions().at(1)->trigger();
    menu->hide();
    EXPECT_EQ(editor.text(4), QStringLiteral("TEXT=1,[SCORE]"));
    // After a "]" every label is offered, and nothing is selected.
    editor.setCursorPosition(4, 14);
    // Column 14 is the end of "TEXT=1,[SCORE]", just behind the bracket. The same menu object is
    // filled anew, so its 3 entries are the three labels and not additions to the earlier two.
    window.EditorAssists().actAutocompleteExecute();
    EXPECT_EQ(menu->actions().size(), 3);
    EXPECT_FALSE(editor.hasSelectedText());
    menu->hide();
}

// The script is not validated here, so the deck has no labels. The "[sc" before the caret must
// then stay unselected, or the next key typed would overwrite it.
TEST_F(EditorViewTest, CompletionWithoutLabelsOffersNothing) {
    TfrmMain& window = StartWindow();
    TScriptEditor& editor = EditorWithText(window, QStringLiteral("TEXT=1,[sc"));
    editor.setCursorPosition(0, 10);
    window.EditorAssists().actAutocompleteExecute();
    const auto* menu = window.findChild<QMenu*>(QStringLiteral("popAuto"));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(editor.hasSelectedText());
}

TEST_F(EditorViewTest, ATabDroppedOnAnotherTakesItsPlaceAndKeepsItsDeck) {
    TfrmMain& window = ShowWindow();
    OpenThreeScripts(window);
    QTabBar& strip = Strip(window);
    // No mouse move is sent between press and release, so the drop has to be worked out from those
    // two points alone.
    QTest::mousePress(&strip, Qt::LeftButton, Qt::NoModifier, strip.tabRect(0).center());
    QTest::mouseRelease(&strip, Qt::LeftButton, Qt::NoModifier, strip.tabRect(2).center());
    // The tab is moved and not swapped: a, b, c becomes b, c, a, where a swap would give c, b, a.
    // The moved tab stays current, and its deck and editor text come along with it.
    EXPECT_EQ(window.GetTabFileNames(), TabNames(1, 2, 0));
    EXPECT_EQ(strip.currentIndex(), 2);
    EXPECT_EQ(window.CurrentDeck()->Document().FileName, Names.at(0));
    EXPECT_EQ(window.CurrentEditor()->text(), QStringLiteral("'a\n"));
    // A drop on the same tab or beside the tabs (the strip is as wide as its tabs) moves nothing.
    QTest::mousePress(&strip, Qt::LeftButton, Qt::NoModifier, strip.tabRect(1).center());
    QTest::mouseRelease(&strip, Qt::LeftButton, Qt::NoModifier, strip.tabRect(1).center());
    QTest::mousePress(&strip, Qt::LeftButton, Qt::NoModifier, strip.tabRect(1).center());
    QTest::mouseRelease(&strip, Qt::LeftButton, Qt::NoModifier, QPoint(strip.width() + 20, strip.height() / 2));
    EXPECT_EQ(window.GetTabFileNames(), TabNames(1, 2, 0));
    EXPECT_EQ(window.TabStrip().TabIndexAt(strip.tabRect(2).center().x(), strip.tabRect(2).center().y()), 2);
    // A point left of the strip gives -1, the answer for no tab.
    EXPECT_EQ(window.TabStrip().TabIndexAt(-5, 2), -1);
}

TEST_F(EditorViewTest, TheMiddleButtonClosesTheTabUnderIt) {
    TfrmMain& window = ShowWindow();
    OpenThreeScripts(window);
    QTabBar& strip = Strip(window);
    QTest::mouseClick(&strip, Qt::MiddleButton, Qt::NoModifier, strip.tabRect(1).center());
    // The count is asserted first, because the expected names below hold for two remaining tabs.
    // The later click 20 pixels right of the strip hits no tab and must close nothing.
    ASSERT_EQ(window.DeckCount(), 2);
    EXPECT_EQ(window.GetTabFileNames(), TabNames(0, 2));
    QTest::mouseClick(&strip, Qt::MiddleButton, Qt::NoModifier, QPoint(strip.width() + 20, strip.height() / 2));
    EXPECT_EQ(window.DeckCount(), 2);
}

// Stepping wraps at both ends: back from tab 0 leads to tab 2, and forward from tab 2 leads to tab
// 0. The current editor is asked for again before each key, because every step makes another one
// current.
TEST_F(EditorViewTest, ShiftF1AndShiftF2StepThroughTheTabsAround) {
    TfrmMain& window = ShowWindow();
    OpenThreeScripts(window);
    window.SelectDeckTab(0);
    window.TabStrip().actTabPrevExecute();
    EXPECT_EQ(window.CurrentDeck(), &window.Deck(2));
    window.CurrentEditor()->setFocus();
    QTest::keyClick(window.CurrentEditor(), Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(window.CurrentDeck(), &window.Deck(0));
    QTest::keyClick(window.CurrentEditor(), Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(window.CurrentDeck(), &window.Deck(1));
    QTest::keyClick(window.CurrentEditor(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(window.CurrentDeck(), &window.Deck(0));
}

TEST_F(EditorViewTest, TheAddButtonSitsRightOfTheLastTab) {
    TfrmMain& window = ShowWindow();
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("pcEdit"));
    auto* button = tabs->findChild<QToolButton*>(QStringLiteral("btnTabAdd"));
    ASSERT_NE(button, nullptr);
    // Handles pending layout events first, then compares positions. The button is expected 4
    // pixels right of the last tab and 2 below the strip's top, with the strip's own offset added
    // because tabRect() counts from the strip.
    const auto expectNextToLastTab = [&] {
        QCoreApplication::processEvents();
        const QTabBar& strip = *tabs->tabBar();
        const QRect last = strip.tabRect(strip.count() - 1);
        EXPECT_EQ(button->x(), strip.x() + last.x() + last.width() + 4);
        EXPECT_EQ(button->y(), strip.y() + 2);
        EXPECT_TRUE(button->isVisible());
    };
    expectNextToLastTab();
    const int firstPlace = button->x();
    window.actTabAddExecute();
    expectNextToLastTab();
    // Shows that the button really moved when the second tab came. The click on it afterwards
    // makes the third deck.
    EXPECT_GT(button->x(), firstPlace);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(window.DeckCount(), 3);
}

TEST_F(EditorViewTest, RenameSavesUnderTheNewNameAndRemovesTheOldFile) {
    TfrmMain& window = StartWindow();
    const QString oldName = WriteScript("a.tvm", "'a\n");
    window.ScriptFiles().OpenScriptFile(oldName);
    ASSERT_TRUE(QDir(Folder.path()).mkdir(QStringLiteral("other")));
    // The path the save dialog will answer with. Its folder is made beforehand, and since it
    // differs from the old one, the work folder has to change too.
    Dialogs.Choice = Folder.filePath(QStringLiteral("other/b.tvm"));
    window.ScriptFiles().actRenameExecute();
    EXPECT_EQ(window.CurrentDeck()->Document().FileName, Dialogs.Choice);
    EXPECT_EQ(window.CurrentDeck()->Document().WorkFolder, ScriptFolderOf(Dialogs.Choice));
    EXPECT_TRUE(QFileInfo::exists(Dialogs.Choice));
    EXPECT_FALSE(QFileInfo::exists(oldName));
}

TEST_F(EditorViewTest, RenameToTheSameFileKeepsIt) {
    TfrmMain& window = StartWindow();
    const QString fileName = WriteScript("a.tvm", "'a\n");
    window.ScriptFiles().OpenScriptFile(fileName);
    // The second spelling, with "/./", names the same file through a different string. A plain
    // comparison of the texts would take it for a new name, and removing the old file would then
    // delete the script just saved.
    for (const QString& sameFile : {fileName, Folder.path() + QStringLiteral("/./a.tvm")}) {
        Dialogs.Choice = sameFile;
        window.ScriptFiles().actRenameExecute();
        EXPECT_TRUE(QFileInfo::exists(fileName)) << sameFile.toStdString();
    }
    // A cancelled save keeps everything.
    Dialogs.Choice.clear();
    // An empty choice stands for a cancelled dialog, so neither a save nor a removal may follow.
    window.ScriptFiles().actRenameExecute();
    EXPECT_TRUE(QFileInfo::exists(fileName));
}

TEST_F(EditorViewTest, EveryDirectiveHasItsSyntaxTextAndOtherNumbersNone) {
    TfrmMain& window = StartWindow();
    // 0 and 191 belong to no directive and give an empty text. The number found for RECTANGLE
    // gives a text that starts with the directive itself and contains a brace.
    EXPECT_TRUE(window.EditorAssists().DirectiveSyntax(0).isEmpty());
    EXPECT_TRUE(window.EditorAssists().DirectiveSyntax(191).isEmpty());
    const int rectangle = FindKeywordIndex(u"RECTANGLE");
    EXPECT_TRUE(window.EditorAssists().DirectiveSyntax(rectangle).startsWith(QStringLiteral("RECTANGLE="))) << window.EditorAssists().DirectiveSyntax(rectangle).toStdString();
    EXPECT_TRUE(window.EditorAssists().DirectiveSyntax(rectangle).contains(u'{'));
}

}  // namespace
}  // namespace tavomir
