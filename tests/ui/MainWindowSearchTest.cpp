// The main window's search and replace bars on a script, offscreen: what each command selects,
// the status it shows and the counts the replace commands report.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "deck/TDeck.h"
#include "ui/MainWindowFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/TScriptEditor.h"
#include "ui/TSearchBars.h"
#include "ui/TInsertCommands.h"
#include "ui/TScriptSearch.h"

namespace tavomir {
namespace {

// Lines and columns count from 0 and the end column is exclusive, so "card" at the start of the
// text is 0:0 to 0:4. The -1 defaults can match no real position.
struct TSelection {
    int LineFrom = -1;
    int IndexFrom = -1;
    int LineTo = -1;
    int IndexTo = -1;
    bool operator==(const TSelection&) const = default;
};

// Lets a failed EXPECT_EQ print both selections as "0:0-0:4" instead of raw bytes. It has to stay
// in the namespace of TSelection for the test library to find it.
std::ostream& operator<<(std::ostream& out, const TSelection& s) {
    return out << s.LineFrom << ':' << s.IndexFrom << '-' << s.LineTo << ':' << s.IndexTo;
}

class MainWindowSearchTest : public MainWindowTest {
protected:
    TfrmMain& StartWithScript(const QString& text) {
        TfrmMain& window = StartWindow();
        window.CurrentEditor()->setText(text);
        // The search begins at the cursor, so a fixed start makes the first match predictable.
        window.CurrentEditor()->setCursorPosition(0, 0);
        return window;
    }
    TSelection Selected() const {
        TSelection s;
        Window->CurrentEditor()->getSelection(&s.LineFrom, &s.IndexFrom, &s.LineTo, &s.IndexTo);
        return s;
    }
    QString Status() const { return Window->Search().SearchBars().StatusLabel()->text(); }
    // Setting the text emits the box's change signal, which searches at once; a test that calls
    // this already has its first match selected, or the "not found" status set.
    void Type(const QString& text) { Window->Search().SearchBars().SearchEdit()->setText(text); }
    // The message box a replace command shows, answered; its text.
    QString ReplaceAndReadMessage(const char* action) {
        QString message;
        // Armed before the trigger because the box is modal: trigger() returns only after it has
        // been answered, and by then message is filled. Without a box the result stays empty.
        AnswerNextModal<QMessageBox>([&message](QMessageBox& box) {
            message = box.text();
            box.accept();
        });
        Window->Action(QString::fromLatin1(action))->trigger();
        return message;
    }
};

// "card" three times: typing selects the first, Next walks on and from the third wraps to the first.
TEST_F(MainWindowSearchTest, NextFromTheLastMatchWrapsToTheFirstAndSaysSo) {
    StartWithScript(QStringLiteral("card one\nCard two\nCARD three"));
    Type(QStringLiteral("card"));
    // The searches ignore case, so "card" also finds "Card" and "CARD" on the next lines.
    EXPECT_EQ(Selected(), (TSelection{0, 0, 0, 4}));
    EXPECT_EQ(Status(), QString());
    Window->Search().actSearch_NextExecute();
    EXPECT_EQ(Selected(), (TSelection{1, 0, 1, 4}));
    Window->Search().actSearch_NextExecute();
    EXPECT_EQ(Selected(), (TSelection{2, 0, 2, 4}));
    EXPECT_EQ(Status(), QString());
    Window->Search().actSearch_NextExecute();
    EXPECT_EQ(Selected(), (TSelection{0, 0, 0, 4}));
    EXPECT_EQ(Status(), QStringLiteral("wrapped"));
}

// Two adjacent matches: Prev from the first wraps to the second, from the second finds the first.
TEST_F(MainWindowSearchTest, PrevOnAdjacentMatchesWrapsFromTheFirst) {
    StartWithScript(QStringLiteral("ABAB"));
    Window->show();
    Type(QStringLiteral("ab"));
    EXPECT_EQ(Selected(), (TSelection{0, 0, 0, 2}));
    Window->Search().actSearch_PrevExecute();
    // Nothing lies before column 0, so the search wraps to the last match, columns 2 to 4.
    EXPECT_EQ(Selected(), (TSelection{0, 2, 0, 4}));
    EXPECT_EQ(Status(), QStringLiteral("wrapped"));
    Window->Search().actSearch_PrevExecute();
    // The earlier match ends at column 2, exactly where the selection begins; a search that
    // stepped back one column too far would miss it.
    EXPECT_EQ(Selected(), (TSelection{0, 0, 0, 2}));
    EXPECT_EQ(Status(), QString());
}

// Prev's key works where the search leaves the user, in the search box and in the editor, and the
// button says that key; Ctrl+P stays the editor's frame-name marker.
TEST_F(MainWindowSearchTest, PrevHasAKeyOfItsOwnThatItsButtonNames) {
    StartWithScript(QStringLiteral("ABAB"));
    Window->show();
    // Shortcuts fire only in the active window, so key presses sent before this would do nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    Window->Search().actSearchExecute();
    Type(QStringLiteral("ab"));
    // Read from the action and not written out, so the test holds for whatever key is assigned as
    // long as the button shows the same one.
    const QKeySequence prevKeys = Window->Action(QStringLiteral("actSearch_Prev"))->shortcut();
    ASSERT_FALSE(prevKeys.isEmpty());
    const auto* prevButton = Window->findChild<QPushButton*>(QStringLiteral("btnSearchPrev"));
    ASSERT_NE(prevButton, nullptr);
    EXPECT_EQ(prevButton->text(), QStringLiteral("Prev (%1)").arg(prevKeys.toString(QKeySequence::NativeText)));
    const QKeyCombination prevKey = prevKeys[0];
    QTest::keyClick(Window->Search().SearchBars().SearchEdit(), prevKey.key(), prevKey.keyboardModifiers());
    EXPECT_EQ(Selected(), (TSelection{0, 2, 0, 4}));
    // Found, the editor has the focus; the same key goes on backwards from there.
    QTest::keyClick(Window->CurrentEditor(), prevKey.key(), prevKey.keyboardModifiers());
    EXPECT_EQ(Selected(), (TSelection{0, 0, 0, 2}));
    // The key must act as a shortcut only and type nothing into the script.
    EXPECT_EQ(Window->CurrentEditor()->text(), QStringLiteral("ABAB"));
    // Drops the selection, so that the marker is inserted at the end and replaces nothing.
    Window->CurrentEditor()->setCursorPosition(0, 4);
    QTest::keyClick(Window->CurrentEditor(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Window->CurrentEditor()->text(), QStringLiteral("ABAB\xB5"));
}

TEST_F(MainWindowSearchTest, ATextNotInTheScriptIsNotFoundAndLeavesNothingSelected) {
    StartWithScript(QStringLiteral("card one\ncard two"));
    // Something is selected beforehand, so the check below shows that a failed search clears the
    // selection.
    Window->CurrentEditor()->setSelection(1, 0, 1, 4);
    Type(QStringLiteral("tile"));
    EXPECT_EQ(Status(), QStringLiteral("not found"));
    EXPECT_FALSE(Window->CurrentEditor()->hasSelectedText());
    // An empty search text is no failed search: the status goes blank.
    Type(QString());
    EXPECT_EQ(Status(), QString());
}

TEST_F(MainWindowSearchTest, ReplaceAllReportsItsCountAlsoWhenNothingWasReplaced) {
    StartWithScript(QStringLiteral("one CARD\ntwo"));
    Window->show();
    // Starts from an unmodified deck, so the Modified flag checked later can come only from the
    // replacement.
    Window->CurrentDeck()->SetModified(false);
    Type(QStringLiteral("card"));
    Window->Search().SearchBars().ReplaceEdit()->setText(QStringLiteral("tile"));
    EXPECT_EQ(ReplaceAndReadMessage("actReplace_All"), QStringLiteral("Replaced 1 occurrence in all the text"));
    EXPECT_EQ(Window->CurrentEditor()->text(), QStringLiteral("one tile\ntwo"));
    EXPECT_TRUE(Window->CurrentDeck()->Document().Modified);
    // "CARD" is gone by now. The count decides the wording: "1 occurrence", but "0 occurrences".
    EXPECT_EQ(ReplaceAndReadMessage("actReplace_All"), QStringLiteral("Replaced 0 occurrences in all the text"));
    // One undo step brings the replaced text back.
    Window->CurrentEditor()->undo();
    EXPECT_EQ(Window->CurrentEditor()->text(), QStringLiteral("one CARD\ntwo"));
}

TEST_F(MainWindowSearchTest, ReplaceAllInTheSelectionLeavesTheRestAlone) {
    StartWithScript(QStringLiteral("card card card"));
    Window->show();
    // Columns 0 to 9 cover "card card"; the third "card" begins at column 10, outside the
    // selection.
    Window->CurrentEditor()->setSelection(0, 0, 0, 9);
    // With its signals on, the box would search while being filled and shrink the selection to the
    // first match, leaving one occurrence to replace and not two.
    Window->Search().SearchBars().SearchEdit()->blockSignals(true);
    Type(QStringLiteral("CARD"));
    Window->Search().SearchBars().SearchEdit()->blockSignals(false);
    Window->Search().SearchBars().ReplaceEdit()->blockSignals(true);
    Window->Search().SearchBars().ReplaceEdit()->setText(QStringLiteral("tile"));
    Window->Search().SearchBars().ReplaceEdit()->blockSignals(false);
    EXPECT_EQ(ReplaceAndReadMessage("actReplace_AllSel"),
              QStringLiteral("Replaced 2 occurrences in the selected text"));
    EXPECT_EQ(Window->CurrentEditor()->text(), QStringLiteral("tile tile card"));
}

// Replace changes the selection only when it is the searched text; in every case it moves on.
TEST_F(MainWindowSearchTest, ReplaceReplacesOnlyASelectedMatchAndMovesOn) {
    StartWithScript(QStringLiteral("a card, a card"));
    Type(QStringLiteral("card"));
    Window->Search().SearchBars().ReplaceEdit()->setText(QStringLiteral("tile"));
    // Columns 2 to 6 hold the first "card", so the next command finds its searched text selected
    // and replaces it.
    Window->CurrentEditor()->setSelection(0, 2, 0, 6);
    Window->Search().actReplace_NextExecute();
    EXPECT_EQ(Window->CurrentEditor()->text(), QStringLiteral("a tile, a card"));
    // "tile" is as long as "card", so the second match keeps its place: columns 10 to 14.
    EXPECT_EQ(Selected(), (TSelection{0, 10, 0, 14}));
    // Selects the "a", which is not the searched text, so the command only goes to the next match
    // and leaves the script as it is.
    Window->CurrentEditor()->setSelection(0, 0, 0, 1);
    Window->Search().actReplace_NextExecute();
    EXPECT_EQ(Window->CurrentEditor()->text(), QStringLiteral("a tile, a card"));
    EXPECT_EQ(Selected(), (TSelection{0, 10, 0, 14}));
}

// Find fills the box from the selection; rpl shows the replace bar, then replaces; Close hides both.
TEST_F(MainWindowSearchTest, TheBarsOpenFromFindAndRplAndCloseTogether) {
    TfrmMain& window = StartWithScript(QStringLiteral("one two\ntwo"));
    TSearchBars& bars = window.Search().SearchBars();
    EXPECT_FALSE(bars.IsSearchShown());
    EXPECT_FALSE(bars.IsReplaceShown());
    EXPECT_EQ(window.Action(QStringLiteral("actReplace"))->text(), QStringLiteral("rpl"));
    EXPECT_EQ(window.Action(QStringLiteral("actReplace"))->toolTip(), QStringLiteral("Replace"));
    EXPECT_EQ(window.Action(QStringLiteral("actSearch"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    EXPECT_EQ(window.Action(QStringLiteral("actSearch_Next"))->property("category").toString(), QStringLiteral("FindReplace"));
    window.CurrentEditor()->setSelection(0, 4, 0, 7);
    window.Action(QStringLiteral("actSearch"))->trigger();
    EXPECT_TRUE(bars.IsSearchShown());
    EXPECT_EQ(bars.SearchEdit()->text(), QStringLiteral("two"));
    EXPECT_EQ(bars.SearchEdit()->selectedText(), QStringLiteral("two"));
    // Filling the box from the selection must not move on to the "two" of the next line.
    EXPECT_EQ(Selected(), (TSelection{0, 4, 0, 7}));
    window.Action(QStringLiteral("actReplace"))->trigger();
    EXPECT_TRUE(bars.IsReplaceShown());
    // The first "rpl" only opened the bar; the selected "two" is still there.
    EXPECT_EQ(window.CurrentEditor()->text(), QStringLiteral("one two\ntwo"));
    bars.ReplaceEdit()->setText(QStringLiteral("2"));
    // Selects the match again, so that the second "rpl", now with the bar open, has something to
    // replace.
    window.CurrentEditor()->setSelection(0, 4, 0, 7);
    window.Action(QStringLiteral("actReplace"))->trigger();
    EXPECT_EQ(window.CurrentEditor()->text(), QStringLiteral("one 2\ntwo"));
    // The "two" of the first line is now "2", and the selection has moved to the one on the next
    // line.
    EXPECT_EQ(Selected(), (TSelection{1, 0, 1, 3}));
    window.Action(QStringLiteral("actSearch_Close"))->trigger();
    EXPECT_FALSE(bars.IsSearchShown());
    EXPECT_FALSE(bars.IsReplaceShown());
}

// The label dialog's finder passes the occurrence selected already and says nothing.
TEST_F(MainWindowSearchTest, FindTextInEditorSkipsTheSelectedOccurrence) {
    StartWithScript(QStringLiteral("[name]=1\nTEXT=[NAME]"));
    Window->CurrentEditor()->setSelection(0, 1, 0, 5);
    Window->Inserts().FindTextInEditor(QStringLiteral("name"));
    // "TEXT=[" takes columns 0 to 5, so the name inside the brackets starts at 6; case is ignored
    // here as well.
    EXPECT_EQ(Selected(), (TSelection{1, 6, 1, 10}));
    Window->Inserts().FindTextInEditor(QStringLiteral("name"));
    // No further match follows, so the search wraps to the first line, this time without the
    // "wrapped" status that the search bar shows.
    EXPECT_EQ(Selected(), (TSelection{0, 1, 0, 5}));
    Window->Inserts().FindTextInEditor(QStringLiteral("missing"));
    EXPECT_FALSE(Window->CurrentEditor()->hasSelectedText());
    EXPECT_EQ(Status(), QString());
}

}  // namespace
}  // namespace tavomir
