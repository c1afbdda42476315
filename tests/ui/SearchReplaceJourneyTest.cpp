// A user's way through the script editor: a line added from the directive menu (the letter's
// submenu, the directive, its wizard confirmed), then search and replace: Ctrl+H in the editor
// opens the bars, the searched and the new text are typed into their boxes, "Replace all" is
// clicked and its message answered, and Ctrl+S saves. The editor shows the replaced script and the
// file holds it. A match found as the searched text is typed shows whole, its start first.
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>

#include "support/TestFiles.h"
#include "ui/JourneyFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/TScriptSearch.h"
#include "ui/TSearchBars.h"
#include "ui/TfrmWizKey.h"

namespace tavomir {
namespace {

using SearchReplaceJourneyTest = JourneyTest;

TEST_F(SearchReplaceJourneyTest, ReplaceAllFromTheBarsChangesTheScriptAndCtrlSSavesIt) {
    const QString script = WriteScript("shapes.tvm", "CARDS=4\nCARDSIZE=6,9\nRECTANGLE=\"1-4\", 0, 0, 6, 9, #00FF00\n"
                                                     "CIRCLE=\"1-2\", 1, 1, 2, 2, #00FF00\n");
    TfrmMain& window = StartWithScript(script);
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    TScriptEditor* editor = window.CurrentEditor();

    // A line added from the directive menu of the empty last line: its letter's submenu, the
    // directive, and its wizard confirmed as it opens.
    const long lastLine = editor->positionFromLineIndex(editor->lines() - 1, 0);
    const QPoint onLastLine(int(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, lastLine)) + 2,
                            int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, lastLine)) + 4);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, onLastLine);
    QTest::mouseClick(editor->viewport(), Qt::RightButton, {}, onLastLine);
    auto* directives = window.findChild<QMenu*>(QStringLiteral("popEditDir"));
    ASSERT_NO_FATAL_FAILURE(ClickMenuItem(directives, QStringLiteral("E")));
    QMenu* letterE = nullptr;
    for (QAction* letter : directives->actions())
        if (letter->text() == u"E") letterE = letter->menu();
    QString composed;
    AnswerNextModal<TfrmWizKey>([&composed](TfrmWizKey& wizard) {
        composed = wizard.ComposeParameters();
        Click<QAbstractButton>(wizard, "btnConfirm");
    });
    ASSERT_NO_FATAL_FAILURE(ClickMenuItem(letterE, QStringLiteral("ELLIPSE")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->text().contains(QStringLiteral("ELLIPSE=")); }, 3000))
        << editor->text().toStdString();
    const QString added = QStringLiteral("ELLIPSE=") + composed;
    EXPECT_TRUE(editor->text().endsWith(u'\n' + added)) << editor->text().toStdString();

    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus() && window.isActiveWindow(); }, 3000));
    QTest::keyClick(editor, Qt::Key_H, Qt::ControlModifier);
    TSearchBars& bars = window.Search().SearchBars();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bars.ReplaceEdit()->isVisible(); }, 2000));
    TypeInto(bars.SearchEdit(), QStringLiteral("#00FF00"));
    TypeInto(bars.ReplaceEdit(), QStringLiteral("#0000FF"));

    QString message;
    AnswerNextModal<QMessageBox>([&message](QMessageBox& box) {
        message = box.text();
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        if (ok != nullptr) QTest::mouseClick(ok, Qt::LeftButton);
        else box.accept();
    });
    ASSERT_NO_FATAL_FAILURE(Click<QAbstractButton>(window, "btnReplaceAll"));
    EXPECT_EQ(message, QStringLiteral("Replaced 2 occurrences in all the text"));
    const QString replaced = QStringLiteral("CARDS=4\nCARDSIZE=6,9\nRECTANGLE=\"1-4\", 0, 0, 6, 9, #0000FF\n"
                                            "CIRCLE=\"1-2\", 1, 1, 2, 2, #0000FF\n") + added;
    EXPECT_EQ(editor->text(), replaced);

    // Once the message is gone and the window is active again, its keys reach its commands.
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus() && window.isActiveWindow(); }, 3000));
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return testing::ReadAll(script) == replaced.toUtf8(); }, 2000))
        << testing::ReadAll(script).toStdString();
    EXPECT_FALSE(window.CurrentDeck()->Document().Modified);
}

// The example script with the caret on its first line, Ctrl+F, and "FONT" typed letter by letter:
// each letter finds the next match, some far to the right of their lines, and the last is the
// FONT at the start of line 11, which shows whole, with the first characters of every line.
TEST_F(SearchReplaceJourneyTest, AHitAtTheStartOfALineShowsWholeAfterHitsFarToTheRight) {
    ASSERT_NO_FATAL_FAILURE(CopyExample());
    TfrmMain& window = StartWithScript(ExampleScript());
    TScriptEditor* editor = window.CurrentEditor();
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus() && window.isActiveWindow(); }, 3000));
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_F, Qt::ControlModifier);
    QLineEdit* box = window.Search().SearchBars().SearchEdit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->isVisible() && box->hasFocus(); }, 2000));
    QTest::keyClicks(box, QStringLiteral("FONT"));

    int line = 0;
    int column = 0;
    int lastLine = 0;
    int lastColumn = 0;
    editor->getSelection(&line, &column, &lastLine, &lastColumn);
    ASSERT_EQ(editor->selectedText().toStdString(), "FONT");
    ASSERT_EQ(line + 1, 11);
    ASSERT_EQ(column, 0);
    // Not scrolled sideways: the lines show from their first character, the hit's end within the view.
    EXPECT_EQ(editor->SendScintilla(QsciScintillaBase::SCI_GETXOFFSET), 0);
    const long end = editor->positionFromLineIndex(lastLine, lastColumn);
    EXPECT_LE(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, end), editor->viewport()->width());
}

}  // namespace
}  // namespace tavomir
