// A VISUAL block written back from the visual editor lands in the script editor in place of the
// block's old lines, as one undoable paste.
#include <utility>

#include "deck/TDeck.h"
#include "deck/VisualBlockScripts.h"
#include "ui/MainWindowFixture.h"
#include "ui/TMainEditorView.h"
#include "ui/TScriptEditor.h"

namespace tavomir {
namespace {

TEST_F(MainWindowTest, AnEditedVisualBlockReplacesItsOldLinesInTheEditor) {
    TfrmMain& window = StartWindow();
    TScriptEditor& editor = *window.CurrentEditor();
    // The accented letter takes two bytes in UTF-8 and the euro sign three, so a position counted
    // in characters but used in bytes would miss the blocks below them.
    editor.setText(QStringLiteral("TEXT=1,\"\u00E9\u20AC\"\nVISUAL=HG\n<A>=1,1,1,1\nENDVISUAL\nVISUAL=\nLINE=1,0,0,1,1\nENDVISUAL"));
    TDeck& deck = *window.CurrentDeck();
    deck.VisualBlocks().ClearVisualBlocks();
    for (const auto& [start, end] : {std::pair{1, 3}, std::pair{4, 6}, std::pair{-1, -1}}) {
        deck.VisualBlocks().AddVisualBlock();
        deck.VisualBlocks().SetVisualBlockStart(deck.VisualBlocks().GetVisualBlockCount() - 1, start);
        deck.VisualBlocks().SetVisualBlockEnd(deck.VisualBlocks().GetVisualBlockCount() - 1, end);
    }
    deck.VisualBlocks().SetVisualBlockText(0, QStringLiteral("HG"));

    ReplaceVisualBlock(deck, editor.text(), 1, QStringLiteral("<B>=2,2,2,2\nRECTANGLE=1,<B>,#FF0000\n"), &window.EditorView());
    EXPECT_EQ(editor.text(), QStringLiteral("TEXT=1,\"\u00E9\u20AC\"\nVISUAL=HG\n<A>=1,1,1,1\nENDVISUAL\n"
                                            "VISUAL=\n<B>=2,2,2,2\nRECTANGLE=1,<B>,#FF0000\nENDVISUAL\n"));
    ReplaceVisualBlock(deck, editor.text(), 0, QStringLiteral("<C>=3,3,3,3\n"), &window.EditorView());
    EXPECT_EQ(editor.text(), QStringLiteral("TEXT=1,\"\u00E9\u20AC\"\nVISUAL=HG\n<C>=3,3,3,3\nENDVISUAL\n"
                                            "VISUAL=\n<B>=2,2,2,2\nRECTANGLE=1,<B>,#FF0000\nENDVISUAL\n"));
    int line = 0;
    int index = 0;
    editor.getCursorPosition(&line, &index);
    // The cursor ends on the first line of the block just replaced.
    EXPECT_EQ(line, 1);
    // A single undo brings the old line back, so removal and insertion count as one step.
    editor.undo();
    EXPECT_TRUE(editor.text().contains(QStringLiteral("<A>=1,1,1,1")));
}

}  // namespace
}  // namespace tavomir
