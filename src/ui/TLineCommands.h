// TLineCommands: the editing commands on the current script's lines: duplicate and delete,
// case change, indentation, parameter completion, font cycling, undo and redo, go to line, the
// marker-character inserts with their buttons, and the comment commands.
#pragma once

#include <QObject>

#include "ui/CommentCommands.h"

class QWidget;

namespace tavomir {

class TfrmMain;

class TLineCommands : public QObject {
public:
    explicit TLineCommands(TfrmMain& window);

    // "Indent." and "No ind." exist already as the left bar's disabled entries: they get their
    // captions and commands here. The marker inserts' buttons go in a strip at the foot of the
    // centre panel.
    void CreateActions(QWidget& centerPanel);
    // "Add", "Rem" and "Com" of the left bar.
    void CreateCommentActions();
    void actCommentAddExecute();
    void actCommentRemExecute();
    void actCommentToggleExecute();
    void actDuplicateLineExecute();
    // A selection takes its lines with it, but not a last line it reaches only at column 0.
    void actDeleteLineExecute();
    void actCaseChangeExecute();
    void actAutoIndAddExecute();
    void actAutoIndRemExecute();
    void actAutoParaExecute();
    void actAutoParaFullExecute();
    void actFontNextExecute();
    void actFontPreviousExecute();
    // The edit counts like any other: the deck becomes modified and an automatic build starts anew.
    void CycleFont(bool forward);
    void actEditorUndoExecute();
    void actEditorRedoExecute();
    void actGotoExecuteExecute();
    void actInsertNumCardExecute();
    void actInsertNumFrameExecute();
    void actInsertNameFrameExecute();
    void actInsertLineSplitExecute();
    // The caret down to the next line that is neither blank nor a comment.
    void StepCaretToNextScriptLine();
    // Every comment line of the current script that starts with "from" starts with "to".
    void ConvertCommentChars(QChar from, QChar to);

private:
    void CreateMarkerButtons(QWidget& centerPanel);
    // The changed lines replace the old ones as one undo step, and the caret goes back to the
    // start of its line.
    void ReindentCurrentEditor(bool indent);
    void CompleteCaretParameters(bool allParameters);
    void InsertMarker(QChar marker);
    TCommentMarks CommentMarks() const;

    TfrmMain& FWindow;
};

}  // namespace tavomir
