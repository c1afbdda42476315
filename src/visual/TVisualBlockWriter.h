// TVisualBlockWriter: the body of a VISUAL block written back from the editor's frames and objects.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

class TVisualEditorState;
class TVisualObject;
struct TVisualFrame;

class TVisualBlockWriter {
public:
    // KeepReadLines: an object or frame that composes as it did when read keeps its lines as read.
    enum TMode { Compose, KeepReadLines };
    explicit TVisualBlockWriter(const TVisualEditorState& state, TMode mode = Compose) : FState(state), FMode(mode) {}

    // The frame lines, then each object's comment lines and directive line in list order, then the
    // trailing comment; each line followed by CR LF.
    QString Write() const;
    // One frame's line and one object's comment and directive lines, in the editor's own form.
    QString FrameLine(const TVisualFrame& frame) const;
    QStringList ObjectLines(const TVisualObject& object) const;
    // Each line followed by CR LF.
    static QString Joined(const QStringList& lines);

private:
    QStringList FrameLines() const;
    QStringList ObjectLines() const;
    // The composed lines, or the lines as read when they compose as they did then; after the lines
    // that stood before them and made nothing.
    QStringList KeptOrComposed(const TVisualObject& object, const QStringList& composed) const;
    // The text split at CommentLineBreak, each piece after the comment mark.
    QStringList CommentLines(const QString& comment) const;

    const TVisualEditorState& FState;
    TMode FMode;
};

}  // namespace tavomir
