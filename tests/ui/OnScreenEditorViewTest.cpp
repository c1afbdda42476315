// The script editor's colours on a real X server, read from the screen: a block line in the
// structure colour and the bracket pair at the caret in the bracket colours. Run by CTest in a
// virtual X server; skipped on the offscreen platform.
#include <QGuiApplication>
#include <QScreen>

#include "ui/MainWindowFixture.h"
#include "ui/ScreenCapture.h"
#include "ui/TScriptEditor.h"

namespace tavomir {
namespace {

using OnScreenEditorView = MainWindowTest;

// The cell of the character at a byte position, in the editor's text area.
QRect CharacterCell(TScriptEditor& editor, long position) {
    using Sci = QsciScintillaBase;
    const long x = editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position);
    const long nextX = editor.SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, position + 1);
    const long y = editor.SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, position);
    const long line = editor.SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long height = editor.SendScintilla(Sci::SCI_TEXTHEIGHT, static_cast<unsigned long>(line));
    return QRect(static_cast<int>(x), static_cast<int>(y), static_cast<int>(nextX - x), static_cast<int>(height));
}

QRect LineText(TScriptEditor& editor, int line, int length) {
    const long start = editor.positionFromLineIndex(line, 0);
    return CharacterCell(editor, start).united(CharacterCell(editor, start + length - 1));
}

TEST_F(OnScreenEditorView, ABlockLineIsBlueAndTheBracketPairAtTheCaretIsRed) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmMain& window = StartWindow();
    TScriptEditor& editor = *window.CurrentEditor();
    editor.setText(QStringLiteral("FOR=i,1,3\nRECTANGLE=(1+2),2,3,4,4\n'NEXT\n"));
    window.showNormal();
    window.resize(1000, 700);
    ASSERT_TRUE(WaitUntilExposed(window));
    editor.setFocus();
    const long lineStart = editor.positionFromLineIndex(1, 0);
    // The caret right after ")": the bracket before it and its partner "(" are painted.
    editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(lineStart + 15));
    Settle(400);
    const QImage screen = Rgb(window.screen()->grabWindow(window.winId()).toImage());
    const QImage shown = screen.copy(QRect(editor.viewport()->mapTo(&window, QPoint(0, 0)), editor.viewport()->size()));
    const QColor structure = PackedColor(window.Settings().Colors.Structure);
    const QColor bracket = PackedColor(window.Settings().Colors.BracketFront);
    EXPECT_GT(PixelsNear(shown, LineText(editor, 0, 9), structure), 10);
    // A comment line starting with a block word is no block line.
    EXPECT_EQ(PixelsNear(shown, LineText(editor, 2, 5), structure), 0);
    EXPECT_GT(PixelsNear(shown, CharacterCell(editor, lineStart + 14), bracket), 3);
    EXPECT_GT(PixelsNear(shown, CharacterCell(editor, lineStart + 10), bracket), 3);
    // The "+" between them is a symbol in the editor's own text colour.
    EXPECT_EQ(PixelsNear(shown, CharacterCell(editor, lineStart + 12), bracket), 0);
}

}  // namespace
}  // namespace tavomir
