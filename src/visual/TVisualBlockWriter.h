// TVisualBlockWriter: the body of a VISUAL block written back from the editor's frames and objects.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

class TVisualEditorState;

class TVisualBlockWriter {
public:
    explicit TVisualBlockWriter(const TVisualEditorState& state) : FState(state) {}

    // The frame lines, then each object's comment lines and directive line in list order, then the
    // trailing comment; each line followed by CR LF.
    QString Write() const;

private:
    QStringList FrameLines() const;
    QStringList ObjectLines() const;
    // The text split at CommentLineBreak, each piece after the comment mark.
    QStringList CommentLines(const QString& comment) const;

    const TVisualEditorState& FState;
};

}  // namespace tavomir
