// The comment commands on a selection: which line starts get a mark, lose it, or toggle.
#include <gtest/gtest.h>

#include "ui/CommentCommands.h"

namespace tavomir {
namespace {

using TCommand = TCommentEdit (*)(const QString&, const TCommentMarks&);

// Runs the add, remove and toggle commands from one table, through a shared function pointer type,
// on plain text instead of an editor. A command takes the selection and the marks and returns the
// new text with a flag telling whether it changed.
struct TCommentCase {
    const char* Name;
    TCommand Command;
    QString Selection;
    QString Expected;
};

TEST(CommentCommands, MarksFollowTheLineStartsInsideTheSelection) {
    // Adding writes the first mark, ;. Removing also takes // and the apostrophe, which is not
    // among the marks given here.
    const TCommentMarks marks{QStringLiteral(";"), QStringLiteral("//")};
    const TCommentCase cases[] = {
        {"three lines ending with their line feed: the next line is untouched", &AddCommentMarks,
         "A=1\nB=2\nC=3\n", ";A=1\n;B=2\n;C=3\n"},
        {"a last line of one character gets a mark too", &AddCommentMarks, "A=1\nB", ";A=1\n;B"},
        {"a selection starting inside a line marks where it starts", &AddCommentMarks, "=1\nB=2", ";=1\n;B=2"},
        {"remove takes the mark from the commented lines only", &RemoveCommentMarks, ";A=1\nB=2\n'C=3\n//D",
         "A=1\nB=2\nC=3\nD"},
        {"remove takes one mark of a doubly commented line", &RemoveCommentMarks, ";;A=1", ";A=1"},
        {"toggle with one uncommented line comments every line again", &ToggleCommentMarks, ";A=1\nB=2\n;C=3",
         ";;A=1\n;B=2\n;;C=3"},
        {"toggle on commented lines uncomments them", &ToggleCommentMarks, ";A=1\n'B=2\n", "A=1\nB=2\n"},
        {"an empty caret line gets the mark", &AddCommentMarks, "", ";"},
    };
    for (const TCommentCase& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        const TCommentEdit edit = testCase.Command(testCase.Selection, marks);
        EXPECT_EQ(edit.Text, testCase.Expected);
        // Each case in the table alters its selection, so the flag is expected to be true
        // throughout.
        EXPECT_EQ(edit.Changed, testCase.Selection != testCase.Expected);
    }
}

}  // namespace
}  // namespace tavomir
