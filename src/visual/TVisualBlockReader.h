// TVisualBlockReader: turns the body of a VISUAL block into the editor's objects and frames.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace tavomir {

class TVisualEditorState;
class TVisualObject;
struct TParamItems;

class TVisualBlockReader {
public:
    explicit TVisualBlockReader(TVisualEditorState& state) : FState(state) {}

    // Comment lines above a directive become its object's comment; frames, objects and the
    // trailing comment are added to the state; lines the editor has no tool for are dropped.
    void Load(const QString& blockText);
    // One more directive line, without comment, added at the end of the commands list.
    void AddLine(const QString& line) { (void)ReadLine(QStringList{line}, 0); }

private:
    // The object or frame object the line made; none for a line that makes nothing.
    const TVisualObject* ReadLine(const QStringList& lines, int lineIndex);
    // The line with the comment lines directly above it, as written.
    QStringList LinesAsRead(const QStringList& lines, int lineIndex) const;
    // The comment lines directly above the line, without their marks, joined by CommentLineBreak.
    QString CommentAbove(const QStringList& lines, int lineIndex) const;
    QString TrailingComment(const QStringList& lines) const;
    bool IsCommentLine(const QString& line) const;
    // The range item of the editor's own use, when the range decides per card by a label or an
    // expression; returns the range as written, empty otherwise.
    QString KeepLiteralRange(TParamItems& items) const;

    TVisualEditorState& FState;
};

}  // namespace tavomir
